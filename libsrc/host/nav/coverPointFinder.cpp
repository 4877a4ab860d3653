/*
 * Sifts the places that a cover query offers down to those where the terrain blocks the threat's
 * view. pointCallback() judges a place and leaves a wanted one in candidate_; pathCallback()
 * follows once a way there is known, and moves it to coverPoints_. A wanted place that cannot be
 * reached is overwritten by the next. The query holds the finder as a bare pointer, so the finder
 * must outlive the search.
 */
#include "host/nav/coverPointFinder.h"

#include "host/sim/services/terrainService.h"

#include <algorithm>

namespace {

constexpr double crouchingHeight = 0.9;
constexpr double standingHeight = 1.8;

} // namespace

DtCoverPointFinder::DtCoverPointFinder(DtVector64 const& threat, double minDistanceFromThreat,
                                       double minDistanceBetweenPoints, unsigned count,
                                       DtCoordinateConverter const& converter)
    : threat_(threat), minDistanceFromThreat_(minDistanceFromThreat),
      minDistanceBetweenPoints_(minDistanceBetweenPoints), count_(count), converter_(converter)
{
}

bool DtCoverPointFinder::pointCallback(DtVector64 const& place, DtTerrainService const& terrain, void* finder)
{
    return static_cast<DtCoverPointFinder*>(finder)->wants(place, terrain);
}

bool DtCoverPointFinder::pathCallback(DtLocalVertexList const&, void* finder)
{
    auto& self = *static_cast<DtCoverPointFinder*>(finder);
    // The path itself is not needed: candidate_ is still the place that wants() accepted last.
    self.coverPoints_.push_back(self.candidate_);
    return self.coverPoints_.size() < self.count_;
}

bool DtCoverPointFinder::wants(DtVector64 const& place, DtTerrainService const& terrain)
{
    auto const isApart = [&](CoverPoint const& other) {
        return (other.position - place).norm() >= minDistanceBetweenPoints_;
    };
    auto const hides = [&](double height) {
        // Something must cut the line from this height to the head of a standing threat.
        return terrain.intersect(above(place, height), above(threat_, standingHeight)).has_value();
    };
    // The cheap tests come first, so that a line of sight is traced only for places that pass
    // them.
    bool const isWanted = coverPoints_.size() < count_ && (threat_ - place).norm() >= minDistanceFromThreat_ &&
                          std::ranges::all_of(coverPoints_, isApart) && hides(crouchingHeight);
    if (isWanted)
        candidate_ = {place, hides(standingHeight)};
    return isWanted;
}

DtLocation3D DtCoverPointFinder::above(DtVector64 const& place, double height) const
{
    DtLocation3D location(converter_.localToGeocentric(place));
    location.setAlt(location.getAlt() + height);
    return location;
}
