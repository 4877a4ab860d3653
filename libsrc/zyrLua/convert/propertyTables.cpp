/*
 * Moves property values between Lua and the host's properties, choosing the converter by the
 * reader-writer's type name. Tables are handled recursively: a list, map or structure setter hands
 * a child's value back to a setter from the same table, so nested Lua tables need no code of their
 * own. List and map setters make the property hold as many items as the table has entries, reusing
 * existing items where they can. They write as they go, so a value refused halfway leaves the
 * earlier ones stored.
 */
#include "convert/propertyTables.h"

#include "convert/propertyItems.h"

#include <unordered_set>

namespace zyrLua {
namespace {

using namespace convert;
using Property = DtPropertyInterface;

// An item without a property view gets no setter and is refused in the same way as an item whose
// type has none. The value may itself be a table, in which case the setter found here is the one
// for structures, lists or maps and the recursion goes one level down.
bool setListItem(DtReaderWriter& item, luabind::object const& value)
{
    auto const setter = item.property() ? lookUp(propertySetterMap(), item.readerWriterType()) : nullptr;
    if (!setter)
        return refuse("Could not set list field of property ", item.readerWriterType());
    return setter(item.name(), value, item.property());
}

// Stores the values by position in the order in which Pairs gives them; the table's keys play no
// part. With three items and the table {7, 8}, the first two are overwritten and the third is cut
// off. With one item and three values, two copies of the prototype are appended.
bool setListItems(DtRwPropertiesList& list, luabind::object const& table)
{
    unsigned count = 0;
    bool stored = true;
    for (auto const& [key, value] : Pairs(table)) {
        DtReaderWriter* const item = count < list.size() ? &list.registry()[count] : appendItem(list);
        if (!item)
            return false;
        // The name is the position from 0, rewritten even for a reused item so that names and
        // positions agree. The count goes up before the value is stored, so an item whose value is
        // refused still survives the truncation below, and the items after it do not.
        item->setName(DtString(count++));
        stored = setListItem(*item, value);
        if (!stored)
            break;
    }
    list.registry().truncate(count);
    return stored;
}

/// False, and a warning, unless each of the table's keys names an item of its own.
bool takesKeys(DtRwPropertiesMap const& map, luabind::object const& table)
{
    // Holds the names of number keys alone. A text key needs no entry, since a number that shares
    // its name finds it in the table: if the number 1 is named "1", the raw lookup of "1" meets
    // the text key. The lookup is raw so that a metamethod cannot supply a value that is no entry.
    std::unordered_set<DtString> numbers;
    for (auto const& [key, value] : Pairs(table)) {
        DtString const name = keyText(map, key);
        if (name.empty())
            return refuseKey(map);
        // Of two keys that have one name, at least one is a number.
        if (typeOf(key) == LUA_TNUMBER && (!numbers.insert(name).second || !isNil(luabind::rawget(table, name))))
            return refuse("Could not set property map ", map.name(), " from Lua: ", collision(name));
    }
    return true;
}

/// Appends a copy of the item that had this name, since a structure keeps the fields that a table leaves out.
/// A new name takes the prototype, or without one the item that had the position. Null when there is neither.
DtReaderWriter* appendMapItem(DtRwPropertiesMap& map, DtString const& name, DtReaderWriterRegistry const& former)
{
    // The search goes through the former items because the live registry has by now been cut down
    // to those already placed.
    DtReaderWriter const* model = former.find(name);
    // The map's size is the position that the new item will take. If the former items were a and
    // b, nothing is placed yet and the key is x, then x becomes a copy of a. The size check keeps
    // the index inside the former items.
    if (!model && !map.prototype() && map.size() < former.size())
        model = &former[map.size()];
    return model ? &map.registry().add(DtReaderWriter::factory().copy(name, *model)) : map.clonePrototype(name);
}

// Writes in place while the keys match the items in order, and rebuilds the rest from a copy after
// the first mismatch. With items a, b, c and the keys a, c, the first is overwritten; at c the
// item in place is b, so the items are copied, the map is cut to a, and c is appended from the
// copy. Item b is gone.
bool setMapItems(DtRwPropertiesMap& map, luabind::object const& table)
{
    DtReaderWriterRegistry& items = map.registry();
    // Nothing is copied for as long as the keys come in the items' order.
    std::optional<DtReaderWriterRegistry> former;
    std::size_t count = 0;
    bool stored = true;
    for (auto const& [key, value] : Pairs(table)) {
        DtString const name = keyText(map, key);
        // The size is compared first, so that no item is read past the end when the table has more
        // keys than the map. The copy has to be taken before the truncation, which removes the
        // items that appendMapItem looks for.
        if (!former && (count == items.size() || items[count].name() != name)) {
            former = items;
            items.truncate(count);
        }
        DtReaderWriter* const item = former ? appendMapItem(map, name, *former) : &items[count];
        ++count;
        stored = item && setListItem(*item, value);
        if (!stored)
            break;
    }
    // Matters when the keys matched to the end of the table: items a, b, c with the key a alone
    // lose b and c here. An empty table empties the map.
    items.truncate(count);
    return stored;
}

// True as well when there are no entries, so an empty table becomes a structure in addField below.
// A text such as "1" counts as a name, since the key's Lua type decides and not its content.
bool hasOnlyNames(luabind::object const& table)
{
    for (auto const& [key, value] : Pairs(table)) {
        if (typeOf(key) != LUA_TSTRING)
            return false;
    }
    return true;
}

bool setPropertyStructureFromLua(DtString const& name, luabind::object const& table, Property* property)
{
    if (!isTable(table))
        return cannotSet<Property>(name, expecting("a table"));
    // The cast also gives null for a null property, which is then refused like one of the wrong
    // class.
    auto* const structure = dynamic_cast<DtRwProperties*>(property);
    if (!structure)
        return cannotSet<Property>(name, "incorrect property type. Expecting a structure or list.");

    auto const addField = [&](DtString const& fieldName, luabind::object const& value) -> DtReaderWriter* {
        // An empty structure would have no place for numbered values.
        if (!hasOnlyNames(value)) {
            // The creator puts the new property into the structure itself, so it must not be added
            // again here, unlike the field made by the factory below.
            Property* const field = propertyCreatorMap().at(LUA_TTABLE)(fieldName, value, structure);
            return field ? &field->readerWriter() : nullptr;
        }
        char const* const type = isTable(value) ? DtRwProperties::typeName : fieldTypeFor(value);
        // A field without a property view is dropped rather than added, since its value could not
        // be set afterwards. The registry takes over ownership, and the pointer returned is to the
        // field that it holds.
        if (auto field = DtRwProperties::propertyFactory().create(type, fieldName); field && field->property())
            return &structure->registry().add(std::move(field));
        refuse("Could not set field ", fieldName, " of type ", type, " of property ", name,
               " from Lua: field did not exist and could not be created.");
        return nullptr;
    };
    return setStructure<Property>(name, table, structure->registry(), addField);
}

// The items' keys depend on the container: names for a map with text keys, numbers read back from
// the names for other maps, positions for a list. Anything else yields an empty table and a
// warning, and still returns true.
bool propertyListOrMapToLua(lua_State* state, DtString const& name, Property const* property, luabind::object& result)
{
    auto const getItems = [&](auto keyOf) { return getChildren(state, name, property, result, "item", keyOf); };

    if (auto const* const map = dynamic_cast<DtRwPropertiesMap const*>(property)) {
        if (map->keyIsString())
            return getItems(byName);
        return getItems([map](DtReaderWriter const& item, int) {
            // Items are stored under text names, so a number key has to be parsed from its name:
            // "12" in a map with int keys gives 12. A double holds an int exactly, so one return
            // type serves both kinds of key.
            double const key = map->keyIsInt() ? item.name().leadingInt() : item.name().leadingDouble();
            // No table takes NaN as a key, so it reads as any other name that is no number.
            return std::isnan(key) ? 0 : key;
        });
    }
    if (dynamic_cast<DtRwPropertiesList const*>(property))
        return getItems(byPosition);

    result = luabind::newtable(state);
    refuse("Could not set property ", name, " of type ", property->propertyType(), " from a list.");
    return true;
}

bool propertyStructureToLua(lua_State* state, DtString const& name, Property const* property, luabind::object& result)
{
    return dynamic_cast<DtRwProperties const*>(property) && getChildren(state, name, property, result, "field", byName);
}

// These give names to instantiations of the shared converter templates for properties, so that the
// tables below can hold them as plain function pointers.
constexpr auto setPropertyStringFromLua = setString<Property>;
constexpr auto setPropertyUUIDFromLua = setUUID<Property>;
constexpr auto setPropertyIntFromLua = setInteger<Property>;
constexpr auto setPropertyRealFromLua = setNumber<Property, double>;
constexpr auto setPropertyBooleanFromLua = setNumber<Property, bool>;
constexpr auto setPropertyEntityTypeFromLua = setEntityType<Property>;
constexpr auto setPropertyObjectTypeFromLua = setObjectType<Property>;
constexpr auto setPropertyVectorListFromLua = setVectors<Property, Vertices>;
constexpr auto setPropertyOffsetVectorListFromLua = setVectors<Property, Offsets>;

constexpr auto propertyStringToLua = getValue<Property, DtString>;
constexpr auto propertyIntToLua = getValue<Property, int>;
constexpr auto propertyRealToLua = getValue<Property, double>;
constexpr auto propertyBooleanToLua = getValue<Property, bool>;
constexpr auto propertyEntityTypeToLua = getTypeText<Property, DtRwEntityType>;
constexpr auto propertyObjectTypeToLua = getTypeText<Property, DtRwObjectType>;
constexpr auto propertyVectorListToLua = getVectors<Property, Vertices>;
constexpr auto propertyOffsetVectorListToLua = getVectors<Property, Offsets>;

} // namespace

// The keys are checked in full before the first item is touched, because setMapItems changes the
// map as it goes. A table with colliding keys therefore leaves the map as it was.
bool setPropertyListOrMapFromLua(DtString const& name, luabind::object const& table, Property* property)
{
    if (!isTable(table))
        return cannotSet<Property>(name, expecting("a table"));
    if (auto* const map = dynamic_cast<DtRwPropertiesMap*>(property))
        return takesKeys(*map, table) && setMapItems(*map, table);
    auto* const list = dynamic_cast<DtRwPropertiesList*>(property);
    return list && setListItems(*list, table);
}

Table<PropertySetterFunction> const& propertySetterMap()
{
    // Built at the first call. Building it stores pointers and runs none of the setters, so the
    // setters may call this function again for nested values.
    static auto const thePropertySetterMap =
        Converters<PropertySetterFunction>{
            .string = setPropertyStringFromLua,
            .objectName = setPropertyUUIDFromLua,
            .uuid = setPropertyUUIDFromLua,
            .integer = setPropertyIntFromLua,
            .real = setPropertyRealFromLua,
            .boolean = setPropertyBooleanFromLua,
            .structure = setPropertyStructureFromLua,
            .listOrMap = setPropertyListOrMapFromLua,
            .entityType = setPropertyEntityTypeFromLua,
            .objectType = setPropertyObjectTypeFromLua,
            .vectorList = setPropertyVectorListFromLua,
            .offsetVectorList = setPropertyOffsetVectorListFromLua,
        }
            .byTypeName();
    return thePropertySetterMap;
}

// Not the mirror image of the setters: an object name is written through the UUID setter but read
// as plain text, and a uuid has no getter here.
Table<PropertyGetterFunction> const& propertyGetterMap()
{
    static auto const thePropertyGetterMap =
        Converters<PropertyGetterFunction>{
            .string = propertyStringToLua,
            .objectName = propertyStringToLua,
            .uuid = nullptr,
            .integer = propertyIntToLua,
            .real = propertyRealToLua,
            .boolean = propertyBooleanToLua,
            .structure = propertyStructureToLua,
            .listOrMap = propertyListOrMapToLua,
            .entityType = propertyEntityTypeToLua,
            .objectType = propertyObjectTypeToLua,
            .vectorList = propertyVectorListToLua,
            .offsetVectorList = propertyOffsetVectorListToLua,
        }
            .byTypeName();
    return thePropertyGetterMap;
}

} // namespace zyrLua
