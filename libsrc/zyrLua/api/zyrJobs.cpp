/*
 * Adds to the script interface class the searches for points, cover and paths, and the calls for
 * embarkation slots. Each Lua name maps to a single method, with no overloads.
 */
#include "api/bindings.h"
#include "zyrLua/luaAsyncJob.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

void zyrLua::bindJobs(InterfaceClass& zyr)
{
    using Class = DtLuaScriptInterfaceImpl;

    zyr.def("generateRandomPoints", &Class::generateRandomPoints)
        .def("findNearbyPointOfInterest", &Class::findNearbyPointOfInterest)
        .def("findCoverPoint", &Class::findCoverPoint)
        .def("findPathToLocation", &Class::findPathToLocation)
        .def("navigateThroughFeatures", &Class::luaNavigateThroughFeatures)
        .def("getEmbarkationSlots", &Class::getEmbarkationSlots)
        .def("reserveEmbarkationSlot", &Class::reserveEmbarkationSlot);
}
