// A terrain's features, and the workers that search them and plan among them. Any thread may call.
//
//     auto const path = DtPathPlanner(terrain.localProj())
//         .planPath(start, destination, terrain.areaFeatureSet({"building", 2.0}), terrain.graph("road"), manager);
#pragma once

#include "host/terrain/aStarGraph.h"
#include "host/terrain/areaFeatureSetAdapter.h"
#include "host/terrain/asyncJobManager.h"
#include "host/terrain/featureSource.h"

class DtTerrainInterface {
public:
    DtTerrainInterface(boost::shared_ptr<Dorvane::DtProj const> localProj, std::vector<Dorvane::DtFeature> features,
                       Dorvane::DtAStarGraph::Ground ground);

    Dorvane::DtProj const& localProj() const { return *localProj_; }

    /// The query text is a feature type, and the empty text stands for all.
    std::unique_ptr<Dorvane::DtFeatureSource> featureSource(std::string const& query);
    /// With a region, only the features that reach into it.
    Dorvane::DtAreaFeatureSetAdapter
    areaFeatureSet(Dorvane::DtAreaFeatureSetAdapter::Config const& config,
                   boost::shared_ptr<Dorvane::DtFeatureGeometry const> const& region = nullptr);
    /// Prefers the paths of that feature type. With the empty text it prefers none.
    Dorvane::DtAStarGraph graph(std::string const& query);

    DtAsyncJobHandle submit(std::unique_ptr<DtAsyncManagedJob> job) { return jobs_.submit(std::move(job)); }
    DtAsyncJobManager& jobManager() { return jobs_; }

private:
    std::vector<Dorvane::DtFeatureGeometry> geometries(std::string const& type, Dorvane::DtQuery const& query,
                                                       std::optional<Dorvane::DtFeatureGeometry> const& region);

    boost::shared_ptr<Dorvane::DtProj const> localProj_;
    Dorvane::DtFeatureSource::Features features_;
    Dorvane::DtAStarGraph::Ground ground_;
    DtAsyncJobManager jobs_; ///< Last, so that its jobs end before what they read is destroyed.
};
