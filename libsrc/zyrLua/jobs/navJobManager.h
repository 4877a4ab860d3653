// One scenario's queue of navigation jobs. It keeps each job alive until the job has nothing left to wait for.
#pragma once

#include <boost/shared_ptr.hpp>

#include <list>

class DtLuaNavJob;
class DtSimManager;

class DtLuaNavJobManager {
public:
    /// For DtSimManager::extension(), which makes the two last equally long.
    explicit DtLuaNavJobManager(DtSimManager& simManager);
    virtual ~DtLuaNavJobManager() = default;

    virtual void tick();
    virtual void addJob(boost::shared_ptr<DtLuaNavJob> job);

private:
    std::list<boost::shared_ptr<DtLuaNavJob>> queue_;
};
