/*
 * Makes DtScriptZyrObject a Lua class of queries about a simulation object, returned as a scope,
 * with the operators of withOperators besides its named methods.
 */
#include "api/bindings.h"
#include "api/operators.h"
#include "host/sim/scriptObject.h"

luabind::scope zyrLua::bindScriptZyrObject()
{
    using Class = DtScriptZyrObject;
    luabind::class_<Class> luaClass(className::object);
    return withOperators(luaClass)
        .def("getLocation3D", &Class::getLocation3D)
        .def("getName", &Class::getName)
        .def("getUUID", &Class::getUUID)
        .def("isValid", &Class::isValid)
        .def("isLocal", &Class::isLocal)
        .def("dataType", &Class::objectTypeC);
}
