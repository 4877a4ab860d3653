/*
 * Keeps one list of extension creators for all scripts, and builds, attaches and detaches the
 * extensions of each script. Initialization drops earlier extensions, extends the module path,
 * attaches the registered extensions and then those of the object, and finally sets the globals
 * "this" and "zyr". Apart from that, luaRequire loads and runs a module and reports a failure as a
 * warning and a task error.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptOwnship.h"
#include "runtime/nest.h"
#include "runtime/protect.h"
#include "runtime/table.h"
#include "script/userText.h"
#include "zyrLua/luaFunctions.h"
#include "zyrLua/luaScriptInterfaceExtension.h"
#include "zyrLua/luaScriptResourceManager.h"

using namespace zyrLua;

std::vector<DtLuaScriptInterfaceImpl::LuaExtension> DtLuaScriptInterfaceImpl::theLuaInterfaceExtensions;

void DtLuaScriptInterfaceImpl::addLuaScriptInterfaceExtension(ExtensionCreator creator, void* userData)
{
    addLuaScriptInterfaceExtension(creator, nullptr, userData);
}

void DtLuaScriptInterfaceImpl::addLuaScriptInterfaceExtension(ExtensionCreator creator, DtZyrObject const* filter,
                                                              void* userData)
{
    // Without a filter the entry gets an empty reference. Nothing looks for duplicates, so the
    // same registration can stand in the list several times.
    theLuaInterfaceExtensions.push_back(
        {creator, filter, userData, filter ? filter->reference() : DtSharedZyrObjectReference()});
}

void DtLuaScriptInterfaceImpl::removeLuaScriptInterfaceExtension(ExtensionCreator creator, void* userData)
{
    removeLuaScriptInterfaceExtension(creator, nullptr, userData);
}

void DtLuaScriptInterfaceImpl::removeLuaScriptInterfaceExtension(ExtensionCreator creator, DtZyrObject const* filter,
                                                                 void* userData)
{
    // Removes the first match only, so what was added twice has to be removed twice. No match is
    // no error.
    auto const found = std::ranges::find(theLuaInterfaceExtensions, LuaExtension{creator, filter, userData});
    if (found != theLuaInterfaceExtensions.end())
        theLuaInterfaceExtensions.erase(found);
}

bool DtLuaScriptInterfaceImpl::initializeZYRLuaExtensions(lua_State* state)
{
    // Without this, a second initialization would attach a new set beside the old one.
    removeExtensions();

    std::vector<std::string> directories;
    if (DtString directory; scriptPath(directory))
        directories.push_back(directory);

    uninterrupted(state, [&] {
        DtLuaAppendPath(state, directories);

        // Copies, since an extension may add or remove registrations while it attaches.
        for (auto const& registered : std::vector(theLuaInterfaceExtensions)) {
            if (registered.isFor(entity()))
                addExtension(registered.creator, registered.userData, state);
        }
        for (auto const& [creator, userData] : std::vector(runningObject().scriptExtensions))
            addExtension(creator, userData, state);

        // Set after the extensions have attached, so on a fresh state an extension cannot count on
        // these two globals while it attaches.
        setGlobal(state, "this", luabind::object(state, DtScriptOwnshipObject(runningObject())));
        // Lua gets a plain pointer and does not own the interface, which must therefore outlive
        // any use of "zyr".
        setGlobal(state, "zyr", luabind::object(state, this));
    });
    return true;
}

void DtLuaScriptInterfaceImpl::addExtension(ExtensionCreator creator, void* userData, lua_State* state)
{
    // A creator may return null to offer nothing. The extension is stored before it attaches, so
    // removeExtensions will detach it even if attaching throws.
    if (std::unique_ptr<DtLuaScriptInterfaceExtension> extension{creator(userData)})
        extensions_.emplace_back(std::move(extension))->attach(entity(), DtString(scriptId().name()), state);
}

void DtLuaScriptInterfaceImpl::removeExtensions()
{
    // Each extension is detached and destroyed before the next one is touched, in the order in
    // which they were attached.
    for (auto& extension : extensions_) {
        extension->detach();
        extension.reset();
    }
    extensions_.clear();
}

void DtLuaScriptInterfaceImpl::luaRequire(lua_State* state, std::string const& moduleName)
{
    DtLuaScriptResourceManager* const resources = resourceManager();
    if (!resources)
        return;

    constexpr char cannotLoad[] = "Lua Script error calling require() (%1): could not load module %2";
    constexpr char cannotRun[] = "Lua Script error calling require() (%1): could not run module %2";
    // Remembered so that a run that was too deep can be cleared away below.
    int const height = lua_gettop(state);
    char const* failure = nullptr;
    bool const fits = Nest::run(state, [&] {
        if (!resources->loadModule(state, moduleName))
            failure = cannotLoad;
        else if (lua_pcall(state, 0, LUA_MULTRET, 0) != 0)
            failure = cannotRun;
    });
    // Drops whatever the attempt left behind and pushes one message, so the stack looks as it does
    // after a failed lua_pcall.
    if (!fits) {
        lua_settop(state, height);
        lua_pushstring(state, Nest::tooDeep);
        failure = cannotRun;
    }

    if (failure) {
        runningObject().warningStream() << userText(failure, scriptId().name(), moduleName) << '\n';
        scriptTaskError();
    }
}
