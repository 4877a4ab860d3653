// The scenario's scripts, the languages they are written in, and what became of loading and running them.
#pragma once

#include "host/messages/scriptedContents.h"
#include "host/sim/scripting/scriptDefinition.h"
#include "host/sim/scripting/scriptResourceManager.h"
#include "host/sim/services/forceTable.h"
#include "host/util/callbackList.h"

class DtScriptInterface;
class DtZyrObject;

class DtScriptedTaskManager {
public:
    /// Returns a new interface, which the caller owns.
    using InterfaceCreator = DtScriptInterface* (*)();

    struct ScriptError {
        DtString text;
        bool fatal = false;
    };

    struct ScriptStatus {
        bool loaded = false;
        /// Some instance of it has been marked as failed. Not every such failure leaves an error here.
        bool failed = false;
        /// Only the latest is kept, since a script may fail on every tick.
        std::optional<ScriptError> error;
    };

    explicit DtScriptedTaskManager(DtForceTable const& forceTable) : forceTable_(forceTable) {}

    void addLanguage(DtString const& name, InterfaceCreator creator,
                     std::unique_ptr<DtScriptResourceManager> resources);
    /// Null for a language that has not been added.
    DtScriptResourceManager* scriptResourceManager(DtString const& language) const;

    /// Makes the script known as a task type or, by its kind, a set type. Replaces one of the same identifier.
    void define(DtScriptDefinition definition);

    /// Null for what is not scripted.
    DtScriptDefinition const* definition(DtScriptId const& scriptId) const;
    DtScriptDefinition const* definition(DtTaskType const& type) const;
    DtScriptDefinition const* definition(DtSetDataType const& type) const;
    int scriptKind(DtScriptId const& scriptId) const;

    /// An interface that is ready for loadScript(). Null when the script or its language is unknown.
    std::unique_ptr<DtScriptInterface> createInterface(DtScriptId const& scriptId, DtZyrObject& entity, int taskId,
                                                       DtRwVariableBindings const& variables) const;

    void scriptLoaded(DtScriptId const& scriptId) { statuses_[scriptId].loaded = true; }
    void scriptFailed(DtScriptId const& scriptId) { statuses_[scriptId].failed = true; }
    void recordScriptError(DtScriptId const& scriptId, DtString const& text, bool fatal);
    ScriptStatus status(DtScriptId const& scriptId) const;

    /// Called when a script's task has ended, while the script is still loaded. They must not throw.
    DtCallbackList<DtScriptInterface const&>& endingCallbacks() { return endingCallbacks_; }

    DtForceTable const& forceTable() const { return forceTable_; }

private:
    struct Language {
        InterfaceCreator creator;
        std::unique_ptr<DtScriptResourceManager> resources;
    };

    struct Script {
        DtScriptDefinition definition;
        std::shared_ptr<DtReaderWriter const> typeRegistration;
    };

    DtForceTable const& forceTable_;
    std::map<DtString, Language> languages_;
    std::map<DtString, Script> scripts_;
    std::map<DtScriptId, ScriptStatus> statuses_;
    DtCallbackList<DtScriptInterface const&> endingCallbacks_;
};
