// What a subtask costs, from its start to its end, beside many others.
#include "support.h"

namespace {

void SubtaskAmong(benchmark::State& state)
{
    BenchScript bench;
    // `last` is a global, because each run() is a chunk of its own and the check after the step
    // must still see it.
    std::string const start =
        "for _ = 1, " + std::to_string(state.range(0)) + " do last = zyr:startSubtask('wait', {duration = 0}) end";
    for (auto _ : state) {
        bench.run(start);
        bench.world().step();
        bench.run("assert(zyr:isSubtaskComplete(last)) zyr:cleanupInactiveSubtaskStatus()");
    }
    countItems(state, static_cast<double>(state.range(0)));
}
BENCHMARK(SubtaskAmong)->Arg(1000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// Costs are per subtask through countItems, so 2 µs each among 1,000 allows up to 6 µs each among
// 40,000.
bool const targets = addTarget({"Subtask from start to end: among 40,000 / among 1,000", "SubtaskAmong/40000",
                                "SubtaskAmong/1000", Target::atMost, 3});

} // namespace
