/*
 * Runs Lua chunks in a script's state and drives the simulation around them. Each Lua helper ends
 * in execute(), which turns a Lua error into a LuaFailure that either escapes to the test or is
 * caught for its text. The fixture starts scripts as tasks of objects and finds their interfaces
 * again by task number. Calls here that start, step, make or checkpoint scripts first go through
 * prepareState().
 */
#include "support/scriptTest.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/runningScript.h"
#include "host/sim/tasks/taskController.h"

#include <fstream>

namespace {

// The chunk returns a function, so nothing is left in the globals. Since pairs() has no fixed
// order, the named entries are sorted to make the text comparable. Keys that ipairs() already
// reached are skipped: {1, [3] = 5} stops after index 1 and shows as {1, [3]=5}. Counting with
// select("#") keeps nil arguments, which show as "nil".
constexpr char showFunction[] = R"(
    local function show(value)
        if type(value) == "string" then return '"' .. value .. '"' end
        if type(value) ~= "table" then return tostring(value) end
        local items, named = {}, {}
        for index, item in ipairs(value) do items[index] = show(item) end
        for key, item in pairs(value) do
            if not items[key] then
                table.insert(named, (type(key) == "string" and key or "[" .. show(key) .. "]") .. "=" .. show(item))
            end
        end
        table.sort(named)
        for _, item in ipairs(named) do table.insert(items, item) end
        return "{" .. table.concat(items, ", ") .. "}"
    end
    return function(...)
        local shown = {}
        for index = 1, select("#", ...) do shown[index] = show((select(index, ...))) end
        return table.concat(shown, ", ")
    end
)";

struct LuaFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The first result of the chunk, which is given the argument as its "...".
luabind::object execute(lua_State* state, std::string const& chunk, luabind::object const& argument = {})
{
    // A failed load leaves its message on the stack just as a failed call does, so one value is
    // there to read on either path.
    int status = luaL_loadbuffer(state, chunk.data(), chunk.size(), "=test");
    if (status == 0) {
        argument.push(state);
        status = lua_pcall(state, 1, 1, 0);
    }
    luabind::object result(luabind::from_stack(state, -1));
    // Popped before the throw, so that a failure leaves the stack balanced too. The object keeps
    // its own reference to the value.
    lua_pop(state, 1);
    if (status != 0)
        throw LuaFailure(luabind::object_cast_nothrow<std::string>(result).value_or("an error that is no string"));
    return result;
}

} // namespace

Lua::Lua(DtScriptInterface& script) : state_(dynamic_cast<DtLuaScriptInterfaceImpl&>(script).getLuaState())
{
    if (!state_)
        throw std::logic_error("The script is not loaded.");
}

void Lua::run(std::string const& statements) const
{
    execute(state_, statements);
}

std::string Lua::show(std::string const& expressions) const
{
    // The inner call yields the show function, which the outer chunk receives as "..." and calls.
    // A list such as "1, 'a'" therefore becomes its arguments and gives 1, "a".
    return luabind::object_cast<std::string>(
        execute(state_, "return (...)(" + expressions + ")", execute(state_, showFunction)));
}

luabind::object Lua::value(std::string const& expression) const
{
    return execute(state_, "return " + expression);
}

std::string Lua::errorOf(std::string const& statements) const
{
    // Only LuaFailure is turned into text; other exceptions pass through to the test.
    try {
        run(statements);
        return "no error";
    } catch (LuaFailure const& failure) {
        return failure.what();
    }
}

void Lua::expectShown(Cases cases) const
{
    for (auto const& [expressions, expected] : cases) {
        SCOPED_TRACE(expressions);
        // A Lua error is recorded as a failure of this case, and the remaining cases still run.
        EXPECT_NO_THROW(EXPECT_EQ(show(expressions), expected));
    }
}

void Lua::expectErrors(Cases cases) const
{
    for (auto const& [statements, expected] : cases)
        EXPECT_EQ(errorOf(statements), expected) << statements;
}

std::string LogCapture::take(DtLogLevel level)
{
    std::lock_guard const lock(mutex_);
    std::string text;
    // Taking removes the records of this level, so a second call returns only what was logged in
    // between. Other levels stay for their own calls.
    std::erase_if(records_, [&](DtLogRecord const& record) {
        if (record.level == level)
            text += record.text;
        return record.level == level;
    });
    return text;
}

std::vector<DtLogRecord> LogCapture::records()
{
    std::lock_guard const lock(mutex_);
    return records_;
}

TempDirectory::TempDirectory()
    : path_(std::filesystem::temp_directory_path() / ("zyrLua-" + DtUUID::generate().string()))
{
    std::filesystem::create_directories(path_);
}

TempDirectory::~TempDirectory()
{
    // With an error code the removal reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::write(std::string const& name, std::string const& text) const
{
    std::ofstream(path_ / name, std::ios::binary) << text;
}

ScriptTest::ScriptTest(DtCoordinateConverter::Kind localCoordinates) : world({}, localCoordinates) {}

DtZyrObject& ScriptTest::object(DtString const& name)
{
    DtZyrObject* const found = sim().objectManager().lookupByName(name).get();
    if (!found)
        throw std::logic_error("There is no object named " + name);
    return *found;
}

void ScriptTest::step(int count)
{
    for (int i = 0; i < count; ++i) {
        prepareState();
        world.step();
    }
}

void ScriptTest::stepUntil(std::string const& condition, int mostSteps)
{
    // The "not" makes both nil and false count as not yet true. The condition is tested before the
    // first step, so with mostSteps at 3 it is tested up to four times and stepped three times.
    for (int steps = 0; show("not (" + condition + ")") == "true"; ++steps) {
        if (steps == mostSteps)
            throw std::runtime_error("Never came true: " + condition);
        step();
    }
}

int ScriptTest::start(DtZyrObject& object, std::string const& scriptId, std::string const& text)
{
    prepareState();
    return world.startScript(object, {.scriptId = DtScriptId(scriptId), .text = text});
}

DtLuaScriptInterfaceImpl& ScriptTest::interfaceOf(DtZyrObject& object, int task)
{
    auto const* const running = dynamic_cast<DtRunningScript*>(object.taskController().runningTask(task));
    // The message takes the fatal and error texts out of the log, so a later take() no longer
    // finds them.
    if (!running || !running->scriptInterface())
        throw std::logic_error("The script is not running. " + log.take(DtLogLevel::Fatal) + log.errors());
    return dynamic_cast<DtLuaScriptInterfaceImpl&>(*running->scriptInterface());
}

std::unique_ptr<DtLuaScriptInterfaceImpl> ScriptTest::makeInterface(DtScriptDefinition const& script,
                                                                    DtRwVariableBindings const& parameters)
{
    prepareState();
    DtScriptedTaskManager& manager = sim().scriptedTaskManager();
    // The definition must come first, because createInterface() is given only its identifier.
    manager.define(script);
    auto made = manager.createInterface(script.scriptId, ownship(), sim().newTaskId(), parameters);
    // Ownership moves to the returned pointer. The static_cast is unchecked, so the definition
    // must be one for which the manager makes a Lua interface.
    return std::unique_ptr<DtLuaScriptInterfaceImpl>(static_cast<DtLuaScriptInterfaceImpl*>(made.release()));
}

std::unique_ptr<DtLuaScriptInterfaceImpl> ScriptTest::load(std::string const& text, int kind)
{
    auto loaded = makeInterface({.scriptId = DtScriptId("loose"), .text = text, .kind = kind});
    if (!loaded->loadScript(false))
        throw std::logic_error(log.take(DtLogLevel::Fatal));
    return loaded;
}

DtLuaScriptInterfaceImpl& ScriptTest::script()
{
    // Zero means not started yet. The number is kept after the task ends, so later calls throw in
    // interfaceOf() and do not start a second script. The interface is looked up on each call
    // because a checkpoint replaces it.
    if (scriptTask_ == 0)
        scriptTask_ = start(ownship(), "test", "");
    return interfaceOf(ownship(), scriptTask_);
}

void ScriptTest::checkpoint()
{
    // Makes sure the task exists, so that scriptTask_ holds its number on the next line.
    script();
    checkpoint(ownship(), scriptTask_);
}

void ScriptTest::checkpoint(DtZyrObject& object, int task)
{
    prepareState();
    auto* const running = dynamic_cast<DtRunningScript*>(object.taskController().runningTask(task));
    if (!running || !running->checkpoint())
        throw std::logic_error("The checkpoint failed. " + log.warnings() + log.take(DtLogLevel::Fatal) + log.errors());
}

void ScriptTest::prepareState()
{
    sim().scriptedTaskManager().scriptResourceManager("lua")->initializeNumberOfStates(2);
}
