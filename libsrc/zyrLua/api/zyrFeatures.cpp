/*
 * Adds feature queries and geometry makers to the script interface class.
 */
#include "api/bindings.h"
#include "zyrLua/luaFeatureSet.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

void zyrLua::bindFeatures(InterfaceClass& zyr)
{
    using Class = DtLuaScriptInterfaceImpl;

    // Each query has two overloads under one name, which luabind tells apart by the arguments.
    zyr.def("getFeatures", &Class::luaGetFeatures)
        .def("getFeatures", &Class::luaGetFeaturesType)
        .def("getFeaturesWithinArea", &Class::luaGetFeaturesWithinArea)
        .def("getFeaturesWithinArea", &Class::luaGetFeaturesWithinAreaNoAttributes)
        .def("getFeaturesWithinRange", &Class::luaGetFeaturesWithinRange)
        .def("getFeaturesWithinRange", &Class::luaGetFeaturesWithinRangeNoAttributes);

    // A path and an area are built from a Lua table, hence tableArgument, which a point does not
    // need.
    zyr.def("makePointGeometry", &Class::luaMakePointGeometry)
        .def("makePathGeometry", &Class::luaMakePathGeometry, tableArgument)
        .def("makeAreaGeometry", &Class::luaMakeAreaGeometry, tableArgument);
}
