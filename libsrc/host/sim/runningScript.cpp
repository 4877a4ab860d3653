#include "host/sim/runningScript.h"

#include "host/sim/object.h"
#include "host/sim/scriptedTaskManager.h"
#include "host/sim/simManager.h"
#include "host/sim/taskController.h"

namespace {

/// Ten steps of a tenth of a second must make a second.
constexpr double rounding = 1e-9;

} // namespace

DtRunningScript::DtRunningScript(DtZyrObject& object, int taskId, DtScriptId scriptId,
                                 DtRwVariableBindings const& variables)
    : DtRunningTask(object, taskId), scriptId_(std::move(scriptId)), variables_(variables)
{
}

void DtRunningScript::start()
{
    scriptInterface_ = createInterface();
    if (scriptInterface_ && scriptInterface_->loadScript(false))
        scriptInterface_->invokeInit();
    else
        end(false);
}

void DtRunningScript::tick(double seconds)
{
    if (object().simManager().clock().paused) {
        if (scriptInterface_->settings().tickWhilePaused)
            scriptInterface_->invokeTick();
        return;
    }
    untilTick_ -= seconds;
    if (untilTick_ <= rounding) {
        scriptInterface_->invokeTick();
        untilTick_ = scriptInterface_->settings().tickPeriod;
    }
}

void DtRunningScript::entityDestroyed()
{
    if (scriptInterface_)
        scriptInterface_->processEntityDestroyed();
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

    // The old script shuts down, but the task and its subtasks are no longer its to end.
    DtTaskController idle(object());
    scriptInterface_->setController(&idle);
    scriptInterface_ = std::move(successor);

    bool const isRestored = scriptInterface_->loadState(saved.get());
    if (!isRestored)
        end(false);
    return isRestored;
}

std::unique_ptr<DtScriptInterface> DtRunningScript::createInterface() const
{
    return object().simManager().scriptedTaskManager().createInterface(scriptId_, object(), taskId(), variables_);
}
