-- The Lua half of hostileTest.cpp: the values, and the ways of combining them into a call.
local nan, inf = 0 / 0, math.huge
local numbers = {2, 0, -1, 0.5, nan, inf, -inf, 1e308, -1e308, 2 ^ 31 - 1, 2 ^ 31, -2 ^ 31, 2 ^ 53, 5e-324}
local oddStrings = {"", "\0", "%s%1%n;=:|{}\\", "..", "/", ("x"):rep(5000)}
-- With these a call gets past the look-up that it begins with.
local knownNames = {"move-to", "wait", "set-speed", "set-heading", "set-reactive-task-enabled", "spot-report", "line",
                    "morale", "visited", "sightings", "weapon", "range", "ammunition", "building", "drone", "Reserve"}

local deleted, features

local function raise() error("raised on purpose") end

local function oddTables()
    local cycle, deep = {}, {}
    cycle[1], cycle.parameters, cycle.extended_data = cycle, cycle, cycle
    for _ = 1, 5000 do deep = {deep = deep} end
    -- Empties itself whenever it is asked for a key that it does not have.
    local vanishing = setmetatable({a = {}, b = {}, c = {}}, {__index = function(self)
        for key in pairs(self) do self[key] = nil end
        for key = 1, 20 do rawset(self, key, key) end
    end})
    return {
        {}, {1, "two", true, {}}, {[{}] = {}, [true] = nan, [0.5] = raise}, cycle, deep, vanishing,
        setmetatable({}, {__index = raise, __newindex = raise, __eq = raise, __tostring = raise, __call = raise}),
        setmetatable({}, {__index = function() error({}) end}),
        setmetatable({}, {__index = function() coroutine.yield() end}),
        setmetatable({}, {__index = function() return cycle end}),
        setmetatable({}, {__index = function() return nan end}),
    }
end

-- A sound value first, then the same with each odd number in each place.
local function ofThreeNumbers(make, x, y, z)
    local values = {make(x, y, z), make(0, 0, 0)}
    for _, odd in ipairs({nan, inf, 1e308, -7}) do
        table.insert(values, make(odd, y, z))
        table.insert(values, make(x, y, odd))
    end
    return values
end

local function keepIfMade(values, make, ...)
    local made, value = pcall(make, ...)
    if made then table.insert(values, value) end
end

-- By luabind's name for the type. Made anew for each method, which may change or delete them.
local function makeValues()
    local centre = Location3D(math.rad(47), math.rad(8), 100)
    local corners = {centre, centre:addVector3D(Vector3D(300, 0, 0)), centre:addVector3D(Vector3D(0, 300, 0))}
    local values = {
        number = numbers,
        bool = {true, false},
        string = {knownNames[1], unpack(oddStrings)},
        LuaScriptInterfaceImpl = {zyr},
        OwnShip = {this},
        TranslatableStream = {zyr:trUtf8("%1 %0 %99999999999999999999 %")},
        Location3D = ofThreeNumbers(Location3D, centre:getLat(), centre:getLon(), 100),
        Vector3D = ofThreeNumbers(Vector3D, 1, 2, 3),
        VectorOffset3D = ofThreeNumbers(VectorOffset3D, 1, 2, 3),
        ScriptFeatureSet = {features:load(), zyr:getFeatures()},
        ScriptComponentSystem = {this:getSystem("weapon"), deleted.system},
        ScriptAnimationModel = {ScriptAnimationModel(this), ScriptAnimationModel(this), deleted.model},
        ScriptZyrObject = {
            zyr:createEntity({entity_type = "1:1:0:1:0:0:0", location = corners[2]}),
            zyr:createArea({locations = corners}), zyr:createArea({}), zyr:getSimObjectByName("nobody"), deleted.object,
            zyr:getSimObjectByName("Carrier"), zyr:getSimObjectByName("Event"), zyr:getSimObjectByName("Cloud Layer"),
        },
        VectorGeoc3D = {},
        FeatureGeometry = {zyr:makeAreaGeometry(corners), zyr:makePathGeometry(corners), features:getGeometry(1)},
        LuaAsyncJob = {
            zyr:findPathToLocation(centre, corners[2], true, centre, 0), zyr:generateRandomPoints({}),
            zyr:findCoverPoint(centre, corners[2], 1, 1, 10, 1), zyr:getEmbarkationSlots(this),
            zyr:navigateThroughFeatures({start = centre, destination = corners[2], query = "building"}),
        },
        locations = {corners, {}, {centre}, {centre, centre, centre}},
    }
    values.ScriptAnimationModel[1]:addAnimationRow(0, 0, 0, 0, 0, 0, 0)
    values.ScriptAnimationModel[1]:addAnimationRow(1, 1, 1, 1, 1, 1, 1)
    for index, vector in ipairs(values.Vector3D) do values.VectorGeoc3D[index] = vector:makeVectorGeoc3DAtLoc(centre) end
    for _, location in ipairs(values.Location3D) do
        table.insert(values.locations, {corners[2], location, corners[3]})
    end
    for index = 1, #values.Location3D, 3 do
        keepIfMade(values.FeatureGeometry, zyr.makePointGeometry, zyr, values.Location3D[index])
        keepIfMade(values.FeatureGeometry, zyr.makeAreaGeometry, zyr, values.locations[index])
    end
    return values
end

-- Sound option tables, and each of them with one option at a time replaced by the odd values of its type.
local function optionTables(values)
    local types = {
        {location = "Location3D", speed = "number"},
        {duration = "number"}, {speed = "number"}, {heading = "number"},
        {entity_type = "string", location = "Location3D", heading = "number", pitch = "number", force = "number",
         superior = "ScriptZyrObject", uuid = "string"},
        {entity_type = "string", locations = "locations", color = "locations", size = "number", offset = "Vector3D"},
        {start = "Location3D", destination = "Location3D", buffer = "number", query = "string"},
        {number_of_points = "number", access_point = "Location3D", max_distance_from_access_point = "number",
         min_distance_between_points = "number", left_of_line = "locations", tightly_pack = "bool"},
        {parent_object = "ScriptZyrObject", boundary = "ScriptZyrObject", start_point = "Location3D"},
    }
    local sound = {entity_type = "1:1:0:1:0:0:0", query = "building", uuid = ""}
    local tables = {}
    for _, options in ipairs(types) do
        for oddKey, oddType in pairs(options) do
            for _, odd in ipairs(values[oddType]) do
                local made = {}
                for key, type in pairs(options) do made[key] = sound[key] or values[type][1] end
                made[oddKey] = odd
                table.insert(tables, made)
            end
        end
    end
    return tables
end

local function append(list, more)
    for _, value in ipairs(more) do table.insert(list, value) end
    return list
end

local function oneOfEverything(values)
    local all = append({raise, coroutine.create(raise), Location3D, io.stdout, nan, deleted.object}, oddTables())
    for _, ofType in pairs(values) do table.insert(all, ofType[1]) end
    return all
end

local typeNames = {
    ["custom [double]"] = "number", ["int"] = "number", ["unsigned int"] = "number", ["std::string"] = "string",
    ["custom [std::vector]"] = "locations", ["luabind::object"] = "any", ["luabind::argument"] = "any",
}

-- The lists of values for the parameters that may take an argument. Out values come last, and are covered by the
-- calls with too few arguments.
local function parametersOf(signature, values)
    local parameters = {}
    for declared in signature:gsub("%b<>", ""):gmatch("[^,]+") do
        local name = declared:gsub(" const", ""):gsub("[&*]", "")
        if name ~= "lua_State" then
            table.insert(parameters, (assert(values[typeNames[name] or name], name)))
        end
    end
    return parameters
end

hostile = {}

function hostile.prepare()
    features = zyr:getFeatures():load()
    local object = zyr:createEntity({entity_type = "3:1:0:1:0:0:0"})
    deleted = {object = object, system = object:getSystem("weapon"), model = ScriptAnimationModel(object)}
    zyr:deleteObject(object)
end

function hostile.isPrepared() return features:isLoaded() and not deleted.object:isValid() end

-- Returns how many of the calls got past luabind's choice of an overload.
function hostile.attack(class, name, signature)
    local values = makeValues()
    local everything = oneOfEverything(values)
    values.any = append(append({}, everything), numbers)
    if class == "LuaScriptInterfaceImpl" then append(append(values.any, values.locations), optionTables(values)) end

    local parameters = parametersOf(signature, values)
    local method = name == "__init" and _G[class].__init or values[class][1][name]
    parameters[1] = values[class]

    local reached = 0
    local function call(count, arguments)
        for index = 1, count do
            if name == "deleteObject" and rawequal(arguments[index], this) then return false end
        end
        local returned, error = pcall(method, unpack(arguments, 1, count))
        local matched = returned or not tostring(error):find("^No matching overload")
        reached = reached + (matched and 1 or 0)
        return matched
    end
    local function with(arguments, position, value)
        local changed = {unpack(arguments, 1, #parameters)}
        changed[position] = value
        return changed
    end
    local function vary(count, sound)
        for position = 1, count do
            for _, value in ipairs(parameters[position]) do call(count, with(sound, position, value)) end
        end
    end

    local function attackWith(count, sound)
        vary(count, sound)
        for position = 1, count do
            call(count, with(sound, position, nil))
            for _, value in ipairs(everything) do call(count, with(sound, position, value)) end
        end
        -- Odd values together, not only one at a time.
        for round = 2, #numbers do
            local odd = {}
            for position = 1, count do odd[position] = parameters[position][(round - 1) % #parameters[position] + 1] end
            call(count, odd)
        end
        for index = 2, #knownNames do
            local named, hasString = {}, false
            for position = 1, count do
                local isString = parameters[position] == values.string
                named[position], hasString = isString and knownNames[index] or sound[position], hasString or isString
            end
            if hasString then vary(count, named) end
        end
    end

    local sound = {}
    for position, ofType in ipairs(parameters) do sound[position] = ofType == values.any and {} or ofType[1] end
    for count = 0, #parameters + 1 do
        if call(count, sound) and count <= #parameters then
            attackWith(count, sound)
            coroutine.wrap(vary)(count, sound)
        end
    end
    collectgarbage()
    return reached
end
