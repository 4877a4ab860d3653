/*
 * Converts points between a projection's own coordinates and geodetic or geocentric ones. With a
 * converter the coordinates are local and go by way of geocentric ones; without, they are
 * longitude, latitude and altitude, and every method branches on that.
 */
#include "host/terrain/proj.h"

namespace Dorvane {

DtProj const& DtProj::Geocentric()
{
    static auto const theProjection = MakeLocal(DtCoordinateConverter());
    return *theProjection;
}

DtProj const& DtProj::Geodetic()
{
    // Held by a shared pointer even as a static, because shared_from_this needs an owner.
    static boost::shared_ptr<DtProj const> const theProjection(new DtProj(std::nullopt));
    return *theProjection;
}

boost::shared_ptr<DtProj const> DtProj::MakeLocal(DtCoordinateConverter const& converter)
{
    return boost::shared_ptr<DtProj const>(new DtProj(converter));
}

DtPoint DtProj::Convert(DtPoint const& point, DtProj const& from, DtProj const& to)
{
    // Compares addresses, so two equal projections made separately still convert.
    if (&from == &to)
        return point;
    // A local target is reached from geocentric coordinates directly, without a detour through
    // latitude and longitude.
    return to.converter_ ? to.converter_->geocentricToLocal(from.toGeocentric(point))
                         : to.fromGeodetic(from.toGeodetic(point));
}

DtGeodeticCoord DtProj::toGeodetic(DtPoint const& point) const
{
    return converter_ ? DtGeodeticCoord::fromGeocentric(converter_->localToGeocentric(point))
                      : DtGeodeticCoord{point.y(), point.x(), point.z()};
}

DtPoint DtProj::fromGeodetic(DtGeodeticCoord const& point) const
{
    return converter_ ? converter_->geocentricToLocal(point.geocentric()) : DtPoint(point.lon, point.lat, point.alt);
}

DtVector64 DtProj::toGeocentric(DtPoint const& point) const
{
    return converter_ ? converter_->localToGeocentric(point) : toGeodetic(point).geocentric();
}

} // namespace Dorvane
