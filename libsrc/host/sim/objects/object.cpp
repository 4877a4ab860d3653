/*
 * Builds a simulation object and ties its parts together. The constructor makes the state and the
 * handlers, then finds the parameter record and gives the state its properties. Equipment, status
 * and attachment wait for their first use. Copies of the object's reference share one anchor,
 * which points at the object from the end of construction until destruction starts.
 */
#include "host/sim/objects/object.h"
#include "host/messages/createObject.h"

#include "host/sim/objects/attachment.h"
#include "host/sim/objects/contacts.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/objects/objectStatus.h"
#include "host/sim/services/navInterface.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/messageInterface.h"
#include "host/sim/tasks/taskController.h"

namespace {

template <class Part, class... Arguments>
Part& madeOnce(std::unique_ptr<Part>& part, Arguments&... arguments)
{
    if (!part)
        part = std::make_unique<Part>(arguments...);
    return *part;
}

} // namespace

// makeState gets a half-built object and may read its type, so objectType_ has to stay declared
// ahead of state_.
DtZyrObject::DtZyrObject(DtSimManager& simManager, DtObjectDescription const& description, StateMaker makeState,
                         int objectId)
    : simManager_(simManager), reference_(description.uuid.isNull() ? DtUUID::generate() : description.uuid),
      objectId_(objectId), name_(description.name), objectType_(DtObjectType::forEntityType(description.entityType)),
      local_(description.local), state_(makeState(*this)),
      messageInterface_(std::make_unique<DtMessageInterface>(*this)),
      taskHandler_(std::make_unique<DtTaskHandler>(*this)), setDataHandler_(std::make_unique<DtSetDataHandler>(*this)),
      taskController_(std::make_unique<DtTaskController>(*this))
{
    updateParameterEntry();
    state_->force = description.force;
    state_->setLocation(description.location);
    reference_.anchor_->object = this;
}

DtZyrObject::~DtZyrObject()
{
    // Runs before any member is destroyed, so references held elsewhere already read as invalid
    // while the parts go.
    reference_.anchor_->object = nullptr;
}

DtTerrainService& DtZyrObject::terrainAttachedTo() const
{
    return simManager_.terrain();
}

void DtZyrObject::updateParameterEntry()
{
    auto const* const found = simManager_.parameterDatabase().find(objectType_);
    parameters_ = found ? found : &DtZyrObjectParameters::none();
    for (auto const& property : parameters_->stateProperties.registry()) {
        // A property that the state already has keeps its value, so a repeated call only adds what
        // is lacking.
        if (!state_->stateProperties.findPropertyRw(property->name()))
            state_->stateProperties.addProperty(property->clone());
    }
}

DtEquipment& DtZyrObject::equipment() const
{
    // Copies the record's equipment at the first call. A later updateParameterEntry() leaves that
    // copy as it is.
    return madeOnce(equipment_, parameters_->equipment);
}

DtObjectStatus& DtZyrObject::status() const
{
    return madeOnce(status_);
}

DtAttachment& DtZyrObject::attachment() const
{
    // The anchor yields a non-const object here, but only once the constructor has finished.
    return madeOnce(attachment_, *reference_.get());
}

bool DtZyrObject::setSuperior(DtZyrObject* superior)
{
    return chainOfCommand_.setParent(superior ? &superior->chainOfCommand_ : nullptr);
}

void DtZyrObject::processInitialContent()
{
    // The list is emptied before the first command runs, so a nested call finds nothing to repeat.
    for (DtSimMessage const& content : std::exchange(initialContent, {})) {
        auto const* const execute = content.content<DtIfExecuteSimCommand>();
        auto const* const command = execute ? dynamic_cast<DtSetDataCommand const*>(execute->simCommand()) : nullptr;
        if (command && command->request()) {
            DtSetDataRequestMessage message;
            message.setSetDataRequest(*command->request());
            setDataHandler().process(message);
        }
    }
}

DtLogLine DtZyrObject::stream(DtLogLevel level, std::string const& channel) const
{
    return DtLogLine(level, name_, channel);
}
