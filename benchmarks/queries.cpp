// What it costs to look round in a world that grows while the neighbourhood stays the same.
#include "support.h"

#include <chrono>

namespace {

/// On a grid of 100 m, nine entities are within 150 m of any one of them.
struct Grid {
    explicit Grid(int count) : side(static_cast<int>(std::ceil(std::sqrt(count)))) {}

    double north(int i) const { return 100 * (i / side - side / 2); }
    double east(int i) const { return 100 * (i % side - side / 2); }

    int side;
};

void ObjectsNear(benchmark::State& state)
{
    BenchScript bench;
    Grid const grid(static_cast<int>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i)
        bench.world().addEntity(DtString(i), {1, 1, 0, 1, 0, 0, 0}, 0, grid.north(i), grid.east(i));

    bench.run("here = this:getLocation3D(); assert(#zyr:getSimObjectsNear(here, 150) == 11)");
    bench.loop(state, "local zyr, here = zyr, here", "zyr:getSimObjectsNear(here, 150)");
}
BENCHMARK(ObjectsNear)->Name("ObjectsNearAmong")->Arg(1000)->Arg(100'000);

/// As in a host's step: every entity moves, then a script looks round. Each goes back and forth by a metre, so that
/// its box changes while the neighbourhood stays the same. Only the query is timed, and it files the moved entities
/// again.
void ObjectsNearOnceAllHaveMoved(benchmark::State& state)
{
    BenchScript bench;
    Grid const grid(static_cast<int>(state.range(0)));
    struct Mover {
        DtSimObjectStateRepository& state;
        DtLocation3D places[2];
    };
    std::vector<Mover> movers;
    for (int i = 0; i < state.range(0); ++i) {
        DtZyrObject& entity =
            bench.world().addEntity(DtString(i), {1, 1, 0, 1, 0, 0, 0}, 0, grid.north(i), grid.east(i));
        movers.push_back(
            {entity.stateRepository(),
             {entity.stateRepository().location(), bench.world().groundAt(grid.north(i) + 1, grid.east(i))}});
    }

    // The first query files the new entities, and each after it files them again.
    bench.run("here = this:getLocation3D(); function countNear() return #zyr:getSimObjectsNear(here, 150) end; "
              "assert(countNear() == 11)");
    lua_State* const lua = bench.state();
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        for (Mover const& mover : movers)
            mover.state.setLocation(mover.places[turn % 2]);

        auto const start = std::chrono::steady_clock::now();
        lua_getglobal(lua, "countNear");
        bool const failed = lua_pcall(lua, 0, 1, 0) != 0;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        bool const found = !failed && lua_tonumber(lua, -1) == 11;
        lua_pop(lua, 1);
        if (!found) {
            state.SkipWithError("The query after the moves did not find the neighbourhood.");
            break;
        }
    }
}
BENCHMARK(ObjectsNearOnceAllHaveMoved)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
// A single query takes long enough, and a few spare the repeated building of the world that a search for an
// iteration count would cost.
BENCHMARK(ObjectsNearOnceAllHaveMoved)->Arg(100'000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

bool const targets =
    addTarget({"Objects near, among 100,000 / among 1,000", "ObjectsNearAmong/100000", "ObjectsNearAmong/1000",
               Target::atMost, 2}) &&
    addTarget({"Objects near once all have moved, among 100,000 / among 1,000", "ObjectsNearOnceAllHaveMoved/100000",
               "ObjectsNearOnceAllHaveMoved/1000", Target::unbounded}) &&
    addTarget({"Objects near once all 100,000 have moved / when none has", "ObjectsNearOnceAllHaveMoved/100000",
               "ObjectsNearAmong/100000", Target::unbounded});

} // namespace
