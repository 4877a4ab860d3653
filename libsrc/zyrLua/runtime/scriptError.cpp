/*
 * Makes readable text of the value that a failed Lua call leaves on the stack, for use in a C++
 * exception.
 */
#include "runtime/scriptError.h"

#include "runtime/value.h"

#include <charconv>

namespace zyrLua {

std::string errorTextAt(lua_State* state, int index)
{
    if (lua_type(state, index) == LUA_TSTRING)
        return std::string(textAt(state, index));
    if (lua_type(state, index) != LUA_TNUMBER)
        return std::string("(error object is a ") + luaL_typename(state, index) + " value)";
    // Written into a local buffer because lua_tolstring would create a string in the state, which
    // can itself raise. With 14 digits, 0.1 reads "0.1".
    char text[LUAI_MAXNUMBER2STR];
    constexpr int luasDigits = 14;
    return {
        text,
        std::to_chars(text, std::end(text), lua_tonumber(state, index), std::chars_format::general, luasDigits).ptr};
}

std::string popErrorText(lua_State* state)
{
    // Copied before the pop, since Lua may free the string once it is off the stack.
    std::string text = errorTextAt(state, -1);
    lua_pop(state, 1);
    return text;
}

} // namespace zyrLua
