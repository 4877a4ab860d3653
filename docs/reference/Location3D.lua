---@meta

---A point given by latitude and longitude, in radians, and metres above the WGS 84 ellipsoid.
---`==` compares the components exactly, and `tostring` shows them.
---@class Location3D
---@overload fun(lat: number, lon: number, alt: number): Location3D
Location3D = {}

---An assignment shares the value. This makes one that can change by itself.
---@return Location3D
function Location3D:makeCopy() end

---@return number radians
function Location3D:getLat() end

---@param radians number
function Location3D:setLat(radians) end

---@return number radians
function Location3D:getLon() end

---@param radians number
function Location3D:setLon(radians) end

---@return number metres
function Location3D:getAlt() end

---@param metres number
function Location3D:setAlt(metres) end

---Earth-centred, earth-fixed metres.
---@return number x
---@return number y
---@return number z
function Location3D:getGeocentric() end

---Earth-centred, earth-fixed metres.
---@param x number
---@param y number
---@param z number
function Location3D:setGeocentric(x, y, z) end

---In a straight line, through the earth if need be.
---@param other Location3D
---@return number metres
function Location3D:distanceToLocation3D(other) end

---Whether the straight line to the other is at most that long.
---@param other Location3D
---@param metres number
---@return boolean
function Location3D:isNearLocation3D(other, metres) end

---Seen from above. The outline counts as inside, to a millimetre.
---@param polygon Location3D[] Values of any other kind are passed over.
---@return boolean
function Location3D:isInsidePolygon(polygon) end

---Seen from above, looking from the first point to the second. A location on the line is not left of it.
---@param from Location3D
---@param to Location3D
---@return boolean
function Location3D:isLeftOfLine(from, to) end

---@param other Location3D
---@return Vector3D vector North, east and down as they are here.
function Location3D:vectorToLoc3D(other) end

---@param other Location3D
---@return VectorGeoc3D
function Location3D:vectorGeocToLoc3D(other) end

---Goes in a straight line, so a long level vector ends above the curve of the earth.
---@param vector Vector3D
---@return Location3D
function Location3D:addVector3D(vector) end

---@param vector VectorGeoc3D
---@return Location3D
function Location3D:addVectorGeoc3D(vector) end

---@return string name "Location3D"
function Location3D:dataType() end
