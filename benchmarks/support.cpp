/*
 * Starts a script in a world of its own and runs more Lua in that script's state, either once or
 * as a timed loop. Lua errors come out as C++ exceptions.
 */
#include "support.h"

#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/runningScript.h"
#include "host/sim/tasks/taskController.h"

BenchScript::BenchScript(std::string const& text)
{
    DtZyrObject& entity = *world_.ownship().get();
    world_.simManager().scriptedTaskManager().scriptResourceManager("lua")->initializeNumberOfStates(1);
    int const task = world_.startScript(entity, {.scriptId = DtScriptId("benchmark"), .text = text});
    auto const* const running = dynamic_cast<DtRunningScript*>(entity.taskController().runningTask(task));
    if (!running)
        throw std::runtime_error("The benchmark's script failed.");
    // Borrowed from the running script inside world_, so it is good for no longer than that task.
    script_ = static_cast<DtLuaScriptInterfaceImpl*>(running->scriptInterface());
}

void BenchScript::run(std::string const& statements)
{
    if (luaL_loadstring(state(), statements.c_str()) != 0 || lua_pcall(state(), 0, 0, 0) != 0)
        throw std::runtime_error(lua_tostring(state(), -1));
}

void BenchScript::loop(benchmark::State& benchmarkState, std::string const& prologue, std::string const& statements,
                       int batch)
{
    // One chunk holds both, so the prologue's locals are upvalues of runBatch. With a batch of
    // 1000, one call from C++ covers 1000 runs, which KeepRunningBatch counts as 1000 iterations.
    run(prologue + "\nfunction runBatch() for _ = 1, " + std::to_string(batch) + " do " + statements + " end end");
    while (benchmarkState.KeepRunningBatch(batch)) {
        lua_getglobal(state(), "runBatch");
        if (lua_pcall(state(), 0, 0, 0) != 0)
            throw std::runtime_error(lua_tostring(state(), -1));
    }
}
