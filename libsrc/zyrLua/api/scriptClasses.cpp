#include "api/scriptClasses.h"

#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/garbage_collector.hpp>
#include <luabind/luabind.hpp>

namespace zyrLua {
namespace {

/// The upvalue is luabind's `class`. No destructor may be pending here: errors jump out.
int declareOnMainThread(lua_State* state)
{
    lua_State* const main = luabind::get_main_thread(state);
    int const arguments = lua_gettop(state);
    if (!lua_checkstack(main, arguments + 2))
        return luaL_error(state, "stack overflow");

    // A class lives as long as the state does, and so must its name.
    if (lua_type(state, 1) == LUA_TSTRING) {
        lua_pushlightuserdata(state, const_cast<char*>(lua_tostring(state, 1)));
        lua_pushvalue(state, 1);
        lua_rawset(state, LUA_REGISTRYINDEX);
    }

    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_xmove(state, main, arguments + 1);
    int const status = lua_pcall(main, arguments, 1, 0);
    lua_xmove(main, state, 1);
    return status == 0 ? 1 : lua_error(state);
}

/// A closing state finalizes what was made last first, so an instance's __finalize can come to a class that has gone.
/// Without its metatable, that is a Lua error.
int destroyClass(lua_State* state)
{
    luabind::detail::garbage_collector<luabind::detail::class_rep>(state);
    lua_pushnil(state);
    lua_setmetatable(state, 1);
    return 0;
}

} // namespace

void guardScriptClasses(lua_State* state)
{
    lua_getglobal(state, "class");
    lua_pushcclosure(state, declareOnMainThread, 1);
    lua_setglobal(state, "class");

    lua_rawgeti(state, LUA_REGISTRYINDEX, luabind::detail::class_registry::get_registry(state)->lua_class());
    lua_pushcfunction(state, destroyClass);
    lua_setfield(state, -2, "__gc");
    lua_pop(state, 1);
}

} // namespace zyrLua
