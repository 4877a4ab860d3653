/*
 * Checks the script handles of simulation objects: identity, condition, geometry, command and
 * attachment, resources, fire, embedded entities, destruction and deletion. The tests arrange the
 * scene through the host's C++ objects or through Lua, then compare what the handles answer. Some
 * changes show at once, while others, such as a deletion or the movement of a carried object, take
 * effect with the next step(). Rows within one expectShown() run in order and may change the state
 * that later rows see.
 */
#include "support/geometryTest.h"

#include "host/sim/objects/equipment.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/objects/objectStatus.h"
#include "host/sim/scripting/scriptOwnship.h"

#include <numbers>

namespace {

// Headings are radians clockwise from north.
constexpr double east = std::numbers::pi / 2;

class Objects : public GeometryTest {
protected:
    void SetUp() override
    {
        GeometryTest::SetUp();
        // "Nobody" names no object but still yields a handle, an invalid one, so the tests can
        // call its methods. names() overwrites the list it is given, which is fine for the fresh
        // lists that the getters return.
        run(R"(carrier, hostile = zyr:getSimObjectByName("Carrier"), zyr:getSimObjectByName("Hostile")
               drone, nobody = zyr:getSimObjectByName("Drone"), zyr:getSimObjectByName("Nobody")
               function names(objects)
                   for i, object in ipairs(objects) do objects[i] = object:getName() end
                   return table.concat(objects, " ")
               end)");
    }

    // The counterpart of the Lua at(). Vectors count downwards, hence the minus sign; the
    // parameter hides the heading constant of the same name.
    DtLocation3D at(double north, double east, double up = 0)
    {
        return world.groundAt(0, 0).addVector3D({north, east, -up});
    }

    // Sets the state directly, without a step, so whatever is carried by the object stays behind
    // until the next step().
    void place(char const* name, DtLocation3D const& location, double heading)
    {
        object(name).stateRepository().setLocation(location);
        object(name).stateRepository().setHeading(heading);
    }

    // Reports the explosion north of the centre and passes the centre as the place it is felt
    // from, so metresAway is the distance wherever Ownship stands.
    void detonate(double metresAway)
    {
        ownship().status().incomingFire.notice(
            {DtEntityType("2:9:0:0:0:0:0"), at(metresAway, 0), sim().clock().simTime}, at(0, 0));
    }
};

TEST_F(Objects, TellWhoTheyAreAndKeepWhatTheyAreGiven)
{
    // The index of an extended label may be negative. Label 1 and the hostile's "key" are never
    // set, so they read as empty strings.
    run(R"(hostile:setLabel("one"); hostile:setExtendedLabel(-3, "two"); hostile:setNavigationEnabled(false)
           this:setExtendedData("key", "three"))");
    expectShown({
        {"hostile:getObjectId(), hostile:getGlobalId(), hostile:getEntityType()", R"(3, "1:1:3", "1:1:0:1:0:0:0")"},
        {"hostile:getForceType(), hostile:getForceEnumeration()", R"("Opposing", 2)"},
        {"hostile:getLabel(), hostile:getExtendedLabel(-3), hostile:getExtendedLabel(1)", R"("one", "two", "")"},
        {"this:getExtendedData('key'), hostile:getExtendedData('key')", R"("three", "")"},
        {"hostile:getNavigationEnabled(), this:getNavigationEnabled()", "false, true"},
        {"this:getAppearance(), this:getLifeformPosture(), this:getKinnelHandItem()",
         R"("woodland", "standing", "rifle")"},
        {"this:isAnimationAvailable('run'), this:isAppearanceAvailable('desert'), this:isHandItemAvailable('rifle')",
         "true, true, true"},
        {"this:isHeadAvailable('cap'), this:isGestureAvailable('wave'), hostile:isGestureAvailable('wave')",
         "true, true, false"},
        {"this:animationDuration('run'), this:animationSpeed('run'), this:animationSpeed('fly')", "0.7, 4, 0"},
        {"round(this:getAnimationTransitionInfo('walk', 'run'))", "0.4, {1.1, 0, 0}, 0"},
    });
}

TEST_F(Objects, TellTheirCondition)
{
    // A reference to the live status: each assignment, including the later one to invisible, shows
    // in the next Lua call. The contamination's first field is what getNbcAgent() returns, the
    // other three are the results of getNbcDamage().
    DtObjectStatus& status = object("Hostile").status();
    status.damage = DtObjectStatus::Damage::Moderate;
    status.mobilityKilled = status.breached = true;
    status.contamination = {"smoke", "coughing", 5, 60};
    expectShown({
        {"hostile:getDamageState(), hostile:isDestroyed(), hostile:isBreached(), hostile:isActive()",
         "2, false, true, true"},
        {"hostile:isMobilityKilled(), hostile:isFirePowerKilled(), hostile:isSensorKilled()", "true, false, false"},
        {"hostile:getNbcAgent(), hostile:getNbcDamage()", R"("smoke", "coughing", 5, 60)"},
        {"this:targetSignature(hostile, 'visual'), this:targetSignature(hostile, 'sonar')", "0.75, 0"},
    });
    // Being invisible brings the visual signature from 0.75 to 0.
    status.invisible = true;
    EXPECT_EQ(show("hostile:isInvisible(), this:targetSignature(hostile, 'visual')"), "true, 0");
}

TEST_F(Objects, TheBodyFrameAndThePartsTurnWithTheObject)
{
    // Away from the centre and turned east, so that mixing up world and body axes, or leaving out
    // the position, changes the results.
    place("Hostile", at(10, 0), east);
    auto& parts = object("Hostile").equipment().parts;
    // Part 2 sits on part 1, so this turn also moves part 2.
    parts[1].heading = east;
    parts[2].pitch = 0.25;
    // The hostile faces east, so at(8, 5, 1) is 5 m ahead, 2 to the right and 1 up. Its box is 7
    // long, 3.5 wide and 2.5 high: 3 m ahead is inside the half length of 3.5, 3 m sideways is
    // outside the half width of 1.75. Part 2 looks along pi / 2 + pi / 2, south, which puts it 1.5
    // m south of the middle, at 8.5. Part 9 does not exist and answers with the object's own
    // heading.
    expectShown({
        {"round(hostile:getHeading(), hostile:getDirection3D())", "1.57, {0, 1, 0}"},
        {"round(hostile:getOffsetOfLocation(at(8, 5, 1)))", "{5, 2, 1}"},
        {"round(hostile:getBoundingVolume())", "{7, 3.5, 2.5}, {0, 0, 1.25}"},
        {"hostile:isPointInside(at(10, 3, 1)), hostile:isPointInside(at(13, 0, 1))", "true, false"},
        {"hostile:isPointInside(at(10, 0, 3)), hostile:isPointInside(hostile:getLocation3D())", "false, true"},
        {"round(hostile:getPartParentPosition(2), hostile:getPartWorldPosition(2))", "{1.5, 0, 0.4}, {8.5, 0, 2}"},
        {"round(hostile:getPartHeading(2), hostile:getPartHeading(2, true), hostile:getPartHeading(9, true))",
         "0, 3.14, 1.57"},
        {"round(hostile:getPartPitch(1), hostile:getPartPitch(2), hostile:getPartPitch(2, true))", "0, 0.25, 0.25"},
    });

    run("function standAt(...) this:setLocation3D(at(...)); return this:isOnTopOf(hostile) end");
    // The top is at 2.5 m. Standing at 2.6 counts, but 3 m to the side misses the roof and 4 m is
    // too high. The second row relies on the last standAt(): the gap of 1.5 m fits the given
    // tolerance of 2. An object is not on top of itself, however large the tolerance.
    expectShown({{"standAt(10, 3, 2.6), standAt(13, 0, 2.6), standAt(10, 0, 4)", "true, false, false"},
                 {"this:isOnTopOf(hostile, 2), this:isOnTopOf(this, 9)", "true, false"}});
}

TEST_F(Objects, AnAreasOutlineIsClosedAndARoutesIsNot)
{
    // The second corner is 10 m up and clamping is off, so heights along the first edge rise from
    // 0 to 10 and show whether results interpolate them.
    run(R"(local corners = {at(0, 0), at(100, 0, 10), at(100, 100), at(0, 100)}
           route = zyr:createRoute({locations = corners, clamp = false})
           area = zyr:createArea({locations = corners, clamp = false}))");
    // From at(30, 40) the route's nearest edge is the first, 40 m away, where the height is 30% of
    // 10 m. The area also has the edge from its last corner back to the first, only 30 m away. Of
    // several crossings the one nearest the line's start is returned, so reversing the line gives
    // the other edge. A line from the west meets the area's closing edge but misses the route,
    // which has none.
    expectShown({
        {"#route:getLocations3D(), round(unpack(this:getLocations3D()))", "4, {0, 0, 0}"},
        {"area:isPointInside(at(50, 50, 99)), area:isPointInside(at(-1, 50)), route:isPointInside(at(50, 50))",
         "true, false, false"},
        {"round(route:getClosestPointToLocation2D(at(30, 40, 500)))", "{30, 0, 3}, 40"},
        {"round(area:getClosestPointToLocation2D(at(30, 40)))", "{0, 40, 0}, 30"},
        {"round(this:getClosestPointToLocation2D(at(30, 40)))", "{0, 0, 0}, 50"},
        {"round(route:getIntersectionPointWithLine2D(at(50, 200), at(50, -200)))", "{50, 100, 0}, true"},
        {"round(route:getIntersectionPointWithLine2D(at(50, -200), at(50, 200)))", "{50, 0, 5}, true"},
        {"round(area:getIntersectionPointWithLine2D(at(-50, 50), at(50, 50)))", "{0, 50, 0}, true"},
        {"select(2, route:getIntersectionPointWithLine2D(at(-50, 50), at(50, 50)))", "false"},
    });
    EXPECT_THAT(errorOf("route:getClosestPointToLocation2D(Location3D(0/0, 0, 0))"), HasSubstr("must be finite"));
}

TEST_F(Objects, RoundingDoesNotMoveALocationOffAnOutline)
{
    // A unit of place() is 1e-4 rad, about 640 m northwards. i / 101 stays strictly between 0 and
    // 1, so no place falls on a corner. The line from corner 3 to corner 4 runs south along the
    // eastern edge, so its left side is outside. ipairs stops at nil but not at false, so a failed
    // test does not hide those after it.
    run(R"(local function place(north, east)
               return Location3D(centre:getLat() + north * 1e-4, centre:getLon() + east * 1e-4, 0)
           end
           local corners = {place(0, 0), place(1, 0), place(1, 1), place(0, 1)}
           local area = zyr:createArea({locations = corners})
           -- Of 100 places that far east of the eastern edge: how many are inside, beyond it, and behind a crossing.
           function count(metres)
               local counts = {0, 0, 0}
               for i = 1, 100 do
                   local there = place(i / 101, 1):addVector3D(Vector3D(0, metres, 0))
                   local _, met = area:getIntersectionPointWithLine2D(place(i / 101, 2), there)
                   local beyond = there:isLeftOfLine(corners[3], corners[4])
                   for k, holds in ipairs{there:isInsidePolygon(corners), beyond, met} do
                       if holds then counts[k] = counts[k] + 1 end
                   end
               end
               return counts
           end)");
    // Each triple counts inside, beyond and met. One centimetre within the edge, and exactly on
    // it, all 100 places are inside and the line from the east meets the outline; one centimetre
    // outside, none are. The three answers have to agree for the same place, or an object on the
    // edge would be both in and out.
    EXPECT_EQ(show("count(-0.01), count(0), count(0.01)"), "{100, 0, 100}, {100, 0, 100}, {0, 100, 0}");
}

TEST_F(Objects, SightAndHeightMeetTheTerrain)
{
    place("Hostile", world.groundAt(250, 0), 0);
    // The second result tells whether terrain covers the whole line: 50 km east nothing blocks the
    // view, but the terrain ends earlier. The line to 100 m above at(250, 0) is already more than
    // 50 m up at the hall, well over its roof.
    expectShown({
        {"this:hasLosToObject(carrier)", "true, true"},
        {"this:hasLosToObject(hostile)", "false, true"}, // The hall is in the way.
        {"this:hasLosToLocation(at(250, 0, 100))", "true, true"},
        {"this:hasLosToLocation(at(0, 50000, 9000))", "true, false"},
        {"round(drone:getHeightAboveTerrain())", "80, true"},
        {"this:terrainSurfaceDebug():match('^%a+')", R"("ground")"},
    });
    // Below the surface the height is negative and still counts as found.
    run("this:setLocation3D(at(0, 0, -2))");
    EXPECT_EQ(show("round(this:getHeightAboveTerrain())"), "-2, true");
}

TEST_F(Objects, TheChainOfCommandIsLinkedBothWays)
{
    // Unit is to head a chain of Carrier and Hostile, with Ownship below Carrier and Drone below
    // Ownship.
    DtZyrObject& unit = world.addEntity("Unit", DtEntityType("11:1:0:3:0:0:0"), 1, 0, 0);
    setGlobal("unit", DtScriptZyrObject(unit));
    ASSERT_TRUE(object("Carrier").setSuperior(&unit));
    ASSERT_TRUE(object("Hostile").setSuperior(&unit));
    EXPECT_FALSE(unit.setSuperior(&object("Drone")));
    object("Hostile").status().firePowerKilled = true;
    // Attaching also makes the carrier the superior, which the getSuperior() check below relies
    // on.
    run("this:attachToParent(carrier)");
    // Subordinates are listed level by level, so Hostile comes before Ownship. Passing false
    // leaves out those that are embarked but still looks below them: Ownship is missing while its
    // Drone remains. Hostile is not capable because its fire power is gone.
    expectShown({
        {"names(unit:getSubordinates()), names(unit:getCapableSubordinates())", R"("Carrier Hostile", "Carrier")"},
        {"names(unit:getAllSubordinates())", R"("Carrier Hostile Ownship Drone")"},
        {"names(unit:getAllSubordinates(false)), names(carrier:getSubordinates(false))",
         R"("Carrier Hostile Drone", "")"},
        {"unit:getEchelonLevel(), drone:getEchelonLevel(), this:getSuperior() == carrier", "3, 0, true"},
        {"unit:isAggregatedUnit(), unit:isDisaggregatedUnit(), this:isAggregate()", "true, false, false"},
    });

    unit.status().disaggregated = true;
    // The deletion takes effect in the step that follows. It must then undo both links: Unit loses
    // Carrier and everything below it, and Ownship has neither a superior nor a carrier any more.
    run("zyr:sendTask(drone, 'wait', {duration = 1}); carrier:deleteObject()");
    step();
    expectShown({
        {"unit:isAggregate(), unit:isPseudoAggregate()", "false, true"},
        {"names(unit:getAllSubordinates()), this:getSuperior():isValid(), this:isEmbarked()",
         R"("Hostile", false, false)"},
        {"drone:isIndependentlyTasked(), hostile:isIndependentlyTasked()", "false, true"},
    });
    // The task lasts a second, and once it is over the drone counts as independently tasked again,
    // as the hostile, which was sent none, does throughout.
    stepUntil("drone:isIndependentlyTasked()", 20);
}

TEST_F(Objects, WhatIsEmbarkedIsCarriedAlong)
{
    place("Carrier", at(10, 0), 0);
    // Attaching moves the object at once: 2 m behind a carrier at 10 m that faces north is 8 m.
    // Lua evaluates arguments from left to right, so the location is read after the change.
    // Carrier on Drone would close a ring, since Drone is on Ownship and Ownship on Carrier, so it
    // is refused, as are an object on itself and an infinite offset.
    expectShown({
        {"this:changeAttachment(carrier, VectorOffset3D(-2, 0, 1)), round(this:getLocation3D())", "true, {8, 0, 1}"},
        {"this:getEmbeddedEntityStatus('drone')", R"("deployed")"},
        {"drone:changeAttachment(this, VectorOffset3D(0, 1, 0)), this:getEmbeddedEntityStatus('drone')",
         R"(true, "stowed")"},
        {"carrier:attachToParent(drone), this:attachToParent(this)", "false, false"},
        {"drone:changeAttachment(carrier, VectorOffset3D(1/0, 0, 0))", "false"},
        {"this:getEmbarkedOn() == carrier, names(carrier:getEmbarkedObjects())", R"(true, "Ownship")"},
    });

    // The carrier now faces east, so 2 m behind it is west, and the drone's 1 m to the right of
    // Ownship is south: 50 - 1 = 49. The speed of 5 comes from the velocity {3, 4, 0} and passes
    // through both attachments.
    place("Carrier", at(50, 0), east);
    object("Carrier").stateRepository().velocity = {3, 4, 0};
    step();
    // Attaching to an invalid handle means letting go. That has to be the last row, because the
    // rows before it need the attachment.
    expectShown({
        {"round(this:getLocation3D(), this:getHeading(), this:getOffsetFromParent())", "{50, -2, 1}, 1.57, {-2, 0, 1}"},
        {"round(drone:getLocation3D(), drone:getSpeed())", "{49, -2, 1}, 5"},
        {"this:attachToParent(nobody), this:isEmbarked(), carrier:getEmbarkedObjects()", "true, false, {}"},
    });
    // The carrier moves on, and Ownship must stay where it was released.
    place("Carrier", at(0, 0), 0);
    step();
    EXPECT_EQ(show("round(this:getLocation3D())"), "{50, -2, 1}");
}

TEST_F(Objects, ResourcesStayBetweenEmptyAndFull)
{
    // Each row starts from the amounts that the row before left. Asking for 2 when 1.5 is there
    // fails and still empties the store, while refilling by 9 succeeds and stops at the capacity
    // of 3. Negative and NaN amounts are refused without a change. A new resource starts full, and
    // one that already exists cannot be added again.
    expectShown({
        {"this:getResourceNames(), this:getResourceAmounts('water')", R"({"ammunition", "water"}, 2, 3)"},
        {"this:getMunitionType('ammunition'), this:getMunitionType('water')", R"("2:8:0:2:1:0:0", "")"},
        {"this:depleteResource('water', 0.5), this:getResourceAmounts('water')", "true, 1.5, 3"},
        {"this:depleteResource('water', -1), this:replenishResource('water', 0/0)", "false, false"},
        {"this:depleteResource('water', 2), this:getResourceAmounts('water')", "false, 0, 3"},
        {"this:replenishResource('water', 9), this:getResourceAmounts('water')", "true, 3, 3"},
        {"this:addResource('water', 1), this:addResource('food', 4), this:getResourceAmounts('food')",
         "false, true, 4, 4"},
        {"this:removeResource('food'), this:removeResource('food'), this:getResourceAmounts('food')",
         "true, false, 0, 0"},
    });
}

TEST_F(Objects, DetonationsSuppressAndAreRememberedOnRequest)
{
    // Nothing is remembered before an interest is registered, and 200 m is too far to count as
    // being under fire.
    detonate(200);
    EXPECT_EQ(show("this:isUnderFire(), (this:getLastDetonation())"), "false, false");
    run("this:registerDetonationInterest(300)");
    // The distances lie on both sides of the limit of 300 m. The one at 400 m comes last and must
    // not replace the one at 200 m as the last detonation.
    for (double const metresAway : {10, 20, 200, 400})
        detonate(metresAway);
    EXPECT_EQ(show("round(this:getLastDetonation())"), R"(true, "2:9:0:0:0:0:0", {200, 0, 0})");
    // The nearer detonations still have an effect after 2 s; 9 s later it has worn off completely.
    step(20);
    EXPECT_EQ(show("this:isUnderFire(), round(this:getSuppressionLevel())"), "true, 0.3");
    step(90);
    EXPECT_EQ(show("this:isUnderFire(), this:getSuppressionLevel()"), "false, 0");
}

TEST_F(Objects, FiringTakesLeaveSightRangeAndAmmunition)
{
    // Puts the hostile behind the hall, so the refusal comes from the missing line of sight.
    place("Hostile", world.groundAt(250, 0), 0);
    EXPECT_EQ(show("this:canFireAt(carrier), this:canFireAt(hostile), this:canFireAt(drone), this:canFireAt(nobody)"),
              "true, false, false, false");
    // Sets the rules and then asks, so that two calls in one expression compare two rules in the
    // same situation.
    run("function under(rules) this:setRulesOfEngagement(rules); return this:canFireAt(carrier) end");
    EXPECT_EQ(show("under('fire-when-fired-upon'), this:getRulesOfEngagement()"), R"(false, "fire-when-fired-upon")");
    // Being fired upon gives leave under one rule only: holding fire still forbids it.
    detonate(5);
    EXPECT_EQ(show("under('hold-fire'), under('fire-when-fired-upon')"), "false, true");
    // With the ammunition spent, even the most permissive rule used here does not allow firing.
    run("this:depleteResource('ammunition', 120)");
    EXPECT_EQ(show("under('fire-at-will')"), "false");
}

TEST_F(Objects, EmbeddedEntitiesAreFoundByNameTypeAndAbility)
{
    // Types are matched as patterns in which -1 fits any number, and abilities are compared
    // without regard to case.
    expectShown({
        {"this:getEmbeddedEntityNames(), this:getSimObjectByEmbeddedEntityName('drone') == drone",
         R"({"drone"}, true)"},
        {"this:getEmbeddedEntitiesOfType('1:2:-1:-1:-1:-1:-1'), this:getEmbeddedEntitiesOfType('3')",
         R"({"drone"}, {})"},
        {"this:getEmbeddedEntitiesCapableOf('Move-To'), this:getEmbeddedEntitiesCapableOf('dig')", R"({"drone"}, {})"},
    });
    run("drone:deleteObject()");
    step();
    // The name outlives the entity, with "destroyed" as its status, whereas a name never known
    // gives an empty string. The lost drone no longer offers its abilities.
    expectShown({{"this:getEmbeddedEntityStatus('drone'), this:getEmbeddedEntityStatus('x')", R"("destroyed", "")"},
                 {"this:getEmbeddedEntitiesCapableOf('move-to')", "{}"}});
}

TEST_F(Objects, ScriptsHearOfTheirDestructionOnceAndAfterTheEvent)
{
    // The script destroys its own object in the middle of a tick. If the callback ran inside
    // setDestroyed(), "destroyed" would come before the first "tick"; it has to wait until the
    // tick has returned. The second tick repeats the call, and no further callback appears in
    // these two steps.
    run(R"(heard = {}
           function entityDestroyed() table.insert(heard, "destroyed") end
           function tick() this:setDestroyed(); table.insert(heard, "tick") end)");
    step(2);
    EXPECT_EQ(show("heard"), R"({"tick", "destroyed", "tick"})");
    // A destroyed object still exists, so its handle stays valid; it merely cannot sense or fire.
    EXPECT_EQ(show("this:isDestroyed(), this:isSensorKilled(), this:isValid(), this:canFireAt(carrier)"),
              "true, true, true, false");
}

TEST_F(Objects, EveryMethodOfADeletedObjectAnswersNeutrally)
{
    // Wraps the hostile as an ownship object, so that the methods only an ownship handle offers
    // can be called on a deleted object as well.
    setGlobal("gone", DtScriptOwnshipObject(object("Hostile")));
    run("gone:deleteObject(); assert(gone:isValid())");
    step();
    // A handle that never had an object is invalid but not deleted, and a deleted object keeps its
    // UUID.
    EXPECT_EQ(show("gone:isDeleted(), nobody:isDeleted(), gone:getUUID() == hostile:getUUID()"), "true, false, true");

    // Calls each listed method with the arguments of its group and requires every result to be
    // empty, zero, false, nil or an invalid handle. Only a zero vector equals its own negation,
    // which covers the vector types, and NaN fails the test too. pairs() is used because a nil
    // among the results would end ipairs() early. The method's name is the assertion's message.
    // The final line turns the roles round: a living object is given the deleted one.
    run(R"lua(
        local here, origin = at(0, 0), Location3D(0, 0, 0)
        local function isNeutral(v)
            if type(v) == "table" then return next(v) == nil end
            if type(v) ~= "userdata" then return not v or v == 0 or v == "" end
            if v:dataType() == "Location3D" then return v == origin end
            if v:dataType() == "ScriptZyrObject" then return not v:isValid() end
            return v == v:getNegated()
        end
        local function check(arguments, methods)
            for method in methods:gmatch("%S+") do
                for _, result in pairs({gone[method](gone, unpack(arguments))}) do assert(isNeutral(result), method) end
            end
        end
        check({}, [[getLocation3D getVelocity3D getBoundingVolume getDraft getSpeed getDirection3D getHeightAboveTerrain
            getName getLabel getHeading getPitch getRoll getNavigationEnabled getEntityType isAggregate isPseudoAggregate
            isIndependentlyTasked getEchelonLevel getForceType getForceEnumeration getDamageState getAppearance
            getLifeformPosture isInvisible isDestroyed isFirePowerKilled isMobilityKilled isSensorKilled isEmbarked
            getEmbarkedOn getEmbarkedObjects getOffsetFromParent isValid isLocal deleteObject getGlobalId getObjectId
            getAllSubordinates getSubordinates getSuperior getCapableSubordinates getLocations3D getNbcDamage
            getNbcAgent isBreached getKinnelHandItem isActive terrainSurfaceDebug getSystemNames getResourceNames
            updateStateAndParameterProperties isUnderFire getSuppressionLevel getObservedHostileContacts
            getAllHostileContacts getAllContacts getLastDetonation setDestroyed getNotifyLevel getRulesOfEngagement
            getEmbeddedEntityNames]])
        check({"fuel"}, [[setLabel hasParameterProperty hasStateProperty getParameter getParameterProperty
            getStateProperty isAnimationAvailable animationDuration getExtendedData getSystem getResourceAmounts
            getMunitionType removeResource setRulesOfEngagement getEmbeddedEntitiesOfType getEmbeddedEntitiesCapableOf
            getSimObjectByEmbeddedEntityName getEmbeddedEntityStatus]])
        check({"fuel", 1}, [[depleteResource replenishResource addResource setStateProperty getStatePropertyListItem
            getStatePropertyListItemByIndex getParameterPropertyMapItem]])
        check({"fuel", 1, 1}, "setStatePropertyListItem setStatePropertyListItemByIndex setStatePropertyMapItem")
        check({"a", "b"}, "setExtendedData getAnimationTransitionInfo")
        check({1}, "getExtendedLabel getPartParentPosition getPartWorldPosition setHeading registerDetonationInterest")
        check({1, true}, "getPartPitch getPartHeading getContactsWithFilter")
        check({1, "a"}, "setExtendedLabel")
        check({true}, "setNavigationEnabled")
        check({here}, "isPointInside getOffsetOfLocation hasLosToLocation getClosestPointToLocation2D setLocation3D")
        check({here, here}, "getIntersectionPointWithLine2D")
        check({this}, "isOnTopOf attachToParent hasLosToObject canFireAt")
        check({this, "visual"}, "targetSignature")
        check({this, VectorOffset3D(0, 0, 0)}, "changeAttachment")
        assert(not (this:isOnTopOf(gone) or this:hasLosToObject(gone) or this:canFireAt(gone)))
    )lua");
    // Neutral answers must also be silent, or a script that keeps an old handle would fill the
    // log.
    EXPECT_EQ(log.warnings(), "");
}

} // namespace
