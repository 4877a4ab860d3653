// A Lua error that has been caught, and now travels as a C++ exception so that destructors run.
#pragma once

#include "zyrLua/luaBinding.h"

#include <stdexcept>

namespace zyrLua {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Describes an error value, which can be any that a script has raised. Allocates nothing in the state.
std::string errorTextAt(lua_State* state, int index);
/// The same for the value that a failed call left, which it pops.
std::string popErrorText(lua_State* state);

} // namespace zyrLua
