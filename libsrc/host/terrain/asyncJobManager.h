// Runs jobs on the worker threads, beginning them in the order in which they came.
#pragma once

#include "host/terrain/asyncJob.h"

#include <condition_variable>
#include <deque>

class DtAsyncJobManager {
public:
    /// Waits for the jobs that have begun, and destroys the others without running them.
    ~DtAsyncJobManager();

    /// The job is destroyed on the worker that ran it.
    DtAsyncJobHandle submit(std::unique_ptr<DtAsyncManagedJob> job);

    /// No further job begins until resume().
    void pause();
    void resume();
    /// Returns when every job is done and destroyed, except those that a pause holds back.
    void waitForAll();

private:
    void callWorker();
    void runNext();

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::unique_ptr<DtAsyncManagedJob>> queue_;
    unsigned lastId_ = 0;
    unsigned workersCalled_ = 0; ///< And not yet done.
    bool paused_ = false;
};
