/*
 * Queues jobs and calls a worker for each one that may run. A call takes at most one job, from the
 * front, and does nothing if it finds the manager paused or the queue empty. waitForAll() waits
 * for the calls to finish, not for the queue to empty.
 */
#include "host/terrain/asyncJobManager.h"

#include "host/util/handOver.h"
#include "host/util/workers.h"

#include <boost/make_shared.hpp>

DtAsyncJobManager::~DtAsyncJobManager()
{
    // Jobs not yet begun are then left in the queue and destroyed unrun.
    pause();
    waitForAll();
}

DtAsyncJobHandle DtAsyncJobManager::submit(std::unique_ptr<DtAsyncManagedJob> job)
{
    std::lock_guard const lock(mutex_);
    auto entry = boost::make_shared<DtAsyncJobEntry>(++lastId_);
    job->setEntry(entry);
    queue_.push_back(std::move(job));
    if (!paused_)
        callWorker();
    return entry;
}

void DtAsyncJobManager::pause()
{
    std::lock_guard const lock(mutex_);
    paused_ = true;
}

void DtAsyncJobManager::resume()
{
    std::lock_guard const lock(mutex_);
    paused_ = false;
    for (std::size_t waiting = queue_.size(); waiting > 0; --waiting)
        callWorker();
}

void DtAsyncJobManager::waitForAll()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return workersCalled_ == 0; });
}

void DtAsyncJobManager::callWorker()
{
    static DtHandOver theHandOver;
    auto const work = [](void* self) {
        theHandOver.acquire();
        static_cast<DtAsyncJobManager*>(self)->runNext();
    };
    theHandOver.release();
    DtRunOnWorker(work, this);
    // The caller holds the lock, so the worker cannot count itself off before this.
    ++workersCalled_;
}

void DtAsyncJobManager::runNext()
{
    std::unique_lock lock(mutex_);
    if (!paused_ && !queue_.empty()) {
        auto job = std::move(queue_.front());
        queue_.pop_front();
        // Unlocked while the job runs and is destroyed, so that others can submit or run jobs
        // meanwhile.
        lock.unlock();
        job->execute();
        job.reset();
        lock.lock();
    }
    // Still under the lock, as the waiter may be the destructor.
    if (--workersCalled_ == 0)
        idle_.notify_all();
}
