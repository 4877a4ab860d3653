#include "support/scriptTest.h"

#include "zyrLua/luaObjectSerializer.h"

namespace {

/// Each test runs with checkpoint mode off and on.
class Serializers : public ScriptTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { script().luaSetCheckpointMode(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(CheckpointMode, Serializers, testing::Bool());

TEST_P(Serializers, LocationsAndVectorsComeBackExactly)
{
    constexpr char makeValues[] = R"(
        function values()
            local here, vector = Location3D(0.1, 1 / 3, -1e-7), Vector3D(1 / 7, -2, 1e300)
            return {here, vector, VectorOffset3D(0.1, 0.2, 0.3), here:vectorGeocToLoc3D(Location3D(0, 0, 0))}
        end)";
    run(makeValues);
    run("checkpointState.values = values()");
    checkpoint();
    run(makeValues);
    run("for i, value in ipairs(values()) do assert(checkpointState.values[i] == value, value:dataType()) end");
}

TEST_P(Serializers, HandlesKeepTheirObjectAndTheirClass)
{
    run(R"(s = checkpointState
           s.me, s.other, s.gone = this, zyr:getSimObjectByName("Hostile"), zyr:getSimObjectByName("Nobody")
           s.text = zyr:trUtf8("%1; {%2}"):arg("a:b"))");
    checkpoint();
    run("s = checkpointState; s.me:setHeading(1); s.text:arg(2):printInfo()");
    expectShown({{"s.me:dataType(), s.me == this", R"("OwnShip", true)"},
                 {"s.other:dataType(), s.other:getName()", R"("ScriptZyrObject", "Hostile")"},
                 {"s.gone:isValid()", "false"}});
    EXPECT_EQ(log.records().back().source, "Ownship");
    EXPECT_EQ(log.infos(), "a:b; {2}\n");
}

TEST_P(Serializers, ClassesAndTheInterfaceSurviveUnderAnyName)
{
    constexpr char listUserdata[] = R"((function()
        local found = {}
        for name, value in pairs(_G) do found[name] = type(value) == "userdata" or nil end
        return found
    end)())";
    std::string const before = show(listUserdata);
    ASSERT_THAT(before, HasSubstr("VectorGeoc3D=true"));
    run("checkpointState.kept = {V = Vector3D, api = zyr, LuaAsyncJob = 1}");
    checkpoint();
    EXPECT_EQ(show(listUserdata), before);
    run("kept = checkpointState.kept");
    EXPECT_EQ(show("kept.V(3, 4, 0):getRange(), kept.api:bitwiseOr(1, 2), kept.LuaAsyncJob"), "5, 3, 1");
}

TEST(Embedding, InstallsTheSerializerOfTheNewestWorldAlive)
{
    auto const installed = [] { return &DtLuaObjectSerializer::instance()->simManager(); };
    std::optional<DtBuiltInWorld> worlds[3];
    for (auto& world : worlds) {
        world.emplace();
        EXPECT_EQ(installed(), &world->simManager());
    }
    worlds[1].reset();
    EXPECT_EQ(installed(), &worlds[2]->simManager());
    worlds[2].reset();
    EXPECT_EQ(installed(), &worlds[0]->simManager());
    worlds[0].reset();
    EXPECT_EQ(DtLuaObjectSerializer::instance(), nullptr);
}

} // namespace
