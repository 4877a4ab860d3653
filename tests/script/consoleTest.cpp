/*
 * Runs the console's lua commands against real script interfaces and checks the printed text. The
 * tests go through command(), which hands a line to the global console manager and then reads what
 * was logged. What a command lists depends on the scripts loaded at that moment, so the tests
 * steer it by creating, resetting or detaching them.
 */
#include "support/scriptTest.h"

#include "host/util/console.h"

using testing::MatchesRegex;

namespace {

class Console : public ScriptTest {
protected:
    /// What the command prints at either level, after "refused " when it fails.
    std::string command(std::string const& line)
    {
        std::string const verdict = console.execute(line) ? "" : "refused ";
        return verdict + log.infos() + log.warnings();
    }

    DtConsoleCommandManager& console = DtConsoleCommandManager::globalConsoleCommandManager();
};

TEST_F(Console, ShowsTheStacksThatAreHighEnough)
{
    auto const unloaded = makeInterface({.scriptId = DtScriptId("unloaded"), .text = ""});
    auto script = load("");
    script->setSystemName("legs");
    std::string const heading = "type:        lua\nscript-id:   loose\nsystem name: legs\n";
    // A loaded script with an empty stack is listed when the limit is 0, but not when the limit is
    // left out.
    EXPECT_EQ(command("lua dump"), "none\n");
    EXPECT_EQ(command("lua dump 0"), heading + "stack:\nEmpty stack\n");
    EXPECT_EQ(unloaded->dumpLuaStack(), "Lua stack not allocated");

    script = load("return true, 2.5, 'abc', {}");
    script->setSystemName("legs");
    EXPECT_EQ(command("lua dump"), heading + "stack:\n 1boolean: true\n 2number:  2.5\n 3string:  abc\n"
                                             " 4other:   table\nTotal in stack: 4\n\n");
    EXPECT_EQ(command("  lua  size 4 "), heading + "stack size:  4\n");
    EXPECT_EQ(command("lua size 5"), "none\n");
    // Taken as a signed 32-bit number this would be -1, and the stack of 4 would be listed.
    EXPECT_EQ(command("lua size 4294967295"), "none\n");

    lua_settop(script->getLuaState(), 10);
    EXPECT_THAT(script->dumpLuaStack(), HasSubstr("\n  9other:   nil\n 10other:   nil\n"));
    script.reset();
    EXPECT_EQ(command("lua size"), "none\n");
}

TEST_F(Console, RefusesWhatItCannotRead)
{
    script();
    for (auto const* const line :
         {"lua size x", "lua dump -1", "lua printSize 1.5", "lua", "lua nothing", "", "help x"})
        EXPECT_EQ(command(line), "refused ") << line;
}

TEST_F(Console, CollectsGarbageInEveryScript)
{
    // Only a weak reference holds the inner table and automatic collection is stopped, so it stays
    // until the command forces a collection.
    constexpr char text[] = "collectgarbage('stop'); weak = setmetatable({{}}, {__mode = 'v'})";
    auto const first = load(text), second = load(text);
    EXPECT_THAT(command("lua gc whatever"), MatchesRegex("Took [0-9.e-]+ seconds\n"));
    EXPECT_EQ(Lua(*first).show("weak") + Lua(*second).show("weak"), "{}{}");
}

TEST_F(Console, PrintsTheFootprintsOfLoadedScripts)
{
    std::string const heading = "Printing Lua State Footprints\n";
    auto const unloaded = makeInterface({.scriptId = DtScriptId("unloaded"), .text = ""});
    auto const orphan = load("");
    orphan->setEntity(nullptr);
    // The command calls the script's own collectgarbage, so this replacement fixes the footprint:
    // 2000.9 is printed as 2000.
    run("function collectgarbage(what) return what == 'count' and 2000.9 end");
    EXPECT_EQ(command("lua printSize 0"), heading + "Ownship\ttest\t2000\n");
    EXPECT_EQ(command("lua printSize 2001"), heading);

    // A missing function, one that raises and one that returns text each refuse the command, and
    // the stack must be back at 0.
    for (auto const* const replacement : {"nil", "error", "function() return '12' end"}) {
        run(std::string("collectgarbage = ") + replacement);
        EXPECT_THAT(command("lua printSize"), StartsWith("refused " + heading));
        EXPECT_EQ(script().luaStackSize(), 0);
    }
}

TEST_F(Console, TheGroupGoesWithTheConsoleAndComesBackWithTheNextScript)
{
    auto outlasting = load(""), forgotten = load("");
    EXPECT_EQ(command("help"), "lua dump: dump lua stacks\nlua size: dump lua stack sizes\n"
                               "lua gc: run lua garbage collector\n"
                               "lua printSize: print memory footprints per lua state\n");
    console.closing();
    outlasting.reset();
    // The exact text also shows that outlasting went without a warning after the closing.
    EXPECT_EQ(command("lua size"), "refused ");
    EXPECT_TRUE(console.closing.empty());

    script();
    EXPECT_EQ(command("help lua gc"), "run lua garbage collector\n");
    // This script was registered before the closing and is not in the set begun by script(), so
    // its removal is reported.
    forgotten.reset();
    EXPECT_THAT(log.warnings(), StartsWith("DtException: Invalid lua state set (remove at "));
}

} // namespace
