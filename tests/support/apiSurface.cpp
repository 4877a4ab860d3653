/*
 * Walks the classes registered in a Lua state and turns each chain of luabind overloads into
 * parameter lists, grouped by class and member name. A member equal to the one in the first base's
 * table is left out as inherited. The helpers fetch values through the Lua stack and pop what was
 * pushed, so its depth stays the same.
 */
#include "support/apiSurface.h"

#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/class_rep.hpp>
#include <luabind/luabind.hpp>

using namespace luabind::detail;

namespace {

luabind::object pop(lua_State* state)
{
    luabind::object value(luabind::from_stack(state, -1));
    lua_pop(state, 1);
    return value;
}

luabind::object membersOf(lua_State* state, class_rep const& luaClass)
{
    luaClass.get_table(state);
    return pop(state);
}

Signature signatureOf(lua_State* state, function_object const& binding)
{
    binding.format_signature(state, "");
    auto const text = luabind::object_cast<std::string>(pop(state));
    // Keeps what lies between the last parentheses: "x(A,B)" has start 2 and its last ")" at 5,
    // which gives the three characters "A,B".
    std::size_t const start = text.rfind('(') + 1;
    return text.substr(start, text.rfind(')') - start);
}

} // namespace

std::map<std::string, ClassSurface> apiSurface(lua_State* state)
{
    std::map<std::string, ClassSurface> classes;
    for (auto const& [type, luaClass] : class_registry::get_registry(state)->get_classes()) {
        ClassSurface& surface = classes[luaClass->name()];
        luabind::object const inherited =
            luaClass->bases().empty() ? luabind::newtable(state) : membersOf(state, *luaClass->bases().front());

        for (luabind::iterator member(membersOf(state, *luaClass)), end; member != end; ++member) {
            luabind::object const function = *member;
            if (luabind::object const base = inherited[member.key()];
                luabind::type(base) != LUA_TNIL && base == function)
                continue;
            // A luabind function is a closure whose first upvalue is a userdata holding a pointer
            // to its first overload; the others follow through next.
            auto const* binding = *luabind::touserdata<function_object*>(luabind::getupvalue(function, 1));
            for (; binding; binding = binding->next)
                surface[luabind::object_cast<std::string>(member.key())].push_back(signatureOf(state, *binding));
        }
    }
    return classes;
}
