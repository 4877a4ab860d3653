// The coordinates in which a feature geometry is held. Every projection is owned by a shared pointer.
#pragma once

#include "host/geo/coordinateConverter.h"

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

namespace Dorvane {

using DtPoint = DtVector64;

class DtProj : public boost::enable_shared_from_this<DtProj> {
public:
    static DtProj const& Geocentric();
    /// Longitude as x and latitude as y, in radians, and the altitude as z.
    static DtProj const& Geodetic();
    /// A terrain's local coordinates.
    static boost::shared_ptr<DtProj const> MakeLocal(DtCoordinateConverter const& converter);

    static DtPoint Convert(DtPoint const& point, DtProj const& from, DtProj const& to);

    DtGeodeticCoord toGeodetic(DtPoint const& point) const;
    DtPoint fromGeodetic(DtGeodeticCoord const& point) const;
    DtVector64 toGeocentric(DtPoint const& point) const;

private:
    explicit DtProj(std::optional<DtCoordinateConverter> converter) : converter_(std::move(converter)) {}

    std::optional<DtCoordinateConverter> converter_; ///< None for the geodetic projection.
};

} // namespace Dorvane
