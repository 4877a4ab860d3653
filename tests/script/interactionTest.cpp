/*
 * Checks how scripts act on scenario events, ask the user questions and draw task graphics.
 * ScenarioEvents runs a statement, lets a second pass and compares the state of the event, while a
 * message callback records the operations that were sent. Interaction issues calls from Lua and
 * looks into the host's script services, where questions are kept by number and graphics by task
 * and name. Time advances only through step(), so timeouts and the ends of tasks become visible
 * after it.
 */
#include "support/scriptTest.h"

#include "host/messages/scenarioMessages.h"
#include "host/sim/scripting/scriptServices.h"
#include "host/sim/services/scenarioEvents.h"

class ScenarioEvents : public ScriptTest {
protected:
    ScenarioEvents()
    {
        run("event = zyr:getSimObjectByName('Event')");
        sim().addMessageCallback(DtIfScenarioEventMessage::messageKind, record, &operations);
    }

    // The callback is a plain function, so the vector of the fixture reaches it through the user
    // data pointer.
    static void record(DtSimMessage* message, void* operations)
    {
        static_cast<std::vector<int>*>(operations)
            ->push_back(message->content<DtIfScenarioEventMessage>()->operation());
    }

    /// Whether the event plays, whether it is enabled and how far it has got, a second after the statement.
    std::string after(std::string const& statement)
    {
        run(statement);
        step(10);
        // The position is known to the host alone, so it is handed to Lua as a global and shown
        // with the rest. Adding 0.5 before math.floor rounds it, as a step more or less would
        // otherwise change the whole second.
        setGlobal("position", sim().scenarioEvents().event(object("Event").uuid())->position(sim().clock().simTime));
        return show("zyr:isScenarioEventPlaying(event), zyr:isScenarioEventEnabled(event), math.floor(position + 0.5)");
    }

    std::vector<int> operations;
};

TEST_F(ScenarioEvents, PlayStopRewindAndDisable)
{
    // Stopping with false keeps the position, so playing again goes on from 1 to 2. Stopping
    // without the argument rewinds to 0. Disabling halts the event, and enabling it does not
    // resume it.
    EXPECT_EQ(after("zyr:playScenarioEvent(event)"), "true, true, 1");
    EXPECT_EQ(after("zyr:stopScenarioEvent(event, false)"), "false, true, 1");
    EXPECT_EQ(after("zyr:playScenarioEvent(event)"), "true, true, 2");
    EXPECT_EQ(after("zyr:setScenarioEventEnabled(event, false)"), "false, false, 2");
    EXPECT_EQ(after("zyr:playScenarioEvent(event)"), "false, false, 2");
    EXPECT_EQ(after("zyr:setScenarioEventEnabled(event, true)"), "false, true, 2");
    EXPECT_EQ(after("zyr:stopScenarioEvent(event)"), "false, true, 0");
    // Playing the disabled event had no effect but still sent its message, hence the third 1. A
    // stop is 2 when it keeps the position and 11 when it rewinds; disabling is 13 and enabling
    // 12.
    EXPECT_THAT(operations, ElementsAre(1, 2, 1, 13, 1, 12, 11));
}

TEST_F(ScenarioEvents, AnyOtherObjectGetsAWarningAndNoMessage)
{
    run("zyr:playScenarioEvent(this); zyr:setScenarioEventEnabled(this, true); zyr:stopScenarioEvent(this)");
    EXPECT_EQ(show("zyr:isScenarioEventPlaying(this), zyr:isScenarioEventEnabled(zyr:getSimObjectByName('x'))"),
              "false, false");
    step();
    EXPECT_THAT(operations, IsEmpty());
    // Enabling shares the text of playing, and both queries share one text. An object that was not
    // found has an empty name, which leaves two spaces.
    EXPECT_EQ(log.warnings(), "Play Event: Object Ownship is not a scenario event\n"
                              "Play Event: Object Ownship is not a scenario event\n"
                              "Stop Event: Object Ownship is not a scenario event\n"
                              "Is Event Playing: Object Ownship is not a scenario event\n"
                              "Is Event Playing: Object  is not a scenario event\n");
}

class Interaction : public ScriptTest {
protected:
    DtScriptServices& services() { return sim().scriptServices(); }

    template <class Graphic>
    Graphic const& graphic(char const* name)
    {
        // A missing task or name throws in at(), and a graphic of another kind throws in the cast,
        // so either one fails the test.
        return dynamic_cast<Graphic const&>(*services().graphics().at(script().taskId()).at(name));
    }
};

TEST_F(Interaction, AQuestionReachesTheHostInEachOfItsForms)
{
    // Question and title are each given once as a translatable text and once as a plain string,
    // which makes four questions. Of the answers, the number, the object and the table are
    // dropped.
    run(R"(local question, title = zyr:trUtf8("Fire at %1?"):arg("will"), zyr:trUtf8("Orders")
           local answers = {"Yes", 5, zyr:trUtf8("No"), this, {}}
           for _, q in ipairs{question, "Fire at will?"} do
               for _, t in ipairs{title, "Orders"} do zyr:askUserQuestion(q, t, answers, 30) end
           end)");
    // The context is the script's name, so all four questions must look the same whichever form
    // was used.
    auto const described = [](DtTranslatableStream const& text) { return text.context() + ": " + text.string(); };
    ASSERT_EQ(services().waitingQuestions().size(), 4);
    for (auto const& [number, question] : services().waitingQuestions()) {
        std::vector<std::string> texts{question.scriptName, described(question.text), described(question.title)};
        std::ranges::transform(question.answers, std::back_inserter(texts), described);
        EXPECT_THAT(texts, ElementsAre("test", "test: Fire at will?", "test: Orders", "test: Yes", "test: No"));
        EXPECT_EQ(question.timeout, 30);
    }
}

TEST_F(Interaction, AQuestionIsAnsweredCanceledOrTimesOut)
{
    // The questions get the numbers 1 to 4 in this order. A timeout of 0 means that the question
    // waits without limit.
    run(R"(answered, late = zyr:askUserQuestion("", "", {"a", "b"}, 1), zyr:askUserQuestion("", "", {"a"}, 1)
           canceled, open = zyr:askUserQuestion("", "", {"a"}, 0), zyr:askUserQuestion("", "", nil, 0)
           zyr:cancelUserQuestion(canceled)
           function status(number) return zyr:statusOfUserQuestion(number) end)");
    // Question 1 has two answers, so 3 is refused and leaves it open for the valid answer.
    EXPECT_FALSE(services().answerQuestion(1, 3));
    EXPECT_TRUE(services().answerQuestion(1, 2));
    // A positive status is the number of the chosen answer and 0 means still waiting. Canceled and
    // unknown questions both give -1, and one that timed out gives -2 below.
    EXPECT_EQ(show("status(answered), status(late), status(canceled), status(open), status(99)"), "2, 0, -1, 0, -1");
    // Ten steps make a second, so 11 go just past the timeout of 1. After that an answer comes too
    // late.
    step(11);
    EXPECT_FALSE(services().answerQuestion(2, 1));
    EXPECT_EQ(show("status(answered), status(late), status(open)"), "2, -2, 0");
}

TEST_F(Interaction, EachKindOfGraphicTakesItsOptions)
{
    DtLocation3D const a(0.1, 0.2, 3), b(0.4, 0.5, 6);
    // Entries of the wrong type are skipped: the color becomes 1, 2, 3, 4, with 4.2 cut to 4, and
    // the line runs a, b, a. The kind is accepted in upper or lower case. The second loop sends
    // updates with wrong types, a misspelled key, too few colors or no locations; they succeed but
    // must leave the graphic as it was.
    run(R"(local a, b = Location3D(0.1, 0.2, 3), Location3D(0.4, 0.5, 6)
           local options = {color = {1, 2, "x", 3, 4.2}, offset = Vector3D(5, 6, 7), size = 8, text = "here",
                            location = b, locations = {a, "x", b, a}, end_arrow = true}
           for _, kind in ipairs{"point", "Line", "AREA", "text"} do
               assert(zyr:updateTaskVisualization(kind:lower(), kind, options))
               -- None of these changes anything.
               for _, bad in ipairs{5, {Color = {9, 9, 9, 9}, [1] = 2}, {color = {9, 9, 9}, offset = a, size = "9",
                                    text = 9, location = options.offset, locations = {}, end_arrow = 0}} do
                   assert(zyr:updateTaskVisualization(kind:lower(), kind, bad))
               end
           end)");
    for (char const* const name : {"point", "line", "area", "text"}) {
        EXPECT_THAT(graphic<DtTaskGraphic>(name).color, ElementsAre(1, 2, 3, 4)) << name;
        EXPECT_EQ(graphic<DtTaskGraphic>(name).offset, DtVector64(5, 6, 7)) << name;
    }
    // Vertices hold geocentric positions, so the places given in Lua are converted before they are
    // compared.
    auto const at = [](auto const& place) { return testing::Field(&DtGraphicVertex::position, place.getGeocentric()); };
    auto const& line = graphic<DtLineGraphic>("line");
    EXPECT_THAT(line.vertices, ElementsAre(at(a), at(b), at(a)));
    EXPECT_EQ(std::tuple(line.startArrow, line.endArrow, line.size), std::tuple(false, true, 8));
    EXPECT_THAT(graphic<DtAreaGraphic>("area").vertices, ElementsAre(at(a), at(b), at(a)));
    EXPECT_EQ(graphic<DtPointGraphic>("point").location, b.getGeocentric());
    EXPECT_EQ(graphic<DtPointGraphic>("point").size, 8);
    EXPECT_EQ(graphic<DtTextGraphic>("text").location, b.getGeocentric());
    EXPECT_EQ(graphic<DtTextGraphic>("text").text, "here");
}

TEST_F(Interaction, AGraphicKeepsItsKindUntilItIsDeleted)
{
    run("function draw(kind) return zyr:updateTaskVisualization('mark', kind) end");
    EXPECT_THAT(errorOf("draw(nil)"), HasSubstr("No matching overload"));
    // An unknown kind draws nothing, so the name is still free for the point. The line is then
    // refused because the name belongs to a point.
    EXPECT_EQ(show("draw('circle'), draw('point'), draw('line')"), "false, true, false");
    // Deleting frees the name for another kind, and deleting an unknown name does nothing.
    run("zyr:deleteTaskVisualization('mark'); zyr:deleteTaskVisualization('unknown')");
    EXPECT_EQ(show("draw('line')"), "true");
}

TEST_F(Interaction, QuestionsAndGraphicsGoWithTheirTask)
{
    std::string const ask = "zyr:askUserQuestion('', '', {}, 0); zyr:updateTaskVisualization('mark', 'point', {}) ";
    run(ask);
    // The second task asks and draws when it starts and again in its shutdown, so whatever it adds
    // while ending must be cleared too.
    start(object("Carrier"), "brief", ask + "function tick() zyr:endTask(true) end function shutdown() " + ask + "end");
    EXPECT_EQ(services().graphics().size(), 2);
    step();
    // Question 1 belongs to the fixture's script, whose task goes on. Only what the ended task had
    // left is removed.
    EXPECT_THAT(services().waitingQuestions(), ElementsAre(testing::Key(1)));
    EXPECT_THAT(services().graphics(), ElementsAre(testing::Key(script().taskId())));
}
