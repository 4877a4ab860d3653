// Work on a script's state that the host sets off, and that therefore has no protected call around it.
//
// Whatever allocates can raise a Lua error: memory may run out, or the collector may run a finalizer that fails. With
// nothing to catch it, Lua ends the process.
#pragma once

#include "runtime/scriptError.h"

namespace zyrLua {

/// Holds the collector back, so that no finalizer changes what is being walked or raises an error past our
/// destructors. Not for the cheapest calls: ending a pause costs a step of the collector.
class CollectorPause {
public:
    explicit CollectorPause(lua_State* state);
    CollectorPause(CollectorPause const&) = delete;
    CollectorPause& operator=(CollectorPause const&) = delete;
    ~CollectorPause();

private:
    lua_State* state_;
    lua_State* pausedBefore_;
};

/// Like lua_pushcfunction, but throws a ScriptError where that would raise. It allocates once for each state.
void pushFunction(lua_State* state, lua_CFunction function);

void protect(lua_State* state, void (*work)(void const*), void const* context);

/// Turns a Lua error in the work into a ScriptError, and lets exceptions through. The work starts on an empty stack,
/// and what it leaves there is pushed on the caller's.
template <class Work>
void protect(lua_State* state, Work const& work)
{
    auto const call = [](void const* context) { (*static_cast<Work const*>(context))(); };
    protect(state, call, &work);
}

/// The same with the collector paused, for work that owns something: a Lua error would skip its destructors.
template <class Work>
void uninterrupted(lua_State* state, Work const& work)
{
    CollectorPause const pause(state);
    protect(state, work);
}

} // namespace zyrLua
