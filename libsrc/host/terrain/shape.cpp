/*
 * Copies GEOS geometries into plain trees of vertices and builds GEOS geometries from them again.
 * Both directions recurse: a polygon keeps its rings as parts and a collection its members, while
 * points, lines and rings hold vertices directly. GEOS objects live in owning handles except at
 * the moment a constructor takes over the parts. DtNearestPoints uses the same vertex reader for
 * the pair of points that GEOS returns.
 */
#include "host/terrain/shape.h"

namespace Dorvane {
namespace {

using DtGeos::context;

std::vector<DtVector64> verticesOf(GEOSGeometry const* line)
{
    GEOSCoordSequence const* const sequence = GEOSGeom_getCoordSeq_r(context(), line);
    unsigned size = 0;
    if (!sequence || !GEOSCoordSeq_getSize_r(context(), sequence, &size))
        DtGeos::throwLastError();
    std::vector<DtVector64> vertices(size);
    for (unsigned i = 0; i < size; ++i)
        GEOSCoordSeq_getXYZ_r(context(), sequence, i, &vertices[i].x(), &vertices[i].y(), &vertices[i].z());
    return vertices;
}

void addRing(DtShape& polygon, GEOSGeometry const* ring)
{
    // An empty ring adds no part, so a ring in a shape read from GEOS has vertices.
    auto vertices = verticesOf(ring);
    if (vertices.empty())
        return;
    // GEOS takes a ring for closed when its ends differ in z, but in another projection they would then gape.
    vertices.back() = vertices.front();
    polygon.parts.push_back({GEOS_LINEARRING, std::move(vertices), {}});
}

/// For the GEOS constructors, which take over their parts.
std::vector<GEOSGeometry*> releasedParts(DtShape const& shape)
{
    // All parts are built under ownership first, so that a failure halfway frees those already
    // made. With the space reserved, the releasing loop below cannot throw and lose one.
    std::vector<DtGeos::Geometry> owned;
    for (DtShape const& part : shape.parts)
        owned.push_back(part.toGeos());
    std::vector<GEOSGeometry*> released;
    released.reserve(owned.size());
    for (DtGeos::Geometry& part : owned)
        released.push_back(part.release());
    return released;
}

} // namespace

DtShape DtShape::fromGeos(GEOSGeometry const* geometry)
{
    // An empty geometry of whatever type becomes the default shape, a polygon without parts.
    if (DtGeos::holds(GEOSisEmpty_r(context(), geometry)))
        return {};

    DtShape shape{static_cast<GEOSGeomTypes>(GEOSGeomTypeId_r(context(), geometry)), {}, {}};
    switch (shape.kind) {
    case GEOS_POINT:
        return {GEOS_POINT, verticesOf(geometry), {}};
    case GEOS_LINESTRING:
    case GEOS_LINEARRING:
        // A ring on its own is read as a line. Only a polygon's parts get the ring kind.
        return {GEOS_LINESTRING, verticesOf(geometry), {}};
    case GEOS_POLYGON:
        addRing(shape, GEOSGetExteriorRing_r(context(), geometry));
        for (int i = 0; i < GEOSGetNumInteriorRings_r(context(), geometry); ++i)
            addRing(shape, GEOSGetInteriorRingN_r(context(), geometry, i));
        return shape;
    default:
        // Multi-geometries and collections. Of a multipolygon with one polygon and one empty
        // member, the polygon alone is returned.
        for (int i = 0; i < GEOSGetNumGeometries_r(context(), geometry); ++i)
            if (DtShape part = fromGeos(GEOSGetGeometryN_r(context(), geometry, i)); !part.empty())
                shape.parts.push_back(std::move(part));
        return shape.parts.size() == 1 ? shape.parts.front() : shape;
    }
}

DtGeos::Geometry DtShape::toGeos() const
{
    // Every empty shape becomes an empty polygon, whatever its kind, so the polygon branch below
    // can count on an outer ring.
    if (empty())
        return DtGeos::own(GEOSGeom_createEmptyPolygon_r(context()));
    if (kind == GEOS_POINT)
        return DtGeos::point(vertices.front());
    if (kind == GEOS_LINESTRING)
        return DtGeos::lineString(vertices);
    if (kind == GEOS_LINEARRING)
        return DtGeos::ring(vertices);

    auto members = releasedParts(*this);
    auto const count = static_cast<unsigned>(members.size());
    // The first part is the outer ring and the rest are holes: three rings give one outer ring and
    // count - 1 = 2 holes. GEOS takes over the parts but not the array that lists them.
    return DtGeos::own(kind == GEOS_POLYGON
                           ? GEOSGeom_createPolygon_r(context(), members.front(), members.data() + 1, count - 1)
                           : GEOSGeom_createCollection_r(context(), kind, members.data(), count));
}

std::vector<DtVector64> DtShape::allVertices() const
{
    std::vector<DtVector64> all = vertices;
    // The last vertex of a ring repeats the first, so a square's five vertices give four. The ring
    // must not be empty.
    if (kind == GEOS_LINEARRING)
        all.pop_back();
    for (DtShape const& part : parts) {
        auto const more = part.allVertices();
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

// The closing vertex of a ring is transformed on its own, so the ring stays closed only if the
// transform gives equal results for equal vertices.
DtShape DtShape::transformed(std::function<DtVector64(DtVector64 const&)> const& transform) const
{
    DtShape result{kind, {}, {}};
    result.vertices.reserve(vertices.size());
    for (DtVector64 const& vertex : vertices)
        result.vertices.push_back(transform(vertex));
    for (DtShape const& part : parts)
        result.parts.push_back(part.transformed(transform));
    return result;
}

std::pair<DtVector64, DtVector64> DtNearestPoints(GEOSGeometry const& first, GEOSGeometry const& second)
{
    GEOSCoordSequence* const ends = GEOSNearestPoints_r(context(), &first, &second);
    // GEOS returns null when either geometry is empty, as well as on failure.
    if (!ends)
        DtGeos::throwLastError();
    // The new line takes over the sequence, and the temporary handle frees both once the vertices
    // are copied.
    auto vertices = verticesOf(DtGeos::own(GEOSGeom_createLineString_r(context(), ends)).get());
    // NaN marks the height as missing, as it does in fromGeos.
    vertices.front().z() = vertices.back().z() = std::numeric_limits<double>::quiet_NaN();
    return {vertices.front(), vertices.back()};
}

} // namespace Dorvane
