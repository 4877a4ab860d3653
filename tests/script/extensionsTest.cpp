/*
 * Checks two ways of adding to a script's Lua state: host extensions and modules loaded with
 * require. Probe logs its attaching (+), detaching (-) and destruction (~), so one log line shows
 * which extensions a state got and in what order. The Require tests write modules into a temporary
 * directory that is set as the search path, and run them from scripts.
 */
#include "support/scriptTest.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "zyrLua/luaScriptInterfaceExtension.h"

namespace {

using Impl = DtLuaScriptInterfaceImpl;

/// Logs what happens to it, under the name that is its user data.
class Probe : public DtLuaScriptInterfaceExtension {
public:
    // Without user data there is no name, so null is returned and the state goes on without this
    // extension.
    static DtLuaScriptInterfaceExtension* create(void* name)
    {
        return name ? new Probe(static_cast<char*>(name)) : nullptr;
    }

    ~Probe() override { DtInfo << '~' << name_ << ' '; }
    void attach(DtZyrObject* entity, DtString const& scriptId, lua_State* state) override
    {
        DtInfo << '+' << name_ << ' ';
        // The global is set while the state is being prepared, so the script's own text can
        // already read it.
        luabind::globals(state)[name_] = scriptId + " on " + entity->name();
    }
    void detach() override { DtInfo << '-' << name_ << ' '; }

private:
    explicit Probe(char const* name) : name_(name) {}

    // Points to the caller's text without owning it, so the user data must outlive the probe. The
    // fixture's static arrays do.
    char const* name_;
};

class Extensions : public ScriptTest {
protected:
    // The registrations are static and would otherwise reach the scripts of later tests.
    ~Extensions() override { Impl::theLuaInterfaceExtensions.clear(); }

    // These are arrays rather than literals because user data is passed as a non-const void
    // pointer.
    inline static char all[] = "all", mine[] = "mine", other[] = "other", own[] = "own";
};

TEST_F(Extensions, EachStateGetsThoseThatAreMeantForItsObject)
{
    // This one is added first but attached last: the object's own extensions follow the registered
    // ones, which keep their order of registration.
    ownship().scriptExtensions.push_back({Probe::create, own});
    Impl::addLuaScriptInterfaceExtension(Probe::create, all);
    Impl::addLuaScriptInterfaceExtension(Probe::create, nullptr);
    Impl::addLuaScriptInterfaceExtension(Probe::create, &ownship(), mine);
    Impl::addLuaScriptInterfaceExtension(Probe::create, &object("Hostile"), other);
    Impl::addLuaScriptInterfaceExtension(Probe::create, all);

    auto script = load("atLoad = mine");
    EXPECT_EQ(log.infos(), "+all +mine +all +own ");
    EXPECT_EQ(Lua(*script).show("atLoad"), R"("loose on Ownship")");

    // One removal takes away one registration, here the first of the two for all. The next call
    // names no object, so it does not match mine, which was registered for ownship.
    Impl::removeLuaScriptInterfaceExtension(Probe::create, all);
    Impl::removeLuaScriptInterfaceExtension(Probe::create, mine);
    // Reloading first detaches and destroys what the old state had, including the extension
    // removed above, and then attaches what is registered now.
    script->loadScript(true);
    EXPECT_EQ(log.infos(), "-all ~all -mine ~mine -all ~all -own ~own +mine +all +own ");
    script.reset();
    EXPECT_EQ(log.infos(), "-mine ~mine -all ~all -own ~own ");
}

TEST_F(Extensions, OneForAnObjectEndsWithItThoughAnotherTakesItsPlace)
{
    DtZyrObject* const hostile = &object("Hostile");
    Impl::addLuaScriptInterfaceExtension(Probe::create, hostile, other);
    sim().objectManager().deleteObject(hostile->uuid());
    step();
    // New objects are likely to be given the memory of the one that has gone.
    for (int made = 0; made < 20; ++made)
        start(world.addEntity("Late" + std::to_string(made), ownship().entityType(), DtForceTable::opposing, made, 9),
              "late", "");
    EXPECT_EQ(log.infos(), "");

    // The object is gone, so its address serves only to identify the registration and must not be
    // dereferenced.
    Impl::removeLuaScriptInterfaceExtension(Probe::create, hostile, other);
    EXPECT_THAT(Impl::theLuaInterfaceExtensions, IsEmpty());
}

class Require : public ScriptTest {
protected:
    Require() { sim().scriptedTaskManager().scriptResourceManager("lua")->setScriptPaths({modules.path()}); }

    TempDirectory modules;
};

TEST_F(Require, AModuleRunsAtEachCallAndOnTheCallingState)
{
    // The count rises at each call because zyr:require keeps no result. In Lua 5.1
    // coroutine.running() is nil on the main thread, so the second value tells which thread runs
    // the module.
    modules.write("count.lua", "runs = (runs or 0) + 1; return runs, coroutine.running() ~= nil");
    expectShown({{"zyr:require('count')", "1, false"},
                 {"coroutine.wrap(function() return zyr:require('count') end)()", "2, true"}});
}

TEST_F(Require, AFailureFailsTheScriptWithoutALuaError)
{
    modules.write("broken.lua", "error('inside', 0)");
    // The error arrives as an ordinary return value and the calling statement goes on; the failure
    // shows in the warning and in hasFailed().
    EXPECT_EQ(show("zyr:require('broken')"), R"("inside")");
    EXPECT_EQ(log.warnings(), "Lua Script error calling require() (test): could not run module broken\n");
    EXPECT_EQ(show("zyr:require('absent')"), "");
    EXPECT_EQ(log.warnings(), "Lua Script error calling require() (test): could not load module absent\n");
    EXPECT_TRUE(script().hasFailed());
}

TEST_F(Require, ModulesThatRequireEachOtherFailOnceAndAtOnce)
{
    modules.write("left.lua", "zyr:require('common')");
    modules.write("right.lua", "zyr:require('common')");
    // Each run of common starts two more, so going on after the depth limit was hit would multiply
    // the runs. The assertion on runs exposes that instead of letting the test hang.
    modules.write("common.lua", "runs = runs + 1; assert(runs < 1000); use('left'); use('right')");
    // Neither pcall, even nested, nor a coroutine may swallow the failure, or the branches would
    // continue one by one.
    for (std::string const use :
         {"zyr:require(name)", "pcall(zyr.require, zyr, name)", "pcall(pcall, pcall, zyr.require, zyr, name)",
          "coroutine.resume(coroutine.create(function() zyr:require(name) end))"}) {
        SCOPED_TRACE(use);
        auto const script = load("runs = 0; function use(name) " + use + " end");
        EXPECT_EQ(Lua(*script).show("zyr:require('common')"), R"("modules, callbacks or sets are nested too deeply")");
        EXPECT_EQ(log.warnings(), "Lua Script error calling require() (loose): could not run module common\n");
        EXPECT_TRUE(script->hasFailed());
    }

    // Deep nesting alone is no failure: 150 levels that end by themselves return their result.
    modules.write("down.lua", "depth = depth + 1; return depth < 150 and zyr:require('down') or depth");
    run("depth = 0");
    EXPECT_EQ(number("zyr:require('down')"), 150);
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(Require, LuasOwnFindsTheSearchPathsAndTheScriptsDirectory)
{
    TempDirectory const home;
    modules.write("shared.lua", "return 1");
    home.write("beside.lua", "return 2");
    auto const script = makeInterface({.scriptId = DtScriptId("loose"), .directory = home.path()});
    ASSERT_TRUE(script->loadScript(false));
    // This is Lua's own require, not the one of zyr. One module lies in the search path and the
    // other next to the script.
    EXPECT_EQ(Lua(*script).show("require('shared'), require('beside')"), "1, 2");
}

} // namespace
