// Puts the Lua stack back to its height when the scope is left, by whichever way.
#pragma once

#include "zyrLua/luaBinding.h"

namespace zyrLua {

class StackGuard {
public:
    explicit StackGuard(lua_State* state) : state_(state), height_(lua_gettop(state)) {}
    StackGuard(StackGuard const&) = delete;
    StackGuard& operator=(StackGuard const&) = delete;
    ~StackGuard() { lua_settop(state_, height_); }

private:
    lua_State* state_;
    int height_;
};

} // namespace zyrLua
