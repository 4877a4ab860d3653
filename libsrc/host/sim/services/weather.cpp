/*
 * Ties the weather and cloud layer states to the environment's lists: a constructor appends the
 * object, and the destructor takes it out. It also decides which object types count as weather,
 * and whether a place lies under a cloud layer.
 */
#include "host/sim/services/weather.h"

#include "host/sim/objects/object.h"
#include "host/sim/services/environment.h"
#include "host/sim/simManager.h"

bool DtWeatherStateRepository::isWeatherType(DtObjectType const& type)
{
    return type.matchPattern({DtObjectType::individual, localPattern}) ||
           type == DtObjectType(DtObjectType::individual, globalType);
}

DtWeatherStateRepository::DtWeatherStateRepository(DtZyrObject& object) : DtSimObjectStateRepository(object)
{
    DtEnvironment& environment = object.simManager().environment();
    // Read before this object joins the list, so it copies an older global weather. Without one,
    // the defaults stay.
    if (auto const* const global = environment.globalWeather())
        weather = global->weather;
    environment.weatherObjects_.push_back(this);
}

DtWeatherStateRepository::~DtWeatherStateRepository()
{
    std::erase(object().simManager().environment().weatherObjects_, this);
}

bool DtWeatherStateRepository::isGlobal() const
{
    return object().entityType() == globalType;
}

DtCloudLayerStateRepository::DtCloudLayerStateRepository(DtZyrObject& object) : DtSimObjectStateRepository(object)
{
    object.simManager().environment().cloudLayers_.push_back(this);
}

DtCloudLayerStateRepository::~DtCloudLayerStateRepository()
{
    std::erase(object().simManager().environment().cloudLayers_, this);
}

void DtCloudLayerStateRepository::setBox(DtVector64 const& centre, double length, double width)
{
    // Comes first, so a centre that makes it throw leaves the old length and width.
    setLocation(DtLocation3D(centre));
    layer.length = length;
    layer.width = width;
}

bool DtCloudLayerStateRepository::covers(DtLocation3D const& place) const
{
    // Seen from above, the far side of the earth would lie under the layer too.
    if (!(place.getGeocentric().dot(worldPosition()) > 0))
        return false;
    DtVector3D const way = location().vectorToLoc3D({place.getLat(), place.getLon(), location().getAlt()});

    Eigen::Vector2d const halfSize(layer.length / 2, layer.width / 2);
    // At most half the shorter side, or the core below would turn inside out.
    double const radius = std::max(0.0, std::min(layer.cornerRadius, halfSize.minCoeff()));
    Eigen::Vector2d const core = halfSize.array() - radius;
    // A rounded rectangle is its core grown by the radius. For 1000 by 600 with radius 100 the
    // core reaches 400 north and 200 east: 460, 260 is 85 away and covered, 480, 280 is 113 away
    // and not.
    return core.allFinite() && Eigen::AlignedBox2d(-core, core).exteriorDistance(way.nedVector().head<2>()) <= radius;
}
