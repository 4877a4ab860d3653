// What a path search travels on: the ground, and the ways that it prefers to open ground.
#pragma once

#include "host/terrain/featureGeometry.h"

#include <functional>

namespace Dorvane {

struct DtAStarGraph {
    /// The altitude of the ground at a latitude and longitude, if it is known. Any thread may ask.
    using Ground = std::function<std::optional<double>(double lat, double lon)>;

    std::vector<DtFeatureGeometry> ways; ///< Paths.
    Ground ground;
};

} // namespace Dorvane
