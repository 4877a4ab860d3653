#include "embed/builtInSetting.h"

#include "embed/builtInWorld.h"
#include "host/sim/objectManager.h"
#include "host/sim/scenarioEvents.h"
#include "host/sim/weather.h"

#include <numbers>

namespace {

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
    weather.windDirection = 1.5 * std::numbers::pi;

    DtCloudLayer const cumulus{.type = 1,
                               .altitude = 1200,
                               .thickness = 300,
                               .cornerRadius = 500,
                               .density = 0.25,
                               .length = 3000,
                               .width = 3000};
    centre.setAlt(cumulus.altitude);
    add<DtCloudLayerStateRepository>(objects, "Cloud Layer", DtCloudLayerStateRepository::entityType, centre).layer =
        cumulus;
}

} // namespace

void DtAddBuiltInSetting(DtBuiltInWorld& world)
{
    DtZyrObjectManager& objects = world.simManager().objectManager();
    addWeather(objects, world.groundAt(0, 0));
    add<DtScenarioEventStateRepository>(objects, "Event", DtScenarioEventStateRepository::entityType);
}
