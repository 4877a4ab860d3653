// What a navigation area is made from: a square of the terrain, and what its features mean to someone on the move.
#pragma once

#include "host/geo/location.h"

#include <map>

struct DtNavAreaDescription {
    DtGeodeticCoord centre;
    double size = 0;       ///< The side of the square, which runs north and east.
    std::string obstacles; ///< A feature type.
    std::string roads;     ///< Likewise.

    /// How far to keep from the obstacles, by navigation parameter name.
    std::map<DtString, double> clearances;
    double defaultClearance = 1;

    std::vector<DtLocation3D> pointsOfInterest;

    /// The place is in metres east and north of the centre.
    bool covers(DtVector64 const& place) const
    {
        return std::abs(place.x()) <= size / 2 && std::abs(place.y()) <= size / 2;
    }
};
