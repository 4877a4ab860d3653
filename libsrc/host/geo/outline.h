// Lines through locations, seen from above. Altitudes play no part in a search, and an answer has the line's own.
#pragma once

#include "host/geo/location.h"

#include <span>

/// Metres by which a location that is on a line may miss it on a map.
inline constexpr double DtOutlineTolerance = 1e-3;

/// How far east and north of the origin a location lies, both taken at the ellipsoid, and its altitude.
DtVector64 DtOnMapAround(DtLocation3D const& origin, DtLocation3D const& location);

/// The line has at least one vertex. Both throw for a location that is not finite.
DtLocation3D DtClosestPointOnLine(std::span<DtLocation3D const> line, DtLocation3D const& location);
/// Where the straight way from one location to the other first meets the line, if it does.
std::optional<DtLocation3D> DtFirstCrossing(std::span<DtLocation3D const> line, DtLocation3D const& from,
                                            DtLocation3D const& to);
