/*
 * Adds object queries and object creation and deletion to the script interface class, in two
 * separate functions, so that a caller can offer the queries without the calls that change the
 * scenario.
 */
#include "api/bindings.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

using Class = DtLuaScriptInterfaceImpl;

void zyrLua::bindQueries(InterfaceClass& zyr)
{
    // The designator query is one Lua name with and without a filter. In intersectSegments2D,
    // parameter 6 is an output, counting the interface object as 1.
    zyr.def("getSimObjectsNear", &Class::luaGetObjectsNear)
        .def("getSimObjectsNearWithFilter", &Class::luaGetObjectsNearWithFilter)
        .def("getZyrObjects", &Class::luaGetZyrObjects)
        .def("getDesignatorsWithinRange", &Class::luaGetDesignatorsNearWithFilter)
        .def("getDesignatorsWithinRange", &Class::luaGetDesignatorsNear)
        .def("getOrbatList", &Class::luaGetOrbatList)
        .def("intersectSegments2D", &Class::luaIntersectSegments2D, out<6>);
}

void zyrLua::bindCreation(InterfaceClass& zyr)
{
    // deleteObject has two overloads, which luabind tells apart by the type of the argument.
    zyr.def("deleteObject", &Class::luaDeleteObject)
        .def("deleteObject", &Class::luaDeleteScriptObject)
        .def("createEntity", &Class::luaCreateEntity)
        .def("createPhaseLine", &Class::luaCreatePhaseLine)
        .def("createTacticalGraphic", &Class::luaCreateTacticalGraphic)
        .def("createRoute", &Class::luaCreateRoute)
        .def("createArea", &Class::luaCreateArea)
        .def("createObstacle", &Class::luaCreateObstacle)
        .def("createWaypoint", &Class::luaCreateWaypoint)
        .def("createSelectionGroup", &Class::luaCreateSelectionGroup)
        .def("createFromOrbat", &Class::luaCreateFromOrbat);
}
