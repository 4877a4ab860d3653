/*
 * Picks the area's points of interest that lie within range of a position and have footing, the
 * nearest first, all in one step. It fails when there are none.
 */
#include "host/nav/navArea.h"
#include "host/nav/navGround.h"

#include <boost/make_shared.hpp>

namespace {

class PointOfInterestQuery : public DtNavAreaQuery {
public:
    PointOfInterestQuery(DtNavGround ground, DtVector64 const& position, int count, double range)
        : ground_(std::move(ground)), position_(ground_.frameToMap(position)), count_(count), range_(range)
    {
    }

private:
    void work() override
    {
        std::vector<DtVector64> places;
        for (DtLocation3D const& location : ground_.area().pointsOfInterest)
            places.push_back(ground_.toMap(location));
        for (DtVector64 const& place : DtNearestFirst(places, position_, range_)) {
            // A negative count never equals the size, so nothing stops the collecting; a count of
            // 0 matches at once and finds nothing. Points without footing do not use up the count:
            // with a count of 2 and the nearest point under water, the second and third are taken.
            if (std::ssize(found_) != count_ && ground_.footingAt(place))
                found_.push_back(ground_.toFrame(place));
        }
        finish(!found_.empty());
    }

    DtNavGround ground_;
    DtVector64 position_;
    int count_;
    double range_;
};

} // namespace

DtNavArea::Query DtNavArea::findPointsOfInterest(DtString const& parameterName, DtVector64 const& position, int count,
                                                 double range)
{
    return enqueue(boost::make_shared<PointOfInterestQuery>(groundFor(parameterName), position, count, range));
}
