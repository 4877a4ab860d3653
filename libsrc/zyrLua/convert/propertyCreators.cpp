/*
 * Creates a property under a parent when only a Lua value is given to tell its type.
 * propertyCreatorMap selects the creator by Lua type; scalars go straight into the parent's
 * registry, and tables are first sorted into list, map or structure. Container entries are added
 * through setOrAddNamedPropertyFromLua, which derives their types from their values in turn. Each
 * creator returns a pointer to a property that the parent owns, or null after a refusal, and a
 * refused table leaves the parent as it was.
 */
#include "convert/luaPropertyConversion.h"
#include "convert/propertyTables.h"

#include <utility>

namespace zyrLua {
namespace {

using namespace convert;

// Always returns null, so that a creator can report and fail in one return statement.
DtPropertyInterface* cannotCreate(DtString const& name, std::string const& reason)
{
    refuse("Could not create property ", name, " from Lua: ", reason);
    return nullptr;
}

template <class Property, class Value>
DtPropertyInterface* createScalar(DtString const& name, std::optional<Value> const& value, DtRwProperties* parent,
                                  char const* expected)
{
    // An empty optional means that the Lua value did not convert. Nothing is added to the parent
    // then, and expected completes the message.
    return value ? &parent->registry().emplace<Property>(name, *value) : cannotCreate(name, expecting(expected));
}

DtPropertyInterface* createPropertyFromLuaBoolean(DtString const& name, luabind::object const& value,
                                                  DtRwProperties* parent)
{
    return createScalar<DtRwPropertyBoolean>(name, valueOf<bool>(value), parent, "a boolean");
}

DtPropertyInterface* createPropertyFromLuaNumber(DtString const& name, luabind::object const& value,
                                                 DtRwProperties* parent)
{
    // Every number becomes a real property, even a whole one such as 3, because the value alone
    // does not say that an integer was meant.
    return createScalar<DtRwPropertyReal>(name, valueOf<double>(value), parent, "a number");
}

DtPropertyInterface* createPropertyFromLuaString(DtString const& name, luabind::object const& value,
                                                 DtRwProperties* parent)
{
    return createScalar<DtRwPropertyString>(name, textOrIdentifierOf(value), parent, "a string or UUID");
}

DtPropertyInterface* createPropertyFromLuaUserData(DtString const& name, luabind::object const& value,
                                                   DtRwProperties* parent)
{
    // The string creator also accepts a script object and stores its identifier as text, so the
    // new property is a string and holds no link to the object.
    if (instanceOf<DtScriptZyrObject>(value))
        return createPropertyFromLuaString(name, value, parent);
    // Userdata of another class is told that a SimObject was expected; a value that is not
    // userdata at all is told that user data was.
    return cannotCreate(name, expecting(typeOf(value) == LUA_TUSERDATA ? "SimObject" : "user data"));
}

/// The messages call the new child by the given words.
bool addChild(DtRwProperties& container, char const* words, DtString const& childName, luabind::object const& value)
{
    return setOrAddNamedPropertyFromLua(childName, value, &container) ||
           refuse("Could not create ", words, ' ', childName, " of property ", container.name(), " from Lua.");
}

/// The same for a name that a key has given, which another key may have given too.
bool addEntry(DtRwProperties& container, char const* words, DtString const& childName, luabind::object const& value)
{
    // Without this test a second key with the same name would silently overwrite the first entry,
    // because addChild sets a property that exists. The null from cannotCreate converts to false.
    if (container.findPropertyRw(childName))
        return cannotCreate(container.name(), collision(childName));
    return addChild(container, words, childName, value);
}

// A container joins its parent only once it is whole.

DtPropertyInterface* adoptList(std::unique_ptr<DtRwPropertiesList> list, DtRwProperties* parent)
{
    // The first item becomes the pattern for later ones. This needs at least one item, which holds
    // because createPropertyFromLuaTable turns away empty tables before a list or map is built.
    // Maps come through here too.
    list->setPrototype(list->registry()[0]);
    return &parent->registry().add(std::move(list));
}

DtPropertyInterface* createListPropertyFromLuaTable(DtString const& name, luabind::object const& table,
                                                    DtRwProperties* parent)
{
    auto list = std::make_unique<DtRwPropertiesList>(name);
    int index = 0;
    // Items are named 1, 2, 3 in the order in which Pairs yields them, and the keys are not read.
    // An early return destroys the unfinished list.
    for (auto const& [key, value] : Pairs(table)) {
        if (!addChild(*list, "list item with index", DtString(++index), value))
            return nullptr;
    }
    return adoptList(std::move(list), parent);
}

DtPropertyInterface* createMapPropertyFromLuaTable(DtString const& name, luabind::object const& table,
                                                   DtRwProperties* parent)
{
    auto map = std::make_unique<DtRwPropertiesMap>(name);
    for (auto const& [key, value] : Pairs(table)) {
        auto const itemName = nameOfKey(key);
        if (!itemName)
            refuse("Could not create item in property map. Key must be a number or string.");
        else if (itemName->empty())
            return cannotCreate(name, "key is empty.");
        // A key without a name was reported above and did not return there, so it has to be
        // stopped here before itemName is dereferenced.
        if (!itemName || !addEntry(*map, "map item", *itemName, value))
            return nullptr;
    }
    return adoptList(std::move(map), parent);
}

DtPropertyInterface* createStructurePropertyFromLuaTable(DtString const& name, luabind::object const& table,
                                                         DtRwProperties* parent)
{
    // The fields may differ in type, so a structure gets no prototype and is added directly
    // instead of through adoptList.
    auto structure = std::make_unique<DtRwPropertiesStructure>(name);
    for (auto const& [key, value] : Pairs(table)) {
        auto const fieldName = nameOfKey(key);
        if (!fieldName)
            return cannotCreate(name, "key must be a number or string.");
        if (!addEntry(*structure, "field", *fieldName, value))
            return nullptr;
    }
    return &parent->registry().add(std::move(structure));
}

/// Whether the keys, in any order, count from 1 without a gap.
bool countFromOne(std::vector<int> keys)
{
    std::ranges::sort(keys);
    // keys must not be empty, or front and back are undefined. Sorted keys 1, 2, 3 pass; 1, 3 fail
    // because the last is not the size 2; 1, 1, 3 meet both of those tests and fail only on the
    // repeated 1. cmp_equal compares the signed key with the unsigned size by value.
    return keys.front() == 1 && std::cmp_equal(keys.back(), keys.size()) &&
           std::ranges::adjacent_find(keys) == keys.end();
}

/// Values of one type make a list when they are numbered, otherwise a map. Mixed values make a structure.
DtPropertyInterface* createPropertyFromLuaTable(DtString const& name, luabind::object const& table,
                                                DtRwProperties* parent)
{
    if (!isTable(table))
        return cannotCreate(name, expecting("a table"));

    // LUA_TNONE stands for no entry seen yet. No value in a table has that type, so finding it
    // after the loop means that the table was empty.
    int valueType = LUA_TNONE;
    bool allNumbered = true;
    std::vector<int> numbers;
    for (auto const& [key, value] : Pairs(table)) {
        // The first change of Lua type settles the matter, whatever the keys are. Only the Lua
        // type counts, so a table of differently shaped tables is still of one type.
        if (valueType != LUA_TNONE && valueType != typeOf(value))
            return createStructurePropertyFromLuaTable(name, table, parent);
        valueType = typeOf(value);
        if (auto const number = valueOf<int>(key))
            numbers.push_back(*number);
        else
            allNumbered = false;
    }

    if (valueType == LUA_TNONE)
        return cannotCreate(name, "Table was empty or invalid.");
    // numbers holds at least one key here, as countFromOne requires. {10, 20} becomes a list,
    // while {[1] = 10, [3] = 20} has a gap and becomes a map, as does {a = 1, b = 2}.
    if (allNumbered && countFromOne(std::move(numbers)))
        return createListPropertyFromLuaTable(name, table, parent);
    return createMapPropertyFromLuaTable(name, table, parent);
}

} // namespace

std::map<int, PropertyCreatorFunction> const& propertyCreatorMap()
{
    // Lua types without an entry, such as functions and threads, have no creator.
    static std::map<int, PropertyCreatorFunction> const thePropertyCreatorMap{
        {LUA_TSTRING, createPropertyFromLuaString},     {LUA_TNUMBER, createPropertyFromLuaNumber},
        {LUA_TBOOLEAN, createPropertyFromLuaBoolean},   {LUA_TTABLE, createPropertyFromLuaTable},
        {LUA_TUSERDATA, createPropertyFromLuaUserData},
    };
    return thePropertyCreatorMap;
}

} // namespace zyrLua
