// The solid shape of a terrain, on its map: ground, water, blocks and roads. It never changes, so any thread may ask.
// For this folder's source files only.
#pragma once

#include "host/sim/services/terrainService.h"
#include "host/terrain/terrainDescription.h"

class DtLandscape {
public:
    struct Hit {
        double fraction = 0; ///< Of the way along the line.
        std::string material;
    };

    struct RoadPoint {
        DtVector64 closest;
        DtVector64 segmentEnd;
        double width = 0;
        std::string type;
    };

    explicit DtLandscape(DtTerrainDescription const& description);
    ~DtLandscape();

    bool covers(DtVector64 const& point) const;
    DtVector64 onGround(DtTerrainDescription::Place const& place) const;
    /// From the ground upwards. None outside the terrain.
    std::vector<DtTerrainSurface> surfacesAt(DtVector64 const& point) const;
    /// Where the line first enters the ground or a block. Meant for some tens of metres.
    std::optional<Hit> firstHit(DtVector64 const& from, DtVector64 const& to) const;
    /// Seen from above.
    std::optional<RoadPoint> closestRoad(DtVector64 const& point) const;

private:
    struct Index;

    double groundAltitude(double east, double north) const { return baseAltitude_ + height_(east, north); }

    double baseAltitude_;
    double halfSize_;
    std::function<double(double, double)> height_;
    std::optional<double> waterLevel_;
    std::unique_ptr<Index> index_;
};
