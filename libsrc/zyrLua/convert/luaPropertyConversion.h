// Reading and writing an object's properties from Lua.
//
//     this:setStateProperty("crew", {"driver", "gunner"}, true)
//     local gunner = this:getStatePropertyListItemByIndex("crew", 2)
//
// Nothing here throws. A refusal is a line on DtWarn, an ordinary miss one on DtVerbose, and both are false.
// A result must belong to a Lua state when it is passed in. Positions count from 1.
#pragma once

#include "host/model/properties.h"
#include "zyrLua/luaBinding.h"

namespace zyrLua {

bool propertyToLua(lua_State* state, DtPropertyInterface const* property, luabind::object& result);
bool namedPropertyToLua(lua_State* state, DtString const& name, DtRwProperties const* container,
                        luabind::object& result);
bool listItemByKeyToLua(lua_State* state, DtString const& name, luabind::object const& key,
                        DtRwProperties const* container, luabind::object& result, int& index);
bool listItemByIndexToLua(lua_State* state, DtString const& name, int index, DtRwProperties const* container,
                          luabind::object& result);
bool mapItemToLua(lua_State* state, DtString const& name, luabind::object const& key, DtRwProperties const* container,
                  luabind::object& result);

bool setPropertyFromLua(luabind::object const& value, DtPropertyInterface* property);
bool setNamedPropertyFromLua(DtString const& name, luabind::object const& value, DtRwProperties* container);
/// A new property takes its type from the value.
bool setOrAddNamedPropertyFromLua(DtString const& name, luabind::object const& value, DtRwProperties* container);
/// Appends an item when none has the key. Nil removes the item.
bool setListItemByKeyFromLua(DtString const& name, luabind::object const& key, luabind::object const& value,
                             DtRwProperties* container);
/// A list that is too short grows, and each new item gets the value.
bool setListItemByIndexFromLua(DtString const& name, int index, luabind::object const& value,
                               DtRwProperties* container);
/// Adds an item when none has the key. Nil removes the item.
bool setMapItemFromLua(DtString const& name, luabind::object const& key, luabind::object const& value,
                       DtRwProperties* container);

} // namespace zyrLua
