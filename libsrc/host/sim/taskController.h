// Runs one object's tasks side by side and keeps the records of their subtasks.
//
// A request from a script only ever marks a task: it starts at the next tick, and is destroyed between two turns.
// An object follows one order from outside at a time, so a task that it receives cancels the one it received before.
#pragma once

#include "host/sim/runningTask.h"
#include "host/sim/taskControllerInterface.h"

#include <set>

class DtTaskController : public DtScriptTaskControllerInterface {
public:
    /// The parent of the tasks that the application starts itself, for asking after their records.
    static constexpr int application = 0;

    explicit DtTaskController(DtZyrObject& object) : object_(object) {}

    /// Starts a task at once and returns its number. Not from inside one of this object's tasks.
    int startTask(DtSimTask const& task);
    void startSet(int taskId, DtSetDataType const& type, std::unique_ptr<DtRunningTask> script);
    /// Null once it has gone.
    DtRunningTask* runningTask(int taskId) const;

    void receive(DtTaskMessage const& message);
    void receive(DtAdminMessage const& message);

    void tick(double seconds);
    /// Tells each task, once.
    void entityDestroyed();
    void cancelAll();

    int sendTask(DtSimTask const& task, DtUUID const& receiver, int taskId, bool actAsSubtask, bool radio) override;
    int startSubtask(DtSimTask const& task, int taskId) override;
    std::vector<int> subtaskNumbers(int taskId) const override;
    DtSubtaskRecord const* subtask(int number, int taskId) const override;
    void stopSubtask(int number, int taskId) override;
    void cleanupInactiveSubtasks(int taskId) override;
    void endTask(int taskId, bool success) override;
    void endSet(DtString const& scriptId) override;
    bool checkpointMode(int taskId, DtString const& scriptId) const override;
    void setCheckpointMode(int taskId, DtString const& scriptId, bool on) override;

private:
    struct Task {
        std::unique_ptr<DtRunningTask> behaviour;
        DtUUID sender = {};         ///< Null unless another object sent it.
        DtSetDataType setType = {}; ///< Empty unless it is a set's script.
        DtTaskOutcome outcome = DtTaskOutcome::Running;
        bool started = false;
        bool toldDestroyed = false;
    };

    struct Subtask {
        int parentId;
        DtSubtaskRecord record;
    };

    void add(int taskId, DtSimTask const& task, DtUUID const& sender);
    /// Gives the task its turn: starts it if need be, and ticks it when there are seconds.
    void run(int taskId, Task& task, std::optional<double> seconds);
    void cancel(int taskId);
    void record(int number, DtTaskOutcome outcome);
    void removeEndedTasks();
    void releaseSubtasksOf(int taskId);

    DtZyrObject& object_;
    std::map<int, Subtask> subtasks_;
    std::map<int, std::set<DtString>> checkpointModes_;
    std::set<int> ended_;
    int currentTaskId_ = application;
    std::map<int, Task> tasks_;
};
