// Saving runs none of a script's code: tables are read and compared without their metamethods.
#include "zyrLua/luaObjectSerializer.h"

#include "checkpoint/nestingLevel.h"
#include "runtime/stackGuard.h"
#include "runtime/table.h"

using namespace zyrLua;

namespace {

using Tables = std::vector<luabind::object>;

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

/// Each copy of the list takes a reference for every table in it, and only a table has a use for one.
Tables visitedFor(int type, Tables const& visited)
{
    return type == LUA_TTABLE ? visited : Tables();
}

DtString textOf(luabind::object const& string)
{
    lua_State* const state = string.interpreter();
    StackGuard const guard(state);
    string.push(state);
    return DtString(textAt(state, -1));
}

template <class Write>
bool succeeds(lua_State* state, Write write)
{
    if (!state)
        return false;
    StackGuard const guard(state);
    try {
        write();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool DtLuaObjectSerializer::saveLuaScriptGlobals(lua_State* state, std::string& out)
{
    return succeeds(state, [&] { parseTableKeyValsToBuffer(luabind::globals(state), out, {}); });
}

bool DtLuaObjectSerializer::saveLuaScriptTable(lua_State* state, std::string const& name, luabind::object const& value,
                                               std::string& out)
{
    return succeeds(state, [&] {
        serializeObject(luabind::object(state, name), out, {});
        out += theValueSeparator;
        serializeObject(value, out, {});
        out.append(theValueSeparator).append(theEntryTerminator);
    });
}

bool DtLuaObjectSerializer::serializeObject(luabind::object const& value, std::string& out, Tables visited)
{
    auto const begin = [&out](std::string_view typeName) -> std::string& {
        return out.append(typeName).append(theValueSeparator);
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
        writeEscaped("string", textOf(value), out);
        return true;
    case LUA_TTABLE: {
        NestingLevel const level(nesting_);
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
    out.append(typeName).append(theValueSeparator).append(text);
}

bool DtLuaObjectSerializer::writeUserdata(luabind::object const& value, std::string& out)
{
    DtString text;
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
    if (!isTable(table) || contains(visited, table))
        return;
    visited.push_back(table);

    for (auto const& [key, value] : Pairs(table)) {
        int const valueType = typeOf(value);
        if (isLeftOut(key, valueType) || !serializeObject(key, out, visitedFor(typeOf(key), visited)))
            continue;
        out += theValueSeparator;
        // A userdata that nobody can write leaves the value empty, which reads as nil.
        serializeObject(value, out, visitedFor(valueType, visited));
        out.append(theValueSeparator).append(theEntryTerminator);
    }
}

bool DtLuaObjectSerializer::isLeftOut(luabind::object const& key, int valueType)
{
    if (valueType == LUA_TFUNCTION || valueType == LUA_TTHREAD || valueType == LUA_TLIGHTUSERDATA)
        return true;
    if (typeOf(key) != LUA_TSTRING)
        return false;

    DtString const name = textOf(key);
    // Cut at a zero byte, the name would be somebody else's.
    return isKeyToIgnore(name) || (valueType == LUA_TTABLE && name.find('\0') == DtString::npos &&
                                   IsALoadedPackage(key.interpreter(), name.c_str()));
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
