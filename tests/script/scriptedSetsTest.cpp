/*
 * Tests sets that are scripts themselves: a request starts the script, which does its work and
 * then calls endSet(). defineTurn() defines such a set and lets the test's script enter in "heard"
 * each one that it is told of. That news comes when a set has ended, not when it starts, and not
 * at all if it fails. The cases therefore read order and success from "heard", and errors from the
 * log.
 */
#include "support/scriptTest.h"

#include "host/sim/scripting/scriptedTaskManager.h"

namespace {

class ScriptedSets : public ScriptTest {
protected:
    /// Defines the set "turn". The test's script notes each time that it hears of one, with the heading that it sees.
    void defineTurn(std::string const& text)
    {
        // The helper turn() is local but stands in the same chunk as the text, so the text can
        // call it.
        sim().scriptedTaskManager().define(
            {.scriptId = DtScriptId("turn"),
             .text =
                 "local function turn() zyr:executeSetData('set-heading', {heading = setParameters.to}) end\n" + text,
             .kind = DtScriptKind::set,
             .variables = {{"to", "real"}, {"line", "separator"}, {"by-whom", "string"}, {"id", "integer", true}}});
        // Starts with an empty list each time, so a case may define the set again in a loop.
        run(R"(heard = {}
               function note(request) table.insert(heard, {request.to, this:getHeading()}) end
               zyr:addPostSetDataCallback("turn", "note"))");
    }
};

TEST_F(ScriptedSets, OneThatEndsInInitIsOverWhenTheCallReturns)
{
    defineTurn("function init() turn() zyr:endSet() end function shutdown() zyr:printInfo('over') end");
    run("zyr:executeSetData('turn', {to = 2})");
    // The set has ended and the callback has run before executeSetData() returns, and the heading
    // was already 2 by then.
    EXPECT_EQ(show("heard"), "{{2, 2}}");
    EXPECT_EQ(log.infos(), "over\n");

    run("zyr:sendSetData(this, 'turn', {to = 3})");
    step(2);
    EXPECT_EQ(show("heard"), "{{2, 2}, {3, 3}}");

    // Also for a caller that has asked to end.
    start(ownship(), "brief",
          "function init() zyr:endTask(true) zyr:executeSetData('turn', {to = 1}) this:getName() end");
    EXPECT_EQ(show("heard[3]"), "{1, 1}");
}

TEST_F(ScriptedSets, OneThatTakesItsTimeIsHeardOfWhenItEnds)
{
    defineTurn("function init() zyr:printInfo('init') end function tick() turn() zyr:endSet() end");
    run("zyr:executeSetData('turn', {to = 2})");
    EXPECT_EQ(log.infos(), "init\n");
    // init() has run within the call, but the set is still at work, so nothing is heard until a
    // tick ends it.
    EXPECT_EQ(show("heard"), "{}");
    step(2);
    EXPECT_EQ(show("heard"), "{{2, 2}}");
}

TEST_F(ScriptedSets, OneThatFailsIsNotHeardOf)
{
    // Failures at each stage: a syntax error, an error while loading, then in init(), tick() and
    // shutdown(). Two of them come after endSet(), which does not make up for a later error.
    for (char const* const text : {"function init(", "error('text')", "function init() zyr:endSet() error('init') end",
                                   "tick = error", "function init() zyr:endSet() end shutdown = error"}) {
        defineTurn(text);
        run("zyr:executeSetData('turn', {to = 2})");
        step(2);
        EXPECT_EQ(show("heard"), "{}") << text;
        // Failed loads are logged as fatal and failed calls as errors, so both are joined and
        // either will do.
        EXPECT_NE(log.errors() + log.take(DtLogLevel::Fatal), "") << text;
    }
}

TEST_F(ScriptedSets, EndSetEndsTheOneThatCallsIt)
{
    defineTurn(R"(function receiveTextMessage(text) if text == "end " .. setParameters.to then zyr:endSet() end end
                  function onSpeed(request) if request.speed == setParameters.to then zyr:endSet() end end
                  function init() zyr:addPostSetDataCallback("set-speed", "onSpeed") end)");
    // Three sets run side by side, each with its own "to". The message ends the one with 3.
    run("for to = 1, 3 do zyr:executeSetData('turn', {to = to}) end zyr:sendMessage(this, 'end 3')");
    step(2);
    run("zyr:executeSetData('set-speed', {speed = 2})");
    step();
    // The set with 3 ended first and the one with 2 after it, by its callback on set-speed. The
    // one with 1 still runs, so two are heard of.
    EXPECT_EQ(show("#heard, heard[1][1], heard[2][1]"), "2, 3, 2");
}

TEST_F(ScriptedSets, MayExecuteThemselvesToAnEnd)
{
    defineTurn(R"(function init()
                      if setParameters.to > 0 then zyr:executeSetData("turn", {to = setParameters.to - 1}) end
                      zyr:endSet()
                  end)");
    run("zyr:executeSetData('turn', {to = 30})");
    // Each set starts the next before it ends, so the innermost, with 0, is heard of first and the
    // outermost, with 30, last. That makes 31.
    EXPECT_EQ(show("#heard, heard[1][1], heard[31][1]"), "31, 0, 30");
    EXPECT_THAT(log.records(), IsEmpty());
}

TEST_F(ScriptedSets, WithoutAnEndTheyAllFailWithOneWarning)
{
    // None of these stops by itself, so the limit on nesting has to. pcall() must not let a set
    // carry on past it, and those that call again() twice must not branch anew at each level on
    // the way back.
    for (std::string const text : {
             "function init() again() zyr:endSet() end",
             "function init() again() again() zyr:endSet() end",
             "function init() pcall(again) pcall(again) zyr:endSet() end",
             "function init() pcall(again) pcall(again) end",
             "again() again()",
             "pcall(again) pcall(again)",
             "function init() zyr:endSet() end function shutdown() pcall(again) again() end",
         }) {
        SCOPED_TRACE(text);
        // A set that survived would say so in its tick, which is why a step follows the call.
        defineTurn("local function again() zyr:executeSetData('turn', {to = 1}) end "
                   "function tick() zyr:printInfo('left over') end " +
                   text);
        run("zyr:executeSetData('turn', {to = 1})");
        step();
        EXPECT_EQ(log.warnings(), "Cannot apply turn: modules, callbacks or sets are nested too deeply\n");
        EXPECT_THAT(log.records(), IsEmpty());
        EXPECT_EQ(show("heard"), "{}");
    }
}

TEST_F(ScriptedSets, ThoseThatRenewThemselvesHoldUpNeitherAStepNorADeletion)
{
    // Each end of such a set starts another one, from shutdown() or entityDestroyed(). Its turn()
    // also sets the heading, which calls stop() in any set that is listening.
    defineTurn(R"(function init() zyr:addPostSetDataCallback("set-heading", "stop") end
                  function stop() zyr:endSet() end
                  function entityDestroyed() zyr:executeSetData("turn", {to = 1}) end
                  function shutdown() zyr:executeSetData("turn", {to = 1}) turn() end)");
    run("zyr:executeSetData('turn', {to = 1}) zyr:executeSetData('set-heading', {heading = 0})");
    // Has to return although each set that stops leaves a successor. The same goes for the step
    // that carries out the deletion.
    step();
    run("zyr:deleteObject(this)");
    step();
    EXPECT_FALSE(world.ownship().isValid());
}

TEST_F(ScriptedSets, AMisspeltKeyListsTheParameters)
{
    defineTurn("");
    // The list leaves out the separator and "id", whose definition has the extra flag, and writes
    // "by-whom" as a Lua name with an underscore.
    EXPECT_THAT(errorOf("zyr:executeSetData('turn', {too = 2})"),
                testing::EndsWith("too\n  Available Parameters: to, by_whom"));
}

} // namespace
