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
---applied to this object.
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

-- Tasks and subtasks ------------------------------------------------------------------------------------------------

-- Set data, messages and reports ------------------------------------------------------------------------------------

-- Checkpoints -------------------------------------------------------------------------------------------------------

-- Properties --------------------------------------------------------------------------------------------------------

-- Queries -----------------------------------------------------------------------------------------------------------

-- Creation and deletion ---------------------------------------------------------------------------------------------

-- Weather and environment -------------------------------------------------------------------------------------------

-- Scenario events, questions and graphics ---------------------------------------------------------------------------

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
