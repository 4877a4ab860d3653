---@meta

---Work that goes on while the simulation runs. Keep the value, and poll it from `tick`. See docs/jobs.md.
---@class LuaAsyncJob
LuaAsyncJob = {}

---Never waits. Asking does not use the result up.
---@return table? result A new value each time. Until the job is complete, nil or an empty table.
---@return 0|1 status 1 once the job is complete, whether or not it found anything.
---@return string problem Empty when there is nothing to report.
function LuaAsyncJob:getObject() end

---@return Location3D[] progress The points that a random-point job has so far. Empty for every other job.
function LuaAsyncJob:getDebugObject() end

---@return string type The kind of job, such as "LuaPathJob".
function LuaAsyncJob:dataType() end

---Stops an unfinished random-point job, whose status then stays 0. Every other job ignores it.
function LuaAsyncJob:cancel() end

---@class CoverPoint
---@field point Location3D On the ground.
---@field isHigh boolean It hides someone who stands, and not only someone who crouches.

---@class EmbarkationSlot
---@field slot_number integer
---@field slot_name string
---@field slot_type string
---@field slot_position Vector3D Metres from the carrier: north is its forward, east its right.
---@field occupied boolean Whoever holds it is on board.
---@field available boolean Nobody holds it, and it takes an object of this type.

---@class EmbarkationReservation
---@field available boolean Whether the slot was granted.
---@field slot_number integer
---@field slot_position Vector3D Metres from the carrier: north is its forward, east its right.
---@field slot_orientation Vector3D The unit vector along which the slot faces, in the same frame.
