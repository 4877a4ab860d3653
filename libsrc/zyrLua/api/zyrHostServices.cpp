/*
 * Puts the host's services on the script interface class: identity and entity types, terrain
 * queries, dynamic terrain, and parameter properties. The policies after some methods tell luabind
 * which C++ parameters are outputs and which results become Lua tables.
 */
#include "api/bindings.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

void zyrLua::bindHostServices(InterfaceClass& zyr)
{
    using Class = DtLuaScriptInterfaceImpl;

    zyr.def("getApplicationId", &Class::scriptGetApplicationId)
        .def("forcesHostile", &Class::forcesHostile)
        .def("entityTypeMatches", &Class::entityTypeMatches)
        .def("getEntityTypesForEquipment", &Class::entityTypesForEquipment, tableResult)
        .def("setRespondToNewSensorContacts", &Class::setRespondToNewSensorContacts)
        .def("gaussian", &Class::gaussian);

    // The numbers in out count the interface object as parameter 1. So out<4, 5> marks the third
    // and fourth parameters of the method itself, and a change to its signature must be matched
    // here.
    zyr.def("getTerrainAltitude", &Class::getTerrainAltitude, out<4, 5>)
        .def("getTerrainAltitudeBelow", &Class::getTerrainAltitudeBelow, out<3, 4>)
        .def("getGroundAltitude", &Class::getGroundAltitude, out<4, 5>)
        .def("chordIntersectionDebug", &Class::chordIntersectionDebug)
        .def("doesChordHitTerrain", &Class::doesChordHitTerrain, out<4>)
        .def("chordIntersectsTerrain", &Class::chordIntersectsTerrain, out<4, 5>)
        .def("findClosestPointToRoad", &Class::findClosestPointToRoad, out<4, 5, 6, 7, 8>);

    // These return a table and have an output parameter too, so one policy covers both.
    zyr.def("getDynamicTerrainFeatureChangeTypes", &Class::getDynamicTerrainFeatureChangeTypes, tableResultAndOut<4>)
        .def("getDynamicTerrainFeatureLocationsForChangeType", &Class::getDynamicTerrainFeatureLocationsForChangeType,
             tableResultAndOut<5>)
        .def("getDynamicTerrainFeatureValuesForChangeType", &Class::getDynamicTerrainFeatureValuesForChangeType,
             tableResultAndOut<5>)
        .def("changeDynamicTerrain", &Class::changeDynamicTerrain);
}

void zyrLua::bindProperties(InterfaceClass& zyr)
{
    zyr.def("getParameterPropertyFromType", &DtLuaScriptInterfaceImpl::luaGetParamPropertyFromType);
}
