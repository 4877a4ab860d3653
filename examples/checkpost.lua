-- Sends a few scouts down from the north, and stops each one that comes near.
--
--     scripts/run examples/checkpost.lua --param scouts=5 --param range=20

local soldier = "3:1:0:1:0:0:0"

function init()
    scouts, stopped = taskParameters.scouts or 3, 0
    local post = this:getLocation3D()
    for number = 1, scouts do
        local scout = zyr:createEntity{
            entity_type = soldier,
            force = "Opposing",
            object_name = "Scout " .. number,
            location = post:addVector3D(Vector3D(40 + 20 * number, 10 * number, 0)),
            clamp = true,
        }
        zyr:sendTask(scout, "move-to", {location = post, speed = 4})
    end
    zyr:setTickPeriod(1)
end

function tick()
    local filter = {types = soldier, ignore = this}
    for _, scout in ipairs(zyr:getSimObjectsNearWithFilter(this:getLocation3D(), taskParameters.range or 30, filter)) do
        zyr:printInfo(("%s stops %s after %.0f s"):format(this:getName(), scout:getName(), zyr:getSimulationTime()))
        zyr:deleteObject(scout)
        stopped = stopped + 1
    end
    if stopped == scouts then
        zyr:printInfo(("All %d scouts are stopped"):format(scouts))
        zyr:endTask(true)
    end
end
