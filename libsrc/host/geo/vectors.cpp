/*
 * Converts vectors between polar and Cartesian form and among three frames: north-east-down at a
 * place, earth-centred, and the body of whatever points in a direction. A change of frame
 * multiplies the components by a rotation matrix, so the length stays the same. Results are new
 * vectors; only setBearingInclRange changes its own object. Bearing and inclination also feed
 * makeVectorRefToDirection, and through it addOffset.
 */
#include "host/geo/vectors.h"

#include "host/geo/location.h"

#include <numbers>

double DtVector3D::getBearing() const
{
    // East comes first because the angle runs clockwise from north. Due west gives -pi/2, which is
    // normalised to 3 pi/2.
    return DtNormalizeHeading(std::atan2(getEast(), getNorth()));
}

double DtVector3D::getInclination() const
{
    // Subtracting from 0.0 keeps a level vector at 0 rather than -0. Straight up, as in (0, 0,
    // -5), gives pi/2.
    return std::atan2(0.0 - getDown(), components_.head<2>().norm());
}

void DtVector3D::setBearingInclRange(double bearing, double inclination, double range)
{
    components_ = DtTaitBryan{bearing, inclination, 0}.dcm() * DtVector64(range, 0, 0);
}

DtVector3D DtVector3D::crossVector3D(DtVector3D const& other) const
{
    return DtVector3D(components_.cross(other.components_));
}

DtVector3D DtVector3D::addOffset(DtVectorOffset3D const& offset) const
{
    return addVector3D(offset.makeVectorRefToDirection(*this));
}

double DtVector3D::headingDiff(DtVector3D const& other) const
{
    // The remainder takes the short way round: from 350 to 10 degrees the difference is -340,
    // which becomes 20.
    return std::remainder(other.getBearing() - getBearing(), 2 * std::numbers::pi);
}

DtVectorGeoc3D DtVector3D::makeVectorGeoc3DAtLoc(DtLocation3D const& location) const
{
    return DtVectorGeoc3D(location.geodLocation().topoToGeoc() * components_);
}

DtVectorGeoc3D DtVectorGeoc3D::crossVectorGeoc3D(DtVectorGeoc3D const& other) const
{
    return DtVectorGeoc3D(components_.cross(other.components_));
}

DtVector3D DtVectorGeoc3D::makeVector3DAtLoc(DtLocation3D const& location) const
{
    // The transpose of a rotation is its inverse, so this undoes makeVectorGeoc3DAtLoc at the same
    // location.
    return DtVector3D(location.geodLocation().topoToGeoc().transpose() * components_);
}

DtVectorOffset3D DtVectorOffset3D::addOffset(DtVectorOffset3D const& other) const
{
    return DtVectorOffset3D(components_ + other.components_);
}

DtVectorOffset3D DtVectorOffset3D::crossVectorOffset3D(DtVectorOffset3D const& other) const
{
    return DtVectorOffset3D(components_.cross(other.components_));
}

DtVector3D DtVectorOffset3D::makeVectorRefToDirection(DtVector3D const& direction) const
{
    return DtVector3D(DtTaitBryan{direction.getBearing(), direction.getInclination(), 0}.dcm() * components_);
}

std::ostream& operator<<(std::ostream& stream, DtVector3D const& vector)
{
    return stream << vector.objectType() << '(' << vector.serialize() << ')';
}

std::ostream& operator<<(std::ostream& stream, DtVectorGeoc3D const& vector)
{
    return stream << vector.objectType() << '(' << vector.serialize() << ')';
}

std::ostream& operator<<(std::ostream& stream, DtVectorOffset3D const& offset)
{
    // Prints up, whereas serialize() writes the stored down: an offset made with up 3 shows 3 here
    // and -3 there.
    return stream << offset.objectType() << '('
                  << DtVectorToString({offset.getForward(), offset.getRight(), offset.getUp()}) << ')';
}
