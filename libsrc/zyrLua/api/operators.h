// The operators of the bound classes.
#pragma once

#include <luabind/luabind.hpp>
#include <luabind/operator.hpp>

namespace zyrLua {

/// Adds __eq and __tostring.
template <class Class>
luabind::class_<Class>& withOperators(luabind::class_<Class>& luaClass)
{
    return luaClass.def(luabind::const_self == luabind::const_self).def(luabind::tostring(luabind::const_self));
}

/// Makes an operator that a class does not have a plain Lua error. luabind's own dispatch leaks the class's name
/// there, and follows a null pointer when only the right operand is an instance, as in
///
///     print("I am at " .. this:getLocation3D())
void guardUndefinedOperators(lua_State* state);

} // namespace zyrLua
