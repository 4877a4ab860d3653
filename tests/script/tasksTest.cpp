/*
 * Runs Lua scripts against a small simulated world and checks how tasks, sets and reactive scripts
 * start, report, interrupt each other and end. A test defines or starts scripts, orders work
 * through the zyr object, advances the clock with step(), and then compares task states, object
 * states and the printed log. One step is a tenth of a second of simulated time, which the step
 * counts below rely on. Task numbers live in Lua globals, so a later line of C++ can ask about
 * them by name. Reading log.infos() also empties it, so each reading covers only what was printed
 * since the one before.
 */
#include "support/scriptTest.h"

#include "host/sim/objects/equipment.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/objects/objectStatus.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/messageInterface.h"
#include "host/sim/tasks/taskController.h"

#include <numbers>

namespace {

// The line printed by init marks the moment the script starts, so the log shows whether a text was
// delivered before or after it.
constexpr char listener[] = R"(
    function init() zyr:printInfo("init") end
    function receiveTextMessage(text, sender) zyr:printInfo(text .. " from " .. sender:getName()) end)";

// Gives each test a script on the ownship whose globals hold the other objects, a wait too long to
// finish by itself, and a Lua function that puts the state of task numbers into words. The helpers
// evaluate Lua expressions, so they take names such as "move" rather than the numbers themselves.
class Tasks : public ScriptTest {
protected:
    Tasks()
    {
        // The asserts hold the task and subtask queries to the same answers for every number,
        // whether the work is local or sent. The words are joined without a space, so a number
        // that was both running and canceled would show as "runningcanceled" and fail the
        // comparison.
        run(R"(carrier, hostile = zyr:getSimObjectByName("Carrier"), zyr:getSimObjectByName("Hostile")
               long = {duration = 1000}
               function status(...)
                   local words = {}
                   for i, number in ipairs{...} do
                       assert(zyr:isTaskRunning(number) == zyr:isSubtaskRunning(number))
                       assert(zyr:taskResult(number) == zyr:subtaskResult(number))
                       words[i] = (zyr:isSubtaskRunning(number) and "running" or "")
                           .. (zyr:isSubtaskCanceled(number) and "canceled" or "")
                           .. (zyr:isSubtaskComplete(number) and (zyr:subtaskResult(number) and "done" or "failed") or "")
                   end
                   return table.concat(words, ",")
               end)");
    }

    /// What has become of the subtasks with those numbers. Nothing for one that is unknown.
    std::string status(std::string const& numbers)
    {
        // The argument is pasted in as a Lua argument list, so "move, lost" gives two words with a
        // comma between. A nil among them ends the list early, because ipairs stops there.
        return luabind::object_cast<std::string>(value("status(" + numbers + ")"));
    }

    // Asks the receiving object's own controller, not the sender's record, so it can tell whether
    // work goes on after the sender has ended.
    bool isRunningOn(char const* name, char const* number)
    {
        return object(name).taskController().runningTask(luabind::object_cast<int>(value(number)));
    }

    void define(DtScriptDefinition const& script) { sim().scriptedTaskManager().define(script); }
    DtSimObjectStateRepository& stateOf(char const* name) { return object(name).stateRepository(); }
};

// The destination is 500 m above the ground, as the third component counts downwards, yet the
// mover has to arrive at the ground point beneath it.
TEST_F(Tasks, MoveToFollowsTheGroundAtItsSpeedAndStops)
{
    DtLocation3D const destination = world.groundAt(0, 100);
    setGlobal("aboveDestination", destination.addVector3D({0, 0, -500}));
    run("move = zyr:startSubtask('move-to', {location = aboveDestination, speed = 4})");

    // 125 steps are 12.5 s, which at 4 m/s is 50 m, half of the way east. The remaining 50 m take
    // another 125 steps, and the one step more lets the task report its end.
    step(125);
    EXPECT_LT(stateOf("Ownship").location().distanceToLocation3D(world.groundAt(0, 50)), 0.05);
    EXPECT_NEAR(stateOf("Ownship").heading(), std::numbers::pi / 2, 1e-3);
    EXPECT_NEAR(stateOf("Ownship").velocity.getEast(), 4, 0.01);
    EXPECT_EQ(status("move"), "running");

    step(126);
    EXPECT_EQ(status("move"), "done");
    EXPECT_LT(stateOf("Ownship").location().distanceToLocation3D(destination), 1e-3);
    EXPECT_EQ(stateOf("Ownship").velocity, DtVector3D());
}

// The ordered speed of 1000 is far above what either object can do, so the distance covered in
// each step shows the limit at work, on a slope as well as straight up and down.
TEST_F(Tasks, MoveToReachesItsDestinationWithinTheMaxSpeed)
{
    // The tank starts in the air, and drives down the pond's steep bank.
    stateOf("Hostile").setLocation(world.groundAt(-300, -330).addVector3D({0, 0, -50}));
    // Both drone destinations are measured from this first position. The second flight begins
    // where the first ended, 100 m higher, so it goes 60 m north and 120 m down, about 134 m in
    // all.
    DtLocation3D const aloft = stateOf("Drone").location();
    struct Case {
        char const* name;
        DtLocation3D destination;
        double maxSpeed;
    };
    for (auto const& [name, destination, maxSpeed] :
         {Case{"Hostile", world.groundAt(-300, -450), 18}, Case{"Drone", aloft.addVector3D({0, 0, -100}), 15},
          Case{"Drone", aloft.addVector3D({60, 0, 20}), 15}}) {
        setGlobal("mover", DtScriptZyrObject(object(name)));
        setGlobal("destination", destination);
        run("move = zyr:sendTask(mover, 'move-to', {location = destination, speed = 1000})");
        stepUntil("mover:getSpeed() > 0", 3);
        // The distance is measured in three dimensions, so a steep path may not be covered any
        // faster than a level one. At 18 m/s a step is 1.8 m and the 50 steps are 90 m, which ends
        // short of the 120 m or more to the destination. The drone's 75 m likewise stay within its
        // 100 m and 134 m.
        for (int i = 0; i < 50; ++i) {
            DtLocation3D const before = stateOf(name).location();
            EXPECT_LE(number("mover:getSpeed()"), maxSpeed) << name;
            step();
            EXPECT_NEAR(stateOf(name).location().distanceToLocation3D(before), maxSpeed / 10, 1e-4) << name;
        }
        stepUntil("zyr:taskResult(move)", 50);
        EXPECT_LT(stateOf(name).location().distanceToLocation3D(destination), 1e-3) << name;
    }
}

// Destroying the ownship and taking away the carrier's mobility must both end a move under way,
// and a move ordered afterwards must fail as well.
TEST_F(Tasks, AWreckOrAMobilityKillStaysWhereItIsAndFailsItsMove)
{
    setGlobal("there", world.groundAt(500, 0));
    run(R"(walk = zyr:startSubtask("move-to", {location = there})
           drive = zyr:sendTask(carrier, "move-to", {location = there}))");
    step(5);
    run("this:setDestroyed()");
    object("Carrier").status().mobilityKilled = true;
    // The positions are kept as printed text, so the comparison after the steps needs no
    // tolerance. The second variable is built from the first, so their order matters.
    std::string const state = "this:getLocation3D(), carrier:getLocation3D()", before = show(state);
    step(2);
    run("again = zyr:startSubtask('move-to', {location = there})");
    step(2);
    EXPECT_EQ(status("walk, drive, again"), "failed,failed,failed");
    EXPECT_EQ(show(state), before);
    EXPECT_EQ(show("this:getSpeed(), carrier:getSpeed()"), "0, 0");
    EXPECT_THAT(log.warnings(), HasSubstr("too damaged to move"));
}

// The move that is pushed out counts as failed, not canceled, since nobody stopped it by number.
// The set is executed right after the second move is started, and must hold for that move.
TEST_F(Tasks, ALaterMoveTakesOverAtTheOrderedSpeed)
{
    setGlobal("north", world.groundAt(500, 0));
    setGlobal("east", world.groundAt(0, 500));
    run("first = zyr:startSubtask('move-to', {location = north})");
    step();
    run("second = zyr:startSubtask('move-to', {location = east}) zyr:executeSetData('set-speed', {speed = 2})");
    step(2);
    EXPECT_EQ(status("first, second"), "failed,running");
    EXPECT_NEAR(stateOf("Ownship").velocity.getEast(), 2, 0.01);

    // Stopping the move must also bring the object to rest, or it would drift on at 2 m/s with no
    // task in charge.
    run("zyr:stopSubtask(second)");
    step();
    EXPECT_EQ(stateOf("Ownship").velocity, DtVector3D());
}

// In Lua 0/0 is not a number and 1/0 is infinite, and neither raises an error by itself. Such
// values have to be caught when the task starts, before they reach the object's position, which is
// compared exactly at the end.
TEST_F(Tasks, NumbersThatMakeNoSenseFailTheTaskAndLeaveTheObjectAlone)
{
    DtLocation3D const before = stateOf("Ownship").location();
    setGlobal("there", world.groundAt(50, 0));
    for (auto const& [arguments, reason] : Lua::Cases{
             {"'move-to', {}", "location is missing"},
             {"'move-to', {location = Location3D(0/0, 0, 0)}", "location must be finite"},
             {"'move-to', {location = Vector3D(1/0, 0, 0)}", "location must be finite"},
             {"'move-to', {location = there, speed = 0/0}", "speed must be finite"},
             {"'move-to', {location = there, speed = -1}", "speed must be finite"},
             {"'wait', {duration = 1/0}", "duration must be finite"},
         }) {
        run("task = zyr:startSubtask(" + arguments + ")");
        step();
        EXPECT_EQ(status("task"), "failed") << arguments;
        EXPECT_THAT(log.warnings(), HasSubstr(reason));
    }
    EXPECT_EQ(stateOf("Ownship").location(), before);
}

// A finished subtask keeps its result until the cleanup. The scripted task is found as "give_up"
// though it was defined as "give-up", and "Wait" is found in spite of its capital.
TEST_F(Tasks, KeepsARecordOfEachSubtaskUntilCleanedUp)
{
    define({.scriptId = DtScriptId("give-up"), .text = "function tick() zyr:endTask(false) end"});
    run(R"(short, failing = zyr:startSubtask("wait", {duration = 1}), zyr:startSubtask("give_up", {})
           stopped, going = zyr:startSubtask("wait", long), zyr:startSubtask("Wait", long)
           zyr:stopSubtask(stopped) zyr:stopSubtask(999))");
    // A wait of one second needs ten steps, so after nine it still runs. The number 999 was never
    // given out, so stopping it does nothing and its word is empty, which leaves the comma at the
    // end.
    step(9);
    EXPECT_EQ(status("short, failing, stopped, going, 999"), "running,failed,canceled,running,");
    step();
    // Stopping a subtask that is already complete must not turn its result into a cancellation.
    run("zyr:stopSubtask(short)");
    EXPECT_EQ(status("short"), "done");

    // Only the records of subtasks that no longer run are dropped, so the one still going can be
    // asked about afterwards.
    run("zyr:cleanupInactiveSubtaskStatus()");
    EXPECT_EQ(status("short, failing, stopped, going"), ",,,running");
}

TEST_F(Tasks, RefusesBadRequests)
{
    // These calls raise a Lua error. The first passes 7 where a table belongs and still gets the
    // message about self, so the receiver is checked before the parameters.
    expectErrors({
        {"zyr:sendTask(this, 'wait', 7)", "sendTask: Cannot send task to self."},
        {"zyr:sendRadioTask(carrier, 'Fly', {})", "SendTask: Task type not found: Fly"},
        {"zyr:startSubtask('Fly', {})", "StartSubtask: Task type not found: Fly"},
        {"zyr:sendEmbeddedEntityTask('drone', 'Fly', {})", "sendEmbeddedEntityTask: Task type not found: Fly"},
        {"zyr:sendEmbeddedEntitySet('drone', 'Wait', {})", "sendEmbeddedEntitySet: Set type not found: Wait"},
    });
    // Parameters that are not a table give -1 instead of an error, even for the unknown type
    // "fly", so they are looked at before the type. Availability ignores case but does not take
    // "move_to" for "move-to".
    expectShown({
        {"zyr:sendTask(carrier, 'fly', 7), zyr:startSubtask('fly', nil)", "-1, -1"},
        {"zyr:sendEmbeddedEntityTask('drone', 'fly', ''), zyr:sendEmbeddedEntitySet('drone', 'fly', '')", "-1, -1"},
        {"zyr:isTaskAvailable('Move-To'), zyr:isTaskAvailable('move_to'), zyr:isTaskAvailable('test')",
         "true, false, true"},
        {"zyr:isSetAvailable('Set-Speed'), zyr:isSetAvailable('wait')", "true, false"},
    });
}

// Two scripts on different objects work together through a task, its parameters, texts and a set.
// The follower ends with the result of its own move, the leader with the result of the follower's
// task, so success has to pass through both to reach the last check.
TEST_F(Tasks, ALeaderSendsAFollowerOffAndHearsBack)
{
    define({.scriptId = DtScriptId("follower"),
            .text = R"(
        function init() move = zyr:startSubtask("move-to", {location = taskParameters.post}) end
        function receiveTextMessage(text, sender) zyr:printInfo(sender:getName() .. " says " .. text) end
        function tick()
            if zyr:isSubtaskComplete(move) then
                zyr:sendRadioMessage(taskParameters.leader, "in position")
                zyr:endTask(zyr:subtaskResult(move))
            end
        end)",
            .variables = {{"post", "location"}, {"leader", "simulationobject"}}});
    // The leader looks at its order once a second. The global "hurried" lets the text and the set
    // go out only once, and the speed of 20 gets the carrier there within the 3.5 s that are
    // stepped.
    int const leader = start(ownship(), "leader", R"(
        local follower = zyr:getSimObjectByName("Carrier")
        function init()
            order = zyr:sendTask(follower, "follower", {post = this:getLocation3D(), leader = this})
            zyr:setTickPeriod(1)
        end
        function receiveTextMessage(text, sender) zyr:printInfo(sender:getName() .. " says " .. text) end
        function tick()
            if zyr:isTaskComplete(order) then
                zyr:endTask(zyr:taskResult(order))
            elseif not hurried then
                hurried = true
                zyr:sendMessage(follower, "hurry")
                zyr:sendSetData(follower, "set-speed", {speed = 20})
            end
        end)");

    step(35);
    EXPECT_EQ(log.infos(), "Ownship says hurry\nCarrier says in position\n");
    EXPECT_LT(stateOf("Carrier").location().distanceToLocation3D(stateOf("Ownship").location()), 1e-3);
    EXPECT_TRUE(ownship().taskController().subtask(leader, DtTaskController::application)->result());
}

// The two texts are sent in the same chunk as the order, when the script that should hear them
// does not exist yet. They have to be held back and handed over after init, in the order sent, by
// every way of giving a task.
TEST_F(Tasks, TextsSentRightAfterATaskReachItsScriptOnceItHasStarted)
{
    define({.scriptId = DtScriptId("listen"), .text = listener});
    run("drone = zyr:getSimObjectByName('Drone')");
    for (auto const& [order, receiver] : Lua::Cases{{"sendTask(carrier, 'listen', {})", "carrier"},
                                                    {"sendRadioTask(hostile, 'listen', {})", "hostile"},
                                                    {"sendEmbeddedEntityTask('drone', 'listen', {})", "drone"},
                                                    {"startSubtask('listen', {})", "this"}}) {
        run("zyr:" + order + " for text in ('ab'):gmatch('.') do zyr:sendMessage(" + receiver + ", text) end");
        step(2);
        EXPECT_EQ(log.infos(), "init\na from Ownship\nb from Ownship\n") << order;
    }
}

// Each way in which a sent task can lose its receiver must still give the sender an answer. An
// invalid receiver counts as a failure, while a task replaced by a newer one or cut short by
// deleting its object counts as canceled.
TEST_F(Tasks, ASentTaskIsNeverWaitedForInVain)
{
    run(R"(lost = zyr:sendTask(zyr:getSimObjectByName("Nobody"), "wait", long)
           replaced, replacing = zyr:sendTask(carrier, "wait", long), zyr:sendTask(carrier, "wait", long)
           orphaned = zyr:sendTask(hostile, "wait", long))");
    step();
    sim().objectManager().deleteObject(object("Hostile").uuid());
    step(2);
    EXPECT_EQ(status("lost, replaced, replacing, orphaned"), "failed,canceled,running,canceled");
}

// stopAllSubtasks reaches only what startSubtask began, and stopAllTasks only what was sent to
// other objects. The last check asks the carrier itself, since the sender's record alone would not
// show that the work has stopped.
TEST_F(Tasks, LocalAndSentTasksAreStoppedApart)
{
    run("own, sent = zyr:startSubtask('wait', long), zyr:sendTask(carrier, 'wait', long) zyr:stopAllSubtasks()");
    step();
    EXPECT_EQ(status("own, sent"), "canceled,running");

    run("own = zyr:startSubtask('wait', long) zyr:stopAllTasks()");
    step();
    EXPECT_EQ(status("own, sent"), "running,canceled");
    EXPECT_FALSE(isRunningOn("Carrier", "sent"));
}

// A script that defines suspend takes over the care of its subtasks, so they run on. Without that
// function everything it started is canceled.
TEST_F(Tasks, SuspendingStopsEverythingUnlessTheScriptSeesToIt)
{
    for (auto const& [suspend, expected] :
         Lua::Cases{{"function() end", "running,running"}, {"nil", "canceled,canceled"}}) {
        run("suspend = " + suspend +
            " own, sent = zyr:startSubtask('wait', long), zyr:sendTask(carrier, 'wait', long)");
        script().invokeSuspend();
        step();
        EXPECT_EQ(status("own, sent"), expected);
    }

    // Here suspend is Lua's own error function, so the call fails. A handler that fails counts as
    // none, and the subtask is canceled.
    run("suspend = error own = zyr:startSubtask('wait', long)");
    script().invokeSuspend();
    EXPECT_EQ(status("own"), "canceled");
}

// The optional fourth argument says whether the sent task belongs to its sender. Left out it means
// true, as the first and last cases show, and only false lets the task outlive the script that
// sent it.
TEST_F(Tasks, OnlyATaskThatActsAsASubtaskEndsWithItsSender)
{
    bool byRadio = false;
    object("Carrier")
        .messageInterface()
        .callbacks(DtTaskType("wait"))
        .add([](DtZyrObjectMessage const* message, void* flag) { *static_cast<bool*>(flag) = message->byRadio(); },
             &byRadio);
    struct Case {
        std::string call;
        bool radio;
        bool outlives;
    };
    for (auto const& [call, radio, outlives] : std::initializer_list<Case>{
             {"sendTask(carrier, 'wait', long)", false, false},
             {"sendRadioTask(carrier, 'wait', long)", true, false},
             {"sendTask(carrier, 'wait', long, false)", false, true},
             {"sendRadioTask(carrier, 'wait', long, false)", true, true},
             {"sendTask(carrier, 'wait', long, true)", false, false},
         }) {
        // The sender is a script of its own, since it has to end while the test goes on. Its task
        // number is copied into the test's globals, where isRunningOn looks it up.
        Lua const sender(interfaceOf(ownship(), start(ownship(), "sender", "")));
        sender.run("carrier, long = zyr:getSimObjectByName('Carrier'), {duration = 1000} sent = zyr:" + call);
        setGlobal("sent", sender.number("sent"));
        step();
        EXPECT_TRUE(isRunningOn("Carrier", "sent")) << call;
        sender.run("zyr:endTask(true)");
        step(2);
        EXPECT_EQ(isRunningOn("Carrier", "sent"), outlives) << call;
        EXPECT_EQ(byRadio, radio) << call;
    }
}

// The embedded entity is named by a string instead of an object, and a name that matches nothing
// gives a failed task, not an error.
TEST_F(Tasks, ForwardsToAnEmbeddedEntity)
{
    DtLocation3D const start = stateOf("Drone").location();
    setGlobal("near", start.addVector3D({5, 0, 0}));
    run(R"(far = {location = this:getLocation3D()}
           move = zyr:sendEmbeddedEntityTask("drone", "move-to", {location = near})
           lost = zyr:sendEmbeddedEntityTask("boat", "wait", long))");
    step(5);
    EXPECT_EQ(status("move, lost"), "running,failed");
    step(10);
    EXPECT_EQ(status("move"), "done");
    EXPECT_NEAR(stateOf("Drone").location().distanceToLocation3D(start), 5, 1e-3);

    run("move = zyr:sendEmbeddedEntityTask('drone', 'move-to', far)");
    step(2);
    run("zyr:stopSubtask(move)");
    step(2);
    EXPECT_EQ(stateOf("Drone").velocity, DtVector3D());

    // With false as the last argument the order is not followed up, so it counts as done after one
    // step while the drone has hardly left. The set then gives 12 m/s to a move that goes on after
    // endTask, which proves that the move outlived the script.
    run("move = zyr:sendEmbeddedEntityTask('drone', 'move-to', far, false)");
    step();
    EXPECT_EQ(status("move"), "done");
    run("zyr:sendEmbeddedEntitySet('drone', 'set-speed', {speed = 12}) zyr:endTask(true)");
    step(2);
    EXPECT_NEAR(stateOf("Drone").velocity.getRange(), 12, 0.01);
}

// A method that a kind of script lacks reads as nil, and storing nil leaves the list's length as
// it was, so the count covers only what exists. Of the eleven names a task has all but endSet, and
// a set has endSet alone.
TEST_F(Tasks, TheKindOfScriptDecidesWhatItCanCommand)
{
    std::string const methods = R"((function()
        local found = {}
        for name in ("endSet endTask startSubtask stopSubtask stopAllSubtasks sendTask sendRadioTask stopTask "
                     .. "stopAllTasks sendEmbeddedEntityTask sendEmbeddedEntitySet"):gmatch("%a+") do
            found[#found + 1] = zyr[name] and name
        end
        return #found, found[1]
    end)())";
    EXPECT_EQ(Lua(*load("", DtScriptKind::task)).show(methods), R"(10, "endTask")");
    EXPECT_EQ(Lua(*load("", DtScriptKind::reactiveTask)).show(methods), R"(10, "endTask")");
    EXPECT_EQ(Lua(*load("", DtScriptKind::background)).show(methods), "0, nil");
    EXPECT_EQ(Lua(*load("", DtScriptKind::set)).show(methods), R"(1, "endSet")");
}

TEST_F(Tasks, AScriptsOwnSystemIsAskedFirstForItsAttributes)
{
    // The system's component list shares ownership of the descriptor, so the returned reference
    // stays usable after the lambda has returned.
    auto const attributesIn = [&](char const* system) -> DtReaderWriterRegistry& {
        auto const descriptor = std::make_shared<DtScriptEnableControllerDescriptor>();
        ownship().equipment().findSystem(system)->components[descriptor->componentName] = descriptor;
        return descriptor->scriptAttributes["scan"];
    };
    DtReaderWriterRegistry& weapon = attributesIn("weapon");
    weapon.emplace<DtRwReal>("range", 100);
    weapon.emplace<DtRwString>("mode", "safe");
    DtReaderWriterRegistry& sensor = attributesIn("sensor");
    sensor.emplace<DtRwReal>("range", 200);
    sensor.emplace<DtRwSphere>("mode");

    // Both systems define the same two names. The range comes from the sensor, the script's own
    // system, as 200 and not 100. The sensor's mode is a sphere, which gives no value here, so the
    // search goes on to the weapon's "safe". The second value returned is true only when nothing
    // was found.
    auto const scan = makeInterface({.scriptId = DtScriptId("Scan"), .systemName = "sensor"});
    ASSERT_TRUE(scan->loadScript(false));
    Lua(*scan).expectShown({
        {"zyr:getScriptId(), zyr:getSystemName()", R"("scan", "sensor")"},
        {"zyr:getScriptAttribute('range')", "200, false"},
        {"coroutine.wrap(function() return zyr:getScriptAttribute('mode') end)()", R"("safe", false)"},
        {"zyr:getScriptAttribute('colour')", "nil, true"},
    });
    EXPECT_EQ(show("zyr:getSystemName(), zyr:getScriptAttribute('range')"), R"("", nil, true)");
}

// After four steps 0.6 s of the one second are left. Twenty more steps cannot carry the clock past
// 1 s, so a wait of 1.5 s is still unfinished.
TEST_F(Tasks, TheRunDurationTimerPausesTheSimulation)
{
    run("zyr:runForDuration(1) wait = zyr:startSubtask('wait', {duration = 1.5})");
    step(4);
    EXPECT_NEAR(number("zyr:runDurationTime()"), 0.6, 1e-9);
    step(20);
    EXPECT_NEAR(sim().clock().simTime, 1, 1e-9);
    EXPECT_EQ(status("wait"), "running");

    // The timer is set and then taken away, so the five steps reach 1.5 s instead of pausing at
    // 1.2 s, and the wait completes.
    run("zyr:runForDuration(0.2) zyr:stopSimulationDurationTimer()");
    EXPECT_THAT(errorOf("zyr:runForDuration(0/0)"), HasSubstr("finite"));
    step(5);
    EXPECT_EQ(status("wait"), "done");
    EXPECT_EQ(number("zyr:runDurationTime()"), 0);
}

// Adds reactive scripts that are set off by a text holding their own name. Every call they get is
// printed with that name, so the order of events among several of them can be read from one log.
class Reactions : public Tasks {
protected:
    /// It prints its events, and reacts for that many seconds each time that it is told its name.
    void enable(std::string const& name, int priority, double seconds)
    {
        // Clearing "heard" in init keeps one text from setting off a second reaction. The counter
        // is a global that survives from one reaction to the next, which shows that the script
        // stays loaded in between. The text "break" makes check fail on purpose.
        define({.scriptId = DtScriptId(name),
                .text = R"(
            local function say(event) zyr:printInfo(zyr:getScriptId() .. " " .. event) end
            for event in ("checkInit suspend resume shutdown disable"):gmatch("%a+") do
                _G[event] = function() say(event) end
            end
            function receiveTextMessage(text) heard = text end
            function check()
                assert(heard ~= "break")
                return heard == zyr:getScriptId()
            end
            function init()
                heard, count = nil, (count or 0) + 1
                say("init " .. count)
                wait = zyr:startSubtask("wait", {duration = taskParameters.seconds})
            end
            function tick() if zyr:isSubtaskComplete(wait) then zyr:endTask(true) end end)",
                .kind = DtScriptKind::reactiveTask,
                .variables = {{"seconds", "real"}},
                .priority = priority});
        run("zyr:executeSetData('set-reactive-task-enabled', {script_id = '" + name +
            "', parameters = {seconds = " + DtString(seconds) + "}})");
        step();
    }

    // The step delivers the text and lets the reaction start, so a test can look at its effects
    // directly afterwards.
    void tell(std::string const& text)
    {
        run("zyr:sendMessage(this, '" + text + "')");
        step();
    }
};

// The task defines suspend, so its move is not canceled but held, and it picks up speed again
// after the reaction. The duck then gets checkInit once more and can react a second time, now with
// a count of 2.
TEST_F(Reactions, InterruptTheObjectsTasksAndWatchAgain)
{
    EXPECT_EQ(show("zyr:getReactionStatus()"), "{}");
    enable("duck", 3, 1);
    setGlobal("there", world.groundAt(500, 0));
    run(R"(function suspend() zyr:printInfo("task suspend") end
           function resume() zyr:printInfo("task resume") end
           move = zyr:startSubtask("move-to", {location = there}))");
    step();
    EXPECT_EQ(show("zyr:getReactionStatus()"), R"({{active=false, priority=3, script_id="duck"}})");

    tell("duck");
    DtLocation3D const interrupted = stateOf("Ownship").location();
    // The reaction waits one second, so ten steps later it is still active and the object has not
    // moved. Two more steps end it and set the move going.
    step(10);
    EXPECT_EQ(show("zyr:getReactionStatus()[1].active"), "true");
    EXPECT_EQ(stateOf("Ownship").location(), interrupted);
    EXPECT_EQ(stateOf("Ownship").velocity, DtVector3D());

    step(2);
    EXPECT_NEAR(stateOf("Ownship").velocity.getNorth(), 5, 0.01);
    tell("duck");
    EXPECT_EQ(log.infos(), "duck checkInit\ntask suspend\nduck init 1\nduck shutdown\ntask resume\nduck checkInit\n"
                           "task suspend\nduck init 2\n");
}

// The peer is told its name while "low" reacts, but with an equal priority of 1 it has to stay
// silent. With priority 2 "high" suspends "low", which is resumed and not started anew.
TEST_F(Reactions, OnlyAHigherPriorityInterruptsAReaction)
{
    enable("low", 1, 1);
    enable("high", 2, 0.5);
    enable("peer", 1, 1000);
    // Drops the lines that enabling the three scripts has printed.
    log.infos();

    tell("low");
    tell("peer");
    tell("high");
    step(8);
    EXPECT_EQ(log.infos(), "low init 1\nlow suspend\nhigh init 1\nhigh shutdown\nlow resume\nhigh checkInit\n");
}

// A sent task cannot start while a reaction holds the object. The text sent along with it must
// wait just as long, and must not be lost or given to the reaction instead.
TEST_F(Reactions, ATextWaitsForTheTaskThatWaitsForThem)
{
    define({.scriptId = DtScriptId("listen"), .text = listener});
    enable("duck", 0, 1);
    tell("duck");
    log.infos();
    Lua(interfaceOf(object("Carrier"), start(object("Carrier"), "leader", "")))
        .run("local other = zyr:getSimObjectByName('Ownship') zyr:sendTask(other, 'listen', {})"
             "zyr:sendMessage(other, 'go')");
    step(15);
    EXPECT_EQ(log.infos(), "duck shutdown\ninit\ngo from Carrier\nduck checkInit\n");
}

// A wait of no duration still shows as running while the reaction is active, because the object's
// own tasks stand still. Enabling the script again ends that reaction, and the step inside
// enable() is enough for the wait to finish.
TEST_F(Reactions, EnablingAgainReplacesAndAnErrorDisables)
{
    enable("duck", 0, 1000);
    tell("duck");
    run("own = zyr:startSubtask('wait', {duration = 0})");
    step(2);
    EXPECT_EQ(status("own"), "running");

    log.infos();
    enable("duck", 0, 1000);
    EXPECT_EQ(log.infos(), "duck shutdown\nduck disable\nduck checkInit\n");
    EXPECT_EQ(status("own"), "done");
    EXPECT_EQ(show("#zyr:getReactionStatus()"), "1");

    // The failed assert in check removes the script from the list altogether. A script that is not
    // reactive is refused with a warning and adds nothing.
    tell("break");
    run("zyr:executeSetData('set-reactive-task-enabled', {script_id = 'test'})");
    EXPECT_EQ(show("zyr:getReactionStatus()"), "{}");
    EXPECT_THAT(log.warnings(), HasSubstr("no reactive script named \"test\""));
}

// Each script ends its task inside init and then does something drastic: it deletes its object,
// raises an error in shutdown or enables its own successor. Shutdown and disable must still come
// once each. The state property is kept on the object, so the successor's check sees it and does
// not react again.
TEST_F(Reactions, EndOnceHoweverTheirLastStepGoes)
{
    std::string const reacted = "checkInit\ncheck\ninit\nshutdown\ndisable\n";
    struct Case {
        char const* object;
        std::string ending;
        std::string events;
    };
    for (auto const& [name, ending, events] : std::initializer_list<Case>{
             {"Hostile", "function finish() zyr:deleteObject(this) end", reacted},
             {"Drone", "function shutdown() say('shutdown') error('in shutdown') end", reacted},
             // The new one watches from the next step, and the old one no more.
             {"Carrier", "function finish() zyr:executeSetData('set-reactive-task-enabled', {script_id = 'last'}) end",
              reacted + "checkInit\ncheck\ncheck\n"},
         }) {
        // The ending is appended after the defaults, so a function defined there replaces the one
        // of the same name above it.
        define({.scriptId = DtScriptId("last"),
                .text = R"(
                function say(event) zyr:printInfo(event) end
                for event in ("checkInit shutdown disable"):gmatch("%a+") do _G[event] = function() say(event) end end
                function check()
                    say("check")
                    return not this:hasStateProperty("reacted")
                end
                function finish() end
                function init()
                    say("init")
                    this:setStateProperty("reacted", true, true)
                    zyr:endTask(true)
                    finish()
                end
                )" + ending,
                .kind = DtScriptKind::reactiveTask});
        run("zyr:sendSetData(zyr:getSimObjectByName('" + std::string(name) +
            "'), 'set-reactive-task-enabled', {script_id = 'last'})");
        step(3);
        EXPECT_EQ(log.infos(), events) << ending;
    }
    std::string const errors = log.errors();
    EXPECT_THAT(errors, HasSubstr("in shutdown"));
    // The first and last place where the text is found are the same, so the error was reported
    // exactly once.
    EXPECT_EQ(errors.find("in shutdown"), errors.rfind("in shutdown"));
}

} // namespace
