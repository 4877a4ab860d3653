#include "host/sim/scripting/translatableStream.h"
#include "api/bindings.h"

#include <luabind/return_reference_to_policy.hpp>

luabind::scope zyrLua::bindTranslatableStream()
{
    using Class = DtTranslatableStream;
    // The same Lua value, not a second one that points into it and would dangle once the first is collected.
    auto const itself = luabind::return_reference_to(_1);
    luabind::class_<Class> luaClass(className::translatableStream);
    return luaClass.def("arg", &Class::argString, itself)
        .def("arg", &Class::argNumber, itself)
        .def("printError", &Class::printError)
        .def("printWarn", &Class::printWarn)
        .def("printInfo", &Class::printInfo)
        .def("printDebug", &Class::printDebug)
        .def("printVerbose", &Class::printVerbose)
        .def("dataType", &Class::objectTypeC);
}
