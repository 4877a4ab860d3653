/*
 * Adds the weather, a cloud layer, a scenario event, a designator, an entry in the order of battle
 * and the types for tank units. Objects are made through one helper, which returns their state for
 * the caller to fill in place. The entities must exist already, since the designator is put on
 * "Hostile", found by name.
 */
#include "embed/builtInSetting.h"

#include "embed/builtInWorld.h"
#include "host/messages/scriptedContents.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/services/scenarioEvents.h"
#include "host/sim/services/weather.h"
#include "host/sim/tasks/handlers.h"

#include <numbers>

namespace {

// The same numbers as the tank among the built-in entities, so the markings below go under the
// type of "Hostile".
constexpr DtEntityType tank{1, 1, 0, 1, 0, 0, 0};
constexpr DtEntityType tankPlatoon{11, 1, 0, 3, 2, 0, 0};

// Returns the state inside the new object, which the manager keeps. The name must not be in use,
// because the result of addObject is dereferenced without a test. Deriving the identifier from the
// name makes it the same in every run.
template <class State>
State& add(DtZyrObjectManager& objects, DtString const& name, DtEntityType const& type,
           DtLocation3D const& location = {})
{
    DtObjectDescription const description{
        .name = name, .entityType = type, .location = location, .uuid = DtUUID::fromName(name)};
    return *objects.addObject<State>(description)->template stateAs<State>();
}

void addWeather(DtZyrObjectManager& objects, DtLocation3D centre)
{
    DtWeather& weather =
        add<DtWeatherStateRepository>(objects, "Global Weather", DtWeatherStateRepository::globalType).weather;
    weather.airTemperature = 18;
    weather.cloudCover = 2;
    weather.windSpeed = 3;
    // In radians: 1.5 times pi is 270 degrees, the direction a westerly blows from.
    weather.windDirection = 1.5 * std::numbers::pi;

    DtCloudLayer const cumulus{.type = 1,
                               .altitude = 1200,
                               .thickness = 300,
                               .cornerRadius = 500,
                               .density = 0.25,
                               .length = 3000,
                               .width = 3000};
    // The centre arrives at ground level. It is a copy, so raising it to the layer's altitude
    // leaves the caller's location alone.
    centre.setAlt(cumulus.altitude);
    add<DtCloudLayerStateRepository>(objects, "Cloud Layer", DtCloudLayerStateRepository::entityType, centre).layer =
        cumulus;
}

void addDesignator(DtZyrObjectManager& objects, DtZyrObject const& target)
{
    // The simulation's own address and the target's object number together make up the designated
    // entity's identifier. The spot is read here once, from where the target stands now.
    auto const [site, application] = objects.simManager().address();
    objects.reflectedDesignatorList().push_back({.code = 1688,
                                                 .codeName = 1,
                                                 .power = 2,
                                                 .wavelength = 1.064,
                                                 .spot = target.stateRepository().worldPosition(),
                                                 .designatedEntity = {site, application, target.objectId()}});
}

/// Each variable of the request becomes a state property of the object.
void setMarkings(DtZyrObject& object, DtSetDataRequest const& request)
{
    // The cast to a reference throws std::bad_cast if the request is not a scripted task as well.
    DtRwProperties& properties = object.stateRepository().stateProperties;
    for (auto const& marking : dynamic_cast<DtScriptedTask const&>(request).variables().registry()) {
        // A property of the same name is removed first, so setting "markings" twice leaves one
        // property with the later value.
        if (DtPropertyInterface const* const earlier = properties.findPropertyInterface(marking->name()))
            properties.removeProperty(*earlier);
        // The request is const and keeps its variables, so the object gets a copy of its own.
        properties.addProperty(marking->clone());
    }
}

void defineTankUnits(DtSimManager& simManager)
{
    DtParameterDatabase& types = simManager.parameterDatabase();
    types.define(DtObjectType::forEntityType(tank)).markings = std::make_shared<DtRwString>("markings", "chevron");
    // Ties the request type "set_markings" to the function above; the name has to match the one a
    // request carries.
    simManager.behaviours().sets[DtSetDataType("set_markings")] = {setMarkings};

    DtZyrObjectParameters& platoon = types.define(DtObjectType::forEntityType(tankPlatoon));
    platoon.boundingSize = {100, 100, 2.5};
    platoon.subObjects.assign(3, tank);
}

} // namespace

void DtAddBuiltInSetting(DtBuiltInWorld& world)
{
    DtZyrObjectManager& objects = world.simManager().objectManager();
    addWeather(objects, world.groundAt(0, 0));
    add<DtScenarioEventStateRepository>(objects, "Event", DtScenarioEventStateRepository::entityType);
    addDesignator(objects, *objects.lookupByName("Hostile").get());
    // Both identifiers come from names, as in addEntity, so the last one equals that of the
    // "Carrier" entity without a lookup.
    objects.orbat().push_back(
        {"Reserve", tank, DtForceTable::friendly, DtUUID::fromName("Reserve"), DtUUID::fromName("Carrier")});
    defineTankUnits(world.simManager());
}
