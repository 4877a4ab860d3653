// Which tasks and set-data requests an object accepts, and what it does on them.
#pragma once

#include "host/messages/objectMessages.h"
#include "host/sim/runningTask.h"
#include "host/util/callbackList.h"

#include <functional>

/// The scenario's tasks and sets that are written in C++. Those that are scripts are the scripted-task manager's.
class DtBehaviours {
public:
    template <class Action>
    struct Behaviour {
        std::function<Action> carryOut;
        /// Null accepts every object.
        bool (*accepts)(DtZyrObject const&) = nullptr;
    };

    std::map<DtTaskType, Behaviour<std::unique_ptr<DtRunningTask>(DtZyrObject&, int taskId, DtSimTask const&)>> tasks;
    std::map<DtSetDataType, Behaviour<void(DtZyrObject&, DtSetDataRequest const&)>> sets;
};

class DtTaskHandler {
public:
    explicit DtTaskHandler(DtZyrObject& object) : object_(object) {}

    bool knows(DtTaskType const& type) const;
    /// Null for a type that the object does not know.
    std::unique_ptr<DtRunningTask> makeTask(DtSimTask const& task, int taskId) const;

private:
    DtZyrObject& object_;
};

class DtSetDataHandler {
public:
    explicit DtSetDataHandler(DtZyrObject& object) : object_(object) {}

    bool knows(DtSetDataType const& type) const;
    /// Applies the request, or starts its script, and then tells the callbacks. A request that the object does not
    /// know or cannot apply gets a warning instead.
    void process(DtSetDataRequestMessage message);

    DtCallbackList<DtSetDataRequestMessage*>& postSetDataCallbacks() { return postSetDataCallbacks_; }

private:
    void apply(DtSetDataRequest const& request);

    DtZyrObject& object_;
    DtCallbackList<DtSetDataRequestMessage*> postSetDataCallbacks_;
};
