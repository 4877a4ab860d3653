---@meta

---A system of an object, such as its weapon or its sensor. Once the object has gone it has no attributes.
---@class ScriptComponentSystem
local ScriptComponentSystem = {}

---@return string
function ScriptComponentSystem:getName() end

---@return string[]
function ScriptComponentSystem:getAllAttributeNames() end

---@param name string
---@return any value 0 when it failed.
---@return boolean failed
function ScriptComponentSystem:getAttribute(name) end

---An attribute keeps its type, and none is added.
---@param name string
---@param value boolean|number|string
---@return boolean stored
function ScriptComponentSystem:setAttribute(name, value) end

---@return string name "ScriptComponentSystem".
function ScriptComponentSystem:dataType() end
