/*
 * Turns vectors, angles and earth positions into one another, with GeographicLib doing the
 * ellipsoid's arithmetic. Angles are in degrees only around the calls to that library. A geodetic
 * point yields both a position and a set of axes, which the transform at the end joins.
 */
#include "host/geo/frames.h"

#include <GeographicLib/Geocentric.hpp>

#include <algorithm>
#include <numbers>

namespace {

constexpr double degree = std::numbers::pi / 180;

/// GeographicLib answers NaN beyond the poles, where rounding alone can take a latitude.
double latitudeInDegrees(double lat)
{
    return std::clamp(lat / degree, -90.0, 90.0);
}

} // namespace

DtString DtVectorToString(DtVector64 const& vector)
{
    return DtString(vector.x()) + "," + DtString(vector.y()) + "," + DtString(vector.z());
}

std::optional<DtVector64> DtVectorFromString(DtString const& text)
{
    auto const fields = text.tokenize(',');
    if (fields.size() != 3)
        return std::nullopt;
    auto const x = fields[0].toDouble(), y = fields[1].toDouble(), z = fields[2].toDouble();
    if (!x || !y || !z)
        return std::nullopt;
    return DtVector64(*x, *y, *z);
}

// The first column is the body's forward axis, and its down part is minus the sine of theta.
// Rounding can take that entry just past 1, where asin without the clamp gives NaN.
DtTaitBryan DtTaitBryan::fromDcm(DtDcm const& m)
{
    // Eigen's eulerAngles() keeps the first angle in [0, pi], which would turn a westward heading upside down.
    return {std::atan2(m(1, 0), m(0, 0)), std::asin(std::clamp(-m(2, 0), -1.0, 1.0)), std::atan2(m(2, 1), m(2, 2))};
}

DtDcm DtTaitBryan::dcm() const
{
    using Eigen::AngleAxisd;
    // The rightmost factor acts first, so a body vector is rolled, then pitched, then turned. With
    // psi alone at 90 degrees, forward (1, 0, 0) becomes (0, 1, 0).
    return DtDcm(AngleAxisd(psi, DtVector64::UnitZ()) * AngleAxisd(theta, DtVector64::UnitY()) *
                 AngleAxisd(phi, DtVector64::UnitX()));
}

double DtNormalizeHeading(double angle)
{
    constexpr double turn = 2 * std::numbers::pi;
    double const remainder = std::fmod(angle, turn);
    // fmod keeps the sign, so -pi/2 needs a turn added and becomes 3 pi/2. For a remainder like
    // -1e-20 that sum rounds to a whole turn, which the second fmod brings to 0.
    return remainder < 0 ? std::fmod(remainder + turn, turn) : remainder;
}

DtGeodeticCoord DtGeodeticCoord::fromGeocentric(DtVector64 const& geocentric)
{
    DtGeodeticCoord point;
    GeographicLib::Geocentric::WGS84().Reverse(geocentric.x(), geocentric.y(), geocentric.z(), point.lat, point.lon,
                                               point.alt);
    return {point.lat * degree, point.lon * degree, point.alt};
}

DtVector64 DtGeodeticCoord::geocentric() const
{
    DtVector64 point;
    GeographicLib::Geocentric::WGS84().Forward(latitudeInDegrees(lat), lon / degree, alt, point.x(), point.y(),
                                               point.z());
    return point;
}

DtDcm DtGeodeticCoord::topoToGeoc() const
{
    DtVector64 unused;
    std::vector<double> entries(9);
    GeographicLib::Geocentric::WGS84().Forward(latitudeInDegrees(lat), lon / degree, alt, unused.x(), unused.y(),
                                               unused.z(), entries);
    // The library stores its matrix by rows, with east, north and up as the columns.
    Eigen::Map<Eigen::Matrix<double, 3, 3, Eigen::RowMajor> const> const eastNorthUp(entries.data());
    DtDcm northEastDown;
    northEastDown << eastNorthUp.col(1), eastNorthUp.col(0), -eastNorthUp.col(2);
    return northEastDown;
}

Eigen::Isometry3d DtGeocToTopoTransform(DtGeodeticCoord const& origin)
{
    Eigen::Isometry3d topoToGeoc = Eigen::Isometry3d::Identity();
    topoToGeoc.linear() = origin.topoToGeoc();
    topoToGeoc.translation() = origin.geocentric();
    return topoToGeoc.inverse();
}
