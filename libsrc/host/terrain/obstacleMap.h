// Widened obstacles on a map, as a path search sees them: walls not to cross, and corners to go round.
// For the host layer's source files only.
#pragma once

#include "host/geo/geos.h"
#include "host/terrain/areaFeatureSetAdapter.h"
#include "host/terrain/mapPlane.h"

namespace Dorvane {

class DtObstacleMap {
public:
    DtObstacleMap(DtAreaFeatureSetAdapter const& obstacles, DtMapPlane const& plane);
    ~DtObstacleMap();

    /// Each lies just clear of the walls.
    std::vector<DtVector64> corners() const;
    bool isOpen(DtVector64 const& point) const;
    bool crossesWall(DtVector64 const& from, DtVector64 const& to) const;
    /// The closest place to the point along each wall, just clear of it. The way there may be blocked.
    std::vector<DtVector64> exits(DtVector64 const& point) const;
    /// The point itself when it is in the open, and the closest open one when it is merely too near an obstacle.
    /// Nothing when it is inside one, or one is in the way.
    std::optional<DtVector64> wayOut(DtVector64 const& point) const;

private:
    struct Walls;

    DtGeos::Geometry obstacles_;
    DtGeos::Geometry widened_;
    DtGeos::Geometry cleared_; ///< A little wider still.
    std::unique_ptr<Walls const> walls_;
};

} // namespace Dorvane
