// Plain Lua values of the reader-writers that hold an object's parameters and a system's attributes.
// A list or a structure becomes an array of those of its children that have a converter.
#pragma once

#include "host/model/readerWriter.h"
#include "zyrLua/luaBinding.h"

#include <map>

namespace zyrLua {

using RwToLuaConverterFunction = luabind::object (*)(DtReaderWriter const* rw, lua_State* state);

/// By reader-writer type name.
std::map<DtString, RwToLuaConverterFunction> const& rwToLuaConverterMap();

} // namespace zyrLua
