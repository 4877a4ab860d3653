/*
 * Plans a path from a start to a goal through a navigation area, with a preference for roads and a
 * via point as further inputs. start() puts the query to the area in local coordinates,
 * takeAnswer() turns its results back into locations, and result() gives them to the script as an
 * array.
 */
#include "zyrLua/luaNavFindPathJob.h"

#include "host/nav/navArea.h"
#include "runtime/value.h"

boost::shared_ptr<DtLuaNavFindPathJob> DtLuaNavFindPathJob::Make(DtSimManager* simManager, DtString parameterName,
                                                                 DtLocation3D const& start, DtLocation3D const& goal,
                                                                 bool preferRoads, DtLocation3D const& via,
                                                                 double viaDistance)
{
    return launch(
        new DtLuaNavFindPathJob(simManager, std::move(parameterName), start, goal, preferRoads, via, viaDistance));
}

DtAsciiSerializable* DtLuaNavFindPathJob::creator()
{
    return new DtLuaNavFindPathJob;
}

DtLuaNavFindPathJob::DtLuaNavFindPathJob(DtSimManager* simManager, DtString parameterName, DtLocation3D const& start,
                                         DtLocation3D const& goal, bool preferRoads, DtLocation3D const& via,
                                         double viaDistance)
    : DtLuaNavJobWith(simManager, std::move(parameterName), start)
{
    own_ = {goal, preferRoads, via, viaDistance};
}

void DtLuaNavFindPathJob::start()
{
    DtLuaNavJob::start();
    // takeAnswer() appends, so a restarted job would otherwise add the new path to the old one.
    own_.path.clear();
    // Without an area no query is made, and requireArea() has already completed the job with a
    // message.
    if (DtNavArea* const area = requireArea())
        query_ = area->findPath(parameterName_, toLocal(first_), toLocal(own_.goal), own_.preferRoads,
                                toLocal(own_.via), own_.viaDistance);
}

void DtLuaNavFindPathJob::takeAnswer()
{
    // A failed query leaves the path empty, and run() completes the job all the same.
    if (!query_->isSuccessful())
        return;
    for (DtVector64 const& point : query_->results())
        own_.path.push_back(toLocation(point));
}

luabind::object DtLuaNavFindPathJob::result(lua_State* state) const
{
    return zyrLua::makeArray(state, own_.path);
}

bool DtLuaNavFindPathJob::takeSavedAnswer(std::list<DtLocation3D> const& points)
{
    // Points at the end of a text without further fields are a path already found, so the job
    // counts as complete and does not plan again.
    own_.path = points;
    return true;
}
