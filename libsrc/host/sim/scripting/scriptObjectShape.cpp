// An object's box, its outline and its articulated parts.
#include "host/sim/scripting/scriptObject.h"

#include "host/geo/outline.h"
#include "host/sim/objects/object.h"
#include "host/sim/objects/objectParameters.h"

namespace {

/// The number 0 and unknown ones give the body itself.
DtArticulatedPart partOf(DtZyrObject const* object, int number)
{
    if (!object)
        return {};
    auto const& parts = object->equipment().parts;
    auto const found = parts.find(number);
    return found == parts.end() ? DtArticulatedPart() : found->second;
}

/// Takes the frame of a part into the object's body frame.
Eigen::Isometry3d partToBody(DtZyrObject const& object, int number)
{
    Eigen::Isometry3d transform = Eigen::Isometry3d::Identity();
    // Climbs from the part to the body. Each round turns what has been gathered by the part's
    // angles, then shifts it by the part's position on its parent, and that order matters. For
    // part 2 mounted on part 1 it handles 2, then 1, and stops at 0.
    while (number > 0) {
        DtArticulatedPart const part = partOf(&object, number);
        transform.prerotate(DtTaitBryan{part.heading, part.pitch, 0}.dcm()).pretranslate(part.position.bodyVector());
        // A parent must have a lower number than its part; otherwise the part counts as mounted on
        // the body. A part 3 that names 5 as its parent ends the climb. The number thus falls each
        // round, and parts that name each other cannot loop for ever.
        number = part.parent < number ? part.parent : 0;
    }
    return transform;
}

DtTaitBryan partOrientation(DtZyrObject const* object, int number, bool includeParent)
{
    // On a tilted body the angles cannot simply be added, so the rotations are multiplied and the
    // angles read from the product. An invalid handle falls through to the part's own angles.
    if (object && includeParent)
        return DtTaitBryan::fromDcm(object->stateRepository().topoOrientation().dcm() *
                                    partToBody(*object, number).linear());
    DtArticulatedPart const part = partOf(object, number);
    return {part.heading, part.pitch, 0};
}

/// How far beyond the faces of its box a location lies, along each axis of the body. Negative between them.
DtVector64 beyondBox(DtScriptZyrObject const& object, DtLocation3D const& location)
{
    DtVectorOffset3D centre;
    DtVector64 const size = object.getBoundingVolume(centre).bodyVector().cwiseAbs();
    // Distance from the middle less half the size. In a box 6 m long, a point 4 m ahead of the
    // middle gives 4 - 3 = 1, and one 2 m ahead gives -1.
    return (object.getOffsetOfLocation(location).bodyVector() - centre.bodyVector()).cwiseAbs() - size / 2;
}

/// Metres by which a point on a face of a box may miss it.
constexpr double rounding = 1e-6;

} // namespace

DtVectorOffset3D DtScriptZyrObject::getBoundingVolume(DtVectorOffset3D& centre) const
{
    centre = parameters().boundingCentre();
    return parameters().boundingSize;
}

double DtScriptZyrObject::getDraft() const
{
    return parameters().draft;
}

bool DtScriptZyrObject::isPointInside(DtLocation3D const& location) const
{
    if (!isValid())
        return false;
    // An area ignores altitude, while a box must hold the point along all three axes. The small
    // tolerance keeps points on a face inside.
    return state().closedFigure ? location.isInsidePolygon(state().vertices)
                                : (beyondBox(*this, location).array() <= rounding).all();
}

bool DtScriptZyrObject::isOnTopOfWithDistance(DtScriptZyrObject& other, double distance) const
{
    if (!isValid() || !other.isValid() || other == *this)
        return false;
    // Down is positive, so adding the draft reaches the lowest level. This single point stands for
    // the whole underside.
    DtLocation3D const underside = state().location().addVector3D({0, 0, getDraft()});
    // Measured from the other's location: a height of 3 m with a draft of 1 m puts the top at 2.
    double const top = other.parameters().boundingSize.getUp() - other.getDraft();
    // Only length and width are tested against the box, as the height has its own tolerance. With
    // the top at 2 and a distance of 0.5, an underside between 1.5 and 2.5 passes.
    return (beyondBox(other, underside).head<2>().array() <= rounding).all() &&
           std::abs(other.getOffsetOfLocation(underside).getUp() - top) <= distance + rounding;
}

std::list<DtLocation3D> DtScriptZyrObject::getLocations3D() const
{
    if (!isValid())
        return {};
    auto const& vertices = state().vertices;
    // A valid handle always gives at least one entry, and outline() relies on that when it takes
    // the front.
    return vertices.empty() ? std::list{state().location()} : std::list(vertices.begin(), vertices.end());
}

DtLocation3D DtScriptZyrObject::getClosestPointToLocation2D(DtLocation3D const& location, double& distance) const
{
    DtLocation3D closest = isValid() ? DtClosestPointOnLine(outline(), location) : DtLocation3D();
    // The location is brought to the altitude of the closest point first, so that height adds
    // nothing: a place 50 m straight above the line is at distance 0.
    distance = isValid() ? closest.distanceToLocation3D({location.getLat(), location.getLon(), closest.getAlt()}) : 0;
    return closest;
}

DtLocation3D DtScriptZyrObject::getIntersectionPointWithLine2D(DtLocation3D const& from, DtLocation3D const& to,
                                                               bool& found) const
{
    auto const crossing = isValid() ? DtFirstCrossing(outline(), from, to) : std::nullopt;
    // The flag is the only way to tell a missing crossing from a real one, as a default location
    // is returned then.
    found = crossing.has_value();
    return crossing.value_or(DtLocation3D());
}

std::vector<DtLocation3D> DtScriptZyrObject::outline() const
{
    std::list<DtLocation3D> vertices = getLocations3D();
    // Corners A, B, C become A, B, C, A, so that the side from C back to A counts too. The handle
    // must be valid, which both callers check first.
    if (state().closedFigure)
        vertices.push_back(vertices.front());
    return {vertices.begin(), vertices.end()};
}

DtVectorOffset3D DtScriptZyrObject::getPartParentPosition(int part) const
{
    return partOf(zyrObject(), part).position;
}

DtLocation3D DtScriptZyrObject::getPartWorldPosition(int part) const
{
    // The translation is the part's origin in body coordinates. An unknown part adds nothing to it
    // and so answers with the body's own place.
    return isValid() ? DtLocation3D(state().bodyToGeocentric() * partToBody(*zyrObject(), part).translation())
                     : DtLocation3D();
}

double DtScriptZyrObject::getPartPitchIncludingParent(int part, bool includeParent) const
{
    return partOrientation(zyrObject(), part, includeParent).theta;
}

double DtScriptZyrObject::getPartHeadingIncludingParent(int part, bool includeParent) const
{
    return DtNormalizeHeading(partOrientation(zyrObject(), part, includeParent).psi);
}
