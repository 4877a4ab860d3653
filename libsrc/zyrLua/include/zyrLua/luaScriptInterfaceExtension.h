// How another module adds its own API to scripts. One is made for each Lua state, by a creator that was given to
// DtLuaScriptInterfaceImpl::addLuaScriptInterfaceExtension() or put in an object's own list.
#pragma once

#include "host/util/text.h"
#include "zyrLua/export.h"

class DtZyrObject;
struct lua_State;

class ZYRLUA_API DtLuaScriptInterfaceExtension {
public:
    virtual ~DtLuaScriptInterfaceExtension() = default;

    /// Called once, before the script's text runs.
    virtual void attach(DtZyrObject* entity, DtString const& scriptId, lua_State* state) = 0;
    /// Called once, right before deletion. The state may be closed by then: hold no reference into it.
    virtual void detach() = 0;
};
