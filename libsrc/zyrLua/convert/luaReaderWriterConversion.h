// Between Lua values and reader-writers that are no properties: a report's fields, a system's attributes.
//
//     zyr:sendReport("text-report", {text = "In position"})
//
// Nothing here throws. A refusal is a line on DtWarn and false.
#pragma once

#include "host/model/readerWriter.h"
#include "zyrLua/luaBinding.h"

namespace zyrLua {

bool setRwFromLua(luabind::object const& value, DtReaderWriter* rw);
/// The result must belong to a Lua state when it is passed in.
bool rwToLua(lua_State* state, DtReaderWriter const* rw, luabind::object& result);

} // namespace zyrLua
