/*
 * Searches a navigation area for places that give cover from a threat. start() creates a finder
 * and a query that reports to it through callbacks. Once the base job's run() sees the query
 * complete, takeAnswer() converts the finder's points into locations, and result() lists them for
 * the script with their isHigh flag.
 */
#include "zyrLua/luaNavCoverPointJob.h"

#include "host/nav/coverPointFinder.h"
#include "host/nav/navArea.h"
#include "host/sim/services/terrainService.h"
#include "host/sim/simManager.h"
#include "runtime/value.h"

#include <boost/make_shared.hpp>

namespace {

/// Between the places that the search looks at.
constexpr double searchSpacing = 2;

} // namespace

boost::shared_ptr<DtLuaNavCoverPointJob>
DtLuaNavCoverPointJob::Make(DtSimManager* simManager, DtString parameterName, DtLocation3D const& position,
                            DtLocation3D const& threat, double minDistanceFromThreat, double minDistanceBetweenPoints,
                            double range, unsigned count)
{
    return launch(new DtLuaNavCoverPointJob(simManager, std::move(parameterName), position, threat,
                                            minDistanceFromThreat, minDistanceBetweenPoints, range, count));
}

DtAsciiSerializable* DtLuaNavCoverPointJob::creator()
{
    return new DtLuaNavCoverPointJob;
}

DtLuaNavCoverPointJob::DtLuaNavCoverPointJob(DtSimManager* simManager, DtString parameterName,
                                             DtLocation3D const& position, DtLocation3D const& threat,
                                             double minDistanceFromThreat, double minDistanceBetweenPoints,
                                             double range, unsigned count)
    : DtLuaNavJobWith(simManager, std::move(parameterName), position)
{
    // The values go to the fields of own_ by position, so the order here must follow their
    // declaration.
    own_ = {minDistanceFromThreat, minDistanceBetweenPoints, range, threat, count};
}

void DtLuaNavCoverPointJob::start()
{
    // Must come first: it lets go of an earlier query before the finder that the query points to
    // is replaced below.
    DtLuaNavJob::start();
    own_.coverPoints.clear();
    // Outside any area the job is already complete with a message when this returns null. An area
    // is found only through a simulation manager, so simManager() can be used below without a
    // check.
    DtNavArea* const area = requireArea();
    if (!area)
        return;
    finder_ = boost::make_shared<DtCoverPointFinder>(toLocal(own_.threat), own_.minDistanceFromThreat,
                                                     own_.minDistanceBetweenPoints, own_.count,
                                                     simManager()->terrain().coordinateConverter());
    // The query gets a raw pointer to the finder, so finder_ has to stay in place for as long as
    // the query runs.
    query_ = area->findCover(parameterName_, toLocal(first_), searchSpacing, own_.range,
                             DtCoverPointFinder::pointCallback, DtCoverPointFinder::pathCallback, finder_.get());
}

void DtLuaNavCoverPointJob::takeAnswer()
{
    // The job still completes after a failed query, with an empty list of cover points.
    if (!query_->isSuccessful())
        return;
    // The finder works in local coordinates, and scripts get locations.
    for (auto const& [position, isHigh] : finder_->coverPoints())
        own_.coverPoints.emplace_back(toLocation(position), isHigh);
}

luabind::object DtLuaNavCoverPointJob::result(lua_State* state) const
{
    return zyrLua::makeArray(state, own_.coverPoints, [state](auto const& coverPoint) {
        luabind::object table = luabind::newtable(state);
        table["point"] = coverPoint.first;
        table["isHigh"] = coverPoint.second;
        return table;
    });
}

// read() calls this for a text that ends after its points. Returning true accepts them as the
// finished answer, so no new search is started.
bool DtLuaNavCoverPointJob::takeSavedAnswer(std::list<DtLocation3D> const& points)
{
    // The text does not say which cover is high.
    for (DtLocation3D const& point : points)
        own_.coverPoints.emplace_back(point, false);
    return true;
}
