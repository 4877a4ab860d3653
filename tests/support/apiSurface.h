// What a state really has registered, read from luabind's own records.
#pragma once

#include "zyrLua/luaBinding.h"

#include <map>

/// The parameter types of one binding as luabind names them, the object first, with commas between them.
using Signature = std::string;
/// By Lua name, with one signature for each binding of it. A constructor is "__init".
using ClassSurface = std::map<std::string, std::vector<Signature>>;

/// By class name. A derived class has only what it does not inherit.
std::map<std::string, ClassSurface> apiSurface(lua_State* state);
