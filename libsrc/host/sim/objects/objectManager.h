// Owns the scenario's objects and finds them.
#pragma once

#include "host/sim/objects/object.h"
#include "host/sim/services/scenarioRecords.h"

#include <set>
#include <unordered_map>

class DtIfCreateZyrObject;

class DtZyrObjectManager {
public:
    explicit DtZyrObjectManager(DtSimManager& simManager);

    DtSimManager& simManager() const { return simManager_; }

    /// Null when an object has that identifier already.
    template <class State = DtZyrMovingObjectStateRepository>
    DtZyrObject* addObject(DtObjectDescription const& description)
    {
        return addObject(description, [](DtZyrObject& object) -> std::unique_ptr<DtSimObjectStateRepository> {
            return std::make_unique<State>(object);
        });
    }

    /// With the state that its type calls for. Null when the identifier is taken, or a place or an angle not finite.
    DtZyrObject* createObject(DtIfCreateZyrObject const& request);
    /// Null for a type that has none.
    DtReaderWriter const* markingsOf(DtObjectType const& type) const;

    /// The object stays until the end of the step.
    void deleteObject(DtUUID const& uuid);

    /// An invalid reference that keeps the identifier, when there is no such object.
    DtSharedZyrObjectReference lookup(DtUUID const& uuid) const;
    /// The oldest object of that name, or an invalid reference.
    DtSharedZyrObjectReference lookupByName(DtString const& name) const;
    /// In the order of their creation.
    std::vector<DtZyrObject*> objects() const;
    /// Null when there is no such object.
    DtUUID uuidOf(DtEntityIdentifier const& identifier) const;

    /// The order of battle.
    std::vector<DtOrbatEntry>& orbat() { return orbat_; }
    /// The designators that this application has heard of.
    std::vector<DtDesignator>& reflectedDesignatorList() { return designators_; }
    /// The members of each, by its name.
    std::map<DtString, std::vector<DtUUID>> const& selectionGroups() const { return selectionGroups_; }

private:
    friend class DtSimManager;

    static void receiveDeletion(DtSimMessage* message, void* self);
    static void receiveSelectionGroup(DtSimMessage* message, void* self);

    DtZyrObject* addObject(DtObjectDescription const& description, DtZyrObject::StateMaker makeState);
    void tick(double seconds);
    void removeDeletedObjects();
    void remove(DtZyrObject& object);
    void clear();

    DtSimManager& simManager_;
    int lastObjectId_ = 0;
    std::map<int, std::unique_ptr<DtZyrObject>> objects_;
    std::unordered_map<DtUUID, DtZyrObject*> byUuid_;
    std::map<std::pair<std::string, int>, DtZyrObject*> byName_;
    std::set<int> deleted_;

    std::vector<DtOrbatEntry> orbat_;
    std::vector<DtDesignator> designators_;
    std::map<DtString, std::vector<DtUUID>> selectionGroups_;
};
