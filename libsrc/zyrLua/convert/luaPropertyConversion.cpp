/*
 * Copies values between Lua objects and the properties in a container, in both directions. The
 * functions that take a name look up the property, or the list or map and then an item in it by
 * key or position. Reads of what was found end in propertyToLua(), and writes to it in
 * setPropertyFromLua(), which pass it to the shared get() and set(). Records come back into
 * setPropertyFromLua() for each field, so nested values take the same path. Failure is returned as
 * false, and what was stored before it stays.
 */
#include "convert/luaPropertyConversion.h"

#include "convert/propertyItems.h"
#include "convert/propertyTables.h"

#include <utility>

namespace zyrLua {
namespace {

using namespace convert;
using Property = DtPropertyInterface;

/// One call with a mistaken index must not be able to fill the host's memory.
constexpr std::size_t mostItemsAtOnce = 1'000'000;

constexpr char badContainer[] = "bad DtRwProperties pointer or Lua object.";
constexpr char unknownName[] = "property name not recognized.";
constexpr char givingNil[] = "  Creating nil luabind object";

// A property of another class gives null through the cast, so callers report it just as they do a
// name that is not there.
template <class List, class Container>
List* findProperty(Container* container, DtString const& name)
{
    return dynamic_cast<List*>(container->findPropertyRw(name));
}

// A map is a list too, so the first two find both.
constexpr auto findListProperty = findProperty<DtRwPropertiesList, DtRwProperties>;
// The const instances match the signature that listToRead() takes, and make it deduce a const
// list, so a read cannot change the container.
constexpr auto findConstListProperty = findProperty<DtRwPropertiesList const, DtRwProperties const>;
constexpr auto findMapProperty = findProperty<DtRwPropertiesMap, DtRwProperties>;
constexpr auto findConstMapProperty = findProperty<DtRwPropertiesMap const, DtRwProperties const>;

/// Null, and a warning, unless the container has such a list or map and the result can take a value.
template <class List>
List* listToRead(List* (*find)(DtRwProperties const*, DtString const&), DtString const& name,
                 DtRwProperties const* container, luabind::object const& result)
{
    if (!container || !result.is_valid()) {
        cannotGet<Property>(name, badContainer);
        return nullptr;
    }
    List* const list = find(container, name);
    if (!list)
        cannotGet<Property>(name, unknownName, givingNil);
    return list;
}

/// Null, and a warning, unless the container has such a list or map and the value can be walked.
template <class List>
List* listToWrite(List* (*find)(DtRwProperties*, DtString const&), char const* word, DtString const& name,
                  DtRwProperties* container, luabind::object const& value)
{
    if (!container || !value.is_valid()) {
        cannotSet<Property>(name, badContainer);
        return nullptr;
    }
    List* const list = find(container, name);
    if (!list)
        refuse("Could not set property ", word, ' ', name, " from Lua: ", unknownName);
    // set() checks nesting too, but setFoundItem() makes a new item before it gets that far.
    // Checking here refuses an unfit table while the list still has its old items.
    return list && !refusesNesting<Property>(name, value) ? list : nullptr;
}

// A null item is a miss: it gets a verbose line instead of a warning, and the result keeps what
// the caller had put in it.
bool itemToLua(lua_State* state, char const* word, DtString const& name, Property const* item, char const* miss,
               luabind::object& result)
{
    if (!item)
        DtVerbose << "Could not get item from " << word << " property " << name << ": " << miss << givingNil << '\n';
    return item && propertyToLua(state, item, result);
}

constexpr char unknownKey[] = "item key value not found.";

// Null is what an addItem() returns when it could not make an item, and it becomes a plain false
// here.
bool setItem(luabind::object const& value, DtReaderWriter* item)
{
    return item && setPropertyFromLua(value, item->property());
}

/// Sets or removes the item that was found, or sets the one that addItem() makes in its place.
template <class AddItem>
bool setFoundItem(DtRwPropertiesList& list, Property const* found, luabind::object const& value, AddItem addItem)
{
    // Nil asks for removal, and any other value is stored. addItem() is called only for a value
    // that is not nil and has no item yet, so nil under an unknown key never creates one.
    if (!isNil(value))
        // The searches are const for the getters' sake. This list is ours to change.
        return found ? setPropertyFromLua(value, const_cast<Property*>(found)) : setItem(value, addItem());
    if (found)
        list.removeProperty(*found);
    else
        DtVerbose << "Could not remove item from property " << list.name() << " from Lua: item not found.\n";
    return found != nullptr;
}

} // namespace

bool propertyToLua(lua_State* state, Property const* property, luabind::object& result)
{
    if (!property || !result.is_valid())
        return refuse("Could not get property: bad DtPropertyInterface pointer or Lua object.");
    return get(state, *property, result);
}

bool namedPropertyToLua(lua_State* state, DtString const& name, DtRwProperties const* container,
                        luabind::object& result)
{
    if (!container || !result.is_valid())
        return cannotGet<Property>(name, badContainer);
    Property const* const property = container->findPropertyInterface(name);
    if (!property)
        DtVerbose << "Could not get property " << name << ": " << unknownName << givingNil << '\n';
    return property && propertyToLua(state, property, result);
}

// The index is passed on by reference to findListItem(). If the list is refused, that call is not
// made and the caller's index is unchanged.
bool listItemByKeyToLua(lua_State* state, DtString const& name, luabind::object const& key,
                        DtRwProperties const* container, luabind::object& result, int& index)
{
    auto const* const list = listToRead(findConstListProperty, name, container, result);
    return list && itemToLua(state, "list", name, findListItem(list, key, index), unknownKey, result);
}

bool listItemByIndexToLua(lua_State* state, DtString const& name, int index, DtRwProperties const* container,
                          luabind::object& result)
{
    // Positions count from 1, as in Lua. A smaller one returns false without a message, before the
    // container is looked at.
    auto const* const list = index < 1 ? nullptr : listToRead(findConstListProperty, name, container, result);
    if (!list)
        return false;
    // With two items, index 2 reads registry()[1], while index 3 gives null and is logged as out
    // of range. The test must come before the subscript.
    Property const* const item =
        std::cmp_greater(index, list->size()) ? nullptr : list->registry()[index - 1].property();
    return itemToLua(state, "list", name, item, "item index out of range.", result);
}

bool mapItemToLua(lua_State* state, DtString const& name, luabind::object const& key, DtRwProperties const* container,
                  luabind::object& result)
{
    auto const* const map = listToRead(findConstMapProperty, name, container, result);
    return map && itemToLua(state, "map", name, findMapItem(map, key), unknownKey, result);
}

bool setPropertyFromLua(luabind::object const& value, Property* property)
{
    if (!property || !value.is_valid())
        return refuse("Could not set property from Lua: bad DtPropertyInterface pointer or Lua object.");

    // The lambda runs only when the property's type has no setter in the table. By then set() has
    // checked the nesting and, for a table, paused the collector.
    return set(value, *property, [&] {
        auto* const record = dynamic_cast<DtRwProperties*>(property);
        // A record without fields has nothing that a table could fill, so it is reported as an
        // unsupported type.
        if (!record || record->size() == 0)
            return cannotSet<Property>(property->propertyName(), unsupported(property->propertyType()));
        // The fields are set one by one through this same function, so a field may itself be a
        // record. The first that fails ends the walk, and those before it keep their new values.
        return setRecord<Property>(value, *record, [](DtString const&, luabind::object const& entry, Property* field) {
            return setPropertyFromLua(entry, field);
        });
    });
}

bool setNamedPropertyFromLua(DtString const& name, luabind::object const& value, DtRwProperties* container)
{
    if (!container || !value.is_valid())
        return cannotSet<Property>(name, badContainer);
    Property* const property = container->findPropertyInterface(name);
    return property ? setPropertyFromLua(value, property) : cannotSet<Property>(name, unknownName);
}

bool setOrAddNamedPropertyFromLua(DtString const& name, luabind::object const& value, DtRwProperties* container)
{
    if (!container || !value.is_valid())
        return refuse("Could not set or add property ", name, " from Lua: ", badContainer);
    // An existing property is converted to by its own type. The Lua type of the value matters only
    // when a property has to be created.
    if (Property* const property = container->findPropertyInterface(name))
        return setPropertyFromLua(value, property);

    auto const creator = lookUp(propertyCreatorMap(), typeOf(value));
    if (!creator)
        return refuse("Could not add property ", name, " from Lua: Lua type (", typeOf(value), ") not supported.");
    // The nesting is checked before the creator is given the table. A null from the creator counts
    // as failure.
    return !refusesNesting<Property>(name, value) && creator(name, value, container) != nullptr;
}

bool setListItemByKeyFromLua(DtString const& name, luabind::object const& key, luabind::object const& value,
                             DtRwProperties* container)
{
    auto* const list = listToWrite(findListProperty, "list", name, container, value);
    int index = 0;
    // The key serves only to find an item. appendItem() is given just the list, so a new item does
    // not learn the key it was asked for under.
    return list && setFoundItem(*list, findListItem(list, key, index), value, [list] { return appendItem(*list); });
}

// Nil does not remove an item here, unlike in the setters by key: it goes to the converter like
// any other value.
bool setListItemByIndexFromLua(DtString const& name, int index, luabind::object const& value, DtRwProperties* container)
{
    auto* const list = index < 1 ? nullptr : listToWrite(findListProperty, "list", name, container, value);
    if (!list)
        return false;
    auto const size = static_cast<std::size_t>(index);
    if (size <= list->size())
        return setItem(value, &list->registry()[size - 1]);
    // A new item of a map would have no key of its own, only its prototype's, which an item may hold already.
    if (dynamic_cast<DtRwPropertiesMap const*>(list))
        return cannotSet<Property>(name, "index ", index,
                                   " lies beyond the end of the map, and a new item needs a key.");
    // The return above leaves only positions past the end, so the unsigned subtraction cannot
    // wrap. For a list of 2, index 1000002 asks for exactly a million items and is let through,
    // and 1000003 is refused.
    if (size - list->size() > mostItemsAtOnce)
        return cannotSet<Property>(name, "index ", index, " lies too far beyond the end of the list.");

    // Each item added on the way gets the value, not just the last: index 5 on a list of 2 sets
    // items 3, 4 and 5 alike. If one fails, the items already appended remain.
    while (list->size() < size) {
        if (!setItem(value, appendItem(*list)))
            return false;
    }
    return true;
}

bool setMapItemFromLua(DtString const& name, luabind::object const& key, luabind::object const& value,
                       DtRwProperties* container)
{
    auto* const map = listToWrite(findMapProperty, "map", name, container, value);
    // The key is turned into an item name only when a new item is needed. An empty name is
    // refused, and the null returned then makes setItem() report failure.
    return map && setFoundItem(*map, findMapItem(map, key), value, [&]() -> DtReaderWriter* {
               if (DtString const itemName = mapKeyFromLua(map, key); !itemName.empty())
                   return map->clonePrototype(itemName);
               refuseKey(*map);
               return nullptr;
           });
}

} // namespace zyrLua
