// A point, a path, an area or a collection of them, as scripts compute with it. Distances are metres, seen from above.
//
//     local cordon = buildings:getGeometry(1):getBuffered(25)
//     if cordon:contains(zyr:makePointGeometry(this:getLocation3D())) then ... end
#pragma once

#include "host/geo/location.h"
#include "host/terrain/featureGeometry.h"
#include "host/util/objectDebugger.h"
#include "zyrLua/export.h"

class ZYRLUA_API DtLuaFeatureGeometry : public DtAsciiSerializable, public DtObjectDebugger<DtLuaFeatureGeometry> {
public:
    /// Empty, and without a projection until init().
    DtLuaFeatureGeometry() = default;
    /// The projection is the one to measure in. The geometry stays in its own.
    DtLuaFeatureGeometry(boost::shared_ptr<Dorvane::DtProj const> projection, Dorvane::DtFeatureGeometry geometry);
    DtLuaFeatureGeometry(Dorvane::DtProj const& projection, Dorvane::DtFeatureGeometry geometry);
    /// The caller owns the result.
    static DtAsciiSerializable* creator();

    DtString objectType() const override;
    /// Well-known text, in geodetic coordinates.
    DtString serialize() const override;
    bool deserialize(DtString const& text) override;
    void init(void* simManager) override;

    Dorvane::DtFeatureGeometry geometry() const { return geometry_; }
    void prepare() { geometry_.prepare(); }

    std::string type() const { return Dorvane::DtFeatureGeometry::ToString(geometry_.type()); }
    std::string description() const { return geometry_.description(); }
    /// In whatever projection the geometry is held.
    std::string toWKT() const { return geometry_.toWKT(); }

    bool isValid() const { return geometry_.isValid(); }
    bool isEmpty() const { return geometry_.isEmpty(); }
    bool isPoint() const { return geometry_.isPoint(); }
    bool isPath() const { return geometry_.isPath(); }
    bool isArea() const { return geometry_.isArea(); }
    bool isUnknown() const { return geometry_.isUnknown(); }
    unsigned dimension() const { return geometry_.dimension(); }
    unsigned numberOfPoints() const { return geometry_.numberOfPoints(); }
    unsigned numberOfGeometries() const { return geometry_.numberOfSubGeometries(); }

    std::vector<DtLocation3D> points() const;
    std::vector<DtLocation3D> pointsWithHeight() const;
    std::vector<DtLocation3D> pointsWithoutHeight() const;
    DtLocation3D singlePointWithHeight(bool& isSinglePoint) const;
    std::vector<DtLuaFeatureGeometry> subGeometries() const;

    DtLuaFeatureGeometry simplify(double tolerance) const { return wrap(geometry_.simplify(tolerance)); }
    DtLuaFeatureGeometry buffer(double distance) const { return wrap(geometry_.buffer(distance)); }
    DtLuaFeatureGeometry extent() const { return wrap(geometry_.extent()); }
    DtLuaFeatureGeometry centroid() const { return wrap(geometry_.centroid()); }
    DtLuaFeatureGeometry convexHull() const { return wrap(geometry_.convexHull()); }
    DtLuaFeatureGeometry boundary() const { return wrap(geometry_.boundary()); }
    DtLuaFeatureGeometry asArea() const { return wrap(geometry_.asArea()); }

    DtLuaFeatureGeometry unionWith(DtLuaFeatureGeometry const& other) const;
    DtLuaFeatureGeometry intersectionWith(DtLuaFeatureGeometry const& other) const;
    DtLuaFeatureGeometry differenceWith(DtLuaFeatureGeometry const& other) const;

    bool equals(DtLuaFeatureGeometry const& other) const { return geometry_.equals(other.geometry_); }
    bool intersects(DtLuaFeatureGeometry const& other) const { return geometry_.intersects(other.geometry_); }
    bool overlaps(DtLuaFeatureGeometry const& other) const { return geometry_.overlaps(other.geometry_); }
    bool crosses(DtLuaFeatureGeometry const& other) const { return geometry_.crosses(other.geometry_); }
    bool covers(DtLuaFeatureGeometry const& other) const { return geometry_.covers(other.geometry_); }
    bool within(DtLuaFeatureGeometry const& other) const { return geometry_.within(other.geometry_); }
    bool touches(DtLuaFeatureGeometry const& other) const { return geometry_.touches(other.geometry_); }
    bool contains(DtLuaFeatureGeometry const& other) const { return geometry_.contains(other.geometry_); }

    double length() const;
    double area() const;
    double distanceTo(DtLuaFeatureGeometry const& other) const;
    /// The point of this geometry that is closest to the other.
    DtLuaFeatureGeometry closestPointTo(DtLuaFeatureGeometry const& other, double& distance) const;

private:
    DtLuaFeatureGeometry wrap(Dorvane::DtFeatureGeometry geometry) const { return {projection_, std::move(geometry)}; }

    boost::shared_ptr<Dorvane::DtProj const> projection_;
    Dorvane::DtFeatureGeometry geometry_;
};
