#include "support/scriptTest.h"

#include "zyrLua/luaScriptResourceManager.h"

using zyrLua::StatePtr;

namespace {

class CountingManager : public DtLuaScriptResourceManager {
public:
    using DtLuaScriptResourceManager::findLuaModuleFile;
    std::vector<unsigned> refills;

protected:
    void createLuaStates(unsigned count) override
    {
        refills.push_back(count);
        DtLuaScriptResourceManager::createLuaStates(count);
    }
};

TEST(Pool, RefillsAHundredStatesWhenItRunsOut)
{
    CountingManager manager;
    manager.initializeNumberOfStates(3);
    manager.initializeNumberOfStates(1);
    manager.refills.clear();

    std::vector<StatePtr> states;
    for (int const kind : {0, 3, 2, 4, -7})
        states.emplace_back(manager.getLuaState(kind));
    EXPECT_THAT(manager.refills, IsEmpty()) << "kinds 3 and 4 take nothing from the pool, which never shrinks";

    for (int i = 0; i < 100; ++i)
        states.emplace_back(manager.getLuaState(1));
    EXPECT_THAT(manager.refills, ElementsAre(100));

    for (StatePtr const& state : states) {
        ASSERT_TRUE(state);
        EXPECT_EQ(luaL_dostring(state.get(), "assert(not used and Location3D(1, 2, 3):getLon() == 2); used = true"), 0);
    }
}

class Modules : public testing::Test {
protected:
    Modules() { manager.setScriptPaths({first.path(), second.path()}); }

    /// What the module returns, or "not loaded".
    std::string resultOf(std::string const& name)
    {
        if (!manager.loadModule(state.get(), name))
            return lua_gettop(state.get()) == 0 ? "not loaded" : "not loaded, and left something on the stack";
        lua_call(state.get(), 0, 1);
        std::string result = lua_tostring(state.get(), -1);
        lua_pop(state.get(), 1);
        return result;
    }

    LogCapture log;
    TempDirectory first, second;
    CountingManager manager;
    StatePtr state{luaL_newstate()};
};

TEST_F(Modules, TheFirstPathThatHasTheFileWins)
{
    first.write("both.lua", "return 'first'");
    second.write("both.lua", "return 'second'");
    second.write("util.lua", "return 'lua'");
    second.write("util.txt", std::string("return 'txt'\0 this is not compiled", 34));

    EXPECT_EQ(resultOf("both"), "first");
    EXPECT_EQ(resultOf("util"), "lua");
    EXPECT_EQ(resultOf("util.txt"), "txt");
    EXPECT_EQ(manager.findLuaModuleFile("absent"), second.path() + "/absent.lua");
    manager.setScriptPaths({});
    EXPECT_EQ(manager.findLuaModuleFile("util"), "");
}

TEST_F(Modules, AFileIsReadOnceForEachName)
{
    first.write("util.lua", "return 'old'");
    EXPECT_EQ(resultOf("util"), "old");
    first.write("util.lua", "return 'new'");
    EXPECT_EQ(resultOf("util"), "old");
    EXPECT_EQ(resultOf("util.lua"), "new");
}

TEST_F(Modules, WhatCannotBeReadIsRefusedQuietly)
{
    first.write("empty.lua", "");
    std::filesystem::create_directory(first.path() + "/folder.lua");
    for (char const* const name : {"absent", "empty", "folder"})
        EXPECT_EQ(resultOf(name), "not loaded") << name;
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(Modules, ASyntaxErrorIsLoggedAndNotCached)
{
    first.write("util.lua", "return +");
    EXPECT_EQ(resultOf("util"), "not loaded");
    EXPECT_EQ(log.warnings(),
              "LUA Script util failed to load with error [string \"return +\"]:1: unexpected symbol near '+'\n");
    first.write("util.lua", "return 'mended'");
    EXPECT_EQ(resultOf("util"), "mended");
}

} // namespace
