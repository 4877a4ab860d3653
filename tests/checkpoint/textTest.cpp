/*
 * Checks the text in which Lua state is saved: its exact bytes, what reading it gives back, and
 * how both directions fail. The fixture turns a value or all globals into text and merges text
 * into the globals of the same state. Some tests register functions of their own for a type name,
 * to see how the serializer calls them and what it does with their answers. The last ones let Lua
 * run out of memory at a chosen allocation and then use the same serializer again, since an
 * interrupted walk must not spoil the next one.
 */
#include "support/scriptTest.h"

#include "host/sim/scripting/scriptObject.h"
#include "host/util/exception.h"
#include "zyrLua/luaObjectSerializer.h"

#include <algorithm>
#include <array>

using namespace std::string_literals;

namespace {

class CheckpointText : public ScriptTest {
protected:
    lua_State* state() { return script().getLuaState(); }

    /// The expression's value under the name t, or "failed".
    std::string write(std::string const& expression)
    {
        std::string text;
        return serializer.saveLuaScriptTable(state(), "t", value(expression), text) ? text : "failed";
    }

    std::string writeGlobals()
    {
        std::string text;
        return serializer.saveLuaScriptGlobals(state(), text) ? text : "failed";
    }

    bool read(std::string const& text) { return serializer.loadLuaScriptGlobals(state(), text); }

    /// Why the text cannot be read.
    std::string refusalOf(std::string const& text)
    {
        constexpr std::string_view opening = "Failed to parse lua state from OOB: ";
        EXPECT_FALSE(read(text));
        std::string const warning = log.warnings();
        // The extra 1 cuts off the newline that ends the warning. A warning with another opening
        // is returned whole, so that the failed comparison shows it.
        return warning.starts_with(opening) ? warning.substr(opening.size(), warning.size() - opening.size() - 1)
                                            : "the warning is: " + warning;
    }

    // A write or read has to leave the Lua stack as it found it, also when it fails. Whatever it
    // left behind shows up here.
    void TearDown() override { EXPECT_EQ(lua_gettop(state()), 0); }

    DtLuaObjectSerializer& serializer = *DtLuaObjectSerializer::instance();
};

TEST_F(CheckpointText, IsWrittenByteForByte)
{
    // Lua would call __eq if outer and its inner table were compared with ==, and it raises an
    // error. The search for cycles therefore has to compare tables by identity.
    run(R"(cycle = {}; cycle.self = cycle
           shared = {1}
           local alike = {__eq = function() error("must not run") end}
           outer = setmetatable({setmetatable({true}, alike)}, alike))");
    // A key and its value are each written as a type and a text that end in colons, and | closes
    // the entry. Within text, a backslash goes before colons, braces and backslashes, a double
    // quote becomes \^ and a zero byte \0, while | and ^ stay as they are. So a, a zero byte, 0
    // and ^ give a\00^. A table that is already open is written as table:{}, but one that is
    // merely shared is written out each time. The key math with a zero byte is another name than
    // math, so it is kept.
    for (auto const& [expression, text] : Lua::Cases{
             {"nil", "nil:"},
             {"false", "boolean:false"},
             {"-2.5", "number:-2.5"},
             {"''", "string:"},
             {R"('a:{"|}\\')", R"(string:a\:\{\^|\}\\)"},
             {R"('a\0' .. '0^')", R"(string:a\00^)"},
             {"Vector3D(1, 2, 3)", "Vector3D:1,2,3"},
             {"{sub = {tag = 'x'}}", "table:{string:sub:table:{string:tag:string:x:|}:|}"},
             {"{[{}] = 1}", "table:{table:{}:number:1:|}"},
             {"cycle", "table:{string:self:table:{}:|}"},
             {"{shared, shared}",
              "table:{number:1:table:{number:1:number:1:|}:|number:2:table:{number:1:number:1:|}:|}"},
             {"outer", "table:{number:1:table:{number:1:boolean:true:|}:|}"},
             {"{file = io.stdout}", "table:{string:file::|}"},
             {"{print, coroutine.create(function() end), [print] = 1, [io.stdout] = 2}", "table:{}"},
             {"{zyr = 1, Location3D = 2, math = {}, string = 'kept'}", "table:{string:string:string:kept:|}"},
             {R"({['math\0'] = {}})", R"(table:{string:math\0:table:{}:|})"},
         })
        EXPECT_EQ(write(expression), "string:t:" + text + ":|") << expression;
}

TEST_F(CheckpointText, IsWrittenByteForByteAtTheDeepestLevel)
{
    // Where a cycle closes, through a value or a key, and a table that two entries share, 998 tables down.
    run(R"(local shared, key = {true}, {}
           local bottom = {false, shared, shared, [key] = true}
           deep = bottom
           for _ = 2, 998 do deep = {deep} end
           bottom[1], key.back = deep, deep)");
    std::string expected = "string:t:";
    // The script wraps bottom 997 times, so 997 openings come before the table at level 998, and
    // as many closings after it.
    for (int level = 1; level < 998; ++level)
        expected += "table:{number:1:";
    // Both ways back to deep, as entry 1 and inside the key, are cut to an empty table. shared
    // closes no cycle, so it appears in full twice.
    expected += "table:{number:1:table:{}:|number:2:table:{number:1:boolean:true:|}:|"
                "number:3:table:{number:1:boolean:true:|}:|table:{string:back:table:{}:|}:boolean:true:|}";
    for (int level = 1; level < 998; ++level)
        expected += ":|}";
    EXPECT_EQ(write("deep"), expected + ":|");
}

TEST_F(CheckpointText, ASerializerMaySaveATableThatIsBeingSaved)
{
    // Its save is one of its own, which cuts no more than its own cycles.
    bool isInside = false;
    // The function is called for the file in holder and saves holder again while the outer save
    // still has it open. The inner save starts with an empty list of open tables, so it writes
    // holder out instead of cutting it as a cycle.
    serializer.registerSerializerFunc("Echo", [&](luabind::object const&, DtString& text) {
        // The inner save meets the same file and calls this function again. Declining there ends
        // the recursion after one level.
        if (std::exchange(isInside, true))
            return false;
        std::string inner;
        bool const isWritten = serializer.serializeObject(value("holder"), inner, {});
        isInside = false;
        text = inner;
        return isWritten;
    });
    run("holder = {io.stdout}");
    // The inner text is table:{number:1::|}, with no type or text for the declined file. The outer
    // save escapes it as Echo's text, so its braces cannot be taken for a table.
    EXPECT_EQ(write("holder"), R"(string:t:table:{number:1:Echo:table\:\{number\:1\:\:|\}:|}:|)");
}

TEST_F(CheckpointText, GivesBackEveryByteAndEveryNumber)
{
    // 1 / 3 and 2^53 + 2 need more than the 14 digits of Lua's own tostring, and 5e-324 and
    // 1.7976931348623157e308 are the ends of the range of a double. The first string holds every
    // byte value once.
    run(R"(local bytes = {}
           for code = 0, 255 do bytes[code + 1] = string.char(code) end
           local zero = 0
           original = {table.concat(bytes), "\\0", "\0\\", "^", true, false, 0.1, 1 / 3, 2^53 + 2, 1e15, 5e-324,
                       1.7976931348623157e308, math.huge, -math.huge, ["a\0:"] = 1, [0.5] = 2, [true] = 3,
                       nan = zero / zero, minusZero = -1 / math.huge})");
    ASSERT_TRUE(read(write("original")));
    run("for key, v in pairs(original) do assert(t[key] == v or key == 'nan', key) end");
    // NaN never equals itself, so the loop above has to let it pass. Minus zero equals zero, so
    // only its reciprocal shows that the sign was kept.
    EXPECT_EQ(show("t.nan ~= t.nan, 1 / t.minusZero"), "true, -inf");

    // A nil is written as an entry too, and reading it removes the global.
    ASSERT_TRUE(read(write("nil")));
    EXPECT_EQ(show("t"), "nil");
}

TEST_F(CheckpointText, GlobalsLeaveOutWhatEveryStateHas)
{
    // With this metatable, an ordinary lookup of an absent global raises an error, so saving the
    // globals must not depend on such a lookup.
    run(R"(count = 1; package.loaded.helpers = {}; helpers = {x = 1}
           setmetatable(_G, {__index = function(_, name) error("undeclared: " .. name) end}))");
    DtLuaScriptInterfaceImpl::addKeyToIgnore("_VERSION");
    std::string const text = writeGlobals();
    EXPECT_THAT(text, HasSubstr("string:count:number:1:|"));
    for (auto const* const name : {"zyr", "this", "taskParameters", "_G", "math", "helpers", "Location3D", "_VERSION"})
        EXPECT_THAT(text, Not(HasSubstr("string:"s + name + ':')));

    // this was left out only because its name is on the list of ignored keys, and helpers only
    // because package.loaded has it. Without these two reasons both are written.
    DtLuaScriptInterfaceImpl::removeKeyToIgnore("this");
    run("package = nil");
    EXPECT_THAT(writeGlobals(), testing::AllOf(HasSubstr("string:this:OwnShip:"), HasSubstr("string:helpers:table:")));
}

TEST_F(CheckpointText, IsMergedIntoTheTablesThatAreThere)
{
    // same is a second path to the inner table. It shows whether a restore fills that table in
    // place or puts a new one there.
    run("t = {kept = 1, changed = 2, gone = 3, old = 4, inner = {a = 1}}; same = t.inner");
    ASSERT_TRUE(read(""));
    // gone has no type and old has one that cannot be restored, and both end up removed. changed
    // turns from a number into a table, inner gains b, and kept, which the text does not name,
    // stays.
    ASSERT_TRUE(read("string:t:table:{string:changed:table:{}:|string:gone::|string:old:userdata:x:|"
                     "string:inner:table:{string:b:number:2:|}:|}:|"));
    EXPECT_EQ(show("t, same == t.inner"), "{changed={}, inner={a=1, b=2}, kept=1}, true");
}

TEST_F(CheckpointText, AssignsThroughMetatablesButNeverFillsAnInheritedTable)
{
    run(R"(defaults = {items = {}}
           t = setmetatable({}, {__index = defaults})
           locked = setmetatable({}, {__index = error, __newindex = function() error("read-only", 0) end}))");
    // An ordinary lookup of t.items finds the table in defaults. Filling that one would change it
    // for every table that inherits from defaults, so t must get an items of its own.
    ASSERT_TRUE(read("string:t:table:{string:items:table:{number:1:string:own:|}:|}:|"));
    EXPECT_EQ(show("t.items, defaults.items"), R"({"own"}, {})");
    // The assignment has to go through __newindex, whose error becomes the reason for the refusal.
    // A lookup through __index would have raised a different error.
    EXPECT_EQ(refusalOf("string:locked:table:{string:a:number:1:|}:|"), "read-only");
}

TEST_F(CheckpointText, MalformedTextIsRefusedAndWhatCameBeforeStays)
{
    // This function returns the Lua value false. The serializer takes that for a failure and not
    // for a value, as the row for False shows.
    serializer.registerDeserializerFunc(
        "False", [](lua_State* lua, DtString const&, DtString const&) { return luabind::object(lua, false); });
    // Nil and NaN can be values, but Lua allows neither as a table key, so an entry with such a
    // key is refused.
    for (auto const& [text, refusal] : Lua::Cases{
             {"string:a:number:1:", "Error parsing lua state: "},
             {"string:a:string:b\\", "Error parsing lua state: "},
             {"string:a:table:{", "Table closing error: "},
             {"string:a:table:{}|", "Table closing error: |"},
             {"string:a:table:x", "Table opening error: x"},
             {"string:a:Foo:bar:|", "Cannot parse Foo"},
             {"string:a:False::|", "Cannot parse False"},
             {"string:a:Vector3D:1,2:|", "Cannot parse Vector3D"},
             {"string:a:bound-class:print:|", "Cannot parse bound-class"},
             {"string:a:number:1x:|", "Cannot parse number"},
             {"string:a:boolean:yes:|", "Cannot parse boolean"},
             {"nil:number:1:|", "Error parsing lua state: nil:number:1:|"},
             {":number:1:|", "Error parsing lua state: :number:1:|"},
             {"number:nan:number:1:|", "Error parsing lua state: number:nan:number:1:|"},
             {"}string:a:number:1:|", "Error parsing lua state: string:a:number:1:|"},
         }) {
        // This clears what the row before has read, so the check below proves that this row's good
        // entry was assigned before the bad text stopped the read.
        run("first = nil");
        EXPECT_EQ(refusalOf("string:first:boolean:true:|" + text), refusal) << text;
        EXPECT_EQ(show("first"), "true");
    }
}

TEST_F(CheckpointText, NestsAThousandTablesAndNoMore)
{
    // deep starts as nil, so the loop makes exactly 1000 tables, the innermost of them empty.
    run("for _ = 1, 1000 do deep = {deep} end");
    std::string const text = write("deep");
    EXPECT_EQ(write("{deep}"), "failed");
    // A table in a key counts towards the depth just as one in a value does.
    EXPECT_EQ(write("{[deep] = 1}"), "failed");
    // The table of globals itself is not counted as a level, or deep would be one too many here.
    EXPECT_TRUE(read(writeGlobals()));
    EXPECT_EQ(refusalOf("string:u:table:{" + text + "}:|"), "Tables are nested more than 1000 deep");

    std::string keysInKeys;
    // Each opening is the first key of the table around it, and none is ever closed. The read must
    // stop at the limit instead of recursing 100,000 times.
    for (int i = 0; i < 100'000; ++i)
        keysInKeys += "table:{";
    EXPECT_EQ(refusalOf(keysInKeys), "Tables are nested more than 1000 deep");

    ASSERT_TRUE(read(text));
    run("depth = 0; while t do depth, t = depth + 1, t[1] end; deep = {deep}");
    EXPECT_EQ(number("depth"), 1000);
    EXPECT_EQ(writeGlobals(), "failed");
}

TEST_F(CheckpointText, SerializersAreTriedByNameAndTheLastRegistrationWins)
{
    auto const appending = [](DtString const& part, bool accepts) {
        // The capture copies the string. part refers to an argument that may be gone by the time
        // the returned function runs.
        return [=](luabind::object const&, DtString& text) {
            text += part;
            return accepts;
        };
    };
    // The functions are registered from C to A but tried from A to C. A adds its letter and
    // declines, B accepts, and C is not reached. What A added stays in the text, which therefore
    // begins with ab.
    serializer.registerSerializerFunc("C", appending("never", true));
    serializer.registerSerializerFunc("B", appending("replaced", true));
    serializer.registerSerializerFunc("B", appending("b:\0"s, true));
    serializer.registerSerializerFunc("A", appending("a", false));
    serializer.registerDeserializerFunc("B", [](lua_State* lua, DtString const& type, DtString const& text) {
        // Joining the two shows what the function was given: the type B and the text with its
        // escapes already resolved.
        return luabind::object(lua, type + text);
    });

    std::string const text = write("{io.stdout, A = 1}");
    EXPECT_EQ(text, R"(string:t:table:{number:1:B:ab\:\0:|}:|)");
    ASSERT_TRUE(read(text));
    EXPECT_EQ(show("t"), "{\"Bab:\0\"}"s);

    // An int is thrown, which is no std::exception, so the save has to turn every kind of
    // exception into a failure.
    serializer.registerSerializerFunc("A", [](luabind::object const&, DtString&) -> bool { throw 1; });
    EXPECT_EQ(write("io.stdout"), "failed");

    serializer.registerSerializerFunc("A", [this](luabind::object const&, DtString&) {
        // This removes the entry that the save is visiting and adds nine new keys. Lua cannot go
        // on with a traversal of a table that gains keys, so the save must fail rather than write
        // some of the entries.
        run("changing.file = nil; for i = 1, 9 do changing[-i] = i end");
        return true;
    });
    run("changing = {file = io.stdout}");
    EXPECT_EQ(write("changing"), "failed");
}

TEST_F(CheckpointText, CreatesAnEmptyInstanceThatKnowsTheSimulation)
{
    DtString const uuid = DtScriptZyrObject(ownship()).getUUID();
    std::unique_ptr<DtAsciiSerializable> const made(serializer.createInstance("ScriptZyrObject", uuid));
    auto& handle = dynamic_cast<DtScriptZyrObject&>(*made);
    // The id given to createInstance does not bind the instance to an object yet. Only deserialize
    // does that.
    EXPECT_FALSE(handle.isValid());
    handle.deserialize(uuid);
    EXPECT_EQ(handle.zyrObject(), &ownship());

    // A null from a creator is passed on, and a type that cannot be created gives null too, so a
    // caller has to check the result.
    serializer.registerCreatorFunc("Null", []() -> DtAsciiSerializable* { return nullptr; });
    EXPECT_EQ(serializer.createInstance("Null", ""), nullptr);
    EXPECT_EQ(serializer.createInstance("bound-class", ""), nullptr);
}

/// Refuses the state one allocation, the given one from now on, as a full heap would, and passes the others on.
class RefusingAllocator {
public:
    // The count is raised before it is compared, so the first allocation is number 1 and 0 never
    // matches.
    static constexpr int none = 0;

    RefusingAllocator(lua_State* state, int refused) : state_(state), refused_(refused)
    {
        // The old function and its data pointer are fetched before they are replaced. Both are
        // needed to pass requests on and to put the allocator back.
        allocate_ = lua_getallocf(state, &allocator_);
        lua_setallocf(state, allocate, this);
    }
    // The state holds the address of this object, and the destructor restores the allocator, so a
    // copy would restore it a second time.
    RefusingAllocator(RefusingAllocator const&) = delete;
    RefusingAllocator& operator=(RefusingAllocator const&) = delete;
    // All blocks came from the old allocator, so the state can go on with it directly. The state
    // must still be open at this point.
    ~RefusingAllocator() { lua_setallocf(state_, allocate_, allocator_); }

    int allocations() const { return count_; }

private:
    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t size)
    {
        // Only requests that grow a block are counted, and those for new blocks are among them.
        // After a refusal the old block is untouched, as Lua expects when it gets null.
        auto& refusing = *static_cast<RefusingAllocator*>(self);
        // Lua takes it that memory is always given back.
        if (size > oldSize && ++refusing.count_ == refusing.refused_)
            return nullptr;
        return refusing.allocate_(refusing.allocator_, block, oldSize, size);
    }

    lua_State* state_;
    int refused_;
    int count_ = 0;
    lua_Alloc allocate_;
    void* allocator_ = nullptr;
};

/// In a protected call of the host's, as a host that calls the serializer on its own would have needed. How many
/// allocations the work made, and the status of that call.
template <class Work>
std::pair<int, int> inProtectedCall(lua_State* state, int refused, Work& work)
{
    RefusingAllocator const refusing(state, refused);
    // The function captures nothing, because Lua takes a plain function pointer. work travels as
    // the light userdata that lua_cpcall passes as the only argument.
    int const status = lua_cpcall(
        state,
        [](lua_State* lua) {
            (*static_cast<Work*>(lua_touserdata(lua, 1)))();
            return 0;
        },
        &work);
    // After an error lua_cpcall leaves the error value on the stack, and after a success it leaves
    // nothing.
    if (status != 0)
        lua_pop(state, 1);
    return {refusing.allocations(), status};
}

TEST_F(CheckpointText, AWriteOrReadThatLuaInterruptsFailsAndLeavesNothingBehind)
{
    // g1 is a chain of 900 tables, each with its number, a small table under the key true and the
    // table of the step before. g2 is wide instead of deep.
    constexpr char chain[] = R"(for i = 1, 900 do g1 = {n = i, [true] = {i}, inner = g1} end
                                g2 = {}
                                for i = 1, 200 do g2[i] = {name = "record " .. i, x = i} end)";
    run(chain);
    std::string saved;
    ASSERT_TRUE(serializer.serializeObject(value("g1"), saved, {}));
    // serializeObject leaves out the colon that ends a value, but the reader expects it.
    std::string const text = saved + ":";
    // Both pointers lead into text, which must stay unchanged as long as they are used. The last
    // two characters before the end are the closing brace and the colon.
    char const* const entries = text.c_str() + std::string_view("table:{").size();
    char const* const end = text.c_str() + text.size();

    // Each entry that walks tables, as a host calls it on its own: on g1, or into a table. Whether it succeeded, and
    // whether it failed as it should, when nothing was written or nothing read.
    struct Chain {
        lua_State* state;
        luabind::object g1, table;
    };
    using Call = std::function<std::pair<bool, bool>(Chain const&)>;
    std::string written;
    auto const writes = [&](std::string const& expected, auto write) -> Call {
        // expected and write are copied because the returned function outlives them as parameters.
        // written outlives both and is shared by reference.
        return [&, expected, write](Chain const& chain) {
            // The output is not empty at the start, so a success has to append to it and a failure
            // has to leave it as it was.
            written = "kept";
            bool const isWritten = write(chain.g1);
            return std::pair(isWritten && written == "kept" + expected, !isWritten && written == "kept");
        };
    };
    auto const reads = [](char const* from, char const* to, auto read) -> Call {
        return [=](Chain const& chain) {
            // A reader returns the place where it stopped, or its own starting point if it failed.
            char const* const rest = read(chain);
            return std::pair(rest == to, rest == from);
        };
    };
    std::pair<char const*, Call> const calls[] = {
        {"serializeObject",
         writes(saved, [&](luabind::object const& g1) { return serializer.serializeObject(g1, written, {}); })},
        {"parseTableKeyValsToBuffer", writes(std::string(entries, end - 2),
                                             [&](luabind::object const& g1) {
                                                 // This entry point reports a failure by throwing, so
                                                 // the exception is turned into the false that the
                                                 // others return.
                                                 try {
                                                     serializer.parseTableKeyValsToBuffer(g1, written, {});
                                                     return true;
                                                 } catch (DtException const&) {
                                                     return false;
                                                 }
                                             })},
        {"deserializeObject", reads(text.c_str(), end,
                                    [&](Chain const& chain) {
                                        luabind::object restored;
                                        return serializer.deserializeObject(chain.state, text.c_str(), restored);
                                    })},
        // It stops after the brace.
        {"parseBufferToTableKeyVals", reads(entries, end - 1,
                                            [&](Chain const& chain) {
                                                // The reader takes the table by a reference it may
                                                // change, and chain is const. The copy still refers
                                                // to the same Lua table.
                                                luabind::object table = chain.table;
                                                return serializer.parseBufferToTableKeyVals(chain.state, table,
                                                                                            entries);
                                            })},
    };

    for (auto const& [name, call] : calls) {
        SCOPED_TRACE(name);
        // In a state of its own, whose references are still to be made, as at a host's first save. Then that state
        // and the serializer must be fit for the next call.
        auto const attempt = [&](int refused) {
            auto const script = load(chain);
            lua_State* const state = script->getLuaState();
            // These references are made before the allocator is replaced, so they are not counted.
            Chain const made{state, luabind::globals(state)["g1"], luabind::newtable(state)};
            std::pair<bool, bool> outcome;
            auto callOnce = [&] { outcome = call(made); };
            auto const [allocations, status] = inProtectedCall(state, refused, callOnce);
            // A status of 0 means that the serializer caught Lua's error itself and did not let it
            // reach the caller's protected call.
            EXPECT_EQ(status, 0);
            if (refused != RefusingAllocator::none) {
                EXPECT_TRUE(outcome.second);
                // The same call in the same state, now with enough memory, has to do the whole
                // work.
                EXPECT_TRUE(call(made).first);
            }
            // A run without success gives 0, so a first run that fails stops the test at the check
            // for at least 3.
            return outcome.first ? allocations : 0;
        };
        int const allocations = attempt(RefusingAllocator::none);
        ASSERT_GE(allocations, 3);
        // Each refusal comes deeper into the chain, and would leave more of it open.
        for (int refused = 2; refused <= allocations; refused += std::max(1, allocations / 8)) {
            SCOPED_TRACE(testing::Message() << "allocation " << refused << " of " << allocations);
            attempt(refused);
        }
    }

    written.clear();
    EXPECT_TRUE(serializer.serializeObject(value("g1"), written, {}));
    // The comparison is made outside the macro, so a failure prints two sizes and not two very
    // long texts.
    EXPECT_TRUE(written == saved) << written.size() << " bytes of " << saved.size();
    EXPECT_THAT(writeGlobals(), HasSubstr("string:g1:" + text + "|"));
    EXPECT_TRUE(read("string:g3:" + text + "|"));
    // The outermost table has n = 900 and each inner one has 1 less, so the walk proves both the
    // order and the number of levels.
    run(R"(chain, levels = g3, 0
           while chain do
               assert(chain.n == 900 - levels and chain[true][1] == chain.n)
               chain, levels = chain.inner, levels + 1
           end)");
    EXPECT_EQ(number("levels"), 900);
}

TEST_F(CheckpointText, ADerivedClassReplacesStepsAtEveryDepth)
{
    // The overrides see nested values only if the base class calls them again for each value
    // inside a table. The 7 two levels down is therefore written as 0, and _c is left out there.
    struct Discreet : DtLuaObjectSerializer {
        Discreet() : DtLuaObjectSerializer(nullptr) {}
        bool isKeyToIgnore(DtString const& key) override { return key.starts_with('_'); }
        bool serializeObject(luabind::object const& value, std::string& out, std::vector<luabind::object> in) override
        {
            bool const isNumber = luabind::type(value) == LUA_TNUMBER;
            return DtLuaObjectSerializer::serializeObject(isNumber ? luabind::object(value.interpreter(), 0) : value,
                                                          out, in);
        }
        char const* deserializeObject(lua_State* lua, char const* text, luabind::object& value) override
        {
            // The base class reads first and says where the text goes on. Only the value is
            // replaced after that, so the returned position still fits the text.
            text = DtLuaObjectSerializer::deserializeObject(lua, text, value);
            if (luabind::type(value) == LUA_TNUMBER)
                value = luabind::object(lua, "secret");
            return text;
        }
    };
    std::string text;
    ASSERT_TRUE(Discreet().saveLuaScriptTable(state(), "t", value("{a = {b = 7, _c = 8}}"), text));
    EXPECT_EQ(text, "string:t:table:{string:a:table:{string:b:number:0:|}:|}:|");
    ASSERT_TRUE(Discreet().loadLuaScriptGlobals(state(), text));
    EXPECT_EQ(show("t"), R"({a={b="secret"}})");
}

TEST_F(CheckpointText, ASerializersOwnCallThatLuaInterruptsLeavesTheFullDepthToEveryWalk)
{
    // A serializer and a deserializer that walk a chain of 30 tables on their own, in a protected call of their own in
    // which one allocation is refused, as a host's code may do. Lua's error skips the levels that they had open.
    std::string chain;
    // 29 openings and the empty table after them make 30 levels, as many as the Lua chain that is
    // built below.
    for (int level = 1; level < 30; ++level)
        chain += "table:{number:1:";
    chain += "table:{}";
    for (int level = 1; level < 30; ++level)
        chain += ":|}";
    chain += ':';
    int refused = RefusingAllocator::none;
    std::vector<std::pair<int, int>> inner; // the allocations and the status of each of their calls
    serializer.registerSerializerFunc("Inner", [&](luabind::object const& file, DtString& text) {
        lua_State* const lua = file.interpreter();
        luabind::object const chainValue = luabind::globals(lua)["chain"];
        std::string written;
        auto write = [&] { serializer.serializeObject(chainValue, written, {}); };
        // The refusal applies within this inner call only. The save around it has its normal
        // allocator back by the time this returns.
        inner.push_back(inProtectedCall(lua, refused, write));
        // The value is accepted even if the inner call was interrupted, so the outer save goes on
        // and shows whether the levels were given back.
        text = "inner";
        return true;
    });
    serializer.registerDeserializerFunc("Inner", [&](lua_State* lua, DtString const&, DtString const&) {
        luabind::object read;
        auto readChain = [&] { serializer.deserializeObject(lua, chain.c_str(), read); };
        inner.push_back(inProtectedCall(lua, refused, readChain));
        return luabind::object(lua, true);
    });

    // In a state of its own for each refusal: a save as at a host's first, then one that needs every level after the
    // serializer's own call within it, and the restores of both.
    constexpr char made[] = "for _ = 1, 30 do chain = {chain} end; for _ = 1, 999 do deep = {deep} end";
    // The names follow the order of the four calls in attempt, since one index serves for these,
    // inner and interrupted.
    constexpr std::string_view walks[] = {"write {io.stdout}", "write {io.stdout, deep}", "read the first",
                                          "read the second"};
    std::array<int, std::size(walks)> interrupted{};
    auto const attempt = [&](int refusedNow) {
        refused = refusedNow;
        inner.clear();
        auto const script = load(made);
        Lua const lua(*script);
        lua_State* const state = script->getLuaState();
        std::string first, second;
        EXPECT_TRUE(serializer.saveLuaScriptTable(state, "first", lua.value("{io.stdout}"), first));
        // deep has 999 levels and the table around it is one more, which makes exactly 1000. A
        // single level that the inner call failed to give back would make this save fail.
        EXPECT_TRUE(serializer.saveLuaScriptTable(state, "second", lua.value("{io.stdout, deep}"), second));
        EXPECT_TRUE(serializer.loadLuaScriptGlobals(state, first));
        EXPECT_TRUE(serializer.loadLuaScriptGlobals(state, second));
        lua.run("depth = 0; local chain = second and second[2]; while chain do depth, chain = depth + 1, chain[1] end");
        EXPECT_EQ(lua.show("first and first[1], second and second[1], depth"), "true, true, 999");
        // Each of the two saves and two reads meets one file, so there is one inner call for each
        // of them.
        EXPECT_EQ(inner.size(), std::size(walks));
        int most = 0;
        // The check above does not end the test, so the loop must not run past the calls that were
        // really made.
        for (std::size_t walk = 0; walk < std::min(inner.size(), std::size(walks)); ++walk) {
            interrupted[walk] += inner[walk].second == LUA_ERRMEM;
            // The largest of the counts is returned, so the loop over the refusals reaches the
            // last allocation of each walk.
            most = std::max(most, inner[walk].first);
        }
        return most;
    };
    int const allocations = attempt(RefusingAllocator::none);
    for (int refusedNow = 2; refusedNow <= allocations; ++refusedNow) {
        SCOPED_TRACE(testing::Message() << "allocation " << refusedNow << " of " << allocations);
        attempt(refusedNow);
    }
    // A walk with fewer allocations than the refused number is not interrupted. This makes sure
    // that each one was interrupted at least once.
    for (std::size_t walk = 0; walk < std::size(walks); ++walk)
        EXPECT_GE(interrupted[walk], 1) << "No refusal came in the call to " << walks[walk];

    // After all the interruptions, the shared serializer must still manage a table of 999 levels
    // among the globals and one of 1000 on its own.
    run("for _ = 1, 999 do deep = {deep} end");
    EXPECT_THAT(writeGlobals(), HasSubstr("string:deep:table:{"));
    run("deep = {deep}");
    std::string const thousand = write("deep");
    EXPECT_NE(thousand, "failed");
    EXPECT_TRUE(read(thousand));
}

TEST_F(CheckpointText, AReadIntoATableWithAMetatableThatLuaInterruptsGivesBackItsText)
{
    // Every entry is assigned in a protected call, which the refusal may come in.
    std::string entries;
    // The entries run from number:1:string:entry 1:| up to 40, and the brace added below closes
    // the table.
    for (int i = 1; i <= 40; ++i)
        entries += "number:" + std::to_string(i) + ":string:entry " + std::to_string(i) + ":|";
    std::string const text = entries + "}";
    constexpr char made[] = "t = setmetatable({}, {__index = {}})";

    // Each reader with the whole of a text that it reads into t.
    using Read = std::function<char const*(lua_State*, luabind::object&, char const*)>;
    std::tuple<char const*, std::string, Read> const readers[] = {
        {"parseBufferToTableKeyVals", text,
         [&](lua_State* state, luabind::object& table, char const* from) {
             return serializer.parseBufferToTableKeyVals(state, table, from);
         }},
        {"deserializeObject", "table:{" + text + ":",
         [&](lua_State* state, luabind::object& table, char const* from) {
             return serializer.deserializeObject(state, from, table);
         }},
    };
    for (auto const& [name, whole, read] : readers) {
        SCOPED_TRACE(name);
        char const* const start = whole.c_str();
        char const* const end = start + whole.size();
        auto const readAlone = [&](int refused) {
            auto const script = load(made);
            lua_State* const state = script->getLuaState();
            luabind::object table = luabind::globals(state)["t"];
            // Null is neither the start nor the end of the text, so a reader that returns nothing
            // cannot pass.
            char const* rest = nullptr;
            std::string thrown = "nothing";
            auto readOnce = [&] {
                try {
                    rest = read(state, table, start);
                } catch (DtException const& error) {
                    // The exception is caught within the work, because it must not travel through
                    // the C frames of lua_cpcall.
                    thrown = error.what();
                }
            };
            auto const [allocations, status] = inProtectedCall(state, refused, readOnce);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(thrown, "nothing");
            bool const isRefused = refused != RefusingAllocator::none && refused <= allocations;
            // After a refusal the reader gives back the start of the whole text and not the entry
            // it had come to, so the caller can read it again from there.
            EXPECT_EQ(rest, isRefused ? start : end);
            // The second read goes into the same table and has to end with all 40 entries,
            // whatever the first had already assigned.
            EXPECT_EQ(read(state, table, start), end);
            EXPECT_EQ(Lua(*script).show("#t, t[40], getmetatable(t) ~= nil"), R"(40, "entry 40", true)");
            return allocations;
        };
        int const allocations = readAlone(RefusingAllocator::none);
        ASSERT_GE(allocations, 40);
        for (int refused = 2; refused <= allocations; ++refused) {
            SCOPED_TRACE(testing::Message() << "allocation " << refused << " of " << allocations);
            readAlone(refused);
        }
    }

    // A whole restore fails with Lua's word for it.
    std::string const saved = "string:t:table:{" + text + ":|";
    auto const restoreAlone = [&](int refused) {
        auto const script = load(made);
        bool isRead = false;
        auto restoreOnce = [&] { isRead = serializer.loadLuaScriptGlobals(script->getLuaState(), saved); };
        // The work itself must finish normally, since loadLuaScriptGlobals reports the lack of
        // memory by returning false and logging a warning.
        auto const [allocations, status] = inProtectedCall(script->getLuaState(), refused, restoreOnce);
        EXPECT_EQ(status, 0);
        bool const isRefused = refused != RefusingAllocator::none && refused <= allocations;
        // The log is asked only if the read failed, so one comparison covers both the result and
        // its reason.
        EXPECT_EQ(isRead ? "read" : log.warnings(),
                  isRefused ? "Failed to parse lua state from OOB: not enough memory\n" : "read");
        return allocations;
    };
    int const restoring = restoreAlone(RefusingAllocator::none);
    for (int refused = 2; refused <= restoring; ++refused) {
        SCOPED_TRACE(testing::Message() << "allocation " << refused << " of " << restoring << " in a restore");
        restoreAlone(refused);
    }
}

} // namespace
