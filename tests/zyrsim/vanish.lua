-- Deletes the object that runs it, and fails in the way that the parameter names.
local by = taskParameters.by

function tick()
    zyr:deleteObject(this)
    if by == "endTask" then zyr:endTask(false) end
    if by == "require" then zyr:require("missing") end
end

function entityDestroyed()
    if by == "error" then error("on purpose") end
end
