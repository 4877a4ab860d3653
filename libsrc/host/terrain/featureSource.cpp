/*
 * Searches a shared list of features in its order, at once through select() or on a worker through
 * startQuery(). A LoadJob takes the search to the worker, and its promise brings the features, or
 * the exception that ended the search, to the set that startQuery() returned.
 */
#include "host/terrain/featureSource.h"

#include "host/terrain/asyncJobManager.h"

#include <boost/make_shared.hpp>

namespace Dorvane {
namespace {

class LoadJob : public DtAsyncManagedJob {
public:
    explicit LoadJob(std::function<std::vector<DtFeature>()> load) : load_(std::move(load)) {}

    std::future<std::vector<DtFeature>> features() { return features_.get_future(); }

private:
    void process() override
    {
        if (DtAsyncJobHandle const entry = getEntry()) {
            entry->setState(DtAsyncJobEntry::Running);
            // Precedes the change to Complete, so whoever sees that state finds the features
            // ready.
            features_.set_value(load_());
            entry->setState(DtAsyncJobEntry::Complete, std::make_shared<DtAsyncJobResult>());
        }
    }

    void handleException() override
    {
        features_.set_exception(std::current_exception());
        if (DtAsyncJobHandle const entry = getEntry())
            entry->setState(DtAsyncJobEntry::Failed);
    }

    std::function<std::vector<DtFeature>()> load_;
    std::promise<std::vector<DtFeature>> features_;
};

} // namespace

DtFeatureSource::DtFeatureSource(Features features, std::string const& type, DtAsyncJobManager& jobs)
    : features_(std::move(features)),
      ofType_(type.empty() ? DtQuery(true) : DtHasAttributeValue::Create(DtFeature::typeKey, type)), jobs_(jobs)
{
}

std::vector<DtFeature> DtFeatureSource::select(DtQuery const& query, std::optional<DtFeatureGeometry> area) const
{
    // The area came by value, so this draws the map once for all features without touching the
    // caller's geometry.
    if (area)
        area->prepare();
    std::vector<DtFeature> selected;
    for (DtFeature const& feature : *features_)
        if (ofType_.matches(feature) && query.matches(feature) && (!area || area->intersects(feature.geometry())))
            selected.push_back(feature);
    return selected;
}

boost::shared_ptr<DtFeatureSet> DtFeatureSource::startQuery(DtQuery const& query,
                                                            std::optional<DtFeatureGeometry> const& area) const
{
    // The job holds its own copy of the source, which shares the feature list and so keeps it
    // alive.
    auto job = std::make_unique<LoadJob>([source = *this, query, area] { return source.select(query, area); });
    // Taken before the job is moved away to the manager.
    auto features = job->features().share();
    return boost::make_shared<DtFeatureSet>(std::move(features), jobs_.submit(std::move(job)));
}

} // namespace Dorvane
