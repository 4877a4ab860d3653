/*
 * Tests what objects tell each other: set requests, reports and text messages. The requests are
 * made in Lua by the test's script, which runs on the ownship. What is sent arrives during the
 * next step(), while an executed set takes effect within the call. Arrivals are judged by the log
 * lines of listener scripts or by the copies that inbox() gathers, so both must be in place before
 * the step that delivers.
 */
#include "support/scriptTest.h"

#include "host/messages/builtInContents.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/messageInterface.h"

namespace {

class Messages : public ScriptTest {
protected:
    using Inbox = std::vector<std::unique_ptr<DtZyrObjectMessage>>;

    // Sets the Lua globals that the scripts of the cases below use as recipients and contacts.
    Messages() { run("carrier, hostile = zyr:getSimObjectByName('Carrier'), zyr:getSimObjectByName('Hostile')"); }

    /// Fills with the messages of that type which the object receives.
    Inbox const& inbox(std::string const& name, char const* type)
    {
        // Captures nothing, so that it can serve as a plain callback, and gets its inbox through
        // the pointer instead. It keeps a clone because the message is not the test's to hold.
        auto const keep = [](DtZyrObjectMessage const* message, void* inbox) {
            static_cast<Inbox*>(inbox)->push_back(message->clone());
        };
        object(name).messageInterface().callbacks(DtReportType(type)).add(keep, &inboxes_[name]);
        return inboxes_[name];
    }

    static DtSpotReport spotReportIn(DtZyrObjectMessage const& message)
    {
        // Casting to references makes a message of another kind throw std::bad_cast instead of
        // giving a null pointer. The report is returned as a copy.
        return dynamic_cast<DtSpotReport const&>(*dynamic_cast<DtReportMessage const&>(message).report());
    }

private:
    // The callbacks hold pointers to these vectors, and tests hold references. A std::map leaves
    // its elements in place when others are added, which a vector of inboxes would not.
    std::map<std::string, Inbox> inboxes_;
};

TEST_F(Messages, ASetChangesItsObjectAndThenTellsItsScripts)
{
    DtZyrObject& carrier = object("Carrier");
    Inbox const& received = inbox("Carrier", "set-heading");
    start(carrier, "listener", R"(
        function turned(set) zyr:printInfo("turned to " .. set.heading) end
        function init() zyr:addPostSetDataCallback("set-heading", "turned") end)");

    // Both spellings find "set-heading": neither case nor the choice of hyphen or underscore
    // matters.
    run("zyr:sendSetData(carrier, 'set_heading', {heading = 1}) zyr:sendRadioSetData(carrier, 'Set-Heading', {heading "
        "= 2})");
    EXPECT_EQ(carrier.stateRepository().heading(), 0);
    step();
    // Both sets arrive in one step in the order they were sent, so the later heading, 2, remains.
    EXPECT_EQ(carrier.stateRepository().heading(), 2);
    EXPECT_EQ(log.infos(), "turned to 1\nturned to 2\n");

    ASSERT_EQ(received.size(), 2);
    // A direct message names its receiver. One sent by radio names its recipient and leaves the
    // receiver null.
    EXPECT_EQ(received[0]->receiver(), carrier.uuid());
    EXPECT_FALSE(received[0]->byRadio());
    EXPECT_EQ(received[1]->recipient(), carrier.uuid());
    EXPECT_TRUE(received[1]->receiver().isNull());
    EXPECT_TRUE(received[1]->byRadio());
}

TEST_F(Messages, ExecutingASetIsImmediateAndNonsenseIsRefused)
{
    // The first set is executed inside a coroutine, so the callback must also work when the call
    // does not come from the main Lua thread.
    run(R"(applied = 0
           function count() applied = applied + 1 end
           zyr:addPostSetDataCallback("set-heading", "count")
           zyr:addPostSetDataCallback("set-speed", "count")
           coroutine.wrap(function() zyr:executeSetData("set-heading", {heading = 3}) end)()
           zyr:executeSetData("set-speed", {speed = 7}))");
    // Not a number, a missing value, infinity and a negative speed. Each is refused with a warning
    // before anything changes.
    for (std::string const arguments : {"'set-heading', {heading = 0/0}", "'set-heading', {}",
                                        "'set-speed', {speed = 1/0}", "'set-speed', {speed = -1}"}) {
        run("zyr:executeSetData(" + arguments + ")");
        EXPECT_THAT(log.warnings(), StartsWith("Cannot apply set-")) << arguments;
    }
    // Six sets were executed, but the four refused ones must not reach the callback.
    EXPECT_EQ(number("applied"), 2);
    EXPECT_EQ(ownship().stateRepository().heading(), 3);
    EXPECT_EQ(ownship().stateAs<DtZyrMovingObjectStateRepository>()->orderedSpeed, 7);
}

TEST_F(Messages, EachSetScriptRunsUntilItEndsItself)
{
    // The variable "ticks" reaches the script as setParameters.ticks. "left" is a global, and
    // still the two runs must not disturb each other's count.
    sim().scriptedTaskManager().define({.scriptId = DtScriptId("count-down"),
                                        .text = R"(
        function init() left = setParameters.ticks end
        function tick()
            left = left - 1
            if left == 0 then zyr:endSet() end
        end
        function shutdown() zyr:printInfo(setParameters.ticks .. " over, " .. left .. " left") end)",
                                        .kind = DtScriptKind::set,
                                        .variables = {{"ticks", "integer"}}});
    run("zyr:sendSetData(carrier, 'count_down', {ticks = 4}) zyr:sendSetData(carrier, 'count-down', {ticks = 2})");
    step(6);
    // The set with 2 ticks was sent last but ends first, and its end does not cut short the one
    // with 4.
    EXPECT_EQ(log.infos(), "2 over, 0 left\n4 over, 0 left\n");
}

TEST_F(Messages, RefusesBadRequests)
{
    // The type is echoed as it was written. With 'red' or nil in place of the table of parameters,
    // even an unknown set type raises no error.
    expectErrors({
        {"zyr:sendSetData(carrier, 'Paint', {})", "sendSetData: Set type not found: Paint"},
        {"zyr:sendRadioSetData(carrier, 'Paint', {})", "sendSetData: Set type not found: Paint"},
        {"zyr:executeSetData('Paint', {})", "executeSetData: Set type not found: Paint"},
        {"zyr:sendSetData(carrier, 'Paint', 'red') zyr:executeSetData('Paint', nil)", "no error"},
        {"zyr:sendReport('Rumour', {})", "luaSendReport: Report type not found: Rumour"},
        {"zyr:sendReport('text-report', {txet = 'x'})", "luaSendReport: Unable to set values in report"},
        {"zyr:sendReport('text-report', {carrier}, 'x')", "luaSendReport: Unable to set values in report"},
    });
}

TEST_F(Messages, AReportGoesOnceToEachRecipientOrElseToEveryoneElse)
{
    for (char const* const name : {"Ownship", "Carrier", "Hostile"})
        start(object(name), "listener", "function receiveTextMessage(text) zyr:printInfo(this:getName() .. text) end");
    // A list without a usable recipient counts as no list, and the report goes to everyone but the
    // sender. Otherwise it goes to those named: the Hostile once, though given by handle and by
    // UUID, and even the sender if it names itself.
    for (auto const& [recipients, expected] : Lua::Cases{
             {"", "Carrier!\nHostile!\n"},
             {"nil,", "Carrier!\nHostile!\n"},
             {"{7, Vector3D(1, 2, 3)},", "Carrier!\nHostile!\n"},
             {"{hostile, hostile:getUUID(), 7, 'nobody'},", "Hostile!\n"},
             {"{me = this},", "Ownship!\n"},
         }) {
        // With empty recipients the table of contents moves up to second place, a form that
        // sendReport() must also accept.
        run("zyr:sendReport('Text-Report', " + recipients + "{text = '!'})");
        step();
        EXPECT_EQ(log.infos(), expected) << recipients;
    }
}

TEST_F(Messages, ASpotReportIsCompletedFromTheSimulation)
{
    Inbox const& atCarrier = inbox("Carrier", "spot-report");
    Inbox const& atHostile = inbox("Hostile", "spot-report");
    // The report takes a field that the script leaves out from the sender's state property of that
    // name. The second report gives its own value, "hit", which wins.
    ownship().stateRepository().stateProperties.registry().emplace<DtRwString>("Engagement-Results", "missed");
    // Moves the clock on, so that a time that was never filled in cannot pass for the right one.
    step(20);
    DtSimClock const sentAt = sim().clock();
    run(R"(zyr:sendReport("spot-report", {carrier, hostile}, {contact = hostile, count = 2})
           zyr:sendReport("spot-report", {carrier}, {engagement_results = "hit"}))");
    step();

    ASSERT_EQ(atCarrier.size(), 2);
    ASSERT_EQ(atHostile.size(), 1);
    EXPECT_EQ(atCarrier[0]->transmitter(), ownship().uuid());
    EXPECT_TRUE(atCarrier[0]->byRadio());
    DtSpotReport const report = spotReportIn(*atCarrier[0]);
    EXPECT_EQ(report.prettyPrint(), object("Hostile").uuid().string() + ", , 2, missed");
    // Delivery comes a step after sentAt was taken, so the report must carry the time of sending,
    // not of arrival.
    EXPECT_EQ(report.timeObserved, sentAt.simTime);
    EXPECT_EQ(report.timeReported, sentAt.simTime);
    EXPECT_EQ(report.dateAndTime, sentAt.dateAndTimeOfDay());
    // One call with two recipients makes two reports, each with a serial number of its own.
    EXPECT_NE(report.serialNumber, spotReportIn(*atHostile[0]).serialNumber);
    EXPECT_EQ(spotReportIn(*atCarrier[1]).engagementResults().value(), "hit");
}

TEST_F(Messages, ATextMessageSaysWhetherItCameByRadio)
{
    Inbox const& received = inbox("Carrier", "text-report");
    run("zyr:sendMessage(carrier, 'a') zyr:sendMessage(zyr:getSimObjectByName(''), 'b') zyr:sendRadioMessage(carrier, "
        "'c')");
    step();
    // Messages 'a' and 'c' have arrived, in the order in which they were sent.
    ASSERT_EQ(received.size(), 2);
    EXPECT_FALSE(received[0]->byRadio());
    EXPECT_TRUE(received[1]->byRadio());
}

TEST_F(Messages, AnInfluenceWarnsAndFailsTheScript)
{
    run("zyr:sendInfluence(carrier, 'jam', {})");
    EXPECT_EQ(log.warnings(),
              "Lua Script warning calling sendInfluence() (test): Influences are only supported in HLA\n");
    // The call logs a mere warning, and yet the script counts as failed.
    EXPECT_TRUE(script().hasFailed());
}

} // namespace
