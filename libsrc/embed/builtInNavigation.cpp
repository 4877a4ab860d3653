/*
 * Installs a navigation area over the village, a roaming interface for the ownship, and the
 * carrier's slots. The entities and world.ownship() must be in place first, because both the
 * ownship and the carrier found by name are dereferenced at once.
 */
#include "embed/builtInNavigation.h"

#include "embed/builtInTerrain.h"
#include "embed/builtInWorld.h"
#include "host/nav/navData.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/services/embarkationService.h"
#include "host/sim/services/navInterface.h"

#include <numbers>

namespace {

// groundAt takes north first, while the terrain's places have east first. The inn's south wall is
// at north -20, so the point (-24, 90) lies 4 m outside its door. "building" and "road" must match
// the feature types of the terrain.
DtNavAreaDescription village(DtBuiltInWorld& world)
{
    // The well, the inn's door, the hall's steps, the church gate and the pond's bank.
    return {.centre = DtBuiltInOrigin(),
            .size = 4000,
            .obstacles = "building",
            .roads = "road",
            .clearances = {{"ground-platform", 3}},
            .pointsOfInterest = {world.groundAt(20, -25), world.groundAt(-24, 90), world.groundAt(130, 0),
                                 world.groundAt(180, 150), world.groundAt(-240, -345)}};
}

// Positions run forward, right and down, so the rack at -2.5 is on top of a carrier 2.5 m high.
// The benches turn 90 degrees to face each other. A soldier {3, 1, ...} fits the pattern for
// people, and the drone {1, 2, ...} the one for aircraft.
DtEmbarkationService::Slots carrierSlots()
{
    constexpr int any = DtEntityType::any;
    constexpr DtEntityType people{3, any, any, any, any, any, any};
    constexpr DtEntityType aircraft{1, 2, any, any, any, any, any};
    constexpr double right = std::numbers::pi / 2;
    return {{1, {"Driver", "crew", {2, -0.7, -1}, {}, people}},
            {2, {"Left bench", "passenger", {-1, -0.9, -1}, {right}, people}},
            {3, {"Right bench", "passenger", {-1, 0.9, -1}, {-right}, people}},
            {4, {"Rear seat", "passenger", {-2.3, 0, -1}, {2 * right}, people}},
            {5, {"Roof rack", "cargo", {0, 0, -2.5}, {}, aircraft}}};
}

} // namespace

void DtAddBuiltInNavigation(DtBuiltInWorld& world)
{
    DtSimManager& simManager = world.simManager();
    simManager.setNavAreaManager(std::make_unique<DtNavData>(simManager.terrain(), std::vector{village(world)}));
    world.ownship()->navInterface = std::make_unique<DtRoamerNavInterface>();
    simManager.embarkation().setSlots(*simManager.objectManager().lookupByName("Carrier").get(), carrierSlots());
}
