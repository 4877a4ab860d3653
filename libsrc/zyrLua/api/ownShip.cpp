/*
 * Describes the ownship class to luabind, on top of the script object class that it derives from.
 * Most entries are methods of the class itself; contact filters, contact details and state
 * properties go through free functions, which scripts call as methods all the same. The policies
 * decide what becomes a table and what becomes an extra result.
 */
#include "api/bindings.h"
#include "host/sim/scripting/scriptOwnship.h"
#include "script/contacts.h"
#include "script/properties.h"

// The names in quotes are what scripts depend on, and some differ from the C++ ones:
// targetSignature calls normalizedSensorSignature.
luabind::scope zyrLua::bindOwnShip()
{
    using Class = DtScriptOwnshipObject;
    // The base class has to be registered first, an order that the list of scopes in
    // initializeZYRLuaExtensions keeps. The object is parameter 1, so getLastDetonation, with
    // out<2, 3>, asks a script for no argument and returns both values. setStateProperty is bound
    // twice, and luabind picks the overload by the arguments; optionalLast must not be used on
    // such a name.
    return luabind::class_<Class, DtScriptZyrObject>(className::ownship)
        .def("setLocation3D", &Class::setLocation3D)
        .def("setHeading", &Class::setHeading)
        .def("getResourceNames", &Class::getResourceNames, tableResult)
        .def("getResourceAmounts", &Class::getResourceAmounts, out<3>)
        .def("updateStateAndParameterProperties", &Class::updateStateAndParameterProperties)
        .def("getMunitionType", &Class::getMunitionType)
        .def("depleteResource", &Class::depleteResource)
        .def("replenishResource", &Class::replenishResource)
        .def("addResource", &Class::addResource)
        .def("removeResource", &Class::removeResource)
        .def("isUnderFire", &Class::isUnderFire)
        .def("getSuppressionLevel", &Class::suppressionLevel)
        .def("getObservedHostileContacts", &Class::getObservedHostileContacts, tableResult)
        .def("getAllHostileContacts", &Class::getAllHostileContacts, tableResult)
        .def("getAllContacts", &Class::getAllContacts, tableResult)
        .def("getContactsWithFilter", &luaGetContactsWithFilter, tableResult)
        .def("registerDetonationInterest", &Class::registerDetonationInterest)
        .def("getLastDetonation", &Class::getLastDetonation, out<2, 3>)
        .def("setDestroyed", &Class::setDestroyed)
        .def("getNotifyLevel", &Class::getNotifyLevel)
        .def("getRulesOfEngagement", &Class::getRulesOfEngagement)
        .def("setRulesOfEngagement", &Class::setRulesOfEngagement)
        .def("getContactInfo", &luaGetContactInfo)
        .def("setStateProperty", &luaSetStateProperty)
        .def("setStateProperty", &luaSetOrAddStateProperty)
        .def("setStatePropertyListItem", &luaSetStatePropertyListItem)
        .def("setStatePropertyListItemByIndex", &luaSetStatePropertyListItemByIndex)
        .def("setStatePropertyMapItem", &luaSetStatePropertyMapItem)
        .def("dataType", &Class::objectTypeC)
        .def("getEmbeddedEntityNames", &Class::embeddedEntityNames, tableResult)
        .def("getEmbeddedEntitiesOfType", &Class::embeddedEntitiesOfType, tableResult)
        .def("getEmbeddedEntitiesCapableOf", &Class::embeddedEntitiesCapableOf, tableResult)
        .def("getSimObjectByEmbeddedEntityName", &Class::simObjectByEmbeddedEntityName)
        .def("getEmbeddedEntityStatus", &Class::embeddedEntityStatus)
        .def("targetSignature", &Class::normalizedSensorSignature)
        .def("setExtendedData", &Class::setExtendedData)
        .def("canFireAt", &Class::canFireAt);
}
