// Where an object is, how it moves, and how it stands to the terrain.
#include "host/sim/scripting/scriptObject.h"

#include "host/sim/objects/attachment.h"
#include "host/sim/objects/object.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/objects/objectStatus.h"
#include "host/sim/services/terrainService.h"

namespace {

/// Under the ground, that ground.
std::optional<DtTerrainSurface> surfaceUnder(DtZyrObject const* object)
{
    if (!object)
        return std::nullopt;
    DtTerrainService const& terrain = object->terrainAttachedTo();
    DtLocation3D const& location = object->stateRepository().location();
    auto const surface = terrain.surfaceBelow(location);
    // Nothing may lie below a place that is under the ground, so the ground at the same latitude
    // and longitude takes over. With the location at 95 m and that ground at 100 m,
    // getHeightAboveTerrain() gives -5.
    return surface ? surface : terrain.groundAt(location.getLat(), location.getLon());
}

} // namespace

DtLocation3D DtScriptZyrObject::getLocation3D() const
{
    return isValid() ? state().location() : DtLocation3D();
}

DtVector3D DtScriptZyrObject::getVelocity3D() const
{
    DtVector3D velocity;
    // Climbs from the object through everything that carries it and adds up the velocities, each
    // being relative to its carrier. Someone who walks forward at 1 m/s on a ship that makes 10
    // m/s moves at 11. An invalid handle has nothing to climb and keeps the initial vector.
    for (DtZyrObject const* moving = zyrObject(); moving; moving = moving->attachment().tree().parent())
        velocity = velocity.addVector3D(moving->stateRepository().velocity);
    return velocity;
}

DtVector3D DtScriptZyrObject::getDirection3D() const
{
    // The matrix takes body axes to local ones, so its first column is the body's forward axis as
    // seen from the ground.
    return isValid() ? DtVector3D(state().topoOrientation().dcm().col(0)) : DtVector3D();
}

double DtScriptZyrObject::getHeading() const
{
    return isValid() ? state().heading() : 0;
}

double DtScriptZyrObject::getPitch() const
{
    return isValid() ? state().topoOrientation().theta : 0;
}

double DtScriptZyrObject::getRoll() const
{
    return isValid() ? state().topoOrientation().phi : 0;
}

DtVectorOffset3D DtScriptZyrObject::getOffsetOfLocation(DtLocation3D const& location) const
{
    // The transform leads from the body to the earth-centred frame, so the inverse is needed here.
    // changeAttachment() uses it the other way round.
    return isValid() ? DtVectorOffset3D(state().bodyToGeocentric().inverse() * location.getGeocentric())
                     : DtVectorOffset3D();
}

bool DtScriptZyrObject::getNavigationEnabled() const
{
    return isValid() && status().navigationEnabled;
}

void DtScriptZyrObject::setNavigationEnabled(bool enabled)
{
    if (isValid())
        status().navigationEnabled = enabled;
}

double DtScriptZyrObject::getHeightAboveTerrain(bool& dataAvailable) const
{
    auto const surface = surfaceUnder(zyrObject());
    dataAvailable = surface.has_value();
    // A surface is found only for a live object, so testing it also guards the call of state().
    return surface ? state().location().getAlt() - surface->altitude : 0;
}

std::string DtScriptZyrObject::terrainSurfaceDebug() const
{
    auto const surface = surfaceUnder(zyrObject());
    return surface ? surface->material + " at " + DtString(surface->altitude) + " m" : "";
}

bool DtScriptZyrObject::hasLosToObject(DtScriptZyrObject const& other, bool& dataAvailable) const
{
    // Set before the first return, so that the flag has a value on every way out.
    dataAvailable = false;
    if (!other.isValid())
        return false;
    // Needs a name of its own, because hasLosToLocation() takes a reference that it could change
    // and a temporary cannot bind to that.
    DtLocation3D target = other.top();
    return hasLosToLocation(target, dataAvailable);
}

bool DtScriptZyrObject::hasLosToLocation(DtLocation3D& location, bool& dataAvailable) const
{
    dataAvailable = false;
    if (!isValid() || !location.isFinite())
        return false;
    DtTerrainService const& terrain = reference_->terrainAttachedTo();
    DtLocation3D const eye = top();
    // Only the two ends are tested for data. The sight line is worked out whatever the flag says,
    // so the result counts only together with the flag.
    dataAvailable = terrain.covers(eye) && terrain.covers(location);
    return !terrain.intersect(eye, location);
}

DtLocation3D DtScriptZyrObject::top() const
{
    // The third component points down. With a height of 3 m and a draft of 1 m it is 1 - 3 = -2,
    // which is 2 m above the location. The object's tilt plays no part. The handle must be valid.
    return state().location().addVector3D({0, 0, parameters().draft - parameters().boundingSize.getUp()});
}
