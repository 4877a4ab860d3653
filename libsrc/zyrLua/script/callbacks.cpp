/*
 * Passes events of the simulation on to functions of a script: text reports, the destruction of
 * its entity, and changes made by set data requests. Each handler first checks that there is a
 * state, then calls a global function by its name. Script errors are caught and reported here
 * instead of travelling on into the host. Functions for set data requests are registered by name,
 * wrapped in a reference object that the host can hold and compare.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/simManager.h"
#include "runtime/call.h"
#include "runtime/internal.h"
#include "runtime/nest.h"
#include "zyrLua/luaFunctions.h"

#include <boost/make_shared.hpp>

using namespace zyrLua;

// Holds just the name of a function and no Lua value, so it keeps nothing alive in a state and
// does not depend on one.
class ZYRLUA_INTERNAL DtLuaScriptInterfaceImpl::DtLuaScriptFunctionReference : public DtScriptFunctionReference {
public:
    explicit DtLuaScriptFunctionReference(std::string name) : name_(std::move(name)) {}

    std::string const& name() const { return name_; }

    bool operator<(DtScriptFunctionReference const& other) const override
    {
        // Ordering by name makes two references that were created separately for the same function
        // equivalent.
        if (auto const* const luaFunction = dynamic_cast<DtLuaScriptFunctionReference const*>(&other))
            return name_ < luaFunction->name_;
        DtInfo << "DtLuaScriptFunctionReference::operator< attempt to compare with wrong type.\n";
        return false;
    }

private:
    std::string name_;
};

void DtLuaScriptInterfaceImpl::textReportCallback(DtZyrObjectMessage const* message, void* self)
{
    // The pointer must have been a DtLuaScriptInterfaceImpl* when it became void*, because this
    // cast cannot adjust one that came from a base class.
    static_cast<DtLuaScriptInterfaceImpl*>(self)->processTextReport(message);
}

void DtLuaScriptInterfaceImpl::processTextReport(DtZyrObjectMessage const* message)
{
    constexpr char function[] = "receiveTextMessage";
    auto const* const envelope = dynamic_cast<DtReportMessage const*>(message);
    auto const* const report = envelope ? dynamic_cast<DtTextReport const*>(envelope->report()) : nullptr;
    // The state is tested before the function is looked up in it. A script that does not define
    // the function simply gets no reports, which is no error.
    if (!report || !state_ || !entity() || !DtLuaFunctionExists(state_, function))
        return;

    DtScriptZyrObject const sender(simManager().objectManager().lookup(message->transmitter()));
    // Only a ScriptError is reported here; an exception of another type goes on to the caller.
    try {
        callGlobal(state_, function, report->text(), sender);
    } catch (ScriptError const& error) {
        reportScriptError(function, error.what());
    }
}

void DtLuaScriptInterfaceImpl::processEntityDestroyed()
{
    constexpr char function[] = "entityDestroyed";
    // Unlike processTextReport, this does not ask for entity().
    if (!state_ || !DtLuaFunctionExists(state_, function))
        return;
    try {
        callGlobal(state_, function);
    } catch (ScriptError const& error) {
        reportScriptError(function, error.what());
    }
}

void DtLuaScriptInterfaceImpl::addPostSetDataCallback(std::string const& setType, std::string const& functionName)
{
    addPostSetDataCallback(DtSetDataType(setType), boost::make_shared<DtLuaScriptFunctionReference>(functionName));
}

void DtLuaScriptInterfaceImpl::removePostSetDataCallback(std::string const& setType, std::string const& functionName)
{
    // This reference is a new object, so it can match the registered one by its name but not by
    // its address.
    removePostSetDataCallback(DtSetDataType(setType), boost::make_shared<DtLuaScriptFunctionReference>(functionName));
}

void DtLuaScriptInterfaceImpl::invokePostSetDataCallback(FunctionReference function, DtSetDataRequestMessage* message)
{
    // An empty reference also gives null here, and ends in the same warning.
    auto const* const luaFunction = dynamic_cast<DtLuaScriptFunctionReference const*>(function.get());
    if (!luaFunction) {
        DtWarn << "DtLuaScriptInterfaceImpl::invokePostSetDataCallback attempt                "
               << "to invoke callback using non-lua function reference.\n";
        return;
    }
    if (!state_ || !message || !message->setDataRequest())
        return;

    // The collector is paused only while the request is turned into a table. It runs again during
    // the script's function, which may take long and allocate much.
    auto const call = [&] {
        luabind::object request;
        uninterrupted(state_, [&] {
            request = createLuaTableFromRegistry(state_, message->setDataRequest()->registry(), false);
        });
        callGlobal(state_, luaFunction->name(), request);
    };
    try {
        // Refused nesting is thrown as an error inside the same try, so that it is handled like a
        // failure of the function itself.
        if (!Nest::run(state_, call))
            throw ScriptError(Nest::tooDeep);
    } catch (std::exception const& error) {
        // During unwinding the exception is dropped without a warning. In either case it ends here
        // and does not reach the host.
        if (!Nest::isUnwinding())
            DtWarn << "Caught exception '" << error.what() << "' executing lua function '" << luaFunction->name()
                   << "'.\n";
    } catch (...) {
        DtWarn << "Caught unknown exception executing lua function '" << luaFunction->name() << "'\n";
    }
}
