// Saving runs none of a script's code: tables are read and compared without their metamethods.
#include "zyrLua/luaObjectSerializer.h"

#include "checkpoint/nestingLevel.h"
#include "runtime/stackGuard.h"
#include "runtime/tableGauge.h"
#include "runtime/value.h"

#include <optional>
#include <utility>

using namespace zyrLua;

namespace {

using Tables = std::vector<luabind::object>;

/// Some 400 MB of text.
constexpr std::size_t mostRepeatedEntries = 16'000'000;

/// By identity. A table that __eq calls equal to one around it still has entries of its own to lose.
bool contains(Tables const& tables, luabind::object const& table)
{
    lua_State* const state = table.interpreter();
    StackGuard const guard(state);
    table.push(state);
    return std::ranges::any_of(tables, [state](luabind::object const& other) {
        other.push(state);
        bool const isSame = lua_rawequal(state, -1, -2);
        lua_pop(state, 1);
        return isSame;
    });
}

bool mayCallSerializers(int type)
{
    return type == LUA_TTABLE || type == LUA_TUSERDATA;
}

/// Of the table, key and value on top of the stack. A serializer may have removed the entry since it was fetched, and
/// lua_next would then raise an error past our destructors.
void requireEntry(lua_State* state)
{
    lua_pushvalue(state, -2);
    lua_rawget(state, -4);
    lua_replace(state, -2);
    if (lua_isnil(state, -1))
        throw CheckpointError("A table was changed while it was being saved");
}

/// Valid for as long as the value is.
std::string_view textOf(luabind::object const& string)
{
    lua_State* const state = string.interpreter();
    string.push(state);
    std::string_view const text = textAt(state, -1);
    lua_pop(state, 1);
    return text;
}

using OpenTables = std::unordered_set<void const*>;

/// Keeps a table among the open ones while it is written.
class OpenTable {
public:
    OpenTable(OpenTables& open, void const* table) : open_(open), table_(table) { open_.insert(table_); }
    OpenTable(OpenTable const&) = delete;
    OpenTable& operator=(OpenTable const&) = delete;
    ~OpenTable() { open_.erase(table_); }

private:
    OpenTables& open_;
    void const* table_;
};

/// For a walk within another, such as a serializer's, which cuts only the cycles of its own. A walk that runs out of
/// memory skips the destructors that would close its tables, and they must not outlast it.
struct OpenTablesAside : Kept<OpenTables> {
    explicit OpenTablesAside(OpenTables& open) : Kept(open, {}) {}
};

/// A save, or a table or userdata that a host writes on its own, which must leave none of its tables open.
template <class Write>
void writeAlone(lua_State* state, int& nesting, bool& isWalking, OpenTables& openTables, Write const& write)
{
    StackGuard const guard(state);
    OpenTablesAside const aside(openTables);
    walkUninterrupted(state, nesting, isWalking, write);
}

template <class Write>
bool succeeds(lua_State* state, int& nesting, bool& isWalking, OpenTables& openTables, Write const& write)
{
    if (!state)
        return false;
    try {
        writeAlone(state, nesting, isWalking, openTables, write);
        return true;
    } catch (...) {
        return false;
    }
}

/// Takes back what a failed write has appended.
class Appended {
public:
    explicit Appended(std::string& out) : out_(out), size_(out.size()) {}
    Appended(Appended const&) = delete;
    Appended& operator=(Appended const&) = delete;
    ~Appended()
    {
        if (!isKept_)
            out_.resize(size_);
    }

    void keep() { isKept_ = true; }

private:
    std::string& out_;
    std::size_t size_;
    bool isKept_ = false;
};

} // namespace

bool DtLuaObjectSerializer::saveLuaScriptGlobals(lua_State* state, std::string& out)
{
    return succeeds(state, nesting_, isWalking_, openTables_, [&] {
        luabind::object const globals = luabind::globals(state);
        requireWritable(globals);
        parseTableKeyValsToBuffer(globals, out, {});
    });
}

bool DtLuaObjectSerializer::saveLuaScriptTable(lua_State* state, std::string const& name, luabind::object const& value,
                                               std::string& out)
{
    return succeeds(state, nesting_, isWalking_, openTables_, [&] {
        requireWritable(value);
        serializeObject(luabind::object(state, name), out, {});
        out += theValueSeparator;
        serializeObject(value, out, {});
        out.append(theValueSeparator).append(theEntryTerminator);
    });
}

void DtLuaObjectSerializer::requireWritable(luabind::object const& value)
{
    auto const isSkipped = [this, state = value.interpreter()] {
        return isLeftOut(state, lua_type(state, -2), lua_type(state, -1));
    };
    // One level more for the globals, which the text does not count.
    TableFindings const found = gaugeTables(value, {.mostLevels = maxNesting + 1,
                                                    .mostRepeated = mostRepeatedEntries,
                                                    .entersKeys = true,
                                                    .skipsEntry = isSkipped});
    if (found.isTooDeep || found.isTooRepetitive)
        throw CheckpointError("Tables are nested too deeply, or reached by too many paths");
}

bool DtLuaObjectSerializer::serializeObject(luabind::object const& value, std::string& out, Tables visited)
{
    // Only these can make Lua allocate, or run a serializer. A derived class has had its turn already.
    if (!isWalking_ && mayCallSerializers(typeOf(value))) {
        bool isWritten = false;
        Appended appended(out);
        try {
            writeAlone(value.interpreter(), nesting_, isWalking_, openTables_,
                       [&] { isWritten = DtLuaObjectSerializer::serializeObject(value, out, std::move(visited)); });
        } catch (ScriptError const&) {
            return false;
        }
        if (isWritten)
            appended.keep();
        return isWritten;
    }

    auto const begin = [&out](std::string_view typeName) -> std::string& {
        return out.append(typeName) += *theValueSeparator;
    };

    switch (typeOf(value)) {
    case LUA_TNONE:
    case LUA_TNIL:
        begin("nil");
        return true;
    case LUA_TBOOLEAN:
        begin("boolean") += DtString(luabind::object_cast<bool>(value));
        return true;
    case LUA_TNUMBER:
        begin("number") += DtString(luabind::object_cast<double>(value));
        return true;
    case LUA_TSTRING:
        writeEscaped("string", DtString(textOf(value)), out);
        return true;
    case LUA_TTABLE: {
        NestingLevel const level(value.interpreter(), nesting_);
        begin("table") += '{';
        parseTableKeyValsToBuffer(value, out, std::move(visited));
        out += '}';
        return true;
    }
    case LUA_TUSERDATA:
        return writeUserdata(value, out);
    default:
        return false;
    }
}

void DtLuaObjectSerializer::writeEscaped(std::string_view typeName, DtString text, std::string& out)
{
    if (needsEscaping(text))
        applyStandardEscapes(text);
    out += typeName;
    out += *theValueSeparator;
    out += text;
}

bool DtLuaObjectSerializer::writeUserdata(luabind::object const& value, std::string& out)
{
    DtString text;
    OpenTablesAside const aside(openTables_);
    NestingKept const kept(nesting_);
    for (auto const& [typeName, serialize] : serializers_) {
        if (serialize(value, text)) {
            writeEscaped(typeName, std::move(text), out);
            return true;
        }
    }
    return false;
}

void DtLuaObjectSerializer::parseTableKeyValsToBuffer(luabind::object const& table, std::string& out, Tables visited)
{
    if (!isTable(table))
        return;
    if (!isWalking_) {
        Appended appended(out);
        try {
            writeAlone(table.interpreter(), nesting_, isWalking_, openTables_,
                       [&] { DtLuaObjectSerializer::parseTableKeyValsToBuffer(table, out, std::move(visited)); });
        } catch (ScriptError const& error) {
            throw CheckpointError(error.what());
        }
        appended.keep();
        return;
    }
    void const* const address = addressOf(table);
    if (openTables_.contains(address) || contains(visited, table))
        return;
    // A derived class is told of every table around the one it writes. Our own walk keeps them in one place: a copy of
    // them all for each table made a save cost the square of the depth.
    std::optional<OpenTable> open;
    if (isDerived())
        visited.push_back(table);
    else
        open.emplace(openTables_, address);

    // On the stack, since every luabind::object costs a reference and this loop is most of a save.
    lua_State* const state = table.interpreter();
    StackGuard const guard(state);
    table.push(state);
    for (lua_pushnil(state); lua_next(state, -2) != 0; lua_pop(state, 1))
        writeEntry(state, out, visited);
}

void DtLuaObjectSerializer::writeEntry(lua_State* state, std::string& out, Tables const& visited)
{
    int const keyType = lua_type(state, -2);
    int const valueType = lua_type(state, -1);
    auto const write = [&](int index, int type) {
        if (type == LUA_TSTRING && !isDerived()) {
            writeEscaped("string", DtString(textAt(state, index)), out);
            return true;
        }
        // Each copy of the list takes a reference for every table in it, and only a table has a use for one.
        return serializeObject(luabind::object(luabind::from_stack(state, index)), out,
                               type == LUA_TTABLE ? visited : Tables());
    };

    if (isLeftOut(state, keyType, valueType))
        return;
    if (write(-2, keyType)) {
        out += *theValueSeparator;
        // A userdata that nobody can write leaves the value empty, which reads as nil.
        write(-1, valueType);
        out += *theValueSeparator;
        out += *theEntryTerminator;
    }
    if (mayCallSerializers(keyType) || mayCallSerializers(valueType))
        requireEntry(state);
}

bool DtLuaObjectSerializer::isLeftOut(lua_State* state, int keyType, int valueType)
{
    if (valueType == LUA_TFUNCTION || valueType == LUA_TTHREAD || valueType == LUA_TLIGHTUSERDATA)
        return true;
    if (keyType != LUA_TSTRING)
        return false;

    DtString const name(textAt(state, -2));
    // Cut at a zero byte, the name would be somebody else's.
    return isKeyToIgnore(name) ||
           (valueType == LUA_TTABLE && name.find('\0') == DtString::npos && IsALoadedPackage(state, name.c_str()));
}

bool DtLuaObjectSerializer::IsALoadedPackage(lua_State* state, char const* name)
{
    StackGuard const guard(state);
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    for (char const* const field : {"package", "loaded", name}) {
        lua_pushstring(state, field);
        lua_rawget(state, -2);
        if (!lua_istable(state, -1))
            return false;
    }
    return true;
}
