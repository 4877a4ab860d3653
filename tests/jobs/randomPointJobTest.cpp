/*
 * Checks the job that scatters random points under a set of rules. As the points differ between
 * runs, most tests state a condition that every point has to meet, and run it as a Lua assertion
 * over `result`. The fixture adds a triangular field that serves as a boundary. Other cases cover
 * requests without room for all points, progress and cancelling, a parent object that moves or
 * goes, and options that cannot be used.
 */
#include "jobs/jobTest.h"

namespace {

class RandomPointJob : public JobTest {
protected:
    void SetUp() override
    {
        // The helpers have to exist first, since the tests built on this fixture measure points
        // with them.
        JobTest::SetUp();
        DtZyrObject& field = *sim().objectManager().addObject<DtSimObjectStateRepository>({.name = "Field"});
        // The two short sides are 40 m long. The slanted one runs where north and east add up to
        // 1040, hence the limit 1040.1 in the rules.
        field.stateRepository().vertices = {world.groundAt(500, 500), world.groundAt(500, 540),
                                            world.groundAt(540, 500)};
        run(R"(field = zyr:getSimObjectByName("Field"))");
    }

    /// The rule is a Lua expression of `point`, and of its `north`, `east` and `up` from the centre.
    void expectEachPoint(std::string const& rule)
    {
        // The place of the point is passed as the assertion's message, so a failure shows which
        // point broke the rule.
        EXPECT_EQ(errorOf(R"(for _, point in ipairs(result) do
                                 local vector = here:vectorToLoc3D(point)
                                 local north, east, up = vector:getNorth(), vector:getEast(), -vector:getDown()
                                 assert()" +
                          rule + ", places{point}) end"),
                  "no error")
            << rule;
    }

    double leastSpacing()
    {
        // With fewer than two points this stays infinite and meets any limit, so the tests check
        // the number of points first.
        run(R"(least = math.huge
               for i = 1, #result do
                   for j = 1, i - 1 do least = math.min(least, result[i]:distanceToLocation3D(result[j])) end
               end)");
        return number("least");
    }

    void generate(std::string const& options) { complete("zyr:generateRandomPoints{" + options + "}"); }
};

TEST_F(RandomPointJob, PointsObeyEachRuleAlsoAcrossACheckpoint)
{
    // The limits leave a little tolerance. Distances of 20 to 25 m become 22.5 with a margin of
    // 2.6, which is 19.9 to 25.1. The first line turns right at `here`, so its left side is
    // everything but the south-east quarter. The second turns sharply left, which leaves a narrow
    // wedge.
    std::pair<char const*, char const*> const cases[] = {
        {"", "vector:getRange() < 100.1"},
        {"access_point = at(300, 0), min_distance_from_access_point = 20, max_distance_from_access_point = 25",
         "math.abs(point:distanceToLocation3D(at(300, 0)) - 22.5) < 2.6"},
        {"access_point = at(150, 0), max_distance_from_access_point = 35",
         "math.abs(north - 150) > 15.9 or math.abs(east) > 30.9"},
        {"access_point = at(1990, 0), max_distance_from_access_point = 1e308", "math.abs(north) < 2001"},
        {"access_point = at(-300, -400), max_distance_from_access_point = 60, ground_clamp = true", "up > -7.1"},
        {"boundary = field", "north > 499.9 and east > 499.9 and north + east < 1040.1"},
        {"left_of_line = {at(-100, 0), here, at(0, 100)}", "north > 0 or east < 0"},
        {"left_of_line = {at(-100, 0), here, at(-100, -50)}", "east < 0 and east > north / 2"},
        {"placement_restriction = 'road'", "math.abs(north + 40) < 4.1"},
        {"access_point = at(125, 0), max_distance_from_access_point = 60, need_line_of_sight = true",
         "north < 135 or math.abs(east) > 30"},
        {"tightly_pack = true, min_distance_between_points = 2", "vector:getRange() < 12"},
        {"access_point = here:addVector3D(Vector3D(0, 0, -50))", "math.abs(up - 50) < 2"},
        {"access_point = here:addVector3D(Vector3D(0, 0, -50)), ground_clamp = true", "math.abs(up) < 2"},
        {"parent_object = carrier, boundary = field, access_point = at(500, 500), max_distance_from_access_point = 9",
         "north > 499.9 and east > 499.9 and north < 509.1 and east < 509.1"},
    };
    // The carrier is turned so that the case with a parent would fail if its heading were applied
    // to places given in world coordinates.
    object("Carrier").stateRepository().setHeading(2);
    for (auto const& [options, rule] : cases) {
        run(std::string("job = zyr:generateRandomPoints{number_of_points = 25, ") + options + "}");
        // No step has been taken yet, so every option has to survive in the saved text.
        checkpoint();
        finish();
        EXPECT_EQ(show("#result, problem"), R"(25, "")") << options;
        expectEachPoint(rule);
    }
    std::string const answer = show("job:dataType(), job:getObject()");
    EXPECT_THAT(answer, StartsWith(R"("LuaNavRandomPointJob")"));
    checkpoint();
    EXPECT_EQ(show("job:dataType(), job:getObject()"), answer);
}

TEST_F(RandomPointJob, ATextThatStopsAfterItsBoundaryAsksAgainAndOneCutLaterIsRefused)
{
    DtString text;
    std::size_t boundaryEnd = 0;
    // After one step the first job is still at work and the second has finished, so texts with
    // both kinds of progress are cut.
    for (char const* const progress : {"number_of_points = 5000", "number_of_points = 1"}) {
        run(std::string("job = zyr:generateRandomPoints{boundary = field, ") + progress + "}");
        step();
        text = job().serialize();
        // The name, the two locations, the count and the three corners of the field.
        boundaryEnd = 0;
        for (int field = 0; field < 7; ++field)
            boundaryEnd = text.find(';', boundaryEnd) + 1;
        // Cut within its last number, the boundary reads as a shorter text that has nothing after it.
        std::size_t const lastNumber = text.rfind(',', boundaryEnd - 2) + 1;
        // Skipped are the cuts that keep at least one character of the last number but not the
        // separator after it. The cut just behind that separator is tried again, and must be
        // refused.
        expectTruncationsRefused(0, lastNumber + 1, boundaryEnd);
    }
    // This cut drops the separator as well. The job then reads as a new request with the boundary
    // and default options, so it yields one point.
    ASSERT_TRUE(restore("LuaNavRandomPointJob", text.substr(0, boundaryEnd - 1)));
    finish();
    EXPECT_EQ(show("#result, problem"), R"(1, "")");
    expectEachPoint("north > 499.9 and east > 499.9 and north + east < 1040.1");
}

TEST_F(RandomPointJob, WithoutRoomItReturnsFewerUnlessTheSpacingMayGive)
{
    // Thirty points 10 m apart do not fit into this triangle, whose short sides are 40 m.
    std::string const crowd = "number_of_points = 30, boundary = field, min_distance_between_points = 10";
    generate(crowd);
    EXPECT_GE(number("#result"), 5);
    EXPECT_GE(leastSpacing(), 10);
    EXPECT_EQ(luabind::object_cast<std::string>(value("problem")),
              "DtLuaNavRandomPointJob - could not create desired number of points matching criteria\n"
              "    successfully generated " +
                  show("#result") + " points\n");

    generate(crowd + ", is_strict = false");
    EXPECT_EQ(show("#result, problem"), R"(30, "")");
    // Without strictness the spacing may shrink, here to no less than a quarter of the 10 m asked
    // for.
    EXPECT_GE(leastSpacing(), 2.5);
}

TEST_F(RandomPointJob, ImpossibleRequestsEndWithAMessage)
{
    // The number is how many points are still found. With a spacing of 1e308 the first point has
    // no neighbour to keep away from, so one is placed.
    std::pair<char const*, int> const cases[] = {
        {"number_of_points = -1", 0},
        {"number_of_points = 2^32, min_distance_between_points = 1e308", 1},
        {"max_distance_from_access_point = 0 / 0", 0},
        {"min_distance_from_access_point = 1 / 0, max_distance_from_access_point = 1 / 0", 0},
        {"min_distance_between_points = 0 / 0, is_strict = false", 0},
        {"access_point = Location3D(0 / 0, 0, 0), tightly_pack = true", 0},
        {"access_point = Location3D(-0.8, 3, 1e308), tightly_pack = true, need_line_of_sight = true", 0},
        {"left_of_line = {here, Location3D(0 / 0, 0, 0)}", 0},
        {"placement_restriction = 'moon', is_strict = false", 0},
    };
    for (auto const& [options, count] : cases) {
        generate(options);
        EXPECT_EQ(number("#result"), count) << options;
        EXPECT_THAT(show("problem"), HasSubstr("could not create")) << options;
    }

    run("job = zyr:generateRandomPoints{start_point = at(2500, 0)}");
    // The message is there at once, but the status turns 1 only with the next step. A script that
    // waits for the status needs that step.
    EXPECT_EQ(show("job:getObject()"), R"({}, 0, "DtLuaNavRandomPointJob - start not in NavData")");
    step();
    EXPECT_EQ(show("job:getObject()"), R"({}, 1, "DtLuaNavRandomPointJob - start not in NavData")");
}

TEST_F(RandomPointJob, ShowsProgressUntilItIsCancelled)
{
    // So many points cannot be found within the few steps of this test, which keeps the job in
    // progress.
    run("job = zyr:generateRandomPoints{number_of_points = 2^31}");
    EXPECT_EQ(show("job:getDebugObject()"), "{}");
    step();
    double const found = number("#job:getDebugObject()");
    EXPECT_GT(found, 0);
    step();
    EXPECT_GT(number("#job:getDebugObject()"), found);

    run("job:cancel(); job:cancel()");
    // A cancelled job stays at status 0 without points, also after it is restored. It must not
    // begin again, and waiting for its completion would not end.
    checkpoint();
    step();
    EXPECT_EQ(show("job:getDebugObject(), job:getObject()"), R"({}, {}, 0, "")");
    run("job = nil");
    EXPECT_EQ(liveJobs(), 0);

    generate("");
    // Cancelling a finished job leaves its result and status as they are.
    run("job:cancel()");
    EXPECT_EQ(show("#job:getObject(), status(job)"), "1, 1");
}

TEST_F(RandomPointJob, PointsMoveWithTheParentAndEndWithIt)
{
    // The distance of 0 pins the point to the access point, which makes the result predictable.
    run(R"(options = {parent_object = carrier, access_point = at(-10, 20), max_distance_from_access_point = 0}
           job = zyr:generateRandomPoints(options))");
    // The carrier moves and turns before the first step. Its point goes with it, and ends 20 m
    // ahead of it: facing east from (-30,25), that is (-30,45).
    object("Carrier").stateRepository().setLocation(world.groundAt(-30, 25));
    object("Carrier").stateRepository().setHeading(std::numbers::pi / 2);
    finish();
    EXPECT_EQ(show("places(result)"), R"("-30,45")");

    // With 5000 points the job is still unfinished when its parent goes. The points found so far
    // are given up for the message.
    run("options.number_of_points = 5000; job = zyr:generateRandomPoints(options)");
    DtString const unfinished = job().serialize();
    deleteObject("Carrier");
    step();
    constexpr char orphaned[] = R"({}, 1, "DtLuaNavRandomPointJob - parent object no longer exists")";
    EXPECT_EQ(show("job:getObject()"), orphaned);
    // Reading the text succeeds although the parent is gone, and the job is complete at once,
    // without a step.
    ASSERT_TRUE(restore("LuaNavRandomPointJob", unfinished));
    EXPECT_EQ(show("job:getObject()"), orphaned);
}

TEST_F(RandomPointJob, OptionsThatCannotBeReadAreLeftOut)
{
    // Each of these has the wrong type. The count falls back to 1, and the line keeps one usable
    // vertex. The message is logged once, although three vertices are wrong.
    generate(R"(number_of_points = "5", access_point = carrier, boundary = here, parent_object = io.stdout,
                left_of_line = {1, "two", Vector3D(1, 2, 3), here})");
    EXPECT_EQ(show("#result, problem"), R"(1, "")");
    EXPECT_EQ(log.take(DtLogLevel::Verbose), "left_of_line vertex is of incorrect type.\n");
    EXPECT_EQ(show("zyr:generateRandomPoints(5)"), "nil");
    EXPECT_EQ(log.warnings(), "");

    // Reading any option calls the function, which raises an error. The starter has to catch it
    // and return nil. Level 0 keeps the script position out of the message.
    EXPECT_EQ(show("zyr:generateRandomPoints(setmetatable({}, {__index = function() error('no', 0) end}))"), "nil");
    EXPECT_THAT(log.warnings(), StartsWith("C++ Exception: no"));
}

} // namespace
