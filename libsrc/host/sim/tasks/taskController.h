// Runs one object's tasks side by side and keeps the records of their subtasks.
//
// A request from a script only ever marks a task: it starts at the next tick, and is destroyed between two turns.
// Sets are the exception, as their caller may count on the effect.
// An object follows one order from outside at a time, so a task that it receives cancels the one it received before.
// While a reactive task reacts, only it and its subtasks have their turns.
#pragma once

#include "host/sim/tasks/runningTask.h"
#include "host/sim/tasks/taskControllerInterface.h"

#include <functional>
#include <set>

class DtTaskController : public DtScriptTaskControllerInterface {
public:
    /// The parent of the tasks that the application starts itself, for asking after their records.
    static constexpr int application = 0;

    /// Told how a task has ended, after its last event. That may be as its object is deleted.
    using EndHandler = std::function<void(DtTaskOutcome)>;

    explicit DtTaskController(DtZyrObject& object) : object_(object) {}

    /// Starts a task at once and returns its number. Not from inside one of this object's tasks.
    int startTask(DtSimTask const& task, EndHandler onEnd = {});
    /// Starts a set's script at once, also from inside a task. One that ends there and then is gone on return.
    void startSet(int taskId, DtSetDataType const& type, std::unique_ptr<DtRunningTask> script, EndHandler onEnd);
    /// Lets a reactive task watch. It calls interrupt() to react, which suspends the others until it ends.
    void startReaction(int taskId, std::unique_ptr<DtRunningTask> reaction);
    void interrupt(int taskId);
    /// Null once it has gone.
    DtRunningTask* runningTask(int taskId) const;
    /// False as soon as it has been told to end.
    bool isRunning(int taskId) const;

    void receive(DtTaskMessage const& message);
    void receive(DtAdminMessage const& message);
    /// Whether a task that the object received from that one is running.
    bool hasTaskFrom(DtUUID const& sender) const;

    void tick(double seconds);
    /// Tells each task, once.
    void entityDestroyed();
    void cancel(int taskId);
    void cancelAll();

    int sendTask(DtSimTask const& task, DtUUID const& receiver, int taskId, bool actAsSubtask, bool radio) override;
    int startSubtask(DtSimTask const& task, int taskId) override;
    std::vector<int> subtaskNumbers(int taskId) const override;
    DtSubtaskRecord const* subtask(int number, int taskId) const override;
    void stopSubtask(int number, int taskId) override;
    void cleanupInactiveSubtasks(int taskId) override;
    void endTask(int taskId, bool success) override;
    void endSet(DtString const& scriptId, int taskId) override;
    bool checkpointMode(int taskId, DtString const& scriptId) const override;
    void setCheckpointMode(int taskId, DtString const& scriptId, bool on) override;

private:
    static constexpr int noReaction = 0;

    struct Task {
        std::unique_ptr<DtRunningTask> behaviour;
        DtUUID sender = {};         ///< Null unless another object sent it.
        DtSetDataType setType = {}; ///< Empty unless it is a set's script.
        int reaction = noReaction;  ///< The reactive task that it is, or is working for.
        EndHandler onEnd = {};
        DtTaskOutcome outcome = DtTaskOutcome::Running;
        bool started = false;
        bool suspended = false;
        bool toldDestroyed = false;
    };

    struct Subtask {
        int parentId;
        DtSubtaskRecord record;
    };

    void add(int taskId, DtSimTask const& task, DtUUID const& sender, int reaction);
    void addRecord(int number, int parentId, DtSubtaskRecord record);
    /// A walk over the tasks stops at this one, or a script that starts itself would never let the walk end.
    int lastTaskId() const { return tasks_.empty() ? application : tasks_.rbegin()->first; }
    /// Whether another reaction than its own has the object.
    bool mustWait(Task const& task) const;
    /// Gives the task its turn: starts it if need be, and ticks it when there are seconds.
    void run(int taskId, Task& task, std::optional<double> seconds);
    void record(int number, DtTaskOutcome outcome);
    /// Only between two turns, since any of them may be the one whose event is running.
    void removeEndedTasks();
    void remove(int taskId);
    /// Sends a reactive task that has ended back to watching. False for any other task.
    bool rearm(int taskId, Task& task);
    void releaseSubtasksOf(int taskId);

    DtZyrObject& object_;
    std::map<int, Subtask> subtasks_;
    std::map<int, std::set<int>> subtasksByParent_;
    std::map<int, std::set<DtString>> checkpointModes_;
    std::set<int> ended_;
    std::vector<int> reactions_; ///< Each has interrupted the one before it.
    bool isCancelingAll_ = false;
    int receivedTaskId_ = application; ///< The latest that came from outside, and so the only one that can be running.
    std::map<int, Task> tasks_;
};
