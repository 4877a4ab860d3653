// Counts a table as open while it is written or read. Both walks are recursive, and the limit is what keeps a script,
// or a damaged checkpoint, from overflowing the stack.
#pragma once

#include "host/util/exception.h"
#include "runtime/protect.h"
#include "zyrLua/luaObjectSerializer.h"

#include <utility>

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

/// Tells the entries that a host may also call on their own that they are within a walk of ours.
class WalkUnderWay {
public:
    explicit WalkUnderWay(bool& isUnderWay) : isUnderWay_(isUnderWay), wasUnderWay_(std::exchange(isUnderWay, true)) {}
    WalkUnderWay(WalkUnderWay const&) = delete;
    WalkUnderWay& operator=(WalkUnderWay const&) = delete;
    ~WalkUnderWay() { isUnderWay_ = wasUnderWay_; }

private:
    bool& isUnderWay_;
    bool wasUnderWay_;
};

/// Around a whole walk, which is protected. Puts the count right where Lua raises an error, since running out of memory
/// skips the levels' destructors, and passes the error on.
template <class Walk>
void walkUninterrupted(lua_State* state, int& nesting, bool& isUnderWay, Walk const& walk)
{
    int const before = nesting;
    WalkUnderWay const underWay(isUnderWay);
    try {
        uninterrupted(state, walk);
    } catch (ScriptError const&) {
        nesting = before;
        throw;
    }
}

/// Around a whole save or restore, where Lua's error is one of the checkpoint's.
template <class Walk>
void walkProtected(lua_State* state, int& nesting, bool& isUnderWay, Walk const& walk)
{
    try {
        walkUninterrupted(state, nesting, isUnderWay, walk);
    } catch (ScriptError const& error) {
        throw CheckpointError(error.what());
    }
}

} // namespace zyrLua
