/*
 * Carries a navigation job from its start to its answer, and to and from checkpoint text. A
 * derived start() calls the one here and then sets query_, joinQueue() hands the job to the
 * manager, and the manager's ticks call run() until the query completes and its answer is taken.
 * The query itself is not saved, so a job that is restored while waiting starts a new one.
 */
#include "zyrLua/luaNavJob.h"

#include "host/nav/navAreaQuery.h"
#include "host/sim/services/navAreaManager.h"
#include "host/sim/services/terrainService.h"
#include "host/sim/simManager.h"
#include "jobs/jobText.h"
#include "jobs/navJobManager.h"

using namespace zyrLua;

namespace {

// Indexes of the fields that start the text. leadingFields is their number, 4, and so also the
// index of the first point.
enum Field { nameField, firstField, secondField, countField, leadingFields };

} // namespace

DtLuaNavJob::DtLuaNavJob(DtSimManager* simManager, DtString parameterName, DtLocation3D first, DtLocation3D second,
                         std::list<DtLocation3D> points)
    : DtLuaAsyncJob(simManager), parameterName_(std::move(parameterName)), first_(std::move(first)),
      second_(std::move(second)), points_(std::move(points))
{
}

luabind::object DtLuaNavJob::getObject(lua_State* state, int& status, std::string& error)
{
    // It may have been restored before it had an owner.
    joinQueue();
    status = complete();
    error = message_;
    return result(state);
}

luabind::object DtLuaNavJob::getDebugObject(lua_State* state)
{
    return luabind::newtable(state);
}

void DtLuaNavJob::start()
{
    // Drops any earlier query, which is why derived classes call this before they set their own.
    end(Progress::Waiting);
    message_.clear();
}

void DtLuaNavJob::joinQueue()
{
    // The queue shares ownership, and shared_from_this() throws for a job that no shared pointer
    // owns yet. Such a job is skipped here and joins when getObject() is called. queued_ keeps it
    // from being added twice.
    if (query_ && !queued_ && simManager() && !weak_from_this().expired())
        simManager()->extension<DtLuaNavJobManager>().addJob(
            boost::static_pointer_cast<DtLuaNavJob>(shared_from_this()));
}

void DtLuaNavJob::run(DtAlgorithmManager const&)
{
    if (query_ && query_->isComplete()) {
        // The answer is read from the query, so it must be taken before end() releases that.
        takeAnswer();
        end(Progress::Complete);
    }
}

void DtLuaNavJob::end(Progress progress)
{
    progress_ = progress;
    query_.reset();
}

void DtLuaNavJob::addMessage(DtAlgorithmManager::Severity severity, std::string text)
{
    // Only severities that are ordered before Information are kept, and a newer message replaces
    // the older one.
    if (severity < DtAlgorithmManager::Information)
        message_ = std::move(text);
}

DtVector64 DtLuaNavJob::toLocal(DtLocation3D const& location) const
{
    // Needs a simulation manager. findArea() checks for one, and the derived start() methods come
    // here only after an area was found.
    return simManager()->terrain().coordinateConverter().geocentricToLocal(location.getGeocentric());
}

DtLocation3D DtLuaNavJob::toLocation(DtVector64 const& local) const
{
    return DtLocation3D(simManager()->terrain().coordinateConverter().localToGeocentric(local));
}

DtNavArea* DtLuaNavJob::findArea() const
{
    DtZyrNavAreaManager* const areas = simManager() ? simManager()->navAreaManager() : nullptr;
    return areas ? areas->areaAt(toLocal(first_)) : nullptr;
}

DtNavArea* DtLuaNavJob::requireArea()
{
    DtNavArea* const area = findArea();
    if (!area) {
        addMessage(DtAlgorithmManager::Warning, "Not in navigation area");
        // Completing at once gives the script the message, where it would otherwise wait for a
        // query that was never made.
        end(Progress::Complete);
    }
    return area;
}

DtString DtLuaNavJob::serialize() const
{
    // With two points the text is name;first;second;2;point;point; and then the encoded part,
    // which is not split by ";".
    DtString text = JobText::firstField(parameterName_) + ';' + first_.serialize() + ';' + second_.serialize() + ';' +
                    JobText::pointFields(points_) + ';';
    // Two flags hold three states: both false means that the job is waiting.
    DtBufferSerialize::encode(text, progress_ == Progress::Complete, progress_ == Progress::Cancelled, message_);
    encodeOwnFields(text);
    return text;
}

bool DtLuaNavJob::deserialize(DtString const& text)
{
    reset();
    if (!read(text)) {
        // A read that fails late has already filled some fields, and this clears them again.
        reset();
        return false;
    }
    if (progress_ == Progress::Waiting) {
        start();
        joinQueue();
    }
    return true;
}

void DtLuaNavJob::reset()
{
    // Named with its class so that the derived start() is not called, which would launch a query.
    DtLuaNavJob::start();
    parameterName_.clear();
    first_ = second_ = {};
    points_.clear();
    resetOwnFields();
}

bool DtLuaNavJob::read(DtString const& text)
{
    JobText const fields(text);
    // The number of fields is checked first, because points() reads the count with at(), which
    // throws when the field is absent.
    auto const points = fields.hasFields(leadingFields, objectType()) ? fields.points(countField) : std::nullopt;
    if (!points)
        return false;
    parameterName_ = fields[nameField];
    first_.deserialize(fields[firstField]);
    second_.deserialize(fields[secondField]);
    points_.assign(points->begin(), points->end());

    // A text that ends here leaves the job's own fields at their defaults. One of ours that was cut inside the last
    // number of its last point reads the same way: nothing tells the two apart. Any other cut is refused.
    std::size_t const next = leadingFields + points_.size();
    if (next == fields.size()) {
        // Without points, or if the job type does not accept them, progress stays at Waiting and
        // deserialize() starts the job.
        if (!points_.empty() && takeSavedAnswer(points_)) {
            points_.clear();
            progress_ = Progress::Complete;
        }
        return true;
    }

    // The encoded part may hold ";" itself, for instance in the message, so the split pieces are
    // joined again before decoding.
    DtString const rest = fields.from(next);
    std::string_view buffer = rest;
    bool isComplete = false, isCancelled = false;
    if (!DtBufferSerialize::decode(buffer, isComplete, isCancelled, message_) || !decodeOwnFields(buffer))
        return refuseDamagedText(objectType());
    // If both flags are set, complete wins.
    progress_ = isComplete ? Progress::Complete : isCancelled ? Progress::Cancelled : Progress::Waiting;
    return true;
}
