// Finding the item of a list or a map that a script means by a key.
//
//     this:getStatePropertyListItem("crew", "gunner")          -- by its value
//     this:getStatePropertyListItem("stores", {kind = "fuel"}) -- by some of its fields
#pragma once

#include "host/model/properties.h"
#include "zyrLua/luaBinding.h"

#include <optional>

namespace zyrLua {

/// The name of the item that has this key. Empty for a key of a kind that the map does not have.
std::optional<DtString> keyText(DtRwPropertiesMap const& map, luabind::object const& key);
/// The same, with the empty text for such a key.
DtString mapKeyFromLua(DtRwPropertiesMap const* map, luabind::object const& key);

DtPropertyInterface const* findMapItem(DtRwPropertiesMap const* map, luabind::object const& key);
/// The index becomes the item's position from 1. Without a match it is the number of items that were compared,
/// or -1 for a table of fields that cannot be compared with any.
DtPropertyInterface const* findListItem(DtRwPropertiesList const* list, luabind::object const& key, int& index);

/// A copy of the prototype, at the end of the list. Null when there is no prototype.
DtReaderWriter* appendItem(DtRwPropertiesList& list);

} // namespace zyrLua
