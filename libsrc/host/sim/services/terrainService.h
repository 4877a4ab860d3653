// What the simulation asks of its terrain. Altitudes are metres above the ellipsoid. An empty answer to a
// question about a place means that the terrain has no data there.
#pragma once

#include "host/geo/coordinateConverter.h"
#include "host/geo/location.h"

#include <optional>
#include <string>
#include <vector>

class DtTerrainInterface;

struct DtTerrainSurface {
    double altitude = 0;
    std::string material; ///< "ground", "water", or the type of the feature that lies there.
    bool underWater = false;
};

struct DtTerrainHit {
    DtLocation3D location;
    std::string material; ///< As a surface's. Water stops no line.
};

struct DtRoadPoint {
    DtLocation3D closest;
    DtLocation3D segmentEnd; ///< Where the piece of road that holds the point leads.
    double width = 0;
};

/// A part of the terrain that has a state: a door that opens, a roof that collapses.
struct DtDynamicTerrainFeature {
    std::string changeType;
    std::string value;
    DtLocation3D location;
};

class DtTerrainService {
public:
    virtual ~DtTerrainService() = default;

    virtual DtCoordinateConverter const& coordinateConverter() const = 0;
    /// Features, graphs and the workers that plan on them.
    virtual DtTerrainInterface& terrainInterface() = 0;

    virtual bool covers(DtLocation3D const& location) const = 0;
    /// The bare earth, also where water or a building lies on it.
    virtual std::optional<DtTerrainSurface> groundAt(double lat, double lon) const = 0;
    /// The highest surface that is not above the location: a roof, the water or the ground.
    virtual std::optional<DtTerrainSurface> surfaceBelow(DtLocation3D const& location) const = 0;
    /// The highest surface of all.
    virtual std::optional<DtTerrainSurface> surfaceAt(double lat, double lon) const = 0;

    /// Where the straight line first meets the ground or a building, if it does.
    virtual std::optional<DtTerrainHit> firstHit(DtLocation3D const& from, DtLocation3D const& to) const = 0;
    std::optional<DtLocation3D> intersect(DtLocation3D const& from, DtLocation3D const& to) const
    {
        auto const hit = firstHit(from, to);
        return hit ? std::optional(hit->location) : std::nullopt;
    }
    virtual std::optional<DtRoadPoint> closestRoad(DtLocation3D const& location, double range) const = 0;

    virtual std::vector<DtDynamicTerrainFeature> dynamicFeatures(DtLocation3D const& location, double range) const = 0;
    /// Gives the value to every dynamic feature of that change type within the range.
    virtual void changeDynamicTerrain(std::string const& changeType, std::string const& value,
                                      DtLocation3D const& location, double range) = 0;
};
