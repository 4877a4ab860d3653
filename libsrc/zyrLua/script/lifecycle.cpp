/*
 * Takes a Lua script through its life: a state is obtained, the script's text is run in it, and
 * later the script is shut down and its state closed. loadScript and unloadScript drive this, and
 * both change state_ through setLuaState, which closes the old state and starts ending_ afresh.
 * Loading needs an entity, because resourceManager gives null without one. A load that fails
 * leaves no state behind.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/messageInterface.h"
#include "runtime/nest.h"
#include "runtime/scriptError.h"
#include "script/console.h"
#include "script/userText.h"
#include "zyrLua/luaFunctions.h"
#include "zyrLua/luaScriptInterfaceExtension.h"
#include "zyrLua/luaScriptResourceManager.h"

#include <luabind/error.hpp>

using namespace zyrLua;

namespace {

constexpr char language[] = "lua";

} // namespace

DtScriptInterface* DtLuaScriptInterfaceImpl::creator()
{
    return new DtLuaScriptInterfaceImpl;
}

DtLuaScriptInterfaceImpl::DtLuaScriptInterfaceImpl()
{
    joinConsole(this);
}

DtLuaScriptInterfaceImpl::~DtLuaScriptInterfaceImpl()
{
    leaveConsole(this);
    // Qualified because virtual dispatch no longer reaches a derived class here, and the script
    // must still be unloaded before the extensions go.
    DtLuaScriptInterfaceImpl::processClearForReuse();
    removeExtensions();
}

DtString DtLuaScriptInterfaceImpl::type() const
{
    return language;
}

void DtLuaScriptInterfaceImpl::init()
{
    if (entity())
        entity()->messageInterface().textCallbacks().add(textReportCallback, this);
    // The luabind callback is shared by the whole process, so one that is already installed is
    // kept.
    if (!luabind::get_pcall_callback())
        luabind::set_pcall_callback(DtLuaErrorHandlerToString);
}

bool DtLuaScriptInterfaceImpl::loadScript(bool reload)
{
    clearPostSetDataCallbacks();
    if (state_ && !reload)
        return true;
    // The old script goes first, so a reload that fails leaves the interface with no script, not
    // with the former one.
    unloadScript();

    DtLuaScriptResourceManager* const resources = resourceManager();
    if (!resources)
        return false;
    DtScriptedTaskManager& manager = simManager().scriptedTaskManager();
    setLuaState(resources->getLuaState(manager.scriptKind(scriptId())));
    if (!state_)
        return false;

    try {
        if (runScript()) {
            manager.scriptLoaded(scriptId());
            return true;
        }
    } catch (std::exception const& error) {
        reportLoadFailure(error.what());
    }
    // Closes the state directly, without the shutdown and disable calls that unloadScript makes,
    // as the script never finished loading.
    setLuaState(nullptr);
    return false;
}

bool DtLuaScriptInterfaceImpl::runScript()
{
    auto const importParameters = [this] { isSet() ? importSetParams(state_) : importTaskParams(state_); };

    initializeZYRLuaExtensions(state_);
    importParameters();
    initializeCheckpointStateTable(state_);

    // 0, and so no handler, unless an extension has left one on the stack.
    int const messageHandler = lua_gettop(state_);
    DtString text;
    if (!scriptText(text))
        return false;
    if (luaL_loadstring(state_, text.c_str()) != 0 || lua_pcall(state_, 0, LUA_MULTRET, messageHandler) != 0)
        throw ScriptError(popErrorText(state_));
    // Unless the text has locked its globals, this second import replaces whatever it assigned to
    // the parameter table, so a line such as taskParameters = {} does not survive the load.
    importParameters();

    // What the text returned stays on the stack, and must leave room for our own work.
    if (!lua_checkstack(state_, LUA_MINSTACK))
        throw ScriptError("stack overflow");
    return true;
}

void DtLuaScriptInterfaceImpl::reportLoadFailure(std::string const& message)
{
    DtString const& id = scriptId().name();
    if (!Nest::isUnwinding()) {
        DtWarn << "LUA Script " << id << " failed to load.\n";
        runningObject().loadFailureStream() << userText("LUA Script %1 failed to load: %2", id, message) << '\n';
    }
    recordError("Script " + id + " failed to load with error " + message);
}

void DtLuaScriptInterfaceImpl::unloadScript()
{
    if (!state_)
        return;
    // A host may have ended the run itself, as at the end of a reaction, and then let the script go.
    if (ending_ == Ending::running)
        invokeShutdown();
    // ending_ is read again instead of using else, so that one unload can make both calls when
    // invokeShutdown has moved it on.
    if (ending_ == Ending::shutDown)
        invokeDisable();
    setLuaState(nullptr);
}

void DtLuaScriptInterfaceImpl::processClearForReuse()
{
    if (entity())
        entity()->messageInterface().textCallbacks().remove(textReportCallback, this);
    unloadScript();
    DtScriptInterface::processClearForReuse();
}

void DtLuaScriptInterfaceImpl::setLuaState(lua_State* state)
{
    if (state_ && state_ != state) {
        // Must come before lua_close, since a Lua reference released after it would reach into a
        // closed state.
        checkpointTable_.reset();
        lua_close(state_);
    }
    if (state_ != state)
        ending_ = Ending::running;
    state_ = state;
}

DtLuaScriptResourceManager* DtLuaScriptInterfaceImpl::resourceManager() const
{
    if (!entity())
        return nullptr;
    return dynamic_cast<DtLuaScriptResourceManager*>(
        simManager().scriptedTaskManager().scriptResourceManager(language));
}
