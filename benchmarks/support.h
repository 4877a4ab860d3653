// What the benchmarks share: a script to measure in, and the targets that main() reports on.
#pragma once

#include "embed/builtInWorld.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

#include <benchmark/benchmark.h>

/// A loaded script on the entity of a world of its own.
class BenchScript {
public:
    explicit BenchScript(std::string const& text = {});

    DtBuiltInWorld& world() { return world_; }
    DtLuaScriptInterfaceImpl& script() { return *script_; }
    lua_State* state() { return script_->getLuaState(); }

    /// Throws on a Lua error.
    void run(std::string const& statements);
    /// Times the statements inside a Lua loop, a batch at a time. The prologue may declare locals for them.
    void loop(benchmark::State& state, std::string const& prologue, std::string const& statements, int batch = 1000);

private:
    DtBuiltInWorld world_;
    DtLuaScriptInterfaceImpl* script_;
};

/// Makes a benchmark's cost its time for each of this many items in an iteration, not for the whole iteration.
inline void countItems(benchmark::State& state, double itemsPerIteration)
{
    state.counters["items"] = itemsPerIteration;
}

struct Target {
    enum Direction { atMost, atLeast, unbounded };

    char const* title;
    /// The benchmark whose cost is divided by the reference's. Without a reference, the benchmark's counter
    /// "figure" is reported as it is. "Benchmark:counter" names any other of its counters.
    char const* subject;
    char const* reference;
    Direction direction;
    double bound = 0;
};

/// Adds a line to the report, from a constant at namespace scope.
bool addTarget(Target const& target);
