-- Plans a path round the buildings to a place behind the hall, and walks it.
--
--     scripts/run examples/roundTheBuildings.lua --param north=420 --param east=-80

function init()
    local here = this:getLocation3D()
    goal = here:addVector3D(Vector3D(taskParameters.north or 200, taskParameters.east or 10, 0))
    job = zyr:findPathToLocation(here, goal, false, here, 0)
end

local function walkToNextPoint()
    point = point + 1
    move = zyr:startSubtask("move-to", {location = path[point], speed = 5})
end

local function awaitPath()
    local result, status, problem = job:getObject()
    if status == 0 then
        return
    elseif #result == 0 then
        zyr:printWarn("There is no path. " .. problem)
        zyr:endTask(false)
    else
        zyr:printInfo(("The path has %d legs"):format(#result - 1))
        job, path, point = nil, result, 1 -- the first point is where we stand
        walkToNextPoint()
    end
end

function tick()
    if job then
        awaitPath()
    elseif zyr:isSubtaskRunning(move) then
        return
    elseif not zyr:subtaskResult(move) then
        zyr:endTask(false)
    elseif point < #path then
        zyr:printInfo(("Turning, %.0f m from the goal"):format(this:getLocation3D():distanceToLocation3D(goal)))
        walkToNextPoint()
    else
        zyr:printInfo(("Arrived after %.0f s"):format(zyr:getSimulationTime()))
        zyr:endTask(true)
    end
end
