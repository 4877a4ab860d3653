// Saving and restoring a large table, against lua-cjson on the same one, and a deep one.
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

/// A chain of that many tables, each under the key t of the one around it, in the global `chain`.
std::string chainOf(benchmark::State const& state)
{
    return "chain = {}; local t = chain; for _ = 2, " + std::to_string(state.range(0)) + " do t.t = {}; t = t.t end";
}

void SaveChain(benchmark::State& state)
{
    BenchScript bench(chainOf(state));
    DtString text;
    for (auto _ : state) {
        text.clear();
        if (!DtLuaObjectSerializer::instance()->saveLuaScriptTable(bench.state(), "chain",
                                                                   luabind::globals(bench.state())["chain"], text))
            throw std::runtime_error("Saving failed.");
    }
    countItems(state, static_cast<double>(state.range(0)));
}
BENCHMARK(SaveChain)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Into the tables that the script's text has made, which a restore looks through before it fills them.
void RestoreChain(benchmark::State& state)
{
    BenchScript bench(chainOf(state));
    DtString text;
    if (!DtLuaObjectSerializer::instance()->saveLuaScriptTable(bench.state(), "chain",
                                                               luabind::globals(bench.state())["chain"], text))
        throw std::runtime_error("Saving failed.");
    for (auto _ : state) {
        if (!DtLuaObjectSerializer::instance()->loadLuaScriptGlobals(bench.state(), text))
            throw std::runtime_error("Restoring failed.");
    }
    countItems(state, static_cast<double>(state.range(0)));
}
BENCHMARK(RestoreChain)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

bool const targets =
    addTarget({"Saving 8,000 records / cjson's encode", "SaveRecords/8000", "Cjson/encode/8000", Target::atMost, 10}) &&
    addTarget({"Restoring them / cjson's decode", "RestoreRecords/8000", "Cjson/decode/8000", Target::atMost, 3}) &&
    addTarget({"Saving 80,000 records / 8,000", "SaveRecords/80000", "SaveRecords/8000", Target::atMost, 15}) &&
    addTarget(
        {"Restoring 80,000 records / 8,000", "RestoreRecords/80000", "RestoreRecords/8000", Target::atMost, 15}) &&
    addTarget({"Saving a chain of 1,000 tables, each level / of 200", "SaveChain/1000", "SaveChain/200", Target::atMost,
               2}) &&
    addTarget({"Restoring a chain of 1,000 tables, each level / of 200", "RestoreChain/1000", "RestoreChain/200",
               Target::atMost, 2});

} // namespace
