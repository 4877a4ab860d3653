#include "features/featureTest.h"
#include "zyrLua/luaFeatureSet.h"

class FeatureSet : public FeatureTest {};

class FeatureSetOnGeocentricTerrain : public FeatureTest {
protected:
    FeatureSetOnGeocentricTerrain() : FeatureTest(DtCoordinateConverter::Kind::Geocentric) {}
};

class FeatureSetText : public FeatureTest {
protected:
    DtString textOf(std::string const& set) { return luabind::object_cast<DtLuaFeatureSet>(value(set)).serialize(); }

    /// Into the global `restored`.
    bool restore(DtString const& text)
    {
        DtLuaFeatureSet set(&sim(), "road");
        bool const read = set.deserialize(text);
        setGlobal("restored", set);
        return read;
    }
};

TEST_F(FeatureSet, CannotBeReadUntilAWorkerHasLoadedIt)
{
    workers().pause();
    run("roads = zyr:getFeatures('road'); idle = zyr:getFeatures(); copy = roads:load()");
    expectShown({{"roads:isLoaded(), roads:dataType()", R"(false, "ScriptFeatureSet")"}});
    expectErrors({{"roads:getFeatureCount()", "Feature set is not yet loaded."},
                  {"roads:getGeometry(0)", "Feature set is not yet loaded."}});

    workers().resume();
    step();
    expectShown({{"roads:getFeatureCount(), copy:getFeatureCount(), roads:load():getFeatureCount()", "3, 3, 3"},
                 {"idle:isLoaded(), loaded(idle:load()):getFeatureCount()", "false, 21"}});
}

TEST_F(FeatureSet, GivesEachFeaturesShapeAndAttributes)
{
    run(R"(
        set = loaded(zyr:getFeatures():filter{name = "Hall", surface = "gravel", species = "pine"})
        function kind(i) return set:getFeatureType(i), set:isPointFeature(i), set:isLinearFeature(i), set:isArealFeature(i) end
        function attribute(name) return set:hasAttributeNamed(1, name), set:getFeatureAttributeValue(1, name) end
    )");
    setGlobal("corner", world.groundAt(135, -30));
    expectShown({
        {"kind(1)", R"("area", false, false, true)"},
        {"kind(2)", R"("line", false, true, false)"},
        {"kind(3)", R"("point", true, false, false)"},
        {"set:getFeatureAttributeNames(1)", R"({"floors", "height", "name", "type", "use"})"},
        {"attribute('Type')", R"(true, "building")"},
        {"attribute('floors')", "true, 3"},
        {"attribute('height')", "true, 11.5"},
        {"attribute('colour')", "false, nil"},
        {"set:getLocation3D(1):isNearLocation3D(corner, 0.05), #set:getLocations3D(1)", "true, 4"},
    });

    for (auto const& [method, accessor] : {std::pair{"isPointFeature", "getIsPointFeature"},
                                           {"isArealFeature", "getIsArealFeature"},
                                           {"isLinearFeature", "getIsLinearFeature"},
                                           {"getFeatureType", "getFeatureType"},
                                           {"getFeatureAttributeNames", "getFeatureAttributeNames"},
                                           {"getLocation3D", "getLocation3D"},
                                           {"getLocations3D", "getLocations3D"},
                                           {"getGeometry", "getGeometry"}})
        for (char const* index : {"(0)", "(4)", "(2^32 + 1)", "(1 - 2^32)", "(0/0)"})
            expectErrors({{std::string("set:") + method + index, std::string("Index is out of range in ") + accessor}});
    expectErrors({{"set:hasAttributeNamed(4, 'x')", "Index is out of range in getHasAttributeNamed"},
                  {"set:getFeatureAttributeValue(0, 'x')", "Index is out of range in getFeatureAttributeValue"}});
}

TEST_F(FeatureSet, ReadsFeaturesThatTheBuiltInWorldLacks)
{
    run("set = loaded(zyr:getFeatures('sign'):load()); function get(name) return set:getFeatureAttributeValue(1, name) "
        "end");
    luabind::object_cast<DtLuaFeatureSet*>(value("set"))
        ->gatherFeatures({"sign", {}, {{"a", "12"}, {"b", "-1.5"}, {"c", "12b"}, {"d", "Infinity"}}});
    expectShown({{"get('a'), get('b'), get('c'), get('d')", R"(12, -1.5, "12b", "Infinity")"},
                 {"set:getFeatureType(1)", R"("unknown")"}});
    expectErrors({{"set:getLocations3D(1)", "Feature does not have geometry in getLocations3D"}});
}

TEST_F(FeatureSet, TermsWidenAndAreasNarrow)
{
    run("set = zyr:getFeatures('building')");
    expectShown({
        {"names(set:filter{USE = 'shop'})", R"("Inn, Bakery, Smithy")"},
        {"names(set:filter{floors = 5, ignored = true})", R"("Church, Inn, Bakery, Smithy")"},
        {"names(set:filter(box(0, -500, 500, 500)))", R"("Church, Inn, Smithy")"},
        {"names(set:filter(box(-500, -50, 500, 500), {name = 'Barn'}))", R"("Church, Inn, Barn")"},
        {"names(set)", R"("Church, Inn, Barn")"},
        {"names(zyr:getFeaturesWithinRange(centre, 50))", R"("Main Street, oak")"},
        {"names(zyr:getFeaturesWithinRange(centre, 50, {isPoint = true, isLinear = false}))", R"("oak")"},
        {"names(zyr:getFeaturesWithinRange(centre, 1/0, {query = 'tree', height = 16}))", R"("oak")"},
        {"names(zyr:getFeaturesWithinRange(Location3D(-0.8, -3, 0), 1000))", R"("")"},
        {"names(zyr:getFeaturesWithinArea(corners(-50, 60, 50, 200)))", R"("Hall, lime")"},
        {"names(zyr:getFeaturesWithinArea(corners(-50, 60, 50, 200), {isAreal = true}))", R"("Hall")"},
    });
}

TEST_F(FeatureSet, ARefusedFilterChangesNothing)
{
    run("set = loaded(zyr:getFeatures('building'):filter(box(-200, 50, 50, 200)))");
    expectErrors({
        {"set:filter(box(-50, 0, 50, 200), {query = 'road'})", "only one query type at a time"},
        {"set:filter(point(0, 0))", "cannot use non-area geometry filter"},
        {"set:filter(box(0, 0, 90, 90):getDifferenceWith(box(5, 5, 9, 9)))", "cannot use area geometry with holes"},
        {"set:filter(zyr:makeAreaGeometry{at(0, 0), at(9, 9), at(9, 0), at(0, 9)})", "invalid geometry"},
        {"set:filter(box(500, 500, 600, 600))", "invalid geometry"},
        {"zyr:getFeaturesWithinRange(centre, -5)", "invalid geometry"},
        {"zyr:getFeaturesWithinArea{at(0, 0), at(9, 9)}", "Less than 3 points"},
        {"zyr:getFeaturesWithinArea{at(0, 0), at(9, 9), 7}", "Supplied point value is not a DtLocation3D"},
    });
    for (char const* terms : {"{isLinear = 1}", "{'shop'}", "{query = {}}"})
        EXPECT_THAT(errorOf(std::string("set:filter") + terms), HasSubstr("cast")) << terms;
    expectShown({{"set:isLoaded(), names(set)", R"(true, "Hall, School")"}});
}

TEST_F(FeatureSet, KeptBeyondItsScenarioItRaisesInsteadOfReachingIt)
{
    std::optional<DtBuiltInWorld> other(std::in_place);
    DtLuaFeatureSet idle(&other->simManager(), "building");
    DtLuaFeatureSet const loaded = DtLuaFeatureSet(idle).load();
    other->simManager().terrain().terrainInterface().jobManager().waitForAll();
    other.reset();
    setGlobal("idle", idle);
    setGlobal("loaded", loaded);

    constexpr char gone[] = "The scenario of the feature set has gone.";
    expectErrors({{"idle:load()", gone},
                  {"idle:filter(box(-200, 50, 50, 200))", gone},
                  {"loaded:filter{isAreal = true}", gone},
                  {"loaded:getGeometry(1)", gone}});
    expectShown({{"loaded:isLoaded(), loaded:getFeatureCount(), loaded:isArealFeature(12)", "true, 12, true"}});
}

TEST_F(FeatureSetOnGeocentricTerrain, FeaturesMeetAScriptsGeometry)
{
    run("hall = loaded(zyr:getFeaturesWithinRange(at(0, 150), 5)):getGeometry(1)");
    expectShown({{"round(hall:getArea()), round(hall:getDistanceTo(point(0, 0))), hall:contains(point(0, 150))",
                  "1800, 135, true"}});
}

TEST_F(FeatureSetText, HoldsTheOutlineAndTheTermsInOrder)
{
    EXPECT_EQ(textOf("zyr:getFeatures()"), "0;0;");
    EXPECT_EQ(textOf("zyr:getFeatures('building'):filter{Use = '50%: a', isAreal = true, floors = 2.5}"),
              "0;0;floors=2.5;isareal=true;query=building;use=50%: a");
    EXPECT_EQ(textOf("zyr:getFeatures():filter{query = ''}:filter{query = 'road'}"), "0;0;query=road");
    EXPECT_EQ(textOf("zyr:getFeatures():filter{a = 'x;y=%3B', b = 1}:filter{b = 2}"), "0;0;a:x%3By%3D%253B;b=1;b:2");
    EXPECT_THAT(textOf("zyr:getFeaturesWithinRange(centre, 50)"),
                testing::MatchesRegex(R"(4;(0\.820[0-9]+;0\.139[0-9]+;[-0-9.e]+;){4}0;)"));
}

TEST_F(FeatureSetText, ARestoredSetSelectsTheSameFeatures)
{
    for (char const* set : {
             "zyr:getFeatures('road'):load()",
             "zyr:getFeaturesWithinRange(centre, 150, {isPoint = true, floors = 1}):filter(box(-60, -99, 500, 50))",
             "zyr:getFeatures():filter{name = 'Hall=Inn'}",
             "zyr:getFeatures():filter{['x;name'] = 'Hall', use = 'shop;use=farm%3D'}",
             "zyr:getFeatures():filter{listed = 'true'}",
             "zyr:getFeatures():filter{listed = 'false'}",
             "zyr:getFeatures('42'):load()",
             "zyr:getFeatures():filter{use = 'shop'}:filter{use = 'farm'}:filter{use = 'house'}",
         }) {
        SCOPED_TRACE(set);
        run(std::string("saved = ") + set);
        ASSERT_TRUE(restore(textOf("saved")));
        EXPECT_EQ(show("names(restored)"), show("names(saved)"));
        EXPECT_EQ(textOf("restored").tokenize(';').back(), textOf("saved").tokenize(';').back());
    }
}

TEST_F(FeatureSetText, ReadsFormsThatItDoesNotWrite)
{
    DtLocation3D const centre = world.groundAt(0, 0);
    std::string const vertex = DtString(centre.getLat()) + ";" + DtString(centre.getLon()) + ";0;";
    ASSERT_TRUE(restore("1;" + vertex + "50"));
    EXPECT_EQ(show("names(restored)"), R"("Main Street, oak")");
    ASSERT_TRUE(restore("0;0;;name=Inn;NAME=Hall;ispoint=false"));
    EXPECT_EQ(show("names(restored)"), R"("Hall")");
}

TEST_F(FeatureSetText, RefusesADamagedText)
{
    std::string const unable = "DtLuaFeatureSet::deserialize was unable to split ";
    for (auto const& [text, warning] : {std::pair<char const*, std::string>{"", unable + "range\n"},
                                        {"0;", unable + "range\n"},
                                        {"1;0.8;0.1;0", unable + "range\n"},
                                        {"3;0.8;0.1;0;0.8", unable + "pointValues\n"},
                                        {"-1;0;", unable + "pointValues\n"},
                                        {"2000000000;0;", unable + "pointValues\n"},
                                        {"99999999999999999999;0;", unable + "pointValues\n"},
                                        {"0;0;quer", unable + "terms\n"},
                                        {"1;0.8;0.1;0;0;", "Invalid range\n"}}) {
        EXPECT_FALSE(restore(text)) << text;
        EXPECT_EQ(log.warnings(), warning) << text;
        EXPECT_EQ(textOf("restored"), "0;0;");
    }
    EXPECT_THROW(restore("2;0.8;0.1;0;0.9;0.1;0;0;"), std::runtime_error);
}

TEST_F(FeatureSetText, AnAreaThatIsAcceptedSurvivesCheckpointsHoweverSmall)
{
    run(R"(sets = {}
           for i = 1, 100 do
               local size = i * 1e-10
               table.insert(sets, zyr:getFeaturesWithinRange(at(i / 10, 150), size))
               local isAccepted, set = pcall(zyr.getFeaturesWithinArea, zyr, corners(i, i, i + size, i + size))
               if isAccepted then table.insert(sets, set) end
           end)");
    for (int i = 0; i < 3; ++i)
        checkpoint();
    run("repeat until sets[1]:isLoaded()");
    EXPECT_EQ(show("sets[1]:getFeatureAttributeValue(1, 'name')"), R"("Hall")");
}

TEST_F(FeatureSetText, SetsAndGeometriesSurviveACheckpoint)
{
    run(R"(
        zyr:setCheckpointMode(true)
        checkpointState.set = zyr:getFeaturesWithinRange(centre, 200, {name = "Hall", note = "{a;b:c}\n"})
        checkpointState.hall = loaded(checkpointState.set):getGeometry(1)
    )");
    workers().pause();
    checkpoint();
    run("set, hall = checkpointState.set, checkpointState.hall");
    expectShown({{"set:isLoaded()", "false"}});

    workers().resume();
    step();
    expectShown(
        {{"set:getFeatureCount(), hall:equals(set:getGeometry(1)), math.ceil(hall:getArea() - 0.5)", "1, true, 1800"}});
}
