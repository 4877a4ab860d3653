/*
 * Reads and writes Lua values so that an error raised on the way arrives as a ScriptError. Plain
 * tables take the raw path, where no metamethod can run; other values go through a protected call.
 * The functions that take objects push them above a stack guard and leave the work to getTable and
 * setTable, and globals take the same route through a pseudo-index. The iterator of Pairs counts
 * up from key 1 first, then continues with lua_next and leaves out what it has already given.
 */
#include "runtime/table.h"

#include "runtime/stackGuard.h"

#include <cmath>
#include <utility>

namespace zyrLua {
namespace {

/// Calls the operation with the table and the topmost values, which it pops.
void callProtected(lua_State* state, lua_CFunction operation, int table, int values, int results)
{
    // The table goes below its values and the function below that. A read with one value turns
    // [key] into [function, table, key], so the operation finds the table at index 1.
    lua_pushvalue(state, table);
    lua_insert(state, -values - 1);
    lua_pushcfunction(state, operation);
    lua_insert(state, -values - 2);
    // On failure lua_pcall has removed the function and its arguments, so just the error value is
    // left to pop.
    if (lua_pcall(state, values + 1, results, 0) != 0)
        throw ScriptError(popErrorText(state));
}

lua_State* stateOf(luabind::object const& table)
{
    // An object without a state has no interpreter to work on, so it is refused here as Lua
    // refuses a nil.
    if (!table.is_valid())
        throw ScriptError("attempt to index a nil value");
    return table.interpreter();
}

template <class PushKey>
luabind::object readField(luabind::object const& table, PushKey pushKey)
{
    lua_State* const state = stateOf(table);
    StackGuard const guard(state);
    table.push(state);
    pushKey(state);
    getTable(state, lua_gettop(state) - 1);
    // The object takes its own reference to the value before the guard clears the stack.
    return luabind::object(luabind::from_stack(state, -1));
}

} // namespace

bool isPlainTable(lua_State* state, int index)
{
    if (!lua_istable(state, index))
        return false;
    bool const hasMetatable = lua_getmetatable(state, index) != 0;
    if (hasMetatable)
        lua_pop(state, 1);
    return !hasMetatable;
}

bool isValidKey(lua_State* state, int index)
{
    int const type = lua_type(state, index);
    // The type is tested first, so that lua_tonumber is applied to real numbers and not to strings
    // that look like one.
    return type != LUA_TNIL && (type != LUA_TNUMBER || !std::isnan(lua_tonumber(state, index)));
}

void getTable(lua_State* state, int table)
{
    if (isPlainTable(state, table))
        return lua_rawget(state, table);
    auto const index = [](lua_State* inner) {
        lua_gettable(inner, 1);
        return 1;
    };
    callProtected(state, index, table, 1, 1);
}

void setTable(lua_State* state, int table)
{
    // A nil or NaN key would make lua_rawset raise with nothing to catch it. Such a key takes the
    // protected path instead, where the error becomes a ScriptError.
    if (isPlainTable(state, table) && isValidKey(state, -2))
        return lua_rawset(state, table);
    auto const assign = [](lua_State* inner) {
        lua_settable(inner, 1);
        return 0;
    };
    callProtected(state, assign, table, 2, 0);
}

void pushGlobal(lua_State* state, std::string_view name)
{
    lua_pushlstring(state, name.data(), name.size());
    getTable(state, LUA_GLOBALSINDEX);
}

luabind::object getField(luabind::object const& table, std::string_view key)
{
    return readField(table, [key](lua_State* state) { lua_pushlstring(state, key.data(), key.size()); });
}

luabind::object getField(luabind::object const& table, luabind::object const& key)
{
    return readField(table, [&key](lua_State* state) { key.push(state); });
}

void setField(luabind::object const& table, luabind::object const& key, luabind::object const& value)
{
    lua_State* const state = stateOf(table);
    StackGuard const guard(state);
    table.push(state);
    key.push(state);
    value.push(state);
    setTable(state, lua_gettop(state) - 2);
}

luabind::object getGlobal(lua_State* state, std::string_view name)
{
    pushGlobal(state, name);
    return popValue(state);
}

void setGlobal(lua_State* state, std::string_view name, luabind::object const& value)
{
    lua_pushlstring(state, name.data(), name.size());
    value.push(state);
    setTable(state, LUA_GLOBALSINDEX);
}

Pairs::Iterator::Iterator(luabind::object const& table) : table_(table), ended_(!isTable(table))
{
    // Moves to the first entry, so that an empty table is at its end from the start. The iterator
    // refers to the table held by its Pairs, which must outlive it.
    if (!ended_)
        ++*this;
}

void Pairs::Iterator::operator++()
{
    lua_State* const state = table_.interpreter();
    StackGuard const guard(state);
    table_.push(state);
    // The second function runs only once the first has nothing more to give. Either one leaves the
    // key at -2 and the value at -1.
    ended_ = !pushNextInSequence(state) && !pushNextOfRest(state);
    if (!ended_) {
        luabind::object(luabind::from_stack(state, -2)).swap(entry_.key);
        luabind::object(luabind::from_stack(state, -1)).swap(entry_.value);
    }
}

bool Pairs::Iterator::pushNextInSequence(lua_State* state)
{
    if (!inSequence_)
        return false;
    // The key goes below the value, as lua_next would leave them. Both are popped at the first
    // gap, so that the table is on top again for pushNextOfRest.
    lua_pushinteger(state, sequenceLength_ + 1);
    lua_rawgeti(state, -2, sequenceLength_ + 1);
    if (lua_isnil(state, -1)) {
        lua_pop(state, 2);
        return false;
    }
    ++sequenceLength_;
    return true;
}

bool Pairs::Iterator::pushNextOfRest(lua_State* state)
{
    // The first call starts the traversal with nil; later ones resume from the key handed out
    // last.
    if (std::exchange(inSequence_, false)) {
        lua_pushnil(state);
    } else {
        // lua_next raises an error for a key that has gone, and a metamethod may have run since we were here.
        entry_.key.push(state);
        // The lookup uses up a copy, which leaves the key itself in place for lua_next.
        lua_pushvalue(state, -1);
        lua_rawget(state, -3);
        if (lua_isnil(state, -1))
            throw ScriptError("table was changed while it was being read");
        lua_pop(state, 1);
    }

    // Passes over keys that the sequence has given. With a sequence length of 3, the key 2 is
    // skipped, while 5, 2.5 and the string "2" are returned; a key that is no number counts as 0.
    for (; lua_next(state, -2) != 0; lua_pop(state, 1)) {
        double const number = lua_type(state, -2) == LUA_TNUMBER ? lua_tonumber(state, -2) : 0;
        if (number < 1 || number > sequenceLength_ || number != std::trunc(number))
            return true;
    }
    return false;
}

} // namespace zyrLua
