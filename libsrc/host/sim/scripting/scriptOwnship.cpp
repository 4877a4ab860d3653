/*
 * Lets a script change a simulation object, manage its resources and look up the entities embedded
 * in it. The setters do nothing on an invalid handle, because state() and status() need a live
 * object. Amounts are read and changed in place through findResource(), which points into the
 * object's equipment. Queries for embedded entities share one filter and return names, which
 * simObjectByEmbeddedEntityName() turns into handles. Destruction takes two steps: the damage
 * changes at once, and the task controller hears of it through a posted call.
 */
#include "host/sim/scripting/scriptOwnship.h"

#include "host/sim/objects/equipment.h"
#include "host/sim/objects/object.h"
#include "host/sim/objects/objectStatus.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/taskController.h"

namespace {

bool isAmount(double amount)
{
    // A negative amount would turn depleting into filling and the reverse, and one that is not a
    // number would spoil the store for good. Zero is allowed.
    return std::isfinite(amount) && amount >= 0;
}

template <class Predicate>
std::list<std::string> embeddedEntitiesWhere(DtZyrObject const* object, Predicate isWanted)
{
    std::list<std::string> names;
    if (object) {
        for (auto const& [name, entity] : object->equipment().embeddedEntities) {
            // The pointer can be null for an entry whose entity is gone, so a predicate that looks
            // at the entity must test it. The name itself stays listed in embeddedEntityNames().
            if (isWanted(entity.get()))
                names.push_back(name);
        }
    }
    return names;
}

} // namespace

void DtScriptOwnshipObject::setLocation3D(DtLocation3D const& location)
{
    if (isValid())
        state().setLocation(location);
}

void DtScriptOwnshipObject::setHeading(double heading)
{
    if (isValid())
        state().setHeading(heading);
}

void DtScriptOwnshipObject::setExtendedData(std::string const& key, std::string const& value)
{
    if (isValid())
        state().extendedData[key] = value;
}

void DtScriptOwnshipObject::updateStateAndParameterProperties()
{
    if (isValid())
        zyrObject()->updateParameterEntry();
}

void DtScriptOwnshipObject::setDestroyed()
{
    // A second call stops here, so the task controller is told once.
    if (!isValid() || isDestroyed())
        return;
    status().damage = DtObjectStatus::Damage::Destroyed;
    // The posted call holds its own copy of the reference and not this handle, which may be gone
    // by the time it runs. The object may be gone too, hence the test inside.
    zyrObject()->simManager().post([wreck = reference()] {
        if (wreck.isValid())
            wreck->taskController().entityDestroyed();
    });
}

int DtScriptOwnshipObject::getNotifyLevel() const
{
    return isValid() ? static_cast<int>(status().notifyLevel) : 0;
}

std::list<std::string> DtScriptOwnshipObject::getResourceNames() const
{
    std::list<std::string> names;
    if (isValid()) {
        for (auto const& [name, resource] : zyrObject()->equipment().resources)
            names.push_back(name);
    }
    return names;
}

double DtScriptOwnshipObject::getResourceAmounts(std::string const& name, double* capacity) const
{
    DtResource const* const resource = findResource(name);
    // The capacity is optional. When asked for, it is written even if the resource is unknown, as
    // 0.
    if (capacity)
        *capacity = resource ? resource->capacity : 0;
    return resource ? resource->amount : 0;
}

std::string DtScriptOwnshipObject::getMunitionType(std::string const& name) const
{
    DtResource const* const resource = findResource(name);
    return resource && resource->munitionType ? resource->munitionType->string() : DtString();
}

bool DtScriptOwnshipObject::depleteResource(std::string const& name, double amount)
{
    DtResource* const resource = findResource(name);
    if (!resource || !isAmount(amount))
        return false;
    // The old amount is compared after the new one is stored, so a shortage still empties the
    // resource. Taking 5 from 8 leaves 3 and gives true; taking 8 from 5 leaves 0 and gives false.
    return std::exchange(resource->amount, std::max(resource->amount - amount, 0.0)) >= amount;
}

bool DtScriptOwnshipObject::replenishResource(std::string const& name, double amount)
{
    DtResource* const resource = findResource(name);
    if (!resource || !isAmount(amount))
        return false;
    // Whatever exceeds the capacity is lost without notice: 90 plus 20 with a capacity of 100
    // gives 100, and the result is still true.
    resource->amount = std::min(resource->amount + amount, resource->capacity);
    return true;
}

bool DtScriptOwnshipObject::addResource(std::string const& name, double capacity)
{
    // A new resource starts full. If the name is taken, emplace() leaves the existing entry as it
    // is and the result is false.
    return isValid() && isAmount(capacity) &&
           zyrObject()->equipment().resources.emplace(name, DtResource{capacity, capacity}).second;
}

bool DtScriptOwnshipObject::removeResource(std::string const& name)
{
    return isValid() && zyrObject()->equipment().resources.erase(name) > 0;
}

// The pointer leads into the equipment itself, so writing through it changes the object. It must
// not be kept beyond a removeResource() of that name.
DtResource* DtScriptOwnshipObject::findResource(std::string const& name) const
{
    if (!isValid())
        return nullptr;
    auto& resources = zyrObject()->equipment().resources;
    auto const found = resources.find(name);
    return found == resources.end() ? nullptr : &found->second;
}

std::list<std::string> DtScriptOwnshipObject::embeddedEntityNames() const
{
    return embeddedEntitiesWhere(zyrObject(), [](DtZyrObject const*) { return true; });
}

std::list<std::string> DtScriptOwnshipObject::embeddedEntitiesOfType(std::string const& pattern) const
{
    // The pattern is parsed once, when the predicate is made, and not again for each entity.
    return embeddedEntitiesWhere(zyrObject(), [wanted = DtEntityType(pattern)](DtZyrObject const* entity) {
        return entity && entity->entityType().matchPattern(wanted);
    });
}

std::list<std::string> DtScriptOwnshipObject::embeddedEntitiesCapableOf(std::string const& taskType) const
{
    // The task type is put in lower case before it is looked up, so a script may write it in any
    // case.
    return embeddedEntitiesWhere(zyrObject(),
                                 [wanted = DtTaskType(DtString(taskType).toLower())](DtZyrObject const* entity) {
                                     return entity && entity->taskHandler().knows(wanted);
                                 });
}

DtScriptZyrObject DtScriptOwnshipObject::simObjectByEmbeddedEntityName(std::string const& name) const
{
    return isValid() ? DtScriptZyrObject(zyrObject()->equipment().findEmbeddedEntity(name)) : DtScriptZyrObject();
}

std::string DtScriptOwnshipObject::embeddedEntityStatus(std::string const& name) const
{
    DtScriptZyrObject const entity = simObjectByEmbeddedEntityName(name);
    // Must come before the test for validity, since a deleted entity is invalid as well. The other
    // way round, a lost entity would give the empty text, just like an unknown name.
    if (entity.isDeleted() || entity.isDestroyed())
        return "destroyed";
    if (!entity.isValid())
        return {};
    // Handles compare by identifier. Only an entity attached directly to this object is stowed;
    // one riding on another carrier counts as deployed.
    return entity.getEmbarkedOn() == *this ? "stowed" : "deployed";
}
