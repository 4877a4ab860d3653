---@meta

---A simulation object. The handle outlives it: it is then invalid, keeps its identifier, and answers with zero, false,
---nil, the empty string, an empty table or an invalid handle. Two handles are equal when their identifiers are.
---Distances are metres, angles radians and times seconds.
---@class ScriptZyrObject
local ScriptZyrObject = {}

-- Identity ----------------------------------------------------------------------------------------------------------

---Whether the object exists.
---@return boolean
function ScriptZyrObject:isValid() end

---Whether the handle has an identifier whose object is gone.
---@return boolean
function ScriptZyrObject:isDeleted() end

---The object stays until the end of the step.
function ScriptZyrObject:deleteObject() end

---Whether this application simulates it.
---@return boolean
function ScriptZyrObject:isLocal() end

---@return string
function ScriptZyrObject:getName() end

---@return string
function ScriptZyrObject:getUUID() end

---@return integer id Counts the scenario's objects from 1, in the order of their creation.
function ScriptZyrObject:getObjectId() end

---@return string id "site:application:object id".
function ScriptZyrObject:getGlobalId() end

---@return string type Seven numbers with colons between them.
function ScriptZyrObject:getEntityType() end

---@return string name Such as "Friendly".
function ScriptZyrObject:getForceType() end

---@return integer force 0 other, 1 friendly, 2 opposing, 3 neutral.
function ScriptZyrObject:getForceEnumeration() end

---The text that is shown beside it.
---@return string
function ScriptZyrObject:getLabel() end

---@param label string
function ScriptZyrObject:setLabel(label) end

---A further label.
---@param index integer
---@return string
function ScriptZyrObject:getExtendedLabel(index) end

---@param index integer
---@param label string
function ScriptZyrObject:setExtendedLabel(index, label) end

---The text that it keeps under a key.
---@param key string
---@return string
function ScriptZyrObject:getExtendedData(key) end

---@return string name "ScriptZyrObject".
function ScriptZyrObject:dataType() end

-- Position and motion -----------------------------------------------------------------------------------------------

---@return Location3D
function ScriptZyrObject:getLocation3D() end

---@return Vector3D velocity Metres a second, the motion of whatever carries it included.
function ScriptZyrObject:getVelocity3D() end

---@return number speed The length of that velocity.
function ScriptZyrObject:getSpeed() end

---@return Vector3D direction Where its nose points, with the length 1.
function ScriptZyrObject:getDirection3D() end

---@return number heading Clockwise from north, from 0 up to 2 pi.
function ScriptZyrObject:getHeading() end

---@return number pitch Nose up is positive.
function ScriptZyrObject:getPitch() end

---@return number roll Right side down is positive.
function ScriptZyrObject:getRoll() end

---Where a location lies as seen from the object.
---@param location Location3D
---@return VectorOffset3D
function ScriptZyrObject:getOffsetOfLocation(location) end

---The flag that `setNavigationEnabled` has stored. True at first.
---@return boolean
function ScriptZyrObject:getNavigationEnabled() end

---Only stores a flag: neither `move-to` nor any job heeds it.
---@param enabled boolean
function ScriptZyrObject:setNavigationEnabled(enabled) end

-- Terrain and sight -------------------------------------------------------------------------------------------------

---@return number height Above the roof, water or ground that it is over. Negative under the ground.
---@return boolean dataAvailable Whether the terrain has data there.
function ScriptZyrObject:getHeightAboveTerrain() end

---@return string text That surface's material and altitude, for people to read.
function ScriptZyrObject:terrainSurfaceDebug() end

---Whether neither ground nor building lies between its top and the other's top.
---@param other ScriptZyrObject
---@return boolean visible
---@return boolean dataAvailable Whether the terrain has data there.
function ScriptZyrObject:hasLosToObject(other) end

---The same from its top to a location.
---@param location Location3D
---@return boolean visible
---@return boolean dataAvailable Whether the terrain has data there.
function ScriptZyrObject:hasLosToLocation(location) end

-- Shape -------------------------------------------------------------------------------------------------------------

---The box round it.
---@return VectorOffset3D size Length, width and height.
---@return VectorOffset3D centre From the object's location to the middle of the box.
function ScriptZyrObject:getBoundingVolume() end

---@return number draft How much of its height lies below its location.
function ScriptZyrObject:getDraft() end

---For an area, seen from above. For anything else, inside its box.
---@param location Location3D
---@return boolean
function ScriptZyrObject:isPointInside(location) end

---Whether its underside is over the other's box, and within a distance of that box's top: half a metre by default.
---@param other ScriptZyrObject
---@return boolean
---@overload fun(self: ScriptZyrObject, other: ScriptZyrObject, distance: number): boolean
function ScriptZyrObject:isOnTopOf(other) end

---The vertices of a route, a line or an area. Of anything else, its location.
---@return Location3D[]
function ScriptZyrObject:getLocations3D() end

---The point on the line through those, closed for an area, that is closest seen from above.
---@param location Location3D
---@return Location3D closest At the line's own altitude.
---@return number distance Level.
function ScriptZyrObject:getClosestPointToLocation2D(location) end

---Where the straight way between two locations first meets that line, seen from above.
---@param from Location3D
---@param to Location3D
---@return Location3D point
---@return boolean found
function ScriptZyrObject:getIntersectionPointWithLine2D(from, to) end

-- Articulated parts, by number. One that the object lacks answers as its body does ----------------------------------

---@param part integer
---@return VectorOffset3D position From the part that it is mounted on.
function ScriptZyrObject:getPartParentPosition(part) end

---@param part integer
---@return Location3D
function ScriptZyrObject:getPartWorldPosition(part) end

---Against the part that it is mounted on, or with true against the horizon.
---@param part integer
---@return number
---@overload fun(self: ScriptZyrObject, part: integer, includeParent: boolean): number
function ScriptZyrObject:getPartPitch(part) end

---Against the part that it is mounted on, or with true against north.
---@param part integer
---@return number
---@overload fun(self: ScriptZyrObject, part: integer, includeParent: boolean): number
function ScriptZyrObject:getPartHeading(part) end

-- Condition ---------------------------------------------------------------------------------------------------------

---@return integer damage 0 none, 1 slight, 2 moderate, 3 destroyed.
function ScriptZyrObject:getDamageState() end

---Whether it is a wreck, which can neither fire, move nor sense.
---@return boolean
function ScriptZyrObject:isDestroyed() end

---@return boolean
function ScriptZyrObject:isFirePowerKilled() end

---@return boolean
function ScriptZyrObject:isMobilityKilled() end

---@return boolean
function ScriptZyrObject:isSensorKilled() end

---Whether a way has been cleared through an obstacle.
---@return boolean
function ScriptZyrObject:isBreached() end

---Whether it takes part in the scenario, as against waiting to.
---@return boolean
function ScriptZyrObject:isActive() end

---Whether it is hidden from every sensor.
---@return boolean
function ScriptZyrObject:isInvisible() end

---@return string agent The nuclear, biological or chemical agent that it has been exposed to.
function ScriptZyrObject:getNbcAgent() end

---@return string effect What that agent has done to it.
---@return integer dose Per cent of a lethal one.
---@return integer exposure Seconds.
function ScriptZyrObject:getNbcDamage() end

-- The figure of a person --------------------------------------------------------------------------------------------

---@return string name What it wears.
function ScriptZyrObject:getAppearance() end

---@return string name Such as "standing".
function ScriptZyrObject:getLifeformPosture() end

---@return string name What it holds.
function ScriptZyrObject:getKinnelHandItem() end

---@param name string
---@return boolean
function ScriptZyrObject:isAnimationAvailable(name) end

---@param name string
---@return boolean
function ScriptZyrObject:isAppearanceAvailable(name) end

---@param name string
---@return boolean
function ScriptZyrObject:isHandItemAvailable(name) end

---@param name string
---@return boolean
function ScriptZyrObject:isHeadAvailable(name) end

---@param name string
---@return boolean
function ScriptZyrObject:isGestureAvailable(name) end

---@param name string
---@return number seconds Of one cycle.
function ScriptZyrObject:animationDuration(name) end

---@param name string
---@return number speed Metres a second that the animation moves the figure.
function ScriptZyrObject:animationSpeed(name) end

---What passing from one animation to another does to the figure.
---@param from string
---@param to string
---@return number seconds
---@return VectorOffset3D displacement
---@return number turn Clockwise.
function ScriptZyrObject:getAnimationTransitionInfo(from, to) end

-- Chain of command --------------------------------------------------------------------------------------------------

---Whether it is a unit that is simulated as one object.
---@return boolean
function ScriptZyrObject:isAggregate() end

---The same as `isAggregate`.
---@return boolean
function ScriptZyrObject:isAggregatedUnit() end

---Whether it is a unit whose members are simulated one by one.
---@return boolean
function ScriptZyrObject:isPseudoAggregate() end

---The same as `isPseudoAggregate`.
---@return boolean
function ScriptZyrObject:isDisaggregatedUnit() end

---Whether it acts on its own, as against carrying out a task from its superior.
---@return boolean
function ScriptZyrObject:isIndependentlyTasked() end

---@return integer levels How many levels of subordinates it has.
function ScriptZyrObject:getEchelonLevel() end

---@return ScriptZyrObject superior Invalid when it has none.
function ScriptZyrObject:getSuperior() end

---Those directly below it, the oldest first. With false, only those that are not embarked.
---@return ScriptZyrObject[]
---@overload fun(self: ScriptZyrObject, includeEmbarked: boolean): ScriptZyrObject[]
function ScriptZyrObject:getSubordinates() end

---The same for every level below it, one level after the other.
---@return ScriptZyrObject[]
---@overload fun(self: ScriptZyrObject, includeEmbarked: boolean): ScriptZyrObject[]
function ScriptZyrObject:getAllSubordinates() end

---Those directly below it that can still move and fire.
---@return ScriptZyrObject[]
---@overload fun(self: ScriptZyrObject, includeEmbarked: boolean): ScriptZyrObject[]
function ScriptZyrObject:getCapableSubordinates() end

-- Embarkation -------------------------------------------------------------------------------------------------------

---Whether it is attached to a parent. At the start of each step it then moves and turns as the parent has.
---@return boolean
function ScriptZyrObject:isEmbarked() end

---@return ScriptZyrObject parent Invalid when it has none.
function ScriptZyrObject:getEmbarkedOn() end

---Those attached to it directly.
---@return ScriptZyrObject[]
function ScriptZyrObject:getEmbarkedObjects() end

---@return VectorOffset3D
function ScriptZyrObject:getOffsetFromParent() end

---Attaches it where it stands.
---@param parent ScriptZyrObject An invalid one detaches it.
---@return boolean done False for itself and for anything that it carries.
function ScriptZyrObject:attachToParent(parent) end

---The same, and puts it at a place aboard.
---@param parent ScriptZyrObject
---@param offset VectorOffset3D From the parent.
---@return boolean done
function ScriptZyrObject:changeAttachment(parent, offset) end

-- Parameters, properties and systems --------------------------------------------------------------------------------

---A parameter of its type, such as "mass".
---@param name string
---@return any value Nil when there is none.
function ScriptZyrObject:getParameter(name) end

---@param name string
---@return boolean
function ScriptZyrObject:hasParameterProperty(name) end

---A property that all objects of its type share. Lists, maps and structures arrive as new tables.
---@param name string
---@return any value Nil when there is none.
function ScriptZyrObject:getParameterProperty(name) end

---The first item of a list that equals the key, or whose fields equal those of a key that is a table.
---@param name string
---@param key any
---@return any item Nil when none does.
---@return integer index The item's position, when there is one.
function ScriptZyrObject:getParameterPropertyListItem(name, key) end

---@param name string
---@param index integer From 1.
---@return any item Nil when there is none.
function ScriptZyrObject:getParameterPropertyListItemByIndex(name, index) end

---@param name string
---@param key string|number
---@return any item Nil when there is none.
function ScriptZyrObject:getParameterPropertyMapItem(name, key) end

---@param name string
---@return boolean
function ScriptZyrObject:hasStateProperty(name) end

---A property of this object, which its own scripts may change. Lists, maps and structures arrive as new tables.
---@param name string
---@return any value Nil when there is none.
function ScriptZyrObject:getStateProperty(name) end

---The first item of a list that equals the key, or whose fields equal those of a key that is a table.
---@param name string
---@param key any
---@return any item Nil when none does.
---@return integer index The item's position, when there is one.
function ScriptZyrObject:getStatePropertyListItem(name, key) end

---@param name string
---@param index integer From 1.
---@return any item Nil when there is none.
function ScriptZyrObject:getStatePropertyListItemByIndex(name, index) end

---@param name string
---@param key string|number
---@return any item Nil when there is none.
function ScriptZyrObject:getStatePropertyMapItem(name, key) end

---@return string[]
function ScriptZyrObject:getSystemNames() end

---@param name string
---@return ScriptComponentSystem?
function ScriptZyrObject:getSystem(name) end
