// The two conversions, through the calls that use them: an object's properties, and a report's fields.
#include "support/scriptTest.h"

#include "host/model/properties.h"
#include "host/sim/objects/equipment.h"
#include "host/sim/tasks/messageInterface.h"

namespace {

// Each test follows one path: C++ puts typed properties into the ownship's registry, a line of Lua
// sets or reads them, and the test compares the shown results and the logged warnings with literal
// text. Reading the warnings also empties them, which is why a loop can check one refusal after
// another. Definitions must come before the Lua that uses them, because a plain set never creates
// a property.
class Conversion : public ScriptTest {
protected:
    // The helpers are Lua globals that every test shares. `add` differs from `set` only in the
    // last argument, which lets the call create a missing property. `nested(2)` gives {{1}}, so
    // the argument is the number of tables around the 1, and `cycle` is a table without any
    // bottom.
    Conversion()
    {
        run(R"(function set(name, value) return this:setStateProperty(name, value) end
               function add(name, value) return this:setStateProperty(name, value, true) end
               function get(name) return this:getStateProperty(name) end
               function nested(levels) return levels == 0 and 1 or {nested(levels - 1)} end
               cycle = {}; cycle.self = cycle
               here = this:getLocation3D())");
    }

    DtReaderWriterRegistry& properties() { return ownship().stateRepository().stateProperties.registry(); }
    // Dereferences the result of find, which is null for an absent name, so the property must
    // exist by the time this is called.
    DtString typeOf(DtString const& name) { return properties().find(name)->readerWriterType(); }

    // Returns the item held by the registry itself. A test can keep the reference and read in C++
    // what a later Lua call stored.
    template <class Rw, class... Arguments>
    Rw& define(char const* name, Arguments... arguments)
    {
        return properties().emplace<Rw>(name, arguments...);
    }

    /// The call answers false, and the first warning is this one.
    void expectRefusals(Lua::Cases cases)
    {
        // `not` applies to one value only, so a call must be a single expression, and one that
        // answers nil passes as well as one that answers false.
        for (auto const& [call, warning] : cases) {
            EXPECT_EQ(show("not " + call), "true") << call;
            // The added newline makes the last expected line match in full, while further warnings
            // may follow it. A case that lists two lines therefore pins both and their order.
            EXPECT_THAT(log.warnings(), StartsWith(warning + "\n")) << call;
        }
    }
};

/// A container of a type that the conversions have no row for.
struct Record : DtRwTyped<Record, DtRwProperties> {
    static constexpr auto typeName = "Record";
    using DtRwTyped::DtRwTyped;
};

/// Has a type's name but not its class.
struct Impostor : DtRwTyped<Impostor> {
    // Sharing the name of DtRwInt means that a lookup by name alone would take this for an integer
    // and then treat it as a class it is not.
    static constexpr auto typeName = DtRwInt::typeName;
    using DtRwTyped::DtRwTyped;
};

// Values are converted by the type of the existing property, not by the type of the Lua value, so
// what comes back may differ from what was given.
TEST_F(Conversion, ScalarsComeBackAsTheirTypeHoldsThem)
{
    define<DtRwInt>("int");
    define<DtRwUnsigned>("unsigned");
    define<DtRwRangeRingItem>("real");
    define<DtRwBoolean>("flag");
    define<DtRwString>("text");
    define<DtRwObjectName>("name");
    define<DtRwEntityType>("entity");
    auto const& objectType = define<DtRwObjectType>("object");
    auto const& uuid = define<DtRwUUID>("uuid");

    // The fraction is cut toward zero, so -2.7 becomes -2. An unsigned 2^32 - 1 reads back as -1,
    // the signed view of the same 32 bits. Text keeps its embedded zero byte, hence length 3, and
    // an object given for text is stored as its UUID. A short entity type is filled up with zeros
    // to seven parts.
    expectShown({
        {"set('int', -2.7), get('int'), set('unsigned', 2^32 - 1), get('unsigned')", "true, -2, true, -1"},
        {"set('real', 0.1), get('real') == 0.1, set('flag', true), get('flag')", "true, true, true, true"},
        {"set('text', 'a\\0b'), #get('text'), set('text', this), get('text') == this:getUUID()", "true, 3, true, true"},
        {"set('name', this), get('name') == this:getUUID(), set('uuid', this)", "true, true, true"},
        {"set('entity', '1:2:3'), get('entity')", R"(true, "1:2:3:0:0:0:0")"},
        {"set('object', '11:1:2:3:4:5:6'), get('object')", R"(true, "11:1:2:3:4:5:6")"},
    });
    // Checked in C++ to show that the string was parsed into its parts and not merely kept as
    // text.
    EXPECT_EQ(objectType.value().superType(), 3);
    // This one can only be checked from C++, because a UUID property can be set from Lua but not
    // read there.
    EXPECT_EQ(uuid.value(), ownship().uuid());

    std::string const wrong = " from Lua: incorrect type. Expecting ";
    // Nothing is coerced: the string '1' is no number and the number 1 is no boolean.
    expectRefusals({
        {"set('int', '1')", "Could not set property int" + wrong +
                                "a number.\nCould not set property int from Lua: possible type mismatch."},
        {"set('flag', 1)", "Could not set property flag" + wrong + "a boolean."},
        {"set('text', here)", "Could not set property text" + wrong + "a string."},
        {"set('entity', this)", "Could not set property entity" + wrong + "an entity type string."},
        {"set('object', 1)", "Could not set property object" + wrong + "an object type string."},
        {"set('visited', 1)", "Could not set property visited" + wrong + "a table."},
        {"set('absent', 1)", "Could not set property absent from Lua: property name not recognized."},
        {"get('uuid')", "Could not get property uuid: configured type (DtRwUUID) not supported."},
    });
}

TEST_F(Conversion, AnIntegerRefusesWhatItCannotHold)
{
    // All three start at 7, so a refused value that was stored after all would show up at the end.
    define<DtRwInt>("int", 7);
    define<DtRwUnsigned>("unsigned", 7);
    define<DtRwInt8>("byte", 7);
    // Each number is one that a careless cast would let through or leave undefined. 2^32 + 1 cut
    // to 32 bits is 1, and 257 cut to 8 bits is also 1. 2^31 is one more than the largest int, 0/0
    // is not a number and -1/0 is negative infinity.
    std::pair<std::string, std::string> const cases[] = {{"int", "2^32 + 1"}, {"int", "2^31"},      {"int", "0/0"},
                                                         {"int", "-1/0"},     {"unsigned", "2^32"}, {"byte", "257"}};
    for (auto const& [name, number] : cases) {
        expectRefusals({{"set('" + name + "', " + number + ")",
                         "Could not set property " + name + " from Lua: number is out of range."}});
    }
    EXPECT_EQ(show("get('int'), get('unsigned'), get('byte')"), "7, 7, 7");
    // The accepted edges. -1 is allowed for an unsigned property, matching the way a large one
    // reads back, and 127.9 fits a byte because only 127 is left once the fraction is dropped.
    EXPECT_EQ(show("set('int', -2^31), set('unsigned', -1), set('byte', 127.9)"), "true, true, true");
}

// With no existing type to follow, the keys and values of the table decide between a single value,
// a list, a map and a structure.
TEST_F(Conversion, ANewPropertyTakesItsShapeFromTheValue)
{
    // Filling from 40 down to 1 means that walking the table need not meet the keys in ascending
    // order, so a list built in walking order could come out shuffled.
    run("backwards = {}; for i = 40, 1, -1 do backwards[i] = i end");
    // Keys 1 to n with values of one kind make a list, whatever order they were written in. Other
    // keys with values of one kind make a map, and values of different kinds make a structure. In
    // the last row, 2^32 + 2 cut to 32 bits would be 2 and the table would pass for a list of two.
    // Number keys come back as text in these maps and structures.
    std::tuple<char const*, char const*, char const*> const cases[] = {
        {"5", "DtRwReal", "5"},
        {"{10, 20, 30}", "DtRwList", "{10, 20, 30}"},
        {"{[3] = 'c', [2] = 'b', [1] = 'a'}", "DtRwList", R"({"a", "b", "c"})"},
        {"{[2] = 5, [3] = 6}", "DtRwMap", "{2=5, 3=6}"},
        {"{x = {1}, y = {2, 3}}", "DtRwMap", "{x={1}, y={2, 3}}"},
        {"{x = 1, y = 'b', z = {on = true}}", "DtRwStructure", R"({x=1, y="b", z={on=true}})"},
        {"{1, 'b'}", "DtRwStructure", R"({1=1, 2="b"})"},
        {"{'a', [2^32 + 2] = 'b'}", "DtRwMap", R"({1="a", 4294967298="b"})"},
    };
    for (auto const& [value, type, shown] : cases) {
        EXPECT_EQ(show(std::string("add('new', ") + value + "), get('new')"), std::string("true, ") + shown);
        EXPECT_EQ(typeOf("new"), type) << value;
        // Without the removal the next add would find an existing property and convert to its type
        // instead of choosing a new one.
        properties().remove(*properties().find("new"));
    }
    EXPECT_EQ(show("add('ordered', backwards), table.concat(get('ordered')) == table.concat(backwards)"), "true, true");

    // An empty table gives no shape to choose. Number keys lose their fraction when they become
    // names, so 1 and 1.5 collide, as do 1 and '1'. Type 6 is Lua's number for a function.
    expectRefusals({
        {"add('bad', {})", "Could not create property bad from Lua: Table was empty or invalid."},
        {"add('bad', here)", "Could not create property bad from Lua: incorrect type. Expecting SimObject."},
        {"add('bad', {print})", "Could not add property 1 from Lua: Lua type (6) not supported.\n"
                                "Could not create list item with index 1 of property bad from Lua."},
        {"add('bad', {[true] = 1})", "Could not create item in property map. Key must be a number or string."},
        {"add('bad', {1, [true] = 'b'})", "Could not create property bad from Lua: key must be a number or string."},
        {"add('bad', {[''] = 1})", "Could not create property bad from Lua: key is empty."},
        {"add('bad', {1, [1.5] = 2})", "Could not create property bad from Lua: two keys are both 1."},
        {"add('bad', {1, ['1'] = 'b'})", "Could not create property bad from Lua: two keys are both 1."},
    });
    // A refused creation leaves nothing behind, even where the first entry of the table was
    // usable.
    EXPECT_EQ(properties().find("bad"), nullptr);
}

TEST_F(Conversion, EndlessTablesAreRefusedInOneLine)
{
    define<DtRwPropertiesStructure>("structure");
    // The limit itself is accepted: 100 tables pass and 101 do not.
    EXPECT_EQ(show("add('deepest', nested(100))"), "true");
    // The calls cover creating a property, setting an existing structure and setting a single list
    // item, since each has to stop at the same limit.
    for (std::string const call : {"add('new', cycle)", "add('new', nested(101))", "set('structure', cycle)",
                                   "this:setStatePropertyListItem('visited', 'x', cycle)"}) {
        EXPECT_EQ(show(call), "false");
        // The pattern must match the whole text and allows one newline, at the end. A warning for
        // each level on the way back out would fail here.
        EXPECT_THAT(log.warnings(), testing::MatchesRegex("[^\n]*contains itself or is nested deeper[^\n]*\n"));
    }
    EXPECT_EQ(show("get('new'), get('structure'), get('visited')"), "nil, {}, {}");
}

TEST_F(Conversion, AListEndsWithOneItemForEachEntryVisited)
{
    // The rows run in order on the same list, each starting from what the last one left. In {'f',
    // 7, 'g'} the 7 is refused and the walk stops there: 'f' has already replaced 'd', 'e' stays,
    // and 'g' is never reached. Setting index 4 of two items fills the gap with the same value,
    // giving two 'h'. Both 2^32 + 1 and 1 - 2^32 would wrap to index 1, so they must be refused
    // before being narrowed. Setting a found item to nil removes it, and setting one that is not
    // found appends.
    expectShown({
        {"set('visited', {'a', 'b', 'c'}), set('visited', {[2] = 'e', [1] = 'd'}), get('visited')",
         R"(true, true, {"d", "e"})"},
        {"set('visited', {'f', 7, 'g'}), get('visited')", R"(false, {"f", "e"})"},
        {"this:setStatePropertyListItemByIndex('visited', 4, 'h'), get('visited')", R"(true, {"f", "e", "h", "h"})"},
        {"this:setStatePropertyListItemByIndex('visited', 2^31 - 1, 'i'), #get('visited')", "false, 4"},
        {"this:getStatePropertyListItem('visited', 'h')", R"("h", 3)"},
        {"this:getStatePropertyListItem('visited', 'z')", "nil, 4"},
        {"this:getStatePropertyListItem('visited', 7)", "nil, 0"},
        {"this:getStatePropertyListItem('visited', here)", "nil, 4"},
        {"this:getStatePropertyListItemByIndex('visited', 2^32 + 1)", "nil"},
        {"this:setStatePropertyListItemByIndex('visited', 1 - 2^32, 'i')", "false"},
        {"this:setStatePropertyListItem('visited', 'e', nil), this:setStatePropertyListItem('visited', 'z', 'y'), "
         "get('visited')",
         R"(true, true, {"f", "h", "h", "y"})"},
    });
    // Without a prototype the list has nothing to model a new item on, so even a plain number is
    // refused.
    define<DtRwPropertiesList>("withoutPrototype");
    EXPECT_EQ(show("set('withoutPrototype', {1})"), "false");
}

TEST_F(Conversion, StructuredItemsAreFoundByTheirFields)
{
    // `find` drops the item and keeps only the position, the second result of the lookup.
    run("add('crew', {{id = 3, name = 'x', awake = true}, {id = 3, name = 'y', awake = true}})\n"
        "function find(key) return select(2, this:getStatePropertyListItem('crew', key)) end");
    // An item matches when the key's known fields all agree, and the first match wins. The unknown
    // field is ignored, so {awake = true, unknown = 1} finds item 1. A key without any named field
    // matches nothing and gives -1.
    expectShown({{"find({id = 3, name = 'y'}), find({awake = true, unknown = 1}), find({1})", "2, 1, -1"},
                 {"find({id = '3'})", "-1"}});
    // The exact text shows that the mismatch is reported once, not once for each of the two items,
    // and that the unknown field above caused no warning.
    EXPECT_EQ(log.warnings(), "Could not use field id of property crew as a key.\n"
                              "Expected a DtRwReal but provided value was a string.\n");
}

TEST_F(Conversion, AMapTakesOnlyKeysOfItsKind)
{
    define<DtRwPropertiesMap>("byInt", DtRwPropertiesMap::KeyType::Int).setPrototype(DtRwString());
    define<DtRwPropertiesMap>("byReal", DtRwPropertiesMap::KeyType::Real).setPrototype(DtRwString());
    run("function put(...) return this:setStatePropertyMapItem(...) end");
    // Putting a value under a held key replaces it, so 0.1 appears once. Putting nil removes the
    // entry, and a second removal answers false because the key is already gone.
    expectShown({
        {"set('byInt', {[7] = 'a'}), put('byInt', 100000, 'b'), get('byInt')",
         R"(true, true, {[100000]="b", [7]="a"})"},
        {"put('byReal', 0.1, 'c'), put('byReal', 0.1, 'd'), get('byReal')", R"(true, true, {[0.1]="d"})"},
        {"put('byInt', 7, nil), put('byInt', 7, nil), this:getStatePropertyMapItem('byInt', 1e5)",
         R"(true, false, "b")"},
    });
    // Removing an absent key is logged as verbose only, so a test that looked at the warnings
    // would not see it.
    EXPECT_EQ(log.take(DtLogLevel::Verbose), "Could not remove item from property byInt from Lua: item not found.\n");

    std::string const unfit = " from Lua: key is empty or not of the map's kind.";
    // 0/0 is a number by type but equals nothing, not even itself, so an entry stored under it
    // could never be found again.
    expectRefusals({{"put('byInt', 'x', 'e')", "Could not set property map byInt" + unfit},
                    {"put('byReal', 0/0, 'e')", "Could not set property map byReal" + unfit},
                    {"put('sightings', '', 1)", "Could not set property map sightings" + unfit}});
    EXPECT_EQ(show("get('byInt'), get('byReal'), get('sightings')"), R"({[100000]="b"}, {[0.1]="d"}, {})");
}

TEST_F(Conversion, AWholeMapKeepsEachValueUnderItsKey)
{
    define<DtRwPropertiesMap>("byInt", DtRwPropertiesMap::KeyType::Int).setPrototype(DtRwString());
    // Setting a whole map drops the keys that are not given, but an item whose key stays is
    // updated in place. In the last row key 1 disappears, while item 3 takes id 4 and keeps its
    // name 'y'.
    expectShown({
        {"add('map', {[10] = 'a', [20] = 'b'}), set('map', {[10] = 'a', [20] = 'b', [30] = 'c'}), get('map')",
         R"(true, true, {10="a", 20="b", 30="c"})"},
        {"this:setStatePropertyMapItem('map', 20, nil), this:getStatePropertyMapItem('map', 30)", R"(true, "c")"},
        {"this:setStatePropertyMapItem('map', 10.5, 'd')", "false"},
        {"add('crew', {{id = 1, name = 'x'}, [3] = {id = 3, name = 'y'}}), set('crew', {[3] = {id = 4}}), get('crew')",
         R"(true, true, {3={id=4, name="y"}})"},
    });
    // Discards what the rows above logged, because the next check looks at the first warning it
    // finds.
    log.warnings();

    std::string const unfit = " from Lua: key is empty or not of the map's kind.";
    // Keys are compared after conversion to the kind of the map. For 'map', 0.25 and 0.5 both
    // become 0, and for 'byInt', 1 and 1.5 both become 1. A table with such a pair is refused
    // instead of letting one value overwrite the other.
    expectRefusals({
        {"set('map', {x = 'x', [''] = 'y'})", "Could not set property map map" + unfit},
        {"set('map', {[true] = 'x'})", "Could not set property map map" + unfit},
        {"set('byInt', {x = 'x'})", "Could not set property map byInt" + unfit},
        {"set('byInt', {[2^32 + 1] = 'x'})", "Could not set property map byInt" + unfit},
        {"set('map', {[0.25] = 'x', [0.5] = 'y'})", "Could not set property map map from Lua: two keys are both 0."},
        {"set('map', {'x', ['1'] = 'y'})", "Could not set property map map from Lua: two keys are both 1."},
        {"set('byInt', {'x', [1.5] = 'y'})", "Could not set property map byInt from Lua: two keys are both 1."},
    });
    // Both maps are as they were before the refusals, so one bad key also keeps out the good ones
    // beside it, such as x in the first case.
    EXPECT_EQ(show("get('map'), get('byInt')"), R"({10="a", 30="c"}, {})");
}

TEST_F(Conversion, AMapGrowsOnlyByKey)
{
    // `keyOf` searches by value, because the test does not assume which key stands at a given
    // index.
    run(R"(add('ammo', {alpha = 1, beta = 2, gamma = 3})
           function byIndex(index, value) return this:setStatePropertyListItemByIndex('ammo', index, value) end
           function keyOf(value)
               for key, held in pairs(get('ammo')) do if held == value then return key end end
           end)");
    // A list would grow here, but an index says nothing about the key a fourth entry should have.
    expectRefusals({{"byIndex(4, 99)", "Could not set property ammo from Lua: index 4 lies beyond the end of the map, "
                                       "and a new item needs a key."}});
    expectShown({
        {"get('ammo'), this:getStatePropertyListItemByIndex('ammo', 4)", "{alpha=1, beta=2, gamma=3}, nil"},
        {"byIndex(2, 20), this:getStatePropertyListItemByIndex('ammo', 2)", "true, 20"},
        {"this:getStatePropertyMapItem('ammo', keyOf(20)), #keyOf(20) > 0", "20, true"},
    });
}

TEST_F(Conversion, ANewFieldKeepsItsNumberedValues)
{
    define<DtRwPropertiesStructure>("structure");
    run("function put(fields) return set('structure', fields) end");
    // Numbered values in a new field make a list, or become names when the kinds differ, as 7 and
    // 9 do in `mixed`. Once the field exists, {[9] = 'c'} changes only the field named 9 and
    // leaves the others alone. An existing list takes the new length, so `route` shrinks to {4}.
    expectShown({
        {"put{route = {1, 2, 3}}, get('structure').route", "true, {1, 2, 3}"},
        {"put{route = {4}, inner = {legs = {{n = 1}}}}, get('structure')", "true, {inner={legs={{n=1}}}, route={4}}"},
        {"put{mixed = {[7] = 1, [9] = 'b', on = true}}, get('structure').mixed", R"(true, {7=1, 9="b", on=true})"},
        {"put{mixed = {[9] = 'c'}, empty = {}}, get('structure').mixed", R"(true, {7=1, 9="c", on=true})"},
    });
    EXPECT_EQ(log.warnings(), "");
    // `empty` exists by now as a field with nothing in it, so the values 1 and 2 have no place to
    // go, although the same table would have made a list in a new field.
    expectRefusals({
        {"put{places = {here}}", "Could not create property 1 from Lua: incorrect type. Expecting SimObject."},
        {"put{empty = {1, 2}}", "Could not set property empty from Lua: no field is left for a value without a name."},
    });
}

TEST_F(Conversion, AStructureGrowsAndARecordDoesNot)
{
    auto const& structure = define<DtRwPropertiesStructure>("structure");
    DtReaderWriterRegistry& fields = define<Record>("record").registry();
    fields.emplace<DtRwReal>("max-speed");
    fields.emplace<DtRwReal>("min_speed");
    // Values without names go to the existing fields in order: 7 to a, 0.5 to b. The third finds
    // no field left, which is logged, yet the call still answers true. In the record, `max_speed`
    // reaches "max-speed" since a Lua name cannot hold a hyphen, and an exact `min_speed` is found
    // too.
    expectShown({
        {"set('structure', {a = 3}), set('structure', {b = 3e9}), set('structure', {7, 0.5, 'skipped'})",
         "true, true, true"},
        {"set('structure', {inner = {c = true}}), get('structure')", "true, {a=7, b=0.5, inner={c=true}}"},
        {"set('record', {max_speed = 4, min_speed = 1}), set('record', {})", "true, true"},
    });
    // A new field holding 3 becomes an integer, whereas a new property holding 5 becomes a real.
    // 3e9 is too large for an int, and b later holds 0.5 without loss.
    EXPECT_EQ(structure.findPropertyRw("a")->readerWriterType(), "DtRwInt");
    // The empty table was accepted and changed neither field.
    EXPECT_EQ(properties().find("record")->prettyPrint(), "4, 1");
    EXPECT_EQ(log.warnings(),
              "Could not set property structure from Lua: no field is left for a value without a name.\n");
    expectRefusals({
        {"set('record', {top_speed = 1})", "Could not set property record from Lua: Field top-speed cannot be set."},
        {"set('record', {1})", "Could not set property record from Lua: Contains invalid field name."},
    });
}

TEST_F(Conversion, VectorListsSkipWhatIsNoVectorOfTheirs)
{
    define<DtRwVectorList>("route");
    define<DtRwOffsetVectorList>("formation");
    // Entries of the wrong kind are left out and the call still succeeds, so four entries give two
    // vertices. The distance is compared with a tolerance and not for equality.
    expectShown({
        {"set('route', {here, 7, Vector3D(1, 2, 3), here}), #get('route')", "true, 2"},
        {"get('route')[2]:distanceToLocation3D(here) < 1e-6, get('route')[1]:setAlt(5)", "true"},
        {"set('formation', {VectorOffset3D(1, 2, 3)}), get('formation')", "true, {VectorOffset3D(1,2,3)}"},
    });
    EXPECT_EQ(log.warnings(), "Could not set property route from Lua: incorrect vertex.  Expecting DtLocation3D.\n");
}

TEST_F(Conversion, AReportsFieldsFollowTheReaderWriterRules)
{
    DtSimReport prototype(DtReportType("status"));
    prototype.registry().emplace<DtRwInt>("fuel-left");
    prototype.registry().emplace<DtRwStructure>("details");
    prototype.registry().emplace<DtRwPropertiesList>("names").setPrototype(DtRwString());
    prototype.registry().emplace<DtRwList>("plain");
    auto const registration = DtSimReport::factory().add(prototype);

    // Filled by the callback through its untyped pointer, because a lambda used as a plain
    // function pointer cannot capture anything.
    DtString received;
    object("Carrier")
        .messageInterface()
        .callbacks(prototype.type())
        .add(
            [](DtZyrObjectMessage const* message, void* text) {
                *static_cast<DtString*>(text) = dynamic_cast<DtReportMessage const&>(*message).report()->prettyPrint();
            },
            &received);
    run("zyr:sendReport('status', {fuel_left = 2.7, details = {n = 3.5}, names = {'a', 'b'}})");
    // The report is read only after a step, so the test does not depend on delivery within the Lua
    // call.
    step();
    // The 2 shows that integer fields cut fractions here too. The text ends in a separator because
    // the untouched list `plain` prints as nothing.
    EXPECT_EQ(received, "2, 3.5, a, b, ");

    // A report that cannot be sent raises a Lua error. pcall turns that into a first result of
    // false, the form that the refusal check expects.
    run("function report(values) return pcall(zyr.sendReport, zyr, 'status', values) end");
    expectRefusals({
        {"report({bogus = 1})", "Could not set ReaderWriter status from Lua: Field bogus cannot be set."},
        {"report({plain = {1}})", "Could not set ReaderWriter plain from Lua: possible type mismatch.\n"
                                  "Could not set ReaderWriter status from Lua: Field plain cannot be set "
                                  "(failure in setRwFromLua)."},
        {"report({details = {t = {}}})",
         "Could not set ReaderWriter t from Lua: incorrect type. Expecting a string.\n"
         "Could not set field t of ReaderWriter details from Lua: possible type mismatch."},
        {"report({details = cycle})",
         "Could not set ReaderWriter status from Lua: table contains itself or is nested deeper than 100 levels."},
    });
    // The outer parentheses keep only the first result and drop the error message. An empty report
    // fails without logging a warning, unlike the refusals above.
    EXPECT_EQ(show("(report({}))"), "false");
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(Conversion, AnAttributeIsAPlainArrayOrElseAReaderWritersValue)
{
    // The Lua side asks for the system by the name 'weapon', so that system has to be the first
    // one for both sides to see the same attributes.
    DtReaderWriterRegistry& attributes = ownship().equipment().systems.front().attributes;
    DtReaderWriterRegistry& fields = attributes.emplace<DtRwStructure>("structure").registry();
    fields.emplace<DtRwUnsigned>("a", -1);
    fields.emplace<DtRwUUID>("b");
    // Placed before c, so that skipping it would leave a hole in the array if positions were not
    // closed up.
    fields.emplace<Impostor>("d");
    fields.emplace<DtRwString>("c", "x");
    attributes.emplace<DtRwMap>("map").registry().emplace<DtRwStructure>("item").registry().emplace<DtRwInt>("n", 1);
    attributes.emplace<DtRwMap>("broken").registry().emplace<DtRwUUID>("id");
    attributes.emplace<Impostor>("impostor");

    run("weapon = this:getSystem('weapon')");
    // The structure becomes an array of the values that can be read: b and d are skipped and "x"
    // moves up to position 2. An unreadable item in a map is treated differently: 'broken' gives
    // an empty table and a second result of true.
    expectShown({{"weapon:getAttribute('structure')", R"({-1, "x"}, false)"},
                 {"weapon:getAttribute('map')", "{{n=1}}, false"},
                 {"weapon:getAttribute('impostor')", "nil, false"},
                 {"weapon:getAttribute('broken')", "{}, true"}});
    // The first warning already concerns 'broken', so the skipped fields and the impostor were
    // passed over without one.
    EXPECT_THAT(log.warnings(),
                StartsWith("Could not get field id of ReaderWriter broken: configured type (DtRwUUID) not supported.\n"
                           "Could not get ReaderWriter broken: possible type mismatch.\n"));
}

} // namespace
