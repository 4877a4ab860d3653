// The terrain's features of one type, ready to be searched.
#pragma once

#include "host/terrain/featureSet.h"
#include "host/terrain/query.h"

class DtAsyncJobManager;

namespace Dorvane {

class DtFeatureSource {
public:
    using Features = std::shared_ptr<std::vector<DtFeature> const>;

    /// The empty type stands for all.
    DtFeatureSource(Features features, std::string const& type, DtAsyncJobManager& jobs);

    /// The features that match the query and reach into the area, in the terrain's order.
    std::vector<DtFeature> select(DtQuery const& query, std::optional<DtFeatureGeometry> area) const;
    /// The same, on a worker. The set outlives this source.
    boost::shared_ptr<DtFeatureSet> startQuery(DtQuery const& query,
                                               std::optional<DtFeatureGeometry> const& area) const;

private:
    Features features_;
    DtQuery ofType_;
    DtAsyncJobManager& jobs_;
};

} // namespace Dorvane
