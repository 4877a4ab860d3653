/*
 * Adds the checkpoint mode setter to the script interface class.
 */
#include "api/bindings.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

void zyrLua::bindCheckpoints(InterfaceClass& zyr)
{
    zyr.def("setCheckpointMode", &DtLuaScriptInterfaceImpl::luaSetCheckpointMode);
}
