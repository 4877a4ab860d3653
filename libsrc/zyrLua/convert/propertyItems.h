// Finding the item of a list or a map that a script means by a key.
//
//     this:getStatePropertyListItem("crew", "gunner")          -- by its value
//     this:getStatePropertyListItem("stores", {kind = "fuel"}) -- by some of its fields
#pragma once

#include "host/model/properties.h"
#include "zyrLua/luaBinding.h"

namespace zyrLua {

/// The name of the item that has this key. Empty for a key that the map cannot have.
DtString keyText(DtRwPropertiesMap const& map, luabind::object const& key);
/// The same for a key by itself, which among texts must not be a fraction: it would stand for another key's item.
DtString mapKeyFromLua(DtRwPropertiesMap const* map, luabind::object const& key);
/// Warns of a key for which there is no name, and is false.
bool refuseKey(DtRwPropertiesMap const& map);

DtPropertyInterface const* findMapItem(DtRwPropertiesMap const* map, luabind::object const& key);
/// The index becomes the item's position from 1. Without a match it is the number of items that were compared,
/// or -1 for a table of fields that cannot be compared with any.
DtPropertyInterface const* findListItem(DtRwPropertiesList const* list, luabind::object const& key, int& index);

/// A copy of the prototype, at the end of the list. Null when there is no prototype.
DtReaderWriter* appendItem(DtRwPropertiesList& list);

} // namespace zyrLua
