// A terrain that is computed from a description. Any thread may ask it anything, except about dynamic features.
#pragma once

#include "host/sim/services/terrainService.h"
#include "host/terrain/mapPlane.h"
#include "host/terrain/terrainDescription.h"

class DtLandscape;

class DtTerrain : public DtTerrainService {
public:
    explicit DtTerrain(DtTerrainDescription const& description);
    ~DtTerrain() override;

    /// The place on the ground that many metres east and north of the origin.
    DtLocation3D locationAt(double east, double north) const;

    DtCoordinateConverter const& coordinateConverter() const override { return converter_; }
    DtTerrainInterface& terrainInterface() override { return *interface_; }

    bool covers(DtLocation3D const& location) const override;
    std::optional<DtTerrainSurface> groundAt(double lat, double lon) const override;
    std::optional<DtTerrainSurface> surfaceBelow(DtLocation3D const& location) const override;
    std::optional<DtTerrainSurface> surfaceAt(double lat, double lon) const override;

    std::optional<DtTerrainHit> firstHit(DtLocation3D const& from, DtLocation3D const& to) const override;
    std::optional<DtRoadPoint> closestRoad(DtLocation3D const& location, double range) const override;

    std::vector<DtDynamicTerrainFeature> dynamicFeatures(DtLocation3D const& location, double range) const override;
    void changeDynamicTerrain(std::string const& changeType, std::string const& value, DtLocation3D const& location,
                              double range) override;

private:
    Dorvane::DtFeature makeFeature(DtTerrainDescription::Feature const& feature, Dorvane::DtProj const& local) const;
    std::vector<DtTerrainSurface> surfacesAt(double lat, double lon) const;

    DtCoordinateConverter converter_;
    DtMapPlane plane_;
    DtVector64 centre_; ///< Geocentric.
    double radius_;     ///< Of a sphere round the centre that holds the whole terrain.
    std::unique_ptr<DtLandscape const> landscape_;
    std::vector<DtDynamicTerrainFeature> dynamicFeatures_;
    std::unique_ptr<DtTerrainInterface> interface_;
};
