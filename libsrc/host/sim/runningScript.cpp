#include "host/sim/runningScript.h"

#include "host/sim/object.h"
#include "host/sim/scriptedTaskManager.h"
#include "host/sim/simManager.h"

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
    scriptInterface_ =
        object().simManager().scriptedTaskManager().createInterface(scriptId_, object(), taskId(), variables_);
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
