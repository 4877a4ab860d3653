/*
 * Holds an object's tasks in a map ordered by number and gives them their turns. Ending or
 * canceling a task sets its outcome and lists its number in ended_; between turns,
 * removeEndedTasks() either sends it back to watching or removes it. Removal destroys the
 * behaviour first, then reports the outcome to the parent's record or the sender, releases the
 * subtasks and calls the end handler. The stack of reactions decides which tasks must wait.
 */
#include "host/sim/tasks/taskController.h"

#include "host/sim/objects/object.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/messageInterface.h"

// Only marks the task, so the behaviour that calls this still exists when the call returns.
void DtRunningTask::end(bool success)
{
    object_.taskController().endTask(taskId_, success);
}

int DtTaskController::startTask(DtSimTask const& task, EndHandler onEnd)
{
    int const taskId = startSubtask(task, application);
    Task& started = tasks_.at(taskId);
    // Set before the ended tasks are removed, so that the handler also hears of a task that was
    // refused or ended in its start().
    started.onEnd = std::move(onEnd);
    run(taskId, started, std::nullopt);
    removeEndedTasks();
    return taskId;
}

void DtTaskController::startSet(int taskId, DtSetDataType const& type, std::unique_ptr<DtRunningTask> script,
                                EndHandler onEnd)
{
    Task& set = tasks_[taskId] = {.behaviour = std::move(script), .setType = type, .onEnd = std::move(onEnd)};
    run(taskId, set, std::nullopt);
    // Left for later, a set whose `shutdown` executes another would never let the canceling end.
    if (isCancelingAll_)
        cancel(taskId);
    // Removes this set alone, since removeEndedTasks() could destroy a task whose event is still
    // running further up the stack.
    if (set.outcome != DtTaskOutcome::Running)
        remove(taskId);
}

void DtTaskController::startReaction(int taskId, std::unique_ptr<DtRunningTask> reaction)
{
    // Its reaction is its own number, which startSubtask() passes on to its subtasks, so they keep
    // their turns while it reacts.
    tasks_.emplace(taskId, Task{.behaviour = std::move(reaction), .reaction = taskId});
}

void DtTaskController::interrupt(int taskId)
{
    // Pushed before the walk, as mustWait() compares with the last entry. A task that an earlier
    // reaction suspended is not told again.
    reactions_.push_back(taskId);
    for (auto& [number, task] : tasks_) {
        if (task.outcome == DtTaskOutcome::Running && task.started && mustWait(task) &&
            !std::exchange(task.suspended, true))
            task.behaviour->suspend();
    }
}

DtRunningTask* DtTaskController::runningTask(int taskId) const
{
    auto const found = tasks_.find(taskId);
    return found == tasks_.end() ? nullptr : found->second.behaviour.get();
}

bool DtTaskController::isRunning(int taskId) const
{
    auto const found = tasks_.find(taskId);
    return found != tasks_.end() && found->second.outcome == DtTaskOutcome::Running;
}

void DtTaskController::receive(DtTaskMessage const& message)
{
    if (!message.task())
        return;
    // The new number is stored first, then the former task is marked as canceled; it is destroyed
    // between turns. Before the first order the stored number is 0, which cancels nothing.
    cancel(std::exchange(receivedTaskId_, message.trackingNumber));
    add(message.trackingNumber, *message.task(), message.transmitter(), noReaction);
}

void DtTaskController::receive(DtAdminMessage const& message)
{
    int const number = message.content().trackingNumber;
    // An ending is noted in the subtask's record. Other content cancels the task with that number,
    // but only if it comes from the object that sent the task.
    if (auto const* const ended = dynamic_cast<DtTaskEndedAdminContent const*>(&message.content()))
        record(number, ended->outcome);
    else if (auto const task = tasks_.find(number);
             task != tasks_.end() && task->second.sender == message.transmitter())
        cancel(number);
}

bool DtTaskController::hasTaskFrom(DtUUID const& sender) const
{
    return isRunning(receivedTaskId_) && tasks_.at(receivedTaskId_).sender == sender;
}

void DtTaskController::tick(double seconds)
{
    removeEndedTasks();
    int const lastId = lastTaskId();
    for (auto next = tasks_.begin(); next != tasks_.end() && next->first <= lastId;) {
        int const taskId = next->first;
        run(taskId, next->second, seconds);
        removeEndedTasks();
        // Looked up anew, as the removal may have erased this task and its neighbours. If 3 stops
        // 5 among 3, 5 and 8, the walk goes on at 8.
        next = tasks_.upper_bound(taskId);
    }
}

void DtTaskController::entityDestroyed()
{
    int const lastId = lastTaskId();
    for (auto& [taskId, task] : tasks_) {
        if (taskId <= lastId && task.started && !std::exchange(task.toldDestroyed, true))
            task.behaviour->entityDestroyed();
    }
}

void DtTaskController::cancelAll()
{
    isCancelingAll_ = true;
    // Repeats until nothing is left, since a last event may start another task, and a reaction
    // that had already ended may go back to watching.
    while (!tasks_.empty()) {
        cancel(tasks_.begin()->first);
        removeEndedTasks();
    }
    isCancelingAll_ = false;
}

int DtTaskController::sendTask(DtSimTask const& task, DtUUID const& receiver, int taskId, bool actAsSubtask, bool radio)
{
    DtTaskMessage message;
    message.setTask(task);
    message.setReceiver(receiver);
    message.trackingNumber = object_.simManager().newTaskId();
    // Recorded before sending, so that an answer arriving during the send finds its record.
    addRecord(message.trackingNumber, taskId, {.isRemote = true, .receiver = receiver, .endsWithParent = actAsSubtask});
    if (radio)
        object_.messageInterface().sendByRadio(message);
    else
        object_.messageInterface().send(message);
    return message.trackingNumber;
}

int DtTaskController::startSubtask(DtSimTask const& task, int taskId)
{
    int const number = object_.simManager().newTaskId();
    auto const parent = tasks_.find(taskId);
    add(number, task, DtUUID::nullUUID(), parent == tasks_.end() ? noReaction : parent->second.reaction);
    addRecord(number, taskId, {});
    return number;
}

std::vector<int> DtTaskController::subtaskNumbers(int taskId) const
{
    auto const found = subtasksByParent_.find(taskId);
    if (found == subtasksByParent_.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

DtSubtaskRecord const* DtTaskController::subtask(int number, int taskId) const
{
    auto const found = subtasks_.find(number);
    return found != subtasks_.end() && found->second.parentId == taskId ? &found->second.record : nullptr;
}

void DtTaskController::stopSubtask(int number, int taskId)
{
    if (subtask(number, taskId))
        cancel(number);
}

void DtTaskController::cleanupInactiveSubtasks(int taskId)
{
    // Walks over a copy of the numbers, as the loop erases from the set itself.
    for (int const number : subtaskNumbers(taskId)) {
        if (subtasks_.at(number).record.outcome != DtTaskOutcome::Running) {
            subtasks_.erase(number);
            subtasksByParent_.at(taskId).erase(number);
        }
    }
}

void DtTaskController::endTask(int taskId, bool success)
{
    auto const found = tasks_.find(taskId);
    if (found == tasks_.end())
        return;
    // A failure has the last word: a script may raise an error after it has declared success.
    DtTaskOutcome& outcome = found->second.outcome;
    // Success followed by failure becomes failure, while failure followed by success stays
    // failure. A canceled task stays canceled.
    if (outcome == DtTaskOutcome::Running || outcome == DtTaskOutcome::Succeeded)
        outcome = success ? DtTaskOutcome::Succeeded : DtTaskOutcome::Failed;
    ended_.insert(taskId);
}

void DtTaskController::endSet(DtString const& scriptId, int taskId)
{
    if (auto const found = tasks_.find(taskId); found != tasks_.end() && found->second.setType.name() == scriptId)
        endTask(taskId, true);
}

bool DtTaskController::checkpointMode(int taskId, DtString const& scriptId) const
{
    auto const found = checkpointModes_.find(taskId);
    return found != checkpointModes_.end() && found->second.contains(scriptId);
}

void DtTaskController::setCheckpointMode(int taskId, DtString const& scriptId, bool on)
{
    if (on)
        checkpointModes_[taskId].insert(scriptId);
    else
        checkpointModes_[taskId].erase(scriptId);
}

void DtTaskController::add(int taskId, DtSimTask const& task, DtUUID const& sender, int reaction)
{
    // Entered before the task is made, so that a refusal can be marked here and reported on
    // removal like any other failure.
    Task& added = tasks_[taskId] = {.behaviour = nullptr, .sender = sender, .reaction = reaction};
    try {
        added.behaviour = object_.taskHandler().makeTask(task, taskId);
    } catch (std::exception const& refusal) {
        object_.warningStream() << "Cannot carry out " << task.type() << ": " << refusal.what() << '\n';
        endTask(taskId, false);
    }
}

void DtTaskController::addRecord(int number, int parentId, DtSubtaskRecord record)
{
    subtasks_.emplace(number, Subtask{parentId, std::move(record)});
    subtasksByParent_[parentId].insert(number);
}

bool DtTaskController::mustWait(Task const& task) const
{
    // With reactions 4 and then 7 under way, 7 and its subtasks match; other tasks wait if they
    // yield. With none under way, ordinary tasks match, but a reactive one has turns only if it
    // does not yield.
    int const current = reactions_.empty() ? noReaction : reactions_.back();
    return task.reaction != current && task.behaviour->yieldsToReactions();
}

void DtTaskController::run(int taskId, Task& task, std::optional<double> seconds)
{
    // The outcome is tested first, because a refused task has no behaviour for mustWait() to ask.
    if (task.outcome != DtTaskOutcome::Running || mustWait(task))
        return;
    try {
        if (!std::exchange(task.started, true))
            task.behaviour->start();
        else if (std::exchange(task.suspended, false))
            task.behaviour->resume();
        // The start or resume may have ended the task. Zero seconds still make a tick; only their
        // absence leaves it out.
        if (task.outcome == DtTaskOutcome::Running && seconds) {
            object_.simManager().turnCallbacks().invoke();
            task.behaviour->tick(*seconds);
        }
    } catch (std::exception const& failure) {
        object_.warningStream() << "Task " << taskId << " failed: " << failure.what() << '\n';
        endTask(taskId, false);
    }
}

void DtTaskController::cancel(int taskId)
{
    auto const found = tasks_.find(taskId);
    if (found == tasks_.end() || found->second.outcome != DtTaskOutcome::Running)
        return;
    found->second.outcome = DtTaskOutcome::Canceled;
    ended_.insert(taskId);
    // Recorded at once, so the parent sees the cancellation before the task is removed. endTask()
    // leaves the record to remove().
    record(taskId, DtTaskOutcome::Canceled);
}

void DtTaskController::record(int number, DtTaskOutcome outcome)
{
    if (auto const found = subtasks_.find(number); found != subtasks_.end())
        found->second.record.outcome = outcome;
}

void DtTaskController::removeEndedTasks()
{
    int const lastId = lastTaskId();
    // Taken from the front each time, as a removal can add to the set: removing 3 cancels its
    // local subtask 5, which then goes in the same pass.
    while (!ended_.empty() && *ended_.begin() <= lastId) {
        int const taskId = *ended_.begin();
        if (!rearm(taskId, tasks_.at(taskId)))
            remove(taskId);
    }
}

void DtTaskController::remove(int taskId)
{
    // A script's last events run in here. They can still ask after its subtasks, and can still fail it.
    Task& task = tasks_.at(taskId);
    // Cleared before the behaviour goes, so that entityDestroyed() passes over this task if a last
    // event leads there.
    task.started = false;
    task.behaviour.reset();

    // The outcome is read only now, after the last events, which may have turned success into
    // failure.
    if (task.sender.isNull())
        record(taskId, task.outcome);
    else
        object_.messageInterface().send(DtAdminMessage(task.sender, DtTaskEndedAdminContent(taskId, task.outcome)));
    ended_.erase(taskId);
    Task const removed = std::move(tasks_.extract(taskId).mapped());
    checkpointModes_.erase(taskId);
    releaseSubtasksOf(taskId);
    // Called when the controller no longer holds anything of the task.
    if (removed.onEnd)
        removed.onEnd(removed.outcome);
}

bool DtTaskController::rearm(int taskId, Task& task)
{
    // Taken off the stack even if canceled, which lets the waiting tasks resume at their next
    // turn.
    bool const wasReacting = std::erase(reactions_, taskId) > 0;
    if (!wasReacting || task.outcome == DtTaskOutcome::Canceled || !task.behaviour->watchAgain())
        return false;
    task.outcome = DtTaskOutcome::Running;
    // The same behaviour gets start() again at its next turn.
    task.started = task.suspended = false;
    ended_.erase(taskId);
    releaseSubtasksOf(taskId);
    return true;
}

void DtTaskController::releaseSubtasksOf(int taskId)
{
    for (int const number : subtaskNumbers(taskId)) {
        // The record is taken out first. A local subtask is then canceled; a remote one is told to
        // stop only if it is still running and was to end with its parent.
        DtSubtaskRecord const record = subtasks_.extract(number).mapped().record;
        if (!record.isRemote)
            cancel(number);
        else if (record.endsWithParent && record.outcome == DtTaskOutcome::Running)
            object_.messageInterface().send(
                DtAdminMessage(record.receiver, DtClearTaskByTrackingNumAdminContent(number)));
    }
    subtasksByParent_.erase(taskId);
}
