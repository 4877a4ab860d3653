/*
 * Moves points between geocentric coordinates and a local frame by one offset and one rotation,
 * whose transpose serves as its inverse.
 */
#include "host/geo/coordinateConverter.h"

DtCoordinateConverter::DtCoordinateConverter(DtGeodeticCoord const& origin)
    : kind_(Kind::Topocentric), origin_(origin.geocentric())
{
    DtDcm const northEastDown = origin.topoToGeoc();
    // Columns north, east, down become east, north, up. Swapping two and negating one keeps the
    // frame right-handed, so this stays a rotation.
    localToGeoc_ << northEastDown.col(1), northEastDown.col(0), -northEastDown.col(2);
}

DtVector64 DtCoordinateConverter::geocentricToLocal(DtVector64 const& geocentric) const
{
    return localToGeoc_.transpose() * (geocentric - origin_);
}

DtVector64 DtCoordinateConverter::localToGeocentric(DtVector64 const& local) const
{
    return origin_ + localToGeoc_ * local;
}

DtDcm DtCoordinateConverter::topoToLocal(DtVector64 const& local) const
{
    return localToGeoc_.transpose() * DtGeodeticCoord::fromGeocentric(localToGeocentric(local)).topoToGeoc();
}
