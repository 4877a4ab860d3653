/*
 * Adds the functions for tasks, sets and messages to the script interface class. bindForScriptKind
 * depends on the kind of script, while bindTasks and bindMessages add the same functions whatever
 * the kind.
 */
#include "api/bindings.h"
#include "host/sim/scripting/scriptDefinition.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

using Class = DtLuaScriptInterfaceImpl;

void zyrLua::bindForScriptKind(InterfaceClass& zyr, int scriptKind)
{
    // A background script gets none of the functions below, neither those that end a script nor
    // those that start or send tasks.
    if (scriptKind == DtScriptKind::background)
        return;
    if (scriptKind == DtScriptKind::set) {
        // A set script can end itself but gets no subtask or task-sending functions, so the return
        // must come before them.
        zyr.def("endSet", &Class::luaEndSet);
        return;
    }
    // Any other kind is treated as a task. stopTask is a second name for stopSubtask, while
    // stopAllTasks has a method of its own, apart from stopAllSubtasks.
    zyr.def("endTask", &Class::luaEndTask)
        .def("startSubtask", &Class::luaStartSubtask)
        .def("stopSubtask", &Class::luaStopSubtask)
        .def("stopAllSubtasks", &Class::luaStopAllSubtasks)
        .def("sendTask", &Class::luaSendTask)
        .def("sendTask", &Class::luaSendTaskActAsSubtask)
        .def("sendRadioTask", &Class::luaSendRadioTask)
        .def("sendRadioTask", &Class::luaSendRadioTaskActAsSubtask)
        .def("sendEmbeddedEntityTask", &Class::luaSendEmbeddedEntityTask)
        .def("sendEmbeddedEntityTask", &Class::luaSendEmbeddedEntityTaskActAsSubtask)
        .def("sendEmbeddedEntitySet", &Class::luaSendEmbeddedEntitySet)
        .def("stopTask", &Class::luaStopSubtask)
        .def("stopAllTasks", &Class::luaStopAllTasks);
}

void zyrLua::bindTasks(InterfaceClass& zyr)
{
    // The isTask names and taskResult are bound to the same methods as their subtask counterparts,
    // so a change to one of those methods shows under both names.
    zyr.def("isSubtaskRunning", &Class::luaIsSubtaskRunning)
        .def("isSubtaskComplete", &Class::luaIsSubtaskComplete)
        .def("isSubtaskCanceled", &Class::luaIsSubtaskCanceled)
        .def("subtaskResult", &Class::luaSubtaskResult)
        .def("isTaskRunning", &Class::luaIsSubtaskRunning)
        .def("isTaskComplete", &Class::luaIsSubtaskComplete)
        .def("isTaskCanceled", &Class::luaIsSubtaskCanceled)
        .def("taskResult", &Class::luaSubtaskResult)
        .def("cleanupInactiveSubtaskStatus", &Class::luaCleanupInactiveSubtaskStatus);

    // getScriptAttribute has an output as parameter 3, counting the interface object as 1.
    zyr.def("isTaskAvailable", &Class::luaIsTaskAvailable)
        .def("isSetAvailable", &Class::luaIsSetAvailable)
        .def("getReactionStatus", &Class::luaGetReactionStatus)
        .def("getScriptId", &Class::luaGetScriptId)
        .def("getSystemName", &Class::luaGetSystemName)
        .def("getScriptAttribute", &Class::luaGetScriptAttribute, out<3>);

    zyr.def("runForDuration", &Class::luaRunForDuration)
        .def("runDurationTime", &Class::luaRunDurationTime)
        .def("stopSimulationDurationTimer", &Class::luaStopSimulationDurationTimer);
}

void zyrLua::bindMessages(InterfaceClass& zyr)
{
    // executeSetData is the variant that addresses the script's own object. sendReport has
    // overloads with and without recipients.
    zyr.def("sendSetData", &Class::luaSendSetData)
        .def("sendRadioSetData", &Class::luaSendRadioSetData)
        .def("executeSetData", &Class::luaSendSetDataToSelf)
        .def("sendReport", &Class::luaSendReportWithoutRecipients)
        .def("sendReport", &Class::luaSendReport)
        .def("sendMessage", &Class::luaSendMessage)
        .def("sendRadioMessage", &Class::luaSendRadioMessage)
        .def("sendInfluence", &Class::luaSendInfluence);
}
