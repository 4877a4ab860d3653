// What a script may ask about the scenario's forces, types and terrain.
#include "host/sim/scripting/scriptInterface.h"

#include "host/sim/objects/objectParameters.h"
#include "host/sim/services/terrainService.h"
#include "host/sim/simManager.h"

namespace {

// Spreads an optional surface over the three results that scripts expect. Both output arguments
// are written in either case. An altitude of 0 can also be a real one, so only the flag tells the
// two apart.
double altitudeOf(std::optional<DtTerrainSurface> const& surface, bool& found, std::string& material)
{
    found = surface.has_value();
    material = surface ? surface->material : "";
    return surface ? surface->altitude : 0;
}

// Takes one member, chosen by the pointer to member, from each feature of the given kind and keeps
// the features' order. Locations and values both come through here, so entry 2 of one list belongs
// to entry 2 of the other, provided that both queries yield the same features in the same order.
template <class Value>
std::vector<Value> ofChangeType(std::vector<DtDynamicTerrainFeature> const& features, std::string const& changeType,
                                Value DtDynamicTerrainFeature::*member)
{
    std::vector<Value> values;
    for (DtDynamicTerrainFeature const& feature : features) {
        if (feature.changeType == changeType)
            values.push_back(feature.*member);
    }
    return values;
}

// Availability is judged at the centre only, not over the whole range. The search is made even
// when the centre has no data, so the flag and the list have to be read separately.
std::vector<DtDynamicTerrainFeature> dynamicFeatures(DtTerrainService const& terrain, DtLocation3D const& location,
                                                     double range, bool& dataAvailable)
{
    dataAvailable = terrain.covers(location);
    return terrain.dynamicFeatures(location, range);
}

} // namespace

int DtScriptInterface::scriptGetApplicationId() const
{
    return simManager().address().application;
}

bool DtScriptInterface::forcesHostile(std::string const& force, std::string const& otherForce) const
{
    DtForceTable const& forces = simManager().forceTable();
    auto const one = forces.find(force), other = forces.find(otherForce);
    // Both lookups must have succeeded before either result is dereferenced; the order of the
    // tests sees to that.
    return one && other && forces.hostile(*one, *other);
}

bool DtScriptInterface::entityTypeMatches(std::string const& entityType, std::string const& pattern) const
{
    return DtEntityType(entityType).matchPattern(DtEntityType(pattern));
}

std::vector<std::string> DtScriptInterface::entityTypesForEquipment(std::string const& name) const
{
    std::vector<std::string> types;
    for (auto const& [type, parameters] : simManager().parameterDatabase().entries()) {
        DtEquipment const& equipment = parameters.equipment;
        // The count is only tested for being other than zero, so an entry with two systems of that
        // name is still added once.
        if (equipment.resources.contains(name) || std::ranges::count(equipment.systems, name, &DtComponentSystem::name))
            types.push_back(type.entityType().string());
    }
    return types;
}

double DtScriptInterface::gaussian()
{
    // A normal distribution may compute two numbers at a time and keep one for later. Making a new
    // one for each call drops any such leftover, so that the result depends on the engine's state
    // alone and not on a value hidden here.
    return std::normal_distribution<double>()(simManager().randomEngine());
}

double DtScriptInterface::getTerrainAltitude(double lat, double lon, bool& found, std::string& material) const
{
    return altitudeOf(simManager().terrain().surfaceAt(lat, lon), found, material);
}

double DtScriptInterface::getTerrainAltitudeBelow(DtLocation3D const& location, bool& found,
                                                  std::string& material) const
{
    return altitudeOf(simManager().terrain().surfaceBelow(location), found, material);
}

double DtScriptInterface::getGroundAltitude(double lat, double lon, bool& found, bool& underWater)
{
    auto const ground = simManager().terrain().groundAt(lat, lon);
    found = ground.has_value();
    // Without data this is false, which then does not mean dry land; the caller has to look at the
    // found flag first.
    underWater = ground && ground->underWater;
    return ground ? ground->altitude : 0;
}

bool DtScriptInterface::doesChordHitTerrain(DtLocation3D const& from, DtLocation3D const& to, bool& dataAvailable) const
{
    // Only there to satisfy the call; the place of the hit is dropped.
    DtLocation3D point;
    return chordIntersectsTerrain(from, to, dataAvailable, point);
}

bool DtScriptInterface::chordIntersectsTerrain(DtLocation3D const& from, DtLocation3D const& to, bool& dataAvailable,
                                               DtLocation3D& point) const
{
    DtTerrainService const& terrain = simManager().terrain();
    // Only the two ends are checked, so a gap in the data between them goes unnoticed. The
    // intersection is computed whatever the outcome, so a result of false means a clear line only
    // as far as the data goes.
    dataAvailable = terrain.covers(from) && terrain.covers(to);
    auto const hit = terrain.intersect(from, to);
    // Without a hit the caller's point is reset to a default location and does not keep its old
    // value.
    point = hit.value_or(DtLocation3D());
    return hit.has_value();
}

std::string DtScriptInterface::chordIntersectionDebug(DtLocation3D const& from, DtLocation3D const& to)
{
    // Uses firstHit() because the text needs the material as well as the place. The distance is
    // measured from the first end and rounded to whole metres, so 12.6 is reported as 13.
    auto const hit = simManager().terrain().firstHit(from, to);
    if (!hit)
        return "clear";
    return "hits " + hit->material + " after " + DtString(std::round(from.distanceToLocation3D(hit->location))) + " m";
}

void DtScriptInterface::findClosestPointToRoad(DtLocation3D const& location, double range, bool& found,
                                               bool& dataAvailable, DtLocation3D& closest, DtLocation3D& segmentEnd,
                                               double& width)
{
    DtTerrainService const& terrain = simManager().terrain();
    auto const road = terrain.closestRoad(location, range);
    found = road.has_value();
    dataAvailable = terrain.covers(location);
    // Without a road the last three arguments keep whatever the caller put in them, so they mean
    // something only when the found flag is true.
    if (road) {
        closest = road->closest;
        segmentEnd = road->segmentEnd;
        width = road->width;
    }
}

std::vector<std::string> DtScriptInterface::getDynamicTerrainFeatureChangeTypes(DtLocation3D const& location,
                                                                                double range, bool& dataAvailable)
{
    // The set drops repeats and sorts: features of kinds b, a and b give a, b.
    std::set<std::string> types;
    for (auto const& feature : dynamicFeatures(simManager().terrain(), location, range, dataAvailable))
        types.insert(feature.changeType);
    return {types.begin(), types.end()};
}

std::vector<DtLocation3D> DtScriptInterface::getDynamicTerrainFeatureLocationsForChangeType(
    std::string const& changeType, DtLocation3D const& location, double range, bool& dataAvailable)
{
    // The helper fills in the availability flag while it fetches the features. To pair these
    // locations with their values, ask for both with the same kind, location and range.
    return ofChangeType(dynamicFeatures(simManager().terrain(), location, range, dataAvailable), changeType,
                        &DtDynamicTerrainFeature::location);
}

std::vector<std::string> DtScriptInterface::getDynamicTerrainFeatureValuesForChangeType(std::string const& changeType,
                                                                                        DtLocation3D const& location,
                                                                                        double range,
                                                                                        bool& dataAvailable)
{
    return ofChangeType(dynamicFeatures(simManager().terrain(), location, range, dataAvailable), changeType,
                        &DtDynamicTerrainFeature::value);
}

void DtScriptInterface::changeDynamicTerrain(std::string const& changeType, std::string const& value,
                                             DtLocation3D const& location, double range)
{
    // Nothing comes back, neither a count nor an availability flag, so a script that needs to know
    // the outcome has to query the values afterwards.
    simManager().terrain().changeDynamicTerrain(changeType, value, location, range);
}
