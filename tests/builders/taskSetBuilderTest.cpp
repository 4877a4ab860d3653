/*
 * Tests how a Lua table becomes a task, a set request or a simulation command. Tests register
 * prototype messages or define scripts with typed variables, then have the builder match the
 * table's keys to the children of the message and convert their values. Results are compared as
 * text that tells children with a given value from untouched ones. Errors are checked mostly
 * through script calls, where they arrive as Lua errors, and otherwise as exceptions from the
 * builder itself.
 */
#include "support/scriptTest.h"

#include "host/messages/builtInContents.h"
#include "host/messages/objectMessages.h"
#include "host/model/enumerations.h"
#include "host/model/factory.h"
#include "host/sim/objects/animationModel.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/messageInterface.h"
#include "zyrLua/luaTaskSetBuilder.h"

#include <numbers>

namespace {

using testing::ThrowsMessage;

/// "name=value" for each child that has been given a value, and the bare name for the others.
std::string describe(DtReaderWriter const& message)
{
    // A default from the prototype does not count as given: a max-speed with default 2.5 shows as
    // plain "max-speed" until a table sets it.
    std::vector<std::string> children;
    for (auto const& child : message.registry())
        children.push_back(child->name() + (child->valueSpecified() ? "=" + child->prettyPrint() : ""));
    return DtJoin(children, "; ");
}

class TaskSetBuilder : public ScriptTest {
protected:
    // Creates the Lua globals that the tables in the tests refer to by name. The model gets
    // exactly one row, which a later test counts as one frame.
    TaskSetBuilder()
    {
        run(R"(hostile = zyr:getSimObjectByName("Hostile")
               here, vector, offset = Location3D(0, 0, 1), Vector3D(0, 2, 0), VectorOffset3D(1, 2, 3)
               model = ScriptAnimationModel(this)
               model:setAnimationModelFile("hop.csv")
               model:addAnimationRow(0, 0, 0, 0, 0, 0, 0))");
    }

    template <class Content>
    void add(Content const& prototype)
    {
        // The handle that the factory returns is kept for the life of the fixture. Tests may
        // register a type again and rely on the newest prototype being used.
        registrations.push_back(Content::factory().add(prototype));
    }

    /// A task type "probe" whose one parameter "p" is of that type.
    void addProbe(DtString const& type)
    {
        DtSimTask probe(DtTaskType("probe"));
        // The animation model is constructed directly, with a null first argument, while the other
        // types are created by name through the factory.
        probe.registry().add(type == DtAnimationModel::typeName ? std::make_unique<DtAnimationModel>(nullptr, "p")
                                                                : DtReaderWriter::factory().create(type, "p"));
        add(probe);
    }

    // The script text is a bare stub, because the builder tests depend on the id, the kind and the
    // variables.
    void define(char const* id, int kind, std::vector<DtScriptedTaskVariable> variables)
    {
        sim().scriptedTaskManager().define({.scriptId = DtScriptId(id),
                                            .text = "function check() return false end",
                                            .kind = kind,
                                            .variables = variables});
    }

    // Takes ownership of the raw pointer from the builder. The result is null when no form of the
    // name is known, so tests check for that instead of expecting an exception.
    std::unique_ptr<DtSimTask> task(char const* type, std::string const& table = "{}")
    {
        return std::unique_ptr<DtSimTask>(builder.buildTask(DtTaskType(type), value(table)));
    }

    std::unique_ptr<DtSetDataRequest> set(char const* type, std::string const& table = "{}")
    {
        return std::unique_ptr<DtSetDataRequest>(builder.buildSet(DtSetDataType(type), value(table)));
    }

    DtTaskSetBuilder builder{&sim().scriptedTaskManager()};
    std::vector<std::shared_ptr<DtReaderWriter const>> registrations;
};

// A prototype with a flag, a default, an alias containing a space and a nested structure, which
// between them reach the different ways of matching a key.
DtSimTask marchTask()
{
    DtSimTask march(DtTaskType("march"));
    march.registry().emplace<DtRwBoolean>("subtask");
    march.registry().emplace<DtRwReal>("max-speed", 2.5).addAlias("top speed");
    march.registry().emplace<DtRwString>("route", "home");
    auto& formation = march.registry().emplace<DtRwStructure>("formation");
    formation.registry().emplace<DtRwInt>("files");
    formation.registry().emplace<DtRwString>("leader");
    return march;
}

// Registers ever better matches for one request and expects each to win over those before it,
// which stay registered.
TEST_F(TaskSetBuilder, TriesTheFormsOfANameInOrder)
{
    // A name with its underscore kept is not tried with "_task" after it, so this one is not
    // found.
    add(DtSimTask(DtTaskType("go_on_task")));
    EXPECT_FALSE(task("go_on"));
    // Runs from the least to the most preferred form. The request is written "Go_On", so letter
    // case must not matter in any of them.
    for (char const* const better : {"go-on_task", "go-on-task", "go-on", "go_on-task", "go_on"}) {
        add(DtSimTask(DtTaskType(better)));
        EXPECT_EQ(task("Go_On")->type().name(), better);
    }

    // The "_task" and "_set" endings are found when the request has an underscore that turns into
    // a dash: "hold_fire" leads to "hold-fire_set", while "halt" and "hold-fire" lead nowhere.
    add(DtSimTask(DtTaskType("halt_task")));
    EXPECT_FALSE(task("halt"));
    add(DtSetDataRequest(DtSetDataType("hold-fire_set")));
    EXPECT_EQ(set("hold_fire")->type().name(), "hold-fire_set");
    EXPECT_FALSE(set("hold-fire"));
}

TEST_F(TaskSetBuilder, MatchesKeysToNamesAliasesAndChildren)
{
    add(marchTask());
    // An alias matches with its space removed. An empty table still marks formation as given, and
    // it prints as 0 and an empty string. The unknown key "other" is ignored inside a structure,
    // unlike at the top level, and a value inherited through __index is found as well.
    for (auto const& [table, expected] : Lua::Cases{
             {"{}", "subtask; max-speed; route; formation"},
             {"{max_speed = 3, subtask = true}", "subtask=true; max-speed=3; route; formation"},
             {"{topspeed = 4, formation = {}}", "subtask; max-speed=4; route; formation=0, "},
             {"{formation = {files = 2, leader = hostile, other = 1}}",
              "subtask; max-speed; route; formation=2, Hostile"},
             {"setmetatable({}, {__index = {route = 'inherited'}})", "subtask; max-speed; route=inherited; formation"},
         })
        EXPECT_EQ(describe(*task("march", table)), expected) << table;
}

// A nested child accepts its exact name, the form with an underscore and its alias, both in the
// builder's result and in the message that another object receives.
TEST_F(TaskSetBuilder, MatchesANestedChildByItsNameOrItsKeys)
{
    DtSimTask drive(DtTaskType("drive"));
    drive.registry().emplace<DtRwStructure>("limits").registry().emplace<DtRwReal>("max-speed").addAlias("top speed");
    add(drive);
    for (std::string const key : {"max_speed", "['max-speed']", "topspeed"})
        EXPECT_EQ(describe(task("drive", "{limits = {" + key + " = 3}}")->registry()[0]), "max-speed=3") << key;

    // And the receiver gets it so.
    std::vector<std::string> received;
    // The callback gets its target through the untyped pointer, so received has to outlive the
    // steps in which messages arrive.
    object("Hostile")
        .messageInterface()
        .callbacks(drive.type())
        .add(
            [](DtZyrObjectMessage const* message, void* texts) {
                auto const& limits = dynamic_cast<DtTaskMessage const&>(*message).task()->registry()[0];
                static_cast<std::vector<std::string>*>(texts)->push_back(describe(limits));
            },
            &received);
    run("zyr:sendTask(hostile, 'drive', {limits = {max_speed = 4}})\n"
        "zyr:sendTask(hostile, 'drive', {limits = {['max-speed'] = 5}})");
    // Delivery takes a simulation step, and both messages arrive in the order in which they were
    // sent.
    step();
    EXPECT_THAT(received, ElementsAre("max-speed=4", "max-speed=5"));
}

// A table with one wrong entry must stop the whole message, even where other entries such as
// max_speed = 1 are good.
TEST_F(TaskSetBuilder, NamesWhatIsWrongAndSendsNothing)
{
    add(marchTask());
    add(DtSimTask(DtTaskType("halt-task")));
    add(DtSetDataRequest(DtSetDataType("hold")));
    int received = 0;
    object("Hostile")
        .messageInterface()
        .callbacks(DtTaskType("march"))
        .add([](DtZyrObjectMessage const*, void* count) { ++*static_cast<int*>(count); }, &received);
    run("function march(parameters) zyr:sendTask(hostile, 'march', parameters) end");

    std::string const undefined = "Undefined parameter(s) specified when ";
    std::string const available = "\n  Available Parameters: ";
    // Names are listed in the form a script would write, with underscores and aliases without
    // spaces. The subtask flag is accepted as a key but is not listed.
    std::string const ofMarch = available + "max_speed (Aliases: topspeed), route, formation";
    std::string const inconvertible =
        "Parameter formation is of type DtRwStructure which cannot be converted from Lua.";
    // Unknown keys are reported in sorted order, so alpha comes before zeta. max_speed and
    // topspeed name the same child, so the second counts as undefined. A vector given for route is
    // also reported that way, not as a wrong type. Inside formation, a vector as leader is blamed
    // on the structure, but a string for files on the child itself. An error raised by a
    // metamethod comes through unchanged.
    expectErrors({
        {"march{zeta = 1, route = 'x', alpha = 2}", undefined + "starting task \"march\": alpha, zeta" + ofMarch},
        {"march{max_speed = 1, topspeed = 2}", undefined + "starting task \"march\": topspeed" + ofMarch},
        {"march{route = vector}", undefined + "starting task \"march\": route" + ofMarch},
        {"zyr:startSubtask('halt', {x = 1})", undefined + "starting task \"halt-task\": x" + available + "None"},
        {"zyr:executeSetData('hold', {x = 1})", undefined + "sending set request \"hold\": x" + available},
        {"march{max_speed = 1, formation = 'wedge'}", inconvertible},
        {"march{formation = {leader = vector}}", inconvertible},
        {"march{formation = {files = 'two'}}", "Parameter files type incorrect.  Expected Number"},
        {"march{1}", "unable to make cast"},
        {"march{formation = {1}}", "unable to make cast"},
        {"march(setmetatable({max_speed = 1}, {__index = function() error('no', 0) end}))", "no"},
    });
    // Anything sent by mistake would arrive in this step, so the zero is meaningful only after it.
    step();
    EXPECT_EQ(received, 0);

    // The table contains itself, but the descent follows the children of the message and ends at
    // files and leader. The one arrival also shows that the counter works.
    run("local formation = {} formation.formation = formation march(formation)");
    step();
    EXPECT_EQ(received, 1);
}

// Each value is stored in a probe message and read back as text, so the expected strings are the
// printed forms of the stored values.
TEST_F(TaskSetBuilder, ConvertsEachTypeOfParameter)
{
    std::string const id = object("Hostile").uuid().string();
    struct Case {
        char const* type;
        char const* given;
        std::string stored;
    };
    // An object becomes its name in a string but its id where an object is meant. Numbers lose
    // their fraction towards zero, so -2.7 gives -2. Enumerated names ignore case, and a number
    // without a name, such as 99, is kept. The altitude 1 of here lies on the first geocentric
    // axis, so 6378137 + 1 gives 6378138. An offset is stored with its third part negated, so 3
    // becomes -3. Bound objects that do not fit a list are left out without an error: hostile,
    // vector and 'b' give two ids.
    for (auto const& [type, given, stored] : std::initializer_list<Case>{
             {"DtRwString", "hostile", "Hostile"},
             {"DtRwObjectName", "hostile", id},
             {"DtRwObjectName", "'someone'", "someone"},
             {"DtRwUUID", "hostile", id},
             {"DtRwEntityType", "'1:2:3:4:5:6:7'", "1:2:3:4:5:6:7"},
             {"DtRwAnimationModelString", "model", "hop.csv"},
             {"DtRwAnimationModelString", "'skip.csv'", "skip.csv"},
             {"DtRwAnimationModel", "model", "hop.csv"},
             {"DtRwAnimationModel", "'skip.csv'", "skip.csv"},
             {"DtRwInt", "-2.7", "-2"},
             {"DtRwUnsigned", "4e9", "4000000000"},
             {"DtRwReal", "0.1", "0.1"},
             {"DtRwBoolean", "false", "false"},
             {"DtRwForceType", "'opposing'", "2"},
             {"DtRwForceType", "3", "3"},
             {"DtRwIndividualLifeFormStateType", "'Prone'", "prone"},
             {"DtRwIndividualLifeFormStateType", "99", "99"},
             {"DtRwIndividualLifeFormWeaponStateType", "1", "stowed"},
             {"DtRwAggregateStateType", "'disaggregated'", "disaggregated"},
             {"DtRwVector", "here", "6378138,0,0"},
             {"DtRwVector", "vector", "0,2,0"},
             {"DtRwOffsetVector", "offset", "1,2,-3"},
             {"DtRwStringList", "{'a', model, hostile}", "a, " + id},
             {"DtRwNLengthStringVector", "{}", ""},
             {"DtRwNLengthUUIDVector", "{hostile, vector, 'b'}", id + ", b"},
             {"DtRwStringAttributeList", "{colour = 'red'}", "colour=red"},
             {"DtRwKeyValueList", "{target = hostile, skipped = vector}", id},
             {"DtRwVectorList", "{here, vector, here}", "6378138,0,0, 6378138,0,0"},
             {"DtRwOffsetVectorList", "{offset, vector}", "1,2,-3"},
             {"DtRwPropertiesType", "{rounds = 7}", "7"},
         }) {
        addProbe(type);
        EXPECT_EQ(describe(*task("probe", std::string("{p = ") + given + "}")), "p=" + stored) << type << ' ' << given;
        // Without the key, the child must stay in the message with no value given.
        EXPECT_EQ(describe(*task("probe")), "p") << type;
    }
}

// The texts are compared in full, so differences in wording and punctuation between types are part
// of what is fixed here.
TEST_F(TaskSetBuilder, SaysWhatEachTypeExpects)
{
    struct Case {
        char const* type;
        char const* given;
        char const* expected;
    };
    // A vector parameter has two texts: a plain number yields "Location3D", while a userdata of
    // another kind, even io.stdout, yields "Location3D or Vector3D". Lists tell a wrong container
    // from a wrong element, and here a number or string as element is an error, whereas an
    // unsuitable object is skipped. A key-value list also refuses an empty key. A string attribute
    // list refuses the object that a key-value list would accept.
    for (auto const& [type, given, expected] : std::initializer_list<Case>{
             {"DtRwString", "1", "String or Object"},
             {"DtRwObjectName", "1", "String or UUID"},
             {"DtRwUUID", "{}", "String or Object"},
             {"DtRwEntityType", "hostile", "String or Object"},
             {"DtRwAnimationModel", "1", "String or Object"},
             {"DtRwInt", "'1'", "Number"},
             {"DtRwReal", "'1'", "Number"},
             {"DtRwBoolean", "0", "Boolean"},
             {"DtRwForceType", "true", "Number."},
             {"DtRwIndividualLifeFormStateType", "true", "String or Integer"},
             {"DtRwIndividualLifeFormWeaponStateType", "{}", "String or Integer"},
             {"DtRwAggregateStateType", "1", "String"},
             {"DtRwVector", "1", "Location3D"},
             {"DtRwVector", "offset", "Location3D or Vector3D"},
             {"DtRwVector", "io.stdout", "Location3D or Vector3D"},
             {"DtRwTaitBryan", "here", "Vector3D"},
             {"DtRwOffsetVector", "vector", "VectorOffset3D"},
             {"DtRwNLengthStringVector", "'a'", "String Vector"},
             {"DtRwStringList", "{'a', 1}", "list of string objects"},
             {"DtRwNLengthUUIDVector", "hostile", "list of simulation objects"},
             {"DtRwNLengthUUIDVector", "{1}", "list of UUID objects"},
             {"DtRwStringAttributeList", "1", "String Vector"},
             {"DtRwStringAttributeList", "{'a'}", "list of string objects"},
             {"DtRwStringAttributeList", "{a = hostile}", "list of string objects"},
             {"DtRwKeyValueList", "1", "a map of string objects with string keys."},
             {"DtRwKeyValueList", "{[''] = 'a'}", "list of string objects by string keys."},
             {"DtRwKeyValueList", "{a = 'a', b = 1}", "list of string objects by string keys."},
             {"DtRwVectorList", "here", "Vectors"},
             {"DtRwVectorList", "{here, 7}", "list of vectors"},
             {"DtRwOffsetVectorList", "offset", "offset vectors"},
             {"DtRwOffsetVectorList", "{'a'}", "list of offset vectors"},
         }) {
        addProbe(type);
        EXPECT_EQ(errorOf(std::string("zyr:startSubtask('probe', {p = ") + given + "})"),
                  std::string("Parameter p type incorrect.  Expected ") + expected)
            << type << ' ' << given;
    }
}

// A plain cast would let some of these through as other values: 2^32 + 1 cut to 32 bits is 1, and
// so is 257 cut to 8 bits. For 0/0 and 1/0, converting to an integer is undefined in C++, so the
// range has to be checked before the conversion.
TEST_F(TaskSetBuilder, RefusesANumberThatAnIntegerCannotHold)
{
    for (auto const& [type, given] : Lua::Cases{{"DtRwInt", "2^32 + 1"},
                                                {"DtRwUnsigned", "0/0"},
                                                {"DtRwForceType", "257"},
                                                {"DtRwIndividualLifeFormStateType", "1/0"}}) {
        addProbe(type);
        EXPECT_EQ(errorOf("zyr:startSubtask('probe', {p = " + given + "})"), "Parameter p is out of range.") << type;
    }
}

// The built message starts with the prototype's values, so a list must be emptied before it is
// filled, while the part of an attitude that a direction cannot give has to remain.
TEST_F(TaskSetBuilder, ReplacesADefaultListAndKeepsTheRoll)
{
    DtSimTask prototype(DtTaskType("bank"));
    prototype.registry().emplace<DtRwTaitBryan>("attitude", DtTaitBryan{1, 1, 0.5});
    prototype.registry().emplace<DtRwStringList>("names").add("default");
    prototype.registry().emplace<DtRwVectorList>("route").add("default", DtVector64(1, 2, 3));
    add(prototype);

    auto const built = task("bank", "{attitude = vector, names = {'a'}, route = {here}}");
    // The vector (0, 2, 0) points along the second axis, which gives a heading of pi / 2 and a
    // pitch of 0. The third angle is still the default 0.5.
    EXPECT_EQ(built->child<DtRwTaitBryan>("attitude")->value(), (DtTaitBryan{std::numbers::pi / 2, 0, 0.5}));
    EXPECT_THAT(built->child<DtRwStringList>("names")->elements(), ElementsAre("a"));
    // A single "vertex" remains, so the point named "default" is gone.
    EXPECT_EQ(describe(*built->child<DtRwVectorList>("route")), "vertex");
}

TEST_F(TaskSetBuilder, FillsAScriptsVariablesAlsoUnderAnotherFormOfItsName)
{
    // Two names differ only in dash and underscore, so one key can mean either. The separator
    // holds no value and becomes no child, and neither does a variable of unknown type. The third
    // field of "id" keeps it out of the list of available parameters.
    std::vector<DtScriptedTaskVariable> const variables{{"max-speed", "real"},
                                                        {"line", "separator"},
                                                        {"max_speed", "real"},
                                                        {"odd", "hologram"},
                                                        {"id", "string", true}};
    define("my-task", DtScriptKind::task, variables);
    define("my-set", DtScriptKind::set, variables);

    auto const builtTask = task("my_task", "{max_speed = 3}");
    auto const& scriptedTask = dynamic_cast<DtScriptedTask const&>(*builtTask);
    EXPECT_EQ(scriptedTask.scriptId().name(), "my-task");
    // For this script, found under another form of its name, the message has max-speed but no
    // max_speed child. The set below, found as "my", has both, and the key fills both.
    EXPECT_EQ(describe(scriptedTask.variables()), "max-speed=3; id");
    // The warning names what was being built. The later check expects just the text for sets, so
    // reading the log must also clear it.
    EXPECT_EQ(log.warnings(), "DtTaskSetBuilder: hologram is not a type available when building tasks.\n");

    auto const builtSet = set("my", "{max_speed = 3}");
    // The cast goes from the set request to another base of the same object, and throws if the
    // builder made a plain request.
    auto const& scriptedSet = dynamic_cast<DtScriptedTask const&>(*builtSet);
    EXPECT_EQ(scriptedSet.scriptId().name(), "my-set");
    EXPECT_EQ(describe(scriptedSet.variables()), "max-speed=3; max_speed=3; id");
    EXPECT_EQ(log.warnings(), "DtTaskSetBuilder: hologram is not a type available when building sets.\n");

    // The table has no keys of its own, so id can come only from a lookup through __index. Asked
    // for by its exact name, the script keeps both speed variables.
    auto const inheriting = task("my-task", "setmetatable({}, {__index = {id = 'x'}})");
    EXPECT_EQ(describe(dynamic_cast<DtScriptedTask const&>(*inheriting).variables()), "max-speed; max_speed; id=x");
    // The separator and the variable of unknown type are listed here although they become no
    // children. The id is not.
    EXPECT_THAT(errorOf("zyr:startSubtask('my-task', {x = 1})"),
                testing::EndsWith("x\n  Available Parameters: max-speed, line, max_speed, odd"));
}

// The type of the child depends on the value given: a model object is stored whole, with its one
// frame, and a string becomes a mere file name. Both print alike, so the classes are checked too.
TEST_F(TaskSetBuilder, GivesAPrecisionMovementAWholeModelOrAFileName)
{
    define("dance", DtScriptKind::task, {{"first-step", "precisionmovement"}, {"next-step", "precisionmovement"}});
    auto const built = task("dance", "{first_step = model, next_step = 'skip.csv'}");
    auto const& variables = dynamic_cast<DtScriptedTask const&>(*built).variables();
    ASSERT_EQ(describe(variables), "first-step=hop.csv; next-step=skip.csv");
    // Stops the test here if the child has another type, since the next line dereferences it.
    ASSERT_TRUE(variables.child<DtAnimationModel>("first-step"));
    EXPECT_EQ(variables.child<DtAnimationModel>("first-step")->value().animation.frameCount(), 1);
    EXPECT_TRUE(variables.child<DtRwAnimationModelString>("next-step"));
}

// The table nests a second one: script_id selects a reactive script, and parameters is matched
// against that script's variables, not against the request. The id is found regardless of case and
// stored as it was defined. The types of the variables travel along with their values.
TEST_F(TaskSetBuilder, BuildsTheRequestThatEnablesAReactiveScript)
{
    define("duck", DtScriptKind::reactiveTask, {{"range", "real"}});
    auto const built = set("set-reactive-task-enabled", "{script_id = 'Duck', parameters = {range = 5}}");
    auto const& request = dynamic_cast<DtSetReactiveTaskEnabled const&>(*built);
    EXPECT_EQ(request.scriptId().name(), "duck");
    EXPECT_EQ(describe(request.variables()), "range=5");
    EXPECT_EQ(request.variableDataTypes().prettyPrint(), "real");

    run("function enable(parameters) zyr:executeSetData('set-reactive-task-enabled', parameters) end");
    // A task that is not reactive gets the same answer as an id that does not exist. An unknown
    // key is reported for the script when it is inside parameters, and for the request when it is
    // beside them.
    expectErrors({
        {"enable{script_id = 'duck', parameters = 'x'}", "Parameter 'parameters' type incorrect.  Expected Table"},
        {"enable{script_id = 'wait', parameters = {}}", "wait is not a valid reactive task script ID."},
        {"enable{script_id = 'nope', parameters = {}}", "nope is not a valid reactive task script ID."},
        {"enable{script_id = 'duck', parameters = {x = 1}}",
         "Undefined parameter(s) specified when starting task \"duck\": x\n  Available Parameters: range"},
        {"enable{script_id = 'duck', x = 1}", "Undefined parameter(s) specified when sending set request "
                                              "\"set-reactive-task-enabled\": x\n"
                                              "  Available Parameters: script_id, parameters"},
    });
}

// The forms accepted for task names hold for script_id too: "first_reaction" reaches
// "first-reaction" and "third" reaches "third-task". Leaving out parameters is allowed, and the
// request's own name may have underscores.
TEST_F(TaskSetBuilder, EnablesAReactiveScriptUnderAnyFormOfItsName)
{
    for (char const* const id : {"first-reaction", "second-reaction", "third-task"})
        define(id, DtScriptKind::reactiveTask, {});
    run(R"(zyr:executeSetData("set-reactive-task-enabled", {script_id = "first_reaction", parameters = {}})
           zyr:executeSetData("set-reactive-task-enabled", {script_id = "second_reaction"})
           zyr:executeSetData("set_reactive_task_enabled", {script_id = "third", parameters = {}}))");
    // The requests take effect in a step, so the status is read only afterwards.
    step();
    run("ids = {}; for i, reaction in ipairs(zyr:getReactionStatus()) do ids[i] = reaction.script_id end");
    EXPECT_EQ(show("ids"), R"({"first-reaction", "second-reaction", "third-task"})");
}

// Commands get none of the alternative forms that tasks and sets have, so a changed dash gives
// null. Their parameters are matched and checked as usual.
TEST_F(TaskSetBuilder, BuildsACommandByItsExactName)
{
    DtSimCommand prototype(DtSimCommandType("jump-ahead"));
    prototype.registry().emplace<DtRwReal>("seconds");
    add(prototype);
    auto const command = [&](char const* type, char const* table) {
        return std::unique_ptr<DtSimCommand>(builder.buildSimCommand(DtSimCommandType(type), value(table)));
    };
    EXPECT_EQ(describe(*command("jump-ahead", "{seconds = 9}")), "seconds=9");
    EXPECT_FALSE(command("jump_ahead", "{}"));
    EXPECT_THAT([&] { command("jump-ahead", "{x = 1}"); },
                ThrowsMessage<std::runtime_error>("Undefined parameter(s) specified when sending sim command "
                                                  "\"jump-ahead\": x\n  Available Parameters: seconds"));
}

TEST_F(TaskSetBuilder, RefusesWhatOnlyAnotherModuleCanAskOfIt)
{
    // The value must be a table even when there would be no parameters to read.
    EXPECT_THAT([&] { task("wait", "7"); }, ThrowsMessage<std::runtime_error>(HasSubstr("not a table")));

    // The id belongs to both a script and a plain prototype. The builder needs a scripted message
    // to hold the script's variables, so it must refuse the plain one.
    define("scripted", DtScriptKind::task, {});
    add(DtSimTask(DtTaskType("scripted")));
    EXPECT_THAT([&] { task("scripted"); }, ThrowsMessage<std::runtime_error>(HasSubstr("not a DtScriptedTask")));

    // Without a manager, a force given as a number still converts, but a name such as 'Friendly'
    // has to be looked up and raises an error.
    builder = DtTaskSetBuilder(nullptr);
    addProbe("DtRwForceType");
    EXPECT_EQ(describe(*task("probe", "{p = 1}")), "p=1");
    EXPECT_THAT([&] { task("probe", "{p = 'Friendly'}"); }, ThrowsMessage<std::runtime_error>(HasSubstr("manager")));
}

TEST_F(TaskSetBuilder, ListsTypesAndDefaultsForADerivedBuilder)
{
    // The using declarations make the protected listing and the constructors reachable, as a
    // derived builder in another module would have them.
    struct Describer : DtTaskSetBuilder {
        using DtTaskSetBuilder::availableParamsString;
        using DtTaskSetBuilder::DtTaskSetBuilder;
    };
    DtSimTask march = marchTask();
    march.registry().emplace<DtRwStringList>("names");
    march.registry().emplace<DtRwIndividualLifeFormStateType>("posture", 1);
    // The second argument asks for types and defaults. The structure has no type to show, the
    // string list shows no default, and the posture's default 1 appears as its name. The subtask
    // flag is again left out.
    EXPECT_EQ(Describer(nullptr).availableParamsString(&march, true),
              "   max_speed [Type: Real, Default: 2.5] (Aliases: topspeed)\n"
              "   route [Type: String, Default: \"home\"]\n"
              "   formation [Type: Unknown]\n"
              "   names [Type: StringVector]\n"
              "   posture [Type: String or Integer, Default: standing]");
}

} // namespace
