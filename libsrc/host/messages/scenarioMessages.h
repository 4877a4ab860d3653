// The messages by which an application changes the scenario in all applications.
#pragma once

#include "host/messages/simMessage.h"
#include "host/util/uuid.h"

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
