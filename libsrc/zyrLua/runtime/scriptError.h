// A Lua error that has been caught, and now travels as a C++ exception so that destructors run.
#pragma once

#include "zyrLua/luaBinding.h"

#include <stdexcept>

namespace zyrLua {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Pops the error value that a failed call left, and describes it. A script can raise any value.
std::string popErrorText(lua_State* state);

} // namespace zyrLua
