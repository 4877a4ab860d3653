/*
 * Ties one running script to its object and keeps what the script has asked of the host: settings
 * and set-data callbacks. setEntity() hooks the interface into the object's set-data handler; each
 * request then arrives through the static postSetDataCallback() and goes on to the functions
 * registered for its type. The services reach the simulation through runningObject(), which throws
 * without an object, so code that may run without one tests entity() first. When one interface
 * takes over from another, inheritRequestsOf() comes first and reinstateRequests() later puts the
 * requests back.
 */
#include "host/sim/scripting/scriptInterface.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/scripting/translatableStream.h"
#include "host/sim/services/environment.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/taskControllerInterface.h"
#include "host/util/exception.h"

DtScriptInterface::~DtScriptInterface()
{
    // The handler holds a bare pointer to this interface, so it must be unhooked before the memory
    // goes. Derived parts are already destroyed here, hence the base's own version by name.
    DtScriptInterface::setEntity(nullptr);
}

void DtScriptInterface::setEntity(DtZyrObject* entity)
{
    // The old object has to be unhooked before entity_ is overwritten, since nothing here leads to
    // its handler afterwards. Setting the same object again removes the callback and adds it back,
    // so requests do not start to arrive twice.
    if (entity_.isValid())
        entity_->setDataHandler().postSetDataCallbacks().remove(postSetDataCallback, this);
    entity_ = entity ? entity->reference() : DtSharedZyrObjectReference();
    if (entity)
        entity->setDataHandler().postSetDataCallbacks().add(postSetDataCallback, this);
}

void DtScriptInterface::setTaskVariables(DtRwVariableBindings const& variables)
{
    taskVariables_.registry() = variables.registry();
}

void DtScriptInterface::processClearForReuse()
{
    // The ids, the object and the task variables stay as they are. The inherited requests must go
    // too, or a later reinstateRequests() would hand them to the next script.
    postSetDataCallbacks_.clear();
    settings_ = {};
    inherited_.reset();
    failed_ = false;
}

bool DtScriptInterface::scriptPath(DtString& path) const
{
    // The argument is overwritten even when the result is false, and is then empty.
    path = scriptPath_;
    return !path.empty();
}

DtScriptDefinition const* DtScriptInterface::definition() const
{
    // The test comes first because simManager() throws without an object, while callers of this
    // expect null.
    return entity() ? simManager().scriptedTaskManager().definition(scriptId()) : nullptr;
}

bool DtScriptInterface::scriptText(DtString& text) const
{
    auto const* const script = definition();
    // For an unknown script the caller's text is left as it was.
    if (script)
        text = script->text;
    return script != nullptr;
}

bool DtScriptInterface::getParamMetaDataType(DtString const& name, DtString& type) const
{
    auto const* const script = definition();
    if (!script)
        return false;
    auto const variable = std::ranges::find(script->variables, name, &DtScriptedTaskVariable::scriptedTaskVariableName);
    if (variable == script->variables.end())
        return false;
    type = variable->type();
    return true;
}

DtZyrObject& DtScriptInterface::runningObject() const
{
    if (DtZyrObject* const object = entity())
        return *object;
    throw DtException("The script has no running object.");
}

DtSimManager& DtScriptInterface::simManager() const
{
    return runningObject().simManager();
}

DtScriptTaskControllerInterface& DtScriptInterface::taskController() const
{
    if (auto* const taskController = controller())
        return *taskController;
    // Also reached when a controller was set but the object has since been deleted, because
    // controller() then gives null.
    throw DtException("The script has no task controller.");
}

void DtScriptInterface::scriptTaskError()
{
    // Set before the task ends, so that hasFailed() is already true for whatever endTask() sets
    // off. Without an object both later steps are skipped and the flag is all that remains.
    failed_ = true;
    if (entity())
        simManager().scriptedTaskManager().scriptFailed(scriptId());
    if (auto* const taskController = controller())
        taskController->endTask(taskId(), false);
}

void DtScriptInterface::addPostSetDataCallback(DtSetDataType const& type, FunctionReference const& function)
{
    // The set compares the functions and not the pointers, so adding the same function twice for a
    // type still gives one call.
    postSetDataCallbacks_[type].insert(function);
}

void DtScriptInterface::removePostSetDataCallback(DtSetDataType const& type, FunctionReference const& function)
{
    if (auto const found = postSetDataCallbacks_.find(type); found != postSetDataCallbacks_.end())
        found->second.erase(function);
}

void DtScriptInterface::clearPostSetDataCallbacks()
{
    postSetDataCallbacks_.clear();
}

// A function that a callback removes during the round is still invoked in it, and one that is
// added waits for the next request. The shared pointers in the copy keep the functions alive
// meanwhile.
void DtScriptInterface::processPostSetData(DtSetDataRequestMessage* message)
{
    auto const found = postSetDataCallbacks_.find(message->setDataRequest()->type());
    if (found == postSetDataCallbacks_.end())
        return;
    // A copy, since a callback may add or remove callbacks.
    for (auto const& function : std::vector(found->second.begin(), found->second.end()))
        invokePostSetDataCallback(function, message);
}

void DtScriptInterface::postSetDataCallback(DtSetDataRequestMessage* message, void* self)
{
    // The handler was given a DtScriptInterface pointer as void, so the cast back must name this
    // class and not a derived one.
    static_cast<DtScriptInterface*>(self)->processPostSetData(message);
}

bool DtScriptInterface::isInCheckpointMode() const
{
    return controller() && controller()->checkpointMode(taskId(), scriptId().name());
}

void DtScriptInterface::inheritRequestsOf(DtScriptInterface const& predecessor)
{
    // The settings and the callback table are copied, so later changes to the predecessor's do not
    // show here. The mode is read through its controller, and counts as off if it has none.
    inherited_ = Requests{predecessor.settings_, predecessor.postSetDataCallbacks_, predecessor.isInCheckpointMode()};
}

void DtScriptInterface::reinstateRequests()
{
    if (!inherited_)
        return;
    // These replace what the script's text has just asked for and are not merged with it: if the
    // text sets a tick period of 1 and 5 was inherited, 5 stands.
    settings_ = inherited_->settings;
    postSetDataCallbacks_ = std::move(inherited_->postSetDataCallbacks);
    // Checkpoint mode is kept by the controller under the task and script name, so it is restored
    // there and not in a field.
    if (controller())
        controller()->setCheckpointMode(taskId(), scriptId().name(), inherited_->checkpointMode);
    // The callbacks have been moved out, so the snapshot must not be used a second time.
    inherited_.reset();
}

double DtScriptInterface::scriptGetExerciseTime() const
{
    return simManager().clock().exerciseTime;
}

double DtScriptInterface::scriptGetSimulationTime() const
{
    return simManager().clock().simTime;
}

double DtScriptInterface::scriptGetTimeMultiplier() const
{
    return simManager().clock().timeMultiplier;
}

double DtScriptInterface::scriptGetTimeOfDay() const
{
    return simManager().clock().timeOfDay();
}

double DtScriptInterface::scriptGetDateAndTimeOfDay() const
{
    return simManager().clock().dateAndTimeOfDay();
}

// The weather is looked up at the object's position at the time of the call, so the answer changes
// as the object moves.
double DtScriptInterface::scriptGetWindSpeed() const
{
    return simManager().environment().weatherAt(runningObject().stateRepository().localPosition()).windSpeed;
}

double DtScriptInterface::scriptGetWindDirection() const
{
    return simManager().environment().weatherAt(runningObject().stateRepository().localPosition()).windDirection;
}

DtScriptZyrObject DtScriptInterface::scriptGetZyrObjectByName(std::string const& name) const
{
    return DtScriptZyrObject(simManager().objectManager().lookupByName(name));
}

DtScriptZyrObject DtScriptInterface::scriptGetZyrObjectByUUID(std::string const& uuid) const
{
    return DtScriptZyrObject(simManager().objectManager().lookup(DtUUID(uuid)));
}

void DtScriptInterface::printInfoToChannel(std::string const& channel, std::string const& text) const
{
    runningObject().stream(DtLogLevel::Info, channel) << text << '\n';
}

void DtScriptInterface::printWarnToChannel(std::string const& channel, std::string const& text) const
{
    runningObject().stream(DtLogLevel::Warn, channel) << text << '\n';
}

void DtScriptInterface::printErrorToChannel(std::string const& channel, std::string const& text) const
{
    runningObject().stream(DtLogLevel::Error, channel) << text << '\n';
}

void DtScriptInterface::printVerboseToChannel(std::string const& channel, std::string const& text) const
{
    runningObject().stream(DtLogLevel::Verbose, channel) << text << '\n';
}

void DtScriptInterface::printDebugToChannel(std::string const& channel, std::string const& text) const
{
    runningObject().stream(DtLogLevel::Debug, channel) << text << '\n';
}

void DtScriptInterface::printInfoTranslatableStream(DtTranslatableStream const& text) const
{
    printInfo(text.string());
}

void DtScriptInterface::printWarnTranslatableStream(DtTranslatableStream const& text) const
{
    printWarn(text.string());
}

void DtScriptInterface::printErrorTranslatableStream(DtTranslatableStream const& text) const
{
    printError(text.string());
}

void DtScriptInterface::printVerboseTranslatableStream(DtTranslatableStream const& text) const
{
    printVerbose(text.string());
}

void DtScriptInterface::printDebugTranslatableStream(DtTranslatableStream const& text) const
{
    printDebug(text.string());
}
