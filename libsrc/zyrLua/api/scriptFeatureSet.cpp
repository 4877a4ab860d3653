/*
 * Makes DtLuaFeatureSet usable from Lua as a luabind class, under the name in
 * className::featureSet. The function builds the registration and returns it as a scope, which
 * takes effect once the caller puts it into a module.
 */
#include "api/bindings.h"
#include "zyrLua/luaFeatureSet.h"

luabind::scope zyrLua::bindScriptFeatureSet()
{
    using Class = DtLuaFeatureSet;
    // The three filter entries share one Lua name, and luabind picks among them by the types of
    // the call's arguments.
    return luabind::class_<Class>(className::featureSet)
        .def("getFeatureCount", &Class::getFeatureCount)
        .def("isPointFeature", &Class::getIsPointFeature)
        .def("isArealFeature", &Class::getIsArealFeature)
        .def("isLinearFeature", &Class::getIsLinearFeature)
        .def("getFeatureType", &Class::getFeatureType)
        .def("getFeatureAttributeNames", &Class::getFeatureAttributeNames, tableResult)
        .def("getFeatureAttributeValue", &Class::getFeatureAttributeValue)
        .def("hasAttributeNamed", &Class::getHasAttributeNamed)
        .def("getLocation3D", &Class::getLocation3D)
        .def("getLocations3D", &Class::getLocations3D, tableResult)
        .def("dataType", &Class::objectTypeC)
        .def("isLoaded", &Class::getIsLoaded)
        .def("filter", &Class::filter)
        .def("filter", &Class::filterGeometry)
        .def("filter", &Class::filterAttributes)
        .def("load", &Class::load)
        .def("getGeometry", &Class::geometry);
}
