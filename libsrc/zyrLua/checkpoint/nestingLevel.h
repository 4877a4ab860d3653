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

/// Puts a value back as it found it, however the work ends.
template <class Value>
class Kept {
public:
    explicit Kept(Value& value) : value_(value), before_(value) {}
    Kept(Value& value, Value meanwhile) : value_(value), before_(std::exchange(value, std::move(meanwhile))) {}
    Kept(Kept const&) = delete;
    Kept& operator=(Kept const&) = delete;
    ~Kept() { value_ = std::move(before_); }

private:
    Value& value_;
    Value before_;
};

/// The count of open tables, where Lua's error may have skipped the levels' destructors: also inside a protected call
/// that a serializer makes of its own, and that we never hear of.
using NestingKept = Kept<int>;

/// Around a whole walk, which is protected. Passes Lua's error on. Meanwhile the entries that a host may also call on
/// their own know that they are within a walk of ours.
template <class Walk>
void walkUninterrupted(lua_State* state, int& nesting, bool& isUnderWay, Walk const& walk)
{
    NestingKept const kept(nesting);
    Kept const underWay(isUnderWay, true);
    uninterrupted(state, walk);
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
