// Classes that a script declares, and its finalizers.
#include "support/scriptTest.h"

#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/messageInterface.h"
#include "host/util/console.h"

namespace {

using ScriptClasses = ScriptTest;

// Every self but an instance of the class itself, or of a class derived from it, has to be turned
// away with the same message. The lower half shows the accepted side, with constructors chained
// through script classes.
TEST_F(ScriptClasses, AConstructorTakesOnlyItsOwnKindForSelf)
{
    // Mark derives from Location3D directly and Flag through Mark, so accepting a Flag needs a
    // check of the whole chain of bases. Plain has no base and stands for an unrelated script
    // class.
    run(R"(class "Plain"; function Plain:__init() end
           class "Mark" (Location3D); function Mark:__init(alt) Location3D.__init(self, 0, 0, alt) end
           class "Flag" (Mark); function Flag:__init() Mark.__init(self, 7) end)");
    // The arguments suit each constructor, which leaves self as the one thing it can object to.
    for (auto const& [name, arguments] : Lua::Cases{{"Location3D", "1, 2, 3"},
                                                    {"Vector3D", "1, 2, 3"},
                                                    {"VectorOffset3D", "1, 2, 3"},
                                                    {"ScriptAnimationModel", "this"}}) {
        // The list ends with the class itself, which is not an instance of itself. It is passed as
        // c_str() because all elements of the braced list must have one type for the loop to
        // deduce it.
        for (std::string const self : {"{}", "nil", "7", "io.stdout", "zyr", "Plain()", name.c_str()})
            EXPECT_EQ(errorOf(name + ".__init(" + self + ", " + arguments + ")"),
                      name + ".__init: self must be a " + name + ", or of a class derived from it.");
    }
    // A repeated __init on a finished object is allowed and replaces its value, so again ends at
    // altitude 2 and not 1.
    run("again = Mark(1); again:__init(2)");
    EXPECT_EQ(show("Mark(5):getAlt(), Flag():getAlt(), again:getAlt()"), "5, 7, 2");
}

/// The sanitizers do not see into Lua. This makes what it has freed unfit for use, and keeps it from being used again.
class PoisoningAllocator {
public:
    // Follows Lua's allocator contract, with self as the pointer given to lua_setallocf. No block
    // is resized in place, so an address kept across a reallocation goes stale each time.
    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t size)
    {
        // A size of zero is Lua's request to free, and the answer to it must be null.
        void* const moved = size == 0 ? nullptr : std::malloc(size);
        if (block) {
            // The copy comes before the old block is overwritten. It takes the smaller size:
            // growing from 16 to 32 bytes copies 16, and so does shrinking from 32 to 16.
            if (moved)
                std::memcpy(moved, block, std::min(oldSize, size));
            std::memset(block, '#', oldSize);
            // Holding the block keeps malloc from giving its address to a new object, which would
            // hide a stale pointer. Blocks from before the allocator was switched arrive here too,
            // so they must also be fit for std::free.
            static_cast<PoisoningAllocator*>(self)->freed_.emplace_back(block, std::free);
        }
        return moved;
    }

private:
    std::vector<std::unique_ptr<void, decltype(&std::free)>> freed_;
};

// The class is declared in a coroutine that then ends, and is reachable afterwards only through
// kept. Whatever it still needs must not hang on the coroutine's stack or on the global name.
TEST_F(ScriptClasses, AClassOutlivesItsCoroutineAndItsGlobal)
{
    // The name is joined at run time so that the chunk has no constant "Mark" that would keep the
    // string alive. refusal stores the error message of a class call that was given a table for a
    // name.
    constexpr char declaration[] = R"(class("Ma" .. "rk")(Location3D)
                                      kept, _G["Ma" .. "rk"] = _G["Ma" .. "rk"], nil
                                      refusal = select(2, pcall(class, {})))";
    TempDirectory const modules;
    modules.write("mark.lua", declaration);
    sim().scriptedTaskManager().scriptResourceManager("lua")->setScriptPaths({modules.path()});

    // The class is declared inline, through the script's own require and through the global one,
    // each time in a new state.
    for (char const* const declare : {declaration, "zyr:require('mark')", "require('mark')"}) {
        SCOPED_TRACE(declare);
        // Declared ahead of script and so destroyed after it, because a closing state still
        // returns its blocks through the allocator.
        PoisoningAllocator allocator;
        auto const script = load("");
        // The script was loaded empty, so the class and all it allocates come under the poisoning
        // allocator.
        lua_setallocf(script->getLuaState(), PoisoningAllocator::allocate, &allocator);
        Lua const lua(*script);
        lua.run(std::string("coroutine.wrap(function() ") + declare + R"( end)()
                 function kept:__init() Location3D.__init(self, 0, 0, 4) end
                 kept.height = property(function(self) return self:getAlt() end))");
        // The 200 new globals make the table of globals grow and drop the dead key of the cleared
        // entry. The second collection frees what the first could only finalize.
        lua.run("for i = 1, 200 do _G['filler' .. i] = i end; collectgarbage(); collectgarbage()");
        // Ten characters are just "class Mark", without anything that tostring adds after the
        // name.
        EXPECT_EQ(lua.show("kept().height, tostring(kept):sub(1, 10), refusal"),
                  R"(4, "class Mark", "invalid construct, expected class name")");
    }
}

// A closing state runs finalizers in the reverse order of creation. Census is made last and goes
// first, so Track's finalizer meets a class that is already destroyed, and its assignment must
// raise an error that pcall can catch.
TEST_F(ScriptClasses, AFinalizerMayComeToAClassThatTheClosingStateHasDestroyed)
{
    load(R"(class "Track"; function Track:__init() end
            function Track:__finalize() zyr:printInfo(tostring(pcall(function() Census.live = 0 end))) end
            track = Track()
            class "Census")");
    EXPECT_EQ(log.infos(), "false\n");
}

// loadState makes a second Track while the first still waits for the collector, so live can pass
// through 2 before the finalizer brings it back to 1.
TEST_F(ScriptClasses, AClassThatCountsItsInstancesSurvivesACheckpoint)
{
    int const task = start(ownship(), "tracks", R"(
        class "Track"
        Track.live = 0
        function Track:__init() Track.live = Track.live + 1 end
        function Track:__finalize() Track.live = Track.live - 1 end
        track = Track()
        function init() records = {}; for i = 1, 5000 do records[i] = {i} end end
        function loadState() track = Track() end)");
    checkpoint(ownship(), task);
    // The steps give the collector time to finalize the replaced instance, without which the count
    // would stay too high.
    step(120);
    EXPECT_EQ(Lua(interfaceOf(ownship(), task)).show("Track.live, #records"), "1, 5000");
    EXPECT_EQ(log.warnings() + log.errors(), "");
}

class Finalizers : public ScriptTest, public testing::WithParamInterface<char const*> {};

// Each call from the host into the script is made while finalizers raise errors. None may leave
// values on the Lua stack, and a save and load afterwards must keep the script's data.
TEST_P(Finalizers, ThatRaiseAtEveryTurnOfTheCollectorLoseNoData)
{
    DtRwVariableBindings parameters;
    parameters.registry().emplace<DtRwString>("name", "imported");
    // Each finalizer leaves the next behind, and the collector runs a whole cycle whenever it gets the chance.
    auto const script = makeInterface({.scriptId = DtScriptId("loose"), .text = std::string(GetParam()) + R"(
        function finalize() if not calm then litter(); collectgarbage("restart"); error("finalized", 0) end end
        for _, event in ipairs({"init", "checkInit", "tick", "check", "suspend", "resume", "receiveTextMessage",
                                "entityDestroyed", "saveState", "onSpeed"}) do
            _G[event] = function() return true end
        end
        zyr:addPostSetDataCallback("set-speed", "onSpeed")
        collectgarbage(); collectgarbage("setstepmul", 0); collectgarbage("stop"); litter())"},
                                      parameters);
    ASSERT_TRUE(script->loadScript(false));
    lua_State* const state = script->getLuaState();

    DtTextReport report;
    DtReportMessage text;
    text.setReport(report);
    DtSetDataRequestMessage set;
    set.setSetDataRequest(*DtSetDataRequest::factory().create(DtSetDataType("set-speed")));
    DtConsoleCommandManager& console = DtConsoleCommandManager::globalConsoleCommandManager();
    for (auto const& event : std::initializer_list<std::function<void()>>{
             [&] { script->invokeInit(); }, [&] { script->invokeCheckInit(); }, [&] { script->invokeTick(); },
             [&] { script->invokeCheck(); }, [&] { script->invokeSuspend(); }, [&] { script->invokeResume(); },
             [&] { script->processTextReport(&text); }, [&] { script->processPostSetData(&set); },
             [&] { script->processEntityDestroyed(); }, [&] { EXPECT_TRUE(script->importTaskParams(state)); },
             [&] { console.execute("lua dump 0"); }, [&] { console.execute("lua printSize 0"); },
             [&] { console.execute("lua gc"); }}) {
        // Restarting makes a collection due at once, so it falls inside the event that follows.
        lua_gc(state, LUA_GCRESTART, 0);
        event();
        EXPECT_EQ(lua_gettop(state), 0);
    }
    // Proves that finalizers did raise during the loop, which could otherwise pass without one
    // having run.
    EXPECT_THAT(log.warnings() + log.errors(), HasSubstr("finalized"));

    // An error from a finalizer would cut this chunk short, so the collector rests while the
    // records are made and runs again for the save and the load.
    lua_gc(state, LUA_GCSTOP, 0);
    Lua(*script).run("records = {}; for i = 1, 5000 do records[i] = {i} end");
    lua_gc(state, LUA_GCRESTART, 0);
    std::unique_ptr<DtReaderWriter> const saved(script->saveState());
    ASSERT_TRUE(saved);
    script->loadState(saved.get());

    // The state is asked for again, so that the check does not depend on loadState keeping the
    // earlier one.
    lua_gc(script->getLuaState(), LUA_GCSTOP, 0);
    // With calm set, finalize does nothing, so the last check and the closing of the script are
    // undisturbed.
    Lua(*script).run("calm = true");
    EXPECT_EQ(Lua(*script).show("#records, taskParameters.name"), R"(5000, "imported")");
}

// litter() drops one object with a finalizer: an instance of a script class in the first case, a
// bare proxy with a __gc metamethod in the second.
INSTANTIATE_TEST_SUITE_P(Of, Finalizers,
                         testing::Values(R"(class "Litter"; function Litter:__init() end
                                            function Litter:__finalize() finalize() end; litter = Litter)",
                                         R"(function litter()
                                                getmetatable(newproxy(true)).__gc = function() finalize() end
                                            end)"),
                         [](auto const& info) { return info.index == 0 ? "AClass" : "AProxy"; });

// Building the table that getStateProperty returns allocates memory, which can start the finalizer
// that replaces the property. A read must then give all 5000 names or the single new one, and no
// mixture.
TEST_F(ScriptClasses, AFinalizerCannotChangeAPropertyWhileItIsBeingRead)
{
    run(R"(local names = {}
           for i = 1, 5000 do names[i] = "track " .. i end
           this:setStateProperty("tracks", names, true)
           names = nil
           collectgarbage(); collectgarbage("setstepmul", 0)
           getmetatable(newproxy(true)).__gc = function() this:setStateProperty("tracks", {"last"}) end
           for _ = 1, 10 do
               local count = #this:getStateProperty("tracks")
               assert(count == 5000 or count == 1, count)
           end)");
    // Shows that the finalizer did run, since nothing else stores "last".
    EXPECT_EQ(show("this:getStateProperty('tracks')"), R"({"last"})");
}

} // namespace
