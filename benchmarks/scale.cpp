// Thousands of scripts at once, and thousands in turn.
#include "support.h"

#include "host/sim/scripting/scriptedTaskManager.h"

#include <chrono>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

// The remainder keeps the table to eight slots, 0 to 7: the ninth tick overwrites slot 1. The
// script's own data thus stops growing, and does not blur the memory figures below.
constexpr char sentry[] = R"(
    checkpointState.visits = {}
    function init() post = this:getLocation3D(); ticks = 0 end
    function tick()
        ticks = ticks + 1
        checkpointState.visits[ticks % 8] = post:distanceToLocation3D(this:getLocation3D())
    end
)";

DtScriptDefinition const theSentry{.scriptId = DtScriptId("sentry"), .text = sentry};

double residentMegabytes()
{
    double pages = 0;
    // The first number in statm is the total size and the second the resident one, both in pages.
    // Reading twice into one variable keeps the second. With pages of 4,096 bytes, 25,600 of them
    // are 100 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// So that a size is not that of what earlier benchmarks have freed.
void returnFreeMemory()
{
    // glibc may keep freed memory for reuse, and it would still count as resident.
    malloc_trim(0);
}

/// Each on an entity of its own.
void startSentries(DtBuiltInWorld& world, int count)
{
    // Lays the entities out in rows of a hundred: number 250 gets 50 and 2, so no two share a
    // place.
    for (int i = 0; i < count; ++i) {
        DtZyrObject& entity = world.addEntity("Sentry " + DtString(i), {3, 1, 0, 1, 0, 0, 0}, DtForceTable::friendly,
                                              i % 100, std::floor(i / 100.0));
        world.startScript(entity, theSentry);
    }
}

void ResidentWithThousandScripts(benchmark::State& state)
{
    returnFreeMemory();
    for (auto _ : state) {
        DtBuiltInWorld world;
        startSentries(world, 1000);
        for (int step = 0; step < 200; ++step)
            world.step();
        // Read while the world and its scripts are still alive. It is the size of the whole
        // process, not of the scripts alone.
        state.counters["figure"] = residentMegabytes();
    }
}
BENCHMARK(ResidentWithThousandScripts)->Iterations(1)->Unit(benchmark::kMillisecond);

void HeapOfEmptyScript(benchmark::State& state)
{
    // The temporary lives to the end of the full expression, so the state is still open when its
    // heap is read. Lua gives the count in whole kilobytes.
    for (auto _ : state)
        state.counters["figure"] = lua_gc(BenchScript().state(), LUA_GCCOUNT, 0);
}
BENCHMARK(HeapOfEmptyScript)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Two hundred steps hold two of each script's collections. All have started together, and so collect in one step.
void TickAmong(benchmark::State& state)
{
    DtBuiltInWorld world;
    startSentries(world, static_cast<int>(state.range(0)));
    std::vector<double> milliseconds;
    for (auto _ : state) {
        auto const start = std::chrono::steady_clock::now();
        world.step();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    countItems(state, static_cast<double>(state.range(0)));

    // Sorted after the timed loop. Of 200 steps, the median is taken at index 100 and the worst is
    // the last.
    std::ranges::sort(milliseconds);
    state.counters["median"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst"] = milliseconds.back();
}
// The fixed count gives every size the same share of collecting steps, without which the costs per
// script could not be compared.
BENCHMARK(TickAmong)->Arg(500)->Arg(2000)->Arg(5000)->Iterations(200)->Unit(benchmark::kMillisecond);

// Takes one script through loading, init, a tick, a save and a restore into the same interface. A
// step that fails throws, so a broken cycle cannot pass for a cheap one.
void liveOnce(DtBuiltInWorld& world)
{
    DtSimManager& simManager = world.simManager();
    auto const script = simManager.scriptedTaskManager().createInterface(
        theSentry.scriptId, *world.ownship().get(), simManager.newTaskId(), DtRwVariableBindings());
    if (!script->loadScript(false) || !script->invokeInit())
        throw std::runtime_error("The script did not start.");
    script->invokeTick();
    std::unique_ptr<DtReaderWriter> const saved(script->saveState());
    if (!saved || !script->loadState(saved.get()))
        throw std::runtime_error("The checkpoint failed.");
}

void GrowthOverCycles(benchmark::State& state)
{
    DtBuiltInWorld world;
    // liveOnce names the script by its id alone, so the manager must know the definition first.
    world.simManager().scriptedTaskManager().define(theSentry);
    returnFreeMemory();
    double settled = 0;
    int cycles = 0;
    for (auto _ : state) {
        liveOnce(world);
        // The first thousand lives let one-off growth settle, so that the ratio shows what later
        // lives add. If 100 MB are resident here, the target allows 105 at the end.
        if (++cycles == 1000)
            settled = residentMegabytes();
    }
    state.counters["figure"] = residentMegabytes() / settled;
}
// The count must reach 1,000, or `settled` would still be zero when it is divided by.
BENCHMARK(GrowthOverCycles)->Iterations(10'000)->Unit(benchmark::kMillisecond);

// A null reference makes the figure itself count, in the unit that the title names.
bool const targets =
    addTarget({"1,000 live scripts, MB resident", "ResidentWithThousandScripts", nullptr, Target::atMost, 400}) &&
    addTarget({"Lua heap of an empty script, KB", "HeapOfEmptyScript", nullptr, Target::atMost, 256}) &&
    addTarget({"Tick of each script: among 5,000 / among 500", "TickAmong/5000", "TickAmong/500", Target::atMost, 3}) &&
    addTarget({"Median step of 2,000 scripts, ms", "TickAmong/2000:median", nullptr, Target::unbounded}) &&
    addTarget({"Worst step, in which they all collect, ms", "TickAmong/2000:worst", nullptr, Target::unbounded}) &&
    addTarget(
        {"Resident size: after 10,000 script lives / after 1,000", "GrowthOverCycles", nullptr, Target::atMost, 1.05});

} // namespace
