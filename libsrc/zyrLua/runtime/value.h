// Looking at Lua values and making new ones. None of this runs a script's code.
#pragma once

#include "zyrLua/luaBinding.h"

#include <luabind/stack.hpp>

#include <functional>
#include <string_view>

namespace zyrLua {

/// A string, or a number's text, which also replaces the number on the stack. Empty for anything else.
inline std::string_view textAt(lua_State* state, int index)
{
    std::size_t size = 0;
    char const* const text = lua_tolstring(state, index, &size);
    return text ? std::string_view(text, size) : std::string_view();
}

/// One of the LUA_T... codes. LUA_TNONE for an object that belongs to no state.
inline int typeOf(luabind::object const& value)
{
    return value.is_valid() ? luabind::type(value) : LUA_TNONE;
}

inline bool isTable(luabind::object const& value)
{
    return typeOf(value) == LUA_TTABLE;
}

inline bool isNil(luabind::object const& value)
{
    return typeOf(value) <= LUA_TNIL;
}

/// The C++ object inside a value of that Lua class, or null. It lives as long as the value does.
template <class Class>
Class const* instanceOf(luabind::object const& value)
{
    if (typeOf(value) != LUA_TUSERDATA)
        return nullptr;
    return luabind::object_cast_nothrow<Class const*>(value).value_or(nullptr);
}

/// What tells a table from every other, for as long as it lives.
inline void const* addressOf(luabind::object const& table)
{
    table.push(table.interpreter());
    void const* const address = lua_topointer(table.interpreter(), -1);
    lua_pop(table.interpreter(), 1);
    return address;
}

/// Takes the top of the stack.
inline luabind::object popValue(lua_State* state)
{
    luabind::object value(luabind::from_stack(state, -1));
    lua_pop(state, 1);
    return value;
}

inline luabind::object nil(lua_State* state)
{
    lua_pushnil(state);
    return popValue(state);
}

/// Pushes a table with the elements, each as the projection gives it, under the keys 1 to n.
template <class Range, class Projection = std::identity>
void pushArray(lua_State* state, Range const& elements, Projection projection = {})
{
    lua_createtable(state, static_cast<int>(std::size(elements)), 0);
    int key = 0;
    for (auto const& element : elements) {
        auto const& value = std::invoke(projection, element);
        luabind::push(state, value);
        lua_rawseti(state, -2, ++key);
    }
}

template <class Range, class Projection = std::identity>
luabind::object makeArray(lua_State* state, Range const& elements, Projection projection = {})
{
    pushArray(state, elements, projection);
    return popValue(state);
}

} // namespace zyrLua
