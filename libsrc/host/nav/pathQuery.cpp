/*
 * Finds a path from start to goal in a single step. A via distance above zero also makes it pass
 * near the via point: the direct path is kept if it already comes close enough, and otherwise a
 * detour is planned in two legs through one spot after another, until one works. If none does, the
 * query fails even though a direct path exists.
 */
#include "host/nav/navArea.h"
#include "host/nav/navGround.h"
#include "host/terrain/shape.h"

#include <boost/make_shared.hpp>

#include <algorithm>

namespace {

class PathQuery : public DtNavAreaQuery {
public:
    PathQuery(DtNavGround ground, DtVector64 const& start, DtVector64 const& goal, bool preferRoads,
              DtVector64 const& via, double viaDistance)
        : ground_(std::move(ground)), start_(ground_.frameToMap(start)), goal_(ground_.frameToMap(goal)),
          preferRoads_(preferRoads), via_(ground_.frameToMap(via)), viaDistance_(viaDistance)
    {
    }

private:
    using Path = std::vector<DtVector64>;

    void work() override
    {
        Path path = ground_.path(start_, goal_, preferRoads_);
        if (!path.empty() && viaDistance_ > 0)
            path = passingVia(path);
        found_ = ground_.toFrame(path);
        finish(!path.empty());
    }

    /// Goes no further out of its way than it must, unless that spot is out of reach.
    Path passingVia(Path const& direct)
    {
        if (!via_.allFinite())
            return {};
        DtVector64 closest = Dorvane::DtNearestPoints(*DtGeos::lineString(direct), *DtGeos::point(via_)).first;
        closest.z() = via_.z();
        if (DtMapDistance(via_, closest) <= viaDistance_)
            return direct;
        // Each spot may cost two plans, so the order matters: the first that can be reached is
        // taken and the rest are not tried.
        for (DtVector64 const& spot : spotsToTry(closest)) {
            if (Path detour = through(withinViaDistance(spot)); !detour.empty())
                return detour;
        }
        return {};
    }

    /// Any ground within the via distance either holds the via point or lies along a wall, so these miss none.
    std::vector<DtVector64> spotsToTry(DtVector64 const& closest)
    {
        auto spots = ground_.exitsNear(via_, viaDistance_);
        // One beyond the via distance has to be drawn in, closer to its wall than a path should come.
        std::ranges::stable_sort(spots, {}, [&](DtVector64 const& spot) {
            // False sorts before true, so spots within the via distance come first, and in each
            // group those nearest the direct path. With a via distance of 5, a spot 4 from the via
            // point goes before one at 6, however close that one is to the path.
            return std::pair(DtMapDistance(via_, spot) > viaDistance_, DtMapDistance(closest, spot));
        });
        // These two go ahead of the exits: the direct path's closest point, which will be drawn in
        // and means the smallest detour, then the via point itself.
        spots.insert(spots.begin(), {closest, via_});
        return spots;
    }

    DtVector64 withinViaDistance(DtVector64 const& place) const
    {
        double const distance = DtMapDistance(via_, place);
        // Moves the place straight towards the via point: from 20 away, with a via distance of 5,
        // it keeps a quarter of the offset. The distance is above zero whenever it divides.
        return distance <= viaDistance_ ? place : DtVector64(via_ + (place - via_) * (viaDistance_ / distance));
    }

    Path through(DtVector64 place)
    {
        auto const ground = ground_.groundAt(place);
        if (!ground)
            return {};
        place.z() = ground->altitude;
        Path path = ground_.path(start_, place, preferRoads_);
        // The second leg is not planned when the first has failed.
        Path const rest = path.empty() ? Path() : ground_.path(place, goal_, preferRoads_);
        if (rest.empty())
            return {};
        // Skips the first vertex of the second leg, which is the spot where the first leg ends.
        path.insert(path.end(), rest.begin() + 1, rest.end());
        return path;
    }

    DtNavGround ground_;
    DtVector64 start_;
    DtVector64 goal_;
    bool preferRoads_;
    DtVector64 via_;
    double viaDistance_;
};

} // namespace

DtNavArea::Query DtNavArea::findPath(DtString const& parameterName, DtVector64 const& start, DtVector64 const& goal,
                                     bool preferRoads, DtVector64 const& via, double viaDistance)
{
    return enqueue(boost::make_shared<PathQuery>(groundFor(parameterName), start, goal, preferRoads, via, viaDistance));
}
