/*
 * Checks the script interface's general services: 32-bit arithmetic, clocks, tick control,
 * logging, text with arguments, and the way errors reach Lua. The tests run Lua snippets against a
 * simulation that they advance with step(), by 0.1 s of unscaled time a step. Results are read
 * back as numbers, as shown text, or from the log.
 */
#include "support/scriptTest.h"

class Basics : public ScriptTest {};

TEST_F(Basics, BitwiseFunctionsWorkOn32Bits)
{
    // Numbers are reduced modulo 2^32, even 2^70 + 2^20, which no 64-bit integer holds; NaN and
    // infinity count as 0. The shift count wraps as well, so shifting by 32 changes nothing, and a
    // right shift fills with zeros: -1 becomes 2^32 - 1 and leaves 15 after 28 places.
    expectShown({
        {"zyr:bitwiseAnd(6, 3), zyr:bitwiseOr(6, 3), zyr:bitwiseXor(5, 3)", "2, 7, 6"},
        {"zyr:bitwiseNot(0), zyr:bitwiseNot(-1)", "4294967295, 0"},
        {"zyr:bitwiseLeftShift(1, 31), zyr:bitwiseLeftShift(1, 32), zyr:bitwiseLeftShift(3, 31)",
         "2147483648, 1, 2147483648"},
        {"zyr:bitwiseRightShift(2147483648, 31), zyr:bitwiseRightShift(-1, 28)", "1, 15"},
        {"zyr:bitwiseOr(2^32 + 5, 0), zyr:bitwiseOr(-2, 0), zyr:bitwiseOr(2^70 + 2^20, 0)", "5, 4294967294, 1048576"},
        {"zyr:bitwiseOr(0/0, 1), zyr:bitwiseOr(1/0, 2)", "1, 2"},
    });
}

TEST_F(Basics, TheClocksFollowTheSimulation)
{
    sim().clock().timeMultiplier = 2;
    step(10);
    sim().clock().paused = true;
    step(5);
    // Ten steps at double speed make 2 s of simulation time, which stands still during the pause.
    // Exercise time ignores both the multiplier and the pause: 15 steps of 0.1 s.
    EXPECT_NEAR(number("zyr:getSimulationTime()"), 2, 1e-9);
    EXPECT_NEAR(number("zyr:getExerciseTime()"), 1.5, 1e-9);
    expectShown({{"zyr:getTimeMultiplier(), zyr:getTimeOfDay()", "2, 36002"},
                 {"os.date('!%F %T', zyr:getEpochTime())", R"("2025-06-21 10:00:02")"}});
}

TEST_F(Basics, AScriptChoosesWhenItTicks)
{
    run("ticks = 0; function tick() ticks = ticks + 1 end; zyr:setTickPeriod(1)");
    // 2.1 s with a period of 1 s give ticks at the start, after 1 s and after 2 s.
    step(21);
    EXPECT_EQ(number("ticks"), 3);

    sim().clock().paused = true;
    step(20);
    // The two ticks still to come belong to the two steps after this call, although those last
    // only 0.2 s together.
    run("zyr:setTickWhilePaused(true)");
    step(2);
    EXPECT_EQ(number("ticks"), 5);
}

TEST_F(Basics, PrintingReachesTheObjectsStreams)
{
    using Level = DtLogLevel;
    for (auto const& [name, level] : {std::pair{"Error", Level::Error},
                                      {"Warn", Level::Warn},
                                      {"Info", Level::Info},
                                      {"Verbose", Level::Verbose},
                                      {"Debug", Level::Debug}}) {
        // The level's name replaces each @, so the first call becomes zyr:printError('a') in the
        // first round.
        run(DtReplaceAllSubstrings("zyr:print@('a'); zyr:print@(zyr:trUtf8('b')); zyr:trUtf8('c'):print@();"
                                   "zyr:print@ToChannel('radio', 'd')",
                                   "@", name));
        for (DtLogRecord const& record : log.records()) {
            EXPECT_EQ(record.source, "Ownship");
            EXPECT_EQ(record.channel, record.text == "d\n" ? "radio" : "");
        }
        EXPECT_EQ(log.take(level), "a\nb\nc\nd\n") << name;
    }
}

TEST_F(Basics, AChainOfArgumentsSurvivesACollection)
{
    // An inserted "%2" is text and not a marker, so the next argument fills just the original %2,
    // and %3 stays for want of a value. The collection can free the stream that arg() was called
    // on, which its result must survive.
    run(R"(local text = zyr:trUtf8("%2 and %1, not %3"):arg("%2")
           collectgarbage()
           text:arg(2.5):printInfo())");
    EXPECT_EQ(log.infos(), "2.5 and %2, not %3\n");
}

TEST_F(Basics, AnOperatorThatAClassLacksIsALuaError)
{
    expectErrors({
        {"return 'at ' .. this:getLocation3D()", "test:1: class Location3D: no __concat operator defined."},
        {"return 2 * Vector3D(1, 0, 0)", "test:1: class Vector3D: no __mul operator defined."},
        {"return #zyr", "test:1: class LuaScriptInterfaceImpl: no __len operator defined."},
        {"zyr:trUtf8('x')()", "test:1: class TranslatableStream: no __call operator defined."},
    });
}

TEST_F(Basics, AnExceptionsTextReachesLuaExactly)
{
    EXPECT_EQ(errorOf("this:setLocation3D(Location3D(0/0, 0, 0))"), "An object's location must be finite.");
}
