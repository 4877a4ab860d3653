/*
 * Carries out the commands that play, stop, enable and disable scenario events. A message reaches
 * receive(), which finds the event through the state of the object with that identifier and hands
 * the command on with the simulation time. The event keeps no running counter: its position is the
 * time played in earlier stretches plus that since the current one began.
 */
#include "host/sim/services/scenarioEvents.h"

#include "host/messages/scenarioMessages.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/simManager.h"

void DtRwScenarioEvent::carryOut(DtIfScenarioEventMessage const& command, double now)
{
    switch (command.operation()) {
    case DtIfScenarioEventMessage::Play:
        // A second Play is ignored, since a new start time would lose what the current stretch has
        // played.
        if (enabled_ && !isPlaying())
            playingSince_ = now;
        break;
    case DtIfScenarioEventMessage::Stop:
        stop(now);
        break;
    case DtIfScenarioEventMessage::StopWithRewind:
        stop(now);
        // Must follow stop(), which writes the position reached into this field.
        playedBefore_ = 0;
        break;
    case DtIfScenarioEventMessage::Enable:
        enabled_ = true;
        break;
    case DtIfScenarioEventMessage::Disable:
        stop(now);
        enabled_ = false;
        break;
    }
}

void DtRwScenarioEvent::stop(double now)
{
    // Read before the reset, which ends the stretch. Played from 10 to 14 it keeps 4, and played
    // again from 20 it is at 7 by 23. For an event that is not playing, nothing changes.
    playedBefore_ = position(now);
    playingSince_.reset();
}

DtScenarioEventStateRepository::DtScenarioEventStateRepository(DtZyrObject& object)
    : DtSimObjectStateRepository(object), event(object.uuid())
{
}

DtScenarioEvents::DtScenarioEvents(DtSimManager& simManager) : simManager_(simManager)
{
    simManager_.addMessageCallback(DtIfScenarioEventMessage::messageKind, receive, this);
}

bool DtScenarioEvents::isScenarioEvent(DtZyrObject const& object) const
{
    return event(object.uuid()) != nullptr;
}

DtRwScenarioEvent* DtScenarioEvents::event(DtUUID const& uuid) const
{
    auto const object = simManager_.objectManager().lookup(uuid);
    auto* const state = object.isValid() ? object->stateAs<DtScenarioEventStateRepository>() : nullptr;
    return state ? &state->event : nullptr;
}

bool DtScenarioEvents::isPlaying(DtUUID const& uuid) const
{
    DtRwScenarioEvent const* const found = event(uuid);
    return found && found->isPlaying();
}

bool DtScenarioEvents::isEnabled(DtUUID const& uuid) const
{
    DtRwScenarioEvent const* const found = event(uuid);
    return found && found->isEnabled();
}

void DtScenarioEvents::receive(DtSimMessage* message, void* self)
{
    auto const& events = *static_cast<DtScenarioEvents*>(self);
    auto const& command = *message->content<DtIfScenarioEventMessage>();
    if (DtRwScenarioEvent* const event = events.event(command.uuid()))
        event->carryOut(command, events.simManager_.clock().simTime);
}
