// A point, a path, an area or a collection of them, in some projection. Copies are cheap, and any thread may use one.
//
// The projection says only how the vertices are held. Every computation is done as seen from above, on a map
// centred on the geometry: distances are metres, and vertices less than a millimetre apart count as one. A result
// is held as this geometry is, and a vertex that it adds takes the height of the nearest original one.
// Whatever cannot be computed, and any coordinate that is not finite, throws a DtException.
#pragma once

#include "host/terrain/proj.h"
#include "host/util/exception.h"

#include <memory>
#include <string>
#include <vector>

class DtMapPlane;

namespace Dorvane {

struct DtShape;

class DtFeatureGeometry {
public:
    enum class Type { Point, Path, Area, Collection, Unknown };
    /// A geometry that is known to be a point (0), a path (1) or an area (2).
    template <int Dimension>
    class Handle;

    /// Empty, and of unknown type.
    DtFeatureGeometry();

    static DtFeatureGeometry MakePath(std::vector<DtPoint> const& vertices, DtProj const& projection);
    /// Closes the outline if it is open.
    static DtFeatureGeometry MakeArea(std::vector<DtPoint> const& outline, DtProj const& projection);
    /// Reaches that far from the centre to either side, and is then turned clockwise by the heading.
    static DtFeatureGeometry MakeBox(Handle<0> const& centre, double eastExtent, double northExtent, double heading);
    static DtFeatureGeometry FromWKT(std::string const& text, DtProj const& projection);
    static std::string ToString(Type type);

    DtProj const& projection() const { return *projection_; }
    void convert(DtProj const& projection);
    /// Keeps the geometry's map, which each computation would otherwise draw anew.
    void prepare();

    Type type() const;
    std::string description() const;
    /// Reads back exactly.
    std::string toWKT() const;

    /// Not empty, and with no outline that crosses itself.
    bool isValid() const;
    bool isEmpty() const;
    bool isPoint() const { return type() == Type::Point; }
    bool isPath() const { return type() == Type::Path; }
    bool isArea() const { return type() == Type::Area; }
    bool isUnknown() const { return type() == Type::Unknown; }
    unsigned dimension() const;
    unsigned numberOfPoints() const;
    unsigned numberOfSubGeometries() const;

    /// An outline's first vertex is not repeated at its end.
    std::vector<DtPoint> points() const;
    std::vector<DtPoint> pointsWithHeight() const { return points(); }
    /// At altitude zero.
    std::vector<DtPoint> pointsWithoutHeight() const;
    std::optional<DtPoint> singlePointWithHeight() const;
    /// A collection's members, or else the geometry itself.
    std::vector<DtFeatureGeometry> subGeometries() const;

    DtFeatureGeometry simplify(double tolerance) const;
    DtFeatureGeometry buffer(double distance) const;
    /// The bounding box whose sides run north and east.
    DtFeatureGeometry extent() const;
    DtFeatureGeometry centroid() const;
    DtFeatureGeometry convexHull() const;
    DtFeatureGeometry boundary() const;
    /// An area as it is, or the area that a path encloses.
    Handle<2> asArea() const;

    DtFeatureGeometry unionWith(DtFeatureGeometry const& other) const;
    DtFeatureGeometry intersectionWith(DtFeatureGeometry const& other) const;
    DtFeatureGeometry differenceWith(DtFeatureGeometry const& other) const;

    bool equals(DtFeatureGeometry const& other) const;
    bool intersects(DtFeatureGeometry const& other) const;
    bool overlaps(DtFeatureGeometry const& other) const;
    bool crosses(DtFeatureGeometry const& other) const;
    bool covers(DtFeatureGeometry const& other) const;
    bool within(DtFeatureGeometry const& other) const;
    bool touches(DtFeatureGeometry const& other) const;
    bool contains(DtFeatureGeometry const& other) const;

    /// An area's is that of its outlines.
    double length() const;
    double area() const;
    double distanceTo(DtFeatureGeometry const& other, DtProj const& projection) const;
    /// The point of this geometry that is closest to the other, held in the given projection.
    DtFeatureGeometry closestPointTo(DtFeatureGeometry const& other, DtProj const& projection, double& distance) const;

    /// The vertices as they lie on a map.
    DtShape shapeOn(DtMapPlane const& plane) const;

private:
    class Map;

    DtFeatureGeometry(DtShape const& shape, DtProj const& projection);
    static DtFeatureGeometry MakePoint(DtPoint const& point, DtProj const& projection);
    unsigned numberOfRings() const;
    std::shared_ptr<Map const> map() const;

    boost::shared_ptr<DtProj const> projection_;
    std::shared_ptr<DtShape const> shape_;
    std::shared_ptr<Map const> prepared_;
};

template <int Dimension>
class DtFeatureGeometry::Handle : public DtFeatureGeometry {
public:
    explicit Handle(DtFeatureGeometry const& geometry) : DtFeatureGeometry(geometry)
    {
        if (type() != Type{Dimension})
            throw DtException("Geometry is no " + ToString(Type{Dimension}));
    }

    static Handle Make(DtPoint const& point, DtProj const& projection)
    {
        static_assert(Type{Dimension} == Type::Point);
        return Handle(MakePoint(point, projection));
    }

    unsigned numberOfHoles() const
    {
        static_assert(Type{Dimension} == Type::Area);
        return numberOfRings() - 1;
    }
};

} // namespace Dorvane
