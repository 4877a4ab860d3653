// Counts a table as open while it is written or read. Both walks are recursive, and the limit is what keeps a script,
// or a damaged checkpoint, from overflowing the stack.
#pragma once

#include "host/util/exception.h"
#include "runtime/protect.h"
#include "zyrLua/luaObjectSerializer.h"

namespace zyrLua {

using CheckpointError = DtTemplatedException<300>;

class NestingLevel {
public:
    NestingLevel(lua_State* state, int& nesting) : nesting_(nesting)
    {
        if (nesting_ == DtLuaObjectSerializer::maxNesting)
            throw CheckpointError("Tables are nested more than " + std::to_string(nesting_) + " deep");
        // Each open table keeps a few values on Lua's stack.
        if (!lua_checkstack(state, LUA_MINSTACK))
            throw CheckpointError("stack overflow");
        ++nesting_;
    }
    NestingLevel(NestingLevel const&) = delete;
    NestingLevel& operator=(NestingLevel const&) = delete;
    ~NestingLevel() { --nesting_; }

private:
    int& nesting_;
};

/// Around a whole save or restore. Puts the count right, since running out of memory skips the levels' destructors.
template <class Walk>
void walkProtected(lua_State* state, int& nesting, Walk const& walk)
{
    int const before = nesting;
    try {
        uninterrupted(state, walk);
    } catch (ScriptError const& error) {
        nesting = before;
        throw CheckpointError(error.what());
    }
}

} // namespace zyrLua
