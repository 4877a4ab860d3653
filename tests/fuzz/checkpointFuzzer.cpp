// Reads any bytes as a checkpoint, in the built-in world so that every class's deserializer is within reach. Whatever
// was read must leave the stack alone, must be fit to save, and must read back from that.
#include "embed/builtInWorld.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "zyrLua/luaObjectSerializer.h"
#include "zyrLua/luaScriptResourceManager.h"

#include <iostream>

namespace {

void require(bool condition, char const* expectation, std::string const& text)
{
    if (!condition) {
        std::cerr << "Expected " << expectation << ": " << text << '\n';
        std::abort();
    }
}

/// Returns a function that makes a table of globals: the classes, and some tables to merge into.
constexpr char globalsMaker[] = R"(
    local classes, pairs, setmetatable, error = {}, pairs, setmetatable, error
    for name, value in pairs(_G) do classes[name] = type(value) == "userdata" and value or nil end
    return function()
        local globals = {plain = {1, 2, inner = {}},
                         locked = setmetatable({}, {__index = error, __newindex = function() error({}) end})}
        for name, class in pairs(classes) do globals[name] = class end
        globals._G, globals.package = globals, {loaded = {_G = globals, package = {}}}
        return globals
    end
)";

/// Nothing of one input reaches the next, and yet no time goes into building a state for each.
void renewGlobals(lua_State* state)
{
    lua_getfield(state, LUA_REGISTRYINDEX, "makeGlobals");
    lua_call(state, 0, 1);
    lua_replace(state, LUA_GLOBALSINDEX);
    lua_gc(state, LUA_GCCOLLECT, 0);
}

zyrLua::StatePtr makeState()
{
    zyrLua::StatePtr state(DtLuaScriptResourceManager::createLuaState({}, DtScriptKind::task));
    require(state && luaL_dostring(state.get(), globalsMaker) == 0, "a state", globalsMaker);
    lua_setfield(state.get(), LUA_REGISTRYINDEX, "makeGlobals");
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    static DtScopedLogSink const silence([](DtLogRecord const&) {});
    static DtBuiltInWorld world;
    static zyrLua::StatePtr const state = makeState();
    DtLuaObjectSerializer& serializer = *DtLuaObjectSerializer::instance();

    std::string const input(bytes, bytes + size);
    renewGlobals(state.get());
    serializer.loadLuaScriptGlobals(state.get(), input);
    require(lua_gettop(state.get()) == 0, "an empty stack", input);

    std::string saved;
    bool const isSaved = serializer.saveLuaScriptGlobals(state.get(), saved);
    renewGlobals(state.get());
    if (isSaved)
        require(serializer.loadLuaScriptGlobals(state.get(), saved), "the saved text to read back", saved);
    else
        require(std::ranges::count(input, '{') > DtLuaObjectSerializer::maxNesting / 2, "only depth to stop a save",
                input);

    // Restored jobs and queries run on, and are let go of once they are done.
    world.step();
    return 0;
}
