/*
 * Makes DtVector3D a Lua class that scripts can construct, combine and measure, and returns the
 * registration as a scope. Besides its named methods, the class gets a constructor and the
 * operators of withOperators.
 */
#include "api/bindings.h"
#include "api/constructor.h"
#include "api/operators.h"
#include "host/geo/location.h"

luabind::scope zyrLua::bindVector3D()
{
    using Class = DtVector3D;
    luabind::class_<Class> luaClass(className::vector);
    // The constructor that Lua sees takes three numbers. Each helper hands back the class being
    // registered, so the method definitions can be chained onto the result.
    return withConstructor<double, double, double>(withOperators(luaClass))
        .def("makeCopy", &Class::makeCopy)
        .def("setNorthEastDown", &Class::setNorthEastDown)
        .def("setBearingInclRange", &Class::setBearingInclRange)
        .def("getBearing", &Class::getBearing)
        .def("getInclination", &Class::getInclination)
        .def("getRange", &Class::getRange)
        .def("getNorth", &Class::getNorth)
        .def("getEast", &Class::getEast)
        .def("getDown", &Class::getDown)
        .def("getScaled", &Class::getScaled)
        .def("getNegated", &Class::getNegated)
        .def("getUnit", &Class::getUnit)
        .def("addVector3D", &Class::addVector3D)
        .def("crossVector3D", &Class::crossVector3D)
        .def("dotVector3D", &Class::dotVector3D)
        .def("addOffset", &Class::addOffset)
        .def("headingDiff", &Class::headingDiff)
        .def("makeVectorGeoc3DAtLoc", &Class::makeVectorGeoc3DAtLoc)
        .def("dataType", &Class::objectTypeC);
}
