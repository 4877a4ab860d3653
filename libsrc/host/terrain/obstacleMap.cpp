/*
 * Holds the obstacles at three widths: their bare union, that union widened by the buffer, and the
 * widened one grown by a further 5 cm. The edges of the second are the walls, kept in an R-tree
 * for crossesWall, and the third supplies corners and exits that do not touch them. Each geometry
 * is built from the one before, so the order of the members matters. The bare union serves wayOut,
 * to tell a point that is merely too near from one that is shut in.
 */
#include "host/terrain/obstacleMap.h"

#include "host/terrain/shape.h"

// Boost.Geometry includes deprecated headers of its own.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

namespace Dorvane {
namespace {

namespace bg = boost::geometry;
using DtGeos::context;
using DtGeos::own;
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Segment = bg::model::segment<Point>;

// Touching counts as intersecting, so a corner on the wall itself would be cut off from every
// other place.
constexpr double clearance = 0.05;
constexpr double largestBuffer = 1e7;

Segment segment(DtVector64 const& from, DtVector64 const& to)
{
    return {{from.x(), from.y()}, {to.x(), to.y()}};
}

DtGeos::Geometry merged(std::vector<DtFeatureGeometry> const& geometries, DtMapPlane const& plane)
{
    DtShape all{GEOS_GEOMETRYCOLLECTION, {}, {}};
    for (DtFeatureGeometry const& geometry : geometries)
        all.parts.push_back(geometry.shapeOn(plane));
    // The union dissolves overlaps, so two obstacles that overlap leave no wall inside their
    // common area.
    return own(GEOSUnaryUnion_r(context(), all.toGeos().get()));
}

/// With square corners, which give the search a fraction of the vertices that round ones would.
DtGeos::Geometry widened(GEOSGeometry const& geometry, double distance)
{
    // NaN fails this test as well. A negative distance of permitted size passes, and is then taken
    // as zero.
    if (!(std::abs(distance) <= largestBuffer))
        throw DtException("The buffer round the obstacles is out of range");
    // In multiples of the distance. A right angle reaches 1.41 and keeps its point, while a corner
    // sharper than 60 degrees would reach beyond 2 and is cut off.
    constexpr double mitreLimit = 2;
    return own(GEOSBufferWithStyle_r(context(), &geometry, std::max(distance, 0.0), 1, GEOSBUF_CAP_SQUARE,
                                     GEOSBUF_JOIN_MITRE, mitreLimit));
}

void addEdges(DtShape const& shape, std::vector<Segment>& edges)
{
    // Starting at 1 gives no edges to a point, nor to a polygon, whose vertices are in its rings.
    for (std::size_t i = 1; i < shape.vertices.size(); ++i)
        edges.push_back(segment(shape.vertices[i - 1], shape.vertices[i]));
    for (DtShape const& part : shape.parts)
        addEdges(part, edges);
}

bool meet(GEOSGeometry const& first, GEOSGeometry const& second)
{
    return DtGeos::holds(GEOSIntersects_r(context(), &first, &second));
}

} // namespace

/// Not GEOS's, all of whose geometries count references in one factory: workers would queue for its cache line.
struct DtObstacleMap::Walls {
    bg::index::rtree<Segment, bg::index::quadratic<8>> index;
};

DtObstacleMap::DtObstacleMap(DtAreaFeatureSetAdapter const& obstacles, DtMapPlane const& plane)
    : obstacles_(merged(obstacles.geometries, plane)), widened_(widened(*obstacles_, obstacles.buffer)),
      cleared_(widened(*widened_, clearance))
{
    std::vector<Segment> edges;
    addEdges(DtShape::fromGeos(widened_.get()), edges);
    walls_ = std::make_unique<Walls>(Walls{{edges.begin(), edges.end()}});
}

DtObstacleMap::~DtObstacleMap() = default;

std::vector<DtVector64> DtObstacleMap::corners() const
{
    return DtShape::fromGeos(cleared_.get()).allVertices();
}

bool DtObstacleMap::isOpen(DtVector64 const& point) const
{
    // A point exactly on the edge of a widened obstacle is not open, since touching counts.
    return !meet(*widened_, *DtGeos::point(point));
}

bool DtObstacleMap::crossesWall(DtVector64 const& from, DtVector64 const& to) const
{
    // The query is lazy and stops at the first wall found. A line wholly inside a widened obstacle
    // meets no edge and so crosses nothing, which is why isOpen has to be asked separately.
    return walls_->index.qbegin(bg::index::intersects(segment(from, to))) != walls_->index.qend();
}

std::vector<DtVector64> DtObstacleMap::exits(DtVector64 const& point) const
{
    std::vector<Segment> edges;
    addEdges(DtShape::fromGeos(cleared_.get()), edges);
    std::vector<DtVector64> places;
    for (auto const& [first, second] : edges) {
        Eigen::Vector2d const from(first.get<0>(), first.get<1>()), to(second.get<0>(), second.get<1>());
        // Projects the point onto the edge and holds it between the ends. For an edge from (0, 0)
        // to (10, 0) and the point (3, 4) this is 30 / 100 = 0.3, so the place is (3, 0).
        double const along = std::clamp((point.head<2>() - from).dot(to - from) / (to - from).squaredNorm(), 0.0, 1.0);
        places.emplace_back(std::lerp(from.x(), to.x(), along), std::lerp(from.y(), to.y(), along), point.z());
    }
    return places;
}

std::optional<DtVector64> DtObstacleMap::wayOut(DtVector64 const& point) const
{
    if (isOpen(point))
        return point;
    auto const here = DtGeos::point(point);
    // The boundary is needed because the point lies inside the area, whose nearest point to it
    // would be the point itself.
    DtVector64 const exit = DtNearestPoints(*own(GEOSBoundary_r(context(), cleared_.get())), *here).first;
    // Tested against the bare obstacles, as the line has to cross a wall to get out. A point
    // inside an obstacle fails here too.
    if (meet(*obstacles_, *DtGeos::lineString(std::array{point, exit})))
        return std::nullopt;
    return exit;
}

} // namespace Dorvane
