// Features seen as areas to keep away from: the obstacles of a path.
#pragma once

#include "host/terrain/featureGeometry.h"

namespace Dorvane {

struct DtAreaFeatureSetAdapter {
    struct Config {
        std::string query;           ///< A feature type. Here the empty text selects nothing.
        double buffer = 0;           ///< The distance to keep from each feature.
        bool pointsAndPaths = false; ///< They count too, and not only the areas.
    };

    std::vector<DtFeatureGeometry> geometries; ///< Not yet widened.
    double buffer = 0;
};

} // namespace Dorvane
