/*
 * Runs the global Lua functions that a script may define for the events of its life, and turns Lua
 * errors into reports and a task error. The invoking methods first call beginEvent, which refuses
 * without a Lua state or an object, marks the script as running and counts towards the next
 * garbage collection. A shutdown directly followed by a disable leaves its mark in ending_.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/simManager.h"
#include "runtime/call.h"
#include "runtime/nest.h"
#include "zyrLua/luaFunctions.h"

using namespace zyrLua;

namespace {

constexpr unsigned eventsPerCollection = 100;

} // namespace

bool DtLuaScriptInterfaceImpl::invokeInit()
{
    bool const succeeded = !Nest::isUnwinding() && beginEvent() && callLuaNoArgFunction("init");
    // Asked again because init itself may start the unwinding. In that case even a call that
    // seemed to succeed counts as failed.
    if (!Nest::isUnwinding())
        return succeeded;
    // A set that has caught the error would live on, with every other of its nest.
    scriptTaskError();
    return false;
}

void DtLuaScriptInterfaceImpl::invokeCheckInit()
{
    if (beginEvent())
        callLuaNoArgFunction("checkInit");
}

void DtLuaScriptInterfaceImpl::invokeTick()
{
    if (beginEvent())
        callLuaNoArgFunction("tick");
}

void DtLuaScriptInterfaceImpl::invokeSuspend()
{
    // A missing suspend function gives false just as a failing one does, so a script that does not
    // handle the event has its subtasks and tasks stopped.
    if (beginEvent() && !callLuaNoArgFunction("suspend") && controller()) {
        luaStopAllSubtasks();
        luaStopAllTasks();
    }
}

bool DtLuaScriptInterfaceImpl::invokeResume()
{
    // Falls back to init when resume is missing or fails.
    return beginEvent() && (callLuaNoArgFunction("resume") || callLuaNoArgFunction("init"));
}

void DtLuaScriptInterfaceImpl::invokeShutdown()
{
    if (!beginEvent())
        return;
    callLuaNoArgFunction("shutdown");
    ending_ = Ending::shutDown;
}

void DtLuaScriptInterfaceImpl::invokeDisable()
{
    // Read before beginEvent, which resets the mark. Shutdown then disable ends as disabled, but
    // with a tick in between it ends as running.
    bool const hasShutDown = ending_ == Ending::shutDown;
    if (!beginEvent())
        return;
    callLuaNoArgFunction("disable");
    if (hasShutDown)
        ending_ = Ending::disabled;
}

bool DtLuaScriptInterfaceImpl::invokeCheck()
{
    if (!beginEvent() || !DtLuaFunctionExists(state_, "check"))
        return false;
    try {
        // An empty answer means that the function returned something other than a Boolean. A
        // missing check function is no error and simply gives false.
        if (auto const answer = callGlobal<bool>(state_, "check"))
            return *answer;
        runningObject().errorStream() << "Lua script error calling check()\n"
                                      << "  Function does not return a Boolean.\n";
        scriptTaskError();
        recordError("Lua script error calling check(); return type not Boolean");
    } catch (ScriptError const& error) {
        reportEventError("check", error.what());
    }
    return false;
}

bool DtLuaScriptInterfaceImpl::beginEvent()
{
    if (!state_ || !entity())
        return false;
    ending_ = Ending::running;
    updateFuncCallCount();
    return true;
}

void DtLuaScriptInterfaceImpl::updateFuncCallCount()
{
    // The hundredth event collects and sets the count back to 0, so the counter never grows past
    // 100.
    if (++eventCount_ % eventsPerCollection == 0) {
        collectGarbage();
        eventCount_ = 0;
    }
}

void DtLuaScriptInterfaceImpl::collectGarbage()
{
    callLuaNoArgFunction("collectgarbage");
}

// The result for a missing function depends on the caller: false without the exists pointer, true
// with it, since the caller can then tell the cases apart. Without a Lua state the pointer's
// target is left unwritten.
bool DtLuaScriptInterfaceImpl::callLuaNoArgFunction(std::string const& name, bool* exists)
{
    if (!state_)
        return false;
    bool const found = DtLuaFunctionExists(state_, name.c_str());
    if (exists)
        *exists = found;
    if (!found)
        return exists != nullptr;

    try {
        callGlobal(state_, name);
        return true;
    } catch (ScriptError const& error) {
        reportEventError(name, error.what());
        return false;
    }
}

void DtLuaScriptInterfaceImpl::reportScriptError(std::string const& functionName, std::string const& message)
{
    // No text is written during an unwinding, but the task error below is still raised.
    if (entity() && !Nest::isUnwinding())
        entity()->errorStream() << "Lua Script Error calling " << functionName << "() (" << scriptId()
                                << "): " << message << '\n';
    scriptTaskError();
}

void DtLuaScriptInterfaceImpl::reportEventError(std::string const& functionName, std::string const& message)
{
    reportScriptError(functionName, message);
    recordError("Lua Script Error calling " + scriptId().name() + " failed to run with error " + message);
}

void DtLuaScriptInterfaceImpl::recordError(std::string const& text)
{
    if (entity())
        simManager().scriptedTaskManager().recordScriptError(scriptId(), text, true);
}
