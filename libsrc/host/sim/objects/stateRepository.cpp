/*
 * Keeps where an object is and how it is turned, and derives its local and geocentric frames,
 * extent and distances from that. setLocation() stores the position and notes the move in the
 * physical world, whose next search calls extent() to file the object anew. Local values are
 * converted through the object's terrain at each call, while the geocentric position is stored.
 */
#include "host/sim/objects/stateRepository.h"

#include "host/geo/segments.h"
#include "host/sim/objects/object.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/objects/physicalWorld.h"
#include "host/sim/services/terrainService.h"
#include "host/sim/simManager.h"
#include "host/util/exception.h"

namespace {

// A closed figure repeats its first point at the end, so three vertices give four points and three
// edges. Without vertices the outline is empty.
std::vector<DtVector64> localOutline(DtSimObjectStateRepository const& state)
{
    std::vector<DtVector64> outline;
    for (DtLocation3D const& vertex : state.vertices)
        outline.push_back(
            state.object().terrainAttachedTo().coordinateConverter().geocentricToLocal(vertex.getGeocentric()));
    if (state.closedFigure && !outline.empty())
        outline.push_back(outline.front());
    return outline;
}

} // namespace

// The physical world holds plain pointers to objects, so a later search would use a dead object if
// this one stayed filed or noted as moved.
DtSimObjectStateRepository::~DtSimObjectStateRepository()
{
    object_.simManager().physicalWorld().objectRemoved(object_);
}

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
    // Checked before anything is stored, so a refused location leaves the old one, its geocentric
    // copy and the index as they were.
    if (!location.isFinite())
        throw DtException("An object's location must be finite.");
    location_ = location;
    worldPosition_ = location.getGeocentric();
    object_.simManager().physicalWorld().objectMoved(object_);
}

DtExtent DtSimObjectStateRepository::extent() const
{
    DtZyrObjectParameters const& body = object_.parameterEntry();
    // The body may turn any way about the position, so the sphere reaches past the centre's offset
    // by half the box's diagonal: an offset of 1 and a size of 6, 2 and 3, with diagonal 7, give 1
    // + 3.5 = 4.5.
    double const reach = body.boundingCentre().bodyVector().norm() + body.boundingSize.bodyVector().norm() / 2;
    DtExtent extent = extentOfSphere({localPosition(), reach});
    for (DtVector64 const& vertex : localOutline(*this))
        extent.extend(vertex);
    return extent;
}

double DtSimObjectStateRepository::distanceTo(DtVector64 const& point) const
{
    double distance = (localPosition() - point).norm();
    std::vector<DtVector64> const outline = localOutline(*this);
    for (std::size_t i = 1; i < outline.size(); ++i)
        distance = std::min(distance, DtDistanceToSegment(point, outline[i - 1], outline[i]));
    return distance;
}

void DtSimObjectStateRepository::setTopoOrientation(DtTaitBryan const& orientation)
{
    if (!DtVector64(orientation.psi, orientation.theta, orientation.phi).allFinite())
        throw DtException("An object's orientation must be finite.");
    // The physical world needs no note of a turn, because extent() uses a sphere that turning does
    // not change.
    topoOrientation_ = orientation;
}

Eigen::Isometry3d DtSimObjectStateRepository::bodyToGeocentric() const
{
    return Eigen::Translation3d(worldPosition_) *
           Eigen::Isometry3d(location_.geodLocation().topoToGeoc() * topoOrientation_.dcm());
}

DtDcm DtSimObjectStateRepository::localOrientationMatrix() const
{
    return object_.terrainAttachedTo().coordinateConverter().topoToLocal(localPosition()) * topoOrientation_.dcm();
}

Eigen::Isometry3d DtSimObjectStateRepository::bodyToLocal() const
{
    return Eigen::Translation3d(localPosition()) * Eigen::Isometry3d(localOrientationMatrix());
}

DtLocation3D DtZyrMovingObjectStateRepository::onGround(DtLocation3D location) const
{
    if (auto const ground = object().terrainAttachedTo().groundAt(location.getLat(), location.getLon()))
        location.setAlt(ground->altitude);
    return location;
}

void DtZyrMovingObjectStateRepository::place(DtLocation3D const& location, double heading, bool groundClamp)
{
    setLocation(groundClamp ? onGround(location) : location);
    setHeading(heading);
}
