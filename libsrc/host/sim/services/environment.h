// Which weather, which clouds and how much light there are at a place. Positions are in local coordinates.
#pragma once

#include "host/sim/services/weather.h"

class DtSimManager;

class DtEnvironment {
public:
    explicit DtEnvironment(DtSimManager& simManager) : simManager_(simManager) {}

    // Each of these four is null when there is no such weather object.

    /// The oldest global weather.
    DtWeatherStateRepository* globalWeather() const;
    /// The local weather that the object is in. Of several, the one of the highest priority, then the newest.
    DtWeatherStateRepository* associatedWeather(DtZyrObject const& object) const;
    /// The local weather there, or else the global one.
    DtWeatherStateRepository* weatherObjectAt(DtVector64 const& position) const;
    /// The global weather for the null identifier, a weather object itself, and for any other the weather it is in.
    DtWeatherStateRepository* weatherObjectFor(DtUUID const& target) const;

    /// The default weather where no weather object applies.
    DtWeather const& weatherAt(DtVector64 const& position) const;

    template <class Value>
    void set(Value DtWeather::*value, std::type_identity_t<Value> const& newValue, DtUUID const& target)
    {
        if (DtWeatherStateRepository* const state = weatherObjectFor(target))
            state->weather.*value = newValue;
    }

    /// The daylight on level ground that many simulated seconds from now, should the weather hold:
    /// 0 at night, 1 with the sun overhead in a clear sky.
    double illuminationAt(DtVector64 const& position, double secondsAhead = 0) const;

    /// In the order of their creation.
    std::vector<DtCloudLayerStateRepository*> const& cloudLayers() const { return cloudLayers_; }
    /// Of the layers over or under the position, the one whose base is nearest. Null when there is none.
    DtCloudLayerStateRepository* cloudLayerAt(DtVector64 const& position) const;

private:
    friend class DtCloudLayerStateRepository;
    friend class DtWeatherStateRepository;

    DtLocation3D locationOf(DtVector64 const& position) const;
    DtWeatherStateRepository* localWeatherAt(DtLocation3D const& location) const;

    DtSimManager& simManager_;
    std::vector<DtWeatherStateRepository*> weatherObjects_;
    std::vector<DtCloudLayerStateRepository*> cloudLayers_;
};
