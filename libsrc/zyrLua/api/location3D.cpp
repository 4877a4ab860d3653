/*
 * Describes the location class to luabind: its constructor, its operators and its methods. Nothing
 * reaches a Lua state until the returned scope is registered.
 */
#include "api/bindings.h"
#include "api/constructor.h"
#include "api/operators.h"
#include "host/geo/location.h"

luabind::scope zyrLua::bindLocation3D()
{
    using Class = DtLocation3D;
    // Named, because the two helpers below take it by non-const reference.
    luabind::class_<Class> luaClass(className::location);
    // The constructor takes three numbers from a script. getGeocentric takes none: its parameters
    // 2 to 4, after the object, come back as extra results.
    return withConstructor<double, double, double>(withOperators(luaClass))
        .def("makeCopy", &Class::makeCopy)
        .def("getLat", &Class::getLat)
        .def("setLat", &Class::setLat)
        .def("getLon", &Class::getLon)
        .def("setLon", &Class::setLon)
        .def("getAlt", &Class::getAlt)
        .def("setAlt", &Class::setAlt)
        .def("distanceToLocation3D", &Class::distanceToLocation3D)
        .def("isNearLocation3D", &Class::isNearLocation3D)
        .def("isInsidePolygon", &Class::isInsidePolygon, tableArgument)
        .def("isLeftOfLine", &Class::isLeftOfLine)
        .def("vectorToLoc3D", &Class::vectorToLoc3D)
        .def("vectorGeocToLoc3D", &Class::vectorGeocToLoc3D)
        .def("addVector3D", &Class::addVector3D)
        .def("addVectorGeoc3D", &Class::addVectorGeoc3D)
        .def("setGeocentric", &Class::setGeocentric)
        .def("getGeocentric", &Class::getGeocentricCoords, out<2, 3, 4>)
        .def("dataType", &Class::objectTypeC);
}
