// Module paths and error handlers, for any Lua state.
#pragma once

#include "zyrLua/export.h"

#include <string>
#include <vector>

struct lua_State;

namespace zyrLua {

/// Lets Lua's own `require` find the .lua files of these directories. Returns 0.
ZYRLUA_API int DtLuaAppendPath(lua_State* state, std::vector<std::string> const& directories);
ZYRLUA_API int DtLuaAppendPath(lua_State* state, char const* directory);
/// Appends the entries of package.path, each cut before its "?.lua".
ZYRLUA_API void DtLuaGetPath(lua_State* state, std::vector<std::string>& directories);

/// A message handler that logs a traceback and leaves the error as it is.
ZYRLUA_API int DtLuaErrorHandler(lua_State* state);
/// A message handler that adds a traceback to the error and drops the chunk labels from both.
ZYRLUA_API int DtLuaErrorHandlerToString(lua_State* state);

ZYRLUA_API bool DtLuaFunctionExists(lua_State* state, char const* functionName);

} // namespace zyrLua
