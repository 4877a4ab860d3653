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

struct DtScriptedTaskTask : DtRwTyped<DtScriptedTaskTask, DtSimTask>, DtScriptedTask {
    static constexpr auto typeName = "DtScriptedTaskTask";
    using DtRwTyped::DtRwTyped;
};

struct DtScriptedTaskSet : DtRwTyped<DtScriptedTaskSet, DtSetDataRequest>, DtScriptedTask {
    static constexpr auto typeName = "DtScriptedTaskSet";
    using DtRwTyped::DtRwTyped;
};
