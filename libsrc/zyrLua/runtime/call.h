// The one place where the library calls a script's function.
#pragma once

#include "runtime/stackGuard.h"
#include "runtime/table.h"

#include <luabind/detail/pcall.hpp>

namespace zyrLua {

/// Calls a global function under luabind's process-wide message handler and leaves the stack as it was.
/// The Result is void or luabind::object. Throws a ScriptError, also when there is no such function.
template <class Result = void, class... Arguments>
Result callGlobal(lua_State* state, std::string_view name, Arguments const&... arguments)
{
    constexpr int results = std::is_void_v<Result> ? 0 : 1;
    StackGuard const guard(state);
    pushGlobal(state, name);
    (luabind::push(state, arguments), ...);
    if (luabind::detail::pcall(state, sizeof...(Arguments), results) != 0)
        throw ScriptError(popErrorText(state));
    if constexpr (results == 1)
        return popValue(state);
}

} // namespace zyrLua
