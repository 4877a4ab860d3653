/*
 * Builds an object of the simulation with its state and helpers, and ties its lifetime to the
 * anchor through which references find it.
 */
#include "host/sim/object.h"

#include "host/sim/handlers.h"
#include "host/sim/messageInterface.h"
#include "host/sim/simManager.h"
#include "host/sim/taskController.h"

// The state maker is handed an object still under construction, so it may keep the reference but
// must not use members that are not set yet.
DtZyrObject::DtZyrObject(DtSimManager& simManager, DtObjectDescription const& description, StateMaker makeState,
                         int objectId)
    : simManager_(simManager), reference_(description.uuid.isNull() ? DtUUID::generate() : description.uuid),
      objectId_(objectId), name_(description.name), objectType_(DtObjectType::forEntityType(description.entityType)),
      local_(description.local), state_(makeState(*this)),
      messageInterface_(std::make_unique<DtMessageInterface>(*this)),
      taskHandler_(std::make_unique<DtTaskHandler>(*this)), setDataHandler_(std::make_unique<DtSetDataHandler>(*this)),
      taskController_(std::make_unique<DtTaskController>(*this))
{
    state_->force = description.force;
    state_->setLocation(description.location);
    reference_.anchor_->object = this;
}

DtZyrObject::~DtZyrObject()
{
    // Holders of the anchor find null from here on, not a dangling pointer.
    reference_.anchor_->object = nullptr;
}

DtTerrainService& DtZyrObject::terrainAttachedTo() const
{
    return simManager_.terrain();
}

DtLogLine DtZyrObject::stream(DtLogLevel level, std::string const& channel) const
{
    return DtLogLine(level, name_, channel);
}
