// How a task's or a set's parameters look in Lua, by reader-writer type.
//
//     zyr:printInfo(taskParameters.target:getName() .. " at " .. taskParameters.speed)
#pragma once

#include "zyrLua/luaBinding.h"

#include <span>

class DtReaderWriter;
class DtZyrObjectManager;

namespace zyrLua {

struct ParameterConverter {
    char const* type;
    luabind::object (*convert)(lua_State* state, DtReaderWriter const* parameter, DtZyrObjectManager* objects,
                               DtString const& hint);
};

std::span<ParameterConverter const> parameterConverters();

} // namespace zyrLua
