/*
 * Lets a script send tasks to other objects, start and stop subtasks, ask how they stand, end
 * itself and read script attributes. Tasks are built from a type name and a Lua table, then handed
 * to the task controller under the running script's task id. The number that comes back is the key
 * for the later status and stop calls. Records marked remote are stopped by a message to their
 * receiver, the others through the controller.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "convert/valueConverters.h"
#include "host/messages/forwardTasks.h"
#include "host/sim/objects/equipment.h"
#include "host/sim/objects/object.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/messageInterface.h"
#include "host/sim/tasks/taskControllerInterface.h"
#include "runtime/value.h"
#include "script/commands.h"

using namespace zyrLua;

namespace {

// Returned when the parameters are not a table, before any task or set is built. The status
// queries take any number, and one without a record simply yields false.
constexpr int noSubtask = -1;

// The lookup is limited to the running script's own task id. It may give null, which each caller
// tests.
DtSubtaskRecord const* recordOf(DtScriptInterface const& script, int number)
{
    return script.taskController().subtask(number, script.taskId());
}

enum class Where { Local, Remote };

// Walks the task's subtask numbers and stops those of the requested sort. The record is looked up
// afresh for each number, so one that has no record by the time its turn comes is skipped.
void stopAll(DtLuaScriptInterfaceImpl& script, Where where)
{
    for (int const number : script.taskController().subtaskNumbers(script.taskId())) {
        // For Local the right-hand comparison is false, which matches records whose isRemote is
        // false; for Remote it is true.
        if (auto const* const record = recordOf(script, number); record && record->isRemote == (where == Where::Remote))
            script.luaStopSubtask(number);
    }
}

/// Nothing unless the system keeps that attribute for the script, in a type that Lua can take.
std::optional<luabind::object> attributeIn(DtComponentSystem const& system, DtLuaScriptInterfaceImpl const& script,
                                           std::string const& name)
{
    using Descriptor = DtScriptEnableControllerDescriptor;
    // The cast gives null both when the system has no such component and when the component is of
    // another type, so one test covers the two.
    auto const* const descriptor =
        dynamic_cast<Descriptor const*>(system.componentDescriptor(Descriptor::componentName));
    auto const* const attribute = descriptor ? descriptor->scriptAttribute(script.scriptId().name(), name) : nullptr;
    if (!attribute)
        return std::nullopt;
    // The converter is chosen by the attribute's reader-writer type. A type without a converter
    // counts as not found, which lets the caller go on to another system.
    auto const converter = rwToLuaConverterMap().find(attribute->readerWriterType());
    if (converter == rwToLuaConverterMap().end())
        return std::nullopt;
    return converter->second(attribute, script.getLuaState());
}

} // namespace

int DtLuaScriptInterfaceImpl::luaSendTask(DtScriptZyrObject const& target, std::string const& type,
                                          luabind::object const& parameters)
{
    // The four shorter send methods differ only in these two flags: by default a task acts as a
    // subtask and does not go by radio.
    return luaSendTaskActAsSubtaskWithRadio(target, type, parameters, true, false);
}

int DtLuaScriptInterfaceImpl::luaSendTaskActAsSubtask(DtScriptZyrObject const& target, std::string const& type,
                                                      luabind::object const& parameters, bool actAsSubtask)
{
    return luaSendTaskActAsSubtaskWithRadio(target, type, parameters, actAsSubtask, false);
}

int DtLuaScriptInterfaceImpl::luaSendRadioTask(DtScriptZyrObject const& target, std::string const& type,
                                               luabind::object const& parameters)
{
    return luaSendTaskActAsSubtaskWithRadio(target, type, parameters, true, true);
}

int DtLuaScriptInterfaceImpl::luaSendRadioTaskActAsSubtask(DtScriptZyrObject const& target, std::string const& type,
                                                           luabind::object const& parameters, bool actAsSubtask)
{
    return luaSendTaskActAsSubtaskWithRadio(target, type, parameters, actAsSubtask, true);
}

int DtLuaScriptInterfaceImpl::luaSendTaskActAsSubtaskWithRadio(DtScriptZyrObject const& target, std::string const& type,
                                                               luabind::object const& parameters, bool actAsSubtask,
                                                               bool radio)
{
    // Objects are compared by address, and before the parameters are looked at, so sending to
    // oneself throws even when the table is missing.
    if (target.zyrObject() == &runningObject())
        throw std::runtime_error("sendTask: Cannot send task to self.");
    if (!isTable(parameters))
        return noSubtask;
    auto const task = buildTask(*this, "SendTask", type, parameters);
    return taskController().sendTask(*task, receiverFor(target), taskId(), actAsSubtask, radio);
}

int DtLuaScriptInterfaceImpl::luaSendEmbeddedEntityTask(std::string const& entityName, std::string const& type,
                                                        luabind::object const& parameters)
{
    return luaSendEmbeddedEntityTaskActAsSubtask(entityName, type, parameters, true);
}

// The task is not sent directly. It is wrapped in a forwarding task that starts as a subtask of
// this script, so the number returned belongs to the forwarding subtask. That subtask always
// starts; actAsSubtask only decides whether it blocks until completion.
int DtLuaScriptInterfaceImpl::luaSendEmbeddedEntityTaskActAsSubtask(std::string const& entityName,
                                                                    std::string const& type,
                                                                    luabind::object const& parameters,
                                                                    bool actAsSubtask)
{
    if (!isTable(parameters))
        return noSubtask;
    DtEmbeddedTaskForwardTask forward;
    forward.taskToForward = buildTask(*this, "sendEmbeddedEntityTask", type, parameters);
    forward.blockToCompletion = actAsSubtask;
    forward.embeddedEntityName = entityName;
    return taskController().startSubtask(forward, taskId());
}

// Works like the embedded task above, but wraps a set and has no blocking flag to fill in.
int DtLuaScriptInterfaceImpl::luaSendEmbeddedEntitySet(std::string const& entityName, std::string const& type,
                                                       luabind::object const& parameters)
{
    if (!isTable(parameters))
        return noSubtask;
    DtEmbeddedSetForwardTask forward;
    forward.setToForward = buildSet(*this, "sendEmbeddedEntitySet", type, parameters);
    forward.embeddedEntityName = entityName;
    return taskController().startSubtask(forward, taskId());
}

int DtLuaScriptInterfaceImpl::luaStartSubtask(std::string const& type, luabind::object const& parameters)
{
    if (!isTable(parameters))
        return noSubtask;
    auto const task = buildTask(*this, "StartSubtask", type, parameters);
    return taskController().startSubtask(*task, taskId());
}

bool DtLuaScriptInterfaceImpl::luaIsSubtaskRunning(int number) const
{
    auto const* const record = recordOf(*this, number);
    // Running means that a record exists and is neither complete nor cancelled. An unknown number
    // therefore gives false here and in the three queries below, so false alone does not show that
    // a subtask has finished.
    return record && !record->isComplete() && !record->isCanceled();
}

bool DtLuaScriptInterfaceImpl::luaIsSubtaskComplete(int number) const
{
    auto const* const record = recordOf(*this, number);
    return record && record->isComplete();
}

bool DtLuaScriptInterfaceImpl::luaIsSubtaskCanceled(int number) const
{
    auto const* const record = recordOf(*this, number);
    return record && record->isCanceled();
}

bool DtLuaScriptInterfaceImpl::luaSubtaskResult(int number) const
{
    auto const* const record = recordOf(*this, number);
    return record && record->result();
}

void DtLuaScriptInterfaceImpl::luaCleanupInactiveSubtaskStatus()
{
    taskController().cleanupInactiveSubtasks(taskId());
}

void DtLuaScriptInterfaceImpl::luaStopSubtask(int number)
{
    auto const* const record = recordOf(*this, number);
    if (!record)
        return;
    // A remote subtask is cleared by its receiver, whose address the record holds, with the number
    // telling it which task is meant. A local one is stopped directly, under this script's task
    // id.
    if (record->isRemote)
        runningObject().messageInterface().send(
            DtAdminMessage(record->receiver, DtClearTaskByTrackingNumAdminContent(number)));
    else
        taskController().stopSubtask(number, taskId());
}

// Leaves remote records alone; a script that wants everything stopped must also call
// luaStopAllTasks.
void DtLuaScriptInterfaceImpl::luaStopAllSubtasks()
{
    stopAll(*this, Where::Local);
}

// Covers remote records only, the counterpart of luaStopAllSubtasks.
void DtLuaScriptInterfaceImpl::luaStopAllTasks()
{
    stopAll(*this, Where::Remote);
}

void DtLuaScriptInterfaceImpl::luaEndTask(bool success)
{
    taskController().endTask(taskId(), success);
}

void DtLuaScriptInterfaceImpl::luaEndSet()
{
    // Ending a set takes the script's name as well as the task id, and unlike luaEndTask reports
    // no success or failure.
    taskController().endSet(scriptId().name(), taskId());
}

bool DtLuaScriptInterfaceImpl::luaIsTaskAvailable(std::string const& type) const
{
    return runningObject().taskHandler().knows(DtTaskType(type));
}

bool DtLuaScriptInterfaceImpl::luaIsSetAvailable(std::string const& type) const
{
    return runningObject().setDataHandler().knows(DtSetDataType(type));
}

luabind::object DtLuaScriptInterfaceImpl::luaGetReactionStatus() const
{
    // Turns one reactive task into a Lua table; makeArray applies it to each task the handler
    // lists.
    auto const describe = [this](DtScriptedTaskTask const* task) {
        luabind::object status = luabind::newtable(state_);
        status["script_id"] = task->scriptId().name();
        status["active"] = task->scriptActive();
        status["priority"] = task->scriptPriority();
        return status;
    };
    return makeArray(state_, runningObject().taskHandler().reactiveTasks().tasks(), describe);
}

// The script's own system is asked first, then the others in the equipment's order, and the first
// value found wins.
luabind::object DtLuaScriptInterfaceImpl::luaGetScriptAttribute(std::string const& name, bool& notFound) const
{
    DtEquipment& equipment = runningObject().equipment();
    // A script without a system name has no system of its own, so the loop below searches them
    // all.
    DtComponentSystem const* const own = systemName().empty() ? nullptr : equipment.findSystem(systemName());
    auto value = own ? attributeIn(*own, *this, name) : std::nullopt;
    for (DtComponentSystem const& system : equipment.systems) {
        // Once a value is found the remaining systems are passed over, and the script's own system
        // is not asked twice.
        if (!value && &system != own)
            value = attributeIn(system, *this, name);
    }
    // Absence is reported through the flag as well as by the nil returned.
    notFound = !value;
    return value ? *value : nil(state_);
}

double DtLuaScriptInterfaceImpl::luaRunDurationTime() const
{
    return simManager().runDurationTime();
}

void DtLuaScriptInterfaceImpl::luaRunForDuration(double seconds)
{
    simManager().runForDuration(seconds);
}

void DtLuaScriptInterfaceImpl::luaStopSimulationDurationTimer()
{
    simManager().stopSimulationDurationTimer();
}
