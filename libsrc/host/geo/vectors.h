// The three vectors that scripts compute with. They differ in their frame, and so do not mix.
//
//     local ahead = VectorOffset3D(100, 0, 0):makeVectorRefToDirection(this:getDirection3D())
//     local there = this:getLocation3D():addVector3D(ahead)
#pragma once

#include "host/geo/frames.h"
#include "host/util/asciiSerializable.h"

#include <ostream>

class DtLocation3D;
class DtVectorGeoc3D;
class DtVectorOffset3D;

/// What the three have in common. Each keeps its components in a right-handed frame.
template <class Vector>
class DtFramedVector : public DtAsciiSerializable {
public:
    Vector makeCopy() const { return Vector(components_); }
    Vector getScaled(double factor) const { return Vector(components_ * factor); }
    Vector getNegated() const { return Vector(-components_); }
    /// The zero vector stays zero.
    Vector getUnit() const { return Vector(components_.normalized()); }

    DtString serialize() const override { return DtVectorToString(components_); }
    bool deserialize(DtString const& text) override
    {
        auto const components = DtVectorFromString(text);
        components_ = components.value_or(components_);
        return components.has_value();
    }

    friend bool operator==(Vector const& a, Vector const& b) { return a.components_ == b.components_; }

protected:
    DtFramedVector() = default;
    explicit DtFramedVector(DtVector64 components) : components_(std::move(components)) {}

    DtVector64 components_ = DtVector64::Zero();
};

/// North, east and down, at wherever it is applied.
class DtVector3D : public DtFramedVector<DtVector3D> {
public:
    DtVector3D() = default;
    DtVector3D(double north, double east, double down) : DtFramedVector({north, east, down}) {}
    explicit DtVector3D(DtVector64 const& northEastDown) : DtFramedVector(northEastDown) {}

    DtString objectType() const override { return "Vector3D"; }
    DtVector64 const& nedVector() const { return components_; }

    double getNorth() const { return components_.x(); }
    double getEast() const { return components_.y(); }
    double getDown() const { return components_.z(); }
    void setNorthEastDown(double north, double east, double down) { components_ = {north, east, down}; }

    /// Clockwise from north, in [0, 2 pi).
    double getBearing() const;
    /// Above the horizon.
    double getInclination() const;
    double getRange() const { return components_.norm(); }
    void setBearingInclRange(double bearing, double inclination, double range);

    DtVector3D addVector3D(DtVector3D const& other) const { return DtVector3D(components_ + other.components_); }
    DtVector3D crossVector3D(DtVector3D const& other) const;
    double dotVector3D(DtVector3D const& other) const { return components_.dot(other.components_); }
    /// Adds an offset whose forward is this vector's direction.
    DtVector3D addOffset(DtVectorOffset3D const& offset) const;
    /// The turn from this bearing to the other's, in [-pi, pi], clockwise positive.
    double headingDiff(DtVector3D const& other) const;
    DtVectorGeoc3D makeVectorGeoc3DAtLoc(DtLocation3D const& location) const;
};

/// Earth-centred and earth-fixed: the same direction in space wherever it is applied.
class DtVectorGeoc3D : public DtFramedVector<DtVectorGeoc3D> {
public:
    DtVectorGeoc3D() = default;
    explicit DtVectorGeoc3D(DtVector64 const& geocentric) : DtFramedVector(geocentric) {}

    DtString objectType() const override { return "VectorGeoc3D"; }
    DtVector64 const& geocVector() const { return components_; }

    double getLength() const { return components_.norm(); }
    DtVectorGeoc3D crossVectorGeoc3D(DtVectorGeoc3D const& other) const;
    double dotVectorGeoc3D(DtVectorGeoc3D const& other) const { return components_.dot(other.components_); }
    DtVector3D makeVector3DAtLoc(DtLocation3D const& location) const;
};

/// Forward, right and up of a body.
class DtVectorOffset3D : public DtFramedVector<DtVectorOffset3D> {
public:
    DtVectorOffset3D() = default;
    DtVectorOffset3D(double forward, double right, double up) : DtFramedVector({forward, right, flip(up)}) {}
    explicit DtVectorOffset3D(DtVector64 const& forwardRightDown) : DtFramedVector(forwardRightDown) {}

    DtString objectType() const override { return "VectorOffset3D"; }
    /// Forward, right, down.
    DtVector64 const& bodyVector() const { return components_; }
    void setFromBodyVector(DtVector64 const& forwardRightDown) { components_ = forwardRightDown; }

    double getForward() const { return components_.x(); }
    double getRight() const { return components_.y(); }
    double getUp() const { return flip(components_.z()); }
    void setForward(double forward) { components_.x() = forward; }
    void setRight(double right) { components_.y() = right; }
    void setUp(double up) { components_.z() = flip(up); }

    DtVectorOffset3D addOffset(DtVectorOffset3D const& other) const;
    DtVectorOffset3D crossVectorOffset3D(DtVectorOffset3D const& other) const;
    double dotVectorOffset3D(DtVectorOffset3D const& other) const { return components_.dot(other.components_); }
    /// This offset, for a body that points in the given direction without roll.
    DtVector3D makeVectorRefToDirection(DtVector3D const& direction) const;

private:
    /// Up to down and back, without making a "-0" of level.
    static double flip(double vertical) { return 0.0 - vertical; }
};

std::ostream& operator<<(std::ostream& stream, DtVector3D const& vector);
std::ostream& operator<<(std::ostream& stream, DtVectorGeoc3D const& vector);
std::ostream& operator<<(std::ostream& stream, DtVectorOffset3D const& offset);
