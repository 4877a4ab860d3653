// A navigation area as one query sees it: a map in metres east and north of its centre, with the obstacles widened
// for whoever asks. For this folder's source files only.
#pragma once

#include "host/nav/navAreaDescription.h"
#include "host/sim/services/terrainService.h"
#include "host/terrain/obstacleMap.h"

class DtNavGround {
public:
    /// The frame takes the query's own coordinates into the local ones.
    DtNavGround(DtNavAreaDescription const& area, DtTerrainService& terrain, DtString const& parameterName,
                Eigen::Isometry3d const& frame);

    DtNavAreaDescription const& area() const { return area_; }
    DtTerrainService const& terrain() const { return terrain_; }

    DtVector64 toMap(DtLocation3D const& location) const { return plane_.toMap(location.geodLocation()); }
    DtVector64 localToMap(DtVector64 const& local) const;
    DtVector64 frameToMap(DtVector64 const& point) const { return localToMap(frame_ * point); }
    DtLocation3D toLocation(DtVector64 const& place) const { return DtLocation3D(plane_.fromMap(place)); }
    DtVector64 toFrame(DtVector64 const& place) const;
    std::vector<DtVector64> toFrame(std::vector<DtVector64> places) const;

    std::optional<DtTerrainSurface> groundAt(DtVector64 const& place) const;
    /// The ground there, if it is in the area, dry, and clear of the obstacles.
    std::optional<DtTerrainSurface> footingAt(DtVector64 const& place);
    /// Places about that far apart, as close to the obstacles as one may stand.
    std::vector<DtVector64> placesAlongWalls(double spacing) const;
    /// Where the ground that is clear of the obstacles comes closest to a place, along each wall that the range
    /// reaches.
    std::vector<DtVector64> exitsNear(DtVector64 const& place, double range);

    /// Empty when there is none.
    std::vector<DtVector64> path(DtVector64 const& from, DtVector64 const& to, bool preferRoads) const;

private:
    Dorvane::DtObstacleMap const& obstacleMap();
    Dorvane::DtFeatureGeometry::Handle<0> toGeometry(DtVector64 const& place) const;

    DtNavAreaDescription const& area_;
    DtTerrainService& terrain_;
    Eigen::Isometry3d frame_;
    DtMapPlane plane_;
    Dorvane::DtAreaFeatureSetAdapter obstacles_;
    std::unique_ptr<Dorvane::DtObstacleMap> obstacleMap_; ///< Drawn when it is first needed.
};

/// Between two places on a map, seen from above.
inline double DtMapDistance(DtVector64 const& from, DtVector64 const& to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

/// Those within the range, the nearest first.
std::vector<DtVector64> DtNearestFirst(std::vector<DtVector64> places, DtVector64 const& centre, double range);
