// Which tasks and set-data requests an object accepts, and what it does on them.
#pragma once

#include "host/messages/objectMessages.h"
#include "host/sim/tasks/reactiveTasks.h"
#include "host/sim/tasks/runningTask.h"
#include "host/util/callbackList.h"

#include <functional>

/// The scenario's tasks and sets that are written in C++. Those that are scripts are the scripted-task manager's.
class DtBehaviours {
public:
    /// Null accepts every object.
    using Filter = bool (*)(DtZyrObject const&);

    template <class Action>
    struct Behaviour {
        std::function<Action> carryOut;
        Filter accepts = nullptr;
    };

    /// The running task's constructor, and the function, refuse with a DtException.
    template <class Task, class Running>
    void addTask(Filter accepts = nullptr)
    {
        auto const make = [](DtZyrObject& object, int taskId, DtSimTask const& task) {
            return std::make_unique<Running>(object, taskId, dynamic_cast<Task const&>(task));
        };
        tasks[DtTaskType(Task::contentType)] = {make, accepts};
    }

    template <class Set>
    void addSet(void (*apply)(DtZyrObject&, Set const&), Filter accepts = nullptr)
    {
        auto const cast = [apply](DtZyrObject& object, DtSetDataRequest const& request) {
            apply(object, dynamic_cast<Set const&>(request));
        };
        sets[DtSetDataType(Set::contentType)] = {cast, accepts};
    }

    std::map<DtTaskType, Behaviour<std::unique_ptr<DtRunningTask>(DtZyrObject&, int taskId, DtSimTask const&)>> tasks;
    std::map<DtSetDataType, Behaviour<void(DtZyrObject&, DtSetDataRequest const&)>> sets;
};

class DtTaskHandler {
public:
    explicit DtTaskHandler(DtZyrObject& object) : object_(object), reactiveTasks_(object) {}

    bool knows(DtTaskType const& type) const;
    /// Throws a DtException for a task that the object does not know or cannot carry out.
    std::unique_ptr<DtRunningTask> makeTask(DtSimTask const& task, int taskId) const;

    DtReactiveTaskSet& reactiveTasks() { return reactiveTasks_; }

private:
    DtZyrObject& object_;
    DtReactiveTaskSet reactiveTasks_;
};

class DtSetDataHandler {
public:
    explicit DtSetDataHandler(DtZyrObject& object) : object_(object) {}

    bool knows(DtSetDataType const& type) const;
    /// Applies the request and then tells the callbacks. A script is started at once, and has applied its request when
    /// it has ended without failing. A request that the object does not know or cannot apply gets a warning instead.
    void process(DtSetDataRequestMessage message);

    DtCallbackList<DtSetDataRequestMessage*>& postSetDataCallbacks() { return postSetDataCallbacks_; }

private:
    void startScript(DtSetDataRequestMessage const& message);

    DtZyrObject& object_;
    DtCallbackList<DtSetDataRequestMessage*> postSetDataCallbacks_;
};
