---@meta

---The script's way into the simulation. Distances are metres, angles radians and times seconds.
---@class LuaScriptInterfaceImpl
local LuaScriptInterfaceImpl = {}

---@type LuaScriptInterfaceImpl
zyr = nil

---A task's parameters, by name. Built anew once the script's text has run.
---@type table<string, any>
taskParameters = nil

---The same for a set script.
---@type table<string, any>
setParameters = nil

-- Time and scheduling -----------------------------------------------------------------------------------------------

---@return number seconds On the wall clock since the scenario began, pauses included.
function LuaScriptInterfaceImpl:getExerciseTime() end

---@return number seconds Simulated since the scenario began.
function LuaScriptInterfaceImpl:getSimulationTime() end

---@return number multiplier Simulated seconds for each second on the wall clock.
function LuaScriptInterfaceImpl:getTimeMultiplier() end

---@return number seconds Simulated, since midnight UTC.
function LuaScriptInterfaceImpl:getTimeOfDay() end

---@return number seconds Simulated, since 1970 UTC.
function LuaScriptInterfaceImpl:getEpochTime() end

---@param seconds number Simulated, from one `tick` to the next. 0, the default, is every step.
function LuaScriptInterfaceImpl:setTickPeriod(seconds) end

---@param tick boolean Whether `tick` is called while the simulation is paused.
function LuaScriptInterfaceImpl:setTickWhilePaused(tick) end

-- Printing ----------------------------------------------------------------------------------------------------------

---Makes a text that a host can translate. Fill its %1, %2 and so on with `arg`.
---@param text string
---@return TranslatableStream
function LuaScriptInterfaceImpl:trUtf8(text) end

---Writes a line to the object's error stream.
---@param text string
---@overload fun(self: LuaScriptInterfaceImpl, text: TranslatableStream)
function LuaScriptInterfaceImpl:printError(text) end

---Writes a line to a named channel of the object's error stream.
---@param channel string
---@param text string
function LuaScriptInterfaceImpl:printErrorToChannel(channel, text) end

---Writes a line to the object's warning stream.
---@param text string
---@overload fun(self: LuaScriptInterfaceImpl, text: TranslatableStream)
function LuaScriptInterfaceImpl:printWarn(text) end

---Writes a line to a named channel of the object's warning stream.
---@param channel string
---@param text string
function LuaScriptInterfaceImpl:printWarnToChannel(channel, text) end

---Writes a line to the object's information stream.
---@param text string
---@overload fun(self: LuaScriptInterfaceImpl, text: TranslatableStream)
function LuaScriptInterfaceImpl:printInfo(text) end

---Writes a line to a named channel of the object's information stream.
---@param channel string
---@param text string
function LuaScriptInterfaceImpl:printInfoToChannel(channel, text) end

---Writes a line to the object's verbose stream.
---@param text string
---@overload fun(self: LuaScriptInterfaceImpl, text: TranslatableStream)
function LuaScriptInterfaceImpl:printVerbose(text) end

---Writes a line to a named channel of the object's verbose stream.
---@param channel string
---@param text string
function LuaScriptInterfaceImpl:printVerboseToChannel(channel, text) end

---Writes a line to the object's debug stream.
---@param text string
---@overload fun(self: LuaScriptInterfaceImpl, text: TranslatableStream)
function LuaScriptInterfaceImpl:printDebug(text) end

---Writes a line to a named channel of the object's debug stream.
---@param channel string
---@param text string
function LuaScriptInterfaceImpl:printDebugToChannel(channel, text) end

-- Modules and callbacks ---------------------------------------------------------------------------------------------

---Runs a module from the script search paths, anew at each call. A name without an extension gets ".lua".
---A module that cannot be loaded or run raises no error here, but fails the script.
---@param name string
---@return any ... What the module returns, or its error.
function LuaScriptInterfaceImpl:require(name) end

---Has a global function called, with the request's parameters as a table, after each set of that type that is
---applied to this object. A set script has been applied when it has ended with `endSet` and has not failed.
---@param setType string
---@param functionName string
function LuaScriptInterfaceImpl:addPostSetDataCallback(setType, functionName) end

---@param setType string
---@param functionName string
function LuaScriptInterfaceImpl:removePostSetDataCallback(setType, functionName) end

-- Bitwise functions, on numbers taken modulo 2^32 -------------------------------------------------------------------

---@param a integer
---@param b integer
---@return integer
function LuaScriptInterfaceImpl:bitwiseAnd(a, b) end

---@param a integer
---@param b integer
---@return integer
function LuaScriptInterfaceImpl:bitwiseOr(a, b) end

---@param a integer
---@param b integer
---@return integer
function LuaScriptInterfaceImpl:bitwiseXor(a, b) end

---@param a integer
---@return integer
function LuaScriptInterfaceImpl:bitwiseNot(a) end

---@param a integer
---@param count integer Taken modulo 32.
---@return integer
function LuaScriptInterfaceImpl:bitwiseLeftShift(a, count) end

---@param a integer
---@param count integer Taken modulo 32.
---@return integer
function LuaScriptInterfaceImpl:bitwiseRightShift(a, count) end

-- Finding objects ---------------------------------------------------------------------------------------------------

---@param name string
---@return ScriptZyrObject object The oldest of that name, or an invalid handle.
function LuaScriptInterfaceImpl:getSimObjectByName(name) end

---@param uuid string
---@return ScriptZyrObject object An invalid handle when there is none.
function LuaScriptInterfaceImpl:getSimObjectByUUID(uuid) end

-- Terrain, forces and other services --------------------------------------------------------------------------------

---@return integer id This application's number in the exercise.
function LuaScriptInterfaceImpl:getApplicationId() end

---@param force string A force's name, in any case.
---@param otherForce string
---@return boolean
function LuaScriptInterfaceImpl:forcesHostile(force, otherForce) end

---@param entityType string
---@param pattern string An entity type in which -1 matches any value.
---@return boolean
function LuaScriptInterfaceImpl:entityTypeMatches(entityType, pattern) end

---@param name string Of a system or a resource.
---@return string[] entityTypes Those whose objects start with it.
function LuaScriptInterfaceImpl:getEntityTypesForEquipment(name) end

---@param respond boolean Whether a new contact brings a `tick` at the next step, whatever the tick period.
function LuaScriptInterfaceImpl:setRespondToNewSensorContacts(respond) end

---@return number random Normally distributed with mean 0 and deviation 1. The same sequence in every run.
function LuaScriptInterfaceImpl:gaussian() end

---The highest surface there: a roof, the water or the ground.
---@param lat number
---@param lon number
---@return number altitude
---@return boolean found False, with the altitude 0, where the terrain has no data.
---@return string material "ground", "water", or the type of the feature that lies there.
function LuaScriptInterfaceImpl:getTerrainAltitude(lat, lon) end

---The highest surface that is not above a location.
---@param location Location3D
---@return number altitude
---@return boolean found
---@return string material
function LuaScriptInterfaceImpl:getTerrainAltitudeBelow(location) end

---The bare earth.
---@param lat number
---@param lon number
---@return number altitude
---@return boolean found
---@return boolean underWater
function LuaScriptInterfaceImpl:getGroundAltitude(lat, lon) end

---Whether a straight line meets the ground or a building.
---@param from Location3D
---@param to Location3D
---@return boolean hits
---@return boolean dataAvailable Whether the terrain has data at both ends.
function LuaScriptInterfaceImpl:doesChordHitTerrain(from, to) end

---The same, and where it first does.
---@param from Location3D
---@param to Location3D
---@return boolean hits
---@return boolean dataAvailable
---@return Location3D point
function LuaScriptInterfaceImpl:chordIntersectsTerrain(from, to) end

---The same, for people to read.
---@param from Location3D
---@param to Location3D
---@return string
function LuaScriptInterfaceImpl:chordIntersectionDebug(from, to) end

---@param location Location3D
---@param range number
---@return boolean found
---@return boolean dataAvailable Whether the terrain has data there.
---@return Location3D closest On the road's centre line.
---@return Location3D segmentEnd Where that piece of road leads.
---@return number width
function LuaScriptInterfaceImpl:findClosestPointToRoad(location, range) end

---The kinds of the terrain's parts within a range that have a state, such as "door".
---@param location Location3D
---@param range number
---@return string[] changeTypes Each once, in alphabetical order.
---@return boolean dataAvailable
function LuaScriptInterfaceImpl:getDynamicTerrainFeatureChangeTypes(location, range) end

---Where those of one kind are.
---@param changeType string
---@param location Location3D
---@param range number
---@return Location3D[] locations
---@return boolean dataAvailable
function LuaScriptInterfaceImpl:getDynamicTerrainFeatureLocationsForChangeType(changeType, location, range) end

---Their states, in the same order.
---@param changeType string
---@param location Location3D
---@param range number
---@return string[] values
---@return boolean dataAvailable
function LuaScriptInterfaceImpl:getDynamicTerrainFeatureValuesForChangeType(changeType, location, range) end

---Gives all of one kind within a range a state.
---@param changeType string
---@param value string
---@param location Location3D
---@param range number
function LuaScriptInterfaceImpl:changeDynamicTerrain(changeType, value, location, range) end

-- Tasks and subtasks ------------------------------------------------------------------------------------------------

-- A parameter's key is its name with "_" for "-". An unknown type, an unknown key and a value of the wrong kind each
-- raise an error that names it. Every scenario has the tasks "move-to" (`location`, and `speed` in metres a second,
-- by default the ordered speed) and "wait" (`duration`); each task script is a task too.
--
-- "move-to" goes straight, through whatever is in the way, and never faster than the object's "max-speed". An aircraft
-- climbs or sinks to the location's altitude; all else keeps to the ground. It fails for a wreck or a mobility kill.
--
-- Background and set scripts lack the methods from here to `endTask`.

---Has this object carry out a task beside this one. It begins with the next step, and ends with this task at the latest.
---@param type string Whatever its case. "_" may stand for "-", and a closing "-task" may be left out.
---@param parameters table<string, any>
---@return integer number By which to ask after it. -1 unless `parameters` is a table.
function LuaScriptInterfaceImpl:startSubtask(type, parameters) end

---Orders another object, which drops the order it had. Unless `actAsSubtask` is false, it stops when this task ends.
---@param target ScriptZyrObject
---@param type string
---@param parameters table<string, any>
---@return integer number As from `startSubtask`.
---@overload fun(self: LuaScriptInterfaceImpl, target: ScriptZyrObject, type: string, parameters: table, actAsSubtask: boolean): integer
function LuaScriptInterfaceImpl:sendTask(target, type, parameters) end

---As `sendTask`, by radio.
---@param target ScriptZyrObject
---@param type string
---@param parameters table<string, any>
---@return integer number As from `startSubtask`.
---@overload fun(self: LuaScriptInterfaceImpl, target: ScriptZyrObject, type: string, parameters: table, actAsSubtask: boolean): integer
function LuaScriptInterfaceImpl:sendRadioTask(target, type, parameters) end

---Orders one of this object's embedded entities, through a subtask that ends when the order does.
---When `actAsSubtask` is false, the subtask succeeds once the order is given.
---@param name string
---@param type string
---@param parameters table<string, any>
---@return integer number As from `startSubtask`.
---@overload fun(self: LuaScriptInterfaceImpl, name: string, type: string, parameters: table, actAsSubtask: boolean): integer
function LuaScriptInterfaceImpl:sendEmbeddedEntityTask(name, type, parameters) end

---Sends a set to one of this object's embedded entities, through a subtask.
---@param name string
---@param type string
---@param parameters table<string, any>
---@return integer number As from `startSubtask`.
function LuaScriptInterfaceImpl:sendEmbeddedEntitySet(name, type, parameters) end

---Cancels a subtask, or a task that was sent. That one counts as running until its object has answered.
---@param number integer
function LuaScriptInterfaceImpl:stopSubtask(number) end

---The same as `stopSubtask`.
---@param number integer
function LuaScriptInterfaceImpl:stopTask(number) end

---Cancels the subtasks that this object carries out.
function LuaScriptInterfaceImpl:stopAllSubtasks() end

---Cancels the tasks that were sent to other objects.
function LuaScriptInterfaceImpl:stopAllTasks() end

---Ends this task once the running event has returned.
---@param success boolean
function LuaScriptInterfaceImpl:endTask(success) end

---Ends a set script once the running event has returned. Only set scripts have it.
function LuaScriptInterfaceImpl:endSet() end

---This and the next three are false for a number that is none of this task's.
---@param number integer
---@return boolean running Neither complete nor canceled.
function LuaScriptInterfaceImpl:isSubtaskRunning(number) end

---Whether it has ended by itself, in success or failure.
---@param number integer
---@return boolean complete
function LuaScriptInterfaceImpl:isSubtaskComplete(number) end

---Whether it was stopped, replaced by another order, or lost with its object.
---@param number integer
---@return boolean canceled
function LuaScriptInterfaceImpl:isSubtaskCanceled(number) end

---False while it runs.
---@param number integer
---@return boolean succeeded
function LuaScriptInterfaceImpl:subtaskResult(number) end

---The same as `isSubtaskRunning`.
---@param number integer
---@return boolean running
function LuaScriptInterfaceImpl:isTaskRunning(number) end

---The same as `isSubtaskComplete`.
---@param number integer
---@return boolean complete
function LuaScriptInterfaceImpl:isTaskComplete(number) end

---The same as `isSubtaskCanceled`.
---@param number integer
---@return boolean canceled
function LuaScriptInterfaceImpl:isTaskCanceled(number) end

---The same as `subtaskResult`.
---@param number integer
---@return boolean succeeded
function LuaScriptInterfaceImpl:taskResult(number) end

---Forgets the subtasks that no longer run. A task that starts them without end should call it now and then.
function LuaScriptInterfaceImpl:cleanupInactiveSubtaskStatus() end

---@param type string Its full name, whatever the case.
---@return boolean available Whether this object accepts the task.
function LuaScriptInterfaceImpl:isTaskAvailable(type) end

---@param type string Its full name, whatever the case.
---@return boolean available Whether this object accepts the set.
function LuaScriptInterfaceImpl:isSetAvailable(type) end

---The reactive scripts that are enabled on this object. An active one is reacting; the others are watching.
---@return {script_id: string, active: boolean, priority: integer}[]
function LuaScriptInterfaceImpl:getReactionStatus() end

---@return string id In lower case.
function LuaScriptInterfaceImpl:getScriptId() end

---@return string name Empty unless this script belongs to a component system.
function LuaScriptInterfaceImpl:getSystemName() end

---A value that this object's component systems keep for this script. The script's own system is asked first.
---@param name string
---@return any value
---@return boolean notFound
function LuaScriptInterfaceImpl:getScriptAttribute(name) end

---Runs the simulation, also out of a pause, and pauses it when the time is up.
---@param seconds number Simulated. Finite and not negative.
function LuaScriptInterfaceImpl:runForDuration(seconds) end

---@return number seconds What is left of that time. 0 without a timer.
function LuaScriptInterfaceImpl:runDurationTime() end

---Lets the simulation run on without that pause.
function LuaScriptInterfaceImpl:stopSimulationDurationTimer() end

-- Set data, messages and reports ------------------------------------------------------------------------------------

-- Every scenario has the sets "set-speed" (`speed`, the ordered speed in metres a second), "set-heading" (`heading`)
-- and "set-reactive-task-enabled" (`script_id`, and that script's `parameters` as a table); each set script is a set
-- too. What a script sends arrives at the end of the step.

---Changes an object, which may be this one. Types and parameters are written as for tasks.
---@param target ScriptZyrObject
---@param type string
---@param parameters table<string, any> Nothing happens when it is no table.
function LuaScriptInterfaceImpl:sendSetData(target, type, parameters) end

---As `sendSetData`, by radio.
---@param target ScriptZyrObject
---@param type string
---@param parameters table<string, any> Nothing happens when it is no table.
function LuaScriptInterfaceImpl:sendRadioSetData(target, type, parameters) end

---Changes this object, and runs the post-set-data callbacks, before it returns. A set script is loaded and its `init`
---run by then; the callbacks come when it ends, which is before the call returns if `init` calls `endSet`.
---@param type string
---@param parameters table<string, any> Nothing happens when it is no table.
function LuaScriptInterfaceImpl:executeSetData(type, parameters) end

---Sends a report by radio: to each of the recipients, or without any to every other object. Every scenario has
---"text-report" (`text`) and "spot-report" (`contact`, `description`, `count`, `engagement_results`).
---A spot report that is delivered makes no contact: only the host adds those.
---@param type string
---@param values table<string, any>
---@overload fun(self: LuaScriptInterfaceImpl, type: string, recipients: (ScriptZyrObject|string)[], values: table)
function LuaScriptInterfaceImpl:sendReport(type, values) end

---Calls `receiveTextMessage(text, sender)` in each of the target's scripts.
---@param target ScriptZyrObject
---@param text string
function LuaScriptInterfaceImpl:sendMessage(target, text) end

---As `sendMessage`, by radio.
---@param target ScriptZyrObject
---@param text string
function LuaScriptInterfaceImpl:sendRadioMessage(target, text) end

---Not supported: it warns, and the script's task fails.
---@param target ScriptZyrObject
---@param name string
---@param parameters any
function LuaScriptInterfaceImpl:sendInfluence(target, name, parameters) end

-- Checkpoints -------------------------------------------------------------------------------------------------------

---All that a checkpoint holds in checkpoint mode. Fill this table; one that is assigned in its place is not saved.
---@type table
checkpointState = nil

---Chooses what checkpoints of this task hold: `checkpointState` alone, or, as at first, all of the script's globals.
---@param on boolean
function LuaScriptInterfaceImpl:setCheckpointMode(on) end

-- Properties --------------------------------------------------------------------------------------------------------

---A property that all objects of a type share.
---@param entityType string
---@param name string
---@return any value Nil when the type lacks it. An empty table when the host knows nothing of the type.
function LuaScriptInterfaceImpl:getParameterPropertyFromType(entityType, name) end

-- Queries -----------------------------------------------------------------------------------------------------------

---Finds the objects whose location or outline is within the range, this one included. An aggregate that is about
---that near also counts when it reaches into the square round this object whose side is the range.
---@param location Location3D
---@param range number Finds nothing unless it is positive.
---@return ScriptZyrObject[] objects The oldest first.
function LuaScriptInterfaceImpl:getSimObjectsNear(location, range) end

---@class ObjectFilter
---@field types? string|string[] Entity types to keep, in which -1 matches any number.
---@field ignore? string|ScriptZyrObject|(string|ScriptZyrObject)[] Names, identifiers or objects to leave out.

---As `getSimObjectsNear`.
---@param location Location3D
---@param range number
---@param filter ObjectFilter|nil
---@return ScriptZyrObject[]
function LuaScriptInterfaceImpl:getSimObjectsNearWithFilter(location, range, filter) end

---@return ScriptZyrObject[] objects All but the global weather and those that only organise the scenario.
function LuaScriptInterfaceImpl:getZyrObjects() end

---@class Designator
---@field code integer
---@field codeName integer
---@field power number Watts.
---@field wavelength number Micrometres.
---@field location Location3D Of the spot.
---@field acceleration Vector3D
---@field designatedObject ScriptZyrObject Invalid when there is none.

---@class DesignatorFilter
---@field code? integer
---@field designatedObject? ScriptZyrObject An invalid handle filters nothing.

---@param location Location3D
---@param range number
---@return Designator[] designators Those whose spots are within the range.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D, range: number, filter: DesignatorFilter): Designator[]
function LuaScriptInterfaceImpl:getDesignatorsWithinRange(location, range) end

---@class OrbatEntry
---@field markingText string Its name.
---@field entityType string
---@field uuid string
---@field parentUUID string
---@field force integer
---@field created boolean Whether its object exists now.

---@return OrbatEntry[] entries The order of battle.
function LuaScriptInterfaceImpl:getOrbatList() end

---Finds where two segments cross, seen from above. Parallel ones never do.
---@param a1 Location3D
---@param a2 Location3D
---@param b1 Location3D
---@param b2 Location3D
---@return boolean cross
---@return Location3D point On the first segment. Meaningless unless they cross.
function LuaScriptInterfaceImpl:intersectSegments2D(a1, a2, b1, b2) end

-- Creation and deletion ---------------------------------------------------------------------------------------------

---A new object exists at once. The handle is invalid when nothing was created: the identifier was taken, or a
---location or an angle was not finite. An option of the wrong type is an error.
---@class CreateOptions
---@field entity_type? string Seven numbers, such as "1:1:0:1:0:0:0". Kind 11 makes an aggregate with its subordinates.
---@field force? integer|string A number or a force's name. That of this object by default.
---@field object_name? string
---@field object_name_prefix? string Without a name, the object is named by this and its number.
---@field label? string
---@field uuid? string A new one by default.
---@field location? Location3D With it, `locations` is ignored. With neither, latitude and longitude are 0.
---@field locations? Location3D[] The vertices of a line or an area.
---@field heading? number
---@field pitch? number Of an entity.
---@field clamp? boolean Whether to put an entity on the ground. By default, when it is at most 2 m above it.
---@field superior? ScriptZyrObject
---@field extended_data? table One entry: a named string or number, or a value under the name of a host type.
---@field overlay? string The layer of the display that shows it.
---@field publish? boolean Whether other applications show it too.
---@field use_customized_markings? boolean False leaves off the markings of its type.

---Needs `entity_type`.
---@param options CreateOptions
---@return ScriptZyrObject
function LuaScriptInterfaceImpl:createEntity(options) end

---Needs `entity_type`. Also makes local weather, cloud layers (21:0:0:3:0:0:0) and events (22:0:0:1:0:0:0).
---@param options CreateOptions
---@return ScriptZyrObject
function LuaScriptInterfaceImpl:createTacticalGraphic(options) end

---An area inside `locations`.
---@param options CreateOptions
---@return ScriptZyrObject
function LuaScriptInterfaceImpl:createArea(options) end

---An obstacle inside `locations`.
---@param options CreateOptions
---@return ScriptZyrObject
function LuaScriptInterfaceImpl:createObstacle(options) end

---A line through `locations`.
---@param options CreateOptions
---@return ScriptZyrObject
function LuaScriptInterfaceImpl:createPhaseLine(options) end

---Needs at least two `locations`.
---@param options CreateOptions
---@return ScriptZyrObject
function LuaScriptInterfaceImpl:createRoute(options) end

---A point at `location`.
---@param options CreateOptions
---@return ScriptZyrObject
function LuaScriptInterfaceImpl:createWaypoint(options) end

---Creates an object that the order of battle plans for.
---@param name string
---@param location Location3D
---@return ScriptZyrObject object Invalid when there is no such entry, or its object exists already.
function LuaScriptInterfaceImpl:createFromOrbat(name, location) end

---Gives the user a group of objects to select by name.
---@param name string
---@param objects ScriptZyrObject[] Other values are passed over.
function LuaScriptInterfaceImpl:createSelectionGroup(name, objects) end

---Deletes an object at the end of the step, together with its entry in the order of battle.
---@param object ScriptZyrObject
---@overload fun(self: LuaScriptInterfaceImpl, uuid: string)
function LuaScriptInterfaceImpl:deleteObject(object) end

-- Weather and environment -------------------------------------------------------------------------------------------

-- Weather is held by objects: the global weather, and local weather (type 21:0:0:2:0:0:any) inside its outline. A
-- getter answers for a weather object, or for the weather that another object is in; an invalid handle is an error.
-- A setter changes that same weather, and the global weather when it is given an invalid handle.

---Raises an error when the scenario has none.
---@return ScriptZyrObject
function LuaScriptInterfaceImpl:getGlobalWeather() end

---@param object ScriptZyrObject
---@return number temperature Degrees Celsius.
function LuaScriptInterfaceImpl:getAirTemperature(object) end

---@param object ScriptZyrObject
---@return number intensity From 0 to 1.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
function LuaScriptInterfaceImpl:getPrecipitationIntensity(object) end

---@param object ScriptZyrObject
---@param intensity number From 0 to 1.
function LuaScriptInterfaceImpl:setPrecipitationIntensity(object, intensity) end

---@param object ScriptZyrObject
---@return integer type 0 none, 1 rain, 2 snow, 3 hail.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): integer
function LuaScriptInterfaceImpl:getPrecipitationType(object) end

---@param object ScriptZyrObject
---@return integer eighths Eighths of the sky.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): integer
function LuaScriptInterfaceImpl:getCloudCover(object) end

---@param object ScriptZyrObject
---@param eighths integer Eighths of the sky.
function LuaScriptInterfaceImpl:setCloudCover(object, eighths) end

---@param object ScriptZyrObject
---@return number distance How far one sees through the air.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
function LuaScriptInterfaceImpl:getVisibilityDistance(object) end

---@param object ScriptZyrObject
---@param distance number How far one sees through the air.
function LuaScriptInterfaceImpl:setVisibilityDistance(object, distance) end

---Without an argument, at this object.
---@param object ScriptZyrObject
---@return number direction Where the wind comes from, clockwise from north.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
---@overload fun(self: LuaScriptInterfaceImpl): number
function LuaScriptInterfaceImpl:getWindDirection(object) end

---@param object ScriptZyrObject
---@param direction number Where the wind comes from, clockwise from north.
function LuaScriptInterfaceImpl:setWindDirection(object, direction) end

---Without an argument, at this object.
---@param object ScriptZyrObject
---@return number speed Metres a second.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
---@overload fun(self: LuaScriptInterfaceImpl): number
function LuaScriptInterfaceImpl:getWindSpeed(object) end

---@param object ScriptZyrObject
---@param speed number Metres a second.
function LuaScriptInterfaceImpl:setWindSpeed(object, speed) end

---@param object ScriptZyrObject
---@return number distance How far one sees under water.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
function LuaScriptInterfaceImpl:getUnderwaterVisibility(object) end

---@param object ScriptZyrObject
---@param distance number How far one sees under water.
function LuaScriptInterfaceImpl:setUnderwaterVisibility(object, distance) end

---@param object ScriptZyrObject
---@return number transparency Of the water, from 0 to 1.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
function LuaScriptInterfaceImpl:getSurfaceTransparency(object) end

---@param object ScriptZyrObject
---@param transparency number Of the water, from 0 to 1.
function LuaScriptInterfaceImpl:setSurfaceTransparency(object, transparency) end

---@param object ScriptZyrObject
---@return integer state From 0, none, to 9.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): integer
function LuaScriptInterfaceImpl:getSwellState(object) end

---@param object ScriptZyrObject
---@param state integer From 0, none, to 9.
function LuaScriptInterfaceImpl:setSwellState(object, state) end

---@param object ScriptZyrObject
---@return number direction Where the swell comes from, clockwise from north.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
function LuaScriptInterfaceImpl:getSwellStateDirection(object) end

---@param object ScriptZyrObject
---@param direction number Where the swell comes from, clockwise from north.
function LuaScriptInterfaceImpl:setSwellStateDirection(object, direction) end

---@param object ScriptZyrObject
---@return integer state From 0, glassy, to 9.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): integer
function LuaScriptInterfaceImpl:getSeaState(object) end

---@param object ScriptZyrObject
---@param state integer From 0, glassy, to 9.
function LuaScriptInterfaceImpl:setSeaState(object, state) end

---@param object ScriptZyrObject
---@return number direction Where the waves come from, clockwise from north.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
function LuaScriptInterfaceImpl:getSeaStateDirection(object) end

---@param object ScriptZyrObject
---@param direction number Where the waves come from, clockwise from north.
function LuaScriptInterfaceImpl:setSeaStateDirection(object, direction) end

---@param object ScriptZyrObject
---@return boolean enabled Whether displays are to take the waves from the wind.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): boolean
function LuaScriptInterfaceImpl:getWindDrivenSeaStateEnabled(object) end

---@param object ScriptZyrObject
---@param enabled boolean Whether displays are to take the waves from the wind.
function LuaScriptInterfaceImpl:setWindDrivenSeaStateEnabled(object, enabled) end

---@param object ScriptZyrObject
---@return number choppiness Of the waves, from 0 to 1.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
function LuaScriptInterfaceImpl:getChoppiness(object) end

---@param object ScriptZyrObject
---@param choppiness number Of the waves, from 0 to 1.
function LuaScriptInterfaceImpl:setChoppiness(object, choppiness) end

---@param object ScriptZyrObject
---@return number depth How deep the waves are felt.
function LuaScriptInterfaceImpl:getSurgeDepth(object) end

---@param object ScriptZyrObject
---@param depth number How deep the waves are felt.
function LuaScriptInterfaceImpl:setSurgeDepth(object, depth) end

---@param object ScriptZyrObject
---@return number height How high the fog reaches.
function LuaScriptInterfaceImpl:getFogHeight(object) end

---@param object ScriptZyrObject
---@param height number How high the fog reaches.
function LuaScriptInterfaceImpl:setFogHeight(object, height) end

---@param object ScriptZyrObject
---@return integer priority Where local weather overlaps, the highest holds. 0 for an object that is not weather.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): integer
function LuaScriptInterfaceImpl:getPriority(object) end

---@param object ScriptZyrObject
---@return number red From 0 to 1, as are the others.
---@return number green
---@return number blue
function LuaScriptInterfaceImpl:getFogColor(object) end

---@param object ScriptZyrObject
---@param red number From 0 to 1, as are the others.
---@param green number
---@param blue number
function LuaScriptInterfaceImpl:setFogColor(object, red, green, blue) end

---At a location, local weather that has no precipitation lets the global weather's through.
---@param object ScriptZyrObject
---@return integer type As `getPrecipitationType`.
---@return number intensity From 0 to 1.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): integer, number
function LuaScriptInterfaceImpl:getPrecipitationInformation(object) end

---@param object ScriptZyrObject
---@return number light 0 at night, 1 with the sun overhead in a clear sky.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D): number
function LuaScriptInterfaceImpl:getIllumination(object) end

---@param object ScriptZyrObject
---@param secondsAhead number Simulated.
---@return number light What `getIllumination` will be then, should the weather hold.
---@overload fun(self: LuaScriptInterfaceImpl, location: Location3D, secondsAhead: number): number
function LuaScriptInterfaceImpl:getExpectedIllumination(object, secondsAhead) end

-- A cloud getter answers for a cloud layer, or for the layer at another object, and with zeros where there is none.
-- A cloud setter warns unless it is given a cloud layer that this application simulates.

---@param location Location3D
---@return ScriptZyrObject layer The nearest one over or under the location, or an invalid handle.
function LuaScriptInterfaceImpl:getCloudLayer(location) end

---@return ScriptZyrObject[]
function LuaScriptInterfaceImpl:getCloudLayers() end

---@param object ScriptZyrObject
---@return integer type 0 none, 1 cumulus, 2 stratus, 3 cirrus.
function LuaScriptInterfaceImpl:getCloudLayerType(object) end

---@param layer ScriptZyrObject
---@param type integer 0 none, 1 cumulus, 2 stratus, 3 cirrus.
function LuaScriptInterfaceImpl:setCloudLayerType(layer, type) end

---@param object ScriptZyrObject
---@return number altitude Of the layer's base.
function LuaScriptInterfaceImpl:getCloudLayerAltitude(object) end

---@param layer ScriptZyrObject
---@param altitude number Of the layer's base.
function LuaScriptInterfaceImpl:setCloudLayerAltitude(layer, altitude) end

---@param object ScriptZyrObject
---@return number thickness From its base to its top.
function LuaScriptInterfaceImpl:getCloudLayerThickness(object) end

---@param layer ScriptZyrObject
---@param thickness number From its base to its top.
function LuaScriptInterfaceImpl:setCloudLayerThickness(layer, thickness) end

---@param object ScriptZyrObject
---@return number cornerRadius Of the corners of the layer's box.
function LuaScriptInterfaceImpl:getCloudCornerRadius(object) end

---@param layer ScriptZyrObject
---@param cornerRadius number Of the corners of the layer's box.
function LuaScriptInterfaceImpl:setCloudCornerRadius(layer, cornerRadius) end

---@param object ScriptZyrObject
---@return number density From 0 to 1.
function LuaScriptInterfaceImpl:getCloudLayerDensity(object) end

---@param layer ScriptZyrObject
---@param density number From 0 to 1.
function LuaScriptInterfaceImpl:setCloudLayerDensity(layer, density) end

---@param object ScriptZyrObject
---@return Location3D centre
---@return number length From south to north.
---@return number width From west to east.
function LuaScriptInterfaceImpl:getCloudLayerBox(object) end

---@param layer ScriptZyrObject
---@param centre Location3D
---@param length number From south to north.
---@param width number From west to east.
function LuaScriptInterfaceImpl:setCloudLayerBox(layer, centre, length, width) end

-- Scenario events, questions and graphics ---------------------------------------------------------------------------

-- A command to an event takes effect when messages are next delivered. An object that is no event gets a warning.

---Plays the event on from where it stopped, unless it is disabled.
---@param event ScriptZyrObject
function LuaScriptInterfaceImpl:playScenarioEvent(event) end

---Stops the event, and rewinds it unless told not to.
---@param event ScriptZyrObject
---@overload fun(self: LuaScriptInterfaceImpl, event: ScriptZyrObject, rewind: boolean)
function LuaScriptInterfaceImpl:stopScenarioEvent(event) end

---@param event ScriptZyrObject
---@return boolean
function LuaScriptInterfaceImpl:isScenarioEventPlaying(event) end

---@param event ScriptZyrObject
---@param enabled boolean Disabling an event also stops it.
function LuaScriptInterfaceImpl:setScenarioEventEnabled(event, enabled) end

---@param event ScriptZyrObject
---@return boolean
function LuaScriptInterfaceImpl:isScenarioEventEnabled(event) end

---Puts a question to the user and returns at once. The question is withdrawn when the task ends.
---@param question string
---@param title string
---@param answers (string|TranslatableStream)[] Other values are passed over.
---@param timeout integer Simulated seconds to answer in, or 0 for no limit.
---@return integer number For `statusOfUserQuestion`.
---@overload fun(self: LuaScriptInterfaceImpl, question: TranslatableStream, title: TranslatableStream, answers: table, timeout: integer): integer
---@overload fun(self: LuaScriptInterfaceImpl, question: TranslatableStream, title: string, answers: table, timeout: integer): integer
---@overload fun(self: LuaScriptInterfaceImpl, question: string, title: TranslatableStream, answers: table, timeout: integer): integer
function LuaScriptInterfaceImpl:askUserQuestion(question, title, answers, timeout) end

---@param number integer
---@return integer status The chosen answer, counted from 1; or 0 waiting, -1 canceled or unknown, -2 timed out.
function LuaScriptInterfaceImpl:statusOfUserQuestion(number) end

---@param number integer
function LuaScriptInterfaceImpl:cancelUserQuestion(number) end

---An option that is left out, or is of another type, leaves the graphic as it is.
---@class GraphicOptions
---@field color? integer[] Red, green, blue and opacity, up to 255.
---@field offset? Vector3D
---@field location? Location3D Of a point or a text.
---@field locations? Location3D[] A line's vertices, or the first so many of an area's.
---@field size? integer Of a point or a line, in pixels.
---@field text? string
---@field start_arrow? boolean Of a line.
---@field end_arrow? boolean Of a line.

---Draws one of this task's graphics, or changes it. It stays until it is deleted or the task ends.
---@param name string
---@param kind "point"|"line"|"area"|"text"
---@param options? GraphicOptions
---@return boolean drawn False for an unknown kind, and for a name that a graphic of another kind has.
function LuaScriptInterfaceImpl:updateTaskVisualization(name, kind, options) end

---@param name string
function LuaScriptInterfaceImpl:deleteTaskVisualization(name) end

-- Terrain features --------------------------------------------------------------------------------------------------

---A set whose query has not been started: call its `load` or `filter`.
---@param type string Such as "building". Without it, or when it is empty, every feature.
---@return ScriptFeatureSet
---@overload fun(self: LuaScriptInterfaceImpl): ScriptFeatureSet
function LuaScriptInterfaceImpl:getFeatures(type) end

---Starts a query for the features that reach into an area.
---@param outline Location3D[] At least three.
---@param terms FeatureTerms
---@return ScriptFeatureSet
---@overload fun(self: LuaScriptInterfaceImpl, outline: Location3D[]): ScriptFeatureSet
function LuaScriptInterfaceImpl:getFeaturesWithinArea(outline, terms) end

---Starts a query for the features that reach into a square.
---@param centre Location3D
---@param range number Metres from the centre to each side.
---@param terms FeatureTerms
---@return ScriptFeatureSet
---@overload fun(self: LuaScriptInterfaceImpl, centre: Location3D, range: number): ScriptFeatureSet
function LuaScriptInterfaceImpl:getFeaturesWithinRange(centre, range, terms) end

---@param location Location3D
---@return FeatureGeometry
function LuaScriptInterfaceImpl:makePointGeometry(location) end

---@param vertices Location3D[] At least two.
---@return FeatureGeometry
function LuaScriptInterfaceImpl:makePathGeometry(vertices) end

---@param outline Location3D[] At least three. The last is joined to the first.
---@return FeatureGeometry
function LuaScriptInterfaceImpl:makeAreaGeometry(outline) end

-- Asynchronous jobs -------------------------------------------------------------------------------------------------

---Finds a path through the navigation data. The job's result is a `Location3D[]` from the start to the goal.
---@param start Location3D
---@param goal Location3D
---@param preferRoads boolean
---@param via Location3D Counts only with a distance above 0.
---@param viaDistance number The path passes `via` at no more than this.
---@return LuaAsyncJob
function LuaScriptInterfaceImpl:findPathToLocation(start, goal, preferRoads, via, viaDistance) end

---Finds places beside buildings that can be reached and that the threat cannot see. The job's result is a
---`CoverPoint[]`, the nearest first.
---@param position Location3D
---@param threat Location3D Where it stands.
---@param minDistanceFromThreat number
---@param minDistanceBetweenPoints number
---@param range number From the position.
---@param count integer The most that are wanted.
---@return LuaAsyncJob
function LuaScriptInterfaceImpl:findCoverPoint(position, threat, minDistanceFromThreat, minDistanceBetweenPoints, range,
                                               count) end

---Searches within 200 m of this object. The job's result holds one `Location3D`, or none.
---@param count integer 1 gives the nearest, 2 the one after it, and so on. Too many, or -1, give the farthest.
---@return LuaAsyncJob? job nil for an object that does not roam.
function LuaScriptInterfaceImpl:findNearbyPointOfInterest(count) end

---An option of the wrong type counts as absent.
---@class RandomPointOptions
---@field number_of_points? integer 1 by default. No job finds more than 10,000.
---@field start_point? Location3D Only chooses the navigation area. By default, where this object is.
---@field parent_object? ScriptZyrObject Chooses the area instead. The points move with it while the job runs.
---@field access_point? Location3D The two distances count from here. Without it they count from the parent, or from the area's centre, and a boundary takes their place.
---@field min_distance_from_access_point? number 0 by default.
---@field max_distance_from_access_point? number 100 by default.
---@field min_distance_between_points? number 0 by default.
---@field boundary? ScriptZyrObject An area that holds the points.
---@field left_of_line? Location3D[] A line that has the points on its left.
---@field placement_restriction? string "free", the default, or the surface to lie on: "road" or "ground".
---@field is_strict? boolean True by default. If false, the points move closer together when room runs out.
---@field tightly_pack? boolean Fills the ground from the access point outwards.
---@field need_line_of_sight? boolean To the access point.
---@field ground_clamp? boolean Otherwise the points are as high above the ground as the access point.

---Draws points on dry, open ground. The job's result is a `Location3D[]`.
---@param options RandomPointOptions
---@return LuaAsyncJob? job nil when the options are no table, or reading them raises an error.
function LuaScriptInterfaceImpl:generateRandomPoints(options) end

---At least one of the queries must be given.
---@class FeaturePathOptions
---@field start Location3D
---@field destination Location3D
---@field obstacleQuery? string The feature type whose areas the path avoids.
---@field query? string Stands in for `obstacleQuery`.
---@field pathQuery? string The feature type whose paths it prefers.
---@field buffer? number The distance to keep from the obstacles. 0 by default.

---Plans a path on a worker thread, with no need for navigation data. The job's result is a `Location3D[]`.
---@param options FeaturePathOptions
---@return LuaAsyncJob? job nil when the options are no table, or, with a warning, when one is missing.
function LuaScriptInterfaceImpl:navigateThroughFeatures(options) end

---The job's result is an `EmbarkationSlot[]`, by rising number.
---@param carrier ScriptZyrObject
---@return LuaAsyncJob? job nil, with a warning, when the carrier no longer exists.
function LuaScriptInterfaceImpl:getEmbarkationSlots(carrier) end

---Reserves a slot for this object. The job's result is an `EmbarkationReservation`.
---@param carrier ScriptZyrObject
---@param slot integer
---@return LuaAsyncJob? job nil, with a warning, when the carrier no longer exists.
function LuaScriptInterfaceImpl:reserveEmbarkationSlot(carrier, slot) end
