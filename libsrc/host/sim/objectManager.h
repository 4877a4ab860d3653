// Owns the scenario's objects and finds them.
#pragma once

#include "host/sim/object.h"

#include <set>
#include <unordered_map>

class DtZyrObjectManager {
public:
    explicit DtZyrObjectManager(DtSimManager& simManager) : simManager_(simManager) {}

    DtSimManager& simManager() const { return simManager_; }

    /// Null when an object has that identifier already.
    template <class State = DtZyrMovingObjectStateRepository>
    DtZyrObject* addObject(DtObjectDescription const& description)
    {
        return addObject(description, [](DtZyrObject& object) -> std::unique_ptr<DtSimObjectStateRepository> {
            return std::make_unique<State>(object);
        });
    }

    /// The object stays until the end of the step.
    void deleteObject(DtUUID const& uuid);

    /// An invalid reference that keeps the identifier, when there is no such object.
    DtSharedZyrObjectReference lookup(DtUUID const& uuid) const;
    /// The oldest object of that name, or an invalid reference.
    DtSharedZyrObjectReference lookupByName(DtString const& name) const;
    /// In the order of their creation.
    std::vector<DtZyrObject*> objects() const;

private:
    friend class DtSimManager;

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
};
