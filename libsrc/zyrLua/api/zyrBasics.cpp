/*
 * Puts the general-purpose functions on the script interface class: clocks and ticking, object
 * lookup, translation and printing, callbacks, and bitwise arithmetic. The caller owns the class
 * registration and passes it by reference, and each statement adds definitions to it.
 */
#include "api/bindings.h"
#include "host/sim/scripting/translatableStream.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

void zyrLua::bindBasics(InterfaceClass& zyr)
{
    using Class = DtLuaScriptInterfaceImpl;
    using ByNames = void (Class::*)(std::string const&, std::string const&);

    zyr.def("getExerciseTime", &Class::scriptGetExerciseTime)
        .def("getSimulationTime", &Class::scriptGetSimulationTime)
        .def("getTimeMultiplier", &Class::scriptGetTimeMultiplier)
        .def("getTimeOfDay", &Class::scriptGetTimeOfDay)
        .def("getEpochTime", &Class::scriptGetDateAndTimeOfDay)
        .def("setTickPeriod", &Class::setTickPeriod)
        .def("setTickWhilePaused", &Class::setTickWhilePaused);

    zyr.def("getSimObjectByName", &Class::scriptGetZyrObjectByName)
        .def("getSimObjectByUUID", &Class::scriptGetZyrObjectByUUID);

    // Each print level has two overloads under one Lua name, one for plain text and one for a
    // translatable stream, and luabind picks by the argument's type. The ToChannel forms have
    // names of their own.
    zyr.def("trUtf8", &Class::translateStringFromScript)
        .def("printInfo", &Class::printInfo)
        .def("printInfo", &Class::printInfoTranslatableStream)
        .def("printInfoToChannel", &Class::printInfoToChannel)
        .def("printWarn", &Class::printWarn)
        .def("printWarn", &Class::printWarnTranslatableStream)
        .def("printWarnToChannel", &Class::printWarnToChannel)
        .def("printError", &Class::printError)
        .def("printError", &Class::printErrorTranslatableStream)
        .def("printErrorToChannel", &Class::printErrorToChannel)
        .def("printVerbose", &Class::printVerbose)
        .def("printVerbose", &Class::printVerboseTranslatableStream)
        .def("printVerboseToChannel", &Class::printVerboseToChannel)
        .def("printDebug", &Class::printDebug)
        .def("printDebug", &Class::printDebugTranslatableStream)
        .def("printDebugToChannel", &Class::printDebugToChannel);

    // The casts pick the overload that takes two strings. The address of an overloaded method is
    // ambiguous without such a target type.
    zyr.def("addPostSetDataCallback", static_cast<ByNames>(&Class::addPostSetDataCallback))
        .def("removePostSetDataCallback", static_cast<ByNames>(&Class::removePostSetDataCallback))
        .def("require", &Class::luaRequire);

    // Parameter numbers count the interface object as 1, so 2 and 3 are the two operands.
    // bitwiseNot has a single operand and names only 2.
    zyr.def("bitwiseOr", &Class::luaBitwiseOr, modular<2, 3>)
        .def("bitwiseAnd", &Class::luaBitwiseAnd, modular<2, 3>)
        .def("bitwiseXor", &Class::luaBitwiseXor, modular<2, 3>)
        .def("bitwiseNot", &Class::luaBitwiseNot, modular<2>)
        .def("bitwiseLeftShift", &Class::luaBitwiseLeftShift, modular<2, 3>)
        .def("bitwiseRightShift", &Class::luaBitwiseRightShift, modular<2, 3>);
}
