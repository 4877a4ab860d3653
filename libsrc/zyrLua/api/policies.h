// The call policies of the bindings:
//
//     .def("getGeocentric", &DtLocation3D::getGeocentricCoords, out<2, 3, 4>)
//
// A position is that of the C++ parameter. The first is 1, and both `this` and a lua_State* take one up.
#pragma once

#include "runtime/table.h"

#include <luabind/luabind.hpp>

#include <cmath>

namespace luabind::detail {

/// A policy that is nothing but a converter for the value at one position.
template <int N, template <class> class Converter>
struct converting_policy : conversion_policy<N> {
    static void precall(lua_State*, index_map const&) {}
    static void postcall(lua_State*, index_map const&) {}

    template <class Parameter, class Direction>
    struct apply {
        using type = Converter<std::remove_cvref_t<Parameter>>;
    };
};

template <class Container>
struct table_converter {
    void apply(lua_State* state, Container const& container) { zyrLua::pushArray(state, container); }

    static int consumed_args() { return 1; }
    static int match(lua_State* state, auto, int index) { return lua_istable(state, index) ? 0 : -1; }
    static void converter_postcall(lua_State*, auto, int) {}

    /// Values of any other class are passed over.
    Container apply(lua_State* state, auto, int index)
    {
        Container container;
        for (auto const& [key, value] : zyrLua::Pairs(object(from_stack(state, index)))) {
            if (auto const* const element = zyrLua::instanceOf<typename Container::value_type>(value))
                container.push_back(*element);
        }
        return container;
    }
};

/// A list or vector is an array table in Lua. N is 0 for the result.
template <int N, int M = 0>
struct table_policy : converting_policy<N, table_converter> {
};

/// luabind's pure_out_value keeps its value in unaligned storage, and does not destroy it when the call throws.
template <class Parameter>
class out_converter {
public:
    static int consumed_args() { return 0; }
    static int match(lua_State*, auto, int) { return 0; }
    void converter_postcall(lua_State* state, auto, int) { luabind::push(state, std::as_const(value_)); }

    decltype(auto) apply(lua_State*, auto, int)
    {
        if constexpr (std::is_pointer_v<Parameter>)
            return &value_;
        else
            return (value_);
    }

private:
    std::remove_pointer_t<Parameter> value_{};
};

template <class Unsigned>
struct modular_converter {
    static int consumed_args() { return 1; }
    static int match(lua_State* state, auto, int index) { return lua_type(state, index) == LUA_TNUMBER ? 0 : -1; }
    static void converter_postcall(lua_State*, auto, int) {}

    static Unsigned apply(lua_State* state, auto, int index)
    {
        constexpr double modulus = std::numeric_limits<Unsigned>::max() + 1.0;
        double const remainder = std::fmod(lua_tonumber(state, index), modulus);
        return std::isnan(remainder) ? 0 : static_cast<Unsigned>(static_cast<std::int64_t>(remainder));
    }
};

template <int N>
struct optional_policy {
};

/// luabind counts the arguments before it asks any converter, so a missing one must be supplied before that.
template <class Function, class Signature, int N>
int invoke(lua_State* state, function_object const& self, invoke_context& context, Function const& function,
           Signature signature, policy_cons<optional_policy<N>, null_type> const&)
{
    if (lua_gettop(state) == N - 1)
        lua_pushnil(state);
    return invoke(state, self, context, function, signature, null_type());
}

} // namespace luabind::detail

namespace zyrLua {

template <class... Policies>
struct PolicyList;

template <>
struct PolicyList<> {
    using type = luabind::detail::null_type;
};

template <class First, class... Rest>
struct PolicyList<First, Rest...> {
    using type = luabind::detail::policy_cons<First, typename PolicyList<Rest...>::type>;
};

/// The container that is returned becomes a new array table.
inline constexpr PolicyList<luabind::detail::table_policy<0>>::type tableResult{};

/// The first argument after the object is a table, whose values fill a vector.
inline constexpr PolicyList<luabind::detail::table_policy<2>>::type tableArgument{};

/// These references or pointers take no argument. Their values follow the function's own result, in order.
template <int... Positions>
inline constexpr
    typename PolicyList<luabind::detail::converting_policy<Positions, luabind::detail::out_converter>...>::type out{};

/// These unsigned parameters take any number, modulo 2^32. NaN and the infinities are 0.
template <int... Positions>
inline constexpr
    typename PolicyList<luabind::detail::converting_policy<Positions, luabind::detail::modular_converter>...>::type
        modular{};

/// The last argument, which has this position, is nil when a script leaves it out. Not for an overloaded name.
template <int Position>
inline constexpr typename PolicyList<luabind::detail::optional_policy<Position>>::type optionalLast{};

/// tableResult and out<Positions...> at once.
template <int... Positions>
inline constexpr
    typename PolicyList<luabind::detail::table_policy<0>,
                        luabind::detail::converting_policy<Positions, luabind::detail::out_converter>...>::type
        tableResultAndOut{};

} // namespace zyrLua
