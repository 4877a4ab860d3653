/*
 * Saves the variables of a script as text and restores them, both on a bare interface and through
 * a running task. A restore runs the script's text in a fresh state, lays the saved values over
 * the result and then calls loadState(); outside checkpoint mode the save takes the globals, in
 * that mode checkpointState alone. The tests also follow what must outlast the change of script,
 * such as settings, callbacks, subtasks and open questions, and what a failure at either end does
 * to the script or its task.
 */
#include "support/scriptTest.h"

#include "host/sim/scripting/scriptServices.h"
#include "host/sim/tasks/runningScript.h"
#include "host/sim/tasks/taskController.h"
#include "zyrLua/luaObjectSerializer.h"
#include "zyrLua/luaScriptInterfaceExtension.h"

namespace {

constexpr char cannotSave[] = "Unable to save lua variables in script: loose.\n";
constexpr char cannotLoad[] = "Failed to load variables from OOB to lua environment in script loose.\n";

class Checkpoints : public ScriptTest {
protected:
    /// The text, or "null".
    static std::string save(DtScriptInterface& script)
    {
        std::unique_ptr<DtReaderWriter> const saved(script.saveState());
        if (!saved)
            return "null";
        EXPECT_EQ(saved->name(), "DtLuaState");
        return dynamic_cast<DtRwString&>(*saved).value();
    }

    static bool restore(DtScriptInterface& script, std::string const& text)
    {
        DtRwString const saved("DtLuaState", text);
        return script.loadState(&saved);
    }

    std::string fatals() { return log.take(DtLogLevel::Fatal); }
    DtTaskOutcome outcomeOf(int task)
    {
        return ownship().taskController().subtask(task, DtTaskController::application)->outcome;
    }
};

TEST_F(Checkpoints, GlobalsComeBackOverAFreshRunOfTheText)
{
    auto const script = load(R"(
        count, defaults = 0, {a = 1}
        function saveState() packed = count * 2 end
        function loadState() seen = {count, packed} end
        function shutdown() zyr:printInfo("shutdown") end)");
    Lua(*script).run("count, defaults = 3, {b = 2}");
    // The script's saveState() runs before the globals are written, so packed = 6 is in the text,
    // while the values set on the next line are not.
    std::string const text = save(*script);
    Lua(*script).run("count, later = 4, true");

    ASSERT_TRUE(restore(*script, text));
    // The script's loadState() already sees the saved 3 and 6. The saved defaults merge into the
    // table from the text, and later is gone with the old state.
    EXPECT_EQ(Lua(*script).show("seen, defaults, later"), "{3, 6}, {a=1, b=2}, nil");
    EXPECT_EQ(log.infos(), "shutdown\n");

    ASSERT_TRUE(script->loadState(nullptr));
    EXPECT_EQ(Lua(*script).show("seen"), "{0}");
}

TEST_F(Checkpoints, CheckpointModeSavesItsTableAlone)
{
    auto const script = load("zyr:setCheckpointMode(true); scratch = 0");
    Lua(*script).run("scratch, checkpointState.count = 1, 3");
    std::string const text = save(*script);
    // An entry is a key and a value, each with its type in front, closed by a bar. Only the table
    // is saved, so scratch returns to the 0 of the text.
    EXPECT_EQ(text, "string:checkpointState:table:{string:count:number:3:|}:|");

    ASSERT_TRUE(restore(*script, text));
    EXPECT_EQ(Lua(*script).show("scratch, count, checkpointState"), "0, nil, {count=3}");
    EXPECT_EQ(save(*script), text);
}

TEST_F(Checkpoints, SavedGlobalsFillTheTableOfAScriptThatHasTakenToCheckpointMode)
{
    auto const script =
        load("zyr:setCheckpointMode(true); for _, k in ipairs{'a', 'b', 'c'} do checkpointState[k] = 0 end");
    ASSERT_TRUE(restore(*script, "string:a:number:1:|string:b::|string:checkpointState:table:{}:|string:d:number:2:|"));
    // The table takes a = 1 from the saved globals and loses b, saved as nil. It keeps its 0 for
    // c, which was not saved, while d, a name it lacks, becomes a global only.
    EXPECT_EQ(Lua(*script).show("checkpointState, c, d"), "{a=1, c=0}, 0, 2");

    EXPECT_FALSE(restore(*script, "string:a:number:1:|string:checkpointState:table:{"));
    // The text breaks off after a: the global has its value already, but the table was not
    // touched.
    EXPECT_EQ(Lua(*script).show("checkpointState.a, a"), "0, 1");
}

TEST_F(Checkpoints, ExtensionsGetTheirGlobalsBackOutsideCheckpointMode)
{
    struct Extension : DtLuaScriptInterfaceExtension {
        void attach(DtZyrObject*, DtString const&, lua_State* state) override
        {
            // io.stdout is a userdata of one Lua state, so device can equal it after a checkpoint
            // only if it was set in that same state.
            luabind::globals(state)["device"] = luabind::object(luabind::globals(state)["io"]["stdout"]);
        }
        void detach() override {}
    };
    ownship().scriptExtensions.push_back(
        {[](void*) -> DtLuaScriptInterfaceExtension* { return new Extension; }, nullptr});
    checkpoint();
    EXPECT_EQ(show("device == io.stdout"), "true");
}

TEST_F(Checkpoints, AFailedSaveHandsNothingOut)
{
    EXPECT_EQ(save(*makeInterface({.scriptId = DtScriptId("loose"), .text = ""})), "null");
    EXPECT_EQ(fatals(), "");

    auto const script = load("function saveState() error('no matter') end");
    EXPECT_NE(save(*script), "null");
    EXPECT_THAT(log.errors(), HasSubstr("calling saveState()"));

    // With checkpointState itself this makes 1001 nested tables, too deep to save in either mode.
    Lua(*script).run("for _ = 1, 1000 do checkpointState.deep = {checkpointState.deep} end");
    for (bool const mode : {false, true}) {
        script->luaSetCheckpointMode(mode);
        EXPECT_EQ(save(*script), "null");
        EXPECT_EQ(fatals(), cannotSave);
    }
}

TEST_F(Checkpoints, AFailedRestoreGoesOnButSaysSo)
{
    auto const script = load("function loadState() assert(not broken); seen = {a} end");
    // Each failure must give false and one fatal log entry and still reach loadState(), whose seen
    // shows how much came back.
    auto const expectFailure = [&](bool result, char const* seen) {
        EXPECT_FALSE(result);
        EXPECT_EQ(fatals(), cannotLoad);
        EXPECT_EQ(Lua(*script).show("seen"), seen);
    };
    expectFailure(restore(*script, "string:a:number:1:|string:b:"), "{1}");
    DtRwInt const noString("DtLuaState");
    expectFailure(script->loadState(&noString), "{}");
    // An exception from a deserializer must end as an ordinary failed restore.
    DtLuaObjectSerializer::instance()->registerDeserializerFunc(
        "Foo", [](lua_State*, DtString const&, DtString const&) -> luabind::object { throw std::length_error("foo"); });
    expectFailure(restore(*script, "string:a:Foo::|"), "{}");

    EXPECT_FALSE(restore(*script, "string:broken:boolean:true:|"));
    EXPECT_THAT(log.errors(), HasSubstr("calling loadState()"));

    DtLuaObjectSerializer::setFactory(nullptr);
    DtLuaScriptInterfaceImpl::addKeyToIgnore("a");
    DtLuaScriptInterfaceImpl::removeKeyToIgnore("a");
    expectFailure(restore(*script, "string:a:number:1:|"), "{}");
    EXPECT_EQ(save(*script), "null");
    EXPECT_EQ(fatals(), cannotSave);

    EXPECT_FALSE(restore(*makeInterface({.scriptId = DtScriptId("loose"), .text = "error()"}), ""));
}

TEST_F(Checkpoints, LockedGlobalsFailTheRestoreAndNothingElse)
{
    auto const script = load(R"(
        zyr:setCheckpointMode(true)
        checkpointState.a = 1
        setmetatable(_G, {__index = function() error("undeclared") end, __newindex = function() error("locked") end}))");
    // checkpointState exists before the globals are locked, so reading or writing it calls neither
    // metamethod.
    EXPECT_TRUE(restore(*script, save(*script)));
    EXPECT_FALSE(restore(*script, "string:checkpointState:table:{}:|"));
    EXPECT_EQ(fatals(), cannotLoad);
    EXPECT_EQ(script->luaStackSize(), 0);
}

TEST_F(Checkpoints, WhatInitAskedOfTheHostOutlastsWhatTheTextAsks)
{
    // The text asks for one set of things and init() for another, and each restore runs the text
    // again. Its checkpoint mode, period of 0 and early callback must not come back, nor may the
    // mode that the old script sets in shutdown() carry over.
    int const task = start(ownship(), "patrol", R"(
        zyr:setCheckpointMode(true); zyr:setTickPeriod(0)
        zyr:addPostSetDataCallback("set-speed", "early")
        ticks, heard = 0, {}
        function early() table.insert(heard, "early") end
        function late() table.insert(heard, "late") end
        function init()
            zyr:setCheckpointMode(false); zyr:setTickPeriod(1)
            zyr:removePostSetDataCallback("set-speed", "early")
            zyr:addPostSetDataCallback("set-speed", "late")
        end
        function tick() ticks = ticks + 1 end
        function loadState() zyr:setTickWhilePaused(true) end
        function shutdown() zyr:setCheckpointMode(true) end)");
    for (int i = 0; i < 5; ++i) {
        step(5);
        checkpoint(ownship(), task);
    }
    Lua const lua(interfaceOf(ownship(), task));
    // ticks is a plain global, saved only because init() turned checkpoint mode off; in that mode
    // each restore would set it back to 0.
    EXPECT_EQ(lua.number("ticks"), 3);
    EXPECT_TRUE(interfaceOf(ownship(), task).settings().tickWhilePaused);

    lua.run("zyr:sendSetData(this, 'set-speed', {speed = 1})");
    step(2);
    EXPECT_EQ(lua.show("heard"), R"({"late"})");
}

TEST_F(Checkpoints, ATaskGoesOnWithItsSubtaskWhateverTheOldScriptDoesAtShutdown)
{
    int const task = start(ownship(), "walk", R"(
        function init()
            goal = this:getLocation3D():addVector3D(Vector3D(20, 0, 0))
            move = zyr:startSubtask("move-to", {location = goal, speed = 5})
        end
        function tick()
            if zyr:isSubtaskComplete(move) then
                zyr:endTask(zyr:subtaskResult(move) and this:getLocation3D():distanceToLocation3D(goal) < 5)
            end
        end
        function shutdown() zyr:stopAllSubtasks() end
        function disable() if not zyr:isSubtaskComplete(move) then zyr:endTask(false) end end)");
    for (int i = 0; i < 3; ++i) {
        // The old script's shutdown() would stop the move and its disable() would fail the task,
        // so neither may touch the subtask that the new script goes on with.
        checkpoint(ownship(), task);
        step(4);
    }
    EXPECT_EQ(outcomeOf(task), DtTaskOutcome::Running);
    step(40);
    EXPECT_EQ(outcomeOf(task), DtTaskOutcome::Succeeded);
    EXPECT_EQ(log.warnings() + log.errors(), "");
}

TEST_F(Checkpoints, AQuestionStaysOpen)
{
    run(R"(question = zyr:askUserQuestion("Fire?", "", {"Yes", "No"}, 0)
           function shutdown()
               zyr:cancelUserQuestion(question)
               zyr:askUserQuestion("Leave?", "", {"Yes"}, 0)
           end)");
    checkpoint();
    EXPECT_EQ(sim().scriptServices().waitingQuestions().size(), 1);
    // The old script's shutdown() cancels this question and asks another, yet the first must still
    // wait, alone, and take answer 2.
    EXPECT_TRUE(sim().scriptServices().answerQuestion(1, 2));
    EXPECT_EQ(number("zyr:statusOfUserQuestion(question)"), 2);
}

TEST_F(Checkpoints, ATaskOutlivesAFailedSaveButNotAFailedRestore)
{
    int const task = start(ownship(), "fragile", "");
    auto& running = dynamic_cast<DtRunningScript&>(*ownship().taskController().runningTask(task));
    // 1001 nested tables make the save fail, and the old script must run on undisturbed.
    Lua(*running.scriptInterface()).run("for _ = 1, 1001 do deep = {deep} end");
    EXPECT_FALSE(running.checkpoint());
    step();
    ASSERT_EQ(outcomeOf(task), DtTaskOutcome::Running);

    Lua(*running.scriptInterface()).run("deep = Vector3D(1, 2, 3)");
    // Now the save works, but the vector cannot be made again because its creator returns null, so
    // the restore fails and the task with it.
    DtLuaObjectSerializer::instance()->registerCreatorFunc("Vector3D",
                                                           []() -> DtAsciiSerializable* { return nullptr; });
    EXPECT_FALSE(running.checkpoint());
    step();
    EXPECT_EQ(outcomeOf(task), DtTaskOutcome::Failed);
}

} // namespace
