// A simulation object: an entity, an aggregate, a graphic, a weather zone. The object manager owns it; everything
// else that outlasts a call holds its reference().
#pragma once

#include "host/messages/simMessage.h"
#include "host/sim/objects/objectReference.h"
#include "host/sim/objects/objectTree.h"
#include "host/sim/objects/stateRepository.h"
#include "host/util/log.h"

class DtAttachment;
class DtContactList;
class DtLuaScriptInterfaceExtension;
class DtMessageInterface;
class DtSetDataHandler;
class DtSimManager;
class DtTaskController;
class DtTaskHandler;
class DtTerrainService;
class DtZyrObjectNavInterface;
struct DtEquipment;
struct DtObjectStatus;
struct DtZyrObjectParameters;

struct DtObjectDescription {
    DtString name = {};
    DtEntityType entityType = {};
    int force = 0;
    DtLocation3D location = {};
    DtUUID uuid = {};  ///< Null leaves it to the object manager.
    bool local = true; ///< False for an object that another application simulates.
};

class DtZyrObject {
public:
    using StateMaker = std::unique_ptr<DtSimObjectStateRepository> (*)(DtZyrObject&);

    struct ScriptExtension {
        DtLuaScriptInterfaceExtension* (*creator)(void* userData);
        void* userData;
    };

    DtZyrObject(DtSimManager& simManager, DtObjectDescription const& description, StateMaker makeState, int objectId);
    DtZyrObject(DtZyrObject const&) = delete;
    DtZyrObject& operator=(DtZyrObject const&) = delete;
    ~DtZyrObject();

    DtSimManager& simManager() const { return simManager_; }
    DtTerrainService& terrainAttachedTo() const;

    DtSharedZyrObjectReference const& reference() const { return reference_; }
    DtUUID const& uuid() const { return reference_.uuid(); }
    /// Counts the scenario's objects from 1, in the order of their creation.
    int objectId() const { return objectId_; }
    DtString const& name() const { return name_; }
    DtObjectType const& objectType() const { return objectType_; }
    DtEntityType const& entityType() const { return objectType_.entityType(); }
    bool isLocal() const { return local_; }

    DtSimObjectStateRepository& stateRepository() const { return *state_; }
    /// Null when the state is of another class.
    template <class State>
    State* stateAs() const
    {
        return dynamic_cast<State*>(state_.get());
    }

    /// What the parameter database has for its type, or else a record with nothing in it.
    DtZyrObjectParameters const& parameterEntry() const { return *parameters_; }
    /// Looks that record up again, and adds the state properties of it that the object lacks.
    void updateParameterEntry();
    /// Its component systems, resources and embedded entities.
    DtEquipment& equipment() const;
    DtObjectStatus& status() const;
    DtAttachment& attachment() const;

    /// The parent is its superior, the children are its subordinates.
    DtObjectTree const& chainOfCommand() const { return chainOfCommand_; }
    /// Null for none. False when the superior is the object itself or one of those below it.
    bool setSuperior(DtZyrObject* superior);

    DtMessageInterface& messageInterface() const { return *messageInterface_; }
    DtTaskHandler& taskHandler() const { return *taskHandler_; }
    DtSetDataHandler& setDataHandler() const { return *setDataHandler_; }
    DtTaskController& taskController() const { return *taskController_; }

    /// The object's output streams.
    DtLogLine stream(DtLogLevel level, std::string const& channel = {}) const;
    DtLogLine infoStream() const { return stream(DtLogLevel::Info); }
    DtLogLine warningStream() const { return stream(DtLogLevel::Warn); }
    DtLogLine errorStream() const { return stream(DtLogLevel::Error); }
    DtLogLine loadFailureStream() const { return stream(DtLogLevel::Fatal); }

    /// The commands that came with the request for the object. They wait until its creator has finished with it.
    std::vector<DtSimMessage> initialContent;
    void processInitialContent();

    /// Null for an object without sensors.
    std::unique_ptr<DtContactList> contacts;
    /// Extensions for the scripts of this object alone.
    std::vector<ScriptExtension> scriptExtensions;
    /// Null for an object that has no use for the navigation data.
    std::unique_ptr<DtZyrObjectNavInterface> navInterface;

private:
    DtSimManager& simManager_;
    DtSharedZyrObjectReference reference_;
    int objectId_;
    DtString name_;
    DtObjectType objectType_;
    bool local_;
    DtZyrObjectParameters const* parameters_ = nullptr;
    DtObjectTree chainOfCommand_{*this};

    // Made at first use, since most objects of a large scenario are never asked.
    mutable std::unique_ptr<DtEquipment> equipment_;
    mutable std::unique_ptr<DtObjectStatus> status_;
    mutable std::unique_ptr<DtAttachment> attachment_;

    std::unique_ptr<DtSimObjectStateRepository> state_;
    std::unique_ptr<DtMessageInterface> messageInterface_;
    std::unique_ptr<DtTaskHandler> taskHandler_;
    std::unique_ptr<DtSetDataHandler> setDataHandler_;
    std::unique_ptr<DtTaskController> taskController_;
};
