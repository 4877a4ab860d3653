/*
 * Finds the weather, the cloud layer and the daylight at a place by searching two lists, which the
 * state repositories themselves join and leave. Local positions are first turned into geocentric
 * locations, on which the searches and the sun's height are worked out. Weather falls back from
 * the best local object to the oldest global one, and then to a static default. The lists must
 * keep the order of creation, as ties are settled by age.
 */
#include "host/sim/services/environment.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/services/terrainService.h"
#include "host/sim/simManager.h"

#include <numbers>

namespace {

/// Good to a few degrees: the earth's orbit is taken for a circle.
double sineOfSunElevation(DtLocation3D const& location, double secondsSince1970)
{
    constexpr double turn = 2 * std::numbers::pi;
    constexpr double axialTilt = 0.409, daysInYear = 365.2422, lastSolsticeBefore1970 = -10;

    double const days = secondsSince1970 / (24 * 60 * 60);
    // Lowest at the December solstice: on day -10 the cosine is 1 and the result -0.409 radians.
    // Half a year later it is +0.409.
    double const declination = -axialTilt * std::cos(turn * (days - lastSolsticeBefore1970) / daysInYear);
    // Zero at local noon. At 90 degrees east, 06:00 UTC gives -0.25 + 0.25 turns. Whole days add
    // full turns, which the cosine drops.
    double const hourAngle = turn * (days - 0.5) + location.getLon();
    return std::sin(location.getLat()) * std::sin(declination) +
           std::cos(location.getLat()) * std::cos(declination) * std::cos(hourAngle);
}

/// A few clouds take next to nothing, a closed cover three quarters.
double lightThroughClouds(int eighths)
{
    return 1 - 0.75 * std::pow(std::clamp(eighths, 0, 8) / 8.0, 3);
}

} // namespace

DtWeatherStateRepository* DtEnvironment::globalWeather() const
{
    auto const found = std::ranges::find_if(weatherObjects_, &DtWeatherStateRepository::isGlobal);
    return found == weatherObjects_.end() ? nullptr : *found;
}

DtWeatherStateRepository* DtEnvironment::associatedWeather(DtZyrObject const& object) const
{
    return localWeatherAt(object.stateRepository().location());
}

DtWeatherStateRepository* DtEnvironment::weatherObjectAt(DtVector64 const& position) const
{
    DtWeatherStateRepository* const local = localWeatherAt(locationOf(position));
    return local ? local : globalWeather();
}

DtWeatherStateRepository* DtEnvironment::weatherObjectFor(DtUUID const& target) const
{
    if (target.isNull())
        return globalWeather();
    auto const object = simManager_.objectManager().lookup(target);
    // An unknown identifier gets null and not the global weather, so set() changes nothing for it.
    if (!object.isValid())
        return nullptr;
    auto* const own = object->stateAs<DtWeatherStateRepository>();
    return own ? own : weatherObjectAt(object->stateRepository().localPosition());
}

DtWeather const& DtEnvironment::weatherAt(DtVector64 const& position) const
{
    // Static, because the caller gets a reference to it.
    static DtWeather const theDefault;
    DtWeatherStateRepository const* const state = weatherObjectAt(position);
    return state ? state->weather : theDefault;
}

double DtEnvironment::illuminationAt(DtVector64 const& position, double secondsAhead) const
{
    double const sun = sineOfSunElevation(locationOf(position), simManager_.clock().dateAndTimeOfDay() + secondsAhead);
    // The sine is negative while the sun is below the horizon. With a sine of 0.5 and 4 eighths of
    // cloud, 0.5 * 0.906 gives 0.453.
    return sun > 0 ? sun * lightThroughClouds(weatherAt(position).cloudCover) : 0;
}

DtCloudLayerStateRepository* DtEnvironment::cloudLayerAt(DtVector64 const& position) const
{
    DtLocation3D const location = locationOf(position);
    auto const gap = [&](auto const* state) { return std::abs(state->layer.altitude - location.getAlt()); };

    DtCloudLayerStateRepository* nearest = nullptr;
    for (DtCloudLayerStateRepository* const state : cloudLayers_) {
        // The strict comparison leaves a tie to the older layer. The outline is tested only for a
        // layer that would win.
        if ((!nearest || gap(state) < gap(nearest)) && state->covers(location))
            nearest = state;
    }
    return nearest;
}

DtLocation3D DtEnvironment::locationOf(DtVector64 const& position) const
{
    return DtLocation3D(simManager_.terrain().coordinateConverter().localToGeocentric(position));
}

DtWeatherStateRepository* DtEnvironment::localWeatherAt(DtLocation3D const& location) const
{
    DtWeatherStateRepository* best = nullptr;
    for (DtWeatherStateRepository* const state : weatherObjects_) {
        // With >= the newer of two equals wins: of priorities 2, 1, 2, all around the place, the
        // third object is taken.
        bool const ranks = !state->isGlobal() && (!best || state->weather.priority >= best->weather.priority);
        if (ranks && location.isInsidePolygon(state->vertices))
            best = state;
    }
    return best;
}
