/*
 * Tests the properties, parameters and system attributes that a script reads and writes on
 * simulation objects. Parameter properties belong to the record of an object's type, state
 * properties to the single object, and attributes to a system in its equipment. The cases prepare
 * the data in C++ or Lua and compare what Lua expressions then show. A missing value, or one that
 * has no conversion to Lua, gives a substitute result rather than an error, and the second kind
 * also leaves a warning.
 */
#include "support/scriptTest.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/objects/objectParameters.h"

namespace {

class Properties : public ScriptTest {
protected:
    // For a type that is already known, define() hands back the existing record, so tests add to
    // it and its other values, such as the mass, stay.
    DtZyrObjectParameters& ownParameters() { return sim().parameterDatabase().define(ownship().objectType()); }
};

// A type that the conversion to Lua does not know, to reach the warnings. They quote typeName.
struct Unconvertible : DtRwTyped<Unconvertible> {
    static constexpr auto typeName = "Unconvertible";
    using DtRwTyped::DtRwTyped;
};

TEST_F(Properties, ParameterAndStateGettersEachLookInTheirOwnContainer)
{
    // The assert() calls stop the test at a setter that returns false. "Barn" is added after
    // "Mill" and so gets index 2.
    run(R"(assert(this:setStateProperty("morale", 0.5))
           assert(this:setStatePropertyListItemByIndex("visited", 1, "Mill"))
           assert(this:setStatePropertyListItem("visited", "Barn", "Barn"))
           assert(this:setStatePropertyMapItem("sightings", "tank", 2)))");
    // "role" is a parameter and "morale" a state property, and asking the wrong container gives
    // nil without a warning. Searching a list returns the item and its place, as in "French", 2.
    // Places count from 1, so index 0 finds nothing.
    expectShown({
        {"this:getParameterProperty('role'), this:getStateProperty('role')", R"("rifleman", nil)"},
        {"this:getStateProperty('morale'), this:getParameterProperty('morale')", "0.5, nil"},
        {"this:hasParameterProperty('role'), this:hasParameterProperty('morale')", "true, false"},
        {"this:hasStateProperty('role'), this:hasStateProperty('morale')", "false, true"},
        {"this:getParameterPropertyListItem('languages', 'French')", R"("French", 2)"},
        {"this:getStatePropertyListItem('visited', 'Barn')", R"("Barn", 2)"},
        {"this:getStatePropertyListItem('visited', 'Inn')", "nil, 2"},
        {"this:getParameterPropertyListItemByIndex('languages', 1)", R"("English")"},
        {"this:getStatePropertyListItemByIndex('visited', 1)", R"("Mill")"},
        {"this:getStatePropertyListItemByIndex('visited', 0)", "nil"},
        {"this:getParameterPropertyMapItem('skills', 'marksmanship')", "0.75"},
        {"this:getStatePropertyMapItem('sightings', 'tank')", "2"},
    });
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(Properties, AStatePropertyIsAddedOnlyOnRequestAndToThatObjectAlone)
{
    // The twin has the ownship's entity type, so both start with the same properties. A value that
    // leaked through the shared type would show up on the twin.
    setGlobal("twin", DtScriptZyrObject(world.addEntity("Twin", ownship().entityType(), 1, 5, 5)));
    // Without true as third argument, setting an unknown property returns false and adds nothing.
    // The twin keeps its morale of 1 when the ownship's becomes 0, and its handle offers no setter
    // at all.
    expectShown({
        {"this:setStateProperty('new', 1), this:setStateProperty('new', 1, false)", "false, false"},
        {"this:setStateProperty('new', 7, true), this:getStateProperty('new')", "true, 7"},
        {"this:setStateProperty('morale', 0), twin:getStateProperty('morale')", "true, 1"},
        {"twin:getStateProperty('new'), twin.setStateProperty", "nil, nil"},
    });
}

TEST_F(Properties, UpdatingTakesUpNewPropertiesAndKeepsTheValuesOfOldOnes)
{
    // Added to the type's record while the ownship already exists, so it stays unknown there until
    // the update.
    ownParameters().stateProperties.registry().emplace<DtRwInt>("fatigue", 3);
    // 0.25 differs from the starting value of 1, which would come back if the update replaced old
    // properties instead of just adding new ones.
    run("this:setStateProperty('morale', 0.25); this:updateStateAndParameterProperties()");
    EXPECT_EQ(show("this:getStateProperty('fatigue'), this:getStateProperty('morale')"), "3, 0.25");
}

TEST_F(Properties, AnEntityParameterWarnsOnlyWhenItCannotBeConverted)
{
    ownParameters().entityParameters.emplace<Unconvertible>("odd");
    // A parameter that does not exist gives nil in silence. The odd one below also gives nil, but
    // with a warning.
    EXPECT_EQ(show("this:getParameter('mass'), this:getParameter('none')"), "90, nil");
    EXPECT_EQ(log.warnings(), "");
    EXPECT_EQ(show("this:getParameter('odd')"), "nil");
    EXPECT_EQ(log.warnings(), "luaGetEntityParam: ReaderWriter type Unconvertible cannot be converted to Lua.\n");
}

TEST_F(Properties, ATypeHasTheRecordThatMatchesItBest)
{
    // Defines a record for all types that fit the pattern, in which -1 stands for any number.
    auto const define = [&](int superType, char const* pattern, char const* role) {
        auto& parameters = sim().parameterDatabase().define({superType, DtEntityType(pattern)});
        parameters.parameterProperties.registry().emplace<DtRwString>("role", role);
    };
    define(DtObjectType::individual, "3:-1:-1:-1:-1:-1:-1", "person");
    define(DtObjectType::aggregate, "11:-1:-1:-1:-1:-1:-1", "unit");
    // The ownship's type also fits "3:-1:...", but its own record is closer and wins.
    // '3:1:9:9:9:9:9' has just the pattern to fall back on. Where no record fits, the result is an
    // empty table; where one fits but lacks the property, nil.
    expectShown({
        {"zyr:getParameterPropertyFromType(this:getEntityType(), 'role')", R"("rifleman")"},
        {"zyr:getParameterPropertyFromType('3:1:9:9:9:9:9', 'role')", R"("person")"},
        {"zyr:getParameterPropertyFromType('11:1:0:0:0:0:0', 'role')", R"("unit")"},
        {"zyr:getParameterPropertyFromType('11:1:0:0:0:0:0', 'none')", "nil"},
        {"zyr:getParameterPropertyFromType('9:9:9:9:9:9:9', 'role')", "{}"},
        {"coroutine.wrap(function() return zyr:getParameterPropertyFromType('3', 'role') end)()", R"("person")"},
    });
}

TEST_F(Properties, ASystemsAttributesKeepTheirTypes)
{
    run("weapon, sensor = this:getSystem('weapon'), this:getSystem('sensor')");
    // getAttribute() returns the value and a flag that is true if there was none to give, in which
    // case the value is 0. Setting neither adds an attribute nor changes its type: the integer
    // burst-length refuses 0.5, and also 1e99, which no integer can hold.
    expectShown({
        {"this:getSystemNames(), this:getSystem('none')", R"({"weapon", "sensor"}, nil)"},
        {"weapon:getName(), weapon:getAllAttributeNames()", R"("weapon", {"mode", "burst-length"})"},
        {"weapon:getAttribute('none')", "0, true"},
        {"weapon:setAttribute('mode', 'burst'), weapon:getAttribute('mode')", R"(true, "burst", false)"},
        {"weapon:setAttribute('burst-length', 5), weapon:getAttribute('burst-length')", "true, 5, false"},
        {"sensor:setAttribute('enabled', false), sensor:getAttribute('enabled')", "true, false, false"},
        {"sensor:setAttribute('range', 0.5), this:getSystem('sensor'):getAttribute('range')", "true, 0.5, false"},
        {"weapon:setAttribute('none', 1), weapon:setAttribute('mode', {}), weapon:setAttribute('mode', 1)",
         "false, false, false"},
        {"weapon:setAttribute('burst-length', 0.5), weapon:setAttribute('burst-length', 1e99)", "false, false"},
    });
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(Properties, AnAttributeWithoutAPlainConverterTakesTheGeneralConversion)
{
    DtReaderWriterRegistry& attributes = ownship().equipment().findSystem("sensor")->attributes;
    // An entity type has no plain Lua counterpart and arrives as its text.
    attributes.emplace<DtRwEntityType>("target", DtEntityType("1:2:3:4:5:6:7"));
    attributes.emplace<Unconvertible>("odd");
    run("sensor = this:getSystem('sensor')");
    EXPECT_EQ(show("sensor:getAttribute('target')"), R"("1:2:3:4:5:6:7", false)");
    // The script gets the same answer as for a missing attribute. The warning alone tells them
    // apart.
    EXPECT_EQ(show("sensor:getAttribute('odd')"), "0, true");
    EXPECT_THAT(log.warnings(),
                HasSubstr("luaGetSystemAttribute: ReaderWriter type Unconvertible cannot be converted to Lua.\n"));
}

TEST_F(Properties, ASystemSurvivesACheckpointAndItsObject)
{
    // The odd characters in the name must come through the checkpoint unchanged, since the system
    // is found again by it.
    object("Hostile").equipment().systems.push_back({.name = "a;b%"});
    // Index 0 is the system just added, as long as the Hostile starts without any of its own.
    object("Hostile").equipment().systems[0].attributes.emplace<DtRwInt>("rounds", 4);
    run("system = zyr:getSimObjectByName('Hostile'):getSystem('a;b%')");
    checkpoint();
    EXPECT_EQ(show("system:dataType(), system:getAttribute('rounds')"), R"("ScriptComponentSystem", 4, false)");

    sim().objectManager().deleteObject(object("Hostile").uuid());
    step();
    // With its object gone the handle still knows its name, but it lists no attributes, refuses to
    // set one and reads as if it were missing.
    expectShown({{"system:getName(), system:getAllAttributeNames()", R"("a;b%", {})"},
                 {"system:setAttribute('rounds', 1), system:getAttribute('rounds')", "false, 0, true"}});
}

} // namespace
