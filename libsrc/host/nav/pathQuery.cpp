#include "host/nav/navArea.h"
#include "host/nav/navGround.h"
#include "host/terrain/shape.h"

#include <boost/make_shared.hpp>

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
        double const distance = DtMapDistance(via_, closest);
        if (distance <= viaDistance_)
            return direct;
        Path const detour = through(via_ + (closest - via_) * (viaDistance_ / distance));
        return detour.empty() ? through(via_) : detour;
    }

    Path through(DtVector64 place)
    {
        auto const ground = ground_.groundAt(place);
        if (!ground)
            return {};
        place.z() = ground->altitude;
        Path path = ground_.path(start_, place, preferRoads_);
        Path const rest = ground_.path(place, goal_, preferRoads_);
        if (path.empty() || rest.empty())
            return {};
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
