/*
 * Describes the terrain as data: a formula for the height of the ground, a water level, and lists
 * of buildings, roads and trees. Small helpers turn short rows into features, and
 * DtMakeBuiltInTerrain hands everything to DtTerrain. Places are metres east, then north, of the
 * origin. Nothing is random or read from disk.
 */
#include "embed/builtInTerrain.h"

#include <numbers>

namespace {

using Feature = DtTerrainDescription::Feature;
using Place = DtTerrainDescription::Place;
using Shape = Dorvane::DtFeatureGeometry::Type;

/// Below the deepest valley, so that only the pond holds water.
constexpr double waterLevel = -7;

// The hills stay within 6 m of zero, above the water level of -7. The pond is a dip of radius 80
// m, 7 m deep at its centre and fading to 0 at the rim, so the ground has no step there. At the
// centre the hills give about -4.5, the ground is at -11.5 and the water is some 4.5 m deep.
double groundHeight(double east, double north)
{
    double const hills = 4 * std::sin(east / 400) * std::cos(north / 500) + 2 * std::sin(north / 300);
    double const fromPond = std::hypot(east + 400, north + 300) / 80;
    return hills - (fromPond < 1 ? 3.5 * (1 + std::cos(fromPond * std::numbers::pi)) : 0);
}

Feature building(char const* name, char const* use, Place const& centre, Place const& size, int floors)
{
    // Corners run anticlockwise from the south-west. The hall, centred on (0, 150) and 60 by 30,
    // spans -30 to 30 east and 135 to 165 north; its three floors make it 11.5 m high.
    Place const low = centre - size / 2, high = centre + size / 2;
    return {"building",
            Shape::Area,
            {low, {high.x(), low.y()}, high, {low.x(), high.y()}},
            {{"name", name}, {"use", use}, {"floors", floors}, {"height", 3.5 * floors + 1}}};
}

Feature road(char const* name, char const* surface, double width, std::vector<Place> places)
{
    return {"road", Shape::Path, std::move(places), {{"name", name}, {"surface", surface}, {"width", width}}};
}

Feature tree(char const* species, double height, Place const& place)
{
    return {"tree", Shape::Point, {place}, {{"species", species}, {"height", height}}};
}

// Church Lane and Farm Track start at (120, -40), which is also a point of Main Street. The three
// must keep that point in common to stay joined.
std::vector<Feature> village()
{
    return {
        building("Hall", "public", {0, 150}, {60, 30}, 3),
        building("School", "public", {-130, 110}, {40, 24}, 2),
        building("Church", "public", {170, 180}, {20, 44}, 5),
        building("Inn", "shop", {90, -10}, {24, 20}, 2),
        building("Bakery", "shop", {-90, -10}, {18, 16}, 1),
        building("Smithy", "shop", {40, -80}, {20, 16}, 1),
        building("Rose Cottage", "house", {-50, -85}, {14, 12}, 1),
        building("Ivy Cottage", "house", {-200, -10}, {14, 12}, 1),
        building("Manor", "house", {-80, 380}, {36, 22}, 3),
        building("Mill", "farm", {-300, -200}, {16, 16}, 4),
        building("Barn", "farm", {420, 60}, {40, 18}, 2),
        building("Granary", "farm", {300, -320}, {22, 22}, 2),

        road("Main Street", "asphalt", 8, {{-800, -80}, {-300, -40}, {120, -40}, {400, -40}, {800, 40}}),
        road("Church Lane", "asphalt", 5, {{120, -40}, {120, 250}, {60, 450}, {60, 800}}),
        road("Farm Track", "gravel", 3.5, {{120, -40}, {160, -260}, {340, -380}, {500, -600}}),

        tree("oak", 18.5, {35, 45}),
        tree("oak", 16, {-160, 220}),
        tree("lime", 12, {-45, 70}),
        tree("lime", 13.5, {210, 120}),
        tree("willow", 9, {-340, -250}),
        tree("pine", 24, {520, 430}),
    };
}

} // namespace

DtGeodeticCoord DtBuiltInOrigin()
{
    // Latitude and longitude are in radians, so 47 degrees becomes about 0.820. The hill formula
    // gives 0 at this point.
    constexpr double degree = std::numbers::pi / 180;
    return {47 * degree, 8 * degree, 100};
}

std::unique_ptr<DtTerrain> DtMakeBuiltInTerrain(DtCoordinateConverter::Kind kind)
{
    // The doors sit in the middle of south walls: the hall's at 150 - 30 / 2 = 135 and the inn's
    // at -10 - 20 / 2 = -20. Moving either building means moving its door, and the hall's damage
    // entry, too.
    return std::make_unique<DtTerrain>(DtTerrainDescription{
        .origin = DtBuiltInOrigin(),
        .kind = kind,
        .size = 20'000,
        .height = groundHeight,
        .waterLevel = waterLevel,
        .features = village(),
        .dynamicFeatures = {{"door", "closed", {0, 135}}, {"door", "open", {90, -20}}, {"damage", "none", {0, 150}}},
    });
}
