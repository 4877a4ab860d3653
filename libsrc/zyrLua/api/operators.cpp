/*
 * Puts a check in front of luabind's operator dispatchers, in the one metatable that instances of
 * the C++ classes share. When a script uses an operator, the check looks for it in the operands
 * and either passes the call on or raises an error that names the class.
 */
#include "api/operators.h"

#include "runtime/stackGuard.h"

#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/class_rep.hpp>
#include <luabind/detail/operator_id.hpp>

namespace zyrLua {
namespace {

/// The upvalues are the operator's name and luabind's dispatcher for it.
int dispatchIfDefined(lua_State* state)
{
    int const operands = lua_gettop(state);
    char const* className = nullptr;
    for (int operand = 1; operand <= std::min(operands, 2); ++operand) {
        auto const* const instance = luabind::detail::get_instance(state, operand);
        if (!instance)
            continue;
        if (!className)
            className = instance->crep()->name();

        lua_pushvalue(state, lua_upvalueindex(1));
        // An ordinary lookup on the instance, so an operator that a script class defines is found
        // too.
        lua_gettable(state, operand);
        bool const isDefined = !lua_isnil(state, -1);
        lua_pop(state, 1);
        if (isDefined) {
            lua_pushvalue(state, lua_upvalueindex(2));
            // The dispatcher goes below the operands, where lua_call expects the function.
            lua_insert(state, 1);
            lua_call(state, operands, LUA_MULTRET);
            return lua_gettop(state);
        }
    }
    return luaL_error(state, "class %s: no %s operator defined.", className, lua_tostring(state, lua_upvalueindex(1)));
}

} // namespace

// luabind::open must have run, as the metatable comes from its registry. A second call would wrap
// the wrappers.
void guardUndefinedOperators(lua_State* state)
{
    using namespace luabind::detail;

    StackGuard const guard(state);
    lua_rawgeti(state, LUA_REGISTRYINDEX, class_registry::get_registry(state)->cpp_instance());
    int const metatable = lua_gettop(state);
    for (int id = 0; id < number_of_operators; ++id) {
        // For these two luabind has defaults that work.
        if (id == op_eq || id == op_tostring)
            continue;
        lua_pushstring(state, get_operator_name(id));
        lua_getfield(state, metatable, get_operator_name(id));
        lua_pushcclosure(state, dispatchIfDefined, 2);
        lua_setfield(state, metatable, get_operator_name(id));
    }
}

} // namespace zyrLua
