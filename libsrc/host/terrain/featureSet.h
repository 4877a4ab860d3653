// The features that a query found, once a worker has found them.
#pragma once

#include "host/terrain/asyncJob.h"
#include "host/terrain/feature.h"

#include <functional>
#include <future>

namespace Dorvane {

template <class Feature>
class DtFeatureSetTemplate {
public:
    DtFeatureSetTemplate(std::shared_future<std::vector<Feature>> features, DtAsyncJobHandle loading)
        : features_(std::move(features)), loading_(std::move(loading))
    {
    }

    bool isLoaded(double secondsToWait) const
    {
        return features_.wait_for(std::chrono::duration<double>(secondsToWait)) == std::future_status::ready;
    }

    /// Waits until the set is loaded, and throws whatever the loading threw.
    void forEachFeature(std::function<void(Feature const&)> const& visit) const
    {
        for (Feature const& feature : features_.get())
            visit(feature);
    }

private:
    std::shared_future<std::vector<Feature>> features_;
    DtAsyncJobHandle loading_; ///< A set that is dropped before its turn is never loaded.
};

using DtFeatureSet = DtFeatureSetTemplate<DtFeature>;

} // namespace Dorvane
