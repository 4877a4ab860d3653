---@meta

---What to look for. A feature is selected when it matches any one entry. Keys may be in any case.
---@class FeatureTerms
---@field query? string The feature type, if the set has none yet. This one entry narrows the choice.
---@field isPoint? boolean
---@field isLinear? boolean
---@field isAreal? boolean
---@field [string] string|number The value that the attribute of this name has.

---A choice of buildings, roads or the like, which loads in the background. Poll `isLoaded`: until it is true, the
---methods that read features raise an error. So does an index outside 1 to `getFeatureCount()`.
---
---A checkpoint holds the query alone, so a restored set loads again, and must be polled again.
---@class ScriptFeatureSet
local ScriptFeatureSet = {}

-- The query ---------------------------------------------------------------------------------------------------------

---Starts the query, unless it has been started.
---@return ScriptFeatureSet copy
function ScriptFeatureSet:load() end

---@return boolean
function ScriptFeatureSet:isLoaded() end

---Changes this set and starts its query anew. Each area narrows the set to the features that reach into all of its
---areas, and an area that has nothing in common with the others raises an error. Each term adds an alternative to
---those given before. After an error the set is as it was.
---@param area FeatureGeometry One area without holes.
---@param terms FeatureTerms
---@return ScriptFeatureSet copy
---@overload fun(self: ScriptFeatureSet, area: FeatureGeometry): ScriptFeatureSet
---@overload fun(self: ScriptFeatureSet, terms: FeatureTerms): ScriptFeatureSet
function ScriptFeatureSet:filter(area, terms) end

---@return "ScriptFeatureSet"
function ScriptFeatureSet:dataType() end

-- The features ------------------------------------------------------------------------------------------------------

---@return integer
function ScriptFeatureSet:getFeatureCount() end

---The kind of geometry. The type that queries ask for is the attribute "type".
---@param index integer
---@return "point"|"line"|"area"|"unknown"
function ScriptFeatureSet:getFeatureType(index) end

---@param index integer
---@return boolean
function ScriptFeatureSet:isPointFeature(index) end

---@param index integer
---@return boolean
function ScriptFeatureSet:isLinearFeature(index) end

---@param index integer
---@return boolean
function ScriptFeatureSet:isArealFeature(index) end

---@param index integer
---@return string[] names In lower case.
function ScriptFeatureSet:getFeatureAttributeNames(index) end

---@param index integer
---@param name string In any case.
---@return boolean
function ScriptFeatureSet:hasAttributeNamed(index, name) end

---@param index integer
---@param name string In any case.
---@return string|number|nil value A text that is a number comes as that number.
function ScriptFeatureSet:getFeatureAttributeValue(index, name) end

---@param index integer
---@return Location3D firstVertex
function ScriptFeatureSet:getLocation3D(index) end

---@param index integer
---@return Location3D[] vertices
function ScriptFeatureSet:getLocations3D(index) end

---@param index integer
---@return FeatureGeometry
function ScriptFeatureSet:getGeometry(index) end
