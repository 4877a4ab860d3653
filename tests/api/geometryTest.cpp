/*
 * Checks the arithmetic of locations, vectors and offsets as scripts see it. Locations are
 * latitude, longitude and altitude, vectors are north, east and down in metres, and offsets are
 * ahead, right and up relative to a direction. The fixture defines a Lua origin and at(), and the
 * tests derive their places from these. Numeric results are compared within a tolerance, the
 * others by their shown text.
 */
#include "support/scriptTest.h"

#include <numbers>

namespace {

using std::numbers::pi;

class Geometry : public ScriptTest {
protected:
    Geometry()
    {
        run(R"(origin = Location3D(math.rad(47), math.rad(8), 400)
               function at(north, east) return origin:addVector3D(Vector3D(north, east, 0)) end)");
    }

    // The expression doubles as the failure message, which tells the cases of one list apart.
    void expectNear(std::initializer_list<std::pair<char const*, double>> cases, double tolerance = 1e-6)
    {
        for (auto const& [expression, expected] : cases)
            EXPECT_NEAR(number(expression), expected, tolerance) << expression;
    }
};

TEST_F(Geometry, LocationsLieOnWgs84)
{
    // The copy keeps setGeocentric() from moving origin itself, which the altitude of 400 below
    // confirms. The distance between opposite points of the equator is the straight line through
    // the earth, twice the radius, and not the way around.
    run("x, y, z = Location3D(0, math.pi / 2, 10):getGeocentric(); pole = origin:makeCopy(); "
        "pole:setGeocentric(0, 0, 6356752.314245)");
    expectNear({{"x", 0},
                {"y", 6378147},
                {"z", 0},
                {"pole:getLat()", pi / 2},
                {"pole:getAlt()", 0},
                {"origin:getAlt()", 400},
                {"Location3D(0, 0, 0):distanceToLocation3D(Location3D(0, math.pi, 0))", 2 * 6378137}});
}

TEST_F(Geometry, VectorsLeadFromOneLocationToAnother)
{
    run("there = origin:addVector3D(Vector3D(300, -400, -20)); back = origin:vectorToLoc3D(there)\n"
        "geocentric = origin:vectorGeocToLoc3D(there)");
    // The bearing is kept between 0 and 2 pi, so north-west comes out as 5.36 and not as -0.93. A
    // vector's dot product with its own unit vector is its length, here about 500.4, which shows
    // that both conversions give the same vector.
    expectNear({{"back:getNorth()", 300},
                {"back:getEast()", -400},
                {"back:getDown()", -20},
                {"back:getBearing()", 2 * pi - std::atan2(4, 3)},
                {"back:getInclination()", std::atan2(20, 500)},
                {"geocentric:makeVector3DAtLoc(origin):getEast()", -400},
                {"back:makeVectorGeoc3DAtLoc(origin):dotVectorGeoc3D(geocentric:getUnit())", std::hypot(500, 20)},
                {"origin:addVectorGeoc3D(geocentric):distanceToLocation3D(there)", 0}});
    // A vector is a straight line while the ellipsoid curves away below it: after 500 m the
    // altitude is about 2 cm more than the 420 m that the vector alone would give.
    expectShown({{"there:getLat() > origin:getLat(), there:getLon() < origin:getLon(), there:getAlt() > 420",
                  "true, true, true"},
                 {"origin:isNearLocation3D(at(9, 0), 10), origin:isNearLocation3D(at(11, 0), 10)", "true, false"}});
}

TEST_F(Geometry, OffsetsTurnWithTheDirection)
{
    run("east = Vector3D(0, 5, 0); turned = VectorOffset3D(10, 2, 3):makeVectorRefToDirection(east)\n"
        "climbing = Vector3D(0, 0, 0); climbing:setBearingInclRange(math.pi, math.pi / 6, 2)");
    // Facing east, 10 ahead is east and 2 right is south; the length of the direction, 5, does not
    // scale the offset. The heading difference takes the short way: from 90 to 315 degrees is
    // -135, not 225. The unit of a zero vector stays zero instead of dividing by its length.
    expectNear({{"turned:getNorth()", -2},
                {"turned:getEast()", 10},
                {"turned:getDown()", -3},
                {"east:addOffset(VectorOffset3D(1, 0, 0)):getEast()", 6},
                {"climbing:getNorth()", -std::sqrt(3)},
                {"climbing:getDown()", -1},
                {"east:headingDiff(Vector3D(1, -1, 0))", -0.75 * pi},
                {"Vector3D(1, 0, 0):crossVector3D(east):getDown()", 5},
                {"VectorOffset3D(1, 0, 0):crossVectorOffset3D(VectorOffset3D(0, 1, 0)):getUp()", -1},
                {"Vector3D(0, 0, 0):getUnit():getRange()", 0}});
}

TEST_F(Geometry, PolygonsAndLinesAreSeenFromAbove)
{
    // The corners form an L whose notch holds at(80, 80). Entries that are not locations are
    // skipped, and altitude plays no part.
    run("ell = {at(0, 0), at(100, 0), at(100, 40), 'skipped', at(40, 40), at(40, 100), Vector3D(0, 0, 0), at(0, 100)}\n"
        "high = at(20, 80); high:setAlt(9000)");
    // The second case is the point opposite on the globe, which lies on the same line through the
    // earth's centre and must still be outside.
    expectShown({
        {"high:isInsidePolygon(ell), at(80, 80):isInsidePolygon(ell), high:isInsidePolygon({})", "true, false, false"},
        {"Location3D(-high:getLat(), high:getLon() + math.pi, 0):isInsidePolygon(ell)", "false"},
        {"at(50, -1):isLeftOfLine(origin, at(100, 0)), at(50, 1):isLeftOfLine(origin, at(100, 0))", "true, false"},
    });
    EXPECT_THAT(errorOf("high:isInsidePolygon(origin)"), HasSubstr("No matching overload"));
}

TEST_F(Geometry, ValuesCompareAndPrintByTheirComponents)
{
    // Equality compares components, or for objects the object behind the handle, so separately
    // made values can be equal.
    expectShown({
        {"Location3D(1, 2, 3) == Location3D(1, 2, 3), Vector3D(1, 2, 3) == Vector3D(1, 2, 4)", "true, false"},
        {"Location3D(0.5, 2, 3), Vector3D(1, 2, 3):getNegated(), VectorOffset3D(1, 2, 3):getScaled(2)",
         "Location3D(0.5,2,3), Vector3D(-1,-2,-3), VectorOffset3D(2,4,6)"},
        {"this:dataType(), this == zyr:getSimObjectByUUID(this:getUUID())", R"("OwnShip", true)"},
    });
}

} // namespace
