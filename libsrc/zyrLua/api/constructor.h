// The constructors of the bound classes. luabind's own take whatever they are given as `self` for an instance, and a
// script does give it, whenever it derives a class:
//
//     class "Mark" (Location3D)
//     function Mark:__init(lat, lon) Location3D.__init(self, lat, lon, 0) end
#pragma once

#include <luabind/luabind.hpp>

namespace zyrLua {

template <class Class, class... Arguments>
void construct(luabind::argument const& self, Arguments... arguments)
{
    using namespace luabind::detail;

    object_rep const* const instance = get_instance(self.interpreter(), 1);
    if (!instance || instance->crep()->type() != typeid(Class)) {
        std::string const name = get_class_name(self.interpreter(), typeid(Class));
        throw std::runtime_error(name + ".__init: self must be a " + name + ", or of a class derived from it.");
    }

    using Pointer = typename default_pointer<null_type, Class>::type;
    using Signature = typename luabind::constructor<Arguments...>::signature;
    if (void* const existing = instance->get_instance(registered_class<Class>::id).first)
        *static_cast<Class*>(existing) = Class(arguments...);
    else
        luabind::detail::construct<Class, Pointer, Signature>()(self, arguments...);
}

template <class... Arguments, class Class>
luabind::class_<Class>& withConstructor(luabind::class_<Class>& luaClass)
{
    // Once for the instances, and once for the class itself.
    return luaClass.def("__init", &construct<Class, Arguments...>, &construct<Class, Arguments...>);
}

} // namespace zyrLua
