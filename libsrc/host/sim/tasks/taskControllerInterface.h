// What a script may ask of the controller that runs it. A task is known by one number throughout the scenario:
// it is its task id, its parent's subtask number for it, and the tracking number in messages about it.
#pragma once

#include "host/messages/objectMessages.h"

struct DtSubtaskRecord {
    DtTaskOutcome outcome = DtTaskOutcome::Running;
    bool isRemote = false; ///< The task went to another object.
    DtUUID receiver = {};
    bool endsWithParent = true;

    bool isComplete() const { return outcome == DtTaskOutcome::Succeeded || outcome == DtTaskOutcome::Failed; }
    bool isCanceled() const { return outcome == DtTaskOutcome::Canceled; }
    bool result() const { return outcome == DtTaskOutcome::Succeeded; }
};

class DtScriptTaskControllerInterface {
public:
    virtual ~DtScriptTaskControllerInterface() = default;

    /// Both copy the task and return its number. One that nobody can carry out completes with false.
    /// A task sent to act as a subtask is cleared when the sending task ends; any other outlives it.
    virtual int sendTask(DtSimTask const& task, DtUUID const& receiver, int taskId, bool actAsSubtask, bool radio) = 0;
    virtual int startSubtask(DtSimTask const& task, int taskId) = 0;

    virtual std::vector<int> subtaskNumbers(int taskId) const = 0;
    /// Null for a number that is no subtask of that task.
    virtual DtSubtaskRecord const* subtask(int number, int taskId) const = 0;
    virtual void stopSubtask(int number, int taskId) = 0;
    /// Forgets the subtasks that no longer run.
    virtual void cleanupInactiveSubtasks(int taskId) = 0;

    /// Both take effect once the running event has returned.
    virtual void endTask(int taskId, bool success) = 0;
    virtual void endSet(DtString const& scriptId, int taskId) = 0;

    virtual bool checkpointMode(int taskId, DtString const& scriptId) const = 0;
    virtual void setCheckpointMode(int taskId, DtString const& scriptId, bool on) = 0;
};
