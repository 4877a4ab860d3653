/*
 * Answers questions about places on the earth by converting them to the flat map, asking the
 * landscape there and converting the answer back. Construction sets up the map and the landscape
 * first, since placing features on the ground needs both, and then gives the features to the
 * interface with a callback for ground altitudes. That callback refers to this terrain, which ties
 * the interface's jobs to its lifetime. The state of the dynamic features is kept apart from the
 * landscape, and changeDynamicTerrain alters only their values.
 */
#include "host/terrain/terrain.h"

#include "host/terrain/landscape.h"
#include "host/terrain/terrainInterface.h"

#include <algorithm>

using namespace Dorvane;

namespace {

/// What stands on a surface may come out a little below it after a change of coordinates.
constexpr double standingTolerance = 0.01;
/// Over this length a straight line is straight on the map too, to a twentieth of a millimetre.
constexpr double pieceLength = 50;

/// The ends of the part of a line that lies within a sphere.
std::optional<std::pair<DtVector64, DtVector64>> clipped(DtVector64 const& from, DtVector64 const& to,
                                                         DtVector64 const& centre, double radius)
{
    // For a line of no length Eigen leaves the direction zero, and the result is that one point
    // twice if it lies in the sphere.
    DtVector64 const direction = (to - from).normalized();
    // Positions along the line are measured from its closest point to the centre. With radius 10
    // round the origin and a line from (-30, 6, 0) to (0, 6, 0), toClosest is 30 and halfChord 8,
    // so first is -8 and last 0: the part from (-8, 6, 0) to (0, 6, 0).
    double const toClosest = (centre - from).dot(direction);
    DtVector64 const closest = from + direction * toClosest;
    double const halfChord = std::sqrt(radius * radius - (closest - centre).squaredNorm());
    // halfChord has to be the first argument here and below, because std::max and std::min return
    // their first argument when a comparison with NaN fails. A line that stops short of the sphere
    // instead makes first greater than last.
    double const first = std::max(-halfChord, -toClosest);
    double const last = std::min(halfChord, (to - from).norm() - toClosest);
    // A line that misses the sphere, or is not finite, makes these NaN.
    if (!(first <= last))
        return std::nullopt;
    return std::pair{DtVector64(closest + direction * first), DtVector64(closest + direction * last)};
}

} // namespace

DtTerrain::DtTerrain(DtTerrainDescription const& description)
    : converter_(description.kind == DtCoordinateConverter::Kind::Topocentric
                     ? DtCoordinateConverter(description.origin)
                     : DtCoordinateConverter()),
      plane_(description.origin), centre_(description.origin.geocentric()), radius_(description.size),
      landscape_(std::make_unique<DtLandscape>(description))
{
    // The description gives only a place on the map, and locationAt sets it on the ground.
    for (auto const& [changeType, value, place] : description.dynamicFeatures)
        dynamicFeatures_.push_back({changeType, value, locationAt(place.x(), place.y())});

    auto const local = DtProj::MakeLocal(converter_);
    std::vector<DtFeature> features;
    for (auto const& feature : description.features)
        features.push_back(makeFeature(feature, *local));
    // The callback captures this terrain, and takes the lowest surface as the ground. Outside the
    // terrain it gives no altitude.
    interface_ = std::make_unique<DtTerrainInterface>(local, std::move(features), [this](double lat, double lon) {
        auto const surfaces = surfacesAt(lat, lon);
        return surfaces.empty() ? std::nullopt : std::optional(surfaces.front().altitude);
    });
}

DtTerrain::~DtTerrain()
{
    // A job that is running may still call this terrain, so it must end while the terrain is whole.
    interface_->jobManager().pause();
    interface_->jobManager().waitForAll();
}

DtFeature DtTerrain::makeFeature(DtTerrainDescription::Feature const& feature, DtProj const& local) const
{
    // Each place is set on the ground and then converted to the terrain's local coordinates, in
    // which the geometry is stored.
    std::vector<DtPoint> points;
    for (auto const& place : feature.places)
        points.push_back(local.fromGeodetic(locationAt(place.x(), place.y()).geodLocation()));

    switch (feature.shape) {
    case DtFeatureGeometry::Type::Area:
        return {feature.type, DtFeatureGeometry::MakeArea(points, local), feature.attributes};
    case DtFeatureGeometry::Type::Path:
        return {feature.type, DtFeatureGeometry::MakePath(points, local), feature.attributes};
    default:
        // A point uses its first place and ignores others. Without a place, at() throws
        // std::out_of_range.
        return {feature.type, DtFeatureGeometry::Handle<0>::Make(points.at(0), local), feature.attributes};
    }
}

DtLocation3D DtTerrain::locationAt(double east, double north) const
{
    return DtLocation3D(plane_.fromMap(landscape_->onGround({east, north})));
}

bool DtTerrain::covers(DtLocation3D const& location) const
{
    return landscape_->covers(plane_.toMap(location.geodLocation()));
}

std::vector<DtTerrainSurface> DtTerrain::surfacesAt(double lat, double lon) const
{
    return landscape_->surfacesAt(plane_.toMap({lat, lon, 0}));
}

std::optional<DtTerrainSurface> DtTerrain::groundAt(double lat, double lon) const
{
    auto const surfaces = surfacesAt(lat, lon);
    // Surfaces come from the ground upwards, so the first is the ground.
    return surfaces.empty() ? std::nullopt : std::optional(surfaces.front());
}

std::optional<DtTerrainSurface> DtTerrain::surfaceBelow(DtLocation3D const& location) const
{
    std::optional<DtTerrainSurface> highest;
    // Because the surfaces ascend, the last that passes is the highest. With surfaces at 100, 104
    // and 110 m and a location at 103.995 m, the limit is 104.005 m and the one at 104 m is
    // chosen.
    for (DtTerrainSurface const& surface : surfacesAt(location.getLat(), location.getLon()))
        if (surface.altitude <= location.getAlt() + standingTolerance)
            highest = surface;
    return highest;
}

std::optional<DtTerrainSurface> DtTerrain::surfaceAt(double lat, double lon) const
{
    // From an infinite altitude every surface is below, so this gives the topmost one.
    return surfaceBelow({lat, lon, std::numeric_limits<double>::infinity()});
}

std::optional<DtTerrainHit> DtTerrain::firstHit(DtLocation3D const& from, DtLocation3D const& to) const
{
    // Clipping bounds the work however long the line is: at a radius of 5,000 m at most 10,000 m
    // remain, or 200 pieces.
    auto const ends = clipped(from.getGeocentric(), to.getGeocentric(), centre_, radius_);
    if (!ends)
        return std::nullopt;

    DtVector64 const line = ends->second - ends->first;
    // At least one piece, so that a line of no length does not divide by zero. A line of 120 m
    // gets three pieces of 40 m.
    double const pieces = std::max(1.0, std::ceil(line.norm() / pieceLength));
    // Takes a position counted in pieces, which need not be whole, and finds it on the straight
    // line in space.
    auto const after = [&](double piece) { return DtLocation3D(DtVector64(ends->first + line * (piece / pieces))); };

    DtVector64 start = plane_.toMap(after(0).geodLocation());
    for (int piece = 0; piece < pieces; ++piece) {
        DtVector64 const end = plane_.toMap(after(piece + 1).geodLocation());
        // Pieces are tried in order from the start, so the first hit is the nearest. The fraction
        // is of this piece alone: 0.25 in the second of three 40 m pieces is position 1.25, or 50
        // m after the clipped start.
        if (auto const hit = landscape_->firstHit(start, end))
            return DtTerrainHit{after(piece + hit->fraction), hit->material};
        // Reusing the end saves a conversion and leaves no gap between pieces.
        start = end;
    }
    return std::nullopt;
}

std::optional<DtRoadPoint> DtTerrain::closestRoad(DtLocation3D const& location, double range) const
{
    DtVector64 const point = plane_.toMap(location.geodLocation());
    auto const road = point.allFinite() ? landscape_->closestRoad(point) : std::nullopt;
    // The distance is measured flat on the map, without heights. A road exactly at the range
    // counts, and a NaN range finds none.
    if (!road || !((road->closest - point).head<2>().norm() <= range))
        return std::nullopt;
    return DtRoadPoint{DtLocation3D(plane_.fromMap(road->closest)), DtLocation3D(plane_.fromMap(road->segmentEnd)),
                       road->width};
}

// Returns copies, so later changes to the terrain do not show in them.
std::vector<DtDynamicTerrainFeature> DtTerrain::dynamicFeatures(DtLocation3D const& location, double range) const
{
    std::vector<DtDynamicTerrainFeature> found;
    std::ranges::copy_if(dynamicFeatures_, std::back_inserter(found), [&](DtDynamicTerrainFeature const& feature) {
        return feature.location.isNearLocation3D(location, range);
    });
    return found;
}

void DtTerrain::changeDynamicTerrain(std::string const& changeType, std::string const& value,
                                     DtLocation3D const& location, double range)
{
    // Changes every feature of that type within range, and does nothing when there is none.
    for (DtDynamicTerrainFeature& feature : dynamicFeatures_)
        if (feature.changeType == changeType && feature.location.isNearLocation3D(location, range))
            feature.value = value;
}
