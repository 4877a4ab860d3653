/*
 * Describes the asynchronous job class to luabind; parameters 3 and 4 of getObject come back as
 * extra results.
 */
#include "zyrLua/luaAsyncJob.h"

#include "api/bindings.h"

luabind::scope zyrLua::bindLuaAsyncJob()
{
    using Class = DtLuaAsyncJob;
    return luabind::class_<Class>(className::asyncJob)
        .def("getObject", &Class::getObject, out<3, 4>)
        .def("getDebugObject", &Class::getDebugObject)
        .def("dataType", &Class::objectTypeC)
        .def("cancel", &Class::cancel);
}
