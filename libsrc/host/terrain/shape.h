// The vertices of a geometry as plain data. GEOS fills caches inside its geometries even when it only reads them,
// so threads share shapes, and each makes a GEOS geometry of its own for the length of one computation.
// For the host layer's source files only.
#pragma once

#include "host/geo/geos.h"

#include <functional>
#include <vector>

namespace Dorvane {

struct DtShape {
    GEOSGeomTypes kind = GEOS_POLYGON;
    std::vector<DtVector64> vertices; ///< Of a point, a line or a closed ring.
    std::vector<DtShape> parts;       ///< A polygon's rings, the outer one first, or a collection's members.

    /// Leaves out empty parts, and takes a collection of one for its member. A missing height is NaN.
    static DtShape fromGeos(GEOSGeometry const* geometry);
    DtGeos::Geometry toGeos() const;

    bool empty() const { return vertices.empty() && parts.empty(); }
    /// Without the vertices that only close rings.
    std::vector<DtVector64> allVertices() const;
    DtShape transformed(std::function<DtVector64(DtVector64 const&)> const& transform) const;
};

/// The point of each geometry that is closest to the other, without a height. Neither may be empty.
std::pair<DtVector64, DtVector64> DtNearestPoints(GEOSGeometry const& first, GEOSGeometry const& second);

} // namespace Dorvane
