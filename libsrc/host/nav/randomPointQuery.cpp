/*
 * Finds random places in a navigation area that obey a set of rules, with a bounded number of
 * draws at a time. findRandomPoints() brings the centre into map coordinates and queues a query;
 * each call of work() then draws candidates, tests them and keeps the good ones. Long runs of
 * misses first widen the ring around the centre, then halve the spacing, and at last end the
 * search. The tests run in map coordinates, and a place is taken to the caller's frame only when
 * it is stored.
 */
#include "host/nav/navArea.h"
#include "host/nav/navGround.h"

// Boost.Geometry includes deprecated headers of its own.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/make_shared.hpp>

#include <numbers>
#include <random>

namespace {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Box = bg::model::box<Point>;

constexpr std::size_t mostPoints = 10'000;
constexpr int drawsPerStep = 200;
/// After so many draws in a row without a point, the ground counts as full.
constexpr int missesUntilFull = 1000;
constexpr int missesUntilWidening = 30;
constexpr double eyeHeight = 1.7;
/// Distances below this are as good as none.
constexpr double tolerance = 0.001;

Point pointOf(DtVector64 const& place)
{
    return {place.x(), place.y()};
}

/// Of the piece that is nearest. Where two meet, the one that has the point more squarely beside it decides.
bool isLeftOf(std::vector<Point> const& line, Point const& point)
{
    double nearest = std::numeric_limits<double>::infinity(), offset = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        Point const &from = line[i - 1], &to = line[i];
        double const distance = bg::distance(point, bg::model::segment<Point>(from, to));
        // The signed distance from the piece's endless line, positive on the left. The floor on
        // the length makes a piece of no length give 0 rather than divide by zero.
        double const toLeft =
            ((to.x() - from.x()) * (point.y() - from.y()) - (to.y() - from.y()) * (point.x() - from.x())) /
            std::max(bg::distance(from, to), tolerance);
        // At a sharp corner both pieces can be equally near and disagree. For the line (0,0),
        // (10,0), (0,1) and the point (12,0.5), the first gives 0.5 and the second about -0.7, so
        // the point is on the right.
        if (distance < nearest - tolerance || (distance < nearest + tolerance && std::abs(toLeft) > std::abs(offset))) {
            nearest = distance;
            offset = toLeft;
        }
    }
    return offset > 0;
}

/// Draws places at random, and keeps those that obey the rules.
class RandomPointQuery : public DtNavAreaQuery {
public:
    RandomPointQuery(DtNavGround ground, DtRandomPointRules const& rules, DtVector64 const& centre, unsigned seed,
                     DtNavArea::CompletionCallback callback, void* userData)
        : ground_(std::move(ground)), rules_(rules), centre_(centre), random_(seed), callback_(callback),
          userData_(userData)
    {
        for (DtVector64 const& vertex : rules.boundary)
            boundary_.push_back(pointOf(ground_.frameToMap(vertex)));
        // Closes the ring and gives it the winding that within() expects, so the vertices may be
        // listed either way round.
        bg::correct(boundary_);
        for (DtVector64 const& vertex : rules.leftOfLine)
            line_.push_back(pointOf(ground_.localToMap(vertex)));
        if (auto const below = ground_.groundAt(centre_); below && rules.accessPoint && !rules.groundClamp)
            height_ = std::max(centre_.z() - below->altitude, 0.0);
        setLimits();
    }

private:
    void setLimits()
    {
        double const half = ground_.area().size / 2;
        box_ = Box({-half, -half}, {half, half});
        // The copy is needed because the result is written to box_ itself. A boundary wholly
        // outside the area leaves no room.
        bool const meetsArea =
            boundary_.empty() || bg::intersection(Box(box_), bg::return_envelope<Box>(boundary_), box_);

        bool const hasDistances = rules_.accessPoint || boundary_.empty();
        if (!hasDistances)
            centre_.head<2>() << std::midpoint(box_.min_corner().x(), box_.max_corner().x()),
                std::midpoint(box_.min_corner().y(), box_.max_corner().y());
        // Reaches past every corner of the area, for these lie only about 1.42 halves from its
        // middle.
        double const acrossArea = DtMapDistance(centre_, DtVector64::Zero()) + 3 * half;
        // The rule's number comes first in min and max, which then pass a NaN on, and the
        // comparison below turns it down.
        least_ = hasDistances ? std::max(rules_.minDistanceFromAccessPoint, 0.0) : 0;
        most_ = hasDistances ? std::min(rules_.maxDistanceFromAccessPoint, acrossArea) : acrossArea;
        reach_ = rules_.tightlyPack ? std::min(least_ + 1, most_) : most_;
        // No two places in the area are as much as 3 halves apart, so a greater spacing would only
        // waste halvings in makeRoom().
        spacing_ = std::min(rules_.minDistanceBetweenPoints, 3 * half);

        auto const isFinite = [](Point const& point) { return std::isfinite(point.x() + point.y()); };
        hasRoom_ = meetsArea && least_ <= most_ && !std::isnan(spacing_) && centre_.allFinite() &&
                   std::ranges::all_of(boundary_, isFinite) && std::ranges::all_of(line_, isFinite);
    }

    void work() override
    {
        for (int draws = 0; draws < drawsPerStep; ++draws) {
            if (!hasRoom_ || std::ssize(found_) >= rules_.count || found_.size() == mostPoints) {
                finish(std::ssize(found_) == rules_.count);
                return callback_(*this, userData_);
            }
            if (keep(draw()))
                misses_ = 0;
            else
                makeRoom();
        }
    }

    double between(double low, double high)
    {
        return low + (high - low) * std::generate_canonical<double, 53>(random_);
    }

    /// From the ring or from the box, whichever wastes fewer draws.
    DtVector64 draw()
    {
        if (std::numbers::pi * (reach_ * reach_ - least_ * least_) > bg::area(box_))
            return {between(box_.min_corner().x(), box_.max_corner().x()),
                    between(box_.min_corner().y(), box_.max_corner().y()), 0};
        // Drawn evenly by area, not by radius, or the places would crowd round the centre. From 0
        // to 10, a draw of half way gives the root of 50, about 7.07, with as much area inside as
        // outside.
        double const radius = std::sqrt(between(least_ * least_, reach_ * reach_));
        double const angle = between(0, 2 * std::numbers::pi);
        return {centre_.x() + radius * std::cos(angle), centre_.y() + radius * std::sin(angle), 0};
    }

    bool keep(DtVector64 place)
    {
        auto const footing = fitsIn(place) ? ground_.footingAt(place) : std::nullopt;
        if (!footing || (rules_.placement != "free" && rules_.placement != footing->material))
            return false;
        place.z() = footing->altitude + height_;
        if (rules_.needLineOfSight && ground_.terrain().intersect(eyeAt(centre_), eyeAt(place)))
            return false;
        kept_.insert(pointOf(place));
        found_.push_back(ground_.toFrame(place));
        return true;
    }

    bool fitsIn(DtVector64 const& place) const
    {
        Point const point = pointOf(place);
        double const distance = DtMapDistance(centre_, place);
        Point neighbour;
        // The tolerance lets a ring of no width work, where rounding could put a place just beside
        // it. The first place has no neighbour, so its query counts 0 and passes.
        return distance >= least_ - tolerance && distance <= reach_ + tolerance &&
               (boundary_.empty() || bg::within(point, boundary_)) && (line_.size() < 2 || isLeftOf(line_, point)) &&
               (spacing_ <= 0 || kept_.query(bg::index::nearest(point, 1), &neighbour) == 0 ||
                bg::distance(point, neighbour) >= spacing_);
    }

    DtLocation3D eyeAt(DtVector64 place) const
    {
        if (auto const below = ground_.groundAt(place))
            place.z() = std::max(place.z(), below->altitude);
        place.z() += eyeHeight;
        return ground_.toLocation(place);
    }

    void makeRoom()
    {
        ++misses_;
        // The reset at 30 keeps the count from reaching 1000 until the ring has its full width. A
        // ring from 0 to 10 grows to 11, and one narrower than 5 grows by 0.5.
        if (reach_ < most_ && misses_ == missesUntilWidening) {
            reach_ = std::min(reach_ + std::max((reach_ - least_) / 10, 0.5), most_);
            misses_ = 0;
        } else if (misses_ == missesUntilFull) {
            // A spacing of 8 becomes 4, with the places already kept still counting as neighbours.
            // Strict rules, no find at all or a spacing that is already negligible end the search
            // instead.
            hasRoom_ = !rules_.strict && !found_.empty() && spacing_ > tolerance;
            spacing_ /= 2;
            misses_ = 0;
        }
    }

    DtNavGround ground_;
    DtRandomPointRules rules_;
    DtVector64 centre_;
    std::mt19937 random_;
    DtNavArea::CompletionCallback callback_;
    void* userData_;

    bg::model::ring<Point> boundary_;
    std::vector<Point> line_;
    Box box_; ///< Holds all of the area that is within the boundary.
    double least_ = 0;
    double most_ = 0;
    double reach_ = 0; ///< Tight packing lets it grow towards the greatest distance.
    double spacing_ = 0;
    double height_ = 0;

    bg::index::rtree<Point, bg::index::quadratic<8>> kept_;
    int misses_ = 0;
    bool hasRoom_ = false;
};

} // namespace

DtNavArea::Query DtNavArea::findRandomPoints(DtString const& parameterName, DtRandomPointRules const& rules,
                                             CompletionCallback callback, void* userData)
{
    DtNavGround ground = groundFor(parameterName);
    // Worked out before the ground is moved into the query. Without an access point, the frame's
    // origin serves when there is an object, and the area's own centre when there is none.
    DtVector64 const centre = rules.accessPoint || object_.isValid()
                                  ? ground.frameToMap(rules.accessPoint.value_or(DtVector64::Zero()))
                                  : ground.toMap(DtLocation3D(description_.centre));
    return enqueue(
        boost::make_shared<RandomPointQuery>(std::move(ground), rules, centre, ++lastSeed_, callback, userData));
}
