// The price of a binding, of a tick and of a state.
#include "support.h"

#include "zyrLua/luaScriptResourceManager.h"

namespace {

void BoundGetter(benchmark::State& state)
{
    BenchScript().loop(state, "local location = Location3D(1, 2, 3)", "location:getLat()");
}
BENCHMARK(BoundGetter);

void HandWrittenGetter(benchmark::State& state)
{
    BenchScript bench;
    lua_State* const lua = bench.state();
    new (lua_newuserdata(lua, sizeof(DtGeodeticCoord))) DtGeodeticCoord{1, 2, 3};
    luaL_newmetatable(lua, "Point");
    lua_newtable(lua);
    lua_pushcfunction(lua, [](lua_State* caller) {
        lua_pushnumber(caller, static_cast<DtGeodeticCoord*>(luaL_checkudata(caller, 1, "Point"))->lat);
        return 1;
    });
    lua_setfield(lua, -2, "getLat");
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "point");
    bench.loop(state, "local location = point", "location:getLat()");
}
BENCHMARK(HandWrittenGetter);

constexpr char emptyTick[] = "function tick() end";

void InvokeTick(benchmark::State& state)
{
    BenchScript bench(emptyTick);
    for (auto _ : state)
        bench.script().invokeTick();
}
BENCHMARK(InvokeTick);

void BareTick(benchmark::State& state)
{
    BenchScript bench(emptyTick);
    lua_State* const lua = bench.state();
    int calls = 0;
    for (auto _ : state) {
        if (++calls % 100 == 0)
            lua_gc(lua, LUA_GCCOLLECT, 0);
        lua_getglobal(lua, "tick");
        lua_pcall(lua, 0, 0, 0);
    }
}
BENCHMARK(BareTick);

/// The full collection before every hundredth event is most of an empty tick, and hides what the tick itself adds to
/// a call. A script that replaces collectgarbage leaves only that, and counts what it is asked for.
constexpr char emptyTickThatDoesNotCollect[] = R"(
    collections = 0
    function collectgarbage() collections = collections + 1 end
    function tick() end
)";

void InvokeTickWithoutCollection(benchmark::State& state)
{
    BenchScript bench(emptyTickThatDoesNotCollect);
    for (auto _ : state)
        bench.script().invokeTick();
    // Should the interface collect some other way, this would time the collection after all.
    lua_getglobal(bench.state(), "collections");
    if (lua_tonumber(bench.state(), -1) < static_cast<double>(state.iterations() / 100))
        state.SkipWithError("The tick collected without calling the script's collectgarbage.");
    lua_pop(bench.state(), 1);
}
BENCHMARK(InvokeTickWithoutCollection);

void BareTickWithoutCollection(benchmark::State& state)
{
    BenchScript bench(emptyTick);
    lua_State* const lua = bench.state();
    for (auto _ : state) {
        lua_getglobal(lua, "tick");
        lua_pcall(lua, 0, 0, 0);
    }
}
BENCHMARK(BareTickWithoutCollection);

constexpr unsigned poolSize = 100;

/// Times one thing done to a new pool, for each of that many states. Setting the pool up and closing its states are
/// not timed.
template <class Prepare, class Measure>
void timeWithPool(benchmark::State& state, unsigned count, Prepare prepare, Measure measure)
{
    for (auto _ : state) {
        DtLuaScriptResourceManager pool;
        std::vector<zyrLua::StatePtr> states(count);
        prepare(pool);
        auto const start = std::chrono::steady_clock::now();
        measure(pool, states);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    countItems(state, count);
}

auto const leaveEmpty = [](auto&) {};
auto const fill = [](auto& pool, auto&...) { pool.initializeNumberOfStates(poolSize); };

void RefillPool(benchmark::State& state)
{
    timeWithPool(state, poolSize, leaveEmpty, fill);
}
BENCHMARK(RefillPool)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BuildStatesInTurn(benchmark::State& state)
{
    timeWithPool(state, poolSize, leaveEmpty, [](auto&, auto& states) {
        for (auto& entry : states)
            entry.reset(DtLuaScriptResourceManager::createLuaState({}, DtScriptKind::task));
    });
}
BENCHMARK(BuildStatesInTurn)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void HandOutStates(benchmark::State& state)
{
    timeWithPool(state, poolSize, fill, [](auto& pool, auto& states) {
        for (auto& entry : states)
            entry.reset(pool.getLuaState(DtScriptKind::task));
    });
}
BENCHMARK(HandOutStates)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// As a host meets it when it starts many scripts at once: every hundredth state waits for the pool to be refilled.
void HandOutFromEmptyPool(benchmark::State& state)
{
    timeWithPool(state, 1000, leaveEmpty, [](auto& pool, auto& states) {
        for (auto& entry : states)
            entry.reset(pool.getLuaState(DtScriptKind::task));
    });
}
BENCHMARK(HandOutFromEmptyPool)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

bool const targets =
    addTarget({"Bound getter / hand-written C binding", "BoundGetter", "HandWrittenGetter", Target::atMost, 1.6}) &&
    addTarget({"Empty tick / bare lua_pcall loop", "InvokeTick", "BareTick", Target::atMost, 1.3}) &&
    addTarget({"Empty tick without its collection / bare lua_pcall without one", "InvokeTickWithoutCollection",
               "BareTickWithoutCollection", Target::unbounded}) &&
    addTarget(
        {"Building 100 states in turn / refilling the pool", "BuildStatesInTurn", "RefillPool", Target::atLeast, 2}) &&
    addTarget({"Handing a state out / building one", "HandOutStates", "BuildStatesInTurn", Target::atMost, 0.01}) &&
    addTarget({"Each of 1,000 states handed out from an empty pool / building one", "HandOutFromEmptyPool",
               "BuildStatesInTurn", Target::unbounded});

} // namespace
