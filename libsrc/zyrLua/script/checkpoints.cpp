/*
 * Saves a script's variables as text and restores them. In checkpoint mode these are the entries
 * of the checkpointState table, otherwise the script's globals. Saving calls the script's own
 * saveState before the variables are read, and loading calls its loadState after they are back, so
 * the script can prepare and follow up. A restore in checkpoint mode also copes with text that has
 * no entries for the table, by passing the variables through the globals.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/model/values.h"
#include "host/sim/tasks/taskControllerInterface.h"
#include "host/util/log.h"
#include "runtime/protect.h"
#include "runtime/table.h"
#include "zyrLua/luaObjectSerializer.h"

using namespace zyrLua;

namespace {

constexpr char checkpointTableName[] = "checkpointState";

// True if at least one entry follows the opening: "string:checkpointState:table:{}" gives false,
// as does text that lacks the opening or stops right after it.
bool holdsCheckpointEntries(std::string_view text)
{
    constexpr std::string_view opening = "string:checkpointState:table:{";
    std::size_t const start = text.find(opening);
    if (start == std::string_view::npos)
        return false;
    text.remove_prefix(start + opening.size());
    return !text.empty() && !text.starts_with('}');
}

/// The keys are taken first, because an assignment may remove an entry, or run a metamethod that does.
void copyEntries(luabind::object const& keysOf, luabind::object const& from, luabind::object const& to)
{
    std::vector<luabind::object> keys;
    for (auto const& entry : Pairs(keysOf))
        keys.push_back(entry.key);
    // A key that is missing in the source reads as nil, and assigning nil removes it. With the
    // keys a and b, and a source that has only a = 5, a plain target ends up with a = 5 and no b.
    for (luabind::object const& key : keys)
        setField(to, key, getField(from, key));
}

bool readInto(lua_State* state, DtReaderWriter const& saved)
{
    // Without a serializer, or with a parameter that is not a string, the result is false and
    // nothing is read.
    DtLuaObjectSerializer* const serializer = DtLuaObjectSerializer::instance();
    auto const* const parameter = dynamic_cast<DtRwString const*>(&saved);
    return serializer && parameter && serializer->loadLuaScriptGlobals(state, parameter->value());
}

/// A deserializer, an extension or a script's __newindex may throw, and a restore must not.
template <class Step>
bool succeeds(Step step)
{
    // An exception counts as a false result after a warning, so the caller can carry on with its
    // remaining steps.
    try {
        return step();
    } catch (std::exception const& error) {
        DtWarn << error.what() << '\n';
        return false;
    }
}

} // namespace

void DtLuaScriptInterfaceImpl::initializeCheckpointStateTable(lua_State* state)
{
    uninterrupted(state, [&] {
        // The member and the global refer to one table. What the script stores in it under that
        // name is therefore seen here without another lookup.
        checkpointTable_ = std::make_unique<luabind::object>(luabind::newtable(state));
        setGlobal(state, checkpointTableName, *checkpointTable_);
    });
}

void DtLuaScriptInterfaceImpl::luaSetCheckpointMode(bool on)
{
    taskController().setCheckpointMode(taskId(), scriptId().name(), on);
}

DtReaderWriter* DtLuaScriptInterfaceImpl::saveState()
{
    if (!state_)
        return nullptr;
    // Runs first so that what the script's function stores is part of the saved text. Its result
    // is ignored, so a script may do without it.
    callLuaNoArgFunction("saveState");

    DtString text;
    text.reserve(512);
    if (!saveVariables(text)) {
        DtFatal << "Unable to save lua variables in script: " << scriptId() << ".\n";
        return nullptr;
    }
    // Nothing here keeps the object, so the caller has to take it over.
    return new DtRwString("DtLuaState", std::move(text));
}

bool DtLuaScriptInterfaceImpl::saveVariables(std::string& text)
{
    DtLuaObjectSerializer* const serializer = DtLuaObjectSerializer::instance();
    if (!serializer)
        return false;
    if (!isInCheckpointMode())
        return serializer->saveLuaScriptGlobals(state_, text);
    // A table that was never set up makes the save fail rather than produce empty text.
    return checkpointTable_ && serializer->saveLuaScriptTable(state_, checkpointTableName, *checkpointTable_, text);
}

bool DtLuaScriptInterfaceImpl::loadState(DtReaderWriter const* saved)
{
    // The script must be loaded first, since the steps below need its state.
    if (!loadScript(true) || !state_)
        return false;
    reinstateRequests();

    // Having nothing saved counts as success.
    bool const wasRead = !saved || restoreVariables(*saved);
    if (!wasRead)
        DtFatal << "Failed to load variables from OOB to lua environment in script " << scriptId() << ".\n";

    bool exists = false;
    // The call stands on the left, so the script's loadState runs even when the variables could
    // not be read; the failure still shows in the result.
    return callLuaNoArgFunction("loadState", &exists) && wasRead;
}

bool DtLuaScriptInterfaceImpl::restoreVariables(DtReaderWriter const& saved)
{
    auto const read = [&] { return succeeds([&] { return readInto(state_, saved); }); };
    auto const* const parameter = dynamic_cast<DtRwString const*>(&saved);

    if (!isInCheckpointMode()) {
        bool const wasRead = read();
        // Set up again after the reading, and even if that failed, because the call stands on the
        // left of the &&. Both have to succeed.
        return succeeds([this] { return initializeZYRLuaExtensions(state_); }) && wasRead;
    }
    // Text with entries for the table is read directly. A parameter of another type goes the same
    // way, and read answers it with false.
    if (!parameter || holdsCheckpointEntries(parameter->value()))
        return read();

    // The text may be from before the script took to checkpoint mode, when these variables were globals.
    return succeeds([&] {
        // Suppose the table holds fuel = 10. It becomes a global, and if the text sets fuel to 4,
        // then 4 is copied back. If the text does not mention fuel, the 10 comes back instead of
        // being removed as nil.
        putObjectsFromTableIntoGlobalTable(state_, *checkpointTable_);
        if (!read())
            return false;
        putObjectsFromGlobalTableIntoTable(state_, *checkpointTable_);
        return true;
    });
}

void DtLuaScriptInterfaceImpl::putObjectsFromTableIntoGlobalTable(lua_State* state, luabind::object& table)
{
    uninterrupted(state, [&] { copyEntries(table, table, luabind::globals(state)); });
}

void DtLuaScriptInterfaceImpl::putObjectsFromGlobalTableIntoTable(lua_State* state, luabind::object& table)
{
    // The keys come from the table and not from the globals, so unrelated globals do not get into
    // it.
    uninterrupted(state, [&] { copyEntries(table, luabind::globals(state), table); });
}

void DtLuaScriptInterfaceImpl::addKeyToIgnore(std::string const& key)
{
    // Without a serializer the request has no effect.
    if (DtLuaObjectSerializer* const serializer = DtLuaObjectSerializer::instance())
        serializer->addKeyToIgnore(key);
}

void DtLuaScriptInterfaceImpl::removeKeyToIgnore(std::string const& key)
{
    if (DtLuaObjectSerializer* const serializer = DtLuaObjectSerializer::instance())
        serializer->removeKeyToIgnore(key);
}
