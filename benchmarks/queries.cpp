// What it costs to look round in a world that grows while the neighbourhood stays the same.
#include "support.h"

namespace {

void ObjectsNear(benchmark::State& state)
{
    // On a grid of 100 m, nine entities are within 150 m of any one of them.
    BenchScript bench;
    int const side = static_cast<int>(std::ceil(std::sqrt(state.range(0))));
    for (int i = 0; i < state.range(0); ++i)
        bench.world().addEntity(DtString(i), {1, 1, 0, 1, 0, 0, 0}, 0, 100 * (i / side - side / 2),
                                100 * (i % side - side / 2));

    bench.run("here = this:getLocation3D(); assert(#zyr:getSimObjectsNear(here, 150) == 11)");
    bench.loop(state, "local zyr, here = zyr, here", "zyr:getSimObjectsNear(here, 150)");
}
BENCHMARK(ObjectsNear)->Name("ObjectsNearAmong")->Arg(1000)->Arg(100'000);

bool const targets = addTarget({"Objects near, among 100,000 / among 1,000", "ObjectsNearAmong/100000",
                                "ObjectsNearAmong/1000", Target::atMost, 2});

} // namespace
