/*
 * Carries messages between objects by way of the simulation manager's queue. Sending copies the
 * message and posts its delivery; the addressee is looked up when that runs, so it may have
 * appeared or gone in the meantime. An object that receives a message first tells the callbacks
 * for its type and then passes it to its task controller or set handler.
 */
#include "host/sim/tasks/messageInterface.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/taskController.h"

namespace {

/// A task that nobody takes has failed, and its sender must not wait for it.
void returnToSender(DtZyrObjectManager& objects, DtZyrObjectMessage const& message)
{
    // Other kinds of message are dropped silently when their addressee is not found, as is a task
    // whose sender has gone too.
    auto const* const task = dynamic_cast<DtTaskMessage const*>(&message);
    if (auto const sender = objects.lookup(message.transmitter()); task && sender.isValid()) {
        DtTaskEndedAdminContent const failure(task->trackingNumber, DtTaskOutcome::Failed);
        // Handed over directly, without another trip through the queue.
        sender->messageInterface().receive(DtAdminMessage(sender.uuid(), failure));
    }
}

void deliver(DtZyrObjectManager& objects, DtZyrObjectMessage const& message, DtUUID const& addressee)
{
    if (addressee.string() == DtZyrObjectMessage::broadcast) {
        for (DtZyrObject* const object : objects.objects()) {
            // A broadcast does not come back to the object named as its transmitter.
            if (object->uuid() != message.transmitter())
                object->messageInterface().receive(message);
        }
    } else if (auto const object = objects.lookup(addressee); object.isValid()) {
        object->messageInterface().receive(message);
    } else {
        returnToSender(objects, message);
    }
}

} // namespace

void DtMessageInterface::post(DtZyrObjectMessage const& message, DtUUID const& addressee, bool byRadio)
{
    // The caller may change or destroy its message before delivery, so the queue holds a copy, and
    // the radio mark and transmitter are set on that alone.
    std::shared_ptr<DtZyrObjectMessage> copy = message.clone();
    copy->setByRadio(byRadio);
    if (copy->transmitter().isNull())
        copy->setTransmitter(object_.uuid());
    DtSimManager& simManager = object_.simManager();
    simManager.post([&simManager, copy, addressee] { deliver(simManager.objectManager(), *copy, addressee); });
}

void DtMessageInterface::receive(DtZyrObjectMessage const& message)
{
    if (auto const found = callbacks_.find(message.typeName()); found != callbacks_.end())
        found->second.invoke(&message);

    // A message of any other kind goes no further than the callbacks.
    if (auto const* const task = dynamic_cast<DtTaskMessage const*>(&message))
        object_.taskController().receive(*task);
    else if (auto const* const admin = dynamic_cast<DtAdminMessage const*>(&message))
        object_.taskController().receive(*admin);
    else if (auto const* const set = dynamic_cast<DtSetDataRequestMessage const*>(&message))
        object_.setDataHandler().process(*set);
}
