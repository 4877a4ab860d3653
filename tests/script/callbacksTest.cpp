/*
 * Drives the calls that the host makes into a script: text messages, the destruction of its entity
 * and callbacks after a set-data request. Messages enter through the entity's own interfaces or
 * the script's process methods, and the tests look at the log and at Lua globals for what came of
 * it. An error in a host callback fails the script, while one in a set-data callback is only
 * logged as a warning.
 */
#include "support/scriptTest.h"

#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/messageInterface.h"

namespace {

class Callbacks : public ScriptTest {
protected:
    Callbacks()
    {
        // An empty handler carries out set-mood, so that only the callbacks have an effect.
        sim().behaviours().sets[DtSetDataType("set-mood")].carryOut = [](auto&, auto const&) {};
    }

    void receiveText(DtUUID const& sender, DtString const& text)
    {
        DtTextReport report;
        report.setText(text);
        DtReportMessage message;
        message.setReport(report);
        message.setTransmitter(sender);
        ownship().messageInterface().receive(message);
    }

    void setMood(int level)
    {
        DtSetDataRequest request(DtSetDataType("set-mood"));
        request.registry().emplace<DtRwInt>("level", level);
        DtSetDataRequestMessage message;
        message.setSetDataRequest(request);
        ownship().setDataHandler().process(message);
    }
};

TEST_F(Callbacks, ATextArrivesWithItsSenderUntilTheScriptIsCleared)
{
    auto const script = load(R"(function receiveTextMessage(text, sender)
        zyr:printInfo(text .. " from " .. (sender:isValid() and sender:getName() or sender:getUUID())) end)");
    script->init();
    receiveText(object("Hostile").uuid(), "hello");
    receiveText(DtUUID("nobody"), "boo");
    script->processClearForReuse();
    // Loading the text defines the function again, yet messages stay cut off after the clear.
    script->loadScript(false);
    receiveText(DtUUID("nobody"), "unheard");
    EXPECT_EQ(log.infos(), "hello from Hostile\nboo from nobody\n");
}

TEST_F(Callbacks, ErrorsInHostCallbacksFailTheScriptButLeaveNoRecord)
{
    auto const script =
        load("function receiveTextMessage() error('a', 0) end function entityDestroyed() error('b', 0) end");
    receiveText(DtUUID(), "");
    EXPECT_THAT(log.errors(), StartsWith("Lua Script Error calling receiveTextMessage() (loose): a\n"));
    script->processEntityDestroyed();
    EXPECT_THAT(log.errors(), StartsWith("Lua Script Error calling entityDestroyed() (loose): b\n"));
    EXPECT_TRUE(script->hasFailed());
    EXPECT_FALSE(sim().scriptedTaskManager().status(script->scriptId()).error);
    EXPECT_EQ(lua_gettop(script->getLuaState()), 0);
}

TEST_F(Callbacks, APostSetDataCallbackGetsTheRequestUntilItIsRemoved)
{
    run(R"(seen = {}
           function always(request) table.insert(seen, request) end
           function once() table.insert(seen, "once"); zyr:removePostSetDataCallback("SET-MOOD", "once") end
           zyr:addPostSetDataCallback("Set-Mood", "always")
           zyr:addPostSetDataCallback("set-mood", "always")
           zyr:addPostSetDataCallback("set-mood", "once")
           zyr:addPostSetDataCallback("set-other", "always"))");
    // The first set runs always just one time, although it was added twice under two spellings,
    // and then once, which removes itself while the callbacks are running. The second set finds
    // always alone.
    setMood(1);
    setMood(2);
    EXPECT_EQ(show("seen"), R"({{level=1}, "once", {level=2}})");
}

TEST_F(Callbacks, AFailingPostSetDataCallbackIsOnlyAWarning)
{
    run("zyr:addPostSetDataCallback('set-mood', 'absent')");
    setMood(1);
    EXPECT_THAT(log.warnings(), testing::MatchesRegex("Caught exception 'attempt to call a nil value.*' "
                                                      "executing lua function 'absent'.\n"));
    EXPECT_FALSE(script().hasFailed());
    EXPECT_EQ(lua_gettop(script().getLuaState()), 0);

    // Loading the script anew drops the callback, so the second set has nothing to warn of.
    script().loadScript(true);
    setMood(2);
    EXPECT_THAT(log.records(), IsEmpty());
}

TEST_F(Callbacks, ACallbackMayExecuteSetsButNotWithoutEnd)
{
    run(R"(function branch(request)
               calls = calls + 1
               assert(calls < 10000)
               if request.speed < limit then
                   for _ = 1, branches do zyr:executeSetData("set-speed", {speed = request.speed + 1}) end
               end
           end
           function witness(request) witnessed = request.speed end
           zyr:addPostSetDataCallback("set-speed", "branch")
           zyr:addPostSetDataCallback("set-speed", "witness"))");
    auto const execute = [this](std::string const& limitAndBranches) {
        run("calls, witnessed, limit, branches = 0, nil, " + limitAndBranches);
        run("zyr:executeSetData('set-speed', {speed = 1})");
        return show("calls, witnessed");
    };

    // The error at the greatest depth must end every branch around it. If it stopped one level
    // only, each level would go on to its second set and the calls would double with every level.
    // The witness of the outermost set still runs, last, and records 1.
    EXPECT_THAT(execute("math.huge, 2"), testing::MatchesRegex("1[0-9][0-9], 1"));
    std::string const warnings = log.warnings();
    EXPECT_THAT(warnings, StartsWith("Caught exception 'modules, callbacks or sets are nested too deeply"));
    // One warning fits in 500 characters; one for each of the hundred levels or more would not.
    EXPECT_LT(warnings.size(), 500) << warnings;
    EXPECT_FALSE(script().hasFailed());

    // Speeds 1 to 10 with two sets each make 1 + 2 + 4 and so on up to 512, in all 1023 calls. The
    // chain of 150 below stays within the depth allowed.
    EXPECT_EQ(execute("10, 2"), "1023, 1");
    EXPECT_EQ(execute("150, 1"), "150, 1");
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(Callbacks, AnotherLanguagesFunctionIsNotCalled)
{
    struct Foreign : DtScriptInterface::DtScriptFunctionReference {
        bool operator<(DtScriptFunctionReference const&) const override { return false; }
    };
    // The reference is accepted here, and its kind is checked only when a set calls for it.
    script().addPostSetDataCallback(DtSetDataType("set-mood"), DtScriptInterface::FunctionReference(new Foreign));
    setMood(1);
    EXPECT_EQ(log.warnings(), "DtLuaScriptInterfaceImpl::invokePostSetDataCallback attempt" + std::string(16, ' ') +
                                  "to invoke callback using non-lua function reference.\n");
}

} // namespace
