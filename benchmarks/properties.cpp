// What it costs to store a large table as a state property and to read it back, and to empty a large map.
#include "support.h"

namespace {

/// The key is a Lua expression in i.
void setAndGet(benchmark::State& state, std::string const& key)
{
    // The table is filled before the timed loop. Each round then stores it and reads it back, so a
    // cost covers both.
    BenchScript bench;
    bench.run("value = {}; for i = 1, " + std::to_string(state.range(0)) + " do value[" + key + "] = i + 0.5 end");
    bench.loop(state, "local this, value = this, value",
               "assert(this:setStateProperty('large', value, true) and this:getStateProperty('large'))", 1);
    // Given per element, a cost that grows in proportion to the table yields a ratio near 1
    // between the two sizes, while a quadratic one would come near 100.
    countItems(state, static_cast<double>(state.range(0)));
}

// Keys from 1 upwards without gaps make the table a Lua sequence.
void ListProperty(benchmark::State& state)
{
    setAndGet(state, "i");
}
BENCHMARK(ListProperty)->Arg(1000)->Arg(100'000);

// String keys, "field1" onwards, put the same values in the table's hash part.
void StructureProperty(benchmark::State& state)
{
    setAndGet(state, "'field' .. i");
}
BENCHMARK(StructureProperty)->Arg(1000)->Arg(100'000);

/// The order is Lua statements that rearrange `keys`, which begins as a copy of `filling`.
void EmptyMap(benchmark::State& state, std::string const& order)
{
    BenchScript bench;
    // `filling` keeps the order of insertion and `keys` sets the order of removal. The rearranging
    // statements come last, when both lists are complete.
    bench.run("keys, filling = {}, {}; for i = 1, " + std::to_string(state.range(0)) +
              " do keys[i] = 'key' .. i; filling[i] = keys[i] end; " + order);
    for (auto _ : state) {
        // The last round has emptied the map, so it is filled anew off the clock. Only the
        // removals, made by setting each item to nil, are timed.
        state.PauseTiming();
        bench.run("for i, key in ipairs(filling) do this:setStatePropertyMapItem('sightings', key, i) end");
        state.ResumeTiming();
        bench.run("for _, key in ipairs(keys) do assert(this:setStatePropertyMapItem('sightings', key, nil)) end");
    }
    countItems(state, static_cast<double>(state.range(0)));
}
// With nothing rearranged, items leave in the order in which they came.
BENCHMARK_CAPTURE(EmptyMap, front, "")->Arg(1000)->Arg(40'000);
// Reverses the order: of 1,000 keys, the first becomes filling[1000]. Reading from `filling` keeps
// keys already overwritten from being copied back.
BENCHMARK_CAPTURE(EmptyMap, back, "for i = 1, #keys do keys[i] = filling[#keys + 1 - i] end")->Arg(1000)->Arg(40'000);
// A shuffle that swaps each position with a random one at or before it, so every key stays in the
// list exactly once and each removal still finds its item.
BENCHMARK_CAPTURE(EmptyMap, random,
                  "for i = 1, #keys do local j = math.random(i); keys[i], keys[j] = keys[j], keys[i] end")
    ->Arg(1000)
    ->Arg(40'000);

// The sizes are compared by cost per item, so a bound of 3 leaves room for slower memory access
// but not for a search through the whole map.
bool const targets = addTarget({"List property, each of 100,000 / of 1,000", "ListProperty/100000", "ListProperty/1000",
                                Target::atMost, 3}) &&
                     addTarget({"Structure property, each of 100,000 / of 1,000", "StructureProperty/100000",
                                "StructureProperty/1000", Target::atMost, 3}) &&
                     addTarget({"Removing a map's first item, among 40,000 / among 1,000", "EmptyMap/front/40000",
                                "EmptyMap/front/1000", Target::atMost, 3}) &&
                     addTarget({"Removing a map's last item, among 40,000 / among 1,000", "EmptyMap/back/40000",
                                "EmptyMap/back/1000", Target::atMost, 3}) &&
                     addTarget({"Removing any of a map's items, among 40,000 / among 1,000", "EmptyMap/random/40000",
                                "EmptyMap/random/1000", Target::atMost, 3});

} // namespace
