// Converts between geocentric coordinates and a terrain's local ones, in which the host does its own work.
#pragma once

#include "host/geo/frames.h"

class DtCoordinateConverter {
public:
    enum class Kind {
        Topocentric = 1, ///< x east, y north, z up, from an origin.
        Geocentric = 4,  ///< Local coordinates are the geocentric ones.
    };

    /// A geocentric frame.
    DtCoordinateConverter() = default;
    /// A topocentric frame.
    explicit DtCoordinateConverter(DtGeodeticCoord const& origin);

    Kind kind() const { return kind_; }

    DtVector64 geocentricToLocal(DtVector64 const& geocentric) const;
    DtVector64 localToGeocentric(DtVector64 const& local) const;

    /// Takes north-east-down vectors at a local point into local ones.
    DtDcm topoToLocal(DtVector64 const& local) const;

private:
    Kind kind_ = Kind::Geocentric;
    DtVector64 origin_ = DtVector64::Zero();
    DtDcm localToGeoc_ = DtDcm::Identity();
};
