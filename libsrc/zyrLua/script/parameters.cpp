/*
 * Builds the Lua tables through which a script sees its parameters. importTaskParams and
 * importSetParams differ only in the global they fill; importParams makes the table from the task
 * variables, with a converter looked up by reader-writer type. The converters sit in a static map
 * that is filled while the program starts and can be extended later.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "convert/parameterConverters.h"
#include "host/sim/scripting/scriptDefinition.h"
#include "host/sim/simManager.h"
#include "runtime/protect.h"
#include "runtime/table.h"

using namespace zyrLua;

// Must stay above readerWriterToLuaTableMapInitialized: statics of one source file are initialized
// in order of definition, and that one fills this map.
std::map<DtString, ReaderWriterToLuaTableFunction> DtLuaScriptInterfaceImpl::theReaderWriterToLuaTableMap;

namespace {

bool initializeReaderWriterToLuaTableMap()
{
    for (auto const& [type, converter] : parameterConverters())
        DtLuaScriptInterfaceImpl::addReaderWriterToLuaTableFunction(type, converter);
    return true;
}

bool const readerWriterToLuaTableMapInitialized = initializeReaderWriterToLuaTableMap();

} // namespace

void DtLuaScriptInterfaceImpl::addReaderWriterToLuaTableFunction(DtString const& type,
                                                                 ReaderWriterToLuaTableFunction converter)
{
    // A later registration for the same type replaces the earlier one.
    theReaderWriterToLuaTableMap[type] = converter;
}

bool DtLuaScriptInterfaceImpl::importTaskParams(lua_State* state)
{
    return importParams(state, "taskParameters");
}

bool DtLuaScriptInterfaceImpl::importSetParams(lua_State* state)
{
    return importParams(state, "setParameters");
}

bool DtLuaScriptInterfaceImpl::importParams(lua_State* state, char const* globalName)
{
    DtScriptDefinition const* const script = definition();
    if (!script)
        return false;
    bool isImported = false;
    uninterrupted(state, [&] {
        // A script that declares no variables gets every entry of the registry; one that declares
        // some gets only those for which getParamMetaDataType succeeds.
        bool const declaresParameters = !script->variables.empty();
        try {
            setGlobal(state, globalName,
                      createLuaTableFromRegistry(state, taskVariables().registry(), declaresParameters));
            isImported = true;
        } catch (ScriptError const&) {
            // The script has locked its globals.
            isImported = false;
        }
    });
    return isImported;
}

luabind::object DtLuaScriptInterfaceImpl::createLuaTableFromRegistry(lua_State* state,
                                                                     DtReaderWriterRegistry const& registry,
                                                                     bool skipUndeclared)
{
    luabind::object table = luabind::newtable(state);
    for (auto const& parameter : registry) {
        DtString const& type = parameter->readerWriterType();
        DtString hint = type;
        // The lookup stands first in the condition because it can also change hint, which the
        // converter needs even when nothing is skipped.
        if (!getParamMetaDataType(parameter->name(), hint) && skipUndeclared)
            continue;

        // A type without a converter is taken as a group and becomes a nested table, in which
        // undeclared names are kept.
        auto const converter = theReaderWriterToLuaTableMap.find(type);
        luabind::object const value =
            converter == theReaderWriterToLuaTableMap.end()
                ? createLuaTableFromRegistry(state, parameter->registry(), false)
                : converter->second(state, parameter.get(), &simManager().objectManager(), hint);
        // An invalid value becomes nil, which leaves the key out of the table.
        table[parameter->name()] = value.is_valid() ? value : nil(state);
    }
    return table;
}
