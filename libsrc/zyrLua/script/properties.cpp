/*
 * Carries values between an object's property containers and Lua. The property getters pass an
 * operation and its selectors to read, the setters to write, so the check for a missing object is
 * made in one place and each public function only picks the container and the operation. Parameter
 * properties are reached through a const pointer and can only be read; state properties can be
 * read and set. Entity parameters and system attributes are instead converted according to their
 * reader-writer type.
 */
#include "script/properties.h"

#include "convert/luaPropertyConversion.h"
#include "convert/luaReaderWriterConversion.h"
#include "convert/valueConverters.h"
#include "host/sim/objects/object.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/scripting/scriptComponentSystem.h"
#include "host/sim/simManager.h"
#include "runtime/value.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

namespace zyrLua {

namespace {

// Null when the handle has no object, which read turns into nil.
DtRwProperties const* parameterProperties(DtScriptZyrObject const& object)
{
    return object.zyrObject() ? &object.zyrObject()->parameterEntry().parameterProperties : nullptr;
}

DtRwProperties* stateProperties(DtScriptZyrObject const& object)
{
    return object.zyrObject() ? &object.zyrObject()->stateRepository().stateProperties : nullptr;
}

/// What a get operation finds, or nil. The selectors are its arguments before the container.
template <class Operation, class... Selectors>
luabind::object read(Operation operation, lua_State* state, DtRwProperties const* container,
                     Selectors const&... selectors)
{
    luabind::object result = nil(state);
    // A failed operation may have left something in result, so a fresh nil is returned in its
    // place.
    return container && operation(state, selectors..., container, result) ? result : nil(state);
}

// listItemByKeyToLua wants index after the result, where read cannot put it, and read passes its
// selectors as const; the lambda therefore captures index by reference and appends it. Without a
// container the operation does not run and index keeps the caller's value.
luabind::object readListItem(lua_State* state, DtRwProperties const* container, DtString const& name,
                             luabind::object const& key, int& index)
{
    return read([&index](auto&&... arguments) { return listItemByKeyToLua(arguments..., index); }, state, container,
                name, key);
}

// The new value travels as the last of the arguments, just before the container. False means
// either that there is no object or that the operation failed; the caller cannot tell which.
template <class Operation, class... Arguments>
bool write(Operation operation, DtScriptZyrObject const& object, Arguments const&... arguments)
{
    DtRwProperties* const container = stateProperties(object);
    return container && operation(arguments..., container);
}

/// Null when the type has none.
RwToLuaConverterFunction converterOf(DtReaderWriter const& rw)
{
    auto const found = rwToLuaConverterMap().find(rw.readerWriterType());
    return found == rwToLuaConverterMap().end() ? nullptr : found->second;
}

void warnOfType(char const* function, DtReaderWriter const& rw)
{
    DtWarn << function << ": ReaderWriter type " << rw.readerWriterType() << " cannot be converted to Lua.\n";
}

/// Null for anything but a boolean, a number or a string.
std::unique_ptr<DtReaderWriter> attributeFromLua(luabind::object const& value)
{
    // The Lua type alone decides, without coercion: 3 becomes a real holding 3.0, while the string
    // "3" stays a string.
    switch (typeOf(value)) {
    case LUA_TBOOLEAN:
        return std::make_unique<DtRwBoolean>(DtString::nullString(), luabind::object_cast<bool>(value));
    case LUA_TNUMBER:
        return std::make_unique<DtRwReal>("", luabind::object_cast<double>(value));
    case LUA_TSTRING:
        return std::make_unique<DtRwString>("", luabind::object_cast<std::string>(value));
    default:
        return nullptr;
    }
}

} // namespace

// A missing parameter is an ordinary answer and stays quiet; only one that exists but has no
// converter gives a warning along with the nil.
luabind::object luaGetEntityParam(lua_State* state, DtScriptZyrObject const& object, std::string const& name)
{
    DtReaderWriter const* const parameter =
        object.zyrObject() ? object.zyrObject()->parameterEntry().entityParameters.find(name) : nullptr;
    if (!parameter)
        return nil(state);
    if (auto const convert = converterOf(*parameter))
        return convert(parameter, state);
    warnOfType("luaGetEntityParam", *parameter);
    return nil(state);
}

luabind::object luaGetParamProperty(lua_State* state, DtScriptZyrObject const& object, std::string const& name)
{
    return read(namedPropertyToLua, state, parameterProperties(object), name);
}

luabind::object luaGetParamPropertyListItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                            luabind::object const& key, int& index)
{
    return readListItem(state, parameterProperties(object), name, key, index);
}

luabind::object luaGetParamPropertyListItemByIndex(lua_State* state, DtScriptZyrObject const& object,
                                                   std::string const& name, int index)
{
    return read(listItemByIndexToLua, state, parameterProperties(object), name, index);
}

luabind::object luaGetParamPropertyMapItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                           luabind::object const& key)
{
    return read(mapItemToLua, state, parameterProperties(object), name, key);
}

luabind::object luaGetStateProperty(lua_State* state, DtScriptZyrObject const& object, std::string const& name)
{
    return read(namedPropertyToLua, state, stateProperties(object), name);
}

luabind::object luaGetStatePropertyListItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                            luabind::object const& key, int& index)
{
    return readListItem(state, stateProperties(object), name, key, index);
}

luabind::object luaGetStatePropertyListItemByIndex(lua_State* state, DtScriptZyrObject const& object,
                                                   std::string const& name, int index)
{
    return read(listItemByIndexToLua, state, stateProperties(object), name, index);
}

luabind::object luaGetStatePropertyMapItem(lua_State* state, DtScriptZyrObject const& object, std::string const& name,
                                           luabind::object const& key)
{
    return read(mapItemToLua, state, stateProperties(object), name, key);
}

bool luaSetStateProperty(lua_State*, DtScriptZyrObject const& object, std::string const& name,
                         luabind::object const& value)
{
    return write(setNamedPropertyFromLua, object, name, value);
}

bool luaSetOrAddStateProperty(lua_State*, DtScriptZyrObject const& object, std::string const& name,
                              luabind::object const& value, bool add)
{
    // With add false this does exactly what luaSetStateProperty does.
    return write(add ? setOrAddNamedPropertyFromLua : setNamedPropertyFromLua, object, name, value);
}

bool luaSetStatePropertyListItem(lua_State*, DtScriptZyrObject const& object, std::string const& name,
                                 luabind::object const& key, luabind::object const& value)
{
    return write(setListItemByKeyFromLua, object, name, key, value);
}

bool luaSetStatePropertyListItemByIndex(lua_State*, DtScriptZyrObject const& object, std::string const& name, int index,
                                        luabind::object const& value)
{
    return write(setListItemByIndexFromLua, object, name, index, value);
}

bool luaSetStatePropertyMapItem(lua_State*, DtScriptZyrObject const& object, std::string const& name,
                                luabind::object const& key, luabind::object const& value)
{
    return write(setMapItemFromLua, object, name, key, value);
}

// Tries the converter for the attribute's type first and rwToLua as a fallback. failed is handed
// to getAttribute and read straight afterwards, so it must not be null. A missing attribute sets
// it without a warning; one that neither route can convert sets it and warns.
luabind::object luaGetSystemAttribute(DtScriptComponentSystem const& system, std::string const& name, bool* failed,
                                      lua_State* state)
{
    // Starts as a number and not as nil, so that arithmetic on the result still works in a script
    // when the attribute is missing.
    luabind::object result(state, 0);
    auto const attribute = system.getAttribute(name, *failed);
    if (*failed || !attribute) {
        *failed = true;
    } else if (auto const convert = converterOf(*attribute)) {
        result = convert(attribute.get(), state);
    } else if (!rwToLua(state, attribute.get(), result)) {
        *failed = true;
        warnOfType("luaGetSystemAttribute", *attribute);
    }
    return result;
}

// The new attribute is owned here and destroyed on return, so setAttribute must not keep the
// pointer. A nil, a table or another value that attributeFromLua turns down gives false before the
// system is touched.
bool luaSetSystemAttribute(DtScriptComponentSystem& system, std::string const& name, luabind::object const& value,
                           lua_State*)
{
    auto const attribute = attributeFromLua(value);
    return attribute && system.setAttribute(name, attribute.get());
}

} // namespace zyrLua

// Reads from the parameter database, so no object of the type need exist. The results differ by
// cause: an invalid object while no state is loaded, an empty table for a type the database lacks,
// and nil for a property that cannot be read.
luabind::object DtLuaScriptInterfaceImpl::luaGetParamPropertyFromType(std::string entityType, std::string const& name)
{
    if (!state_)
        return {};
    // entityType is moved from here and must not be read further down.
    auto const* const parameters =
        simManager().parameterDatabase().find(DtObjectType::forEntityType(DtEntityType(std::move(entityType))));
    if (!parameters)
        return luabind::newtable(state_);
    return zyrLua::read(zyrLua::namedPropertyToLua, state_, &parameters->parameterProperties, name);
}
