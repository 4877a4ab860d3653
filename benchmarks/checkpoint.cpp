// Saving and restoring a large table, against lua-cjson on the same one.
#include "support.h"

#include "zyrLua/luaObjectSerializer.h"

namespace {

/// Times the work on a script that has that many records in `records`, and as text in `json`. Every round starts
/// from the same heap: what the last one made is dropped and collected off the clock.
template <class Prepare>
void timeOnRecords(benchmark::State& state, Prepare prepare)
{
    BenchScript bench;
    bench.run("count = " + std::to_string(state.range(0)) + R"(
        cjson, records = require("cjson"), {}
        for i = 1, count do
            records[i] = {name = "unit" .. i, kind = "tank", side = "blue", post = "hill" .. i % 100}
        end
        json = cjson.encode(records))");
    auto work = prepare(bench);
    for (auto _ : state) {
        state.PauseTiming();
        bench.run("restored = nil; collectgarbage()");
        state.ResumeTiming();
        work();
    }
}

void save(BenchScript& bench, DtString& text)
{
    text.clear();
    if (!DtLuaObjectSerializer::instance()->saveLuaScriptTable(bench.state(), "restored",
                                                               luabind::globals(bench.state())["records"], text))
        throw std::runtime_error("Saving failed.");
}

/// Keeps its buffer from round to round, as cjson does. A new one would time the system's page faults as well.
void SaveRecords(benchmark::State& state)
{
    DtString text;
    timeOnRecords(state, [&](BenchScript& bench) {
        save(bench, text);
        return [&] { save(bench, text); };
    });
}
BENCHMARK(SaveRecords)->Arg(8000)->Arg(80000)->Unit(benchmark::kMillisecond);

void RestoreRecords(benchmark::State& state)
{
    DtString text;
    timeOnRecords(state, [&](BenchScript& bench) {
        save(bench, text);
        return [&] {
            if (!DtLuaObjectSerializer::instance()->loadLuaScriptGlobals(bench.state(), text))
                throw std::runtime_error("Restoring failed.");
        };
    });
}
BENCHMARK(RestoreRecords)->Arg(8000)->Arg(80000)->Unit(benchmark::kMillisecond);

void Cjson(benchmark::State& state, char const* statement)
{
    timeOnRecords(state, [=](BenchScript& bench) { return [&bench, statement] { bench.run(statement); }; });
}
BENCHMARK_CAPTURE(Cjson, encode, "cjson.encode(records)")->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cjson, decode, "restored = cjson.decode(json)")->Arg(8000)->Unit(benchmark::kMillisecond);

bool const targets =
    addTarget({"Saving 8,000 records / cjson's encode", "SaveRecords/8000", "Cjson/encode/8000", Target::atMost, 10}) &&
    addTarget({"Restoring them / cjson's decode", "RestoreRecords/8000", "Cjson/decode/8000", Target::atMost, 3}) &&
    addTarget({"Saving 80,000 records / 8,000", "SaveRecords/80000", "SaveRecords/8000", Target::atMost, 15}) &&
    addTarget({"Restoring 80,000 records / 8,000", "RestoreRecords/80000", "RestoreRecords/8000", Target::atMost, 15});

} // namespace
