// Picks, from the places that a navigation area's cover query offers, those that a threat cannot see.
#pragma once

#include "host/geo/coordinateConverter.h"
#include "host/geo/location.h"
#include "host/nav/navAreaQuery.h"

class DtTerrainService;

class DtCoverPointFinder {
public:
    struct CoverPoint {
        DtVector64 position;
        bool isHigh = false; ///< It hides someone who stands, and not only someone who crouches.
    };

    /// The threat is in local coordinates.
    DtCoverPointFinder(DtVector64 const& threat, double minDistanceFromThreat, double minDistanceBetweenPoints,
                       unsigned count, DtCoordinateConverter const& converter);

    static bool pointCallback(DtVector64 const& place, DtTerrainService const& terrain, void* finder);
    static bool pathCallback(DtLocalVertexList const& path, void* finder);

    /// In the order in which they were offered.
    std::vector<CoverPoint> const& coverPoints() const { return coverPoints_; }

private:
    bool wants(DtVector64 const& place, DtTerrainService const& terrain);
    DtLocation3D above(DtVector64 const& place, double height) const;

    DtVector64 threat_;
    double minDistanceFromThreat_;
    double minDistanceBetweenPoints_;
    unsigned count_;
    DtCoordinateConverter converter_;
    CoverPoint candidate_;
    std::vector<CoverPoint> coverPoints_;
};
