// The states of the objects that make the weather. Each joins the environment service for as long as it lives.
#pragma once

#include "host/sim/objects/stateRepository.h"

/// A fair, calm day by default. Directions are where the wind or the waves come from, clockwise from north.
struct DtWeather {
    double airTemperature = 15; ///< Degrees Celsius.
    double visibilityDistance = 20'000;
    int cloudCover = 0; ///< Eighths of the sky.
    double windSpeed = 0;
    double windDirection = 0;

    unsigned precipitationType = 0;    ///< 0 none, 1 rain, 2 snow, 3 hail.
    double precipitationIntensity = 0; ///< From 0 to 1.
    double fogHeight = 0;
    DtVector64 fogColor{1, 1, 1}; ///< Red, green and blue, from 0 to 1.

    unsigned seaState = 0; ///< From 0, glassy, to 9. So is the swell's.
    double seaStateDirection = 0;
    bool windDrivenSeaStateEnabled = false;
    unsigned swellState = 0;
    double swellStateDirection = 0;
    double choppiness = 0; ///< From 0 to 1. So is the transparency.
    double surfaceTransparency = 0;
    double surgeDepth = 0;
    double underwaterVisibility = 10;

    /// Where local weather objects overlap, the highest holds.
    int priority = 0;
};

/// Global weather, or local weather inside the object's outline. It starts as a copy of the global weather.
class DtWeatherStateRepository : public DtSimObjectStateRepository {
public:
    static constexpr DtEntityType globalType{21, 0, 0, 1, 0, 0, 0};
    static constexpr DtEntityType localPattern{21, 0, 0, 2, 0, 0, DtEntityType::any};
    static bool isWeatherType(DtObjectType const& type);

    explicit DtWeatherStateRepository(DtZyrObject& object);
    ~DtWeatherStateRepository() override;

    bool isGlobal() const;
    bool hasPrecipitation() const { return weather.precipitationIntensity > 0; }

    DtWeather weather;
};

struct DtCloudLayer {
    int type = 0;        ///< 0 none, 1 cumulus, 2 stratus, 3 cirrus.
    double altitude = 0; ///< Of its base.
    double thickness = 0;
    double cornerRadius = 0;
    double density = 0; ///< From 0 to 1.
    double length = 0;  ///< From south to north.
    double width = 0;
};

/// Seen from above, a rectangle with rounded corners that has the object at its centre.
class DtCloudLayerStateRepository : public DtSimObjectStateRepository {
public:
    static constexpr DtEntityType entityType{21, 0, 0, 3, 0, 0, 0};

    explicit DtCloudLayerStateRepository(DtZyrObject& object);
    ~DtCloudLayerStateRepository() override;

    /// The centre is geocentric. Throws when it is not finite.
    void setBox(DtVector64 const& centre, double length, double width);
    /// Whatever the altitude of the place.
    bool covers(DtLocation3D const& place) const;

    DtCloudLayer layer;
};
