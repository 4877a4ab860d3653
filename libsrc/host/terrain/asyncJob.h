// Work for a worker thread, and the entry through which its progress can be followed.
#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <memory>
#include <mutex>

/// The base of whatever a finished job leaves in its entry.
class DtAsyncJobResult {
public:
    virtual ~DtAsyncJobResult() = default;
};

/// The job writes its entry, and any thread may read it.
class DtAsyncJobEntry {
public:
    enum State { Queued, Running, Complete, Failed };

    explicit DtAsyncJobEntry(unsigned id) : id_(id) {}

    unsigned id() const { return id_; }
    State state() const;
    std::shared_ptr<DtAsyncJobResult const> result() const;
    void setState(State state, std::shared_ptr<DtAsyncJobResult const> result = nullptr);

private:
    unsigned const id_;
    mutable std::mutex mutex_;
    State state_ = Queued;
    std::shared_ptr<DtAsyncJobResult const> result_;
};

/// An entry lasts as long as someone holds its handle.
using DtAsyncJobHandle = boost::shared_ptr<DtAsyncJobEntry>;

class DtAsyncJob {
public:
    DtAsyncJob() = default;
    DtAsyncJob(DtAsyncJob const&) = delete;
    DtAsyncJob& operator=(DtAsyncJob const&) = delete;
    virtual ~DtAsyncJob() = default;

    virtual void execute();

protected:
    virtual void process() = 0;
    /// Called while the exception that process() threw is being handled. Must not throw.
    virtual void handleException() = 0;
};

class DtAsyncManagedJob : public DtAsyncJob {
public:
    /// Null once nobody holds the handle, and so nobody waits for the job.
    virtual DtAsyncJobHandle getEntry() const { return entry_.lock(); }
    virtual void setEntry(DtAsyncJobHandle const& entry) { entry_ = entry; }

private:
    boost::weak_ptr<DtAsyncJobEntry> entry_;
};
