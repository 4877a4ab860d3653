/*
 * Keeps the objects in a map by number, which owns them, and in two indexes by identifier and by
 * name, which hold plain pointers and must change along with it. Deletion has two stages: a
 * request only notes the number, and removeDeletedObjects() later ends the object's tasks and
 * destroys it. Until then the object can still be found and ticked.
 */
#include "host/sim/objects/objectManager.h"

#include "host/messages/scenarioMessages.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/taskController.h"

DtZyrObjectManager::DtZyrObjectManager(DtSimManager& simManager) : simManager_(simManager)
{
    simManager_.addMessageCallback(DtIfDeleteZyrObject::messageKind, receiveDeletion, this);
    simManager_.addMessageCallback(DtIfCreateSelectionGroup::messageKind, receiveSelectionGroup, this);
}

DtZyrObject* DtZyrObjectManager::addObject(DtObjectDescription const& description, DtZyrObject::StateMaker makeState)
{
    // Comes before the number is raised, so a refused object leaves no gap in the numbering.
    if (byUuid_.contains(description.uuid))
        return nullptr;
    int const id = ++lastObjectId_;
    auto const& object =
        objects_.emplace(id, std::make_unique<DtZyrObject>(simManager_, description, makeState, id)).first->second;
    // Asks the object for its identifier, since the constructor generates one when the description
    // has a null one.
    byUuid_.emplace(object->uuid(), object.get());
    byName_.emplace(std::pair(object->name(), id), object.get());
    return object.get();
}

void DtZyrObjectManager::deleteObject(DtUUID const& uuid)
{
    // An unknown identifier is ignored, and asking twice has no further effect, as the numbers
    // form a set.
    if (auto const found = byUuid_.find(uuid); found != byUuid_.end())
        deleted_.insert(found->second->objectId());
}

DtSharedZyrObjectReference DtZyrObjectManager::lookup(DtUUID const& uuid) const
{
    auto const found = byUuid_.find(uuid);
    return found == byUuid_.end() ? DtSharedZyrObjectReference(uuid) : found->second->reference();
}

DtSharedZyrObjectReference DtZyrObjectManager::lookupByName(DtString const& name) const
{
    // Numbers start at 1, so {name, 0} sorts before every object of that name. With "Tank" under 3
    // and 8, this finds 3. If the name is absent, it lands on a later name or the end.
    auto const found = byName_.lower_bound({name, 0});
    if (found == byName_.end() || found->second->name() != name)
        return {};
    return found->second->reference();
}

std::vector<DtZyrObject*> DtZyrObjectManager::objects() const
{
    std::vector<DtZyrObject*> objects;
    objects.reserve(objects_.size());
    for (auto const& [id, object] : objects_)
        objects.push_back(object.get());
    return objects;
}

DtUUID DtZyrObjectManager::uuidOf(DtEntityIdentifier const& identifier) const
{
    auto const [site, application] = simManager_.address();
    auto const found = objects_.find(identifier.entity);
    bool const exists = identifier.site == site && identifier.application == application && found != objects_.end();
    return exists ? found->second->uuid() : DtUUID::nullUUID();
}

void DtZyrObjectManager::receiveDeletion(DtSimMessage* message, void* self)
{
    auto& manager = *static_cast<DtZyrObjectManager*>(self);
    auto const& deletion = *message->content<DtIfDeleteZyrObject>();
    manager.deleteObject(deletion.uuid());
    // The entry goes at once, even when no object has that identifier, while the object itself
    // waits for removal.
    if (deletion.andRemoveFromOrbat())
        std::erase_if(manager.orbat_, [&](DtOrbatEntry const& entry) { return entry.uuid == deletion.uuid(); });
}

void DtZyrObjectManager::receiveSelectionGroup(DtSimMessage* message, void* self)
{
    auto const& group = *message->content<DtIfCreateSelectionGroup>();
    static_cast<DtZyrObjectManager*>(self)->selectionGroups_[group.groupName()] = group.entities();
}

void DtZyrObjectManager::tick(double seconds)
{
    // Tasks may add objects or request deletions during this walk: inserting into a map keeps its
    // iterators valid, and deletions are only noted.
    for (auto const& [id, object] : objects_)
        object->taskController().tick(seconds);
}

void DtZyrObjectManager::removeDeletedObjects()
{
    // Starts from the front each time, so deletions that are requested while tasks are ending are
    // handled in this call too.
    while (!deleted_.empty()) {
        DtZyrObject& object = *objects_.at(*deleted_.begin());
        object.taskController().entityDestroyed();
        object.taskController().cancelAll();
        remove(object);
    }
}

void DtZyrObjectManager::remove(DtZyrObject& object)
{
    // The object has to be erased last, because its identifier and name are the keys to the other
    // indexes.
    int const id = object.objectId();
    deleted_.erase(id);
    byUuid_.erase(object.uuid());
    byName_.erase({object.name(), id});
    objects_.erase(id);
}

void DtZyrObjectManager::clear()
{
    // All tasks are cancelled while every object still exists, before the first one is destroyed.
    for (auto const& [id, object] : objects_)
        object->taskController().cancelAll();
    while (!objects_.empty())
        remove(*objects_.rbegin()->second);
}
