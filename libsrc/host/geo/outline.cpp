/*
 * Searches lines on a flat map in metres, x east and y north, laid round the line's first vertex.
 * Locations are projected and checked, GEOS searches in two dimensions, and closestTo() turns the
 * place found back into a location. Both searches end there, which is how an answer gets the
 * line's altitude.
 */
#include "host/geo/outline.h"

#include "host/geo/geos.h"
#include "host/util/exception.h"

namespace {

using DtGeos::context;

DtLocation3D atEllipsoid(DtLocation3D const& location)
{
    return {location.getLat(), location.getLon(), 0};
}

DtVector64 finitePlace(DtLocation3D const& origin, DtLocation3D const& location)
{
    DtVector64 place = DtOnMapAround(origin, location);
    if (!place.allFinite())
        throw DtException("A location on the map must be finite.");
    return place;
}

DtGeos::Geometry lineAround(DtLocation3D const& origin, std::span<DtLocation3D const> line)
{
    std::vector<DtVector64> vertices;
    for (DtLocation3D const& vertex : line)
        vertices.push_back(finitePlace(origin, vertex));
    // A line string needs two points, so a single vertex becomes a line of no length.
    if (vertices.size() == 1)
        vertices.push_back(vertices.front());
    return DtGeos::lineString(vertices);
}

/// The point of the line that is closest to a place on the map.
DtLocation3D closestTo(DtVector64 const& place, DtGeos::Geometry const& line, DtLocation3D const& origin)
{
    // Projecting gives the distance along the line to its closest point. Interpolating at that
    // distance gives the point itself, with an altitude between those of the neighbouring
    // vertices.
    double const along = GEOSProject_r(context(), line.get(), DtGeos::point(place).get());
    DtGeos::Geometry const point = DtGeos::own(GEOSInterpolate_r(context(), line.get(), along));
    double east = 0, north = 0, altitude = 0;
    GEOSCoordSeq_getXYZ_r(context(), GEOSGeom_getCoordSeq_r(context(), point.get()), 0, &east, &north, &altitude);

    // The map has east first, the vector north. A level step leaves the curved ellipsoid, so the
    // altitude it ends at is replaced by the line's.
    DtLocation3D location = atEllipsoid(origin).addVector3D({north, east, 0});
    location.setAlt(altitude);
    return location;
}

} // namespace

DtVector64 DtOnMapAround(DtLocation3D const& origin, DtLocation3D const& location)
{
    DtVector3D const vector = atEllipsoid(origin).vectorToLoc3D(atEllipsoid(location));
    return {vector.getEast(), vector.getNorth(), location.getAlt()};
}

DtLocation3D DtClosestPointOnLine(std::span<DtLocation3D const> line, DtLocation3D const& location)
{
    // The map is true round its origin, which is why that is on the line and not at a location that may be far off.
    DtLocation3D const& origin = line.front();
    return closestTo(finitePlace(origin, location), lineAround(origin, line), origin);
}

std::optional<DtLocation3D> DtFirstCrossing(std::span<DtLocation3D const> line, DtLocation3D const& from,
                                            DtLocation3D const& to)
{
    DtLocation3D const& origin = line.front();
    DtGeos::Geometry const onMap = lineAround(origin, line);
    DtGeos::Geometry const way = lineAround(origin, std::array{from, to});
    if (!DtGeos::areWithin(*onMap, *way, DtOutlineTolerance))
        return std::nullopt;

    // GEOS is exact, so a way that only touches the line may have no crossing.
    DtGeos::Geometry const crossings = DtGeos::own(GEOSIntersection_r(context(), onMap.get(), way.get()));
    // The crossing nearest the start is the first one met: if a way from 0 to 10 m is crossed at 3
    // and 7, that is 3. Without a crossing, the line's point closest to the way is taken.
    GEOSCoordSequence* const nearest =
        DtGeos::holds(GEOSisEmpty_r(context(), crossings.get()))
            ? GEOSNearestPoints_r(context(), onMap.get(), way.get())
            : GEOSNearestPoints_r(context(), crossings.get(), DtGeos::point(DtOnMapAround(origin, from)).get());
    if (!nearest)
        DtGeos::throwLastError();
    DtVector64 first = DtVector64::Zero();
    // Index 0 is the point on the geometry that was passed first, the line or its crossings. The
    // sequence is freed before closestTo(), which can throw.
    GEOSCoordSeq_getXY_r(context(), nearest, 0, &first.x(), &first.y());
    GEOSCoordSeq_destroy_r(context(), nearest);
    return closestTo(first, onMap, origin);
}
