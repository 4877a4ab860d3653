#include "api/bindings.h"
#include "api/operators.h"
#include "api/scriptClasses.h"
#include "runtime/protect.h"
#include "zyrLua/luaFunctions.h"
#include "zyrLua/luaScriptInterfaceImpl.h"
#include "zyrLua/luaScriptResourceManager.h"

#include <luabind/exception_handler.hpp>

namespace {

/// Left to itself, luabind wraps an exception's text in the name of its class.
void pushExceptionText(lua_State* state, std::exception const& exception)
{
    // The message of a luabind::error is on the stack already.
    if (!dynamic_cast<luabind::error const*>(&exception))
        lua_pushstring(state, exception.what());
}

// At load, because luabind's list of handlers is process-wide and states are built on several threads.
bool const theExceptionHandlerIsRegistered =
    (luabind::register_exception_handler<std::exception>(&pushExceptionText), true);

} // namespace

bool DtLuaScriptResourceManager::initializeZYRLuaExtensions(lua_State* state,
                                                            std::vector<std::string> const& scriptPaths, int scriptKind)
{
    using namespace zyrLua;

    InterfaceClass zyr(className::scriptInterface);
    bindForScriptKind(zyr, scriptKind);
    for (auto const bindFamily :
         {bindBasics, bindHostServices, bindTasks, bindMessages, bindCheckpoints, bindProperties, bindQueries,
          bindCreation, bindWeather, bindInteraction, bindFeatures, bindJobs})
        bindFamily(zyr);

    // A base class comes before the class that derives from it.
    luabind::scope const classes =
        (zyr, bindLocation3D(), bindTranslatableStream(), bindVector3D(), bindVectorGeoc3D(), bindVectorOffset3D(),
         bindFeatureGeometry(), bindScriptFeatureSet(), bindLuaAsyncJob(), bindScriptZyrObject(), bindOwnShip(),
         bindScriptComponentSystem(), bindScriptAnimationModel());

    // The descriptions stay out here, where they are destroyed even if Lua runs out of memory.
    protect(state, [&] {
        DtLuaAppendPath(state, scriptPaths);
        luabind::open(state);
        guardUndefinedOperators(state);
        guardScriptClasses(state);
        lua_pushvalue(state, LUA_GLOBALSINDEX);
        classes.register_(state);
        lua_pop(state, 1);
    });
    return true;
}
