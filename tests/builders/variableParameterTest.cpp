/*
 * Feeds Lua tables to variable parameters and checks what is read, refused or ignored. The fixture
 * puts an expression under the key x and lets a parameter process that table. One test drives a
 * builder that holds several named parameters. The others look at the reader-writer made from a
 * table, which is either held by the parameter or added to a parent.
 */
#include "support/scriptTest.h"

#include "zyrLua/luaVariableParameterBuilder.h"

class VariableParameters : public ScriptTest {
protected:
    using RwParameter = DtVariableParameterReaderWriter<DtReaderWriter>;

    /// What reading the value as an option leads to.
    std::string outcome(DtVariableParameterInterface const& prototype, std::string const& option)
    {
        auto const parameter = prototype.clone();
        try {
            parameter->process("x", value("{x = " + option + "}"));
        } catch (luabind::cast_failed const&) {
            // A parameter that throws must not count as specified. No row expects "half read", so
            // that state fails the test.
            return parameter->specified() ? "half read" : "refused";
        }
        return parameter->specified() ? "read" : "ignored";
    }

    std::string xmlOf(std::string const& table)
    {
        RwParameter parameter;
        parameter.process("x", value("{x = " + table + "}"));
        // The copy is taken before the second call, which finds no x and must clear the original.
        // It shows that the copy keeps its value on its own.
        auto const copy = parameter.clone();
        parameter.process("x", value("{}"));
        EXPECT_EQ(parameter.value(), nullptr);
        DtReaderWriter const* const made = dynamic_cast<RwParameter&>(*copy).value();
        return made ? made->toXml() : "none";
    }
};

TEST_F(VariableParameters, EachKindTakesOnlyItsOwnValues)
{
    struct Case {
        DtVariableParameterInterface const& parameter;
        char const* good;
        char const* bad;
        char const* outcomeOfBad = "refused";
    };
    run("here = this:getLocation3D()");
    for (auto const& [parameter, good, bad, outcomeOfBad] : std::initializer_list<Case>{
             {DtVariableParameter<double>(), "3", "'3'"},
             {DtVariableParameter<bool>(), "false", "0"},
             {DtVariableParameter<std::string>(), "'3'", "3"},
             {DtVariableParameter<DtLocation3D>(), "here", "Vector3D(1, 2, 3)"},
             {DtVariableParameterNumberOrString(), "3", "true"},
             {DtVariableParameterSimObject(), "this", "'Ownship'"},
             {DtVariableParameterVector<DtLocation3D>(), "{}", "{here, 3}"},
             {DtVariableParameterVector<DtLocation3D>(), "{here}", "here", "ignored"},
             {DtVariableParameter<luabind::object>(), "false", "nil", "ignored"},
             {RwParameter(), "{}", "{'no key'}"},
             {RwParameter(), "{a = 1}", "'text'", "ignored"},
         }) {
        EXPECT_EQ(outcome(parameter, good), "read") << good;
        EXPECT_EQ(outcome(parameter, bad), outcomeOfBad) << bad;
        // In Lua {x = nil} is an empty table, so this is the case of a missing parameter.
        EXPECT_EQ(outcome(parameter, "nil"), "ignored") << good;
    }
}

TEST_F(VariableParameters, ABuilderReadsEverythingBeforeItNamesWhatIsMissing)
{
    DtVariableParameterBuilder builder;
    // The names are added unsorted, so the message below shows that they are listed in byte order:
    // Z, a, b.
    for (char const* const name : {"b", "a", "gone", "preset", "Z"})
        builder.addVariableParameter(name, DtVariableParameter<double>(0, true));
    // The second z replaces the first. It is optional, so the message does not list it, and unread
    // it gives 7.
    builder.addVariableParameter("z", DtVariableParameter<bool>(true, true));
    builder.addVariableParameter("z", DtVariableParameter<double>(7));
    builder.removeVariableParameter("gone");
    builder.setParameterValue("preset", 5.0);

    // Z, a and b are missing here too, yet the wrong type is what gets reported.
    EXPECT_THROW(builder.process(value("{z = 'wrong'}")), luabind::cast_failed);
    EXPECT_THAT([&] { builder.process(value("{}")); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("The following required parameters have not been specified: Z, a, b")));

    // b and Z are found only through __index, so a raw lookup would miss them. The removed gone
    // stays unspecified although the table has it.
    builder.process(value("setmetatable({a = 1, gone = 1}, {__index = {b = 2, Z = 3}})"));
    for (auto const& [name, specified, number] :
         {std::tuple("b", true, 2), {"preset", true, 5}, {"z", false, 7}, {"gone", false, 0}}) {
        EXPECT_EQ(builder.valueIsSpecified(name), specified) << name;
        EXPECT_EQ(builder.parameterValue<double>(name), number) << name;
    }
}

TEST_F(VariableParameters, ATableBecomesTheReaderWriterOfItsLastEntry)
{
    EXPECT_EQ(xmlOf("{note = 'hi'}"), R"(<DtRwString name="note">hi</DtRwString>)");
    EXPECT_EQ(xmlOf("{range = 2.5}"), R"(<DtRwReal name="range">2.5</DtRwReal>)");
    EXPECT_EQ(xmlOf("{DtRwInt = 7}"), R"(<DtRwInt name="">7</DtRwInt>)");
    for (char const* const table : {"{}", "{flag = true}", "{outer = {inner = 1}}"})
        EXPECT_EQ(xmlOf(table), "none") << table;

    // The order of pairs is unspecified, so the script itself records which key came last.
    run("two = {a = 1, b = 'x', c = 2}; for key in pairs(two) do last = key end");
    EXPECT_THAT(xmlOf("two"), HasSubstr("name=" + show("last")));
}

TEST_F(VariableParameters, UnderAParentANestedTableStandsForItsFirstEntry)
{
    // Both a and b lead to this one table, and each must get a child of its own with the text two
    // levels down.
    run("shared = {deeper = {deepest = 'x'}}");
    DtReaderWriter parent;
    RwParameter().createReaderWriter(&parent, value("{a = shared, b = shared, c = 1, empty = {}}"));
    std::vector<std::string> children;
    for (auto const& child : parent.registry())
        children.push_back(child->name() + "=" + child->prettyPrint());
    EXPECT_THAT(children, testing::UnorderedElementsAre("a=x", "b=x", "c=1"));
}
