// The one place where the library calls a script's function.
#pragma once

#include "runtime/protect.h"
#include "runtime/stackGuard.h"
#include "runtime/table.h"

#include <luabind/error.hpp>

#include <optional>

namespace zyrLua {

/// Calls a global function under luabind's process-wide message handler and leaves the stack as it was. With a Result,
/// which is bool or double, returns an optional one: empty when the function's first result is of another type.
/// Throws a ScriptError, also when there is no such function; but ask first for one that takes no arguments.
template <class Result = void, class... Arguments>
auto callGlobal(lua_State* state, std::string const& name, Arguments const&... arguments)
{
    StackGuard const guard(state);
    lua_CFunction const handler = luabind::get_pcall_callback();
    if (handler)
        pushFunction(state, handler);
    int const handlerIndex = handler ? lua_gettop(state) : 0;

    if (sizeof...(Arguments) == 0 && isPlainTable(state, LUA_GLOBALSINDEX)) {
        // The way of every tick. The name is in the state already, so nothing is allocated and nothing can raise.
        lua_getfield(state, LUA_GLOBALSINDEX, name.c_str());
    } else {
        auto const pushCall = [&] {
            pushGlobal(state, name);
            (luabind::push(state, arguments), ...);
        };
        sizeof...(Arguments) == 0 ? protect(state, pushCall) : uninterrupted(state, pushCall);
    }
    if (lua_pcall(state, sizeof...(Arguments), 1, handlerIndex) != 0)
        throw ScriptError(popErrorText(state));

    if constexpr (!std::is_void_v<Result>) {
        luabind::default_converter<Result> result;
        return result.compute_score(state, -1) < 0 ? std::nullopt : std::optional(result.from(state, -1));
    }
}

} // namespace zyrLua
