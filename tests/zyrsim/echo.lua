ticks = 0

function init()
    local described = {}
    for _, name in ipairs({"n", "b", "s"}) do
        table.insert(described, type(taskParameters[name]) .. " " .. tostring(taskParameters[name]))
    end
    print(table.concat(described, ", "))
end

function tick() ticks = ticks + 1 end
function shutdown() zyr:printInfo("ticks: " .. ticks) end
