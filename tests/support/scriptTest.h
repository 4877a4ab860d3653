// The fixture of the library's tests: the built-in world, with real scripts in it and its log in hand.
//
//     TEST_F(Basics, ...)
//     {
//         run("here = this:getLocation3D()");
//         EXPECT_EQ(show("here:dataType(), {1, x = true}"), R"("Location3D", {1, x=true})");
//         EXPECT_THAT(errorOf("here:getLat(1)"), HasSubstr("No matching overload"));
//     }
#pragma once

#include "embed/builtInWorld.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Runs pieces of Lua in a script's state. A Lua error that is not asked for throws, which fails the test.
class Lua {
public:
    explicit Lua(DtScriptInterface& script);

    void run(std::string const& statements) const;
    /// The values as text: strings quoted, tables with their array part first and then their keys in order.
    std::string show(std::string const& expressions) const;
    double number(std::string const& expression) const { return luabind::object_cast<double>(value(expression)); }
    luabind::object value(std::string const& expression) const;
    /// The error that the statements raise, or "no error".
    std::string errorOf(std::string const& statements) const;

    /// A few statements or expressions, and the text that is expected of each.
    using Cases = std::initializer_list<std::pair<std::string, std::string>>;
    void expectShown(Cases cases) const;
    void expectErrors(Cases cases) const;

private:
    lua_State* state_;
};

/// Takes all that is logged, on any thread.
class LogCapture {
public:
    /// The texts of one level since the last call for it, joined.
    std::string take(DtLogLevel level);
    std::string warnings() { return take(DtLogLevel::Warn); }
    std::string errors() { return take(DtLogLevel::Error); }
    std::string infos() { return take(DtLogLevel::Info); }
    std::vector<DtLogRecord> records();

private:
    std::mutex mutex_;
    std::vector<DtLogRecord> records_;
    DtScopedLogSink sink_{[this](DtLogRecord const& record) {
        std::lock_guard const lock(mutex_);
        records_.push_back(record);
    }};
};

/// A directory that is removed with all in it.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(TempDirectory const&) = delete;
    ~TempDirectory();

    std::string path() const { return path_.string(); }
    void write(std::string const& name, std::string const& text) const;

private:
    std::filesystem::path path_;
};

class ScriptTest : public testing::Test {
protected:
    explicit ScriptTest(DtCoordinateConverter::Kind localCoordinates = DtCoordinateConverter::Kind::Topocentric);

    DtSimManager& sim() { return world.simManager(); }
    DtZyrObject& ownship() { return object("Ownship"); }
    DtZyrObject& object(DtString const& name);
    void step(int count = 1);
    /// Steps until the expression is true in script(). Throws when it never is.
    void stepUntil(std::string const& condition, int mostSteps = 3000);

    /// Starts a script as a task of the object, which then ticks it. Returns the task's number.
    int start(DtZyrObject& object, std::string const& scriptId, std::string const& text);
    /// The interface of an object's running task. Throws once the task has ended, as it does after an error.
    DtLuaScriptInterfaceImpl& interfaceOf(DtZyrObject& object, int task);
    /// An interface on the ownship that is not loaded yet, and that only the test drives.
    std::unique_ptr<DtLuaScriptInterfaceImpl>
    makeInterface(DtScriptDefinition const& script, DtRwVariableBindings const& parameters = DtRwVariableBindings());
    /// The same, loaded, and with the identifier "loose".
    std::unique_ptr<DtLuaScriptInterfaceImpl> load(std::string const& text, int kind = DtScriptKind::task);

    /// An empty script with the identifier "test", started on the ownship at first use.
    DtLuaScriptInterfaceImpl& script();
    /// Saves script(), or a running task, and restores it into a new interface. Throws when either fails.
    /// Lua values that the test holds must be gone by then.
    void checkpoint();
    void checkpoint(DtZyrObject& object, int task);

    // The members of Lua, on script().
    void run(std::string const& statements) { Lua(script()).run(statements); }
    std::string show(std::string const& expressions) { return Lua(script()).show(expressions); }
    double number(std::string const& expression) { return Lua(script()).number(expression); }
    luabind::object value(std::string const& expression) { return Lua(script()).value(expression); }
    std::string errorOf(std::string const& statements) { return Lua(script()).errorOf(statements); }
    void expectShown(Lua::Cases cases) { Lua(script()).expectShown(cases); }
    void expectErrors(Lua::Cases cases) { Lua(script()).expectErrors(cases); }

    /// Gives script() a global: a location, a handle, a number.
    template <class Value>
    void setGlobal(char const* name, Value const& value)
    {
        luabind::globals(script().getLuaState())[name] = value;
    }

    LogCapture log;
    DtBuiltInWorld world;

private:
    /// Spares each test the hundred states that an empty pool would build.
    void prepareState();

    int scriptTask_ = 0;
};
