/*
 * Registers for the simulation's step callbacks, and on each tick runs the queued jobs and then
 * drops those that no longer wait.
 */
#include "jobs/navJobManager.h"

#include "host/sim/simManager.h"
#include "zyrLua/luaNavJob.h"

namespace {

void NavJobManagerTick(void* manager)
{
    static_cast<DtLuaNavJobManager*>(manager)->tick();
}

} // namespace

DtLuaNavJobManager::DtLuaNavJobManager(DtSimManager& simManager)
{
    simManager.stepCallbacks().add(NavJobManagerTick, this);
}

void DtLuaNavJobManager::tick()
{
    for (auto const& job : queue_) {
        job->run(DtAlgorithmManager());
        // Clearing the flag also lets joinQueue() add the job again after a restart.
        job->queued_ = job->query_ && !job->complete();
    }
    queue_.remove_if([](auto const& job) { return !job->queued_; });
}

void DtLuaNavJobManager::addJob(boost::shared_ptr<DtLuaNavJob> job)
{
    job->queued_ = true;
    queue_.push_back(std::move(job));
}
