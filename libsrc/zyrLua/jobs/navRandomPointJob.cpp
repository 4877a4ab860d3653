/*
 * Searches a navigation area for random points, optionally tied to a parent object, and returns
 * them to Lua as locations. With a parent, the search works in that object's body frame: start
 * converts the access point and the boundary into it, and toLocations brings found points back
 * through the frame the parent has at that moment. own_ keeps only the parent's uuid, so start
 * must resolve it into parent_ before searchArea or frame is used. A parent that is gone ends the
 * job with a warning.
 */
#include "zyrLua/luaNavRandomPointJob.h"

#include "host/nav/navArea.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/services/navAreaManager.h"
#include "host/sim/simManager.h"
#include "runtime/value.h"

#include <boost/make_shared.hpp>

boost::shared_ptr<DtLuaNavRandomPointJob> DtLuaNavRandomPointJob::Make(
    DtSimManager* simManager, DtString parameterName, DtLocation3D startPoint, double minDistanceFromAccessPoint,
    double maxDistanceFromAccessPoint, DtLocation3D accessPoint, std::list<DtLocation3D> boundary, int count,
    double minDistanceBetweenPoints, DtString placement, bool strict, bool tightlyPack, bool needLineOfSight,
    bool groundClamp, std::list<DtLocation3D> leftOfLine, DtZyrObject* parent)
{
    return launch(new DtLuaNavRandomPointJob(
        simManager, std::move(parameterName), std::move(startPoint), minDistanceFromAccessPoint,
        maxDistanceFromAccessPoint, std::move(accessPoint), std::move(boundary), count, minDistanceBetweenPoints,
        std::move(placement), strict, tightlyPack, needLineOfSight, groundClamp, std::move(leftOfLine), parent));
}

DtAsciiSerializable* DtLuaNavRandomPointJob::creator()
{
    return new DtLuaNavRandomPointJob;
}

DtLuaNavRandomPointJob::DtLuaNavRandomPointJob(DtSimManager* simManager, DtString parameterName,
                                               DtLocation3D startPoint, double minDistanceFromAccessPoint,
                                               double maxDistanceFromAccessPoint, DtLocation3D accessPoint,
                                               std::list<DtLocation3D> boundary, int count,
                                               double minDistanceBetweenPoints, DtString placement, bool strict,
                                               bool tightlyPack, bool needLineOfSight, bool groundClamp,
                                               std::list<DtLocation3D> leftOfLine, DtZyrObject* parent)
    : DtLuaNavJobWith(simManager, std::move(parameterName), std::move(startPoint), std::move(accessPoint),
                      std::move(boundary))
{
    // Filled by position, so the order must match the members of own_. Two of the three
    // neighbouring doubles or of the four bools could change places without the compiler noticing.
    own_ = {count,
            minDistanceFromAccessPoint,
            maxDistanceFromAccessPoint,
            minDistanceBetweenPoints,
            std::move(placement),
            strict,
            tightlyPack,
            needLineOfSight,
            groundClamp,
            std::move(leftOfLine),
            parent ? parent->uuid() : DtUUID()};
}

void DtLuaNavRandomPointJob::start()
{
    DtLuaNavJob::start();
    own_.results.clear();
    progressPoints_.clear();
    // Without a simulation manager the reference stays invalid, so a job that names a parent then
    // counts as having lost it.
    parent_ = simManager() ? simManager()->objectManager().lookup(own_.parent) : DtSharedZyrObjectReference();
    if (hasLostParent())
        return;

    DtNavArea* const area = searchArea();
    if (!area) {
        // run returns at once when there is no query, so a null query takes its place here.
        query_ = boost::make_shared<DtNavAreaNullQuery>();
        addMessage(DtAlgorithmManager::Warning, "DtLuaNavRandomPointJob - start not in NavData");
        return;
    }

    DtRandomPointRules rules{.count = own_.count,
                             .minDistanceFromAccessPoint = own_.minDistanceFromAccessPoint,
                             .maxDistanceFromAccessPoint = own_.maxDistanceFromAccessPoint,
                             .minDistanceBetweenPoints = own_.minDistanceBetweenPoints,
                             .placement = own_.placement,
                             .strict = own_.strict,
                             .tightlyPack = own_.tightlyPack,
                             .needLineOfSight = own_.needLineOfSight,
                             .groundClamp = own_.groundClamp};
    // For an unrotated parent at local (100, 0, 0), a boundary vertex at local (110, 5, 0) becomes
    // (10, 5, 0). Without a parent the frame is the identity and local coordinates pass unchanged.
    Eigen::Isometry3d const localToFrame = frame().inverse();
    // A default location means that no access point was given, and the rule then keeps its own
    // default.
    if (second_ != DtLocation3D())
        rules.accessPoint = localToFrame * toLocal(second_);
    for (DtLocation3D const& vertex : points_)
        rules.boundary.push_back(localToFrame * toLocal(vertex));
    for (DtLocation3D const& vertex : own_.leftOfLine)
        rules.leftOfLine.push_back(toLocal(vertex));
    query_ = area->findRandomPoints(parameterName_, rules, DtNavArea::emptyCallback, nullptr);
}

void DtLuaNavRandomPointJob::run(DtAlgorithmManager const& manager)
{
    // The parent can vanish between runs, so it is tested again before its frame is read.
    if (!query_ || hasLostParent())
        return;
    progressPoints_ = toLocations(query_->debugPoints());
    DtLuaNavJob::run(manager);
}

void DtLuaNavRandomPointJob::takeAnswer()
{
    own_.results = toLocations(query_->results());
    // Without an area, the message already says more than this one would.
    if (!query_->isSuccessful() && !dynamic_cast<DtNavAreaNullQuery const*>(query_.get())) {
        addMessage(DtAlgorithmManager::Warning,
                   "DtLuaNavRandomPointJob - could not create desired number of points matching criteria\n"
                   "    successfully generated " +
                       std::to_string(own_.results.size()) + " points\n");
    }
}

luabind::object DtLuaNavRandomPointJob::result(lua_State* state) const
{
    return zyrLua::makeArray(state, own_.results);
}

luabind::object DtLuaNavRandomPointJob::getDebugObject(lua_State* state)
{
    return zyrLua::makeArray(state, complete() ? own_.results : progressPoints_);
}

void DtLuaNavRandomPointJob::cancel(lua_State*)
{
    // Once the query is complete there is nothing to drop, and the results stay as they are.
    if (!query_ || query_->isComplete())
        return;
    if (DtNavArea* const area = searchArea())
        area->dropQuery(query_);
    end(Progress::Cancelled);
}

// A null uuid means that there was no parent to lose. Otherwise an invalid reference adds the
// warning and ends the job as Complete, so a caller must return at once on true.
bool DtLuaNavRandomPointJob::hasLostParent()
{
    if (own_.parent.isNull() || parent_.isValid())
        return false;
    addMessage(DtAlgorithmManager::Warning, "DtLuaNavRandomPointJob - parent object no longer exists");
    end(Progress::Complete);
    return true;
}

DtNavArea* DtLuaNavRandomPointJob::searchArea() const
{
    if (!parent_.isValid())
        return findArea();
    // Goes through the parent's own simulation manager. Null, when that has no area manager, makes
    // start report a missing area and cancel skip dropQuery.
    DtZyrNavAreaManager* const areas = parent_->simManager().navAreaManager();
    return areas ? areas->areaForObject(*parent_.get()) : nullptr;
}

Eigen::Isometry3d DtLuaNavRandomPointJob::frame() const
{
    return parent_.isValid() ? parent_->stateRepository().bodyToLocal() : Eigen::Isometry3d::Identity();
}

// Reads the frame once, so the points of one call share one pose of the parent. If the parent from
// the example in start has since moved to (200, 0, 0), the point (10, 5, 0) comes out at local
// (210, 5, 0).
std::list<DtLocation3D> DtLuaNavRandomPointJob::toLocations(std::vector<DtVector64> const& points) const
{
    Eigen::Isometry3d const frameToLocal = frame();
    std::list<DtLocation3D> locations;
    for (DtVector64 const& point : points)
        locations.push_back(toLocation(frameToLocal * point));
    return locations;
}
