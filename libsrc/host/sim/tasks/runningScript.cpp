/*
 * Carries a script through its task's life. Until start(), texts for the object are cloned into a
 * list; start() then creates and loads the script's interface, runs the first event and replays
 * those texts. After that tick() counts simulated time down to the script's next tick. The
 * interface is null until start(), and checkpoint() swaps it for a successor under the same task
 * number.
 */
#include "host/sim/tasks/runningScript.h"

#include "host/sim/objects/contacts.h"
#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptServices.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/messageInterface.h"
#include "host/sim/tasks/taskController.h"

DtRunningScript::DtRunningScript(DtZyrObject& object, int taskId, DtScriptId scriptId,
                                 DtRwVariableBindings const& variables)
    : DtRunningTask(object, taskId), scriptId_(std::move(scriptId)), variables_(variables)
{
    object.messageInterface().textCallbacks().add(keepText, this);
}

DtRunningScript::~DtRunningScript()
{
    // Needed for a task destroyed before its first turn, whose pointer would otherwise stay
    // registered.
    object().messageInterface().textCallbacks().remove(keepText, this);
    if (scriptInterface_)
        object().simManager().scriptedTaskManager().endingCallbacks().invoke(*scriptInterface_);
    // The script's last events can still ask and draw.
    scriptInterface_.reset();
    // Comes after the reset, so that what the last events asked or drew goes too.
    object().simManager().scriptServices().forgetTask(taskId());
}

void DtRunningScript::start()
{
    object().messageInterface().textCallbacks().remove(keepText, this);
    if (!load())
        return;
    invokeFirstEvent();
    // A text may end the task, so this is checked before each one, and the rest are dropped.
    for (auto const& text : std::exchange(earlyTexts_, {})) {
        if (object().taskController().isRunning(taskId()))
            scriptInterface_->processTextReport(text.get());
    }
}

void DtRunningScript::keepText(DtZyrObjectMessage const* message, void* self)
{
    static_cast<DtRunningScript*>(self)->earlyTexts_.push_back(message->clone());
}

bool DtRunningScript::load()
{
    if (scriptInterface_)
        return true;
    scriptInterface_ = createInterface();
    if (scriptInterface_ && scriptInterface_->loadScript(false))
        return true;
    // Marks the task as failed, so it gets no ticks; the destructor still clears up a half-loaded
    // interface.
    end(false);
    return false;
}

void DtRunningScript::begin()
{
    untilTick_ = 0;
    scriptInterface_->invokeInit();
}

void DtRunningScript::tick(double seconds)
{
    if (object().simManager().clock().paused) {
        if (scriptInterface_->settings().tickWhilePaused)
            scriptInterface_->invokeTick();
        return;
    }
    untilTick_ -= seconds;
    // Asked first, as its count of contacts must be brought up to date even when a tick is due
    // anyway.
    if (respondsToNewContact() || untilTick_ <= DtSimClock::rounding) {
        scriptInterface_->invokeTick();
        // Set anew, not added to: with a period of 1 and turns of 0.4, the script ticks on every
        // third turn.
        untilTick_ = scriptInterface_->settings().tickPeriod;
    }
}

bool DtRunningScript::respondsToNewContact()
{
    std::size_t const contacts = object().contacts ? object().contacts->entries().size() : 0;
    // The count is stored even when it falls: going from 3 to 2 and back to 3 counts as a gain.
    return std::exchange(knownContacts_, contacts) < contacts && scriptInterface_->settings().respondToNewContacts;
}

void DtRunningScript::entityDestroyed()
{
    if (scriptInterface_)
        scriptInterface_->processEntityDestroyed();
}

bool DtRunningScript::yieldsToReactions() const
{
    int const kind = object().simManager().scriptedTaskManager().scriptKind(scriptId_);
    return kind != DtScriptKind::set && kind != DtScriptKind::background;
}

void DtRunningScript::suspend()
{
    scriptInterface_->invokeSuspend();
}

void DtRunningScript::resume()
{
    scriptInterface_->invokeResume();
}

bool DtRunningScript::checkpoint()
{
    // A script that has not started has nothing to lose, and its `init` still to come.
    if (!scriptInterface_)
        return true;
    std::unique_ptr<DtReaderWriter> const saved(scriptInterface_->saveState());
    auto successor = saved ? createInterface() : nullptr;
    if (!successor)
        return false;
    successor->inheritRequestsOf(*scriptInterface_);

    // The old script shuts down, but the task, with its subtasks, questions and graphics, is no longer its to end.
    DtScriptServices& services = object().simManager().scriptServices();
    // Knows no tasks, so a request by the old script to end its task finds nothing to end.
    DtTaskController idle(object());
    scriptInterface_->setController(&idle);
    scriptInterface_->setTaskId(DtTaskController::application);
    services.protectQuestionsOf(taskId());
    // The old interface is destroyed here, while the idle controller still exists and the
    // questions are protected.
    scriptInterface_ = std::move(successor);
    services.protectQuestionsOf(std::nullopt);
    services.forgetTask(DtTaskController::application);

    bool const isRestored = scriptInterface_->loadState(saved.get());
    // Unlike a failed save, this leaves no old script to go on with.
    if (!isRestored)
        end(false);
    return isRestored;
}

std::unique_ptr<DtScriptInterface> DtRunningScript::createInterface() const
{
    return object().simManager().scriptedTaskManager().createInterface(scriptId_, object(), taskId(), variables_);
}
