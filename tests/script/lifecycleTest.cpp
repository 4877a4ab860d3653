/*
 * Tests the life of a Lua script from load to shutdown: which event calls which Lua function, how
 * Lua errors are reported, when garbage is collected, and what a failed load or a reload leaves
 * behind. Most cases load a text, fire the events by hand through the invoke methods and compare
 * the captured log; a few start the script as a task on an object and let step() drive it. Reading
 * the log takes out what was read, so later expectations see what has come since, and their order
 * matters.
 */
#include "support/scriptTest.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/taskController.h"
#include "zyrLua/luaScriptResourceManager.h"

namespace {

/// A host's interface that takes the full collections upon itself, to spread them over its steps.
class SpreadingCollections : public DtLuaScriptInterfaceImpl {
public:
    static DtScriptInterface* creator() { return new SpreadingCollections; }
    // Counts the request and collects nothing, so the script's own collectgarbage() is not called
    // on this path.
    void collectGarbage() override { ++collections; }

    int collections = 0;
};

class Lifecycle : public ScriptTest {
protected:
    // Looks the script up by the id "loose", so a test must load its script under that id to see
    // its status here.
    DtScriptedTaskManager::ScriptStatus status() { return sim().scriptedTaskManager().status(DtScriptId("loose")); }
    std::string record() { return status().error ? status().error->text : "no record"; }

    /// A script in which each of these events says its name.
    static std::string announcing(std::initializer_list<char const*> events)
    {
        std::string text;
        // Each name is converted to a std::string because two C strings could not be joined with
        // +.
        for (std::string const event : events)
            text += "function " + event + "() zyr:printInfo('" + event + "') end\n";
        return text;
    }
};

TEST_F(Lifecycle, EachEventCallsTheFunctionOfItsName)
{
    auto script = load(announcing({"init", "checkInit", "tick", "suspend", "resume", "shutdown", "disable"}));
    EXPECT_TRUE(status().loaded);
    EXPECT_TRUE(script->invokeInit());
    script->invokeCheckInit();
    script->invokeTick();
    script->invokeSuspend();
    EXPECT_TRUE(script->invokeResume());
    // Destroying the interface is what runs shutdown() and disable(), in that order, so it must
    // happen before the log is read.
    script.reset();
    EXPECT_EQ(log.infos(), "init\ncheckInit\ntick\nsuspend\nresume\nshutdown\ndisable\n");
}

TEST_F(Lifecycle, MissingFunctionsAreNoErrors)
{
    // Reading an undeclared global raises an error in this script. Looking for an event function
    // that is not there must therefore not trip over such a metatable.
    auto const script = load("setmetatable(_G, {__index = function(_, name) error('undeclared: ' .. name) end})");
    EXPECT_FALSE(script->invokeInit());
    EXPECT_FALSE(script->invokeResume());
    EXPECT_FALSE(script->invokeCheck());
    script->invokeTick();
    script->processEntityDestroyed();
    EXPECT_FALSE(script->hasFailed());
    EXPECT_THAT(log.records(), IsEmpty());
}

TEST_F(Lifecycle, InitStandsInForAResumeThatIsMissingOrFails)
{
    auto const script = load(announcing({"init"}));
    EXPECT_TRUE(script->invokeResume());
    // Now resume() exists but raises an error. The error is logged, init() runs as the fallback,
    // and invokeResume() still returns true, which makes the second "init".
    Lua(*script).run("function resume() error('no') end");
    EXPECT_TRUE(script->invokeResume());
    EXPECT_EQ(log.infos(), "init\ninit\n");
    EXPECT_THAT(log.errors(), StartsWith("Lua Script Error calling resume() (loose): test:1: no"));
}

TEST_F(Lifecycle, AnErrorIsReportedThreeWaysAndLeavesTheStackAsItWas)
{
    // The line break puts error() on the second line of the text, hence the "2:" in the expected
    // message.
    auto const script = load("function tick()\nerror('broken') end");
    script->invokeTick();
    EXPECT_THAT(log.errors(), StartsWith("Lua Script Error calling tick() (loose): 2: broken\nstack traceback:"));
    EXPECT_TRUE(script->hasFailed());
    EXPECT_THAT(record(), StartsWith("Lua Script Error calling loose failed to run with error 2: broken\n"));

    // A table has no text to report, so the message names the type of the error object instead.
    Lua(*script).run("function tick() error({code = 7}) end");
    script->invokeTick();
    EXPECT_THAT(log.errors(),
                StartsWith("Lua Script Error calling tick() (loose): (error object is a table value)\nstack"));

    // Without the debug library there is no traceback to append, so the whole message can be
    // compared. Lua writes numbers with 14 significant digits, which turns 1/3 into
    // 0.33333333333333.
    Lua(*script).run("debug = nil; function tick() error(1 / 3, 0) end");
    script->invokeTick();
    EXPECT_EQ(log.errors(), "Lua Script Error calling tick() (loose): 0.33333333333333\n");
    // Three failed calls must leave nothing behind, or the Lua stack would grow with each failing
    // tick.
    EXPECT_EQ(lua_gettop(script->getLuaState()), 0);
}

TEST_F(Lifecycle, RunawayRecursionIsAnErrorLikeAnyOther)
{
    // The addition keeps this from being a tail call. A plain "return tick()" would reuse its
    // frame and loop forever instead of overflowing the stack.
    auto const script = load("function tick() return 1 + tick() end");
    script->invokeTick();
    EXPECT_THAT(log.errors(), HasSubstr("stack overflow"));
}

TEST_F(Lifecycle, CheckMustAnswerWithABoolean)
{
    // The answer is a global, so that the test can change the result without defining check()
    // anew.
    auto const script = load("function check() return answer end");
    Lua const lua(*script);
    lua.run("answer = true");
    EXPECT_TRUE(script->invokeCheck());
    lua.run("answer = false");
    EXPECT_FALSE(script->invokeCheck());
    EXPECT_FALSE(script->hasFailed());

    // Lua itself would take 1 and 'yes' as true. The type of the result is what counts here, so
    // they are refused just as nil is.
    for (std::string const answer : {"nil", "1", "'yes'"}) {
        lua.run("answer = " + answer);
        EXPECT_FALSE(script->invokeCheck());
        EXPECT_EQ(log.errors(), "Lua script error calling check()\n  Function does not return a Boolean.\n");
    }
    EXPECT_TRUE(script->hasFailed());
    EXPECT_EQ(record(), "Lua script error calling check(); return type not Boolean");

    lua.run("function check() error('no', 0) end");
    EXPECT_FALSE(script->invokeCheck());
    EXPECT_THAT(log.errors(), StartsWith("Lua Script Error calling check() (loose): no\n"));
    // The newer error has replaced the record about the return type.
    EXPECT_THAT(record(), StartsWith("Lua Script Error calling loose failed to run with error no\n"));
}

TEST_F(Lifecycle, ACollectionPrecedesEveryHundredthEvent)
{
    // The script puts its own function in place of collectgarbage() and notes how many ticks had
    // run at each call.
    auto const script = load("ticks, seen = 0, {}; function tick() ticks = ticks + 1 end\n"
                             "function collectgarbage() table.insert(seen, ticks) end");
    for (int i = 0; i < 250; ++i)
        script->invokeTick();
    // The collection comes before the event: at the 100th tick 99 have run, at the 200th 199. The
    // third would come with the 300th, beyond these 250.
    EXPECT_EQ(Lua(*script).show("seen"), "{99, 199}");
}

TEST_F(Lifecycle, AHostsOwnInterfaceMayCollectInItsOwnTime)
{
    // Must come before start(), which then creates its interface through this creator. Otherwise
    // the dynamic_cast to a reference below would throw std::bad_cast.
    sim().scriptedTaskManager().addLanguage(
        "lua", SpreadingCollections::creator,
        std::unique_ptr<DtScriptResourceManager>(DtLuaScriptResourceManager::creator()));
    // Any collection through the default path would raise this error and show up in the log.
    int const task = start(ownship(), "spread", "function collectgarbage() error('collected in step') end");
    step(250);
    EXPECT_EQ(dynamic_cast<SpreadingCollections&>(interfaceOf(ownship(), task)).collections, 2);
    EXPECT_THAT(log.records(), IsEmpty());
}

TEST_F(Lifecycle, AFailedLoadIsReportedAndLeavesNoState)
{
    // A syntax error, an error raised while the text runs, and an error object that is no string.
    // The '%1' must come through unchanged rather than be taken for a placeholder.
    std::pair<char const*, std::string> const cases[] = {
        {"x = = 1", "[string \"x = = 1\"]:1: unexpected symbol near '='"},
        {"error('%1', 0)", "%1"},
        {"error(true)", "(error object is a boolean value)"},
    };
    for (auto const& [text, message] : cases) {
        // The id is given as "Loose" but logged and found as "loose", so its case makes no
        // difference.
        auto const script = makeInterface({.scriptId = DtScriptId("Loose"), .text = text});
        EXPECT_FALSE(script->loadScript(false));
        EXPECT_EQ(log.warnings(), "LUA Script loose failed to load.\n");
        EXPECT_EQ(log.take(DtLogLevel::Fatal), "LUA Script loose failed to load: " + message + "\n");
        EXPECT_EQ(record(), "Script loose failed to load with error " + message);
        // A failed load is kept apart from a failed run: there is a record, but hasFailed() stays
        // false and there is no Lua state to call into.
        EXPECT_FALSE(script->hasFailed());
        EXPECT_EQ(script->getLuaState(), nullptr);
        EXPECT_FALSE(script->invokeInit());
    }
    EXPECT_FALSE(status().loaded);
}

TEST_F(Lifecycle, WithoutAnObjectOrATextNothingLoadsAndNothingIsSaid)
{
    EXPECT_FALSE(std::unique_ptr<DtScriptInterface>(DtLuaScriptInterfaceImpl::creator())->loadScript(false));

    auto const script = makeInterface({.scriptId = DtScriptId("loose")});
    script->setScriptId(DtScriptId("undefined"));
    EXPECT_FALSE(script->loadScript(false));
    EXPECT_EQ(script->getLuaState(), nullptr);
    EXPECT_THAT(log.records(), IsEmpty());
}

TEST_F(Lifecycle, OnlyAReloadStartsAfresh)
{
    auto const script = load(announcing({"shutdown", "disable"}));
    // The mark tells the old Lua state from a fresh one.
    Lua(*script).run("checkpointState.mark = true");
    // The script is already loaded, so this succeeds without touching the state: the mark stays
    // and no shutdown() is heard.
    EXPECT_TRUE(script->loadScript(false));
    EXPECT_EQ(Lua(*script).show("checkpointState"), "{mark=true}");
    EXPECT_EQ(log.infos(), "");

    EXPECT_TRUE(script->loadScript(true));
    EXPECT_EQ(Lua(*script).show("checkpointState"), "{}");
    script->processClearForReuse();
    EXPECT_EQ(script->getLuaState(), nullptr);
    // One pair comes from the reload, which shuts the old state down first, and the other from
    // processClearForReuse().
    EXPECT_EQ(log.infos(), "shutdown\ndisable\nshutdown\ndisable\n");
}

TEST_F(Lifecycle, AFailedScriptsTaskEndsWithFalse)
{
    int const task = start(ownship(), "failing", "function tick() error('no') end\n" + announcing({"shutdown"}));
    // The first tick fails and ends the task. The further steps show that it is not called again.
    step(3);
    EXPECT_EQ(ownship().taskController().subtask(task, DtTaskController::application)->outcome, DtTaskOutcome::Failed);
    EXPECT_EQ(log.infos(), "shutdown\n");
    // infos() has taken the shutdown line out, so the one record left is the error.
    EXPECT_EQ(log.records().size(), 1);
}

TEST_F(Lifecycle, AScriptHearsOfItsObjectsDeletionAndOthersKeepAnInvalidHandle)
{
    start(object("Hostile"), "doomed", announcing({"entityDestroyed", "shutdown"}));
    run("hostile = zyr:getSimObjectByName('Hostile'); uuid = hostile:getUUID()");
    sim().objectManager().deleteObject(object("Hostile").uuid());
    // Deletion waits for the next step, so the handle is still valid here.
    EXPECT_EQ(show("hostile:isValid()"), "true");
    step();
    EXPECT_EQ(log.infos(), "entityDestroyed\nshutdown\n");
    // The handle outlives its object: the name is now empty, but the UUID is kept.
    EXPECT_EQ(show("hostile:isValid(), hostile:getName(), hostile:getUUID() == uuid, hostile == this"),
              R"(false, "", true, false)");
}

TEST(Scenario, ScriptsAreShutDownWithItAndAnotherCanFollow)
{
    // Declared outside the loop so that it outlives the world, whose destruction is what makes the
    // script speak.
    LogCapture log;
    for (int scenario = 0; scenario < 2; ++scenario) {
        long const before = DtLuaScriptInterfaceImpl::liveInstances();
        {
            DtBuiltInWorld world;
            // The script looks up another object in shutdown(), so scripts must be shut down while
            // the objects still exist.
            world.startScript(
                *world.ownship().get(),
                {.scriptId = DtScriptId("last-words"),
                 .text = "function shutdown() zyr:printInfo(zyr:getSimObjectByName('Hostile'):getName()) end"});
            EXPECT_EQ(DtLuaScriptInterfaceImpl::liveInstances(), before + 1);
        }
        EXPECT_EQ(log.infos(), "Hostile\n");
        EXPECT_EQ(DtLuaScriptInterfaceImpl::liveInstances(), before);
        // The task type defined for the script must go with its world, since the factory is
        // reached without one and would carry it into the next scenario.
        EXPECT_FALSE(DtSimTask::factory().knows(DtTaskType("last-words")));
    }
}

} // namespace
