// What it costs to store a large table as a state property and to read it back.
#include "support.h"

namespace {

/// The key is a Lua expression in i.
void setAndGet(benchmark::State& state, std::string const& key)
{
    BenchScript bench;
    bench.run("value = {}; for i = 1, " + std::to_string(state.range(0)) + " do value[" + key + "] = i + 0.5 end");
    bench.loop(state, "local this, value = this, value",
               "assert(this:setStateProperty('large', value, true) and this:getStateProperty('large'))", 1);
    countItems(state, static_cast<double>(state.range(0)));
}

void ListProperty(benchmark::State& state)
{
    setAndGet(state, "i");
}
BENCHMARK(ListProperty)->Arg(1000)->Arg(100'000);

void StructureProperty(benchmark::State& state)
{
    setAndGet(state, "'field' .. i");
}
BENCHMARK(StructureProperty)->Arg(1000)->Arg(100'000);

bool const targets = addTarget({"List property, each of 100,000 / of 1,000", "ListProperty/100000", "ListProperty/1000",
                                Target::atMost, 3}) &&
                     addTarget({"Structure property, each of 100,000 / of 1,000", "StructureProperty/100000",
                                "StructureProperty/1000", Target::atMost, 3});

} // namespace
