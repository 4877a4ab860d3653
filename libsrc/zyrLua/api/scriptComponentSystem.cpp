/*
 * Describes the component system class to luabind. Attributes are read and written through free
 * functions, and the one that reads hands its parameter 3 back as an extra result.
 */
#include "host/sim/scripting/scriptComponentSystem.h"
#include "api/bindings.h"
#include "script/properties.h"

luabind::scope zyrLua::bindScriptComponentSystem()
{
    using Class = DtScriptComponentSystem;
    return luabind::class_<Class>(className::componentSystem)
        .def("getName", &Class::getName)
        .def("getAttribute", &luaGetSystemAttribute, out<3>)
        .def("setAttribute", &luaSetSystemAttribute)
        .def("getAllAttributeNames", &Class::getAllAttributeNames, tableResult)
        .def("dataType", &Class::objectTypeC);
}
