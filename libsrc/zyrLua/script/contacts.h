// The methods through which a script asks what its object knows of its sensor contacts.
//
//     for _, tank in ipairs(this:getContactsWithFilter({"1:1:-1:1:-1:-1:-1"}, true)) do
//         zyr:printInfo(this:getContactInfo(tank).forceType)
//     end
#pragma once

#include "host/sim/scripting/scriptObject.h"
#include "zyrLua/luaBinding.h"

namespace zyrLua {

/// For a target that is no contact, a table that says that nothing is known.
luabind::object luaGetContactInfo(lua_State* state, DtScriptZyrObject const& object, DtScriptZyrObject const& target);
/// The strings among the types are patterns, of which a contact must match one, unless there are none.
DtScriptZyrObject::List luaGetContactsWithFilter(lua_State* state, DtScriptZyrObject const& object,
                                                 luabind::object const& types, bool skipHearsay);

} // namespace zyrLua
