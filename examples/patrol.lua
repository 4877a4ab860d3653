-- Walks once round a square, and looks about at each corner.
--
--     scripts/run examples/patrol.lua --param side=40 --param speed=2

local corners = {{1, 0}, {1, 1}, {0, 1}, {0, 0}} -- north and east of the start, in sides

local function walkToNextCorner()
    corner = corner + 1
    local side = taskParameters.side or 50
    local offset = Vector3D(corners[corner][1] * side, corners[corner][2] * side, 0)
    walking = true
    subtask = zyr:startSubtask("move-to", {location = start:addVector3D(offset), speed = taskParameters.speed})
end

function init()
    start = this:getLocation3D()
    corner = 0
    walkToNextCorner()
end

function tick()
    if zyr:isSubtaskRunning(subtask) then
        return
    elseif not zyr:subtaskResult(subtask) then
        zyr:endTask(false)
    elseif walking then
        zyr:printInfo(("Corner %d of %d after %.0f s, %.0f m from the start"):format(
            corner, #corners, zyr:getSimulationTime(), this:getLocation3D():distanceToLocation3D(start)))
        walking = false
        subtask = zyr:startSubtask("wait", {duration = 2})
    elseif corner < #corners then
        walkToNextCorner()
    else
        zyr:printInfo("Patrol complete")
        zyr:endTask(true)
    end
end
