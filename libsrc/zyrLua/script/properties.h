// The methods through which scripts read an object's parameters and properties, write their own state properties,
// and tune a component system. What is missing, the object included, gives nil or false and never an error.
//
//     this:setStateProperty("morale", this:getStateProperty("morale") - 0.1)
//     local mass = zyr:getSimObjectByName("Hostile"):getParameter("mass")
#pragma once

#include "host/sim/scripting/scriptObject.h"
#include "zyrLua/luaBinding.h"

namespace zyrLua {

// Looks in the entity parameters, a store apart from the parameter properties below; a parameter
// whose type has no converter gives nil and a warning.
luabind::object luaGetEntityParam(lua_State* state, DtScriptZyrObject const& object, std::string const& name);

// Parameter properties belong to the object's parameter entry and not to its state, and the
// setters below do not reach them.
luabind::object luaGetParamProperty(lua_State* state, DtScriptZyrObject const& object, std::string const& name);
// The item is chosen by key. Here index is a reference handed on to the lookup, unlike the plain
// index of the ByIndex form, which selects the item.
luabind::object luaGetParamPropertyListItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                            luabind::object const& key, int& index);
luabind::object luaGetParamPropertyListItemByIndex(lua_State* state, DtScriptZyrObject const& object,
                                                   std::string const& name, int index);
luabind::object luaGetParamPropertyMapItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                           luabind::object const& key);

// The state getters have the same shapes as those for parameter properties but read the state
// repository, so a value may change between two calls, for instance through the setters below.
luabind::object luaGetStateProperty(lua_State* state, DtScriptZyrObject const& object, std::string const& name);
luabind::object luaGetStatePropertyListItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                            luabind::object const& key, int& index);
luabind::object luaGetStatePropertyListItemByIndex(lua_State* state, DtScriptZyrObject const& object,
                                                   std::string const& name, int index);
luabind::object luaGetStatePropertyMapItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                           luabind::object const& key);

// The state setters return true only when the object exists and the operation succeeded, so a
// script that must know has to test the result.
bool luaSetStateProperty(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                         luabind::object const& value);
// Passing true for add switches from the plain set operation to the set-or-add one.
bool luaSetOrAddStateProperty(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                              luabind::object const& value, bool add);
bool luaSetStatePropertyListItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                 luabind::object const& key, luabind::object const& value);
bool luaSetStatePropertyListItemByIndex(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                        int index, luabind::object const& value);
// Map items have no ByIndex form here; they are reached by key alone.
bool luaSetStatePropertyMapItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                luabind::object const& key, luabind::object const& value);

/// The number 0 when it fails.
luabind::object luaGetSystemAttribute(DtScriptComponentSystem const& system, std::string const& name, bool* failed,
                                      lua_State* state);
// Takes booleans, numbers and strings only, and a number is passed on as a real.
bool luaSetSystemAttribute(DtScriptComponentSystem& system, std::string const& name, luabind::object const& value,
                           lua_State* state);

} // namespace zyrLua
