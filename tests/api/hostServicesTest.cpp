/*
 * Checks what scripts can ask of the host: forces and entity types, random numbers, terrain
 * heights, lines through the terrain, roads and changeable terrain features. The terrain has a
 * hall to the north, a pond and a road, and heights are compared with the ground or with the
 * centre. Several calls return an extra flag that tells whether terrain was available at all, so
 * "nothing hit" differs from "nothing known".
 */
#include "support/geometryTest.h"

namespace {

class HostServices : public GeometryTest {};

TEST_F(HostServices, ForcesTypesAndEquipmentAreLookedUp)
{
    // Force names match in either case, and an unknown force is hostile to nobody. In
    // entityTypeMatches() only the second argument is a pattern: -1 there fits any number, but -1
    // in the first does not.
    expectShown({
        {"zyr:getApplicationId()", "1"},
        {"zyr:forcesHostile('opposing', this:getForceType()), zyr:forcesHostile('Neutral', 'Friendly')", "true, false"},
        {"zyr:forcesHostile('nobody', 'Friendly')", "false"},
        {"zyr:entityTypeMatches('1:2:3:4:5:6:7', '1:-1:3:-1:-1:-1:7')", "true"},
        {"zyr:entityTypeMatches('1:-1:3:-1:-1:-1:7', '1:2:3:4:5:6:7')", "false"},
        {"zyr:getEntityTypesForEquipment('fuel')", R"({"1:1:0:1:0:0:0", "1:1:0:2:0:0:0"})"},
        {"zyr:getEntityTypesForEquipment('sensor'), zyr:getEntityTypesForEquipment('')", R"({"3:1:0:1:0:0:0"}, {})"},
    });
}

TEST_F(HostServices, GaussianNumbersHaveMeanZeroAndDeviationOne)
{
    run(R"(sum, squares = 0, 0
           for _ = 1, 10000 do local x = zyr:gaussian(); sum, squares = sum + x, squares + x * x end)");
    // With 10000 draws the mean has a standard error of 0.01 and the mean square one of about
    // 0.014, so 0.05 leaves room for chance. The mean square stands for the variance because the
    // mean is zero.
    EXPECT_NEAR(number("sum / 10000"), 0, 0.05);
    EXPECT_NEAR(number("squares / 10000"), 1, 0.05);
}

TEST_F(HostServices, AltitudesTellRoofWaterAndGroundApart)
{
    setGlobal("hall", world.groundAt(150, 0));
    // The terrain call goes last among the arguments of over(), so that all its results are
    // passed: the altitude becomes relative and the flags go through unchanged.
    run(R"(pond = at(-300, -400)
           function over(place, altitude, ...) return round(altitude - place:getAlt(), ...) end)");
    expectShown({
        {"select(2, zyr:getTerrainAltitude(hall:getLat(), hall:getLon()))", R"(true, "building")"},
        {"zyr:getTerrainAltitude(hall:getLat(), hall:getLon()) > hall:getAlt() + 10", "true"},
        {"over(hall, zyr:getTerrainAltitudeBelow(hall))", R"(0, true, "ground")"},
        {"over(hall, zyr:getGroundAltitude(hall:getLat(), hall:getLon()))", "0, true, false"},
        {"over(centre, zyr:getTerrainAltitudeBelow(pond))", R"(-7, true, "water")"},
        {"select(2, zyr:getGroundAltitude(pond:getLat(), pond:getLon()))", "true, true"},
        {"zyr:getTerrainAltitude(0, 0)", R"(0, false, "")"},
        {"zyr:getGroundAltitude(0/0, 1/0)", "0, false, false"},
    });
}

TEST_F(HostServices, ChordsMeetBuildingsAndRoadsAreFoundWithinRange)
{
    // The height of 2 m is taken from the ground at each place, so the chord between two raised
    // places follows the slope. The addition also cuts the call's results down to the altitude.
    run(R"(found, available, closest, segmentEnd, width = zyr:findClosestPointToRoad(centre, 50)
           function raised(north, east)
               local place = at(north, east)
               place:setAlt(zyr:getGroundAltitude(place:getLat(), place:getLon()) + 2)
               return place
           end)");
    // The hits outline the hall: its near wall is 135 m north, a side wall 30 m east, and its roof
    // 50 - 38 = 12 m up. The chord into the pond passes the water surface at 7 m and stops at the
    // ground 11 m down. At 50 km the chord leaves the terrain, so its second result is false.
    expectShown({
        {"round(zyr:chordIntersectsTerrain(at(0, 0, 5), at(300, 0, 5)))", "true, true, {135, 0, 5}"},
        {"zyr:chordIntersectionDebug(at(0, 0, 5), at(300, 0, 5))", R"("hits building after 135 m")"},
        {"zyr:chordIntersectionDebug(raised(150, 100), raised(150, 0))", R"("hits building after 70 m")"},
        {"zyr:chordIntersectionDebug(at(150, 0, 50), at(150, 0, 0))", R"("hits building after 38 m")"},
        {"zyr:chordIntersectionDebug(at(-40, 0, 10), at(-40, 0, -10))", R"("hits road after 10 m")"},
        {"zyr:chordIntersectionDebug(at(-300, -400, 0), at(-300, -400, -40))", R"("hits ground after 11 m")"},
        {"zyr:doesChordHitTerrain(at(0, 0, 50), at(300, 0, 50))", "false, true"},
        {"zyr:doesChordHitTerrain(at(0, 0, 50), at(50000, 0, 50))", "false, false"},
        {"found, available, round(closest)[1], round(segmentEnd)[2], width", "true, true, -40, 120, 8"},
        {"(zyr:findClosestPointToRoad(centre, 30))", "false"},
    });
}

TEST_F(HostServices, DynamicTerrainChangesOnlyOneKindWithinRange)
{
    run("zyr:changeDynamicTerrain('door', 'ajar', at(140, 0), 30)");
    // The change reaches 30 m around at(140, 0), so the door 90 m east stays open and the damage
    // feature keeps its value. The inner parentheses drop the availability flag, which unpack()
    // would take for a start index.
    expectShown({
        {"zyr:getDynamicTerrainFeatureChangeTypes(centre, 500)", R"({"damage", "door"}, true)"},
        {"zyr:getDynamicTerrainFeatureValuesForChangeType('door', centre, 500)", R"({"ajar", "open"}, true)"},
        {"zyr:getDynamicTerrainFeatureValuesForChangeType('damage', centre, 500)", R"({"none"}, true)"},
        {"round(unpack((zyr:getDynamicTerrainFeatureLocationsForChangeType('door', centre, 100))))[2]", "90"},
        {"zyr:getDynamicTerrainFeatureChangeTypes(Location3D(0, 0, 0), 500)", "{}, false"},
    });
}

} // namespace
