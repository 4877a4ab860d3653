/*
 * Searches for cover along the obstacles' outlines, a limited amount in each step. The first step
 * lists the places within range, the nearest first, and next_ remembers how far the search has
 * come. A place with footing goes to the point callback, and a wanted one gets a path, which goes
 * to the path callback. The search ends when that callback declines more or the places run out.
 */
#include "host/nav/navArea.h"
#include "host/nav/navGround.h"

#include <boost/make_shared.hpp>

namespace {

/// Effort is counted in places looked at.
constexpr int effortPerStep = 100;
// With the loop's own count a planned path costs 21, so a step plans at most five.
constexpr int effortOfPlan = 20;

class CoverQuery : public DtNavAreaQuery {
public:
    CoverQuery(DtNavGround ground, DtVector64 const& position, double spacing, double range,
               DtNavArea::PointCallback pointCallback, DtNavArea::PathCallback pathCallback, void* userData)
        : ground_(std::move(ground)), position_(ground_.frameToMap(position)), spacing_(spacing), range_(range),
          pointCallback_(pointCallback), pathCallback_(pathCallback), userData_(userData)
    {
    }

private:
    void work() override
    {
        // True in the first step only, since each step takes at least one place or finishes.
        // Listing them here lets a DtException fail the query instead of reaching the caller of
        // findCover().
        if (next_ == 0)
            places_ = DtNearestFirst(ground_.placesAlongWalls(spacing_), position_, range_);
        for (int effort = 0; effort < effortPerStep; ++effort) {
            if (next_ == places_.size())
                return finish(!found_.empty());
            DtVector64& place = places_[next_++];
            auto const footing = ground_.footingAt(place);
            if (!footing)
                continue;
            // Set before the callback, which may trace lines of sight from this height.
            place.z() = footing->altitude;
            if (!pointCallback_(ground_.toFrame(place), ground_.terrain(), userData_))
                continue;

            effort += effortOfPlan;
            auto const path = ground_.toFrame(ground_.path(position_, place, false));
            if (path.empty())
                continue;
            found_.push_back(path.back());
            if (!pathCallback_(path, userData_))
                return finish(true);
        }
    }

    // Must stay declared before position_, whose initialiser calls it.
    DtNavGround ground_;
    DtVector64 position_;
    double spacing_;
    double range_;
    DtNavArea::PointCallback pointCallback_;
    DtNavArea::PathCallback pathCallback_;
    void* userData_;
    std::vector<DtVector64> places_;
    std::size_t next_ = 0;
};

} // namespace

DtNavArea::Query DtNavArea::findCover(DtString const& parameterName, DtVector64 const& position, double spacing,
                                      double range, PointCallback pointCallback, PathCallback pathCallback,
                                      void* userData)
{
    return enqueue(boost::make_shared<CoverQuery>(groundFor(parameterName), position, spacing, range, pointCallback,
                                                  pathCallback, userData));
}
