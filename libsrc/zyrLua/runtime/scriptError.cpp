#include "runtime/scriptError.h"

#include "runtime/value.h"

namespace zyrLua {

std::string popErrorText(lua_State* state)
{
    std::string text = lua_isstring(state, -1)
                           ? std::string(textAt(state, -1))
                           : std::string("(error object is a ") + luaL_typename(state, -1) + " value)";
    lua_pop(state, 1);
    return text;
}

} // namespace zyrLua
