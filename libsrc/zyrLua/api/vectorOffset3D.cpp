/*
 * Makes DtVectorOffset3D a Lua class and returns the registration as a scope. Scripts can build an
 * offset from three numbers, then read or change its right, forward and up parts one at a time.
 */
#include "api/bindings.h"
#include "api/constructor.h"
#include "api/operators.h"
#include "host/geo/vectors.h"

luabind::scope zyrLua::bindVectorOffset3D()
{
    using Class = DtVectorOffset3D;
    luabind::class_<Class> luaClass(className::vectorOffset);
    // The template arguments are the constructor's parameter types, so a change to them changes
    // what scripts must pass.
    return withConstructor<double, double, double>(withOperators(luaClass))
        .def("makeCopy", &Class::makeCopy)
        .def("getRight", &Class::getRight)
        .def("setRight", &Class::setRight)
        .def("getForward", &Class::getForward)
        .def("setForward", &Class::setForward)
        .def("getUp", &Class::getUp)
        .def("setUp", &Class::setUp)
        .def("getScaled", &Class::getScaled)
        .def("getNegated", &Class::getNegated)
        .def("getUnit", &Class::getUnit)
        .def("crossVectorOffset3D", &Class::crossVectorOffset3D)
        .def("dotVectorOffset3D", &Class::dotVectorOffset3D)
        .def("addOffset", &Class::addOffset)
        .def("makeVectorRefToDirection", &Class::makeVectorRefToDirection)
        .def("dataType", &Class::objectTypeC);
}
