---@meta

---Metres north, east and down, at wherever it is applied.
---`==` compares the components exactly, and `tostring` shows them.
---@class Vector3D
---@overload fun(north: number, east: number, down: number): Vector3D
Vector3D = {}

---An assignment shares the value. This makes one that can change by itself.
---@return Vector3D
function Vector3D:makeCopy() end

---@param factor number
---@return Vector3D
function Vector3D:getScaled(factor) end

---@return Vector3D
function Vector3D:getNegated() end

---The same direction with the length 1. The zero vector stays zero.
---@return Vector3D
function Vector3D:getUnit() end

---Right-handed.
---@param other Vector3D
---@return Vector3D
function Vector3D:crossVector3D(other) end

---@param other Vector3D
---@return number
function Vector3D:dotVector3D(other) end

---@return number metres
function Vector3D:getNorth() end

---@return number metres
function Vector3D:getEast() end

---@return number metres
function Vector3D:getDown() end

---@param north number
---@param east number
---@param down number
function Vector3D:setNorthEastDown(north, east, down) end

---@return number radians Clockwise from north, from 0 to 2 pi.
function Vector3D:getBearing() end

---@return number radians Above the horizon.
function Vector3D:getInclination() end

---@return number metres The length.
function Vector3D:getRange() end

---@param bearing number Radians.
---@param inclination number Radians.
---@param range number Metres.
function Vector3D:setBearingInclRange(bearing, inclination, range) end

---@param other Vector3D
---@return Vector3D
function Vector3D:addVector3D(other) end

---Adds an offset whose forward is this vector's direction.
---@param offset VectorOffset3D
---@return Vector3D
function Vector3D:addOffset(offset) end

---The turn from this bearing to the other's.
---@param other Vector3D
---@return number radians From -pi to pi, clockwise positive.
function Vector3D:headingDiff(other) end

---@param location Location3D Where north, east and down are taken.
---@return VectorGeoc3D
function Vector3D:makeVectorGeoc3DAtLoc(location) end

---@return string name "Vector3D"
function Vector3D:dataType() end
