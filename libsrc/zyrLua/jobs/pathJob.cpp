/*
 * Plans a path as an asynchronous terrain job and lets Lua poll for it. start submits a PathTask,
 * whose process calls run; run plans without the lock and stores result_, which getObject reads. A
 * null result_ means unfinished, an empty path means finished without points. mutex_ guards the
 * state that script and task share, and one thread can lock it twice, so it has to be recursive.
 * An outcome counts only while the task's handle equals task_, which a restore resets.
 */
#include "zyrLua/luaPathJob.h"

#include "host/sim/services/terrainService.h"
#include "host/sim/simManager.h"
#include "host/terrain/pathPlanner.h"
#include "host/terrain/terrainInterface.h"
#include "host/util/log.h"
#include "jobs/jobText.h"
#include "runtime/internal.h"
#include "runtime/value.h"

using namespace Dorvane;
using namespace zyrLua;

namespace {

// Positions in the saved text, which begins with obstacle;buffer;2;start;destination;count.
// leadingFields is 6, the position of the first path point, or of the path query when there are no
// points.
enum Field { obstacleField, bufferField, inputCountField, startField, destinationField, countField, leadingFields };
constexpr char inputCount[] = "2";
constexpr char unfinished[] = "-1";

} // namespace

// Holds the job weakly, so that a waiting task does not keep alive a job that nobody else holds.
// process takes a strong reference for the length of run.
class ZYRLUA_INTERNAL DtLuaPathJob::PathTask : public DtAsyncManagedJob, public DtAlgorithmManager {
public:
    explicit PathTask(boost::shared_ptr<DtLuaPathJob> const& job) : job_(job) {}
    // Ends the job for a task destroyed without a result, as long as its entry is still the job's,
    // so that the script does not poll forever.
    ~PathTask() override { completeJob(); }

private:
    void process() override
    {
        if (!begin())
            return;
        if (auto const job = job_.lock())
            job->run(*this);
        finish();
    }

    void handleException() override
    {
        DtVerbose << "Exception during lua path plan\n";
        completeJob();
        finish();
    }

    bool begin() const
    {
        DtAsyncJobHandle const entry = getEntry();
        if (!entry)
            return false;
        if (entry->state() != DtAsyncJobEntry::Queued) {
            DtWarn << "Job " << entry->id() << " in invalid state " << entry->state() << '\n';
            entry->setState(DtAsyncJobEntry::Failed);
            throw DtException("Invalid state.");
        }
        entry->setState(DtAsyncJobEntry::Running);
        return true;
    }

    void finish() const
    {
        if (DtAsyncJobHandle const entry = getEntry())
            entry->setState(DtAsyncJobEntry::Complete, std::make_shared<DtAsyncJobResult>());
    }

    void completeJob() const
    {
        auto const job = job_.lock();
        if (!job)
            return;
        std::lock_guard const lock(job->mutex_);
        // A job that has been restored meanwhile is no longer this task's.
        if (job->task_ && job->task_ == getEntry())
            job->taskComplete();
    }

    boost::weak_ptr<DtLuaPathJob> job_;
};

boost::shared_ptr<DtLuaPathJob> DtLuaPathJob::Make(DtSimManager* simManager, DtString obstacleQuery, DtString pathQuery,
                                                   DtLocation3D const& start, DtLocation3D const& destination,
                                                   double buffer)
{
    boost::shared_ptr<DtLuaPathJob> job(
        new DtLuaPathJob(simManager, std::move(obstacleQuery), std::move(pathQuery), start, destination, buffer));
    // start calls shared_from_this, which works only once a shared pointer owns the job, so this
    // call cannot move into the constructor.
    job->start();
    return job;
}

DtAsciiSerializable* DtLuaPathJob::creator()
{
    return new DtLuaPathJob;
}

DtLuaPathJob::DtLuaPathJob(DtSimManager* simManager, DtString obstacleQuery, DtString pathQuery,
                           DtLocation3D const& start, DtLocation3D const& destination, double buffer)
    : DtLuaJobClass(simManager), request_{std::move(obstacleQuery), std::move(pathQuery), start, destination, buffer}
{
}

void DtLuaPathJob::start()
{
    // Held across submit, so that a task which begins at once on another thread waits in run until
    // task_ is set.
    std::lock_guard const lock(mutex_);
    if (!simManager())
        return taskComplete();
    if (task_) {
        DtWarn << "Warning: Attempt to doubt start lua path job\n";
        return;
    }
    terrain_ = &simManager()->terrain().terrainInterface();
    task_ = terrain_->submit(std::make_unique<PathTask>(shared_from_this()));
}

void DtLuaPathJob::run(DtAlgorithmManager const& manager)
{
    std::unique_lock lock(mutex_);
    if (!task_)
        return;
    // The copies let plan work unlocked: the script can poll during a long search, and a restore
    // can replace request_ meanwhile.
    Request const request = request_;
    DtAsyncJobHandle const task = task_;
    DtTerrainInterface& terrain = *terrain_;

    lock.unlock();
    auto path = std::make_shared<Path const>(plan(request, terrain, manager));
    lock.lock();
    if (task == task_)
        result_ = std::move(path);
}

// Uses only its arguments and none of the job's guarded members, as run calls it without the lock.
DtLuaPathJob::Path DtLuaPathJob::plan(Request const& request, DtTerrainInterface& terrain,
                                      DtAlgorithmManager const& manager)
{
    auto const pointAt = [](DtLocation3D const& location) {
        return DtFeatureGeometry::Handle<0>::Make(location.getGeocentric(), DtProj::Geocentric());
    };
    auto const vertices = DtPathPlanner(terrain.localProj())
                              .planPath(pointAt(request.start), pointAt(request.destination),
                                        terrain.areaFeatureSet({request.obstacleQuery, request.buffer, false}),
                                        terrain.graph(request.pathQuery), manager);
    Path path;
    for (DtPoint const& vertex : vertices)
        path.emplace_back(DtProj::Convert(vertex, terrain.localProj(), DtProj::Geocentric()));
    return path;
}

// Ends the job without a path, but only if there is no result yet. So it does nothing after a
// success, or when handleException and the destructor both lead here. A message already set stays.
void DtLuaPathJob::taskComplete()
{
    std::lock_guard const lock(mutex_);
    if (result_)
        return;
    result_ = std::make_shared<Path const>();
    if (message_.empty())
        message_ = "Navigation job ended without computing a path";
}

void DtLuaPathJob::addMessage(DtAlgorithmManager::Severity severity, std::string text)
{
    std::lock_guard const lock(mutex_);
    if (severity < DtAlgorithmManager::Information)
        message_ = std::move(text);
}

luabind::object DtLuaPathJob::getObject(lua_State* state, int& status, std::string& error)
{
    std::unique_lock lock(mutex_);
    auto const path = result_;
    error = message_;
    // Making Lua values can run a finalizer, which may poll this very job.
    lock.unlock();

    // Status 1 with an empty table means that the job ended without points. Status 0 with nil
    // means that it has not ended.
    status = path != nullptr;
    return path ? makeArray(state, *path) : nil(state);
}

luabind::object DtLuaPathJob::getDebugObject(lua_State* state)
{
    return luabind::newtable(state);
}

DtString DtLuaPathJob::serialize() const
{
    std::lock_guard const lock(mutex_);
    return DtJoin(
        std::initializer_list<DtString>{JobText::firstField(request_.obstacleQuery), DtString(request_.buffer),
                                        inputCount, request_.start.serialize(), request_.destination.serialize(),
                                        result_ ? JobText::pointFields(*result_) : unfinished, request_.pathQuery},
        ";");
}

bool DtLuaPathJob::deserialize(DtString const& text)
{
    std::unique_lock lock(mutex_);
    // The old state goes first, task_ included, so a task that is still running fails the
    // comparison in run and its path is discarded.
    request_ = {};
    message_.clear();
    task_.reset();
    result_.reset();
    if (!read(text))
        return false;
    if (!result_) {
        lock.unlock();
        start();
    }
    return true;
}

bool DtLuaPathJob::read(DtString const& text)
{
    JobText const fields(text);
    // Checked before the number of fields, as another number of input points would shift the
    // fields behind it and hide the real cause.
    if (fields.size() > inputCountField && fields[inputCountField].toUInt() != DtString(inputCount).toUInt())
        return refuseText(typeName, "input points, expected 2 got " + fields[inputCountField]);
    if (!fields.hasFields(leadingFields, typeName))
        return false;
    request_.obstacleQuery = fields[obstacleField];
    request_.buffer = fields[bufferField].leadingDouble();
    if (!request_.start.deserialize(fields[startField]))
        return refuseText(typeName, "start point");
    if (!request_.destination.deserialize(fields[destinationField]))
        return refuseText(typeName, "end point");

    // A job saved before it had a result keeps result_ null here, and deserialize then starts the
    // search anew.
    if (fields[countField] != unfinished) {
        // With two saved points, the text needs at least 6 + 2 + 1 = 9 fields, and the path query
        // starts at position 8, counted from 0.
        auto path = fields.points(countField);
        // Only the separator after it shows that the last point is whole.
        if (!path || (!path->empty() && !fields.hasFields(leadingFields + path->size() + 1, typeName)))
            return false;
        result_ = std::make_shared<Path const>(std::move(*path));
    }
    // As it comes last, the path query can hold separators without any escaping.
    request_.pathQuery = fields.from(leadingFields + (result_ ? result_->size() : 0));
    return true;
}
