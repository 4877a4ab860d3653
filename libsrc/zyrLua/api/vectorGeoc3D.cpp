/*
 * Makes DtVectorGeoc3D a Lua class with operators and vector arithmetic. No constructor is added
 * here, so scripts get their instances from bound functions that return one.
 */
#include "api/bindings.h"
#include "api/operators.h"
#include "host/geo/location.h"

luabind::scope zyrLua::bindVectorGeoc3D()
{
    using Class = DtVectorGeoc3D;
    luabind::class_<Class> luaClass(className::vectorGeoc);
    return withOperators(luaClass)
        .def("makeCopy", &Class::makeCopy)
        .def("makeVector3DAtLoc", &Class::makeVector3DAtLoc)
        .def("getScaled", &Class::getScaled)
        .def("getNegated", &Class::getNegated)
        .def("getUnit", &Class::getUnit)
        .def("getLength", &Class::getLength)
        .def("crossVectorGeoc3D", &Class::crossVectorGeoc3D)
        .def("dotVectorGeoc3D", &Class::dotVectorGeoc3D)
        .def("dataType", &Class::objectTypeC);
}
