/*
 * Checks the helpers that extend and read Lua's package paths, the two handlers that turn an error
 * into text or a log entry, and the lookup of a global function. The tests share a fixture with a
 * plain Lua state that has the standard libraries, and its destructor fails a test that leaves a
 * value on the stack.
 */
#include "support/scriptTest.h"

#include "zyrLua/luaFunctions.h"
#include "zyrLua/luaScriptResourceManager.h"

using namespace zyrLua;

namespace {

class BareState : public testing::Test {
protected:
    BareState() { luaL_openlibs(lua); }
    ~BareState() override { EXPECT_EQ(lua_gettop(lua), 0); }

    void run(char const* statements) { ASSERT_EQ(luaL_dostring(lua, statements), 0) << lua_tostring(lua, -1); }

    std::string errorThrough(lua_CFunction handler, std::string const& chunk)
    {
        // The handler must lie below the chunk, at index 1, which the last argument of lua_pcall
        // names. After the failure the error stands at index 2, so two pops empty the stack for
        // the check in the destructor.
        lua_pushcfunction(lua, handler);
        EXPECT_EQ(luaL_loadstring(lua, chunk.c_str()), 0);
        EXPECT_EQ(lua_pcall(lua, 0, 0, 1), LUA_ERRRUN);
        std::string error = lua_tostring(lua, -1);
        lua_pop(lua, 2);
        return error;
    }

    LogCapture log;
    StatePtr state{luaL_newstate()};
    lua_State* lua = state.get();
};

TEST_F(BareState, DirectoriesJoinBothPaths)
{
    // A cpath of nil counts as empty, so its first directory comes after a bare semicolon.
    run("package.path, package.cpath = 'P', nil");
    DtLuaAppendPath(lua, std::vector<std::string>{"A", "B"});
    DtLuaAppendPath(lua, "C");
    run("assert(package.path == 'P;A/?.lua;B/?.lua;C/?.lua' and package.cpath == ';A/?.lua;B/?.lua;C/?.lua')");

    run("package = 7");
    DtLuaAppendPath(lua, "D");
    run("assert(package == 7)");
}

TEST_F(BareState, ThePathReadsBackAsDirectories)
{
    std::vector<std::string> directories{"before"};
    // Only the last ?.lua of an entry goes, so ?.lua/?.lua gives ?.lua/. The empty entry in the
    // middle counts, the one after the final semicolon does not.
    run("package.path = 'x/?.lua;;y/init.lua;?.lua/?.lua;'");
    DtLuaGetPath(lua, directories);
    EXPECT_THAT(directories, ElementsAre("before", "x/", "", "y/init.lua", "?.lua/"));
}

TEST_F(BareState, AnErrorLosesItsLabelsAndGainsATraceback)
{
    // A label goes together with the character after its last bracket, normally the colon:
    // x[a[b]c]y! becomes x!, losing the y.
    std::pair<char const*, char const*> const cases[] = {
        {"error('plain')", "1: plain\nstack traceback:\n"},
        {"--[[\nA comment first.]]\nerror('kept')", "3: kept\nstack traceback:\n"},
        {"t = {}; t[\"a\"] = t[\"b\"]\nerror('kept')", "2: kept\nstack traceback:\n"},
        {"local s = ']]' -- and a first line that is too long for the label to hold\nerror('kept')", "2: kept\nstack"},
        {"error('x[a[b]c]y!', 0)", "x!\nstack traceback:\n"},
        {"error('a]bc[d', 0)", "ad\nstack traceback:\n"},
        {"error(42, 0)", "42\nstack traceback:\n"},
        {"error({})", "(error object is a table value)\nstack traceback:\n"},
        {"error(select(2, loadstring('--[[' .. ('-'):rep(90) .. ']]\\nx = = 1')), 0)",
         "2: unexpected symbol near '='\n"},
    };
    for (auto const& [chunk, start] : cases) {
        std::string const error = errorThrough(DtLuaErrorHandlerToString, chunk);
        EXPECT_THAT(error, StartsWith(start)) << chunk;
        EXPECT_THAT(error, HasSubstr(": in main chunk")) << chunk;
    }
}

TEST_F(BareState, TheLoggingHandlerLeavesTheErrorAlone)
{
    EXPECT_EQ(errorThrough(DtLuaErrorHandler, "error('a[b]', 0)"), "a[b]");
    EXPECT_THAT(log.warnings(), StartsWith("[Lua script] : Lua Error : stack traceback:"));
}

TEST_F(BareState, WithoutTheDebugLibraryErrorsPassUnchanged)
{
    // A handler that set off this __index would raise an error of its own, and lua_pcall would
    // then return LUA_ERRERR.
    run("debug = nil; setmetatable(_G, {__index = function() error('strict') end})");
    for (lua_CFunction const handler : {DtLuaErrorHandler, DtLuaErrorHandlerToString})
        EXPECT_EQ(errorThrough(handler, "error('a[b]', 0)"), "a[b]");
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(BareState, OnlyFunctionsExist)
{
    run("callable = setmetatable({}, {__call = print}); setmetatable(_G, {__index = function() error('strict') end})");
    EXPECT_TRUE(DtLuaFunctionExists(lua, "print"));
    EXPECT_FALSE(DtLuaFunctionExists(lua, "callable"));
    EXPECT_FALSE(DtLuaFunctionExists(lua, "absent"));

    EXPECT_FALSE(DtLuaFunctionExists(nullptr, "print"));
    EXPECT_EQ(log.warnings(), "[Lua script] : Bad parameter : luaState == null");
    EXPECT_FALSE(DtLuaFunctionExists(lua, nullptr));
    // Reading the warnings also clears them, or this check would see both messages.
    EXPECT_EQ(log.warnings(), "[Lua script] : Bad parameter : functionName == null");
}

} // namespace
