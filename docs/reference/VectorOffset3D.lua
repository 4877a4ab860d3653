---@meta

---Metres forward, right and up of a body.
---`==` compares the components exactly, and `tostring` shows them.
---@class VectorOffset3D
---@overload fun(forward: number, right: number, up: number): VectorOffset3D
VectorOffset3D = {}

---An assignment shares the value. This makes one that can change by itself.
---@return VectorOffset3D
function VectorOffset3D:makeCopy() end

---@param factor number
---@return VectorOffset3D
function VectorOffset3D:getScaled(factor) end

---@return VectorOffset3D
function VectorOffset3D:getNegated() end

---The same direction with the length 1. The zero vector stays zero.
---@return VectorOffset3D
function VectorOffset3D:getUnit() end

---Right-handed.
---@param other VectorOffset3D
---@return VectorOffset3D
function VectorOffset3D:crossVectorOffset3D(other) end

---@param other VectorOffset3D
---@return number
function VectorOffset3D:dotVectorOffset3D(other) end

---@return number metres
function VectorOffset3D:getForward() end

---@param metres number
function VectorOffset3D:setForward(metres) end

---@return number metres
function VectorOffset3D:getRight() end

---@param metres number
function VectorOffset3D:setRight(metres) end

---@return number metres
function VectorOffset3D:getUp() end

---@param metres number
function VectorOffset3D:setUp(metres) end

---@param other VectorOffset3D
---@return VectorOffset3D
function VectorOffset3D:addOffset(other) end

---This offset, for a body that points in the direction without roll.
---@param direction Vector3D
---@return Vector3D
function VectorOffset3D:makeVectorRefToDirection(direction) end

---@return string name "VectorOffset3D"
function VectorOffset3D:dataType() end
