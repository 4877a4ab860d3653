/*
 * Checks the script functions that read and change weather, light and cloud layers, both globally
 * and inside a local area. Most tests place a local area round the ownship and leave the hostile
 * outside, so the same call on the two objects shows which weather applies where. Values are set
 * through Lua or directly on the object's state, then read back by object, by location or without
 * an argument.
 */
#include "support/scriptTest.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/services/environment.h"

// The globals cover the ways to name a place: the global weather, a cloud layer, an object, an
// invalid handle and two bare locations.
class Weather : public ScriptTest {
protected:
    Weather()
    {
        run(R"(global, clouds = zyr:getGlobalWeather(), zyr:getSimObjectByName("Cloud Layer")
               hostile, nobody = zyr:getSimObjectByName("Hostile"), zyr:getSimObjectByName("Nobody")
               here, there = this:getLocation3D(), hostile:getLocation3D())");
    }

    /// Local weather round the ownship, which the hostile is outside of.
    DtScriptZyrObject addLocalWeather(char const* name)
    {
        DtZyrObject& local = *sim().objectManager().addObject<DtWeatherStateRepository>(
            {.name = name, .entityType = {21, 0, 0, 2, 0, 0, 7}});
        // The triangle encloses the origin, 90 m out to the south-west, south-east and north. A
        // test that moves the ownship out of it would read global weather instead.
        local.stateRepository().vertices = {world.groundAt(-90, -90), world.groundAt(-90, 90), world.groundAt(90, 0)};
        setGlobal(name, DtScriptZyrObject(local));
        return DtScriptZyrObject(local);
    }
};

// Each name gets its own number, its index globally and 100 more in the storm, so a getter that
// read a neighbouring value would be noticed. Wind direction and speed are fourth and fifth, hence
// 104 and 105 when asked without an argument from inside the storm. Surge depth and fog height are
// read by object only.
TEST_F(Weather, EachValueThatIsSetIsReadGloballyAndInsideALocalArea)
{
    addLocalWeather("storm");
    // Every value is set before any is read, so two names for one value would show.
    run(R"(
        local names = {"PrecipitationIntensity", "CloudCover", "VisibilityDistance", "WindDirection", "WindSpeed",
            "UnderwaterVisibility", "SurfaceTransparency", "SwellState", "SwellStateDirection", "SeaState",
            "SeaStateDirection", "Choppiness", "SurgeDepth", "FogHeight"}
        for index, name in ipairs(names) do
            zyr["set" .. name](zyr, global, index)
            zyr["set" .. name](zyr, storm, 100 + index)
        end
        for index, name in ipairs(names) do
            local expected = {[global] = index, [hostile] = index, [storm] = 100 + index, [this] = 100 + index}
            if name ~= "SurgeDepth" and name ~= "FogHeight" then expected[there], expected[here] = index, 100 + index end
            for subject, value in pairs(expected) do
                assert(zyr["get" .. name](zyr, subject) == value, name .. " of " .. tostring(subject))
            end
        end
        zyr:setFogColor(global, 1, 2, 3)
        zyr:setFogColor(storm, 4, 5, 6)
        zyr:setWindDrivenSeaStateEnabled(storm, true))");
    // The temperature is written straight to the state, so the getter is tested without a setter.
    object("storm").stateAs<DtWeatherStateRepository>()->weather.airTemperature = -4;
    expectShown({
        {"zyr:getWindDirection(), zyr:getWindSpeed()", "104, 105"},
        {"{zyr:getFogColor(hostile)}, {zyr:getFogColor(this)}", "{1, 2, 3}, {4, 5, 6}"},
        {"zyr:getWindDrivenSeaStateEnabled(this), zyr:getWindDrivenSeaStateEnabled(there)", "true, false"},
        {"zyr:getAirTemperature(this), zyr:getAirTemperature(hostile)", "-4, 18"},
    });
}

// The ownship's call changes the storm and the hostile's the global weather. An invalid object is
// in no local area, so its call goes to the global weather too. The other values, such as the
// global wind of 3, must stay as they were.
TEST_F(Weather, ASetterChangesTheWeatherThatItsObjectIsIn)
{
    addLocalWeather("storm");
    run("zyr:setWindSpeed(this, 20); zyr:setSeaState(hostile, 4); zyr:setCloudCover(nobody, 7)");
    expectShown({{"zyr:getWindSpeed(storm), zyr:getSeaState(storm), zyr:getCloudCover(storm)", "20, 0, 2"},
                 {"zyr:getWindSpeed(global), zyr:getSeaState(global), zyr:getCloudCover(global)", "3, 4, 7"}});
}

// With equal priorities the newer area wins. Raising the older one to 5 reverses that, and
// deleting it gives the place back to the newer one. A location answers with the priority of the
// area there, while the ownship answers 0.
TEST_F(Weather, OfOverlappingAreasTheHighestPriorityHoldsUntilItIsDeleted)
{
    DtScriptZyrObject older = addLocalWeather("older");
    addLocalWeather("newer");
    run("zyr:setWindSpeed(older, 10); zyr:setWindSpeed(newer, 20)");
    EXPECT_EQ(show("zyr:getWindSpeed(here)"), "20");

    script().luaSetPriority(older, 5);
    EXPECT_EQ(show("zyr:getWindSpeed(here), zyr:getPriority(older), zyr:getPriority(here), zyr:getPriority(this)"),
              "10, 5, 5, 0");

    sim().objectManager().deleteObject(older.reference().uuid());
    step();
    EXPECT_EQ(show("zyr:getWindSpeed(here)"), "20");
}

// The storm has a type but no intensity. Asked by location, the combined getter then falls back to
// the global type and intensity, while asked by object it gives the storm's own 2 and 0. The
// getters for the type alone do not fall back and give 2 either way.
TEST_F(Weather, GlobalPrecipitationFallsThroughDryLocalWeatherAtALocation)
{
    DtScriptZyrObject storm = addLocalWeather("storm"), global = script().luaGetGlobalWeather();
    script().luaSetPrecipitationType(global, 1);
    script().luaSetPrecipitationType(storm, 2);
    run("zyr:setPrecipitationIntensity(global, 0.25); function fall(x) return {zyr:getPrecipitationInformation(x)} "
        "end");
    EXPECT_EQ(show("fall(here), fall(this), fall(hostile)"), "{1, 0.25}, {2, 0}, {1, 0.25}");
    EXPECT_EQ(script().luaGetPrecipitation(storm, nullptr), 2);
    EXPECT_EQ(script().luaGetPrecipitationByLocation(world.groundAt(0, 0), nullptr), 2);

    run("zyr:setPrecipitationIntensity(storm, 0.5)");
    EXPECT_EQ(show("fall(here), zyr:getPrecipitationType(this), zyr:getPrecipitationType(there)"), "{2, 0.5}, 2, 1");
}

// A setter has nothing to change here and does so without an error, and the getters answer 0. Only
// asking for the global weather itself raises one.
TEST_F(Weather, WithoutGlobalWeatherTheDayIsCalm)
{
    sim().objectManager().deleteObject(object("Global Weather").uuid());
    step();
    EXPECT_EQ(errorOf("zyr:getGlobalWeather()"), "Global weather does not exist");
    run("zyr:setWindSpeed(this, 9)");
    EXPECT_EQ(show("zyr:getWindSpeed(this), zyr:getPrecipitationInformation(here)"), "0, 0, 0");
}

// The second argument is in seconds ahead: twelve hours on it is dark, and 183 whole days on it is
// the same hour in another season. No step lies between the clear and the clouded reading, so the
// sun stands still and a cover of 8 leaves exactly a quarter.
TEST_F(Weather, LightFollowsTheSunAndTheClouds)
{
    run("zyr:setCloudCover(global, 0)");
    double const clear = number("zyr:getIllumination(this)");
    EXPECT_NEAR(clear, 0.87, 0.05);
    EXPECT_EQ(number("zyr:getExpectedIllumination(this, 12 * 3600)"), 0);
    EXPECT_NEAR(number("zyr:getExpectedIllumination(here, 183 * 24 * 3600)"), 0.29, 0.05);
    run("zyr:setCloudCover(global, 8)");
    EXPECT_NEAR(number("zyr:getIllumination(here)"), clear / 4, 1e-9);
}

TEST_F(Weather, ACloudLayerIsFoundUnderItsBox)
{
    run(R"(local layer = zyr:getCloudLayers()[1]
           zyr:setCloudLayerType(layer, 2); zyr:setCloudLayerAltitude(layer, 800); zyr:setCloudLayerThickness(layer, 50)
           zyr:setCloudCornerRadius(layer, 100); zyr:setCloudLayerDensity(layer, 0.5)
           zyr:setCloudLayerBox(layer, here, 1000, 200)
           function describe(x)
               return zyr:getCloudLayerType(x), zyr:getCloudLayerAltitude(x), zyr:getCloudLayerThickness(x),
                   zyr:getCloudCornerRadius(x), zyr:getCloudLayerDensity(x), select(2, zyr:getCloudLayerBox(x))
           end
           function covered(north, east) return zyr:getCloudLayer(here:addVector3D(Vector3D(north, east, 0))):isValid() end)");
    // The box reaches 500 m north and 100 m east of its centre, with corners rounded at 100 m. The
    // point 490 north and 90 east is inside the plain rectangle but about 127 m from the corner's
    // centre at 400 and 0, so it is not covered. The opposite side of the earth and a location
    // that is not a number must find no layer.
    expectShown({
        {"describe(clouds)", "2, 800, 50, 100, 0.5, 1000, 200"},
        {"describe(this)", "2, 800, 50, 100, 0.5, 1000, 200"},
        {"describe(hostile)", "0, 0, 0, 0, 0, 0, 0"},
        {"zyr:getCloudLayerBox(clouds):isNearLocation3D(here, 0.001), zyr:getCloudLayer(here) == clouds", "true, true"},
        {"covered(490, 0), covered(0, 90), covered(0, 110), covered(490, 90)", "true, true, false, false"},
        {"zyr:getCloudLayer(Location3D(-here:getLat(), here:getLon() + math.pi, 0)):isValid()", "false"},
        {"covered(0/0, 0)", "false"},
    });
}

// The getters also accept an object beneath a layer, but the setters want the layer itself. An
// invalid handle has no name, so its warning begins with a space.
TEST_F(Weather, OnlyALocalCloudLayerCanBeChanged)
{
    sim().objectManager().addObject<DtCloudLayerStateRepository>({.name = "Remote", .local = false});
    run(R"(remote = zyr:getCloudLayers()[2]
           zyr:setCloudLayerDensity(remote, 1); zyr:setCloudLayerType(this, 3); zyr:setCloudLayerBox(nobody, here, 1, 1))");
    EXPECT_EQ(log.warnings(), "Remote is not a locally simulated cloud layer.\n"
                              "Ownship is not a locally simulated cloud layer.\n"
                              " is not a locally simulated cloud layer.\n");
    EXPECT_EQ(show("zyr:getCloudLayerDensity(remote), zyr:getCloudLayerType(this)"), "0, 1");
}

// The message starts with the getter's own name, so a script's author can see which call was given
// the bad handle.
TEST_F(Weather, AGetterRefusesAnInvalidHandleByName)
{
    for (std::string const getter : {"getWindSpeed", "getFogColor", "getPriority", "getPrecipitationInformation",
                                     "getIllumination", "getCloudCornerRadius", "getCloudLayerBox"})
        EXPECT_EQ(errorOf("zyr:" + getter + "(nobody)"), getter + ": The object is not valid.");
    EXPECT_FALSE(script().isWeatherObject(DtScriptZyrObject::nullObject()));
    EXPECT_FALSE(script().isCloudLayer(DtScriptZyrObject::nullObject()));
}
