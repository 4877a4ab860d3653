// An answer that takes too long for one tick, so the script comes back for it. It lives while the script holds it.
//
//     function tick()
//         local result, status, problem = job:getObject()
//         if status == 1 then ... end
//     end
//
// A job comes from its class's Make(), already started, or from a checkpoint: creator(), init(), a shared pointer to
// own it, and deserialize(). Its members are for the simulation thread, whichever thread finds the result.
#pragma once

#include "host/util/asciiSerializable.h"
#include "host/util/objectDebugger.h"
#include "zyrLua/export.h"
#include "zyrLua/luaBinding.h"

#include <boost/enable_shared_from_this.hpp>
#include <boost/noncopyable.hpp>

#include <memory>

class DtSimManager;

class ZYRLUA_API DtLuaAsyncJob : public DtAsciiSerializable,
                                 private boost::noncopyable,
                                 public boost::enable_shared_from_this<DtLuaAsyncJob>,
                                 public DtObjectDebugger<DtLuaAsyncJob, 0> {
public:
    void init(void* simManager) override;

    /// The result so far, as a new value. The status turns from 0 to 1 when there is no more to wait for.
    virtual luabind::object getObject(lua_State* state, int& status, std::string& error) = 0;
    /// A table that tells of the job's progress.
    virtual luabind::object getDebugObject(lua_State* state) = 0;
    virtual void cancel(lua_State* state) = 0;

protected:
    DtLuaAsyncJob() = default;
    explicit DtLuaAsyncJob(DtSimManager* simManager) { DtLuaAsyncJob::init(simManager); }

    /// Null before init(), and once the scenario has gone.
    DtSimManager* simManager() const { return simManager_.lock().get(); }

private:
    std::weak_ptr<DtSimManager> simManager_;
};

/// Gives a job class its type name, and shared pointers of its own type.
template <class Job, class Base>
class ZYRLUA_API DtLuaJobClass : public Base {
public:
    DtString objectType() const override { return Job::typeName; }

    boost::shared_ptr<Job> shared_from_this() { return boost::static_pointer_cast<Job>(Base::shared_from_this()); }
    boost::shared_ptr<Job const> shared_from_this() const
    {
        return boost::static_pointer_cast<Job const>(Base::shared_from_this());
    }

protected:
    using Base::Base;
};
