/*
 * Tells which surfaces lie at a point, what a line hits first and which road is nearest, on a
 * square of ground with flat-roofed blocks and roads. The constructor turns areas that have a
 * height into blocks and paths that have a width into straight road pieces. The trees hold only
 * boxes and segments, each with its position in a vector; a query takes candidates from a tree and
 * then looks at the full entry. Roofs, surfaces and hits all rest on the same groundAltitude().
 */
#include "host/terrain/landscape.h"

// Boost.Geometry includes deprecated headers of its own.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/distance.hpp>
#include <boost/geometry/algorithms/envelope.hpp>
#include <boost/geometry/geometries/geometries.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <algorithm>
#include <numeric>

namespace {

namespace bg = boost::geometry;
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Segment = bg::model::segment<Point>;
using Place = DtTerrainDescription::Place;
using Shape = Dorvane::DtFeatureGeometry::Type;

/// A line that rests on a surface does not enter it.
constexpr double skin = 1e-3;
/// The steps in which a line is followed: anything thinner may be missed.
constexpr double stepOverGround = 5;
constexpr double stepNearBlocks = 0.25;
// Each one halves the gap, so 20 of them narrow a step of 5 metres to about 5 micrometres.
constexpr int bisections = 20;

// The roof is an altitude, not a height above the ground, and is the same over the whole outline.
struct Block {
    bg::model::ring<Point> outline;
    double roof = 0;
    std::string type;
};

struct RoadPiece {
    Place from;
    Place to;
    double width = 0;
    std::string type;
};

template <class Vector>
Point pointOf(Vector const& vector)
{
    return {vector.x(), vector.y()};
}

std::optional<double> numberOf(DtTerrainDescription::Feature const& feature, char const* key)
{
    // A missing attribute and one held as text both count as no number; text is not parsed.
    auto const found = feature.attributes.find(key);
    if (found == feature.attributes.end() || std::holds_alternative<std::string>(found->second))
        return std::nullopt;
    return std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : std::get<double>(found->second);
}

} // namespace

struct DtLandscape::Index {
    template <class Geometry>
    using Tree = bg::index::rtree<std::pair<Geometry, std::size_t>, bg::index::quadratic<8>>;

    void addBlock(DtTerrainDescription::Feature const& feature, double roof)
    {
        Block block{{}, roof, feature.type};
        for (Place const& corner : feature.places)
            block.outline.push_back(pointOf(corner));
        // Closes the ring and gives it the direction that covered_by() expects.
        bg::correct(block.outline);
        // The size before the push is the position that the block is about to take.
        blockTree.insert({bg::return_envelope<Box>(block.outline), blocks.size()});
        blocks.push_back(std::move(block));
    }

    void addRoad(DtTerrainDescription::Feature const& feature, double width)
    {
        for (std::size_t i = 1; i < feature.places.size(); ++i) {
            Place const &from = feature.places[i - 1], &to = feature.places[i];
            // A piece without length would make closestRoad() divide by zero.
            if (from == to)
                continue;
            roadTree.insert({Segment(pointOf(from), pointOf(to)), roads.size()});
            roads.push_back({from, to, width, feature.type});
        }
    }

    std::vector<Block const*> blocksNear(DtVector64 const& from, DtVector64 const& to) const
    {
        std::vector<std::pair<Box, std::size_t>> hits;
        // The corners are sorted because a box needs its lowest one first. Only bounding boxes are
        // compared, so callers must still test the outline.
        blockTree.query(bg::index::intersects(Box(pointOf(from.cwiseMin(to)), pointOf(from.cwiseMax(to)))),
                        std::back_inserter(hits));
        std::vector<Block const*> found;
        found.reserve(hits.size());
        for (auto const& hit : hits)
            found.push_back(&blocks[hit.second]);
        return found;
    }

    std::vector<Block> blocks;
    Tree<Box> blockTree;
    std::vector<RoadPiece> roads;
    Tree<Segment> roadTree;
};

DtLandscape::DtLandscape(DtTerrainDescription const& description)
    : baseAltitude_(description.origin.alt), halfSize_(description.size / 2), height_(description.height),
      waterLevel_(description.waterLevel), index_(std::make_unique<Index>())
{
    for (auto const& feature : description.features) {
        // Measured from the ground at the first corner: ground at 120 and a height of 10 put the
        // whole roof at 130, even on a slope. The ground members must be set by now.
        if (auto const height = numberOf(feature, "height"); height && feature.shape == Shape::Area)
            index_->addBlock(feature, onGround(feature.places.at(0)).z() + *height);
        if (auto const width = numberOf(feature, "width"); width && feature.shape == Shape::Path)
            index_->addRoad(feature, *width);
    }
}

DtLandscape::~DtLandscape() = default;

bool DtLandscape::covers(DtVector64 const& point) const
{
    return std::abs(point.x()) <= halfSize_ && std::abs(point.y()) <= halfSize_;
}

DtVector64 DtLandscape::onGround(Place const& place) const
{
    return {place.x(), place.y(), groundAltitude(place.x(), place.y())};
}

std::vector<DtTerrainSurface> DtLandscape::surfacesAt(DtVector64 const& point) const
{
    if (!covers(point))
        return {};

    double const ground = groundAltitude(point.x(), point.y());
    auto const road = closestRoad(point);
    bool const onRoad = road && (road->closest - point).head<2>().norm() <= road->width / 2;
    // The water level counts from the base altitude: with a base of 100 and a level of 5, ground
    // at 103 is flooded and water lies at 105.
    bool const flooded = waterLevel_ && ground < baseAltitude_ + *waterLevel_;

    std::vector<DtTerrainSurface> surfaces{{ground, onRoad ? road->type : "ground", flooded}};
    if (flooded)
        surfaces.push_back({baseAltitude_ + *waterLevel_, "water", false});
    for (Block const* block : index_->blocksNear(point, point))
        if (block->roof > ground && bg::covered_by(pointOf(point), block->outline))
            surfaces.push_back({block->roof, block->type, false});
    // Water and roofs are listed only when above the ground, so the ground comes first, and
    // firstHit() relies on that.
    std::ranges::sort(surfaces, {}, &DtTerrainSurface::altitude);
    return surfaces;
}

std::optional<DtLandscape::Hit> DtLandscape::firstHit(DtVector64 const& from, DtVector64 const& to) const
{
    auto const blocks = index_->blocksNear(from, to);
    DtVector64 const line = to - from;
    auto const materialAt = [&](double fraction) -> std::optional<std::string> {
        DtVector64 const point(from.x() + line.x() * fraction, from.y() + line.y() * fraction,
                               from.z() + line.z() * fraction + skin);
        if (!covers(point))
            return std::nullopt;
        if (point.z() < groundAltitude(point.x(), point.y()))
            return surfacesAt(point).front().material;
        for (Block const* block : blocks)
            if (point.z() < block->roof && bg::covered_by(pointOf(point), block->outline))
                return block->type;
        return std::nullopt;
    };

    // At least one step, so that a line without length does not divide by zero. A line of 12
    // metres takes 3 steps of 4 metres, or 48 of 0.25 when any block's box is near.
    double const steps = std::max(1.0, std::ceil(line.norm() / (blocks.empty() ? stepOverGround : stepNearBlocks)));
    for (int step = 0; step <= steps; ++step) {
        auto const material = materialAt(step / steps);
        if (!material)
            continue;
        Hit hit{step / steps, *material};
        // The last sample that was free, while the hit's fraction is always inside something; the
        // halving keeps both true. At step 0 the two coincide and the hit stays at the start.
        double open = std::max(step - 1, 0) / steps;
        for (int i = 0; i < bisections; ++i) {
            double const middle = std::midpoint(open, hit.fraction);
            if (auto const nearer = materialAt(middle))
                hit = {middle, *nearer};
            else
                open = middle;
        }
        return hit;
    }
    return std::nullopt;
}

std::optional<DtLandscape::RoadPoint> DtLandscape::closestRoad(DtVector64 const& point) const
{
    std::pair<Segment, std::size_t> nearest;
    if (index_->roadTree.query(bg::index::nearest(pointOf(point), 1), &nearest) == 0)
        return std::nullopt;
    RoadPiece const& road = index_->roads[nearest.second];
    Place const along = road.to - road.from;
    // The foot of the perpendicular, kept within the piece: from (0, 0) to (10, 0), the point (4,
    // 3) gives 40 / 100 = 0.4, and (14, 3) gives 1.4, cut to 1.
    double const fraction = std::clamp((point.head<2>() - road.from).dot(along) / along.squaredNorm(), 0.0, 1.0);
    return RoadPoint{onGround(road.from + along * fraction), onGround(road.to), road.width, road.type};
}
