// Between the locations that scripts know and the geometry of the host's terrain.
#pragma once

#include "host/geo/location.h"
#include "host/sim/services/terrainService.h"
#include "host/sim/simManager.h"
#include "host/terrain/terrainInterface.h"

namespace zyrLua {

inline Dorvane::DtProj const& localProj(DtSimManager& simManager)
{
    return simManager.terrain().terrainInterface().localProj();
}

inline Dorvane::DtFeatureGeometry converted(Dorvane::DtFeatureGeometry geometry, Dorvane::DtProj const& projection)
{
    geometry.convert(projection);
    return geometry;
}

inline std::vector<Dorvane::DtPoint> geocentricPoints(std::vector<DtLocation3D> const& locations)
{
    std::vector<Dorvane::DtPoint> points;
    points.reserve(locations.size());
    for (DtLocation3D const& location : locations)
        points.push_back(location.getGeocentric());
    return points;
}

inline std::vector<DtLocation3D> locationsOf(std::vector<Dorvane::DtPoint> const& points,
                                             Dorvane::DtProj const& projection)
{
    std::vector<DtLocation3D> locations;
    locations.reserve(points.size());
    for (Dorvane::DtPoint const& point : points)
        locations.emplace_back(projection.toGeodetic(point));
    return locations;
}

} // namespace zyrLua
