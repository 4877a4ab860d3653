local function failIn(event)
    if taskParameters["in"] == event then error("on purpose") end
end

failIn("load")
function tick() failIn("tick") end
function shutdown()
    failIn("shutdown")
    if taskParameters.module then zyr:require(taskParameters.module) end
end
function loadState() failIn("loadState") end
