#include "runtime/protect.h"

#include <exception>
#include <utility>

namespace zyrLua {
namespace {

/// Lua 5.1 cannot be asked whether its collector runs, and a pause within a pause must not restart it.
thread_local lua_State* thePausedState = nullptr;

struct ProtectedWork {
    void (*work)(void const*);
    void const* context;
    std::exception_ptr exception = {};
};

int runWork(lua_State* state)
{
    auto& call = *static_cast<ProtectedWork*>(lua_touserdata(state, 1));
    lua_pop(state, 1);
    try {
        call.work(call.context);
        return lua_gettop(state);
    } catch (...) {
        // It must not unwind through the interpreter.
        call.exception = std::current_exception();
        return 0;
    }
}

/// The argument is a C function, and becomes the key of its closure in the registry.
int rememberFunction(lua_State* state)
{
    lua_pushcfunction(state, reinterpret_cast<lua_CFunction>(lua_touserdata(state, 1)));
    lua_rawset(state, LUA_REGISTRYINDEX);
    return 0;
}

} // namespace

CollectorPause::CollectorPause(lua_State* state) : state_(state), pausedBefore_(std::exchange(thePausedState, state))
{
    if (pausedBefore_ != state_)
        lua_gc(state_, LUA_GCSTOP, 0);
}

CollectorPause::~CollectorPause()
{
    thePausedState = pausedBefore_;
    if (pausedBefore_ != state_)
        lua_gc(state_, LUA_GCRESTART, 0);
}

void pushFunction(lua_State* state, lua_CFunction function)
{
    void* const key = reinterpret_cast<void*>(function);
    lua_pushlightuserdata(state, key);
    lua_rawget(state, LUA_REGISTRYINDEX);
    if (!lua_isnil(state, -1))
        return;
    lua_pop(state, 1);
    if (lua_cpcall(state, rememberFunction, key) != 0)
        throw ScriptError(popErrorText(state));
    pushFunction(state, function);
}

void protect(lua_State* state, void (*work)(void const*), void const* context)
{
    ProtectedWork call{work, context};
    pushFunction(state, runWork);
    lua_pushlightuserdata(state, &call);
    if (lua_pcall(state, 1, LUA_MULTRET, 0) != 0)
        throw ScriptError(popErrorText(state));
    if (call.exception)
        std::rethrow_exception(call.exception);
}

} // namespace zyrLua
