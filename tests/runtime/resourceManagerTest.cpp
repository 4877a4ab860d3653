/*
 * Puts its own allocator under the Lua states of the whole test program, so that a test can have a
 * chosen request for memory refused. With it the tests check how building a state, filling the
 * pool and calling into a script cope with a refusal. The rest covers how the pool refills and how
 * modules are found, cached and turned down. The count of allocations is shared by all states and
 * threads, and a count of 0 turns refusals off.
 */
#include "support/scriptTest.h"

#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/messageInterface.h"
#include "host/util/console.h"
#include "zyrLua/luaScriptResourceManager.h"

#include <atomic>
#include <sys/resource.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

using zyrLua::StatePtr;

namespace {

/// Counts down with each request of any state for more memory, and the one that finds it at 1 is refused.
std::atomic<long> theAllocationsUntilFailure = 0;

void* allocate(void*, void* block, std::size_t oldSize, std::size_t size)
{
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    // Lua relies on a block never failing to shrink, so only growth counts. With the count at 3,
    // two requests pass, the third brings it to 0 and gets null, and from there on nothing is
    // refused.
    bool const fails = size > oldSize && theAllocationsUntilFailure > 0 && --theAllocationsUntilFailure == 0;
    return fails ? nullptr : std::realloc(block, size);
}

} // namespace

/// Takes the place of Lua's own in the whole test program, the library included.
lua_State* luaL_newstate()
{
    return lua_newstate(allocate, nullptr);
}

namespace {

/// The longjmp of a Lua error loses what the frames it passes own, such as the one binding that luabind has in hand.
struct LeaksExpected {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler disabler;
#endif
    // Also runs when a test leaves early, so that no refusal is left waiting for the next test.
    ~LeaksExpected()
    {
        theAllocationsUntilFailure = 0;
    }
};

/// Lets the work run out of memory at one allocation after another, until it needs no more than it gets.
template <class Work>
void starve(long stride, Work work)
{
    LeaksExpected const leaks;
    for (long allocation = 1; !testing::Test::HasFailure(); allocation += stride) {
        SCOPED_TRACE(allocation);
        theAllocationsUntilFailure = allocation;
        work();
        // A count above 0 means that the work finished without a refusal, so larger numbers would
        // test nothing new.
        if (theAllocationsUntilFailure > 0)
            break;
    }
}

constexpr char cannotBuild[] = "Lua error creating lua state.  Possibly ran out of memory in lua\n";

class CountingManager : public DtLuaScriptResourceManager {
public:
    using DtLuaScriptResourceManager::findLuaModuleFile;
    std::vector<unsigned> refills;

protected:
    void createLuaStates(unsigned count) override
    {
        refills.push_back(count);
        DtLuaScriptResourceManager::createLuaStates(count);
    }
};

TEST(Pool, RefillsAHundredStatesWhenItRunsOut)
{
    CountingManager manager;
    manager.initializeNumberOfStates(3);
    manager.initializeNumberOfStates(1);
    manager.refills.clear();

    std::vector<StatePtr> states;
    // Kinds 0, 2 and -7 use up the three states.
    for (int const kind : {0, 3, 2, 4, -7})
        states.emplace_back(manager.getLuaState(kind));
    EXPECT_THAT(manager.refills, IsEmpty()) << "kinds 3 and 4 take nothing from the pool, which never shrinks";

    // The first of these finds the pool empty and adds 100; the other 99 live on that, so one
    // refill is recorded.
    for (int i = 0; i < 100; ++i)
        states.emplace_back(manager.getLuaState(1));
    EXPECT_THAT(manager.refills, ElementsAre(100));

    for (StatePtr const& state : states) {
        ASSERT_TRUE(state);
        // A state handed out twice would find used already true and fail the assertion.
        EXPECT_EQ(luaL_dostring(state.get(), "assert(not used and Location3D(1, 2, 3):getLon() == 2); used = true"), 0);
    }
}

TEST(OutOfMemory, AStateIsBuiltWholeOrNotAtAll)
{
    LogCapture log;
    starve(13, [&] {
        StatePtr const state(DtLuaScriptResourceManager::createLuaState({"path"}, DtScriptKind::task));
        // The count has reached 0 just when a request was refused, and one refusal must cost the
        // whole state.
        EXPECT_EQ(!state, theAllocationsUntilFailure == 0);
        EXPECT_EQ(log.warnings(), state ? "" : cannotBuild);
    });
}

TEST(OutOfMemory, AnEntryOfThePoolStaysNullUntilTheNextRefill)
{
    LogCapture log;
    LeaksExpected const leaks;
    CountingManager manager;
    // In both rounds the pool's new state fails to build. The first round takes the null entry as
    // it is; the second calls for a refill, which succeeds because the count has run out, and gets
    // a real state.
    for (bool const refills : {false, true}) {
        // Before there is a binding to lose on a worker's thread.
        theAllocationsUntilFailure = 100;
        manager.initializeNumberOfStates(1);
        EXPECT_EQ(log.warnings(), cannotBuild);
        if (refills)
            manager.initializeNumberOfStates(0);
        EXPECT_EQ(StatePtr(manager.getLuaState(DtScriptKind::task)) != nullptr, refills);
    }
}

using OutOfMemoryInAScript = ScriptTest;

TEST_F(OutOfMemoryInAScript, FailsWhatWasAskedAndNoMore)
{
    auto const script = load(R"(
        legs = {{n = 1}, {n = 2}}; leg = legs[1]
        function init() leg, here = legs[2], this:getLocation3D() end
        function check() return true end
        function tick() local t = {} end
        function onSpeed(request) speeds = (speeds or 0) + 1 end
        function receiveTextMessage(text) heard = text end
        zyr:addPostSetDataCallback("set-speed", "onSpeed"))");
    script->invokeInit();
    std::unique_ptr<DtReaderWriter> const saved(script->saveState());
    DtTextReport report;
    DtReportMessage text;
    text.setReport(report);
    DtSetDataRequestMessage set;
    set.setSetDataRequest(*DtSetDataRequest::factory().create(DtSetDataType("set-speed")));

    starve(1, [&] {
        // The pool's own failures are not the subject here.
        long const allocations = theAllocationsUntilFailure.exchange(0);
        sim().scriptedTaskManager().scriptResourceManager("lua")->initializeNumberOfStates(1);
        theAllocationsUntilFailure = allocations;

        script->loadState(saved.get());
        script->invokeCheck();
        script->invokeTick();
        script->invokeSuspend();
        script->invokeResume();
        script->processEntityDestroyed();
        script->processPostSetData(&set);
        script->processTextReport(&text);
        DtConsoleCommandManager::globalConsoleCommandManager().execute("lua dump 0");
        DtConsoleCommandManager::globalConsoleCommandManager().execute("lua printSize 0");
        delete script->saveState();
    });
    // The last round met no refusal, so loadState() brought back the values that init() had left,
    // with leg at the second entry.
    EXPECT_EQ(Lua(*script).show("legs, leg"), "{{n=1}, {n=2}}, {n=2}");
}

class Modules : public testing::Test {
protected:
    Modules() { manager.setScriptPaths({first.path(), second.path()}); }

    /// What the module returns, or "not loaded".
    std::string resultOf(std::string const& name)
    {
        if (!manager.loadModule(state.get(), name))
            return lua_gettop(state.get()) == 0 ? "not loaded" : "not loaded, and left something on the stack";
        // On success loadModule() leaves the compiled chunk on the stack, and calling it runs the
        // module.
        lua_call(state.get(), 0, 1);
        std::string result = lua_tostring(state.get(), -1);
        lua_pop(state.get(), 1);
        return result;
    }

    LogCapture log;
    TempDirectory first, second;
    CountingManager manager;
    StatePtr state{luaL_newstate()};
};

TEST_F(Modules, TheFirstPathThatHasTheFileWins)
{
    first.write("both.lua", "return 'first'");
    second.write("both.lua", "return 'second'");
    second.write("util.lua", "return 'lua'");
    // The length of 34 counts the whole literal: 12 characters of code, the zero byte and 21 more
    // characters that would not compile as Lua.
    second.write("util.txt", std::string("return 'txt'\0 this is not compiled", 34));

    EXPECT_EQ(resultOf("both"), "first");
    EXPECT_EQ(resultOf("util"), "lua");
    EXPECT_EQ(resultOf("util.txt"), "txt");
    // With no match the answer is the candidate in the last path, not an empty string.
    EXPECT_EQ(manager.findLuaModuleFile("absent"), second.path() + "/absent.lua");
    manager.setScriptPaths({});
    EXPECT_EQ(manager.findLuaModuleFile("util"), "");
}

TEST_F(Modules, AFileIsReadOnceForEachName)
{
    first.write("util.lua", "return 'old'");
    EXPECT_EQ(resultOf("util"), "old");
    first.write("util.lua", "return 'new'");
    EXPECT_EQ(resultOf("util"), "old");
    // The cache goes by the name asked for, so another name for the same file reads it afresh.
    EXPECT_EQ(resultOf("util.lua"), "new");
}

TEST_F(Modules, WhatCannotBeReadIsRefusedQuietly)
{
    first.write("empty.lua", "");
    std::filesystem::create_directory(first.path() + "/folder.lua");
    for (char const* const name : {"absent", "empty", "folder"})
        EXPECT_EQ(resultOf(name), "not loaded") << name;
    EXPECT_EQ(log.warnings(), "");
}

// A sanitizer ends the process where operator new would throw.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(Modules, AFileThatIsTooLargeIsRefused)
{
    constexpr rlim_t size = rlim_t{64} << 30;
    first.write("huge.lua", "");
    std::filesystem::resize_file(first.path() + "/huge.lua", size);

    rlimit before{};
    getrlimit(RLIMIT_AS, &before);
    // The file claims 64 GiB and the address space is capped at no more, so with the program
    // already in it a buffer for the whole file cannot fit. The minimum keeps a lower limit that
    // was already set.
    rlimit const tight{std::min(size, before.rlim_cur), before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    EXPECT_EQ(resultOf("huge"), "not loaded");
    setrlimit(RLIMIT_AS, &before);
}
#endif

TEST_F(Modules, ASyntaxErrorIsLoggedAndNotCached)
{
    first.write("util.lua", "return +");
    EXPECT_EQ(resultOf("util"), "not loaded");
    EXPECT_EQ(log.warnings(),
              "LUA Script util failed to load with error [string \"return +\"]:1: unexpected symbol near '+'\n");
    // Only a chunk that compiled is kept, so the mended file is read under the same name.
    first.write("util.lua", "return 'mended'");
    EXPECT_EQ(resultOf("util"), "mended");
}

} // namespace
