// Scenario events: objects that stand for something which is played to the user, such as a briefing.
// They are commanded by DtIfScenarioEventMessage. One that is disabled stops, and does not play.
#pragma once

#include "host/sim/objects/stateRepository.h"

class DtIfScenarioEventMessage;
class DtSimManager;
class DtSimMessage;

class DtRwScenarioEvent : public DtRwTyped<DtRwScenarioEvent> {
public:
    static constexpr auto typeName = "DtRwScenarioEvent";

    explicit DtRwScenarioEvent(DtUUID uniqueId) : uniqueId_(std::move(uniqueId)) {}

    DtUUID const& uniqueId() const { return uniqueId_; }
    bool isEnabled() const { return enabled_; }
    bool isPlaying() const { return playingSince_.has_value(); }
    /// How far it has got by that simulation time, in seconds.
    double position(double now) const { return playedBefore_ + now - playingSince_.value_or(now); }

    void carryOut(DtIfScenarioEventMessage const& command, double now);

private:
    void stop(double now);

    DtUUID uniqueId_;
    bool enabled_ = true;
    std::optional<double> playingSince_;
    double playedBefore_ = 0;
};

class DtScenarioEventStateRepository : public DtSimObjectStateRepository {
public:
    static constexpr DtEntityType entityType{22, 0, 0, 1, 0, 0, 0};

    explicit DtScenarioEventStateRepository(DtZyrObject& object);

    DtRwScenarioEvent event;
};

class DtScenarioEvents {
public:
    explicit DtScenarioEvents(DtSimManager& simManager);
    DtScenarioEvents(DtScenarioEvents const&) = delete;
    DtScenarioEvents& operator=(DtScenarioEvents const&) = delete;

    bool isScenarioEvent(DtZyrObject const& object) const;
    /// Null, and false, for an identifier that is no event's.
    DtRwScenarioEvent* event(DtUUID const& uuid) const;
    bool isPlaying(DtUUID const& uuid) const;
    bool isEnabled(DtUUID const& uuid) const;

private:
    static void receive(DtSimMessage* message, void* self);

    DtSimManager& simManager_;
};
