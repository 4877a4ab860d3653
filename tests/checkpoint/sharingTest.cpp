// Tables that are reached by more than one path.
#include "support/scriptTest.h"

namespace {

using Sharing = ScriptTest;

// text is the body of a script and init the body of its init function. After a save and a load,
// expressions must show expected. A capital X stands for a variable whose name the test chooses.
struct Case {
    std::string text, init, expressions, expected;
};

// The body sets up tables that several paths share, and init changes, splits or moves the sharing.
// After a restore, paths that led to one table must still do so, and paths that had parted must
// not be joined again, even where their tables look alike.
TEST_F(Sharing, ARestoreKeepsWhatWasSharedAndMergesNothingElse)
{
    std::string const legs = "legs = {{n = 1}, {n = 2}, {n = 3}}; X = legs[1]";
    // isLocal holds idle as an upvalue, so it tells whether states.idle is still the very same
    // table and not an equal copy.
    std::string const states = R"(
        local State = {}; State.__index = State; function State:kind() return "state" end
        local idle = setmetatable({wait = 5, enter = print, hooks = {leave = type}}, State)
        states = {idle = idle, run = {speed = 3, hooks = {}}}; X = idle
        function isLocal(state) return state == idle end)";
    // Each of the two tables leads to the other, so a walk from either one comes back to its
    // start.
    std::string const ring = "a = {n = 1}; b = {n = 2, next = a}; a.next = b; X = a";
    std::string const tree =
        "root = {kids = {}}; for n = 1, 2 do root.kids[n] = {n = n, up = root} end; X = root.kids[1]";
    // One vector is reached directly, through legs and again through the second name of legs.
    std::string const vectors = "X = Vector3D(1, 0, 0); legs = {X, {at = X}}; alias = legs";
    // In the third row, for example, init puts {m = 0} in legs[1] while X keeps {n = 1}. The body
    // had both paths lead to one table, and a restore that still took them for one would lose one
    // of the two values.
    Case const cases[] = {
        {legs, "X = legs[3]", "legs, X", "{{n=1}, {n=2}, {n=3}}, {n=3}"},
        {legs, "X.n = 9", "legs[1], X == legs[1]", "{n=9}, true"},
        {legs, "legs[1] = {m = 0}", "legs[1], X", "{m=0}, {n=1}"},
        {legs, "X = {}", "legs[1], X", "{n=1}, {}"},
        {legs + "; Y = X", "X = legs[2]; Y = X", "legs[1], X, X == Y", "{n=1}, {n=2}, true"},
        {states, "X = states.run; states.idle.wait = 6",
         "X.wait, X.speed, states.idle.speed, states.idle.wait, isLocal(states.idle)", "nil, 3, nil, 6, true"},
        {states, "X = states.run", "X:kind(), X.enter == print, X.hooks.leave == type, X.hooks == states.idle.hooks",
         R"("state", true, true, false)"},
        // Told apart only by what lies deeper, or by a value of a class.
        {"local first = {at = {Vector3D(1, 0, 0)}}; all = {first, {at = {Vector3D(2, 0, 0)}}}; X = first\n"
         "function firstNorth() return first.at[1]:getNorth() end",
         "X = all[2]", "firstNorth(), X.at[1]:getNorth()", "1, 2"},
        // An empty table is not always a cycle that was cut.
        {"slots = {{items = {}}, {items = {}}}; X = slots[1]", "X = slots[2]; X.items = {{1}, {2}}", "slots[1], X",
         "{items={}}, {items={{1}, {2}}}"},
        {ring, "b.n = 7", "a.next == b, b.next == a, X == a, b.n", "true, true, true, 7"},
        {ring, "X = b", "a.next == b, b.next == a, a.n, b.n, X.n, X.next.n, X.next.next", "true, true, 1, 2, 2, 1, {}"},
        {"X = {n = 1}; X.next = X", "X.next = {n = 2, next = X}", "X", "{n=1, next={n=2, next={}}}"},
        {tree, "X.n = 5", "X == root.kids[1], X.up == root, root.kids[2].up == root, X.n", "true, true, true, 5"},
        {tree, "X = root.kids[2]", "X.n, root.kids[1].n, root.kids[1].up == root, root.kids[2].up == root",
         "2, 1, true, true"},
        // A cycle that the script has made is cut in different places on different paths.
        {legs, "X.all = legs", "X == legs[1], X.n", "true, 1"},
        {"X = _G", "X = {stray = 1}", "X.stray, stray", "1, nil"},
        {"local lock = {__newindex = error}; all = {setmetatable({n = 1}, lock)}; X = all[1]", "X = {n = 2}",
         "all[1], X", "{n=1}, {n=2}"},
        {"all = {{}}; X = all[1]", "X[this] = 1; X[{}] = 2; X.inner = {[this] = 3}", "count(X), count(X.inner)",
         "3, 1"},
        // A value of a class is shared as a table is, though never filled.
        {vectors, "X:setNorthEastDown(2, 0, 0)",
         "rawequal(legs[1], X), rawequal(legs[2].at, X), rawequal(alias[1], X), legs[2].at:getNorth()",
         "true, true, true, 2"},
        {vectors, "legs[1] = Vector3D(3, 0, 0)", "rawequal(legs[1], X), rawequal(legs[2].at, X), legs[1]:getNorth()",
         "false, true, 3"},
        {vectors, "X = X:makeCopy(); X:setNorthEastDown(2, 0, 0)",
         "rawequal(legs[1], legs[2].at), rawequal(legs[1], X), legs[1]:getNorth(), X:getNorth()", "true, false, 1, 2"},
        // As deep as tables go, with braces, colons and escapes in the text at every level.
        {"deep = {}; local t = deep; for i = 2, 1000 do t.tag = '}' .. i .. ':\\\\'; t.t = {}; t = t.t end\n"
         "t.bottom = true; X = t\n"
         "function bottom() local t, depth = deep, 1; while t.t do t, depth = t.t, depth + 1 end; return t, depth end",
         "X = {n = 2}", "X, rawequal(X, bottom()), deep.t.tag, bottom()",
         R"({n=2}, false, "}3:\", {bottom=true}, 1000)"},
        {"zyr:setCheckpointMode(true); all = checkpointState; all.legs = {{n = 1}, {n = 2}}; all.X = all.legs[1]",
         "all.X = all.legs[2]", "all.legs, all.X", "{{n=1}, {n=2}}, {n=2}"},
    };

    // Which path is saved first depends on the names.
    for (auto const& [text, init, expressions, expected] : cases) {
        // The names are a prefix of legs, two that sort before it and one that sorts after it.
        for (std::string const name : {"leg", "current", "c", "zz"}) {
            // This replaces plain text, not whole words, so a case can use a capital X for nothing
            // else. The expected text is not renamed.
            auto const named = [&](std::string const& code) { return DtReplaceAllSubstrings(code, "X", name); };
            SCOPED_TRACE(named(text + "\n" + init));
            auto const script = load(named(text + "\nfunction init() " + init + " end\n") +
                                     "function count(t) local n = 0; for _ in pairs(t) do n = n + 1 end; return n end");
            ASSERT_TRUE(script->invokeInit());
            // The second round saves what the first one restored, so a loss that shows only after
            // a restore is found too.
            for (int round = 0; round < 2; ++round) {
                // The caller owns the saved state, and loadState only borrows it.
                std::unique_ptr<DtReaderWriter> const saved(script->saveState());
                ASSERT_TRUE(script->loadState(saved.get()));
                EXPECT_EQ(Lua(*script).show(named(expressions)), expected) << "round " << round;
            }
            script->luaSetCheckpointMode(false);
        }
    }
}

TEST_F(Sharing, TooManyPathsFailASaveButManyUsersOfOneTableDoNot)
{
    // The grid has 5 by 5 tables, each linked to its neighbours: grid[7] leads to 2, 12, 6 and 8.
    // The tables are few, but the paths through them that visit no table twice are very many.
    constexpr char grid[] = R"(
        grid = {}
        for i = 0, 24 do grid[i] = {} end
        for i = 0, 24 do
            grid[i].north, grid[i].south = grid[i - 5], grid[i + 5]
            grid[i].west, grid[i].east = i % 5 > 0 and grid[i - 1], i % 5 < 4 and grid[i + 1]
        end )";
    // Each step doubles the paths, so 60 steps give 2^60 paths through just 61 tables. The last
    // text has only 2^12 = 4096 paths, but each ends in a string of a million bytes, which would
    // come to about 4 GB.
    for (std::string const text :
         {grid, "t = {1}; for _ = 1, 60 do t = {t, t} end", "t = {1}; for _ = 1, 60 do t = {[t] = t} end",
          "t = {('x'):rep(1e6)}; for _ = 1, 12 do t = {t, t} end"}) {
        EXPECT_EQ(load(text)->saveState(), nullptr) << text;
        EXPECT_EQ(log.take(DtLogLevel::Fatal), "Unable to save lua variables in script: loose.\n");
    }

    // What is not written does not count.
    auto const script = load(std::string(grid) + R"(
        package.loaded.grid = grid
        local shared = {}
        for i = 1, 200 do shared[i] = true end
        records = {}
        for i = 1, 10000 do records[i] = {shared} end)");
    // The grid is now in package.loaded as well and is left out as a module, so its paths cost
    // nothing. What remains is one table that 10,000 records use, which is large but allowed.
    std::unique_ptr<DtReaderWriter> const saved(script->saveState());
    ASSERT_TRUE(saved);
    // Each record carries all 200 shared entries, and an entry such as number:1:boolean:true:|
    // takes more than 20 bytes, so the text is longer than 40,000,000 bytes.
    EXPECT_GT(dynamic_cast<DtRwString&>(*saved).value().size(), 10'000 * 200 * 20);
}

TEST_F(Sharing, TooManyPathsAreRefusedAsAProperty)
{
    // few keeps the table of step 8, with 2^8 = 256 paths to the innermost table. t goes on to
    // 2^19 = 524,288.
    run("t = {1}; for i = 1, 19 do t = {t, t}; few = i == 8 and t or few end");
    EXPECT_EQ(show("this:setStateProperty('few', few, true), this:setStateProperty('many', t, true)"), "true, false");
    EXPECT_EQ(log.warnings(),
              "Could not set property many from Lua: table reaches the same tables by too many paths.\n");
    // The refusal also holds for a property that exists already, and the property can still be
    // read afterwards.
    EXPECT_EQ(show("this:setStateProperty('few', t), #this:getStateProperty('few')"), "false, 2");
}

} // namespace
