// Path planning: what a poll costs while the workers are busy, and what the workers gain.
#include "support.h"

#include "host/sim/services/terrainService.h"
#include "host/terrain/terrainInterface.h"

namespace {

constexpr int plans = 64;

constexpr char planner[] = R"(
    local here = this:getLocation3D()
    function plan()
        return zyr:navigateThroughFeatures{start = here:addVector3D(Vector3D(-300, -400, 0)),
                                           destination = here:addVector3D(Vector3D(450, 300, 0)),
                                           obstacleQuery = "building", pathQuery = "road", buffer = 3}
    end)";

DtAsyncJobManager& workersOf(BenchScript& bench)
{
    return bench.world().simManager().terrain().terrainInterface().jobManager();
}

/// Polls each job from when it is started until it is complete, so that most polls meet a worker planning that job.
void PollUnfinishedPathJob(benchmark::State& state)
{
    BenchScript bench(planner);
    bench.loop(state, "local job = plan()", "if job:getObject() then job = plan() end");
}
BENCHMARK(PollUnfinishedPathJob);

void timePlans(benchmark::State& state, int atOnce)
{
    BenchScript bench(planner);
    std::string const start = "jobs = {} for i = 1, " + std::to_string(atOnce) + " do jobs[i] = plan() end";
    for (auto _ : state) {
        for (int started = 0; started < plans; started += atOnce) {
            bench.run(start);
            workersOf(bench).waitForAll();
        }
    }
    bench.run("assert(#jobs[1]:getObject() > 2)");
}

void PlanPathsInTurn(benchmark::State& state)
{
    timePlans(state, 1);
}
BENCHMARK(PlanPathsInTurn)->UseRealTime()->Unit(benchmark::kMillisecond);

void PlanPathsAtOnce(benchmark::State& state)
{
    timePlans(state, plans);
}
BENCHMARK(PlanPathsAtOnce)->UseRealTime()->Unit(benchmark::kMillisecond);

bool const targets =
    addTarget({"Polling an unfinished path job / bound getter", "PollUnfinishedPathJob", "BoundGetter", Target::atMost,
               10}) &&
    addTarget({"64 plans in turn / on the workers", "PlanPathsInTurn", "PlanPathsAtOnce", Target::atLeast, 3});

} // namespace
