/*
 * Keeps an object's location, its geocentric position and its orientation, and works out the
 * terrain's local view of them afresh at each request, so nothing local can go stale.
 */
#include "host/sim/stateRepository.h"

#include "host/sim/object.h"
#include "host/sim/terrainService.h"
#include "host/util/exception.h"

bool DtSimObjectStateRepository::isAggregate() const
{
    return object_.objectType().superType() == DtObjectType::aggregate;
}

DtVector64 DtSimObjectStateRepository::localPosition() const
{
    return object_.terrainAttachedTo().coordinateConverter().geocentricToLocal(worldPosition_);
}

void DtSimObjectStateRepository::setLocation(DtLocation3D const& location)
{
    // The check comes before either field is written, so a refused location leaves both the old
    // location and the matching world position in place.
    if (!location.isFinite())
        throw DtException("An object's location must be finite.");
    location_ = location;
    worldPosition_ = location.getGeocentric();
}

void DtSimObjectStateRepository::setTopoOrientation(DtTaitBryan const& orientation)
{
    if (!DtVector64(orientation.psi, orientation.theta, orientation.phi).allFinite())
        throw DtException("An object's orientation must be finite.");
    topoOrientation_ = orientation;
}

DtDcm DtSimObjectStateRepository::localOrientationMatrix() const
{
    // The right-hand factor applies first: body to north-east-down, then that frame to the
    // terrain's local one at this position.
    return object_.terrainAttachedTo().coordinateConverter().topoToLocal(localPosition()) * topoOrientation_.dcm();
}

void DtZyrMovingObjectStateRepository::place(DtLocation3D location, double heading, bool groundClamp)
{
    if (groundClamp) {
        // Where the terrain has no ground here, the altitude that was passed in stands.
        if (auto const ground = object().terrainAttachedTo().groundAt(location.getLat(), location.getLon()))
            location.setAlt(ground->altitude);
    }
    setLocation(location);
    setHeading(heading);
}
