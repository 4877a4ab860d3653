---@meta

---Earth-centred, earth-fixed metres: the same direction in space wherever it is applied. It has no constructor.
---`==` compares the components exactly, and `tostring` shows them.
---@class VectorGeoc3D
VectorGeoc3D = {}

---An assignment shares the value. This makes one that can change by itself.
---@return VectorGeoc3D
function VectorGeoc3D:makeCopy() end

---@param factor number
---@return VectorGeoc3D
function VectorGeoc3D:getScaled(factor) end

---@return VectorGeoc3D
function VectorGeoc3D:getNegated() end

---The same direction with the length 1. The zero vector stays zero.
---@return VectorGeoc3D
function VectorGeoc3D:getUnit() end

---Right-handed.
---@param other VectorGeoc3D
---@return VectorGeoc3D
function VectorGeoc3D:crossVectorGeoc3D(other) end

---@param other VectorGeoc3D
---@return number
function VectorGeoc3D:dotVectorGeoc3D(other) end

---@return number metres
function VectorGeoc3D:getLength() end

---@param location Location3D Where north, east and down are taken.
---@return Vector3D
function VectorGeoc3D:makeVector3DAtLoc(location) end

---@return string name "VectorGeoc3D"
function VectorGeoc3D:dataType() end
