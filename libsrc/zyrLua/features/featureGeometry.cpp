/*
 * Gives scripts a geometry together with the projection in which it is measured. Points leave as
 * locations, computed from the projection that the geometry is stored in, while lengths, areas and
 * distances use the object's own projection. An object made by creator() gets its geometry from
 * deserialize and its projection from init, which has to run before anything is measured.
 */
#include "zyrLua/luaFeatureGeometry.h"

#include "features/hostGeometry.h"
#include "host/util/log.h"
#include "zyrLua/luaClassNames.h"

using namespace Dorvane;
using namespace zyrLua;

DtLuaFeatureGeometry::DtLuaFeatureGeometry(boost::shared_ptr<DtProj const> projection, DtFeatureGeometry geometry)
    : projection_(std::move(projection)), geometry_(std::move(geometry))
{
}

// The projection must already be owned by a shared pointer, or shared_from_this throws.
DtLuaFeatureGeometry::DtLuaFeatureGeometry(DtProj const& projection, DtFeatureGeometry geometry)
    : DtLuaFeatureGeometry(projection.shared_from_this(), std::move(geometry))
{
}

DtAsciiSerializable* DtLuaFeatureGeometry::creator()
{
    return new DtLuaFeatureGeometry;
}

DtString DtLuaFeatureGeometry::objectType() const
{
    return className::featureGeometry;
}

DtString DtLuaFeatureGeometry::serialize() const
{
    // Written in geodetic coordinates, whatever the geometry is stored in, because deserialize
    // reads the text as geodetic.
    return converted(geometry_, DtProj::Geodetic()).toWKT();
}

bool DtLuaFeatureGeometry::deserialize(DtString const& text)
{
    try {
        // A text that fails to parse throws before the assignment, so the old geometry stays.
        geometry_ = DtFeatureGeometry::FromWKT(text, DtProj::Geodetic());
        return true;
    } catch (std::exception const&) {
        DtWarn << "Error parsing WKT\n";
        return false;
    }
}

void DtLuaFeatureGeometry::init(void* simManager)
{
    // The cast from void* is unchecked: the caller must pass a pointer that was a DtSimManager*
    // when it became void*.
    projection_ = localProj(*static_cast<DtSimManager*>(simManager)).shared_from_this();
}

std::vector<DtLocation3D> DtLuaFeatureGeometry::points() const
{
    return locationsOf(geometry_.points(), geometry_.projection());
}

std::vector<DtLocation3D> DtLuaFeatureGeometry::pointsWithHeight() const
{
    return locationsOf(geometry_.pointsWithHeight(), geometry_.projection());
}

std::vector<DtLocation3D> DtLuaFeatureGeometry::pointsWithoutHeight() const
{
    return locationsOf(geometry_.pointsWithoutHeight(), geometry_.projection());
}

// Without a single point the result is a default location, which looks like any other, so callers
// must look at the flag first.
DtLocation3D DtLuaFeatureGeometry::singlePointWithHeight(bool& isSinglePoint) const
{
    auto const point = geometry_.singlePointWithHeight();
    isSinglePoint = point.has_value();
    return point ? DtLocation3D(geometry_.projection().toGeodetic(*point)) : DtLocation3D();
}

std::vector<DtLuaFeatureGeometry> DtLuaFeatureGeometry::subGeometries() const
{
    std::vector<DtLuaFeatureGeometry> parts;
    for (DtFeatureGeometry const& part : geometry_.subGeometries())
        parts.push_back(wrap(part));
    return parts;
}

DtLuaFeatureGeometry DtLuaFeatureGeometry::unionWith(DtLuaFeatureGeometry const& other) const
{
    return wrap(geometry_.unionWith(other.geometry_));
}

DtLuaFeatureGeometry DtLuaFeatureGeometry::intersectionWith(DtLuaFeatureGeometry const& other) const
{
    return wrap(geometry_.intersectionWith(other.geometry_));
}

DtLuaFeatureGeometry DtLuaFeatureGeometry::differenceWith(DtLuaFeatureGeometry const& other) const
{
    return wrap(geometry_.differenceWith(other.geometry_));
}

double DtLuaFeatureGeometry::length() const
{
    // Converted first because stored coordinates may be geodetic, as after deserialize, and angles
    // do not add up to a length.
    return converted(geometry_, *projection_).length();
}

double DtLuaFeatureGeometry::area() const
{
    return converted(geometry_, *projection_).area();
}

double DtLuaFeatureGeometry::distanceTo(DtLuaFeatureGeometry const& other) const
{
    // This object's projection serves for both geometries; the other's is not consulted.
    return geometry_.distanceTo(other.geometry_, *projection_);
}

DtLuaFeatureGeometry DtLuaFeatureGeometry::closestPointTo(DtLuaFeatureGeometry const& other, double& distance) const
{
    return wrap(geometry_.closestPointTo(other.geometry_, *projection_, distance));
}
