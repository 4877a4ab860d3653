// Every bound method, with what a careless script might pass. Nothing is expected of the results: only that each call
// returns or raises a Lua error, that the sanitizers stay quiet, and that the simulation goes on.
#include "support/apiSurface.h"
#include "support/scriptTest.h"

namespace {

class Hostile : public ScriptTest, public testing::WithParamInterface<char const*> {};

TEST_P(Hostile, ArgumentsNeverHarmTheHost)
{
    // Left to itself rather than to the task controller, since some methods end or fail the script.
    auto const script = load("ticks = 0; function tick() ticks = ticks + 1 end");
    lua_State* const state = script->getLuaState();
    ASSERT_EQ(luaL_dofile(state, ZYRLUA_TESTS_DIR "/api/hostile.lua"), 0) << lua_tostring(state, -1);
    Lua const lua(*script);
    lua.run("hostile.prepare()");
    while (lua.show("hostile.isPrepared()") != "true")
        step();

    ClassSurface const methods = apiSurface(state).at(GetParam());
    for (auto const& [name, signatures] : methods) {
        for (Signature const& signature : signatures) {
            std::string const call = std::string(GetParam()) + "', '" + name + "', '" + signature;
            EXPECT_GT(lua.number("hostile.attack('" + call + "')"), 0) << "No call reached " << call;
            // What the calls have left for the host to do must be harmless too.
            step(2);
            ASSERT_TRUE(world.ownship().isValid()) << call;
            log.take(DtLogLevel::Warn);
        }
    }

    script->invokeTick();
    EXPECT_EQ(lua.number("ticks"), 1);
    EXPECT_EQ(lua_gettop(state), 0);
    std::unique_ptr<DtReaderWriter> const saved(script->saveState());
    EXPECT_TRUE(saved && script->loadState(saved.get()));
}

INSTANTIATE_TEST_SUITE_P(Methods, Hostile,
                         testing::Values("LuaScriptInterfaceImpl", "Location3D", "TranslatableStream", "Vector3D",
                                         "VectorGeoc3D", "VectorOffset3D", "FeatureGeometry", "ScriptFeatureSet",
                                         "LuaAsyncJob", "ScriptZyrObject", "OwnShip", "ScriptComponentSystem",
                                         "ScriptAnimationModel"),
                         [](auto const& info) { return std::string(info.param); });

} // namespace
