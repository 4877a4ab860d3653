---@meta

---A movement given as poses at a few moments, the rows, and played as frames that interpolate between them. It begins
---where and how its object stood when it was made: `ScriptAnimationModel(this)`. It moves nothing by itself.
---A number that is out of a setter's range raises an error, except in `setAnimationFrame`.
---@class ScriptAnimationModel
---@overload fun(object: ScriptZyrObject): ScriptAnimationModel
ScriptAnimationModel = {}

-- Building ----------------------------------------------------------------------------------------------------------

---Metres and radians from where and how the object stood.
---@param time number Seconds, later than the row before.
---@param forward number
---@param right number
---@param up number
---@param heading number
---@param pitch number
---@param roll number
function ScriptAnimationModel:addAnimationRow(time, forward, right, up, heading, pitch, roll) end

---Replaces the rows with those of a file: on each line the same seven numbers, with commas between them.
---@param file string
---@return boolean loaded False leaves no rows, and keeps the name.
function ScriptAnimationModel:setAnimationModelFile(file) end

---@return string
function ScriptAnimationModel:animationModelFile() end

---@param scale number Positive. 2 plays the rows in half their time.
function ScriptAnimationModel:setTimeScale(scale) end

---@return number
function ScriptAnimationModel:timeScale() end

---@param type integer 0, the default, takes the rows' heights. 1 keeps to the ground.
function ScriptAnimationModel:setClampType(type) end

---@return integer
function ScriptAnimationModel:clampType() end

---@param rule integer 0, the default, stops at the last frame. 1 begins again.
function ScriptAnimationModel:setCompletionRule(rule) end

---@return integer
function ScriptAnimationModel:completionRule() end

---@param seconds number From one frame to the next. A tenth by default.
function ScriptAnimationModel:setFrameTime(seconds) end

---@return number
function ScriptAnimationModel:frameTime() end

---@param speed number Metres a second on the way to the first row. 0, the default, begins there.
function ScriptAnimationModel:setTransitionSpeed(speed) end

---@return number
function ScriptAnimationModel:transitionSpeed() end

-- Playing -----------------------------------------------------------------------------------------------------------

---@return integer count 0 without rows.
function ScriptAnimationModel:numAnimationFrames() end

---@param frame integer The one that the script has reached. Below 1 it becomes 1; past the last it is kept.
function ScriptAnimationModel:setAnimationFrame(frame) end

---@return integer
function ScriptAnimationModel:animationFrame() end

---@return number seconds From the first frame to that one.
function ScriptAnimationModel:elapsedAnimationTime() end

---Whether that frame is the last one or later. A loop never finishes.
---@return boolean
function ScriptAnimationModel:isFinished() end

---Goes back to the first frame, and begins where the object stands now.
function ScriptAnimationModel:reset() end

-- One frame. Rates are those on the way to the next frame, before any clamping --------------------------------------

---@param frame integer
---@return Location3D
function ScriptAnimationModel:location(frame) end

---Radians against north and the horizon.
---@param frame integer
---@return number heading
---@return number pitch
---@return number roll
function ScriptAnimationModel:orientation(frame) end

---@param frame integer
---@return Vector3D velocity Metres a second.
function ScriptAnimationModel:velocity(frame) end

---@param frame integer
---@return number
function ScriptAnimationModel:speed(frame) end

---@param frame integer
---@return Vector3D acceleration Metres a second squared.
function ScriptAnimationModel:acceleration(frame) end

---@param frame integer
---@return VectorOffset3D rates Radians a second: of roll as forward, of pitch as right, and of heading as up.
function ScriptAnimationModel:rotationalVelocity(frame) end

---@return string name "ScriptAnimationModel".
function ScriptAnimationModel:dataType() end
