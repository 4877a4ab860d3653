/*
 * Answers queries over one list of features, either by handing out a source that searches it or by
 * searching at once and building a planner's input from the geometries found. The list is set at
 * construction and shared by pointer with each source.
 */
#include "host/terrain/terrainInterface.h"

using namespace Dorvane;

DtTerrainInterface::DtTerrainInterface(boost::shared_ptr<DtProj const> localProj, std::vector<DtFeature> features,
                                       DtAStarGraph::Ground ground)
    : localProj_(std::move(localProj)), features_(std::make_shared<std::vector<DtFeature>>(std::move(features))),
      ground_(std::move(ground))
{
}

std::unique_ptr<DtFeatureSource> DtTerrainInterface::featureSource(std::string const& query)
{
    return std::make_unique<DtFeatureSource>(features_, query, jobs_);
}

DtAreaFeatureSetAdapter DtTerrainInterface::areaFeatureSet(DtAreaFeatureSetAdapter::Config const& config,
                                                           boost::shared_ptr<DtFeatureGeometry const> const& region)
{
    // Unless points and paths are wanted too, only areas pass. A null region becomes nullopt,
    // which sets no spatial limit.
    DtQuery const query = config.pointsAndPaths ? DtQuery(true) : DtHasGeometry::Create(DtFeatureGeometry::Type::Area);
    return {geometries(config.query, query, region ? std::optional(*region) : std::nullopt), config.buffer};
}

DtAStarGraph DtTerrainInterface::graph(std::string const& query)
{
    return {geometries(query, DtHasGeometry::Create(DtFeatureGeometry::Type::Path), std::nullopt), ground_};
}

std::vector<DtFeatureGeometry> DtTerrainInterface::geometries(std::string const& type, DtQuery const& query,
                                                              std::optional<DtFeatureGeometry> const& region)
{
    std::vector<DtFeatureGeometry> found;
    // Here the empty text yields nothing, although featureSource() takes it for all features:
    // graph("") therefore prefers no paths.
    if (!type.empty())
        for (DtFeature const& feature : featureSource(type)->select(query, region))
            found.push_back(feature.geometry());
    return found;
}
