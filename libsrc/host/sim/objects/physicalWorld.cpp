#include "host/sim/objects/physicalWorld.h"

#include "host/sim/objects/object.h"

// Boost.Geometry 1.74 includes headers that Boost itself has deprecated.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <unordered_set>

namespace {

namespace geometry = boost::geometry;

using Point = geometry::model::point<double, 3, geometry::cs::cartesian>;
using Box = geometry::model::box<Point>;
using Entry = std::pair<Box, DtZyrObject*>;

/// The tree multiplies its boxes' edges, which must not overflow. Whatever lies farther out is filed at this bound.
Point bounded(DtVector64 const& point)
{
    constexpr double bound = 1e12;
    DtVector64 const inside = point.unaryExpr([](double value) { return std::fmin(std::fmax(value, -bound), bound); });
    return {inside.x(), inside.y(), inside.z()};
}

Box boxOf(DtExtent const& extent)
{
    // A corner that has overflowed to NaN may be out of order.
    Box box(bounded(extent.min()), bounded(extent.min()));
    geometry::expand(box, bounded(extent.max()));
    return box;
}

} // namespace

struct DtPhysicalWorld::Index {
    void unfile(DtZyrObject* object)
    {
        if (auto const filed = boxes.extract(object))
            tree.remove(Entry(filed.mapped(), object));
    }

    void fileMovedObjects()
    {
        // Not clear(), which would sweep as many buckets as the set has ever needed, at every search.
        for (DtZyrObject* const object : std::exchange(moved, {})) {
            unfile(object);
            Box const box = boxOf(object->stateRepository().extent());
            boxes.emplace(object, box);
            tree.insert(Entry(box, object));
        }
    }

    geometry::index::rtree<Entry, geometry::index::rstar<16>> tree;
    std::unordered_map<DtZyrObject*, Box> boxes;
    std::unordered_set<DtZyrObject*> moved;
};

DtExtent extentOfSphere(DtSphere const& sphere)
{
    DtVector64 const reach = DtVector64::Constant(sphere.radius);
    return {sphere.centerVector - reach, sphere.centerVector + reach};
}

DtPhysicalWorld::DtPhysicalWorld(DtCoordinateConverter const& converter)
    : converter_(converter), index_(std::make_unique<Index>())
{
}

DtPhysicalWorld::~DtPhysicalWorld() = default;

std::vector<DtZyrObject*> DtPhysicalWorld::getZyrObjects(DtExtent const& extent)
{
    index_->fileMovedObjects();
    std::vector<Entry> entries;
    index_->tree.query(geometry::index::intersects(boxOf(extent)), std::back_inserter(entries));

    std::vector<DtZyrObject*> objects(entries.size());
    std::ranges::transform(entries, objects.begin(), &Entry::second);
    std::ranges::sort(objects, {}, &DtZyrObject::objectId);
    return objects;
}

void DtPhysicalWorld::objectMoved(DtZyrObject& object)
{
    index_->moved.insert(&object);
}

void DtPhysicalWorld::objectRemoved(DtZyrObject& object)
{
    index_->moved.erase(&object);
    index_->unfile(&object);
}
