// A task that a script carries out: it drives the script's interface through its events.
#pragma once

#include "host/sim/runningTask.h"
#include "host/sim/scriptInterface.h"

class DtRunningScript : public DtRunningTask {
public:
    DtRunningScript(DtZyrObject& object, int taskId, DtScriptId scriptId, DtRwVariableBindings const& variables);

    void start() override;
    void tick(double seconds) override;
    void entityDestroyed() override;

    /// Null before the task has started.
    DtScriptInterface* scriptInterface() const { return scriptInterface_.get(); }

private:
    DtScriptId scriptId_;
    DtRwVariableBindings variables_;
    /// Simulated seconds until the script's next tick is due.
    double untilTick_ = 0;
    std::unique_ptr<DtScriptInterface> scriptInterface_;
};
