/*
 * Asks the navigation area for points of interest around first_ and hands one of them to Lua.
 * start clears the previous find and opens the query, takeAnswer converts the last point of a
 * successful query, and result wraps own_.found as an array. As takeAnswer and takeSavedAnswer
 * each store a single point, the script gets one element or none.
 */
#include "zyrLua/luaNavPointOfInterestJob.h"

#include "host/nav/navArea.h"
#include "runtime/value.h"

namespace {

constexpr double searchRange = 200;

} // namespace

boost::shared_ptr<DtLuaNavPointOfInterestJob> DtLuaNavPointOfInterestJob::Make(DtSimManager* simManager,
                                                                               DtString parameterName,
                                                                               DtLocation3D const& position,
                                                                               DtUUID const&, int count)
{
    return launch(new DtLuaNavPointOfInterestJob(simManager, std::move(parameterName), position, count));
}

DtAsciiSerializable* DtLuaNavPointOfInterestJob::creator()
{
    return new DtLuaNavPointOfInterestJob;
}

DtLuaNavPointOfInterestJob::DtLuaNavPointOfInterestJob(DtSimManager* simManager, DtString parameterName,
                                                       DtLocation3D const& position, int count)
    : DtLuaNavJobWith(simManager, std::move(parameterName), position)
{
    own_.count = count;
}

void DtLuaNavPointOfInterestJob::start()
{
    DtLuaNavJob::start();
    own_.found.clear();
    if (DtNavArea* const area = requireArea())
        query_ = area->findPointsOfInterest(parameterName_, toLocal(first_), own_.count, searchRange);
}

void DtLuaNavPointOfInterestJob::takeAnswer()
{
    // On failure or without points, found stays empty as start left it, and the script gets an
    // empty array.
    if (DtLocalVertexList const points = query_->results(); query_->isSuccessful() && !points.empty())
        own_.found = {toLocation(points.back())};
}

luabind::object DtLuaNavPointOfInterestJob::result(lua_State* state) const
{
    return zyrLua::makeArray(state, own_.found);
}

bool DtLuaNavPointOfInterestJob::takeSavedAnswer(std::list<DtLocation3D> const& points)
{
    // Keeps the last point, the same choice as in takeAnswer.
    own_.found = {points.back()};
    return true;
}
