/*
 * Adds scenario events, questions to the user and task visualization to the script interface
 * class.
 */
#include "api/bindings.h"
#include "host/sim/scripting/translatableStream.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

void zyrLua::bindInteraction(InterfaceClass& zyr)
{
    using Class = DtLuaScriptInterfaceImpl;

    // stopScenarioEvent has two overloads, and the arguments decide whether the variant with
    // rewind runs.
    zyr.def("playScenarioEvent", &Class::luaPlayScenarioEvent)
        .def("stopScenarioEvent", &Class::luaStopScenarioEvent)
        .def("stopScenarioEvent", &Class::luaStopScenarioEventWithRewind)
        .def("isScenarioEventPlaying", &Class::luaIsScenarioEventPlaying)
        .def("setScenarioEventEnabled", &Class::luaSetScenarioEventEnabled)
        .def("isScenarioEventEnabled", &Class::luaIsScenarioEventEnabled);

    // All four variants of the question answer to one Lua name, so their parameter types must stay
    // distinct for luabind to choose.
    zyr.def("askUserQuestion", &Class::luaAskUserQuestion)
        .def("askUserQuestion", &Class::luaAskUserQuestionTS)
        .def("askUserQuestion", &Class::luaAskUserQuestionST)
        .def("askUserQuestion", &Class::luaAskUserQuestionSS)
        .def("statusOfUserQuestion", &Class::luaStatusOfUserQuestion)
        .def("cancelUserQuestion", &Class::luaCancelUserQuestion);

    // Parameter 4, counting the interface object as 1, is the optional one.
    zyr.def("updateTaskVisualization", &Class::luaUpdateTaskVisualization, optionalLast<4>)
        .def("deleteTaskVisualization", &Class::luaDeleteTaskVisualization);
}
