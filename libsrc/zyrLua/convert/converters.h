// The mechanism that the reader-writer conversion and the property conversion share. Each converter is a template
// over its Target, DtReaderWriter or DtPropertyInterface, which chooses the word in the messages and the table that
// a container's converter finds its children's converters in.
//
// A converter never throws. It refuses with a line on DtWarn and false, and keeps what it has stored until then.
#pragma once

#include "convert/nesting.h"
#include "convert/typedValues.h"
#include "host/model/factory.h"
#include "host/model/lists.h"
#include "host/model/properties.h"
#include "host/sim/scripting/scriptObject.h"
#include "host/util/log.h"
#include "runtime/protect.h"
#include "runtime/table.h"

#include <map>

namespace zyrLua::convert {

template <class Target>
using Setter = bool (*)(DtString const& name, luabind::object const& value, Target* target);
template <class Target>
using Getter = bool (*)(lua_State* state, DtString const& name, Target const* target, luabind::object& result);

template <class Function>
using Table = std::map<DtString, Function>;

/// What differs between the two conversions: noun, setters(), getters() and viewOf().
template <class Target>
struct Unit;

/// One converter for each kind of value. A null one leaves its types out of the table.
template <class Function>
struct Converters {
    Function string, objectName, uuid, integer, real, boolean, structure, listOrMap, entityType, objectType, vectorList,
        offsetVectorList;

    Table<Function> byTypeName() const
    {
        Table<Function> table{
            {DtRwString::typeName, string},
            {DtRwObjectName::typeName, objectName},
            {DtRwUUID::typeName, uuid},
            {DtRwInt::typeName, integer},
            {DtRwInt8::typeName, integer},
            {DtRwInt16::typeName, integer},
            {DtRwInt32::typeName, integer},
            {DtRwUnsigned::typeName, integer},
            {DtRwReal::typeName, real},
            {DtRwReal32::typeName, real},
            {DtRwReal64::typeName, real},
            {DtRwRangeRingItem::typeName, real},
            {DtRwBoolean::typeName, boolean},
            {DtRwProperties::typeName, structure},
            {DtRwStructure::typeName, structure},
            {DtRwList::typeName, listOrMap},
            {DtRwMap::typeName, listOrMap},
            {DtRwEntityType::typeName, entityType},
            {DtRwObjectType::typeName, objectType},
            {DtRwVectorList::typeName, vectorList},
            {DtRwOffsetVectorList::typeName, offsetVectorList},
        };
        std::erase_if(table, [](auto const& row) { return !row.second; });
        return table;
    }
};

template <class Key, class Function>
Function lookUp(std::map<Key, Function> const& table, Key const& key)
{
    auto const row = table.find(key);
    return row == table.end() ? nullptr : row->second;
}

// Messages

/// Writes the line, and is the false that goes with it.
template <class... Parts>
bool refuse(Parts const&... parts)
{
    (DtLogLine(DtLogLevel::Warn) << ... << parts) << '\n';
    return false;
}

template <class Target, class... Parts>
bool cannotSet(DtString const& name, Parts const&... reason)
{
    return refuse("Could not set ", Unit<Target>::noun, ' ', name, " from Lua: ", reason...);
}

template <class Target, class... Parts>
bool cannotGet(DtString const& name, Parts const&... reason)
{
    return refuse("Could not get ", Unit<Target>::noun, ' ', name, ": ", reason...);
}

inline std::string expecting(char const* what)
{
    return std::string("incorrect type. Expecting ") + what + ".";
}

inline std::string unsupported(DtString const& type)
{
    return "configured type (" + type + ") not supported.";
}

inline std::string collision(DtString const& key)
{
    return "two keys are both " + key + ".";
}

inline constexpr char mismatch[] = "possible type mismatch.";

/// True, and a warning, for a table that no recursive walk must be given.
template <class Target>
bool refusesNesting(DtString const& name, luabind::object const& value)
{
    char const* const fault = nestingFault(value);
    return fault && !cannotSet<Target>(name, "table", fault);
}

// Scalars

/// Empty for a value of another Lua type. Any number is an int.
template <class Value>
std::optional<Value> valueOf(luabind::object const& value)
{
    if (!value.is_valid())
        return std::nullopt;
    auto const cast = luabind::object_cast_nothrow<Value>(value);
    return cast ? std::optional(*cast) : std::nullopt;
}

/// A string, or an object's identifier.
inline std::optional<std::string> textOrIdentifierOf(luabind::object const& value)
{
    if (auto const* const object = instanceOf<DtScriptZyrObject>(value))
        return object->getUUID();
    return valueOf<std::string>(value);
}

/// The name that a table's key gives to an item or a field: a string itself, or the text of a number's whole part.
inline std::optional<DtString> nameOfKey(luabind::object const& key)
{
    auto const number = valueOf<double>(key);
    // Adding 0 turns -0 into 0, which to Lua is the same key.
    return number ? DtString(std::trunc(*number) + 0.0) : valueOf<DtString>(key);
}

/// False for a reader-writer that has its type's name but not its class.
template <class Rw, class Value>
bool store(DtPropertyInterface* target, Value const& value)
{
    auto* const typed = dynamic_cast<Rw*>(&target->readerWriter());
    if (typed)
        typed->setValue(value);
    return typed != nullptr;
}

template <class Target, class Number>
bool setNumber(DtString const& name, luabind::object const& value, Target* target)
{
    auto const number = valueOf<Number>(value);
    if (!number)
        return cannotSet<Target>(name, expecting(std::is_same_v<Number, bool> ? "a boolean" : "a number"));
    return setPropertyValue(target, *number, valueTypeName<Number>);
}

template <class Target>
bool setInteger(DtString const& name, luabind::object const& value, Target* target)
{
    auto const number = valueOf<double>(value);
    if (!number)
        return cannotSet<Target>(name, expecting("a number"));
    auto const integer = integerFor(target->propertyType(), *number);
    return integer ? setPropertyValue(target, *integer, valueTypeName<int>)
                   : cannotSet<Target>(name, "number is out of range.");
}

template <class Target>
bool setString(DtString const& name, luabind::object const& value, Target* target)
{
    auto const text = textOrIdentifierOf(value);
    return text ? setPropertyValue(target, *text) : cannotSet<Target>(name, expecting("a string"));
}

template <class Target>
bool setUUID(DtString const& name, luabind::object const& value, Target* target)
{
    auto const text = textOrIdentifierOf(value);
    if (!text)
        return cannotSet<Target>(name, expecting("a string"));
    return store<DtRwUUID>(target, DtUUID(*text)) || store<DtRwObjectName>(target, *text);
}

template <class Target>
bool setEntityType(DtString const& name, luabind::object const& value, Target* target)
{
    auto const text = valueOf<DtString>(value);
    return text ? store<DtRwEntityType>(target, DtEntityType(*text))
                : cannotSet<Target>(name, expecting("an entity type string"));
}

template <class Target>
bool setObjectType(DtString const& name, luabind::object const& value, Target* target)
{
    auto const text = valueOf<DtString>(value);
    return text ? store<DtRwObjectType>(target, DtObjectType::forEntityType(DtEntityType(*text)))
                : cannotSet<Target>(name, expecting("an object type string"));
}

template <class Target, class Value>
bool getValue(lua_State* state, DtString const&, Target const* target, luabind::object& result)
{
    auto const value = propertyValue<Value>(target, valueTypeName<Value>);
    if (value)
        luabind::object(state, *value).swap(result);
    return value.has_value();
}

/// An object type, too, is its entity type to a script.
template <class Target, class Rw>
bool getTypeText(lua_State* state, DtString const&, Target const* target, luabind::object& result)
{
    auto const* const typed = dynamic_cast<Rw const*>(&target->readerWriter());
    if (!typed)
        return false;
    if constexpr (std::is_same_v<Rw, DtRwObjectType>)
        result = luabind::object(state, typed->value().entityType().string());
    else
        result = luabind::object(state, typed->value().string());
    return true;
}

// Lists of vectors

struct Vertices {
    using List = DtRwVectorList;
    using Element = DtLocation3D;
    static constexpr auto itemName = "vertex", elementName = "DtLocation3D", listName = "a DtRwVertexList";
    static DtVector64 vectorOf(Element const& location) { return location.getGeocentric(); }
};

struct Offsets {
    using List = DtRwOffsetVectorList;
    using Element = DtVectorOffset3D;
    static constexpr auto itemName = "offset", elementName = "DtVectorOffset3D", listName = "a DtRwOffsetVectorList";
    static DtVector64 vectorOf(Element const& offset) { return offset.bodyVector(); }
};

template <class Target, class Kind>
bool setVectors(DtString const& name, luabind::object const& value, Target* target)
{
    if (!isTable(value))
        return cannotSet<Target>(name, expecting("a table"));
    auto* const list = dynamic_cast<typename Kind::List*>(&target->readerWriter());
    if (!list)
        return cannotSet<Target>(name, expecting(Kind::listName));

    list->registry().clear();
    for (auto const& [key, entry] : Pairs(value)) {
        if (auto const* const element = instanceOf<typename Kind::Element>(entry))
            list->add(Kind::itemName, Kind::vectorOf(*element));
        else if (typeOf(entry) == LUA_TUSERDATA)
            cannotSet<Target>(name, "incorrect vertex.  Expecting ", Kind::elementName, '.');
    }
    return true;
}

template <class Target, class Kind>
bool getVectors(lua_State* state, DtString const&, Target const* target, luabind::object& result)
{
    auto const* const list = dynamic_cast<typename Kind::List const*>(&target->readerWriter());
    if (list)
        result =
            makeArray(state, list->items(), [](auto const* item) { return typename Kind::Element(item->value()); });
    return list != nullptr;
}

// Containers

/// The type of the field that is made for a value, unless that is a table.
inline char const* fieldTypeFor(luabind::object const& value)
{
    if (auto const number = valueOf<double>(value))
        return *number == numberAs<int>(*number) ? DtRwInt::typeName : DtRwReal::typeName;
    return typeOf(value) == LUA_TBOOLEAN ? DtRwBoolean::typeName : DtRwString::typeName;
}

template <class Target>
bool setStructureField(DtString const& name, DtString const& fieldName, luabind::object const& value,
                       DtReaderWriter* child)
{
    auto const refuseField = [&](std::string const& reason) {
        return refuse("Could not set field ", fieldName, " of ", Unit<Target>::noun, ' ', name, " from Lua: ", reason);
    };
    Target* const field = child ? Unit<Target>::viewOf(*child) : nullptr;
    if (!field)
        return refuseField("field name not recognized.");
    auto const setter = lookUp(Unit<Target>::setters(), field->propertyType());
    if (!setter)
        return refuseField(unsupported(field->propertyType()));
    return setter(fieldName, value, field) || refuseField(mismatch);
}

/// A string key names a field, which addField(fieldName, value) makes if need be. Any other key takes the field that
/// was made for it, or else the next one. Values for which none is left are dropped, unless there was none to fill.
template <class Target, class AddField>
bool setStructure(DtString const& name, luabind::object const& table, DtReaderWriterRegistry& fields, AddField addField)
{
    std::size_t const size = fields.size();
    std::size_t cursor = 0;
    for (auto const& [key, value] : Pairs(table)) {
        auto const fieldName = nameOfKey(key);
        bool const isNamed = typeOf(key) == LUA_TSTRING;
        DtReaderWriter* field = fieldName ? fields.find(*fieldName) : nullptr;
        if (!field && !isNamed && cursor == size) {
            cannotSet<Target>(name, "no field is left for a value without a name.");
            if (size == 0)
                return false;
            continue;
        }
        if (!field)
            field = isNamed ? addField(*fieldName, value) : &fields[cursor++];
        if (!setStructureField<Target>(name, isNamed ? *fieldName : DtString(), value, field))
            return false;
    }
    return true;
}

/// Fills a type that has children but no setter, through setChild(fieldName, value, child). Its fields are fixed,
/// and a script writes "_" for the "-" in their names.
template <class Target, class SetChild>
bool setRecord(luabind::object const& table, DtReaderWriter& record, SetChild setChild)
{
    if (!isTable(table))
        return cannotSet<Target>(record.name(), expecting("a table"));
    for (auto const& [key, value] : Pairs(table)) {
        auto const text = valueOf<std::string>(key);
        if (!text)
            return cannotSet<Target>(record.name(), "Contains invalid field name.");
        DtString const fieldName = DtReplaceAllSubstrings(*text, "_", "-");
        DtReaderWriter* child = record.registry().find(fieldName);
        if (!child)
            child = record.registry().find(*text);
        Target* const field = child ? Unit<Target>::viewOf(*child) : nullptr;
        if (!field)
            return cannotSet<Target>(record.name(), "Field ", fieldName, " cannot be set.");
        if (!setChild(fieldName, value, field))
            return false;
    }
    return true;
}

/// Makes the result a table of the children's values, each under keyOf(child, position from 1).
/// The messages call a child by the given word.
template <class Target, class KeyOf>
bool getChildren(lua_State* state, DtString const& name, Target const* container, luabind::object& result,
                 char const* word, KeyOf keyOf)
{
    result = luabind::newtable(state);
    int position = 0;
    for (auto const& child : container->readerWriter().registry()) {
        auto const refuseChild = [&](auto const&... ending) {
            return refuse("Could not get ", word, ' ', child->name(), " of ", Unit<Target>::noun, ' ', name, ending...);
        };
        Target const* const view = Unit<Target>::viewOf(*child);
        if (!view)
            return refuseChild(" from Lua: ", word, " name not recognized.");
        auto const getter = lookUp(Unit<Target>::getters(), view->propertyType());
        if (!getter)
            return refuseChild(": ", unsupported(view->propertyType()));

        luabind::object value = nil(state);
        bool const converted = getter(state, child->name(), view, value);
        result[keyOf(*child, ++position)] = value;
        if (!converted)
            return refuseChild(": ", mismatch);
    }
    return true;
}

inline constexpr auto byPosition = [](DtReaderWriter const&, int position) { return position; };
inline constexpr auto byName = [](DtReaderWriter const& child, int) { return child.name(); };

/// Converts any target that has a getter.
template <class Target>
bool get(lua_State* state, Target const& target, luabind::object& result)
{
    DtString const& name = target.propertyName();
    auto const getter = lookUp(Unit<Target>::getters(), target.propertyType());
    if (!getter)
        return cannotGet<Target>(name, unsupported(target.propertyType()));
    // A finalizer could change the children while they are being gone through.
    std::optional<CollectorPause> pause;
    if (!target.readerWriter().registry().empty())
        pause.emplace(state);
    return getter(state, name, &target, result) || cannotGet<Target>(name, mismatch);
}

/// Sets any target that has a setter, and leaves the others to withoutSetter().
template <class Target, class WithoutSetter>
bool set(luabind::object const& value, Target& target, WithoutSetter withoutSetter)
{
    DtString const& name = target.propertyName();
    if (refusesNesting<Target>(name, value))
        return false;
    // A finalizer could change the target, or the table that has just been found fit.
    std::optional<CollectorPause> pause;
    if (isTable(value))
        pause.emplace(value.interpreter());
    auto const setter = lookUp(Unit<Target>::setters(), target.propertyType());
    if (!setter)
        return withoutSetter();
    return setter(name, value, &target) || cannotSet<Target>(name, mismatch);
}

} // namespace zyrLua::convert
