/*
 * Answers a query's questions about the ground on a flat map in metres. Points come in from the
 * query's frame by way of local and geocentric coordinates, and go back the same way. The
 * obstacles are fetched once, with the clearance for the parameter name, and that one set serves
 * the wall places, the obstacle map and the path planner.
 */
#include "host/nav/navGround.h"

#include "host/terrain/pathPlanner.h"
#include "host/terrain/terrainInterface.h"

#include <algorithm>

using namespace Dorvane;

namespace {

/// So that a place along a wall does not count as touching it.
constexpr double wallGap = 0.1;

double clearanceFor(DtNavAreaDescription const& area, DtString const& parameterName)
{
    auto const found = area.clearances.find(parameterName);
    return found == area.clearances.end() ? area.defaultClearance : found->second;
}

} // namespace

DtNavGround::DtNavGround(DtNavAreaDescription const& area, DtTerrainService& terrain, DtString const& parameterName,
                         Eigen::Isometry3d const& frame)
    : area_(area), terrain_(terrain), frame_(frame), plane_(area.centre),
      obstacles_(terrain.terrainInterface().areaFeatureSet({area.obstacles, clearanceFor(area, parameterName)}))
{
}

DtVector64 DtNavGround::localToMap(DtVector64 const& local) const
{
    return toMap(DtLocation3D(terrain_.coordinateConverter().localToGeocentric(local)));
}

DtVector64 DtNavGround::toFrame(DtVector64 const& place) const
{
    // Undoes frameToMap() step by step, in the reverse order.
    return frame_.inverse() * terrain_.coordinateConverter().geocentricToLocal(toLocation(place).getGeocentric());
}

std::vector<DtVector64> DtNavGround::toFrame(std::vector<DtVector64> places) const
{
    for (DtVector64& place : places)
        place = toFrame(place);
    return places;
}

std::optional<DtTerrainSurface> DtNavGround::groundAt(DtVector64 const& place) const
{
    // Outside the square there is no ground for a query, even where the terrain goes on.
    if (!area_.covers(place))
        return std::nullopt;
    DtGeodeticCoord const point = plane_.fromMap(place);
    return terrain_.groundAt(point.lat, point.lon);
}

std::optional<DtTerrainSurface> DtNavGround::footingAt(DtVector64 const& place)
{
    auto const ground = groundAt(place);
    // The obstacle map comes last, so it is not drawn for a place that is under water or outside
    // the area.
    return ground && !ground->underWater && obstacleMap().isOpen(place) ? ground : std::nullopt;
}

std::vector<DtVector64> DtNavGround::placesAlongWalls(double spacing) const
{
    std::vector<DtVector64> places;
    for (DtFeatureGeometry const& obstacle : obstacles_.geometries) {
        // With a buffer of 1 the outline runs at 1.1 from the obstacle, just clear of the widened
        // shape.
        std::vector<DtVector64> outline = obstacle.buffer(obstacles_.buffer + wallGap).points();
        for (DtVector64& vertex : outline)
            vertex = plane_.toMap(obstacle.projection().toGeodetic(vertex));

        // Carried over from edge to edge, so that the spacing runs on round corners. With a
        // spacing of 2 and edges of 5 and 3, places fall at 0, 2 and 4 on the first and at 1 on
        // the second. The spacing must be above zero for the loop to end.
        double along = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The remainder joins the last vertex to the first. An edge without length adds no
            // place, and so never divides by zero.
            DtVector64 const &from = outline[i], &to = outline[(i + 1) % outline.size()];
            double const length = DtMapDistance(from, to);
            for (; along < length; along += spacing)
                places.push_back(from + (to - from) * (along / length));
            along -= length;
        }
    }
    return places;
}

std::vector<DtVector64> DtNavGround::exitsNear(DtVector64 const& place, double range)
{
    // The range is meant to reach the wall, but an exit stands off from it by the buffer and the
    // gap. With a range of 10 and a buffer of 1, exits up to 11.1 away count.
    return DtNearestFirst(obstacleMap().exits(place), place, range + obstacles_.buffer + wallGap);
}

std::vector<DtVector64> DtNavGround::path(DtVector64 const& from, DtVector64 const& to, bool preferRoads) const
{
    if (!area_.covers(from) || !area_.covers(to))
        return {};
    DtAStarGraph const graph = terrain_.terrainInterface().graph(preferRoads ? area_.roads : "");
    auto path = DtPathPlanner(DtProj::Geodetic())
                    .planPath(toGeometry(from), toGeometry(to), obstacles_, graph, DtAlgorithmManager());
    // The planner answers in its geodetic projection, while callers expect metres on the map.
    for (DtVector64& vertex : path)
        vertex = plane_.toMap(DtProj::Geodetic().toGeodetic(vertex));
    return path;
}

DtObstacleMap const& DtNavGround::obstacleMap()
{
    // Put off until asked for, since a query that only plans a direct path does without it.
    if (!obstacleMap_)
        obstacleMap_ = std::make_unique<DtObstacleMap>(obstacles_, plane_);
    return *obstacleMap_;
}

DtFeatureGeometry::Handle<0> DtNavGround::toGeometry(DtVector64 const& place) const
{
    return DtFeatureGeometry::Handle<0>::Make(DtProj::Geodetic().fromGeodetic(plane_.fromMap(place)),
                                              DtProj::Geodetic());
}

std::vector<DtVector64> DtNearestFirst(std::vector<DtVector64> places, DtVector64 const& centre, double range)
{
    auto const distance = [&](DtVector64 const& place) { return DtMapDistance(centre, place); };
    // Written as a negation so that a distance that is not a number is dropped too; it would upset
    // the sorting.
    std::erase_if(places, [&](DtVector64 const& place) { return !(distance(place) <= range); });
    std::ranges::sort(places, {}, distance);
    return places;
}
