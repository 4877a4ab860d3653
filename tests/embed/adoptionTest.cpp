// A host that makes the calls of docs/integrating.md itself, in their order and no others. Change both together.
#include "support/scriptTest.h"

#include "embed/builtInTerrain.h"
#include "embed/serializers.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/taskController.h"
#include "zyrLua/luaObjectSerializer.h"
#include "zyrLua/luaScriptResourceManager.h"

namespace {

constexpr char text[] = R"(
    local parameters = taskParameters or setParameters
    local function print(...) zyr:printInfo(table.concat({...}, " ")) end
    print(this:getName(), taskParameters and "task" or "set", parameters.word, zyr:require("shared"), require("beside"),
          zyr:getSystemName())

    function init() ticks, post = 0, this:getLocation3D(); zyr:setTickPeriod(5) end
    function tick() ticks = ticks + 1; print("tick", ticks, post:dataType()) end
    function shutdown() print("shutdown") end
    function disable() print("disable") end
)";

TEST(Adoption, TheGuidesCallsRunAScriptAndCarryItThroughACheckpoint)
{
    TempDirectory const modules, home;
    modules.write("shared.lua", "return 'shared'");
    home.write("beside.lua", "return 'beside'");
    DtRwVariableBindings variables;
    variables.registry().emplace<DtRwString>("word", "hello");

    LogCapture log;
    DtSimManager simManager(DtMakeBuiltInTerrain());
    DtScriptedTaskManager& manager = simManager.scriptedTaskManager();
    DtZyrObject* const entity = simManager.objectManager().addObject({.name = "Scout"});

    std::unique_ptr<DtScriptResourceManager> resources(DtLuaScriptResourceManager::creator());
    resources->setScriptPaths({modules.path()});
    manager.addLanguage("lua", DtLuaScriptInterfaceImpl::creator, std::move(resources));

    std::unique_ptr<DtLuaObjectSerializer> const serializer(DtLuaObjectSerializer::create(&simManager));
    DtRegisterSerializers(*serializer);
    DtLuaObjectSerializer::setFactory(serializer.get());

    for (std::string const kind : {"task", "set"}) {
        SCOPED_TRACE(kind);
        DtScriptId const scriptId(kind);
        manager.define(
            {.scriptId = scriptId, .text = text, .kind = kind == "set" ? DtScriptKind::set : DtScriptKind::task});

        auto const makeInterface = [&, taskId = simManager.newTaskId()] {
            std::unique_ptr<DtScriptInterface> script(DtLuaScriptInterfaceImpl::creator());
            script->setEntity(entity);
            script->setController(&entity->taskController());
            script->setTaskId(taskId);
            script->setScriptId(scriptId);
            script->setSystemName("radio");
            script->setScriptPath(home.path());
            script->setIsSet(kind == "set");
            script->setTaskVariables(variables);
            script->init();
            return script;
        };
        std::string const loaded = "Scout " + kind + " hello shared beside radio\n";

        auto script = makeInterface();
        EXPECT_TRUE(script->loadScript(false));
        EXPECT_TRUE(script->invokeInit());
        script->invokeTick();
        EXPECT_EQ(log.infos(), loaded + "tick 1 Location3D\n");

        std::unique_ptr<DtReaderWriter> const saved(script->saveState());
        auto const successor = makeInterface();
        successor->inheritRequestsOf(*script);
        script.reset();
        EXPECT_TRUE(successor->loadState(saved.get()));
        EXPECT_EQ(successor->settings().tickPeriod, 5);
        successor->invokeTick();
        successor->processClearForReuse();
        EXPECT_EQ(log.infos(), "shutdown\ndisable\n" + loaded + "tick 2 Location3D\nshutdown\ndisable\n");
    }

    DtLuaObjectSerializer::setFactory(nullptr);
    EXPECT_THAT(log.records(), IsEmpty());
}

} // namespace
