-- Finds the shops among the buildings, plans a way to the door of the nearest, and walks there.
--
--     scripts/run examples/nearestShop.lua --param use=house

function init()
    buildings = zyr:getFeatures("building"):filter{use = taskParameters.use or "shop"}
end

local function chooseBuilding()
    local here = this:getLocation3D()
    local spot, least = zyr:makePointGeometry(here), math.huge
    for index = 1, buildings:getFeatureCount() do
        local distance = buildings:getGeometry(index):getDistanceTo(spot)
        if distance < least then
            least, name = distance, buildings:getFeatureAttributeValue(index, "name")
            -- The door is by the first corner, which is the south-western one.
            door = buildings:getLocation3D(index):addVector3D(Vector3D(-5, 0, 0))
        end
    end
    if not door then
        zyr:printWarn("There is no such building.")
        return zyr:endTask(false)
    end
    zyr:printInfo(("The nearest of %d is the %s, %.0f m away"):format(buildings:getFeatureCount(), name, least))
    job = zyr:navigateThroughFeatures{start = here, destination = door, obstacleQuery = "building", buffer = 3}
    buildings = nil
end

local function awaitPath()
    local result, status, problem = job:getObject()
    if status == 0 then
        return
    elseif #result == 0 then
        zyr:printWarn("There is no path. " .. problem)
        zyr:endTask(false)
    else
        zyr:printInfo(("The path has %d points, and is known after %.1f s"):format(#result, zyr:getSimulationTime()))
        job, path = nil, result
        table.remove(path, 1) -- where we stand
    end
end

function tick()
    if buildings then
        if buildings:isLoaded() then chooseBuilding() end
    elseif job then
        awaitPath()
    elseif move and zyr:isSubtaskRunning(move) then
        return
    elseif move and not zyr:subtaskResult(move) then
        zyr:endTask(false)
    elseif #path > 0 then
        move = zyr:startSubtask("move-to", {location = table.remove(path, 1), speed = 5})
    else
        zyr:printInfo(("At the %s after %.0f s"):format(name, zyr:getSimulationTime()))
        zyr:endTask(true)
    end
end
