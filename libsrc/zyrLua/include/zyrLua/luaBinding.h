// Lua and luabind's values, as this library and its extensions use them.
#pragma once

#include "host/util/text.h"

#include <lua.hpp>
#include <luabind/object.hpp>

#include <limits>

namespace zyrLua {

/// luabind's own conversion keeps the low bits, so that 2^32 + 1 would be index 1. Here a number that does not fit
/// becomes one that is out of range for any index: the least integer if it is signed and the number is negative or
/// NaN, otherwise the greatest.
template <class Integer>
struct IntegerConverter : luabind::native_converter_base<Integer, IntegerConverter<Integer>> {
    static int compute_score(lua_State* state, int index) { return lua_type(state, index) == LUA_TNUMBER ? 0 : -1; }
    static void to(lua_State* state, Integer value) { lua_pushnumber(state, value); }

    static Integer from(lua_State* state, int index)
    {
        using Limits = std::numeric_limits<Integer>;
        lua_Number const number = lua_tonumber(state, index);
        if (number > Limits::min() - 1.0 && number < Limits::max() + 1.0)
            return static_cast<Integer>(number);
        return number > 0 || !Limits::is_signed ? Limits::max() : Limits::min();
    }
};

} // namespace zyrLua

template <>
struct luabind::default_converter<int> : zyrLua::IntegerConverter<int> {
};

template <>
struct luabind::default_converter<int const> : luabind::default_converter<int> {
};

template <>
struct luabind::default_converter<int const&> : luabind::default_converter<int> {
};

template <>
struct luabind::default_converter<unsigned> : zyrLua::IntegerConverter<unsigned> {
};

template <>
struct luabind::default_converter<unsigned const> : luabind::default_converter<unsigned> {
};

template <>
struct luabind::default_converter<unsigned const&> : luabind::default_converter<unsigned> {
};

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
