// What an object carries. It starts as a copy of what the object's parameter entry lists.
#pragma once

#include "host/geo/vectors.h"
#include "host/sim/objects/componentSystem.h"
#include "host/sim/objects/objectReference.h"
#include "host/util/entityType.h"

#include <algorithm>

/// Something that is used up, counted in a unit of its own: rounds, litres.
struct DtResource {
    double amount = 0;
    double capacity = 0;
    std::optional<DtEntityType> munitionType = {}; ///< Only ammunition has one.
    double range = 0;                              ///< How many metres ammunition carries.
};

/// A part that turns, such as a turret or the gun on it, as seen from the part that it is mounted on.
struct DtArticulatedPart {
    int parent = 0; ///< A part with a lower number. 0 is the object's body.
    DtVectorOffset3D position = {};
    double heading = 0;
    double pitch = 0;
};

struct DtEquipment {
    /// Null when there is none of that name.
    DtComponentSystem* findSystem(DtString const& name)
    {
        auto const found = std::ranges::find(systems, name, &DtComponentSystem::name);
        return found == systems.end() ? nullptr : &*found;
    }

    /// Invalid when there is none of that name, or it has been deleted.
    DtSharedZyrObjectReference findEmbeddedEntity(DtString const& name) const
    {
        auto const found = embeddedEntities.find(name);
        return found == embeddedEntities.end() ? DtSharedZyrObjectReference() : found->second;
    }

    std::vector<DtComponentSystem> systems;
    std::map<DtString, DtResource> resources;
    std::map<int, DtArticulatedPart> parts;
    /// The objects that it can launch and direct, under the names that it knows them by.
    std::map<DtString, DtSharedZyrObjectReference> embeddedEntities;
};
