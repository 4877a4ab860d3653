// The messages by which an application changes the scenario in all applications.
#pragma once

#include "host/messages/simMessage.h"
#include "host/util/uuid.h"

class DtIfDeleteZyrObject : public DtSimContent<DtIfDeleteZyrObject, 2> {
public:
    DtUUID const& uuid() const { return uuid_; }
    void setUUID(DtUUID const& uuid) { uuid_ = uuid; }
    /// Whether the object's entry in the order of battle goes too.
    bool andRemoveFromOrbat() const { return andRemoveFromOrbat_; }
    void setAndRemoveFromOrbat(bool remove) { andRemoveFromOrbat_ = remove; }

private:
    DtUUID uuid_;
    bool andRemoveFromOrbat_ = false;
};

/// Replaces any group of that name.
class DtIfCreateSelectionGroup : public DtSimContent<DtIfCreateSelectionGroup, 3> {
public:
    DtString const& groupName() const { return groupName_; }
    void setGroupName(DtString const& name) { groupName_ = name; }
    std::vector<DtUUID> const& entities() const { return entities_; }
    void addEntity(DtUUID const& uuid) { entities_.push_back(uuid); }

private:
    DtString groupName_;
    std::vector<DtUUID> entities_;
};

class DtIfScenarioEventMessage : public DtSimContent<DtIfScenarioEventMessage, 4> {
public:
    enum Operation { Play = 1, Stop = 2, StopWithRewind = 11, Enable = 12, Disable = 13 };

    DtUUID const& uuid() const { return uuid_; }
    void setUUID(DtUUID const& uuid) { uuid_ = uuid; }
    Operation operation() const { return operation_; }
    void setOperation(Operation operation) { operation_ = operation; }

private:
    DtUUID uuid_;
    Operation operation_ = Play;
};
