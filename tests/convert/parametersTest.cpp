#include "support/scriptTest.h"

namespace {

class Parameters : public ScriptTest {
protected:
    template <class Rw, class... Value>
    Rw& add(char const* name, Value const&... value)
    {
        return parameters.registry().emplace<Rw>(name, value...);
    }

    /// Loads a script, in which `p` is its parameters.
    Lua import(DtScriptDefinition script = {.scriptId = DtScriptId("loose")})
    {
        loaded = makeInterface(script, parameters);
        loaded->loadScript(false);
        Lua const lua(*loaded);
        lua.run("p = taskParameters");
        return lua;
    }

    DtRwVariableBindings parameters;
    std::unique_ptr<DtLuaScriptInterfaceImpl> loaded;
};

TEST_F(Parameters, EachTypeArrivesAsItsLuaValue)
{
    DtVector64 const position = DtLocation3D(0.5, 0.25, 100).getGeocentric();
    add<DtRwString>("string", DtString("a"));
    add<DtRwAnimationModelString>("file", DtString("b"));
    add<DtRwReal32>("real", 2.5);
    add<DtRwInt16>("int", -3);
    add<DtRwUnsigned>("unsigned", -1);
    add<DtRwBoolean>("flag", false);
    add<DtRwForceType>("force", DtForceTable::opposing);
    add<DtRwEntityType>("type", DtEntityType(1, 2, 3, 4, 5, 6, 7));
    add<DtRwObjectName>("target", object("Hostile").uuid().string());
    add<DtRwVector>("place", position);
    add<DtRwSphere>("sphere", DtSphere{position, 9});
    add<DtRwOffsetVector>("offset", DtVector64(1, 2, -3));
    add<DtRwTaitBryan>("facing", DtTaitBryan{1, 0.5, 2});
    add<DtRwVectorList>("places").add("vertex", position);
    add<DtRwOffsetVectorList>("offsets").add("offset", DtVector64(4, 5, -6));
    add<DtRwIntegerList>("ints").add("", 7);
    add<DtRwRealAttributeList>("reals").add("", DtRealAttribute{"r", 0.5});
    add<DtRwIntegerAttributeList>("counts").add("", DtIntegerAttribute{"n", 2});
    auto& texts = add<DtRwStringAttributeList>("texts");
    texts.add("", DtStringAttribute{"k", "first"});
    texts.add("", DtStringAttribute{"k", "last"});
    add<DtRwProperties>("properties").registry().emplace<DtRwInt>("x", 1);
    add<DtRwProperties>("unreadable").registry().emplace<DtRwUUID>("id");
    add<DtRwStructure>("nested").registry().emplace<DtRwStructure>("inner").registry().emplace<DtRwInt>("y", 2);

    import().expectShown({
        {"p.string, p.file, p.real, p.int, p.unsigned, p.flag", R"("a", "b", 2.5, -3, 4294967295, false)"},
        {"p.force, p.type, p.target:getName()", R"("Opposing", "1:2:3:4:5:6:7", "Hostile")"},
        {"('%.6f %.3f'):format(p.place:getLat(), p.place:getAlt())", R"("0.500000 100.000")"},
        {"p.sphere.center == p.place, p.sphere.radius, p.places[1] == p.place", "true, 9, true"},
        {"p.offset, p.offsets", "VectorOffset3D(1,2,3), {VectorOffset3D(4,5,6)}"},
        {"p.facing:getBearing(), p.facing:getInclination(), p.facing:getRange()", "1, 0.5, 1"},
        {"p.ints, p.reals, p.counts, p.texts", R"({7}, {r=0.5}, {n=2}, {k="last"})"},
        {"p.properties, p.unreadable, p.nested", "{x=1}, nil, {inner={y=2}}"},
    });
}

TEST_F(Parameters, DeclarationsChooseWhatArrivesAndHow)
{
    DtUUID const hostile = object("Hostile").uuid();
    for (char const* const name : {"objects", "texts"}) {
        auto& identifiers = add<DtRwNLengthUUIDVector>(name);
        identifiers.add(DtUUID("unknown"));
        identifiers.add(hostile);
    }
    auto& names = add<DtRwNLengthStringVector>("names");
    for (DtString const& name : {DtString("Carrier"), hostile.string(), DtString("unknown")})
        names.add(name);
    add<DtRwInt>("undeclared", 1);

    import({.scriptId = DtScriptId("loose"),
            .variables =
            { {"objects", "simulationobjects"},
              {"names", "simulationobjects"},
              { "texts",
                "other" } }})
        .expectShown({
            {"p.objects", "{ScriptZyrObject(unknown), ScriptZyrObject(Hostile)}"},
            {"p.names", "{ScriptZyrObject(Carrier), ScriptZyrObject(Hostile), ScriptZyrObject(unknown)}"},
            {"p.texts[1], p.undeclared", R"("unknown", nil)"},
        });
}

TEST_F(Parameters, TheTableIsThereForTheTextAndNewAfterIt)
{
    add<DtRwInt>("n", 1);
    Lua const lua = import({.scriptId = DtScriptId("loose"),
                            .text = "atLoad = setParameters.n; setParameters.n = 2",
                            .kind = DtScriptKind::set});
    EXPECT_EQ(lua.show("atLoad, setParameters, taskParameters"), "1, {n=1}, nil");
}

struct Impostor : DtRwTyped<Impostor> {
    static constexpr auto typeName = "DtRwInt16";
    using DtRwTyped::DtRwTyped;
};

struct Custom : DtRwTyped<Custom> {
    static constexpr auto typeName = "Custom";
    using DtRwTyped::DtRwTyped;
};

TEST_F(Parameters, OtherModulesAddConvertersAndTheWrongClassIsZero)
{
    add<Impostor>("impostor");
    add<Custom>("custom");
    DtLuaScriptInterfaceImpl::addReaderWriterToLuaTableFunction(
        Custom::typeName, [](lua_State* state, DtReaderWriter const* rw, DtZyrObjectManager*, DtString const& hint) {
            return luabind::object(state, rw->name() + " as " + hint);
        });
    EXPECT_EQ(import().show("p"), R"({custom="custom as Custom", impostor=0})");
    DtLuaScriptInterfaceImpl::theReaderWriterToLuaTableMap.erase(Custom::typeName);
}

} // namespace
