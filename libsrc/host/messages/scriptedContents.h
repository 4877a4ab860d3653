// Tasks and set-data requests that a script carries out. Their parameters are the script's variables.
#pragma once

#include "host/messages/contents.h"

class DtScriptedTask {
public:
    DtScriptId const& scriptId() const { return scriptId_; }
    void setScriptId(DtString const& name) { scriptId_ = DtScriptId(name); }

    DtRwVariableBindings& variables() { return variables_; }
    DtRwVariableBindings const& variables() const { return variables_; }
    /// For each variable, the name of its declared type as a text.
    DtRwVariableBindings& variableDataTypes() { return variableDataTypes_; }
    DtRwVariableBindings const& variableDataTypes() const { return variableDataTypes_; }

protected:
    ~DtScriptedTask() = default;

private:
    DtScriptId scriptId_;
    DtRwVariableBindings variables_;
    DtRwVariableBindings variableDataTypes_;
};

class DtScriptedTaskTask : public DtRwTyped<DtScriptedTaskTask, DtSimTask>, public DtScriptedTask {
public:
    static constexpr auto typeName = "DtScriptedTaskTask";
    using DtRwTyped::DtRwTyped;

    /// For a reactive task: whether it is reacting, as against watching.
    bool scriptActive() const { return active_; }
    void setScriptActive(bool active) { active_ = active; }
    int scriptPriority() const { return priority_; }
    void setScriptPriority(int priority) { priority_ = priority; }

private:
    bool active_ = false;
    int priority_ = 0;
};

struct DtScriptedTaskSet : DtRwTyped<DtScriptedTaskSet, DtSetDataRequest>, DtScriptedTask {
    static constexpr auto typeName = "DtScriptedTaskSet";
    using DtRwTyped::DtRwTyped;
};
