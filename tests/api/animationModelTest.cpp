/*
 * Checks how an animation model turns rows of times and poses into numbered frames, and what
 * settings, refused input, files, deletion and a checkpoint do to them. A model takes its starting
 * pose from an object when it is made and again at reset(), so tests move the object in between to
 * tell the two apart. Expected values are written as the text that a Lua expression must show.
 * Rounded locations read as north, east and up from the centre, vectors as north, east and down.
 */
#include "support/geometryTest.h"

namespace {

class AnimationModels : public GeometryTest {
protected:
    /// Facing east: 10 m ahead in two seconds, then 4 m to the right and up in one. Frames of half a second.
    void SetUp() override
    {
        GeometryTest::SetUp();
        // A row holds the time, the metres ahead, right and up, then heading, pitch and roll. The
        // heading is set before the model is made, because the model takes its start from the
        // object at that moment.
        run(R"(this:setHeading(math.pi / 2)
               model = ScriptAnimationModel(this)
               model:setFrameTime(0.5)
               model:addAnimationRow(0, 0, 0, 0, 0, 0, 0)
               model:addAnimationRow(2, 10, 0, 0, 2 * math.pi - 0.4, 0.2, 0.8)
               model:addAnimationRow(3, 10, 4, 4, 0, 0, 0))");
    }
};

TEST_F(AnimationModels, FramesInterpolateTheRowsFromWhereTheObjectStood)
{
    run("this:setLocation3D(at(100, 0))");
    // Three seconds in steps of 0.5 make 7 frames, and numbers outside 1 to 7 mean the nearest
    // end. Frame 6 lies at 2.5 s, 10 m ahead, 2 right and 2 up; facing east, right is south, hence
    // {-2, 10, 2}. Acceleration is the change to the next frame's velocity over one step: for
    // frame 4, ({-4, 0, -4} - {0, 5, 0}) / 0.5.
    expectShown({
        {"model:numAnimationFrames()", "7"},
        {"round(model:location(-5), model:location(2), model:location(6))", "{0, 0, 0}, {0, 2.5, 0}, {-2, 10, 2}"},
        {"round(model:location(2^31 - 1), model:speed(7))", "{-4, 10, 4}, 0"},
        {"round(model:orientation(3))", "1.37, 0.1, 0.4"}, // The short way round.
        {"round(model:velocity(1), model:speed(1), model:rotationalVelocity(1))", "{0, 5, 0}, 5, {0.4, 0.1, -0.2}"},
        {"round(model:acceleration(1), model:acceleration(4))", "{0, 0, 0}, {-8, -10, -8}"},
    });

    run("model:setAnimationFrame(7)");
    EXPECT_EQ(show("model:animationFrame(), model:elapsedAnimationTime(), model:isFinished()"), "7, 3, true");
    run("model:setAnimationFrame(-3)");
    EXPECT_EQ(show("model:animationFrame(), model:elapsedAnimationTime(), model:isFinished()"), "1, 0, false");
    run("model:reset()");
    EXPECT_EQ(show("model:isFinished(), round(model:location(model:animationFrame()))"), "false, {100, 0, 0}");
}

TEST_F(AnimationModels, EachSettingChangesTheFrames)
{
    // At double speed the 3 s take 1.5 s, which makes 4 frames. Rule 1 loops, so frame 5, at 4 s
    // of row time, is 1 s into the second round and 5 m ahead.
    run("model:setTimeScale(2); model:setCompletionRule(1); model:setAnimationFrame(50)");
    EXPECT_EQ(show("model:numAnimationFrames(), model:isFinished(), round(model:location(5))"), "4, false, {0, 5, 0}");

    run("model:setCompletionRule(0); model:setClampType(1); this:setLocation3D(model:location(4))");
    EXPECT_EQ(show("round(this:getHeightAboveTerrain())"), "0, true");

    // The transition speed overrides the row's own 5 s: 6 m at 2 m/s take 3 s. With the default
    // step of 0.1 s that makes 31 frames, and frame 11 is 1 s and 2 m along.
    run(R"(this:setLocation3D(centre)
           model = ScriptAnimationModel(this)
           model:addAnimationRow(5, 6, 0, 0, 0, 0, 0)
           model:setTransitionSpeed(2))");
    EXPECT_EQ(show("model:numAnimationFrames(), round(model:location(11))"), "31, {0, 2, 0}");
}

TEST_F(AnimationModels, ALoopAcceleratesIntoItsNextRoundAndNotToAStop)
{
    run("model:setCompletionRule(1)");
    EXPECT_EQ(show("round(model:velocity(6), model:velocity(7), model:acceleration(6))"),
              "{-4, 0, -4}, {0, 5, 0}, {8, 10, 8}");
    // The object moves at a steady 10 m/s, so the jump back to the start, around frames 10 and 11,
    // must not count as a change of velocity.
    run(R"(model = ScriptAnimationModel(this)
           model:setCompletionRule(1)
           model:addAnimationRow(0, 0, 0, 0, 0, 0, 0)
           model:addAnimationRow(1, 10, 0, 0, 0, 0, 0))");
    for (std::string const frame : {"-1", "10", "11", "20", "2^31 - 1"})
        EXPECT_EQ(show("round(model:acceleration(" + frame + "))"), "{0, 0, 0}") << frame;
}

TEST_F(AnimationModels, NumbersOutOfRangeAreRefusedAndChangeNothing)
{
    // A row at 3 s is refused because the last row already has that time.
    for (char const* const call :
         {"setTimeScale(0)", "setFrameTime(0/0)", "setTransitionSpeed(-1)", "setClampType(2)", "setCompletionRule(-1)",
          "addAnimationRow(3, 0, 0, 0, 0, 0, 0)", "addAnimationRow(4, 1/0, 0, 0, 0, 0, 0)"})
        EXPECT_THAT(errorOf(std::string("model:") + call), HasSubstr("An animation's")) << call;
    EXPECT_EQ(show("model:numAnimationFrames()"), "7");

    // 3 / 1e-300 is far beyond the range of an int, so the count stops at the largest one.
    run("model:setFrameTime(1e-300)");
    EXPECT_EQ(show("model:numAnimationFrames()"), "2147483647");
    run("model = ScriptAnimationModel(nil); model:setCompletionRule(1); model:setClampType(1)");
    EXPECT_EQ(show("model:numAnimationFrames(), model:speed(3), round(model:location(3):getAlt())"), "0, 0, 0");
}

TEST_F(AnimationModels, RowsComeFromAFileThatIsWholeOrNotAtAll)
{
    TempDirectory const directory;
    directory.write("good", "0, 0,0,0, 0,0,0\r\n\n1, 8,0,0, 0,0,0");
    directory.write("bad", "0,0,0,0,0,0,0\n1,8");
    setGlobal("path", directory.path());
    // One short line rejects the whole file: its valid first row is dropped and so are the rows
    // loaded before. /dev/zero never ends and holds no line break, yet the call must return; the
    // name is kept although loading fails.
    expectShown({
        {"model:setAnimationModelFile(path .. '/good'), round(model:location(2))", "true, {0, 4, 0}"},
        {"model:setAnimationModelFile(path .. '/bad'), model:numAnimationFrames()", "false, 0"},
        {"model:setAnimationModelFile('/dev/zero'), model:animationModelFile()", R"(false, "/dev/zero")"},
    });
}

TEST_F(AnimationModels, OutliveTheHandleAndTheObjectThatTheyWereMadeFrom)
{
    // The handle given to the model is a temporary that the collection can free, so reset() must
    // reach the Carrier without it. Once the object is deleted, reset() keeps the last known
    // place.
    run(R"(model = ScriptAnimationModel(zyr:getSimObjectByName("Carrier"))
           model:setClampType(1)
           collectgarbage()
           model:reset()
           before = model:location(1)
           assert(before:isNearLocation3D(zyr:getSimObjectByName("Carrier"):getLocation3D(), 0.001))
           zyr:getSimObjectByName("Carrier"):deleteObject())");
    step();
    run("model:reset(); assert(model:location(1):isNearLocation3D(before, 0.001))");
}

TEST_F(AnimationModels, ComeBackFromACheckpointWithTheirObject)
{
    constexpr char state[] = R"(model:animationModelFile(), model:timeScale(), model:frameTime(), model:clampType(),
        model:completionRule(), model:transitionSpeed(), model:animationFrame(), tostring(model:location(5)),
        model:orientation(5))";
    // The file name comes first, since the failed load empties the model; a row at 0 s could not
    // follow the fixture's row at 3 s.
    run(R"(model:setAnimationModelFile("a;b/%"); model:setTimeScale(1 / 3); model:setTransitionSpeed(7)
           model:setClampType(1); model:setCompletionRule(1); model:setAnimationFrame(4)
           model:addAnimationRow(0, 1, 2, 3, 0.1, 0.2, 0.3); model:addAnimationRow(9, 1 / 7, 0, 0, 0, 0, 0))");
    std::string const before = show(state);
    checkpoint();
    EXPECT_EQ(show(state), before);

    run(helpers);
    run("this:setLocation3D(at(5, 5, 5)); model:setClampType(0); model:reset()");
    EXPECT_EQ(show("round(model:location(1))"), "{5, 5, 5}");
}

} // namespace
