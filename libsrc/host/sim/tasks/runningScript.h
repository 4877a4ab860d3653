// A task that a script carries out: it drives the script's interface through its events.
// The texts that reach the object before the task's first turn are kept, and handed over after its first event.
#pragma once

#include "host/sim/scripting/scriptInterface.h"
#include "host/sim/tasks/runningTask.h"

class DtRunningScript : public DtRunningTask {
public:
    DtRunningScript(DtZyrObject& object, int taskId, DtScriptId scriptId, DtRwVariableBindings const& variables);
    /// Takes the task's questions and graphics with it.
    ~DtRunningScript() override;

    void start() override;
    void tick(double seconds) override;
    void entityDestroyed() override;
    /// Sets and background scripts do not.
    bool yieldsToReactions() const override;
    void suspend() override;
    void resume() override;

    /// Saves the script and restores it into a new interface, as when a scenario is saved and resumed. Only between
    /// two steps. A script that cannot be saved goes on as it was; one that cannot be restored has failed.
    bool checkpoint();

    /// Null before the task has started.
    DtScriptInterface* scriptInterface() const { return scriptInterface_.get(); }

protected:
    virtual void invokeFirstEvent() { begin(); }
    /// Calls `init`, and makes a tick due.
    void begin();

private:
    static void keepText(DtZyrObjectMessage const* message, void* self);

    /// Loads the script unless it is loaded. Fails the task when it cannot.
    bool load();
    std::unique_ptr<DtScriptInterface> createInterface() const;
    /// Whether the object has gained a contact since this was last asked, and the script wants a tick for that.
    bool respondsToNewContact();

    DtScriptId scriptId_;
    DtRwVariableBindings variables_;
    /// Simulated seconds until the script's next tick is due.
    double untilTick_ = 0;
    std::size_t knownContacts_ = 0;
    std::vector<std::unique_ptr<DtZyrObjectMessage>> earlyTexts_;
    std::unique_ptr<DtScriptInterface> scriptInterface_;
};
