// Finds the cheapest way round obstacles, where a metre of open ground costs as much as two on a preferred way.
// A plan shares nothing with another, so any number can run side by side.
#pragma once

#include "host/terrain/aStarGraph.h"
#include "host/terrain/algorithmManager.h"
#include "host/terrain/areaFeatureSetAdapter.h"

namespace Dorvane {

class DtPathPlanner {
public:
    explicit DtPathPlanner(DtProj const& projection) : projection_(projection.shared_from_this()) {}

    /// The start, the turns on the ground, and the destination, in the planner's projection. An end that lies within
    /// an obstacle's buffer leaves it by the shortest way. When that leads nowhere, or the buffers shut an end in, the
    /// path goes through as little of them as it can. Empty when the obstacles themselves leave no path, or the search
    /// is cancelled.
    std::vector<DtPoint> planPath(DtFeatureGeometry::Handle<0> const& start,
                                  DtFeatureGeometry::Handle<0> const& destination,
                                  DtAreaFeatureSetAdapter const& obstacles, DtAStarGraph const& graph,
                                  DtAlgorithmManager const& manager) const;

private:
    boost::shared_ptr<DtProj const> projection_;
};

} // namespace Dorvane
