/*
 * Checks the navigation jobs that scripts use to find paths, cover and points of interest. Scripts
 * start a job, steps of the simulation complete it, and the places found are compared in whole
 * metres north and east of `here`. Jobs are also built from checkpoint texts, whole, shortened or
 * damaged, to fix which texts are read and what such a job then answers. Two local job types cover
 * what the built-in data cannot show: a query with a chosen outcome, and a job class from
 * elsewhere.
 */
#include "jobs/jobTest.h"

#include "host/nav/navAreaQuery.h"
#include "zyrLua/luaNavFindPathJob.h"
#include "zyrLua/luaNavPointOfInterestJob.h"

#include <boost/make_shared.hpp>

namespace {

using Kind = DtCoordinateConverter::Kind;

/// Each test runs with topocentric and with geocentric local coordinates.
class NavJob : public JobTest, public testing::WithParamInterface<Kind> {
protected:
    // The parameter can be read this early because GoogleTest sets it before it constructs the
    // fixture.
    NavJob() : JobTest(GetParam()) {}

    DtLocation3D location(std::string const& expression)
    {
        return luabind::object_cast<DtLocation3D>(value(expression));
    }
};
// The tests run just for the values listed here, so another kind of coordinates must be added to
// be covered.
INSTANTIATE_TEST_SUITE_P(LocalCoordinates, NavJob, testing::Values(Kind::Topocentric, Kind::Geocentric));

// The hall covers 135 to 165 north and -30 to 30 east, and the main street runs at -40 north.
TEST_P(NavJob, PathKeepsClearOfBuildingsAndObeysItsOptions)
{
    // The last two arguments are a place and how near the path must come to it. The path 10 m from
    // (50,-40) bends through (50,-30), while a distance of 0 asks for no detour. Passing (150,40)
    // within 20 m needs none either, as the way along 31 east is 9 m from it. The corners such as
    // (134,31) lie 1 m outside the hall's corner at (135,30).
    std::pair<char const*, char const*> const cases[] = {
        {"here, at(250, 5), false, here, 0", "0,0 134,31 166,31 250,5"},
        {"here, at(250, 5), false, at(150, 40), 20", "0,0 134,31 166,31 250,5"},
        {"here, at(100, 0), false, at(50, -40), 10", "0,0 50,-30 100,0"},
        {"here, at(100, 0), false, at(50, -40), 0", "0,0 100,0"},
        {"here, at(100, 0), false, at(150, 0), 1", ""},
        {"here, at(100, 0), false, at(160, 10), 10", "0,0 134,31 166,31 166,10 166,31 134,31 100,0"},
        {"here, at(100, 0), false, at(155, 25), 5.3", "0,0 134,31 155,31 155,30 155,31 134,31 100,0"},
        {"here, at(100, 0), false, Location3D(0 / 0, 0, 0), 1", ""},
        {"at(-50, -250), at(-50, 100), false, here, 0", "-50,-250 -50,100"},
        {"here, at(150, 0), false, here, 0", ""},
        {"here, at(2100, 0), false, here, 0", ""},
        {"here, Location3D(1e308, 0 / 0, 0), true, here, 1 / 0", ""},
    };
    for (auto const& [arguments, path] : cases) {
        complete(std::string("zyr:findPathToLocation(") + arguments + ")");
        // A goal that cannot be reached gives an empty list and no problem text, so scripts must
        // look at the list itself.
        EXPECT_EQ(show("places(result), problem"), '"' + std::string(path) + R"(", "")") << arguments;
    }
    // With the third argument true the path uses the street at -40 north, where the same request
    // above went straight along -50. The text looked for is the start of an east value, such as -1
    // or -100.
    complete("zyr:findPathToLocation(at(-50, -250), at(-50, 100), true, here, 0)");
    EXPECT_THAT(show("places(result)"), HasSubstr(" -40,-1"));
}

TEST_P(NavJob, VehicleKeepsFurtherFromWalls)
{
    // The carrier needs a script of its own, since the kind of object that asks decides the
    // clearance.
    Lua const driver(interfaceOf(object("Carrier"), start(object("Carrier"), "driver", "")));
    driver.run(R"(here = zyr:getSimObjectByName("Ownship"):getLocation3D()
                  job = zyr:findPathToLocation(here, here:addVector3D(Vector3D(250, 5, 0)), false, here, 0))");
    step();
    // The first corner is 33 m east instead of 31, which is 3 m from the wall at 30 and not 1 m.
    EXPECT_NEAR(driver.number("here:vectorToLoc3D(job:getObject()[2]):getEast()"), 33, 0.1);
    EXPECT_EQ(driver.show("zyr:findNearbyPointOfInterest(1)"), "nil");
}

TEST_P(NavJob, PollsAreEmptyUntilAStepAndThenFresh)
{
    // Cancelling does not stop this job, which still completes in the steps below.
    run("job = zyr:findPathToLocation(here, at(50, 0), false, here, 0); job:cancel()");
    EXPECT_EQ(show("job:dataType(), job:getDebugObject(), job:getObject()"), R"("LuaNavFindPathJob", {}, {}, 0, "")");
    step(3);
    // The script changes a location that it was given. The next poll must build new ones, or the
    // path would no longer start at 0,0 and end at 50,0.
    run("job:getObject()[2]:setLat(0)");
    // A coroutine has its own lua_State, so the answer must be made in the state that polls and
    // not in the one that started the job.
    EXPECT_EQ(show("coroutine.wrap(function() return places(job:getObject()), status(job) end)()"), R"("0,0 50,0", 1)");
}

TEST_P(NavJob, CoverIsHiddenFromTheThreatAndNearestFirst)
{
    // After the threat come the least distance from it, the least spacing between points, the
    // search radius and the number of points.
    complete("zyr:findCoverPoint(here, threat, 490, 15, 120, 4)");
    ASSERT_EQ(number("#result"), 4);
    run(R"(for i, cover in ipairs(result) do
               assert(cover.isHigh == true and cover.point:distanceToLocation3D(threat) >= 490)
               assert(cover.point:distanceToLocation3D(here) <= 120.1)
               for j = 1, i - 1 do
                   assert(result[j].point:distanceToLocation3D(cover.point) >= 15)
                   assert(result[j].point:distanceToLocation3D(here) <= cover.point:distanceToLocation3D(here))
               end
           end)");
    // The third component points down, so -1.8 raises the eye 1.8 m above the ground. The line
    // between the two raised points must hit something.
    DtLocation3D const eye = location("threat").addVector3D({0, 0, -1.8});
    for (char const index : {'1', '2', '3', '4'}) {
        DtLocation3D const point = location(std::string("result[") + index + "].point");
        EXPECT_TRUE(sim().terrain().intersect(eye, point.addVector3D({0, 0, -1.8})));
        EXPECT_NEAR(point.getAlt(), sim().terrain().surfaceAt(point.getLat(), point.getLon())->altitude, 0.01);
    }

    // In turn: a radius without cover, a count of zero, a radius that is not a number, huge
    // distances with a negative count, and a threat 9000 m overhead. None of these is reported as
    // a problem.
    for (char const* const hopeless :
         {"threat, 0, 0, 50, 3", "threat, 0, 0, 120, 0", "threat, 0, 0, 0 / 0, 3", "threat, 1e308, 0, 1e308, -1",
          "here:addVector3D(Vector3D(0, 0, -9000)), 0, 0, 90, 1"}) {
        complete(std::string("zyr:findCoverPoint(here, ") + hopeless + ")");
        EXPECT_EQ(show("result, problem"), R"({}, "")") << hopeless;
    }
}

TEST_P(NavJob, PointOfInterestIsTheLastOfTheNearestRoundTheObject)
{
    // One point is returned, not a list. From the centre the three places are about 32, 93 and 130
    // m away, so a larger count gives a further point, and -1 gives the furthest of the three.
    for (auto const& [count, place] : {std::pair{"1", "20,-25"}, {"2", "-24,90"}, {"-1", "130,0"}, {"0", ""}}) {
        complete(std::string("zyr:findNearbyPointOfInterest(") + count + ")");
        EXPECT_EQ(show("places(result)"), '"' + std::string(place) + '"');
    }
    // The search follows the object: the next answer lies about 60 m from its new place.
    ownship().stateRepository().setLocation(world.groundAt(-200, -300));
    complete("zyr:findNearbyPointOfInterest(5)");
    EXPECT_EQ(show("job:dataType(), places(result)"), R"("LuaNavPointOfInterestJob", "-240,-345")");
}

/// A job whose query ends as the built-in navigation data's never do.
template <class Job>
struct Answered : Job {
    // It ends within its own constructor, so the job finds a finished query at its first look and
    // `work` has nothing to do.
    struct Query : DtNavAreaQuery {
        Query(bool successful, DtLocalVertexList points)
        {
            found_ = std::move(points);
            finish(successful);
        }
        void work() override {}
    };

    static boost::shared_ptr<DtLuaAsyncJob> Make(DtSimManager& simManager, bool successful, DtLocalVertexList points)
    {
        auto const job = boost::make_shared<Answered>();
        job->init(&simManager);
        // The query is set directly, which leaves the outcome to the test and not to the
        // navigation data.
        job->query_ = boost::make_shared<Query>(successful, std::move(points));
        return job;
    }
};

TEST_P(NavJob, AFailedPathAndAnEmptySuccessGiveNothing)
{
    // The failed query does hold a point, which must not show up as a path. The other one succeeds
    // with no points.
    for (auto const& job : {Answered<DtLuaNavFindPathJob>::Make(sim(), false, {DtVector64(1, 2, 3)}),
                            Answered<DtLuaNavPointOfInterestJob>::Make(sim(), true, {})}) {
        setGlobal("job", job);
        finish();
        EXPECT_EQ(show("result, problem"), R"({}, "")");
    }
}

TEST_P(NavJob, AnotherModulesJobNeedsOnlyFiveMembers)
{
    // These overrides are all that a class outside the module has to supply. A further pure
    // virtual function in DtLuaNavJob would stop this from compiling.
    struct Foreign : DtLuaNavJob {
        DtString objectType() const override { return "Foreign"; }
        luabind::object getObject(lua_State* state, int&, std::string&) override { return {state, parameterName_}; }
        void run(DtAlgorithmManager const&) override {}
        bool complete() override { return true; }
        void taskComplete() override {}
    };
    Foreign saved;
    ASSERT_TRUE(saved.deserialize("lifeform;0,0,0;0,0,0;0"));
    setGlobal("job", boost::shared_ptr<DtLuaAsyncJob>(new Foreign));
    ASSERT_TRUE(job().deserialize(saved.serialize()));
    // The inner parentheses cut the three returned values to the first. It is the name that the
    // base class read from the text.
    EXPECT_EQ(show("job:dataType(), (job:getObject())"), R"("Foreign", "lifeform")");
}

TEST_P(NavJob, StartOutsideTheDataCompletesAtOnceAndIsNotKept)
{
    // The point of interest search starts from the object itself, so the object has to leave the
    // area too. `here` was set earlier and still means the centre.
    ownship().stateRepository().setLocation(world.groundAt(0, 2010));
    for (char const* const starter :
         {"findPathToLocation(at(0, 2010), here, true, here, 0)", "findNearbyPointOfInterest(1)",
          "findCoverPoint(Location3D(0 / 0, 0, 0), threat, 0, 0, 50, 1)"}) {
        // No step is needed to reach status 1. The zero count below shows that such a job is not
        // held for later steps either.
        EXPECT_EQ(show(std::string("zyr:") + starter + ":getObject()"), R"({}, 1, "Not in navigation area")");
    }
    EXPECT_EQ(liveJobs(), 0);
}

TEST_P(NavJob, DroppedJobLivesUntilItIsComplete)
{
    // No script variable holds these jobs, so something other than the script has to keep them
    // until they are done.
    run("zyr:findNearbyPointOfInterest(1); zyr:generateRandomPoints{number_of_points = 500}");
    EXPECT_EQ(liveJobs(), 2);
    step();
    EXPECT_EQ(liveJobs(), 1);
    step(5);
    EXPECT_EQ(liveJobs(), 0);
}

TEST_P(NavJob, CheckpointKeepsTheQuestionAndThenTheAnswer)
{
    for (char const* const starter :
         {"zyr:findPathToLocation(at(-50, -250), at(250, 5), false, at(50, -40), 10)",
          "zyr:findCoverPoint(here, threat, 490, 15, 120, 2)", "zyr:findNearbyPointOfInterest(2)",
          "zyr:findPathToLocation(at(0, 3000), here, true, here, 0)"}) {
        complete(starter);
        std::string const answer = show("job:dataType(), job:getObject()");
        checkpoint();
        EXPECT_EQ(show("job:dataType(), job:getObject()"), answer);

        // The same question is now saved before its first step, and must lead to the same answer
        // as the completed job.
        run(std::string("job = ") + starter);
        checkpoint();
        step(10);
        EXPECT_EQ(show("job:dataType(), job:getObject()"), answer);
    }
    EXPECT_EQ(show("type(LuaAsyncJob)"), R"("userdata")");
    EXPECT_EQ(log.warnings(), "");
}

TEST_P(NavJob, TextWithoutOwnFieldsReadsAndADamagedOneDoesNot)
{
    std::string const leading = "lifeform;" + location("here").serialize() + ";0,0,0;";
    // The text ends after a point count of 0. Without its own fields the job falls back to
    // defaults, and answers as for a count of -1.
    ASSERT_TRUE(restore("LuaNavPointOfInterestJob", leading + "0"));
    finish();
    EXPECT_EQ(show("places(result)"), R"("130,0")");
    EXPECT_THAT(job().serialize(), StartsWith(leading + "0;"));
    // The shortest cut tried is the leading part with "0;". One character less would end in "0",
    // which is the text that was read above.
    expectTruncationsRefused(leading.size() + 2);

    // Tokens are counted from 0: the name, two locations and the count are 0 to 3, so the points
    // begin at 4. With one point present, the message about a huge count therefore names 5.
    std::pair<std::string, char const*> const cases[] = {
        {"lifeform;0,0,0", "LuaNavFindPathJob failed to deserialize a text that is incomplete"},
        {leading + "-1", "path point count -1\n"},
        {leading + "4000000000;1,1,1",
         "LuaPathJob failed to deserialize previously generated path point 5, no more tokens\n"},
        {leading + "1;x", "previously generated path point x (token 4), failed to parse point\n"},
        {leading + "0;true;false;;0,0,0;true;0,0,0;0;2000000000;1,1,1;", "incomplete or damaged"},
    };
    for (auto const& [text, warning] : cases) {
        EXPECT_FALSE(restore("LuaNavFindPathJob", text));
        EXPECT_THAT(log.warnings(), HasSubstr(warning));
        EXPECT_EQ(show("job:getObject()"), R"({}, 0, "")");
    }
}

TEST_P(NavJob, TextThatStopsAfterItsPointsHoldsTheAnswerForGood)
{
    // Functions are not saved, so the checkpoint below takes it away.
    std::string const defineAnswer = R"(function answer()
               local result, status, problem = job:getObject()
               local points, high = {}, {}
               for i, item in ipairs(result) do
                   points[i], high[i] = type(item) == "table" and item.point or item, tostring(item.isHigh)
               end
               return places(points), table.concat(high, " "), status, problem
           end)";
    run(defineAnswer);
    std::string const text = "lifeform;" + location("here").serialize() + ";0,0,0;2;" +
                             location("at(10, 0)").serialize() + ';' + location("at(0, 20)").serialize();
    // Both points come back from the path and the cover job, the latter with isHigh false since
    // the text does not tell. The point of interest job gives just the last one.
    std::pair<char const*, char const*> const cases[] = {
        {"LuaNavFindPathJob", R"("10,0 0,20", "nil nil", 1, "")"},
        {"LuaNavCoverPointJob", R"("10,0 0,20", "false false", 1, "")"},
        {"LuaNavPointOfInterestJob", R"("0,20", "nil", 1, "")"},
    };
    for (auto const& [type, answer] : cases) {
        ASSERT_TRUE(restore(type, text)) << type;
        // The status is 1 before any step. The steps and the checkpoint that follow must not make
        // the job ask again.
        EXPECT_EQ(show("answer()"), answer) << type;
        step(10);
        checkpoint();
        run(defineAnswer);
        step(10);
        EXPECT_EQ(show("job:dataType(), answer()"), '"' + std::string(type) + "\", " + answer) << type;
    }
    EXPECT_EQ(log.warnings(), "");
}

TEST_P(NavJob, EachScenarioStepsItsOwnJobsAndMayGoBeforeThem)
{
    run("job = zyr:findNearbyPointOfInterest(1)");
    for (int scenario = 0; scenario < 2; ++scenario) {
        // A second round creates another scenario after the first one was destroyed, while jobs of
        // that first one are still held by the script.
        DtBuiltInWorld other;
        auto const findPath = [&] {
            return boost::shared_ptr<DtLuaAsyncJob>(DtLuaNavFindPathJob::Make(
                &other.simManager(), "", other.groundAt(0, 0), other.groundAt(50, 0), false, {}, 0));
        };
        setGlobal("done", findPath());
        other.step();
        setGlobal("queued", findPath());
        // Nothing in the script keeps this third job, so it must go with its scenario.
        findPath();
    }
    // Steps of the other scenario completed `done` but not this scenario's `job`. `queued` got no
    // step before its scenario went, and stays at 0.
    EXPECT_EQ(show("status(job), status(done), status(queued)"), "0, 1, 0");
    step();
    EXPECT_EQ(show("status(job), status(queued)"), "1, 0");
    // These are `job`, `done` and `queued`. The pair from the first round was replaced, and the
    // dropped jobs are gone.
    EXPECT_EQ(liveJobs(), 3);
}

} // namespace
