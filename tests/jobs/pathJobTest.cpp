/*
 * Checks the job that plans a path round or along features picked by queries. Plans run on worker
 * threads, so a test pauses the workers where it needs a job that is certainly unfinished, and
 * resumes them to let it complete. Results are compared as places in whole metres from the centre.
 * The same job is also written to text and read back, dropped while it is being planned, and left
 * behind by its scenario.
 */
#include "jobs/jobTest.h"

#include "host/sim/scripting/scriptedTaskManager.h"
#include "zyrLua/luaPathJob.h"

namespace {

class PathJob : public JobTest {
protected:
    /// From the centre to behind the hall, unless the options say otherwise.
    static std::string starter(std::string const& options)
    {
        // A `start` or `destination` among the options repeats a key of this table, and the tests
        // count on the later one winning.
        return "zyr:navigateThroughFeatures{start = here, destination = at(250, 5), " + options + "}";
    }

    // With a buffer of 5 the path turns at (130,35), 5 m outside the hall's corner at (135,30) in
    // both directions.
    static constexpr char roundTheHall[] = R"("0,0 130,35 170,35 250,5")";
    static constexpr char notComputed[] = R"({}, 1, "Navigation job ended without computing a path")";
};

TEST_F(PathJob, PlansRoundTheObstaclesOnAWorker)
{
    // Without the pause a fast worker could finish before the poll that expects no result yet.
    workers().pause();
    run("job = " + starter("obstacleQuery = 'building', query = 'tree', buffer = 5"));
    EXPECT_EQ(show("job:dataType(), job:getDebugObject(), job:getObject()"), R"("LuaPathJob", {}, nil, 0, "")");
    workers().resume();
    finish();
    EXPECT_EQ(show("places(result)"), roundTheHall);

    complete(starter("obstacleQuery = 7, query = 'building', buffer = '5'"));
    // The path touches the hall's own corners: a buffer given as a string counts as 0. The number
    // given for obstacleQuery is passed over too, and `query` is used instead.
    EXPECT_EQ(show("places(result)"), R"("0,0 135,30 165,30 250,5")");
    // The nearest way out of these buffers leads into a pocket between them.
    complete(starter("query = 'building', buffer = 70, start = at(100, 0)"));
    EXPECT_EQ(show("places(result)"), R"("100,0 88,100 88,250 272,250 272,90 250,5")");
    complete(starter("pathQuery = 'road', start = at(-50, -250), destination = at(-50, 100)"));
    EXPECT_THAT(show("places(result)"), HasSubstr(" -40,-1"));
    // This start is on the opposite side of the globe. The job must still come back with a path.
    complete(starter("pathQuery = 'road', start = Location3D(-here:getLat(), here:getLon() + math.pi, 0)"));
    EXPECT_GE(number("#result"), 2);
}

TEST_F(PathJob, IsCompleteAtTheNextTickWhicheverEventStartedIt)
{
    // Every tick prints the status of the job that the event before it started, and then starts
    // another. The concatenation keeps just the first value that select returns.
    std::string const text = R"(
        local here = this:getLocation3D()
        local there = here:addVector3D(Vector3D(250, 5, 0))
        function plan() job = zyr:navigateThroughFeatures{start = here, destination = there, query = "building"} end
        init, loadState, receiveTextMessage = plan, plan, plan
        function tick() zyr:printInfo("" .. select(2, job:getObject())) plan() end)";
    sim().scriptedTaskManager().define({.scriptId = DtScriptId("planner"), .text = text});
    run("task = zyr:startSubtask('planner', {})");
    step(2);
    // The qualified name is needed, as the fixture's own checkpoint takes no arguments and hides
    // this one.
    ScriptTest::checkpoint(ownship(), luabind::object_cast<int>(value("task")));
    step();
    run("zyr:sendMessage(this, '')");
    step();
    // There is one line per tick: after init, after a tick, after loading and after the message.
    EXPECT_EQ(log.infos(), "1\n1\n1\n1\n");
}

TEST_F(PathJob, NoPathIsNoErrorButAFailedPlanIs)
{
    complete(starter("query = 'building', destination = at(150, 0)"));
    EXPECT_EQ(show("job:getObject()"), R"({}, 1, "")");
    // These make the planner throw. The script sees a plain message, and the exception itself
    // appears in the verbose log.
    for (char const* const options : {"buffer = 0 / 0", "buffer = 1e308", "start = Location3D(0 / 0, 0, 0)"}) {
        complete(starter(std::string("query = 'building', ") + options));
        EXPECT_EQ(show("job:getObject()"), notComputed);
        EXPECT_THAT(log.take(DtLogLevel::Verbose), HasSubstr("Exception during lua path plan\n"));
    }
}

TEST_F(PathJob, StarterSaysWhatIsMissing)
{
    // An argument that is no table gives nil without a warning. The empty obstacleQuery takes
    // precedence over `query`, and is reported before the unusable start.
    std::pair<char const*, char const*> const cases[] = {
        {"('building')", ""},
        {"{obstacleQuery = '', query = 'building', start = 1}", "No queries supplied to path plan\n"},
        {"{query = 'building', destination = here}", "Missing argument 'start'\n\n"},
        {"{pathQuery = 'road', destination = this}", "Could not convert argument 'destination'\n\n"},
    };
    for (auto const& [options, warning] : cases) {
        EXPECT_EQ(show(std::string("zyr:navigateThroughFeatures") + options), "nil");
        EXPECT_EQ(log.warnings(), warning);
    }
}

TEST_F(PathJob, RestoredJobPlansAgainOnlyIfItHadNotFinished)
{
    workers().pause();
    run("job = " + starter("query = 'building', buffer = 5"));
    checkpoint();
    EXPECT_EQ(number("status(job)"), 0);
    workers().resume();
    finish();
    EXPECT_EQ(show("places(result)"), roundTheHall);

    std::string const answer = show("job:getObject()");
    // With the workers paused, the answer after this checkpoint can come from the saved text
    // alone.
    workers().pause();
    checkpoint();
    EXPECT_EQ(show("job:getObject()"), answer);
}

TEST_F(PathJob, TextCarriesAnyQuery)
{
    workers().pause();
    // The fields are the buffer, the number of input points, the start, the end and the count of
    // path points, where -1 stands for a job that has not finished.
    std::string const ends = ";2.5;2;0.5,0,1;0.5,0,2;-1;";
    // The path query comes last and runs to the end of the text, so its semicolons stay as they
    // are. An obstacle query with a semicolon is escaped and followed by a field "%". That field
    // tells it from "50%3B", which is written unchanged.
    std::tuple<char const*, char const*, std::string> const cases[] = {
        {"50%3B", "", "50%3B" + ends},
        {"", ";a;", ends + ";a;"},
        {"a;%3B", "%", "a%3B%253B;%" + ends + "%"},
    };
    for (auto const& [obstacles, paths, text] : cases) {
        EXPECT_EQ(DtLuaPathJob::Make(&sim(), obstacles, paths, {0.5, 0, 1}, {0.5, 0, 2}, 2.5)->serialize(), text);
        ASSERT_TRUE(restore("LuaPathJob", text));
        EXPECT_EQ(job().serialize(), text);
    }
}

TEST_F(PathJob, DamagedTextLeavesNoResultAndNoTask)
{
    // A count of -2 is refused although -1 is valid. In the last case both points are there, but
    // the separator and path query after them are missing.
    std::pair<char const*, char const*> const cases[] = {
        {"", "a text that is incomplete or damaged"},
        {"a;0;2;0,0,0;0,0,0", "a text that is incomplete or damaged"},
        {"a;0;3;0,0,0;0,0,0;-1;b", "input points, expected 2 got 3"},
        {"a;0;2;x;0,0,0;-1;b", "start point"},
        {"a;0;2;0,0,0;x;-1;b", "end point"},
        {"a;0;2;0,0,0;0,0,0;-2;b", "previously generated path point count -2"},
        {"a;0;2;0,0,0;0,0,0;2000000000;1,1,1", "previously generated path point 7, no more tokens"},
        {"a;0;2;0,0,0;0,0,0;2;1,1,1;b", "previously generated path point b (token 7), failed to parse point"},
        {"a;0;2;0,0,0;0,0,0;2;1,1,1;1,1,40", "a text that is incomplete or damaged"},
    };
    for (auto const& [text, warning] : cases) {
        // The task that it had must not complete it either.
        run("job = " + starter("query = 'building'"));
        EXPECT_FALSE(job().deserialize(text));
        EXPECT_EQ(log.warnings(), std::string("LuaPathJob failed to deserialize ") + warning + '\n');
        step();
        EXPECT_EQ(show("job:getObject()"), R"(nil, 0, "")");
    }
}

TEST_F(PathJob, AFinishedJobsTextCannotBeCutAmongItsPoints)
{
    complete(starter("query = 'building'"));
    // No pathQuery is given, so the text ends with the separator before an empty last field, and
    // every cut loses something that can be noticed.
    expectTruncationsRefused();
}

TEST_F(PathJob, CanBeDroppedPolledAndSavedWhileWorkersPlan)
{
    run("jobs = {}; for i = 1, 32 do jobs[i] = " + starter("query = 'building', buffer = 5") + " end");
    // Jobs 32 to 17 are dropped and collected one by one, while jobs 16 to 1 are polled in
    // between.
    run("for i = 32, 17, -1 do jobs[i] = nil; collectgarbage(); status(jobs[i - 16]) end");
    checkpoint();
    // The loop takes no step, so the workers alone have to complete the restored jobs.
    run("for _, job in ipairs(jobs) do repeat until status(job) == 1; result = job:getObject() end");
    EXPECT_EQ(show("places(result)"), roundTheHall);
    step();
    EXPECT_EQ(liveJobs(), 16);
}

TEST_F(PathJob, CompletesWhenItsScenarioIsDestroyed)
{
    std::vector<boost::shared_ptr<DtLuaAsyncJob>> jobs;
    {
        DtBuiltInWorld other;
        for (int i = 0; i < 24; ++i) {
            // The last job is queued while the workers are paused, so its plan cannot have run
            // when the scenario goes. It is the one whose message is checked at the end.
            if (i == 23)
                other.simManager().terrain().terrainInterface().jobManager().pause();
            jobs.push_back(DtLuaPathJob::Make(&other.simManager(), "building", "road", other.groundAt(0, 0),
                                              other.groundAt(250, 5), 5));
        }
    }
    for (auto const& job : jobs) {
        setGlobal("job", job);
        EXPECT_EQ(number("status(job)"), 1);
    }
    EXPECT_EQ(show("job:getObject()"), notComputed);
}

} // namespace
