/*
 * Creates objects from Lua through the zyr functions and inspects the result on the host side. The
 * constructor defines Lua globals for places around ownship, and created() runs a call and returns
 * the state of the new object, so a test can compare options with what arrived. Other tests cover
 * refused options, the order of battle, deletion and selection groups. Deletions and selection
 * groups are checked after a step, whereas a created object is there at once.
 */
#include "support/scriptTest.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/services/terrainService.h"

class Creation : public ScriptTest {
protected:
    // The third component of Vector3D points down, so at() negates its height: at(0, 0, 30) lies
    // 30 above here. Without a third argument the height is 0. These globals stay in the fixture's
    // script, where later calls to run() and show() find them.
    Creation()
    {
        run(R"(here, tank = this:getLocation3D(), "1:1:0:1:0:0:0"
               function at(north, east, up) return here:addVector3D(Vector3D(north, east, -(up or 0))) end
               triangle = {at(-50, -50), at(-50, 50), at(50, 0)})");
    }

    DtZyrObjectManager& objects() { return sim().objectManager(); }

    /// The state of what the call on zyr has created.
    DtSimObjectStateRepository& created(std::string const& call)
    {
        // A refused creation still returns a handle, but one without an object. Throwing here ends
        // the test with the failing call in the message, before anything dereferences null.
        DtZyrObject* const object = luabind::object_cast<DtScriptZyrObject>(value("zyr:" + call)).zyrObject();
        if (!object)
            throw std::runtime_error("Nothing was created by " + call);
        return object->stateRepository();
    }
    // The options are pasted behind the preset type. Empty options leave a trailing comma, which
    // Lua allows, and an entity_type among them repeats the key and is meant to replace the
    // preset.
    DtSimObjectStateRepository& tankWith(std::string const& options)
    {
        return created("createEntity{entity_type = tank, " + options + "}");
    }
};

// The rows also fix how odd options are read. A force of ' 2nd' becomes 2, an unknown name becomes
// 0 and a missing one 1. A route given both location and locations ends up with no vertices, as
// does an entity given locations. Tactical graphics differ by type: 20:1:2:62:3 is closed,
// 20:1:2:61:3 is not.
TEST_F(Creation, EachFunctionPresetsItsKindOfObject)
{
    // The type, the force, the overlay, the number of vertices, and whether the figure is projected and closed.
    Lua::Cases const cases{
        {"createEntity{entity_type = tank, locations = triangle}", "1:1:0:1:0:0:0 1 Simulation Objects 0 00"},
        {"createArea{}", "18:0:0:1:0:0:0 1 Tactical Graphics 0 11"},
        {"createObstacle{locations = triangle, force = 'opposing'}", "18:0:0:2:0:0:0 2 Tactical Graphics 3 11"},
        {"createPhaseLine{locations = triangle, force = 3}", "17:0:0:1:0:0:0 3 Tactical Graphics 3 00"},
        {"createRoute{locations = triangle, force = ' 2nd'}", "17:0:0:2:0:0:0 2 Tactical Graphics 3 00"},
        {"createRoute{locations = triangle, location = here}", "17:0:0:2:0:0:0 1 Tactical Graphics 0 00"},
        {"createWaypoint{force = 'nobody', overlay = 'Plan'}", "16:0:0:1:0:0:0 0 Plan 0 00"},
        {"createWaypoint{entity_type = '19'}", "19:0:0:0:0:0:0 1 Tactical Graphics 0 11"},
        {"createTacticalGraphic{entity_type = '20:1:2:62:3'}", "20:1:2:62:3:0:0 1 Tactical Graphics 0 11"},
        {"createTacticalGraphic{entity_type = '20:1:2:61:3'}", "20:1:2:61:3:0:0 1 Tactical Graphics 0 10"},
    };
    for (auto const& [call, expected] : cases) {
        auto const& state = created(call);
        std::ostringstream text;
        // The two flags are printed as digits without a space, so 10 means projected but not
        // closed.
        text << state.object().entityType().string() << ' ' << state.force << ' ' << state.presentation.overlay << ' '
             << state.vertices.size() << ' ' << state.presentation.projected << state.closedFigure;
        EXPECT_EQ(text.str(), expected) << call;
    }
}

TEST_F(Creation, TheOptionsReachTheObject)
{
    auto const& state = tankWith(R"(object_name = "Rover", label = "lead", uuid = "rover-1", location = at(0, 0, 30),
        heading = 1, pitch = 0.25, publish = false, superior = this, extended_data = {callsign = "R&1"})");
    EXPECT_EQ(&state.object(), &object("Rover"));
    EXPECT_EQ(state.object().uuid().string(), "rover-1");
    EXPECT_EQ(state.label, "lead");
    EXPECT_EQ(state.topoOrientation(), (DtTaitBryan{1, 0.25, 0}));
    EXPECT_FALSE(state.presentation.published);
    EXPECT_EQ(state.object().chainOfCommand().parent(), &ownship());
    // A string is stored as an XML element that carries its key as the name, so the ampersand in
    // R&1 has to be escaped.
    EXPECT_EQ(state.extendedData.at("callsign"), R"(<DtRwString name="callsign">R&amp;1</DtRwString>)");
    EXPECT_EQ(log.infos(), "Setting initial pitch of object to 0.25 from object creation.\n");

    EXPECT_THAT(tankWith("extended_data = {DtRwInt = 7}").extendedData, ElementsAre(testing::Key("DtRwInt")));
    EXPECT_THAT(tankWith("object_name_prefix = 'Scout'").object().name(), testing::MatchesRegex("Scout [0-9]+"));
    // A waypoint ignores the pitch, and the empty log below shows that it does not announce one
    // either.
    EXPECT_EQ(created("createWaypoint{pitch = 1}").topoOrientation().theta, 0);
    EXPECT_EQ(log.infos(), "");
}

TEST_F(Creation, AnEntityNearTheGroundIsClampedToIt)
{
    // Ownship's altitude serves as the ground level. A tank up to 2 above it is put on the ground
    // and one at 2.5 is left alone. One 40 below is raised, but one 900 below stays there. The
    // clamp option overrides the height in both directions, and type 16 is not clamped by default.
    double const ground = ownship().stateRepository().location().getAlt();
    // The first pair is spelled out because the type of the list is deduced from it; its 0.0 makes
    // the heights double, so 2.5 keeps its fraction.
    for (auto const& [options, height] : {std::pair("location = at(0, 0, 2)", 0.0),
                                          {"location = at(0, 0, 2.5)", 2.5},
                                          {"location = at(0, 0, -40)", 0},
                                          {"location = at(0, 0, 40), clamp = true", 0},
                                          {"location = at(0, 0, 1), clamp = false", 1},
                                          {"location = at(0, 0, 1), entity_type = '16'", 1},
                                          {"location = Location3D(0, 0, here:getAlt() - 900)", -900}})
        EXPECT_NEAR(tankWith(options).location().getAlt() - ground, height, 1e-6) << options;
}

TEST_F(Creation, TheTypeDecidesOnMarkingsSubordinatesAndState)
{
    // Returns the printed value of the property, or "none" when the object has no such property.
    auto const markings = [&](char const* options) {
        DtReaderWriter const* const found = tankWith(options).stateProperties.findPropertyRw("markings");
        return found ? found->prettyPrint() : "none";
    };
    EXPECT_EQ(markings(""), "chevron");
    EXPECT_EQ(markings("use_customized_markings = false"), "none");
    EXPECT_EQ(markings("entity_type = '3:1:0:1:0:0:0'"), "none");

    auto const& platoon = created("createEntity{entity_type = '11:1:0:3:2:0:0', location = at(0, 0, -9)}");
    EXPECT_TRUE(platoon.isAggregate());
    auto const members = platoon.object().chainOfCommand().children();
    // The test has to stop here on a wrong count, since members[2] is read next.
    ASSERT_EQ(members.size(), 3);
    // The platoon was placed 9 below the ground, yet its third member must stand on the ground at
    // that point.
    EXPECT_NEAR(members[2]->stateRepository().location().distanceToLocation3D(world.groundAt(0, 0)), 0, 1e-6);

    // The wind set for the area holds inside its triangle, where ownship is. The point 200 north
    // lies outside, as the triangle ends at 50, and keeps a wind of 3.
    run("zyr:setWindSpeed(zyr:createArea{entity_type = '21:0:0:2:0:0:0', locations = triangle}, 25)");
    EXPECT_EQ(show("zyr:getWindSpeed(), zyr:getWindSpeed(at(200, 0))"), "25, 3");
}

TEST_F(Creation, BadOptionsCreateNothing)
{
    // loop never ends, while nest() builds a chain of the given length: nest(2) is {inner = {inner
    // = 1}}.
    run(R"(loop = {}; loop.next = loop
           function nest(levels) return levels == 0 and 1 or {inner = nest(levels - 1)} end)");
    std::size_t const before = objects().objects().size();
    std::string const tooDeep = "extended_data contains itself or is nested deeper than 100 levels.";
    // These mistakes raise a Lua error. The entity with heading 'north' lacks its type too, but
    // the failed cast is what gets reported. The metatable raises an error while the options are
    // being read, and its text must come through unchanged; level 0 keeps Lua from adding a
    // position.
    expectErrors({
        {"zyr:createEntity{}", "The following required parameters have not been specified: entity_type"},
        {"zyr:createEntity{heading = 'north'}", "unable to make cast"},
        {"zyr:createRoute{locations = here}", "createRoute: 'locations' must be specified."},
        {"zyr:createRoute{locations = {here}}", "createRoute: Must specify at least two locations."},
        {"zyr:createArea(nil)", "attempt to index a nil value"},
        {"zyr:createArea(5)", "attempt to index a number value"},
        {"zyr:createArea('x')", "The options are not a table."},
        {"zyr:createWaypoint(here)", "The options are not a table."},
        {"zyr:createArea(setmetatable({extended_data = {a = 1}}, {__index = function(_, key) "
         "assert(key ~= 'uuid' or error('no', 0)) end}))",
         "no"},
        {"zyr:createArea{extended_data = loop}", tooDeep},
        {"zyr:createArea{extended_data = nest(101)}", tooDeep},
    });
    // Unlike the mistakes above, these values raise no error and give an invalid handle. They are
    // NaN (0/0) or infinity (1/0) in a number or a place, and an identifier that ownship already
    // has.
    for (std::string const options : {"location = Location3D(0/0, 0, 0)", "locations = {here, Location3D(0, 0, 1/0)}",
                                      "heading = 1/0", "pitch = 0/0", "uuid = this:getUUID()"})
        EXPECT_EQ(show("zyr:createEntity{entity_type = tank, " + options + "}:isValid()"), "false") << options;
    EXPECT_EQ(objects().objects().size(), before);
}

TEST_F(Creation, ExtendedDataMayShareItsTablesButNotOnEveryLevel)
{
    // Each round refers to the previous table twice, so the paths double while only one table is
    // added. After 9 rounds there are 10 tables and 512 paths to the leaf, which is still
    // accepted.
    run("shared = {leaf = 1}; for _ = 1, 9 do shared = {a = shared, b = shared} end");
    EXPECT_THAT(tankWith("extended_data = shared").extendedData, IsEmpty());
    // 90 more rounds make 100 tables in a chain, which stays within the depth limit, but 2 to the
    // power of 99 paths. Only a limit on the paths stops such a walk.
    run("for _ = 10, 99 do shared = {a = shared, b = shared} end");
    EXPECT_EQ(errorOf("zyr:createEntity{entity_type = tank, extended_data = shared}"),
              "extended_data reaches the same tables by too many paths.");
}

TEST_F(Creation, AnEntryOfTheOrderOfBattleExistsOnceAndGoesWithItsObject)
{
    // The identifier is derived from the name, so it can be computed here before the object
    // exists.
    std::string const uuid = DtUUID::fromName("Reserve").string();
    EXPECT_EQ(show("zyr:getOrbatList()"),
              R"({{created=false, entityType="1:1:0:1:0:0:0", force=1, markingText="Reserve", parentUUID=")" +
                  object("Carrier").uuid().string() + R"(", uuid=")" + uuid + R"("}})");

    auto const& reserve = created("createFromOrbat('Reserve', at(10, 0))");
    EXPECT_EQ(std::tuple(reserve.object().name(), reserve.object().uuid().string(), reserve.force),
              std::tuple("Reserve", uuid, 1));
    EXPECT_NEAR(reserve.location().distanceToLocation3D(world.groundAt(10, 0)), 0, 0.001);
    // An entry that has been created and a name that is not in the list both give an invalid
    // handle, without an error.
    expectShown(
        {{"zyr:getOrbatList()[1].created", "true"},
         {"zyr:createFromOrbat('Reserve', here):isValid(), zyr:createFromOrbat('x', here):isValid()", "false, false"}});

    // Deleting the object removes the entry as well; it does not return to the list as not
    // created.
    run("zyr:deleteObject(zyr:getOrbatList()[1].uuid)");
    step();
    EXPECT_EQ(show("zyr:getOrbatList(), zyr:getSimObjectByName('Reserve'):isValid()"), "{}, false");
}

TEST_F(Creation, ANewObjectIsFoundAtOnceAndADeletedOneUntilTheStepEnds)
{
    run(R"(function count() return #zyr:getSimObjectsNear(at(0, 500), 20) end
           made = zyr:createEntity{entity_type = tank, location = at(0, 500)}
           zyr:deleteObject(made); zyr:deleteObject("no such object"))");
    // The new tank is found without a step, and its deletion is still pending. The unknown
    // identifier in the second deletion is ignored.
    EXPECT_EQ(show("count(), made:isValid()"), "1, true");
    step();
    EXPECT_EQ(show("count(), made:isValid()"), "0, false");

    // A stale handle must not take down the object that has its identifier now.
    run("again = zyr:createWaypoint{uuid = made:getUUID()}; zyr:deleteObject(made)");
    // A deletion takes effect in the step, so the waypoint can only be checked after it.
    step();
    EXPECT_EQ(show("again:isValid()"), "true");
}

TEST_F(Creation, ASelectionGroupTakesTheObjectsOfItsTable)
{
    // The 5 and the location are skipped, as they are no simulation objects. An empty name or a
    // single object in place of a table creates no group and leaves a warning.
    run(R"(zyr:createSelectionGroup("pair", {this, 5, here, zyr:getSimObjectByName("Carrier")})
           zyr:createSelectionGroup("empty", {}); zyr:createSelectionGroup("", {this}); zyr:createSelectionGroup("x", this))");
    step();
    EXPECT_THAT(objects().selectionGroups(),
                ElementsAre(testing::Pair("empty", IsEmpty()),
                            testing::Pair("pair", ElementsAre(ownship().uuid(), object("Carrier").uuid()))));
    EXPECT_EQ(log.warnings(), "DtLuaScriptInterfaceImpl::luaCreateSelectionGroup no name specified.\n"
                              "DtLuaScriptInterfaceImpl::luaCreateSelectionGroup invalid SimObjects list specified.\n");
}
