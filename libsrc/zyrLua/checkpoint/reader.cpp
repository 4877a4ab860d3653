// The text comes from a file, and may be anything. Whatever is wrong with it ends in an exception, never in a Lua
// error, which would skip our destructors.
#include "zyrLua/luaObjectSerializer.h"

#include "checkpoint/nestingLevel.h"
#include "checkpoint/tableSeparator.h"
#include "host/util/log.h"
#include "runtime/stackGuard.h"
#include "runtime/table.h"

#include <luabind/detail/class_rep.hpp>

using namespace zyrLua;
using namespace std::string_view_literals;

namespace {

constexpr char badEntry[] = "Error parsing lua state: ";
constexpr char badValue[] = "Cannot parse ";
constexpr int noTable = 0;
/// Its address is the key in the registry of the values that the restore has put in place of the text's values of a
/// class. Lua holds them, since a Lua error may skip our destructors.
constexpr char restoredValues = 0;

[[noreturn]] void fail(char const* problem, std::string_view detail)
{
    throw CheckpointError(std::string(problem).append(detail));
}

/// Steps over a character that must come next.
char const* skip(char expected, char const* text, char const* problem)
{
    if (*text != expected)
        fail(problem, text);
    return text + 1;
}

bool isScriptClass(lua_State* state, int index)
{
    using luabind::detail::class_rep;
    return luabind::detail::is_class_rep(state, index) &&
           static_cast<class_rep*>(lua_touserdata(state, index))->get_class_type() == class_rep::lua_class;
}

/// What the value for the key on top of the stack is read into: a table to merge with, or a script's class, which like
/// its functions comes from the text and is saved as an empty value. What __index supplies is not the entry's own: it
/// may be a default that many share.
luabind::object valueToFill(lua_State* state, int table)
{
    lua_pushvalue(state, -1);
    lua_rawget(state, table);
    if (lua_istable(state, -1) || (lua_isuserdata(state, -1) && isScriptClass(state, -1)))
        return popValue(state);
    lua_pop(state, 1);
    return {};
}

void pushRestoredValues(lua_State* state)
{
    lua_pushlightuserdata(state, const_cast<char*>(&restoredValues));
    lua_rawget(state, LUA_REGISTRYINDEX);
}

/// Until the outermost table has been read.
class RestoredValues {
public:
    explicit RestoredValues(lua_State* state) : state_(state) { set(true); }
    RestoredValues(RestoredValues const&) = delete;
    RestoredValues& operator=(RestoredValues const&) = delete;
    ~RestoredValues() { set(false); }

private:
    void set(bool isKept)
    {
        lua_pushlightuserdata(state_, const_cast<char*>(&restoredValues));
        isKept ? lua_newtable(state_) : lua_pushnil(state_);
        lua_rawset(state_, LUA_REGISTRYINDEX);
    }

    lua_State* state_;
};

/// A value or entries that a host reads on its own. Where Lua raises an error, nothing has been read.
template <class Read>
char const* readAlone(lua_State* state, char const* text, int& nesting, bool& isWalking,
                      std::map<void const*, char const*>& sourcesOfKeys, Read const& read)
{
    StackGuard const guard(state);
    char const* rest = text;
    // They point into texts, and at tables that may be gone by now.
    sourcesOfKeys.clear();
    try {
        walkUninterrupted(state, nesting, isWalking, [&] {
            RestoredValues const restored(state);
            rest = read();
        });
    } catch (ScriptError const&) {
        rest = text;
    } catch (...) {
        sourcesOfKeys.clear();
        throw;
    }
    sourcesOfKeys.clear();
    return rest;
}

template <class Value>
Value parsed(std::optional<Value> const& value, DtString const& typeName)
{
    if (!value)
        fail(badValue, typeName);
    return *value;
}

} // namespace

bool DtLuaObjectSerializer::loadLuaScriptGlobals(lua_State* state, DtString const& text)
{
    if (!state)
        return false;
    try {
        walkProtected(state, nesting_, isWalking_, [&] {
            TableSeparator(*this, state, text.c_str()).separate();
            luabind::object globals = luabind::globals(state);
            // Something is left over when a stray brace has closed the globals.
            if (char const* const rest = parseBufferToTableKeyVals(state, globals, text.c_str()); *rest)
                fail(badEntry, rest);
        });
        return true;
    } catch (CheckpointError const& error) {
        DtWarn << "Failed to parse lua state from OOB: " << error.what() << '\n';
        return false;
    }
}

char const* DtLuaObjectSerializer::parseBufferToTableKeyVals(lua_State* state, luabind::object& table, char const* text)
{
    if (!state || !text || !isTable(table))
        return text;
    // A derived class has had its turn already.
    if (!isWalking_)
        return readAlone(state, text, nesting_, isWalking_, sourcesOfKeys_,
                         [&] { return DtLuaObjectSerializer::parseBufferToTableKeyVals(state, table, text); });

    StackGuard const guard(state);
    table.push(state);
    int const index = lua_gettop(state);
    char const* const start = text;
    std::optional<RestoredValues> restored;
    if (nesting_ == 0) {
        sourcesOfKeys_.clear();
        restored.emplace(state);
    }
    while (*text && *text != '}') {
        char const* const entry = text;
        text = pushNext(state, text, noTable);
        if (!isValidKey(state, -1))
            fail(badEntry, entry);

        char const* const value = text;
        text = pushNext(state, text, index);
        if (isKeyNew(state, index, start)) {
            shareAsTheTextDid(state, index, {value, static_cast<std::size_t>(text - value)});
            // A Lua error here, a __newindex's or a lack of memory, stays a ScriptError up to the edge of the walk: a
            // restore reports it, and a read of the host's own gives back its text.
            setTable(state, index);
        } else {
            lua_pop(state, 2);
        }
        text = skip(*theEntryTerminator, text, badEntry);
    }
    return *text ? text + 1 : text;
}

char const* DtLuaObjectSerializer::pushNext(lua_State* state, char const* text, int table)
{
    if (!isDerived()) {
        DtString typeName;
        char const* const body = nextToken(*theValueSeparator, text, typeName);
        if (typeName == "string"sv || typeName == "number"sv)
            return pushLeaf(state, typeName, body);
    }
    luabind::object value = table == noTable ? luabind::object() : valueToFill(state, table);
    text = deserializeObject(state, text, value);
    value.push(state);
    return text;
}

bool DtLuaObjectSerializer::isKeyNew(lua_State* state, int table, char const* tableText)
{
    int const type = lua_type(state, -2);
    return (type != LUA_TTABLE && type != LUA_TUSERDATA) ||
           sourcesOfKeys_.try_emplace(lua_topointer(state, table), tableText).first->second == tableText;
}

void DtLuaObjectSerializer::shareAsTheTextDid(lua_State* state, int table, std::string_view valueText)
{
    int const value = lua_gettop(state);
    if (lua_type(state, value) != LUA_TUSERDATA)
        return;
    pushRestoredValues(state);
    int const restored = lua_gettop(state);
    lua_pushvalue(state, value - 1);
    lua_rawget(state, table);
    int const earlier = lua_gettop(state);
    if (!lua_istable(state, restored) || lua_type(state, earlier) != LUA_TUSERDATA ||
        lua_rawequal(state, earlier, value))
        return lua_settop(state, value);

    lua_pushvalue(state, earlier);
    lua_rawget(state, restored);
    if (lua_istable(state, -1)) {
        lua_pushlstring(state, valueText.data(), valueText.size());
        lua_rawget(state, -2);
        if (!lua_isnil(state, -1))
            lua_replace(state, value);
    }
    // A table that is reached by two paths is filled twice, and must then keep what it got the first time.
    for (int const place : {earlier, value}) {
        lua_settop(state, earlier);
        lua_pushvalue(state, place);
        lua_rawget(state, restored);
        if (lua_isnil(state, -1)) {
            lua_pop(state, 1);
            lua_newtable(state);
            lua_pushvalue(state, place);
            lua_pushvalue(state, -2);
            lua_rawset(state, restored);
        }
        lua_pushlstring(state, valueText.data(), valueText.size());
        lua_pushvalue(state, value);
        lua_rawset(state, -3);
    }
    lua_settop(state, value);
}

char const* DtLuaObjectSerializer::deserializeObject(lua_State* state, char const* text, luabind::object& value)
{
    // A derived class has had its turn already.
    if (!isWalking_ && state)
        return readAlone(state, text, nesting_, isWalking_, sourcesOfKeys_,
                         [&] { return DtLuaObjectSerializer::deserializeObject(state, text, value); });

    DtString typeName;
    text = nextToken(*theValueSeparator, text, typeName);
    if (typeName.empty())
        return text;
    if (typeName == "table"sv)
        return readTable(state, text, value);
    if (DtString ignored; typeName == "userdata"sv)
        return nextToken(*theValueSeparator, text, ignored);
    if (typeName != "nil"sv) {
        text = pushLeaf(state, typeName, text);
        // Without the second reference that an assignment would make.
        popValue(state).swap(value);
        return text;
    }

    nil(state).swap(value);
    // It has no body, but in an entry the separator that would end one follows all the same.
    return *text == *theValueSeparator ? text + 1 : text;
}

char const* DtLuaObjectSerializer::readTable(lua_State* state, char const* text, luabind::object& value)
{
    text = skip('{', text, "Table opening error: ");
    NestingLevel const level(state, nesting_);
    if (!isTable(value))
        luabind::newtable(state).swap(value);
    return skip(*theValueSeparator, parseBufferToTableKeyVals(state, value, text), "Table closing error: ");
}

char const* DtLuaObjectSerializer::pushLeaf(lua_State* state, DtString const& typeName, char const* text)
{
    DtString body;
    text = nextToken(*theValueSeparator, text, body);
    if (needsUnescaping(body))
        unapplyStandardEscapes(body);

    if (typeName == "string"sv)
        lua_pushlstring(state, body.data(), body.size());
    else if (typeName == "number"sv)
        lua_pushnumber(state, parsed(body.toDouble(), typeName));
    else if (typeName == "boolean"sv)
        lua_pushboolean(state, parsed(body.toBool(), typeName));
    else
        readUserdata(state, typeName, body).push(state);
    return text;
}

luabind::object DtLuaObjectSerializer::readUserdata(lua_State* state, DtString const& typeName, DtString const& body)
{
    if (auto const deserializer = deserializers_.find(typeName); deserializer != deserializers_.end()) {
        NestingKept const kept(nesting_);
        luabind::object value = deserializer->second(state, typeName, body);
        if (!isNil(value) && (typeOf(value) != LUA_TBOOLEAN || luabind::object_cast<bool>(value)))
            return value;
    }
    fail(badValue, typeName);
}
