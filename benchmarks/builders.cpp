// The price of turning a script's table into a task.
#include "support.h"

#include "zyrLua/luaTaskSetBuilder.h"

#include <luabind/luabind.hpp>

namespace {

void BuildTask(benchmark::State& state)
{
    // The three parameters are registered with hyphens, while the script's table below writes
    // max_speed, as a Lua name allows.
    DtSimTask prototype(DtTaskType("follow"));
    prototype.registry().emplace<DtRwVector>("location");
    prototype.registry().emplace<DtRwReal>("max-speed");
    prototype.registry().emplace<DtRwString>("formation");
    auto const registration = DtSimTask::factory().add(prototype);

    auto const build = [](DtLuaScriptInterfaceImpl const& script, std::string const& type,
                          luabind::object const& parameters) {
        DtTaskSetBuilder builder(&script.simManager().scriptedTaskManager());
        // The task is deleted before the call returns, so its destruction is timed as well and
        // tasks do not pile up over the rounds.
        return std::unique_ptr<DtSimTask>(builder.buildTask(DtTaskType(type), parameters)) != nullptr;
    };
    BenchScript bench;
    // The plus turns the lambda into a plain function pointer, from which luabind can deduce the
    // signature.
    luabind::module(bench.state())[luabind::def("build", +build)];
    bench.loop(state, "local here = this:getLocation3D()",
               "assert(build(zyr, 'follow', {location = here, max_speed = 3, formation = 'wedge'}))");
}
BENCHMARK(BuildTask);

bool const theTarget =
    addTarget({"Building a task of three parameters / bound getter", "BuildTask", "BoundGetter", Target::atMost, 60});

} // namespace
