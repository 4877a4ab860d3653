---@meta

---The object that runs the script, which may do more than look.
---@class OwnShip : ScriptZyrObject
local OwnShip = {}

---@type OwnShip
this = nil

---What is believed of another object, which need not be true.
---@class ContactInfo
---@field detectionLevel integer 0 no contact, 1 detected, 2 classified, 3 identified.
---@field entityType string Eight numbers: 1 for an individual or 3 for a unit, and then the entity type.
---@field forceType string
---@field contactSources integer[] 1 visual, 2 infrared, 3 radar, 7 hearsay. The host sets them; `sendReport` does not.

-- State -------------------------------------------------------------------------------------------------------------

---Puts it there at once. A location that is not finite raises an error.
---@param location Location3D
function OwnShip:setLocation3D(location) end

---@param heading number Radians, clockwise from north.
function OwnShip:setHeading(heading) end

---@param key string
---@param value string
function OwnShip:setExtendedData(key, value) end

---Makes a wreck of it. Its scripts' `entityDestroyed` is called once the running event has returned.
function OwnShip:setDestroyed() end

---@return integer level How much its user wants to be told: from 0, fatal errors only, to 5, debugging.
function OwnShip:getNotifyLevel() end

---@return string name "OwnShip".
function OwnShip:dataType() end

-- State properties --------------------------------------------------------------------------------------------------

---With true as the third argument, a property that does not exist is added, and takes its type from the value.
---A number key among texts becomes the text of its whole part. Keys that are empty or would become the same are
---refused, and so is a number that an integer property cannot hold. For what a table becomes, see docs/scripting.md.
---@param name string
---@param value any
---@return boolean stored
---@overload fun(self: OwnShip, name: string, value: any, add: boolean): boolean
function OwnShip:setStateProperty(name, value) end

---Sets the item that matches the key, or appends one. Nil removes it.
---@param name string
---@param key any
---@param value any
---@return boolean stored
function OwnShip:setStatePropertyListItem(name, key, value) end

---A list that is too short grows, and each new item gets the value.
---@param name string
---@param index integer From 1.
---@param value any
---@return boolean stored
function OwnShip:setStatePropertyListItemByIndex(name, index, value) end

---Sets or adds the item of that key. Nil removes it.
---@param name string
---@param key string|number
---@param value any
---@return boolean stored
function OwnShip:setStatePropertyMapItem(name, key, value) end

---Takes up what the host now has for its type. State properties that it has keep their values.
function OwnShip:updateStateAndParameterProperties() end

-- Resources, each in its own unit. An unknown name or a negative amount gives false ---------------------------------

---@return string[] names In alphabetical order.
function OwnShip:getResourceNames() end

---@param name string
---@return number amount
---@return number capacity
function OwnShip:getResourceAmounts(name) end

---@param name string
---@return string entityType Of what an ammunition fires. Empty for any other resource.
function OwnShip:getMunitionType(name) end

---Uses up that much, or all there is.
---@param name string
---@param amount number
---@return boolean wasEnough
function OwnShip:depleteResource(name, amount) end

---Adds that much, or as much as there is room for.
---@param name string
---@param amount number
---@return boolean done
function OwnShip:replenishResource(name, amount) end

---A new resource, which is full.
---@param name string
---@param capacity number
---@return boolean added False when it has one of that name.
function OwnShip:addResource(name, capacity) end

---@param name string
---@return boolean removed
function OwnShip:removeResource(name) end

-- Contacts whose objects still exist, in the order in which they were first reported --------------------------------

---@return ScriptZyrObject[]
function OwnShip:getAllContacts() end

---Those that are believed to be of a force hostile to its own.
---@return ScriptZyrObject[]
function OwnShip:getAllHostileContacts() end

---Of those, the ones that it senses itself, and has not only been told of.
---@return ScriptZyrObject[]
function OwnShip:getObservedHostileContacts() end

---@param types string[] Entity-type patterns, of which a contact must match one, unless there are none.
---@param skipHearsay boolean Leaves out those whose only source is 7, hearsay.
---@return ScriptZyrObject[]
function OwnShip:getContactsWithFilter(types, skipHearsay) end

---@param target ScriptZyrObject
---@return ContactInfo
function OwnShip:getContactInfo(target) end

---@param target ScriptZyrObject
---@param sensorKind string Such as "visual", "infrared" or "radar".
---@return number signature How plainly the target shows to such a sensor, from 0 to 1.
function OwnShip:targetSignature(target, sensorKind) end

-- Combat ------------------------------------------------------------------------------------------------------------

---Whether something has detonated within 50 metres in the last ten seconds.
---@return boolean
function OwnShip:isUnderFire() end

---@return number level From 0 to 1. Each such detonation adds a quarter, and a tenth wears off in each second.
function OwnShip:getSuppressionLevel() end

---From now on, remembers the latest detonation within a range.
---@param range number Metres.
function OwnShip:registerDetonationInterest(range) end

---@return boolean found
---@return string munitionType
---@return Location3D location
function OwnShip:getLastDetonation() end

---@return string
function OwnShip:getRulesOfEngagement() end

---@param rules string "fire-at-will" or "fire-when-fired-upon". Under any other, it holds its fire.
function OwnShip:setRulesOfEngagement(rules) end

---Whether it is able and allowed to fire, sees the target, and has ammunition that carries so far.
---@param target ScriptZyrObject
---@return boolean
function OwnShip:canFireAt(target) end

-- The entities that it can launch and direct, by the names that it knows them by ------------------------------------

---@return string[] names In alphabetical order.
function OwnShip:getEmbeddedEntityNames() end

---@param pattern string An entity type in which -1 matches any value.
---@return string[] names
function OwnShip:getEmbeddedEntitiesOfType(pattern) end

---@param taskType string
---@return string[] names
function OwnShip:getEmbeddedEntitiesCapableOf(taskType) end

---@param name string
---@return ScriptZyrObject
function OwnShip:getSimObjectByEmbeddedEntityName(name) end

---@param name string
---@return string status "stowed" while embarked on it, "deployed" or "destroyed". Empty for an unknown name.
function OwnShip:getEmbeddedEntityStatus(name) end
