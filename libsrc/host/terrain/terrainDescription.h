// What a terrain is made from. Places are metres east and north of the origin, heights metres above it.
#pragma once

#include "host/geo/coordinateConverter.h"
#include "host/terrain/feature.h"

#include <functional>

struct DtTerrainDescription {
    using Place = Eigen::Vector2d;

    /// It lies on the ground. An area with a "height" attribute is a solid block with a flat roof that high above
    /// its first corner, and a path with a "width" attribute is a road.
    struct Feature {
        std::string type;
        Dorvane::DtFeatureGeometry::Type shape = Dorvane::DtFeatureGeometry::Type::Point;
        std::vector<Place> places;
        Dorvane::DtFeature::Attributes attributes;
    };

    struct DynamicFeature {
        std::string changeType;
        std::string value;
        Place place;
    };

    DtGeodeticCoord origin;
    DtCoordinateConverter::Kind kind = DtCoordinateConverter::Kind::Topocentric;
    double size = 10'000; ///< The side of the square round the origin that the terrain covers.
    /// Of the ground. Any thread may ask.
    std::function<double(double east, double north)> height = [](double, double) { return 0.0; };
    std::optional<double> waterLevel; ///< Water stands wherever the ground is lower.
    std::vector<Feature> features;
    std::vector<DynamicFeature> dynamicFeatures;
};
