/*
 * Reports the height of the Lua stack and renders its entries as text, one per line from the
 * bottom up, without changing the height.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "runtime/value.h"

#include <iomanip>
#include <sstream>

namespace {

void describe(lua_State* state, int index, std::ostream& out)
{
    // The width applies only to the type label written next, so "number:" gets two spaces and
    // "boolean:" one, and the values line up.
    out << std::left << std::setw(9);
    switch (lua_type(state, index)) {
    case LUA_TBOOLEAN:
        out << "boolean:" << DtString(lua_toboolean(state, index) != 0);
        break;
    case LUA_TNUMBER:
        out << "number:" << lua_tonumber(state, index);
        break;
    case LUA_TSTRING:
        out << "string:" << zyrLua::textAt(state, index);
        break;
    default:
        out << "other:" << luaL_typename(state, index);
    }
}

} // namespace

int DtLuaScriptInterfaceImpl::luaStackSize() const
{
    // Zero means an empty stack, so -1 is left to mark a missing state.
    return state_ ? lua_gettop(state_) : -1;
}

std::string DtLuaScriptInterfaceImpl::dumpLuaStack()
{
    if (!state_)
        return "Lua stack not allocated";
    int const height = lua_gettop(state_);
    if (height < 1)
        return "Empty stack";

    // One more than the digits of the largest index: a height of 12 gives width 3, so every index
    // is right-aligned behind at least one space.
    int const indexWidth = static_cast<int>(DtString(height).size()) + 1;
    std::ostringstream out;
    for (int index = 1; index <= height; ++index) {
        out << std::right << std::setw(indexWidth) << index;
        describe(state_, index, out);
        out << '\n';
    }
    out << "Total in stack: " << height << '\n';
    return out.str();
}
