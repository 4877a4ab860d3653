/*
 * Holds vertices in a projection and computes with them on a flat map, through GEOS. A computation
 * asks map() for a drawing of the geometry on a plane centred on it, passes that to GEOS and lifts
 * a resulting shape back into the projection. A second operand is drawn on the first one's plane,
 * and for set operations and predicates the two are then snapped together. Copies share their
 * vertices, which are not changed in place: convert() puts a new shape in their stead and drops
 * the map that prepare() kept.
 */
#include "host/terrain/featureGeometry.h"

#include "host/terrain/mapPlane.h"
#include "host/terrain/shape.h"
#include "host/terrain/wkt.h"

#include <algorithm>
#include <array>

namespace Dorvane {
namespace {

using DtGeos::context;
using DtGeos::own;

/// Far above what changing the projection does to a vertex, and far below what anyone means.
constexpr double snapDistance = 1e-3;
/// Leaves room to square a coordinate.
constexpr double largestCoordinate = 1e15;
/// A box that reaches farther would begin to wrap round the earth.
constexpr double largestBoxExtent = 5e6;
constexpr int segmentsPerQuarterCircle = 8;

double checked(double value)
{
    // Negated so that NaN, which is not less than or equal to anything, is refused along with the
    // infinities.
    if (!(std::abs(value) <= largestCoordinate))
        throw DtException("Geometry needs finite coordinates and distances");
    return value;
}

/// By its length, as a geocentric vertex is saved with nearly all of that in its altitude.
DtVector64 checkedVertex(DtVector64 const& vertex)
{
    // One NaN among the coordinates makes the whole length NaN, so a vertex without a height is
    // refused too; lift() therefore fills in heights before it builds a geometry.
    checked(vertex.norm());
    return vertex;
}

// Takes the centre in geocentric space rather than averaging longitudes, so that points at 179 and
// -179 degrees give a map at 180 and not at 0. Heights are dropped first, as they would pull the
// centre aside.
DtMapPlane planeRound(DtFeatureGeometry const& geometry)
{
    Eigen::AlignedBox3d bounds;
    for (DtPoint const& point : geometry.pointsWithoutHeight())
        bounds.extend(geometry.projection().toGeocentric(point));
    return bounds.isEmpty() ? DtMapPlane() : DtMapPlane(DtGeodeticCoord::fromGeocentric(bounds.center()));
}

// Picks a vertex and does not interpolate: with heights of 0 at x = 0 and 10 at x = 10, a point at
// x = 4 gets 0, since 16 is less than 36.
double heightOfNearest(std::vector<DtVector64> const& vertices, DtVector64 const& point)
{
    auto const distance = [&](DtVector64 const& vertex) {
        double const east = vertex.x() - point.x(), north = vertex.y() - point.y();
        return east * east + north * north;
    };
    auto const nearest = std::ranges::min_element(vertices, {}, distance);
    return nearest == vertices.end() ? 0 : nearest->z();
}

bool isCollection(DtShape const& shape)
{
    // Relies on the numbering of the GEOS types, where point, line, ring and polygon come before
    // the multiple kinds.
    return shape.kind > GEOS_POLYGON;
}

} // namespace

/// A geometry drawn on the map that is centred on it, where GEOS can work on it.
class DtFeatureGeometry::Map {
public:
    explicit Map(DtFeatureGeometry const& geometry)
        : projection_(geometry.projection_), plane_(planeRound(geometry)), shape_(geometry.shapeOn(plane_))
    {
    }

    DtMapPlane const& plane() const { return plane_; }
    // Builds a new GEOS geometry at each call, so threads that share a prepared map do not share a
    // GEOS object.
    DtGeos::Geometry geos() const { return shape_.toGeos(); }

    /// Takes a shape off this map.
    DtFeatureGeometry lift(DtShape const& shape) const
    {
        auto const original = shape_.allVertices();
        auto const lifted = [&](DtVector64 const& vertex) {
            double const height = std::isnan(vertex.z()) ? heightOfNearest(original, vertex) : vertex.z();
            return projection_->fromGeodetic(plane_.fromMap({vertex.x(), vertex.y(), height}));
        };
        return {shape.transformed(lifted), *projection_};
    }

    template <class Operation, class... Arguments>
    DtFeatureGeometry derive(Operation operation, Arguments... arguments) const
    {
        return lift(DtShape::fromGeos(own(operation(context(), geos().get(), arguments...)).get()));
    }

    template <class Operation>
    DtFeatureGeometry combine(Operation operation, DtFeatureGeometry const& other) const
    {
        auto const [mine, theirs] = snappedTo(other);
        return lift(DtShape::fromGeos(own(operation(context(), mine.get(), theirs.get())).get()));
    }

    template <class Predicate>
    bool relate(Predicate predicate, DtFeatureGeometry const& other) const
    {
        auto const [mine, theirs] = snappedTo(other);
        // GEOS predicates answer 0 or 1, or 2 for an error, which a plain conversion to bool would
        // take for true.
        return DtGeos::holds(predicate(context(), mine.get(), theirs.get()));
    }

    template <class Measure>
    double measure(Measure measure) const
    {
        double value = 0;
        if (!measure(context(), geos().get(), &value))
            DtGeos::throwLastError();
        return value;
    }

private:
    /// GEOS is exact, so without this a geometry would not even equal its own copy in another projection.
    std::pair<DtGeos::Geometry, DtGeos::Geometry> snappedTo(DtFeatureGeometry const& other) const
    {
        auto const mine = geos();
        // The other geometry moves first, onto this one, and this one then snaps to the moved
        // copy. If each snapped to the other's original, two vertices close together could swap
        // places instead of meeting.
        auto theirs = own(GEOSSnap_r(context(), other.shapeOn(plane_).toGeos().get(), mine.get(), snapDistance));
        auto snapped = own(GEOSSnap_r(context(), mine.get(), theirs.get(), snapDistance));
        return {std::move(snapped), std::move(theirs)};
    }

    boost::shared_ptr<DtProj const> projection_;
    // Must stay declared before the shape: members are initialised in that order, and the shape is
    // drawn on this plane.
    DtMapPlane plane_;
    DtShape shape_;
};

DtFeatureGeometry::DtFeatureGeometry() : DtFeatureGeometry({}, DtProj::Geocentric()) {}

// The factories, convert() and lift() all end here, so this one check serves them all. The
// projection must already be owned by a shared pointer, or shared_from_this() throws.
DtFeatureGeometry::DtFeatureGeometry(DtShape const& shape, DtProj const& projection)
    : projection_(projection.shared_from_this()), shape_(std::make_shared<DtShape>(shape.transformed(checkedVertex)))
{
}

DtFeatureGeometry DtFeatureGeometry::MakePoint(DtPoint const& point, DtProj const& projection)
{
    return {{GEOS_POINT, {point}, {}}, projection};
}

DtFeatureGeometry DtFeatureGeometry::MakePath(std::vector<DtPoint> const& vertices, DtProj const& projection)
{
    if (vertices.size() < 2)
        throw DtException("A path needs at least 2 points");
    return {{GEOS_LINESTRING, vertices, {}}, projection};
}

DtFeatureGeometry DtFeatureGeometry::MakeArea(std::vector<DtPoint> const& outline, DtProj const& projection)
{
    if (outline.size() < 3)
        throw DtException("An area needs at least 3 points");
    DtShape ring{GEOS_LINEARRING, outline, {}};
    // Three vertices are closed even if the last repeats the first, so a ring has at least four: A
    // B C becomes A B C A, A B A becomes A B A A, and A B C A stays.
    if (outline.size() == 3 || outline.front() != outline.back())
        ring.vertices.push_back(outline.front());
    return {{GEOS_POLYGON, {}, {std::move(ring)}}, projection};
}

DtFeatureGeometry DtFeatureGeometry::MakeBox(Handle<0> const& centre, double eastExtent, double northExtent,
                                             double heading)
{
    DtGeodeticCoord const middle = centre.projection().toGeodetic(centre.points().front());
    // A negative extent becomes 0, and one that is too large, even an infinite one, becomes the
    // largest; neither throws.
    double const east = checked(std::clamp(eastExtent, 0.0, largestBoxExtent));
    double const north = checked(std::clamp(northExtent, 0.0, largestBoxExtent));
    // With x east and y north a positive angle turns counterclockwise, hence the minus: a heading
    // of pi/2 takes (0, 1) to (1, 0), from north to east.
    Eigen::AngleAxisd const turn(-checked(heading), DtVector64::UnitZ());

    std::vector<DtPoint> corners;
    for (auto const& [x, y] : {std::pair{-east, -north}, {east, -north}, {east, north}, {-east, north}}) {
        DtGeodeticCoord const corner = DtMapPlane(middle).fromMap(turn * DtVector64(x, y, middle.alt));
        corners.push_back(centre.projection().fromGeodetic(corner));
    }
    return MakeArea(corners, centre.projection());
}

DtFeatureGeometry DtFeatureGeometry::FromWKT(std::string const& text, DtProj const& projection)
{
    return {DtReadWkt(text), projection};
}

std::string DtFeatureGeometry::ToString(Type type)
{
    constexpr std::array names{"point", "path", "area", "collection", "unknown"};
    return names.at(static_cast<std::size_t>(type));
}

void DtFeatureGeometry::convert(DtProj const& projection)
{
    if (&projection == projection_.get())
        return;
    auto const converted = [&](DtPoint const& point) { return DtProj::Convert(point, *projection_, projection); };
    *this = {shape_->transformed(converted), projection};
}

// Copies made afterwards share the map, but earlier ones do not get it. As this writes to the
// object, call it before other threads use that same object.
void DtFeatureGeometry::prepare()
{
    prepared_ = map();
}

std::shared_ptr<DtFeatureGeometry::Map const> DtFeatureGeometry::map() const
{
    return prepared_ ? prepared_ : std::make_shared<Map const>(*this);
}

DtShape DtFeatureGeometry::shapeOn(DtMapPlane const& plane) const
{
    return shape_->transformed([&](DtPoint const& point) { return plane.toMap(projection_->toGeodetic(point)); });
}

DtFeatureGeometry::Type DtFeatureGeometry::type() const
{
    // Comes first, so that an empty shape is unknown whatever its kind.
    if (isEmpty())
        return Type::Unknown;
    if (isCollection(*shape_))
        return Type::Collection;
    return shape_->kind == GEOS_POINT ? Type::Point : shape_->kind == GEOS_POLYGON ? Type::Area : Type::Path;
}

std::string DtFeatureGeometry::description() const
{
    unsigned const count = numberOfPoints();
    return ToString(type()) + " with " + DtString(count) + (count == 1 ? " vertex" : " vertices");
}

std::string DtFeatureGeometry::toWKT() const
{
    return DtWriteWkt(*shape_);
}

bool DtFeatureGeometry::isValid() const
{
    // GEOS calls an empty geometry valid, so that case is settled beforehand.
    return !isEmpty() && DtGeos::holds(GEOSisValid_r(context(), map()->geos().get()));
}

bool DtFeatureGeometry::isEmpty() const
{
    return shape_->empty();
}

unsigned DtFeatureGeometry::dimension() const
{
    return isEmpty() ? 0 : static_cast<unsigned>(GEOSGeom_getDimensions_r(context(), shape_->toGeos().get()));
}

unsigned DtFeatureGeometry::numberOfPoints() const
{
    return static_cast<unsigned>(points().size());
}

unsigned DtFeatureGeometry::numberOfSubGeometries() const
{
    return static_cast<unsigned>(subGeometries().size());
}

// Meant for an area, whose parts are its outline and its holes; a collection's parts are its
// members instead.
unsigned DtFeatureGeometry::numberOfRings() const
{
    return static_cast<unsigned>(shape_->parts.size());
}

std::vector<DtPoint> DtFeatureGeometry::points() const
{
    return shape_->allVertices();
}

std::vector<DtPoint> DtFeatureGeometry::pointsWithoutHeight() const
{
    auto lowered = points();
    for (DtPoint& point : lowered) {
        // A geocentric vertex spreads its height over all three coordinates, so it is taken out by
        // way of latitude and longitude.
        DtGeodeticCoord const geodetic = projection_->toGeodetic(point);
        point = projection_->fromGeodetic({geodetic.lat, geodetic.lon, 0});
    }
    return lowered;
}

std::optional<DtPoint> DtFeatureGeometry::singlePointWithHeight() const
{
    return isPoint() ? std::optional(shape_->vertices.front()) : std::nullopt;
}

std::vector<DtFeatureGeometry> DtFeatureGeometry::subGeometries() const
{
    std::vector<DtFeatureGeometry> members;
    // A member that is itself a collection is not taken apart. An empty geometry that is no
    // collection yields nothing.
    if (isCollection(*shape_))
        for (DtShape const& part : shape_->parts)
            members.push_back({part, *projection_});
    else if (!isEmpty())
        members.push_back(*this);
    return members;
}

DtFeatureGeometry DtFeatureGeometry::simplify(double tolerance) const
{
    return map()->derive(GEOSTopologyPreserveSimplify_r, checked(tolerance));
}

DtFeatureGeometry DtFeatureGeometry::buffer(double distance) const
{
    return map()->derive(GEOSBuffer_r, checked(distance), segmentsPerQuarterCircle);
}

DtFeatureGeometry DtFeatureGeometry::extent() const
{
    return map()->derive(GEOSEnvelope_r);
}

DtFeatureGeometry DtFeatureGeometry::centroid() const
{
    return map()->derive(GEOSGetCentroid_r);
}

DtFeatureGeometry DtFeatureGeometry::convexHull() const
{
    return map()->derive(GEOSConvexHull_r);
}

DtFeatureGeometry DtFeatureGeometry::boundary() const
{
    return map()->derive(GEOSBoundary_r);
}

DtFeatureGeometry::Handle<2> DtFeatureGeometry::asArea() const
{
    // A path of two vertices fails in MakeArea(), and a point or a collection fails in the handle.
    return Handle<2>(isPath() ? MakeArea(points(), *projection_) : *this);
}

DtFeatureGeometry DtFeatureGeometry::unionWith(DtFeatureGeometry const& other) const
{
    // An empty geometry hands back the other as it stands, in the other's projection, so a union
    // can be built up from a default-constructed one.
    return isEmpty() ? other : map()->combine(GEOSUnion_r, other);
}

DtFeatureGeometry DtFeatureGeometry::intersectionWith(DtFeatureGeometry const& other) const
{
    return map()->combine(GEOSIntersection_r, other);
}

DtFeatureGeometry DtFeatureGeometry::differenceWith(DtFeatureGeometry const& other) const
{
    return map()->combine(GEOSDifference_r, other);
}

bool DtFeatureGeometry::equals(DtFeatureGeometry const& other) const
{
    // Compares the places covered, so the order of the vertices and their heights play no part.
    return map()->relate(GEOSEquals_r, other);
}

bool DtFeatureGeometry::intersects(DtFeatureGeometry const& other) const
{
    return map()->relate(GEOSIntersects_r, other);
}

bool DtFeatureGeometry::overlaps(DtFeatureGeometry const& other) const
{
    return map()->relate(GEOSOverlaps_r, other);
}

bool DtFeatureGeometry::crosses(DtFeatureGeometry const& other) const
{
    return map()->relate(GEOSCrosses_r, other);
}

// Unlike contains(), this also holds for a point that lies on an area's edge.
bool DtFeatureGeometry::covers(DtFeatureGeometry const& other) const
{
    return map()->relate(GEOSCovers_r, other);
}

bool DtFeatureGeometry::within(DtFeatureGeometry const& other) const
{
    return map()->relate(GEOSWithin_r, other);
}

bool DtFeatureGeometry::touches(DtFeatureGeometry const& other) const
{
    return map()->relate(GEOSTouches_r, other);
}

bool DtFeatureGeometry::contains(DtFeatureGeometry const& other) const
{
    return map()->relate(GEOSContains_r, other);
}

double DtFeatureGeometry::length() const
{
    return map()->measure(GEOSLength_r);
}

double DtFeatureGeometry::area() const
{
    return map()->measure(GEOSArea_r);
}

double DtFeatureGeometry::distanceTo(DtFeatureGeometry const& other, DtProj const& projection) const
{
    double distance = 0;
    // The projection governs only how the point is held, and does not change the distance.
    closestPointTo(other, projection, distance);
    return distance;
}

DtFeatureGeometry DtFeatureGeometry::closestPointTo(DtFeatureGeometry const& other, DtProj const& projection,
                                                    double& distance) const
{
    if (isEmpty() || other.isEmpty())
        throw DtException("An empty geometry has no distance");
    auto const mine = map();
    auto const [from, to] = DtNearestPoints(*mine->geos(), *other.shapeOn(mine->plane()).toGeos());
    // Measured as seen from above: a point 100 metres straight over another is at distance 0.
    distance = (to - from).head<2>().norm();
    DtFeatureGeometry closest = mine->lift({GEOS_POINT, {from}, {}});
    closest.convert(projection);
    return closest;
}

} // namespace Dorvane
