/*
 * Turns geodetic coordinates in radians into metres on the map and back through one shared
 * azimuthal equidistant projection, which takes degrees, while the altitude passes through
 * unchanged.
 */
#include "host/terrain/mapPlane.h"

#include "host/util/exception.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>

#include <algorithm>
#include <numbers>

namespace {

constexpr double degree = std::numbers::pi / 180;
// In metres, slightly more than half the equator's 20,037.5 km, so the far side itself still
// passes.
constexpr double distanceToFarSide = 20.04e6;

GeographicLib::AzimuthalEquidistant const& projection()
{
    static GeographicLib::AzimuthalEquidistant const theProjection;
    return theProjection;
}

double latitudeOf(DtGeodeticCoord const& point)
{
    // Rounding in the division could carry a pole just past 90 degrees, for which GeographicLib
    // returns NaN.
    return std::clamp(point.lat / degree, -90.0, 90.0);
}

} // namespace

DtVector64 DtMapPlane::toMap(DtGeodeticCoord const& point) const
{
    double x = 0, y = 0;
    projection().Forward(latitudeOf(centre_), centre_.lon / degree, latitudeOf(point), point.lon / degree, x, y);
    return {x, y, point.alt};
}

DtGeodeticCoord DtMapPlane::fromMap(DtVector64 const& point) const
{
    // Written as a negated comparison so that a NaN coordinate is refused too.
    if (!(std::hypot(point.x(), point.y()) <= distanceToFarSide))
        throw DtException("Geometry is larger than the earth");
    double lat = 0, lon = 0;
    projection().Reverse(latitudeOf(centre_), centre_.lon / degree, point.x(), point.y(), lat, lon);
    return {lat * degree, lon * degree, point.z()};
}
