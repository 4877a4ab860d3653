/*
 * Gives scripts read and write access to weather and illumination, for an object or for a
 * location. An object getter prefers the object's own weather state, then its associated weather,
 * and last the weather at its location. Plain fields share one template, WeatherValue, so their
 * Lua methods are one-line calls; fog colour, priority and combined precipitation have rules of
 * their own and are written out. Setters go through the environment rather than changing a state
 * directly.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "script/environment.h"

using namespace zyrLua;

namespace {

using Zyr = DtLuaScriptInterfaceImpl;
using Handle = DtScriptZyrObject;
using Place = DtLocation3D;

// The environment works in local positions, so the place is converted first. The result is a
// reference, with no null case for callers to handle.
DtWeather const& weatherAt(Zyr const& zyr, Place const& place)
{
    return environmentOf(zyr).weatherAt(localPosition(zyr, place));
}

/// A weather object's own state, or else that of the object's associated weather. Null when there is neither.
DtWeatherStateRepository const* weatherStateOf(Zyr const& zyr, Handle const& handle, char const* luaFunction)
{
    // requireObject comes first because both branches below need a real object; it also receives
    // the Lua name of the calling function.
    DtZyrObject const& object = requireObject(handle, luaFunction);
    return zyr.isWeatherObject(handle) ? object.stateAs<DtWeatherStateRepository>()
                                       : environmentOf(zyr).associatedWeather(object);
}

// The member pointer lets one function write any field. Value is deduced from both the field and
// the argument, so their types must agree exactly.
template <class Value>
void setWeather(Zyr const& zyr, Handle const& handle, Value DtWeather::*member, Value const& value)
{
    // An invalid handle is accepted here, unlike in the getters: the null UUID is passed in place
    // of an object's.
    environmentOf(zyr).set(member, value, handle.isValid() ? DtUUID(handle.getUUID()) : DtUUID::nullUUID());
}

// Ties one DtWeather field to its Lua getter. For example, airTemperature.of reads the field from
// the object's weather state, or calls luaGetAirTemperatureByLocation if there is none. A new
// plain field needs one constant below and its one-line methods.
template <class Value>
struct WeatherValue {
    Value DtWeather::*member;
    char const* luaGetter;
    // A pointer to the public method, not a direct call of at(): if that method is virtual, an
    // override in a derived interface is used for the fallback too. These methods are not const,
    // which is why of() takes a non-const interface.
    Value (Zyr::*byLocation)(Place const&);

    Value of(Zyr& zyr, Handle const& object) const
    {
        DtWeatherStateRepository const* const state = weatherStateOf(zyr, object, luaGetter);
        // The member access binds tighter than the member pointer, so this picks the field out of
        // state->weather. The location is asked for only when no state was found.
        return state ? state->weather.*member : (zyr.*byLocation)(object.getLocation3D());
    }
    Value at(Zyr const& zyr, Place const& place) const { return weatherAt(zyr, place).*member; }
    // Taking Value by value converts the argument to the field's type before setWeather deduces
    // it, so an int can be passed for an unsigned field.
    void set(Zyr const& zyr, Handle const& object, Value value) const { setWeather(zyr, object, member, value); }
};

// Each constant repeats the name of its field, and its string is the Lua name that goes to
// requireObject. Field, string and fallback must belong together: the compiler checks only that
// the types agree, so a wrong field of the same type would go unnoticed.
constexpr WeatherValue<double> airTemperature{&DtWeather::airTemperature, "getAirTemperature",
                                              &Zyr::luaGetAirTemperatureByLocation};
constexpr WeatherValue<double> precipitationIntensity{&DtWeather::precipitationIntensity, "getPrecipitationIntensity",
                                                      &Zyr::luaGetPrecipitationIntensityByLocation};
constexpr WeatherValue<unsigned> precipitationType{&DtWeather::precipitationType, "getPrecipitationType",
                                                   &Zyr::luaGetPrecipitationTypeByLocation};
constexpr WeatherValue<int> cloudCover{&DtWeather::cloudCover, "getCloudCover", &Zyr::luaGetCloudCoverByLocation};
constexpr WeatherValue<double> visibilityDistance{&DtWeather::visibilityDistance, "getVisibilityDistance",
                                                  &Zyr::luaGetVisibilityDistanceByLocation};
constexpr WeatherValue<double> windDirection{&DtWeather::windDirection, "getWindDirection",
                                             &Zyr::luaGetWindDirectionByLocation};
constexpr WeatherValue<double> windSpeed{&DtWeather::windSpeed, "getWindSpeed", &Zyr::luaGetWindSpeedByLocation};
constexpr WeatherValue<double> underwaterVisibility{&DtWeather::underwaterVisibility, "getUnderwaterVisibility",
                                                    &Zyr::luaGetUnderwaterVisibilityByLocation};
constexpr WeatherValue<double> surfaceTransparency{&DtWeather::surfaceTransparency, "getSurfaceTransparency",
                                                   &Zyr::luaGetSurfaceTransparencyByLocation};
constexpr WeatherValue<unsigned> swellState{&DtWeather::swellState, "getSwellState", &Zyr::luaGetSwellStateByLocation};
constexpr WeatherValue<double> swellStateDirection{&DtWeather::swellStateDirection, "getSwellStateDirection",
                                                   &Zyr::luaGetSwellStateDirectionByLocation};
constexpr WeatherValue<unsigned> seaState{&DtWeather::seaState, "getSeaState", &Zyr::luaGetSeaStateByLocation};
constexpr WeatherValue<double> seaStateDirection{&DtWeather::seaStateDirection, "getSeaStateDirection",
                                                 &Zyr::luaGetSeaStateDirectionByLocation};
constexpr WeatherValue<bool> windDrivenSeaStateEnabled{&DtWeather::windDrivenSeaStateEnabled,
                                                       "getWindDrivenSeaStateEnabled",
                                                       &Zyr::luaGetWindDrivenSeaStateEnabledByLocation};
constexpr WeatherValue<double> choppiness{&DtWeather::choppiness, "getChoppiness", &Zyr::luaGetChoppinessByLocation};
constexpr WeatherValue<double> surgeDepth{&DtWeather::surgeDepth, "getSurgeDepth", &Zyr::luaGetSurgeDepthByLocation};
constexpr WeatherValue<double> fogHeight{&DtWeather::fogHeight, "getFogHeight", &Zyr::luaGetFogHeightByLocation};

// The colour is stored as a vector with red in x, green in y and blue in z; luaSetFogColor builds
// it in the same order.
void fogColorOf(DtWeather const& weather, double& red, double& green, double& blue)
{
    red = weather.fogColor.x();
    green = weather.fogColor.y();
    blue = weather.fogColor.z();
}

// Takes type and intensity from the same weather, so the pair a script receives always belongs
// together.
int precipitationOf(DtWeather const& weather, double& intensity)
{
    intensity = weather.precipitationIntensity;
    return static_cast<int>(weather.precipitationType);
}

} // namespace

// clang-format off
double Zyr::luaGetAirTemperature(Handle& object) { return airTemperature.of(*this, object); }
// The getters by object take the weather state first and fall back on the location, as
// WeatherValue::of lays down.
double Zyr::luaGetPrecipitationIntensity(Handle& object) { return precipitationIntensity.of(*this, object); }
unsigned Zyr::luaGetPrecipitationType(Handle& object) { return precipitationType.of(*this, object); }
int Zyr::luaGetCloudCover(Handle& object) { return cloudCover.of(*this, object); }
double Zyr::luaGetVisibilityDistance(Handle& object) { return visibilityDistance.of(*this, object); }
double Zyr::luaGetWindDirection(Handle& object) { return windDirection.of(*this, object); }
double Zyr::luaGetWindSpeed(Handle& object) { return windSpeed.of(*this, object); }
double Zyr::luaGetUnderwaterVisibility(Handle& object) { return underwaterVisibility.of(*this, object); }
double Zyr::luaGetSurfaceTransparency(Handle& object) { return surfaceTransparency.of(*this, object); }
unsigned Zyr::luaGetSwellState(Handle& object) { return swellState.of(*this, object); }
double Zyr::luaGetSwellStateDirection(Handle& object) { return swellStateDirection.of(*this, object); }
unsigned Zyr::luaGetSeaState(Handle& object) { return seaState.of(*this, object); }
double Zyr::luaGetSeaStateDirection(Handle& object) { return seaStateDirection.of(*this, object); }
bool Zyr::luaGetWindDrivenSeaStateEnabled(Handle& object) { return windDrivenSeaStateEnabled.of(*this, object); }
double Zyr::luaGetChoppiness(Handle& object) { return choppiness.of(*this, object); }
double Zyr::luaGetSurgeDepth(Handle& object) { return surgeDepth.of(*this, object); }
double Zyr::luaGetFogHeight(Handle& object) { return fogHeight.of(*this, object); }

// These getters ignore any object and read the weather that holds at the place. The object getters
// fall back on them, so they must not call the object getters in turn, or the two would recurse.
double Zyr::luaGetAirTemperatureByLocation(Place const& place) { return airTemperature.at(*this, place); }
double Zyr::luaGetPrecipitationIntensityByLocation(Place const& place)
    { return precipitationIntensity.at(*this, place); }
unsigned Zyr::luaGetPrecipitationTypeByLocation(Place const& place) { return precipitationType.at(*this, place); }
int Zyr::luaGetCloudCoverByLocation(Place const& place) { return cloudCover.at(*this, place); }
double Zyr::luaGetVisibilityDistanceByLocation(Place const& place) { return visibilityDistance.at(*this, place); }
double Zyr::luaGetWindDirectionByLocation(Place const& place) { return windDirection.at(*this, place); }
double Zyr::luaGetWindSpeedByLocation(Place const& place) { return windSpeed.at(*this, place); }
double Zyr::luaGetUnderwaterVisibilityByLocation(Place const& place) { return underwaterVisibility.at(*this, place); }
double Zyr::luaGetSurfaceTransparencyByLocation(Place const& place) { return surfaceTransparency.at(*this, place); }
unsigned Zyr::luaGetSwellStateByLocation(Place const& place) { return swellState.at(*this, place); }
double Zyr::luaGetSwellStateDirectionByLocation(Place const& place) { return swellStateDirection.at(*this, place); }
unsigned Zyr::luaGetSeaStateByLocation(Place const& place) { return seaState.at(*this, place); }
double Zyr::luaGetSeaStateDirectionByLocation(Place const& place) { return seaStateDirection.at(*this, place); }
bool Zyr::luaGetWindDrivenSeaStateEnabledByLocation(Place const& place)
    { return windDrivenSeaStateEnabled.at(*this, place); }
double Zyr::luaGetChoppinessByLocation(Place const& place) { return choppiness.at(*this, place); }
double Zyr::luaGetSurgeDepthByLocation(Place const& place) { return surgeDepth.at(*this, place); }
double Zyr::luaGetFogHeightByLocation(Place const& place) { return fogHeight.at(*this, place); }
// Priority has no WeatherValue, because its object getter does not fall back on the location.
int Zyr::luaGetPriorityByLocation(Place const& place) { return weatherAt(*this, place).priority; }

// The setters make no check of the handle, since setWeather has a meaning for an invalid one.
void Zyr::luaSetPrecipitationIntensity(Handle& object, double value)
    { precipitationIntensity.set(*this, object, value); }
// The int becomes unsigned here, the type of the stored field.
void Zyr::luaSetPrecipitationType(Handle& object, int value) { precipitationType.set(*this, object, value); }
void Zyr::luaSetCloudCover(Handle& object, int value) { cloudCover.set(*this, object, value); }
void Zyr::luaSetVisibilityDistance(Handle& object, double value) { visibilityDistance.set(*this, object, value); }
void Zyr::luaSetWindDirection(Handle& object, double value) { windDirection.set(*this, object, value); }
void Zyr::luaSetWindSpeed(Handle& object, double value) { windSpeed.set(*this, object, value); }
void Zyr::luaSetUnderwaterVisibility(Handle& object, double value) { underwaterVisibility.set(*this, object, value); }
void Zyr::luaSetSurfaceTransparency(Handle& object, double value) { surfaceTransparency.set(*this, object, value); }
void Zyr::luaSetSwellState(Handle& object, unsigned value) { swellState.set(*this, object, value); }
void Zyr::luaSetSwellStateDirection(Handle& object, double value) { swellStateDirection.set(*this, object, value); }
void Zyr::luaSetSeaState(Handle& object, unsigned value) { seaState.set(*this, object, value); }
void Zyr::luaSetSeaStateDirection(Handle& object, double value) { seaStateDirection.set(*this, object, value); }
void Zyr::luaSetWindDrivenSeaStateEnabled(Handle& object, bool value)
    { windDrivenSeaStateEnabled.set(*this, object, value); }
void Zyr::luaSetChoppiness(Handle& object, double value) { choppiness.set(*this, object, value); }
void Zyr::luaSetSurgeDepth(Handle& object, double value) { surgeDepth.set(*this, object, value); }
void Zyr::luaSetFogHeight(Handle& object, double value) { fogHeight.set(*this, object, value); }
void Zyr::luaSetPriority(Handle& object, int value) { setWeather(*this, object, &DtWeather::priority, value); }
// clang-format on

bool Zyr::isWeatherObject(Handle const& object) const
{
    // An invalid handle is simply not a weather object; testing it first keeps the type lookup
    // from reaching through it.
    return object.isValid() && DtWeatherStateRepository::isWeatherType(object.zyrObject()->objectType());
}

Handle Zyr::luaGetGlobalWeather()
{
    DtWeatherStateRepository const* const global = environmentOf(*this).globalWeather();
    // Dereferencing is the next step, so a missing global weather is raised as an error rather
    // than returned as an empty handle.
    if (!global)
        throw std::runtime_error("Global weather does not exist");
    return Handle(global->object());
}

// Only a weather object has a priority. Any other object gives 0, whatever weather surrounds it;
// luaGetPriorityByLocation answers that question.
int Zyr::luaGetPriority(Handle& object)
{
    auto const* const state = requireObject(object, "getPriority").stateAs<DtWeatherStateRepository>();
    return state && isWeatherObject(object) ? state->weather.priority : 0;
}

void Zyr::luaGetFogColor(Handle& object, double& red, double& green, double& blue)
{
    // The same order as WeatherValue::of, written out because the colour comes back through three
    // references instead of a return value.
    if (DtWeatherStateRepository const* const state = weatherStateOf(*this, object, "getFogColor"))
        fogColorOf(state->weather, red, green, blue);
    else
        luaGetFogColorByLocation(object.getLocation3D(), red, green, blue);
}

void Zyr::luaGetFogColorByLocation(Place const& place, double& red, double& green, double& blue)
{
    fogColorOf(weatherAt(*this, place), red, green, blue);
}

void Zyr::luaSetFogColor(Handle& object, double red, double green, double blue)
{
    setWeather(*this, object, &DtWeather::fogColor, DtVector64(red, green, blue));
}

// Returns the precipitation type and, given a pointer, the intensity too. Without one it is the
// same as luaGetPrecipitationType.
int Zyr::luaGetPrecipitation(Handle& object, double* intensity)
{
    if (!intensity)
        return static_cast<int>(luaGetPrecipitationType(object));
    if (DtWeatherStateRepository const* const state = weatherStateOf(*this, object, "getPrecipitationInformation"))
        return precipitationOf(state->weather, *intensity);
    return luaGetPrecipitationByLocation(object.getLocation3D(), intensity);
}

// With a pointer, the weather object at the place is consulted so that type and intensity come
// from one source; without one, only the type from weatherAt is returned.
int Zyr::luaGetPrecipitationByLocation(Place const& place, double* intensity)
{
    if (intensity) {
        DtEnvironment const& environment = environmentOf(*this);
        DtWeatherStateRepository const* state = environment.weatherObjectAt(localPosition(*this, place));
        // Local weather without precipitation does not hide the global one. If a local object has
        // none while the global weather has intensity 0.5, the script gets the global type and
        // 0.5.
        if (state && !state->isGlobal() && !state->hasPrecipitation())
            state = environment.globalWeather();
        // Tested again because the global weather just substituted may itself be null. If there is
        // no state at all, the intensity is set to 0 and the type comes from weatherAt below.
        if (state)
            return precipitationOf(state->weather, *intensity);
        *intensity = 0;
    }
    return static_cast<int>(luaGetPrecipitationTypeByLocation(place));
}

double Zyr::luaGetIllumination(Handle& object)
{
    // The object's state already holds a local position, so no conversion is needed as it is for a
    // location.
    DtVector64 const position = requireObject(object, "getIllumination").stateRepository().localPosition();
    return environmentOf(*this).illuminationAt(position);
}

double Zyr::luaGetExpectedIllumination(Handle& object, double secondsAhead)
{
    // Uses the object's present position even for a later time; its movement until then is not
    // taken into account.
    DtVector64 const position = requireObject(object, "getExpectedIllumination").stateRepository().localPosition();
    return environmentOf(*this).illuminationAt(position, secondsAhead);
}

double Zyr::luaGetIlluminationByLocation(Place const& place)
{
    // Converted first, because illuminationAt expects a local position.
    return environmentOf(*this).illuminationAt(localPosition(*this, place));
}

double Zyr::luaGetExpectedIlluminationByLocation(Place const& place, double secondsAhead)
{
    // As for an object, the offset in seconds goes to the same environment call, here with the
    // converted place.
    return environmentOf(*this).illuminationAt(localPosition(*this, place), secondsAhead);
}
