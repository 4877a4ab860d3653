/*
 * Tests how a script finds things: objects near a place, the list of all objects, designators, and
 * the point where two segments cross. The base fixture defines Lua helpers that turn a list of
 * objects into one string of names, so that a case can compare it at a glance. Places are given as
 * offsets to the north and east of "here", the ownship's first location, which lets the same case
 * run in topocentric and geocentric coordinates. One case checks the search against plain
 * measuring, and the others cover edges of range, shape and filter.
 */
#include "support/scriptTest.h"

#include "host/sim/objects/objectManager.h"

#include <random>

class Queries : public ScriptTest {
protected:
    explicit Queries(DtCoordinateConverter::Kind coordinates = DtCoordinateConverter::Kind::Topocentric)
        : ScriptTest(coordinates)
    {
        // "here" is read once and does not follow the ownship when it moves. names() overwrites
        // the list that it is given, so a list cannot be used for its objects afterwards.
        run(R"(here, hostile = this:getLocation3D(), zyr:getSimObjectByName("Hostile")
               function at(north, east) return here:addVector3D(Vector3D(north, east, 0)) end
               function names(objects)
                   for index, object in ipairs(objects) do objects[index] = object:getName() end
                   return table.concat(objects, " ")
               end
               function near(location, range) return names(zyr:getSimObjectsNear(location, range)) end
               function filtered(filter) return names(zyr:getSimObjectsNearWithFilter(here, 600, filter)) end)");
    }
};

class QueriesInAnyFrame : public Queries, public testing::WithParamInterface<DtCoordinateConverter::Kind> {
protected:
    // GetParam() is static, so it can be called before the WithParamInterface base is constructed.
    QueriesInAnyFrame() : Queries(GetParam()) {}
};

class QueriesInGeocentricFrame : public Queries {
protected:
    QueriesInGeocentricFrame() : Queries(DtCoordinateConverter::Kind::Geocentric) {}
};

INSTANTIATE_TEST_SUITE_P(, QueriesInAnyFrame,
                         testing::Values(DtCoordinateConverter::Kind::Topocentric,
                                         DtCoordinateConverter::Kind::Geocentric));

TEST_P(QueriesInAnyFrame, TheIndexAgreesWithMeasuringWhileObjectsMoveAndGo)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    auto somewhere = [&, metres = std::uniform_real_distribution(-500.0, 500.0)]() mutable {
        return world.groundAt(metres(random), metres(random));
    };
    // Each round adds 40 objects, moves about a third of all and deletes about a tenth, so that
    // the search has to keep up with all three kinds of change. The names are numbers: round 2,
    // object 5 is "205".
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 40; ++i)
            sim().objectManager().addObject({.name = DtString(100 * round + i), .location = somewhere()});
        for (DtZyrObject* const object : sim().objectManager().objects()) {
            if (random() % 3 == 0)
                object->stateRepository().setLocation(somewhere());
            // Deletion waits for step(), so the objects stay in the list while the loop runs over
            // it. The ownship is spared because the test's script runs on it.
            if (random() % 10 == 0 && object != &ownship())
                sim().objectManager().deleteObject(object->uuid());
        }
        step();

        DtLocation3D const centre = somewhere();
        std::vector<DtString> expected;
        // Measures each object in turn as the yardstick. The names are joined in the order of
        // objects(), so the search must return the same objects in the same order.
        for (DtZyrObject const* const object : sim().objectManager().objects()) {
            if (object->stateRepository().location().isNearLocation3D(centre, 300))
                expected.push_back(object->name());
        }
        setGlobal("centre", centre);
        ASSERT_EQ(show("near(centre, 300)"), '"' + DtJoin(expected, " ") + '"');
    }
}

TEST_P(QueriesInAnyFrame, AnAggregateIsNearWhenItReachesTowardsTheSearcher)
{
    // The platoon's centre is 70 away and the range is 20, so it is found by its extent towards
    // the ownship, not by its centre.
    run("zyr:createEntity{entity_type = '11:1:0:3:2:0:0', object_name = 'Platoon', location = at(0, -70)}");
    expectShown({{"near(here, 20)", R"("Ownship Platoon")"}, {"near(here, 0)", R"("")"}});
    // Neither the platoon nor the place of the search has changed, but the ownship is now 900 to
    // the east. The platoon no longer reaches into the range, because its extent is reckoned
    // towards the searching object.
    run("this:setLocation3D(at(0, 900))");
    EXPECT_EQ(show("near(here, 20)"), R"("")");
}

TEST_F(QueriesInGeocentricFrame, AnAggregateIsFoundOnEitherSideOfTheEquator)
{
    for (double const latitude : {0.8, 0.0, -0.001, -0.8}) {
        // Replaces "here", so that at() and the search follow to the new latitude.
        setGlobal("here", DtLocation3D(latitude, 2, 0));
        run(R"(this:setLocation3D(here)
               zyr:createEntity{entity_type = "11:1:0:3:2:0:0", location = at(0, -70)})");
        // The ownship, which moves along, and the new aggregate. Those of earlier passes must lie
        // too far off to be counted.
        EXPECT_EQ(number("#zyr:getSimObjectsNear(here, 20)"), 2) << latitude;
    }
}

TEST_F(Queries, AFigureIsNearWhereItsOutlineIs)
{
    // The route is an open line through the corners, while the area also has an edge from the last
    // corner back to the first.
    run(R"(local corners = {at(2000, -500), at(3000, 0), at(2000, 500)}
           zyr:createRoute{object_name = "Route", locations = corners}
           zyr:createArea{object_name = "Area", locations = corners})");
    // (2500, 250) is the middle of the second leg, which both share. (2000, 0) lies on the closing
    // edge, which the area alone has. (2900, 450) is within the bounding box of both but near no
    // edge.
    EXPECT_EQ(show("near(at(2500, 250), 5), near(at(2000, 0), 5), near(at(2900, 450), 5)"),
              R"("Route Area", "Area", "")");
}

TEST_F(Queries, OnlyAPositiveRangeFindsAnythingAndNoNumberUpsetsTheIndex)
{
    // Enormous altitudes, here and for the ownship below, must not keep the search from finding
    // the others.
    run("for i = 1, 40 do zyr:createWaypoint{location = Location3D(i, i, 1e300)} end");
    ownship().stateRepository().setLocation({0.7, 0.7, std::numeric_limits<double>::max()});
    // Zero, negative and not-a-number ranges find nothing, nor does a place that is not a number.
    // An infinite range takes in the distant waypoints too, hence more than 40.
    expectShown({
        {"near(here, 0), near(here, -50), near(here, 0/0), near(Location3D(0/0, 0, 0), 50)", R"("", "", "", "")"},
        {"near(here, 50)", R"("Carrier")"},
        {"#zyr:getSimObjectsNear(here, 1/0) > 40", "true"},
        {"coroutine.wrap(near)(here, 50)", R"("Carrier")"},
    });
}

TEST_F(Queries, AFilterKeepsTypesAndDropsWhatItIgnores)
{
    // A filter that is no table, an empty list of types and a number to ignore all count as no
    // filter. Types may be one pattern or a list, and what to ignore may be a handle or a list of
    // names, UUIDs and handles. In the third case the Carrier fits neither pattern and the ownship
    // is ignored, which leaves the Hostile.
    expectShown({
        {"filtered(5), filtered{types = {}, ignore = 7}", R"("Ownship Carrier Hostile", "Ownship Carrier Hostile")"},
        {"filtered{types = '1:-1:-1:-1:-1:-1:-1'}", R"("Carrier Hostile")"},
        {"filtered{types = {'3:1:0:1:0:0:0', '1:1:0:1:-1:-1:-1'}, ignore = this}", R"("Hostile")"},
        {"filtered{ignore = {'Carrier', hostile:getUUID()}}, filtered{ignore = {hostile}}",
         R"("Ownship", "Ownship Carrier")"},
    });
    // Unlike the bare number above, a number inside the list is an error.
    EXPECT_EQ(errorOf("filtered{ignore = {1}}"), "unable to make cast");
}

TEST_F(Queries, TheListOfAllObjectsLeavesOutThoseThatOnlyOrganise)
{
    run("before = names(zyr:getZyrObjects()); for _, kind in ipairs{'11', '12', '13'} do zyr:createEntity{entity_type "
        "= kind, object_name = kind} end");
    EXPECT_THAT(show("before"),
                testing::AllOf(StartsWith("\"Ownship Carrier Hostile"), Not(HasSubstr("Global Weather"))));
    // Of the three new entities the one of kind 13 alone is listed. Those of kinds 11 and 12 stay
    // out.
    EXPECT_EQ(show("names(zyr:getZyrObjects())"), show("before .. ' 13'"));
}

TEST_F(Queries, DesignatorsAreFoundByRangeCodeAndTarget)
{
    // A second designator, at the ownship's own position and without a designated object, next to
    // the one that the world already has on the Hostile.
    sim().objectManager().reflectedDesignatorList().push_back(
        {.code = 3, .spot = ownship().stateRepository().worldPosition(), .acceleration = {1, 2, 3}});
    run(R"(function codes(range, filter)
               local found = zyr:getDesignatorsWithinRange(here, range, filter)
               for index, designator in ipairs(found) do found[index] = designator.code end
               return found
           end
           first, second = unpack(zyr:getDesignatorsWithinRange(here, 600)))");
    // A range of exactly the first one's distance still finds it, so the limit is included.
    // Unknown filter keys such as "other" are passed over. An invalid handle as designatedObject
    // filters nothing out, whereas a valid one that no designator points at leaves an empty list.
    expectShown({
        {"first.codeName, first.power, first.wavelength, first.designatedObject == hostile", "1, 2, 1.064, true"},
        {"second.acceleration == Vector3D(1, 2, 3), second.designatedObject:isValid()", "true, false"},
        {"codes(first.location:distanceToLocation3D(here)), codes(400), codes(-1), codes(0/0)",
         "{1688, 3}, {3}, {}, {}"},
        {"codes(600, {code = 3, other = 1}), codes(600, {designatedObject = hostile})", "{3}, {1688}"},
        {"codes(600, {designatedObject = this}), codes(600, {designatedObject = second.designatedObject})",
         "{}, {1688, 3}"},
    });
    expectErrors({{"codes(1, {3})", "unable to make cast"}, {"codes(1, {code = '3'})", "unable to make cast"}});
}

TEST_F(Queries, SegmentsCrossWhereTheyMeetSeenFromAbove)
{
    // Returns whether the segments cross and whether the point is the expected one. Without an
    // expected point it checks for the place of "here" at altitude 0, which is what comes back
    // when there is no crossing.
    run(R"(function meets(b1, b2, expected)
               local cross, point = zyr:intersectSegments2D(at(0, 0), at(100, 0), b1, b2)
               return cross, point:isNearLocation3D(expected or Location3D(here:getLat(), here:getLon(), 0), 0.001)
           end)");
    // The first segment runs 100 north. The second goes from 10 west to 10 east while its north
    // grows from 20 to 40, so they meet halfway, at 30, and the shift of 50 in height does not
    // matter. Touching at an end counts as crossing; parallel segments do not cross, even when
    // they overlap.
    expectShown({
        {"meets(at(20, -10), at(40, 10):addVector3D(Vector3D(0, 0, -50)), at(30, 0))", "true, true"},
        {"meets(at(100, 0), at(100, 50), at(100, 0))", "true, true"},
        {"meets(at(101, -10), at(101, 10))", "false, true"},
        {"meets(at(50, 1), at(50, 10))", "false, true"},
        {"meets(at(0, 5), at(100, 5))", "false, true"},
        {"meets(at(50, 0), at(150, 0))", "false, true"},
        {"meets(Location3D(0/0, 0, 0), here)", "false, true"},
    });
}
