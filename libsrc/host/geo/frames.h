// Vectors, rotations and the frames they live in. Units are metres and radians throughout.
//
//   geocentric    earth-centred, earth-fixed, on WGS 84
//   topocentric   north, east, down at some location
//   body          forward, right, down of some object
#pragma once

#include "host/util/text.h"

#include <Eigen/Geometry>

#include <optional>

using DtVector64 = Eigen::Vector3d;
/// A direction-cosine matrix.
using DtDcm = Eigen::Matrix3d;

/// "x,y,z", exact.
DtString DtVectorToString(DtVector64 const& vector);
std::optional<DtVector64> DtVectorFromString(DtString const& text);

/// An orientation: turned by psi, then raised by theta, then rolled by phi.
struct DtTaitBryan {
    double psi = 0;
    double theta = 0;
    double phi = 0;

    static DtTaitBryan fromDcm(DtDcm const& bodyToReference);
    /// Takes body vectors into the frame that the angles refer to.
    DtDcm dcm() const;
    DtString string() const { return DtVectorToString({psi, theta, phi}); }

    bool operator==(DtTaitBryan const&) const = default;
};

/// The same direction in [0, 2 pi).
double DtNormalizeHeading(double angle);

struct DtGeodeticCoord {
    double lat = 0;
    double lon = 0;
    double alt = 0; ///< Above the ellipsoid.

    static DtGeodeticCoord fromGeocentric(DtVector64 const& geocentric);
    DtVector64 geocentric() const;
    /// Takes north-east-down vectors at this point into geocentric ones.
    DtDcm topoToGeoc() const;

    bool operator==(DtGeodeticCoord const&) const = default;
};

/// Takes geocentric points into the north-east-down frame that has its origin at the given point.
Eigen::Isometry3d DtGeocToTopoTransform(DtGeodeticCoord const& origin);
