-- Looks around, then counts the seconds.

function init()
    local hostile = zyr:getSimObjectByName("Hostile")
    local toHostile = this:getLocation3D():vectorToLoc3D(hostile:getLocation3D())
    zyr:printInfo(("%s sees %s %.0f m away, bearing %.0f"):format(
        this:getName(), hostile:getName(), toHostile:getRange(), math.deg(toHostile:getBearing())))
    zyr:setTickPeriod(20)
end

function tick()
    zyr:printInfo(("%.0f s into the scenario"):format(zyr:getSimulationTime()))
end
