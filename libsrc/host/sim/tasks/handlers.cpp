/*
 * Finds what carries out a task or a set request: first the C++ behaviours, then the scripts. A
 * C++ behaviour whose filter turns the object down counts as absent, so a script of the same type
 * can still take its place. Tasks are made here and handed to the caller to run, while sets are
 * applied from here. Callbacks on a set hear of it after it has taken effect, which for a script
 * may be long after process has returned.
 */
#include "host/sim/tasks/handlers.h"

#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/runningScript.h"
#include "host/sim/tasks/taskController.h"
#include "host/util/exception.h"

namespace {

// Null stands for both an unknown type and an object that the filter rejects; a behaviour without
// a filter fits every object.
template <class Type, class Behaviour>
Behaviour const* behaviourOf(DtZyrObject const& object, std::map<Type, Behaviour> const& behaviours, Type const& type)
{
    auto const found = behaviours.find(type);
    if (found == behaviours.end() || (found->second.accepts && !found->second.accepts(object)))
        return nullptr;
    return &found->second;
}

/// Throws unless the content is of a scripted type.
template <class Content>
std::unique_ptr<DtRunningTask> makeScript(DtZyrObject& object, int taskId, Content const& content)
{
    auto const* const definition = object.simManager().scriptedTaskManager().definition(content.type());
    auto const* const scripted = dynamic_cast<DtScriptedTask const*>(&content);
    // Both are needed: the definition names the script to run, and the content supplies its
    // variables.
    if (!definition || !scripted)
        throw DtException("The object does not accept it.");
    return std::make_unique<DtRunningScript>(object, taskId, definition->scriptId, scripted->variables());
}

/// A callback looks for a request's parameters among its children, whether or not a script has applied it.
DtSetDataRequestMessage withVariablesAsParameters(DtSetDataRequestMessage message)
{
    // Works on a clone, since the request's own registry is overwritten with that of its
    // variables. The cast cannot fail for a request that makeScript has let through.
    auto const request = DtClone(*message.setDataRequest());
    request->registry() = dynamic_cast<DtScriptedTask const&>(*request).variables().registry();
    message.setSetDataRequest(*request);
    return message;
}

} // namespace

bool DtTaskHandler::knows(DtTaskType const& type) const
{
    DtSimManager& simManager = object_.simManager();
    return behaviourOf(object_, simManager.behaviours().tasks, type) ||
           simManager.scriptedTaskManager().definition(type);
}

std::unique_ptr<DtRunningTask> DtTaskHandler::makeTask(DtSimTask const& task, int taskId) const
{
    if (auto const* const behaviour = behaviourOf(object_, object_.simManager().behaviours().tasks, task.type()))
        return behaviour->carryOut(object_, taskId, task);
    return makeScript(object_, taskId, task);
}

bool DtSetDataHandler::knows(DtSetDataType const& type) const
{
    DtSimManager& simManager = object_.simManager();
    return behaviourOf(object_, simManager.behaviours().sets, type) ||
           simManager.scriptedTaskManager().definition(type);
}

void DtSetDataHandler::process(DtSetDataRequestMessage message)
{
    DtSetDataRequest const* const request = message.setDataRequest();
    if (!request)
        return;
    try {
        auto const* const behaviour = behaviourOf(object_, object_.simManager().behaviours().sets, request->type());
        // Returns before the callbacks below, as the script has yet to succeed; startScript
        // arranges for them to be told.
        if (!behaviour)
            return startScript(message);
        behaviour->carryOut(object_, *request);
    } catch (DtException const& refusal) {
        // Refusals from the C++ function and from makeScript both end here, so the sender of a bad
        // request causes a warning and no callback.
        object_.warningStream() << "Cannot apply " << message.typeName() << ": " << refusal.what() << '\n';
        return;
    }
    // The pointer leads to this function's own copy of the message, so a callback must not keep
    // it.
    postSetDataCallbacks_.invoke(&message);
}

void DtSetDataHandler::startScript(DtSetDataRequestMessage const& message)
{
    // The message is captured by value because the script can outlive the call that started it.
    // Any outcome but success leaves the callbacks untold.
    auto const tellCallbacks = [this, message](DtTaskOutcome outcome) {
        if (outcome != DtTaskOutcome::Succeeded)
            return;
        DtSetDataRequestMessage applied = withVariablesAsParameters(message);
        postSetDataCallbacks_.invoke(&applied);
    };
    DtSetDataRequest const& request = *message.setDataRequest();
    int const taskId = object_.simManager().newTaskId();
    // makeScript runs before startSet is entered, so when it throws, the task controller has not
    // heard of the number.
    object_.taskController().startSet(taskId, request.type(), makeScript(object_, taskId, request), tellCallbacks);
}
