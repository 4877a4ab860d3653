/*
 * Keeps a point as latitude, longitude and altitude, and works on it in the frame that suits the
 * question. Distances and vector sums are straight lines in geocentric coordinates. Tests seen
 * from above use a flat map in metres round one of the points.
 */
#include "host/geo/location.h"

#include "host/geo/geos.h"
#include "host/geo/outline.h"

#include <algorithm>

void DtLocation3D::getGeocentricCoords(double& x, double& y, double& z) const
{
    DtVector64 const geocentric = getGeocentric();
    x = geocentric.x();
    y = geocentric.y();
    z = geocentric.z();
}

void DtLocation3D::setGeocentric(double x, double y, double z)
{
    geodetic_ = DtGeodeticCoord::fromGeocentric({x, y, z});
}

bool DtLocation3D::isFinite() const
{
    return std::isfinite(getLat()) && std::isfinite(getLon()) && std::isfinite(getAlt());
}

double DtLocation3D::distanceToLocation3D(DtLocation3D const& other) const
{
    return vectorGeocToLoc3D(other).getLength();
}

bool DtLocation3D::isNearLocation3D(DtLocation3D const& other, double distance) const
{
    return distanceToLocation3D(other) <= distance;
}

// Puts this location at the map's origin and asks whether the polygon comes within the tolerance
// of it. The product of the down axes is the cosine of the angle between them: 0.5 at 60 degrees
// passes, 0 at 90 is refused.
bool DtLocation3D::isInsidePolygon(std::vector<DtLocation3D> const& polygon) const
{
    if (polygon.size() < 3 || !isFinite() || !std::ranges::all_of(polygon, &DtLocation3D::isFinite))
        return false;
    // A map shows the far side of the earth on top of the near one.
    if (geodetic_.topoToGeoc().col(2).dot(polygon.front().geodetic_.topoToGeoc().col(2)) <= 0)
        return false;

    std::vector<DtVector64> outline;
    outline.reserve(polygon.size());
    for (DtLocation3D const& vertex : polygon)
        outline.push_back(DtOnMapAround(*this, vertex));
    return DtGeos::areWithin(*DtGeos::polygon(outline), *DtGeos::point({0, 0, 0}), DtOutlineTolerance);
}

bool DtLocation3D::isLeftOfLine(DtLocation3D const& from, DtLocation3D const& to) const
{
    DtVector64 const along = DtOnMapAround(from, to);
    return along.cross(DtOnMapAround(from, *this)).z() > DtOutlineTolerance * along.head<2>().norm();
}

DtVector3D DtLocation3D::vectorToLoc3D(DtLocation3D const& other) const
{
    return vectorGeocToLoc3D(other).makeVector3DAtLoc(*this);
}

DtVectorGeoc3D DtLocation3D::vectorGeocToLoc3D(DtLocation3D const& other) const
{
    return DtVectorGeoc3D(other.getGeocentric() - getGeocentric());
}

DtLocation3D DtLocation3D::addVector3D(DtVector3D const& vector) const
{
    // The vector is read in this location's own axes. The step is straight, so 500 m north from
    // the ellipsoid ends about 2 cm above it.
    return addVectorGeoc3D(vector.makeVectorGeoc3DAtLoc(*this));
}

DtLocation3D DtLocation3D::addVectorGeoc3D(DtVectorGeoc3D const& vector) const
{
    return DtLocation3D(DtVector64(getGeocentric() + vector.geocVector()));
}

DtString DtLocation3D::serialize() const
{
    return DtVectorToString({getLat(), getLon(), getAlt()});
}

bool DtLocation3D::deserialize(DtString const& text)
{
    auto const fields = DtVectorFromString(text);
    if (fields)
        geodetic_ = {fields->x(), fields->y(), fields->z()};
    return fields.has_value();
}

std::ostream& operator<<(std::ostream& stream, DtLocation3D const& location)
{
    return stream << location.objectType() << '(' << location.serialize() << ')';
}
