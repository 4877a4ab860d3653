// Lua and luabind's values, as this library and its extensions use them.
#pragma once

#include "host/util/text.h"

#include <lua.hpp>
#include <luabind/object.hpp>

// The host's string is a Lua string on the other side.
template <>
struct luabind::default_converter<DtString> : luabind::native_converter_base<DtString> {
    static int compute_score(lua_State* state, int index) { return lua_type(state, index) == LUA_TSTRING ? 0 : -1; }
    static DtString from(lua_State* state, int index) { return default_converter<std::string>().from(state, index); }
    static void to(lua_State* state, DtString const& text) { lua_pushlstring(state, text.data(), text.size()); }
};

template <>
struct luabind::default_converter<DtString const> : luabind::default_converter<DtString> {
};

template <>
struct luabind::default_converter<DtString const&> : luabind::default_converter<DtString> {
};
