/*
 * Guards a job's entry with a mutex and hands whatever process() throws to handleException().
 */
#include "host/terrain/asyncJob.h"

DtAsyncJobEntry::State DtAsyncJobEntry::state() const
{
    std::lock_guard const lock(mutex_);
    return state_;
}

std::shared_ptr<DtAsyncJobResult const> DtAsyncJobEntry::result() const
{
    std::lock_guard const lock(mutex_);
    return result_;
}

void DtAsyncJobEntry::setState(State state, std::shared_ptr<DtAsyncJobResult const> result)
{
    std::lock_guard const lock(mutex_);
    state_ = state;
    // Changes under the same lock as the state; leaving it out clears an earlier result.
    result_ = std::move(result);
}

void DtAsyncJob::execute()
{
    try {
        process();
    } catch (...) {
        handleException();
    }
}
