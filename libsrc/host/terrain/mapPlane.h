// A flat map of the earth round one point, on which planar geometry can be done in metres: x is east, y is
// north and z is the altitude. Distances are those on the ellipsoid, exact from the centre and true to a
// centimetre between any two points within 10 km of it.
#pragma once

#include "host/geo/frames.h"

class DtMapPlane {
public:
    explicit DtMapPlane(DtGeodeticCoord const& centre = {}) : centre_(centre) {}

    DtVector64 toMap(DtGeodeticCoord const& point) const;
    /// Throws a DtException for a point beyond the far side of the earth.
    DtGeodeticCoord fromMap(DtVector64 const& point) const;

private:
    DtGeodeticCoord centre_;
};
