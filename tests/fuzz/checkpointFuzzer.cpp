// Reads any bytes as a checkpoint, in the built-in world so that every class's deserializer is within reach. Whatever
// was read must leave the stack alone, must be fit to save, and must read back from that.
#include "embed/builtInWorld.h"
#include "host/sim/scriptedTaskManager.h"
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

/// A new one for each input, so that a finding can be reproduced from its input alone.
zyrLua::StatePtr makeState()
{
    zyrLua::StatePtr state(DtLuaScriptResourceManager::createLuaState({}, DtScriptKind::task));
    constexpr char tablesToMergeInto[] = R"(
        plain = {1, 2, inner = {}}
        locked = setmetatable({}, {__index = error, __newindex = function() error({}) end})
    )";
    require(state && luaL_dostring(state.get(), tablesToMergeInto) == 0, "a state", tablesToMergeInto);
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    static DtScopedLogSink const silence([](DtLogRecord const&) {});
    static DtBuiltInWorld world;
    DtLuaObjectSerializer& serializer = *DtLuaObjectSerializer::instance();

    std::string const input(bytes, bytes + size);
    zyrLua::StatePtr const state = makeState();
    serializer.loadLuaScriptGlobals(state.get(), input);
    require(lua_gettop(state.get()) == 0, "an empty stack", input);

    // Only an input with that many braces can have made something too deep to save.
    std::string saved;
    if (serializer.saveLuaScriptGlobals(state.get(), saved))
        require(serializer.loadLuaScriptGlobals(makeState().get(), saved), "the saved text to read back", saved);
    else
        require(std::ranges::count(input, '{') > DtLuaObjectSerializer::maxNesting / 2, "a saved text", input);

    // Restored jobs and queries run on, and are let go of once they are done.
    world.step();
    return 0;
}
