/*
 * Starts the asynchronous jobs that a script can ask for and returns a handle to each. The methods
 * gather arguments, fill in the navigation parameters or references of the script's own object and
 * leave the work to the job class. A null handle means that no job was started, because the
 * arguments were unusable or the object or carrier does not qualify. Options tables are read in
 * two ways: getNamedArgument reports a bad field, optionOr silently falls back.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/sim/objects/object.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/services/navInterface.h"
#include "host/util/exception.h"
#include "runtime/table.h"
#include "script/userText.h"
#include "zyrLua/luaEmbarkationSlotQueryJob.h"
#include "zyrLua/luaEmbarkationSlotReservationJob.h"
#include "zyrLua/luaNavCoverPointJob.h"
#include "zyrLua/luaNavFindPathJob.h"
#include "zyrLua/luaNavPointOfInterestJob.h"
#include "zyrLua/luaNavRandomPointJob.h"
#include "zyrLua/luaPathJob.h"

using namespace zyrLua;

namespace {

using Job = boost::shared_ptr<DtLuaAsyncJob>;

template <class Value>
std::optional<Value> convert(luabind::object const& value)
{
    auto const converted = luabind::object_cast_nothrow<Value>(value);
    return converted ? std::optional(*converted) : std::nullopt;
}

/// NaN is no count.
template <>
std::optional<int> convert(luabind::object const& value)
{
    // Read as a double first, since an int could no longer show that the value was NaN. The cast
    // that may throw is reached only for a value that has proved to be a number.
    auto const number = convert<double>(value);
    return number && !std::isnan(*number) ? std::optional(luabind::object_cast<int>(value)) : std::nullopt;
}

/// The error text tells of the last read that failed.
template <class Value>
std::optional<Value> getNamedArgument(luabind::object const& options, std::string const& key, std::string& error)
{
    luabind::object const value = getField(options, key);
    auto converted = convert<Value>(value);
    // A successful read leaves the text alone, so several reads can share one string that is
    // tested once at the end: a missing start stays reported although the destination after it is
    // fine.
    if (!converted)
        error = (isNil(value) ? "Missing argument '" : "Could not convert argument '") + key + "'\n";
    return converted;
}

// A field of the wrong type is treated like a missing one: if number_of_points is the string
// "many", the count is the fallback, 1.
template <class Value>
Value optionOr(luabind::object const& options, std::string const& key, Value const& fallback)
{
    std::string unheeded;
    return getNamedArgument<Value>(options, key, unheeded).value_or(fallback);
}

std::list<DtLocation3D> verticesOfLine(luabind::object const& line)
{
    std::list<DtLocation3D> vertices;
    for (auto const& [key, value] : Pairs(line)) {
        // Foreign userdata is noted in the verbose log, while other values, such as numbers, are
        // skipped without a note.
        if (auto const* const vertex = instanceOf<DtLocation3D>(value))
            vertices.push_back(*vertex);
        else if (typeOf(value) == LUA_TUSERDATA)
            DtVerbose << "left_of_line vertex is of incorrect type.\n";
    }
    return vertices;
}

DtString const& navigationParameterName(DtZyrObject const& object)
{
    return object.parameterEntry().navigationParameterName;
}

// The type of each fallback selects the conversion. A distance needs 0.0, because 0 would have it
// read as a whole number, and the placement names std::string because a bare literal would be
// taken for a character array.
Job startRandomPointJob(DtZyrObject const& object, luabind::object const& options)
{
    int const count = optionOr(options, "number_of_points", 1);
    auto const parent = optionOr(options, "parent_object", DtScriptZyrObject());
    // Without a start point the search begins where the object stands.
    auto const startPoint = optionOr(options, "start_point", object.stateRepository().location());
    auto const accessPoint = optionOr(options, "access_point", DtLocation3D());
    auto const boundary = optionOr(options, "boundary", DtScriptZyrObject()).getLocations3D();
    double const minDistance = optionOr(options, "min_distance_from_access_point", 0.0);
    double const maxDistance = optionOr(options, "max_distance_from_access_point", 100.0);
    double const spacing = optionOr(options, "min_distance_between_points", 0.0);
    auto const placement = optionOr<std::string>(options, "placement_restriction", "free");
    bool const strict = optionOr(options, "is_strict", true);
    bool const tightlyPack = optionOr(options, "tightly_pack", false);
    bool const needLineOfSight = optionOr(options, "need_line_of_sight", false);
    bool const groundClamp = optionOr(options, "ground_clamp", false);
    auto const leftOfLine = verticesOfLine(getField(options, "left_of_line"));

    // The arguments go by position, in another order than they were read above, and several
    // neighbours share a type, so a swap would compile unnoticed.
    return DtLuaNavRandomPointJob::Make(&object.simManager(), navigationParameterName(object), startPoint, minDistance,
                                        maxDistance, accessPoint, boundary, count, spacing, placement, strict,
                                        tightlyPack, needLineOfSight, groundClamp, leftOfLine, parent.zyrObject());
}

// One template for both jobs: the query passes no slot, the reservation passes one, and the pack
// hands it on after the two references.
template <class EmbarkationJob, class... Slot>
Job startEmbarkationJob(DtZyrObject const& object, DtScriptZyrObject const& carrier, Slot... slot)
{
    // The carrier may have gone since the script got its handle. This is reported as a warning and
    // a null job, not as an exception.
    if (!carrier.zyrObject()) {
        object.warningStream() << userText("Cannot ask for embarkation slots: the carrier no longer exists.") << '\n';
        return nullptr;
    }
    return EmbarkationJob::Make(&object.simManager(), object.reference(), carrier.reference(), slot...);
}

} // namespace

Job DtLuaScriptInterfaceImpl::findCoverPoint(DtLocation3D const& position, DtLocation3D const& threat,
                                             double minDistanceFromThreat, double minDistanceBetweenPoints,
                                             double range, unsigned count)
{
    return DtLuaNavCoverPointJob::Make(&simManager(), navigationParameterName(runningObject()), position, threat,
                                       minDistanceFromThreat, minDistanceBetweenPoints, range, count);
}

Job DtLuaScriptInterfaceImpl::findPathToLocation(DtLocation3D const& start, DtLocation3D const& goal, bool preferRoads,
                                                 DtLocation3D const& via, double viaDistance)
{
    return DtLuaNavFindPathJob::Make(&simManager(), navigationParameterName(runningObject()), start, goal, preferRoads,
                                     via, viaDistance);
}

Job DtLuaScriptInterfaceImpl::findNearbyPointOfInterest(int count)
{
    DtZyrObject const& object = runningObject();
    // Only objects with this kind of navigation can be served. An object without any navigation
    // interface fails the cast too and gets a null job.
    if (!dynamic_cast<DtRoamerNavInterface const*>(object.navInterface.get()))
        return nullptr;
    return DtLuaNavPointOfInterestJob::Make(&simManager(), navigationParameterName(object),
                                            object.stateRepository().location(), object.uuid(), count);
}

Job DtLuaScriptInterfaceImpl::generateRandomPoints(luabind::object const& options)
{
    if (!isTable(options))
        return nullptr;
    DtZyrObject const& object = runningObject();
    // Covers the reading of the options as well as the start of the job, so no exception derived
    // from these two types reaches the script.
    try {
        return startRandomPointJob(object, options);
    } catch (DtException const& error) {
        object.warningStream() << userText("DtException: %1", std::string(error.what())) << '\n';
    } catch (std::exception const& error) {
        object.warningStream() << userText("C++ Exception: %1", std::string(error.what())) << '\n';
    }
    return nullptr;
}

Job DtLuaScriptInterfaceImpl::luaNavigateThroughFeatures(luabind::object const& options)
{
    if (!isTable(options))
        return nullptr;
    // The field "query" is read only if obstacleQuery is missing or cannot be converted. With both
    // given, as in obstacleQuery = "b" and query = "a", "b" is used.
    auto obstacleQuery = convert<std::string>(getField(options, "obstacleQuery"));
    if (!obstacleQuery)
        obstacleQuery = optionOr<std::string>(options, "query", "");
    auto const pathQuery = optionOr<std::string>(options, "pathQuery", "");

    std::string error;
    auto const start = getNamedArgument<DtLocation3D>(options, "start", error);
    auto const destination = getNamedArgument<DtLocation3D>(options, "destination", error);
    // One query of the two is enough. This text replaces any earlier one, so a script that also
    // forgot its start first hears of the queries.
    if (obstacleQuery->empty() && pathQuery.empty())
        error = "No queries supplied to path plan";
    // The dereferences below depend on this test: a start or destination that could not be read
    // has left a text, so past this point both hold a value.
    if (!error.empty()) {
        runningObject().warningStream() << error << '\n';
        return nullptr;
    }
    return DtLuaPathJob::Make(&simManager(), *obstacleQuery, pathQuery, *start, *destination,
                              optionOr(options, "buffer", 0.0));
}

Job DtLuaScriptInterfaceImpl::getEmbarkationSlots(DtScriptZyrObject& carrier)
{
    return startEmbarkationJob<DtLuaEmbarkationSlotQueryJob>(runningObject(), carrier);
}

Job DtLuaScriptInterfaceImpl::reserveEmbarkationSlot(DtScriptZyrObject& carrier, int slot)
{
    // The slot number is passed on unchecked, so judging it is left to the job.
    return startEmbarkationJob<DtLuaEmbarkationSlotReservationJob>(runningObject(), carrier, slot);
}
