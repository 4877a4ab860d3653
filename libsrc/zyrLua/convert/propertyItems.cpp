/*
 * Finds the item of a property list or map that a Lua key means. For a list, the prototype tells
 * which type the key must be converted to, and the items are then compared in order: a plain key
 * against whole items, a table against the named fields of structures. For a map, the key is
 * turned into the text under which the item is looked up, and empty text marks an unusable key.
 * The list searches also report through index, which is the position of a match only when the
 * returned pointer is not null.
 */
#include "convert/propertyItems.h"

#include "convert/converters.h"

#include <variant>

namespace zyrLua {
namespace {

using namespace convert;

/// A Lua value as what it is compared with. The order of the alternatives is the order in which fields are tested.
using Wanted = std::variant<int, double, DtString, bool>;

/// Empty when the value cannot equal one of that type.
std::optional<Wanted> wantedOf(luabind::object const& value, DtString const& type)
{
    switch (valueGroupOf(type)) {
    case ValueGroup::Integer:
        return valueOf<int>(value);
    case ValueGroup::Real:
        // A range ring item falls in the group of reals, yet it is not compared with a number, so
        // it gets no wanted value.
        return type == DtRwRangeRingItem::typeName ? std::nullopt : valueOf<double>(value);
    case ValueGroup::Boolean:
        return valueOf<bool>(value);
    case ValueGroup::String:
        return std::optional<DtString>(textOrIdentifierOf(value));
    default:
        return std::nullopt;
    }
}

template <class Matches>
DtPropertyInterface const* firstMatch(DtRwPropertiesList const& list, int& index, Matches matches)
{
    // index rises before the test, so positions count from 1, and items without a property are
    // counted though they cannot match. With three items, a match on the second leaves 2 and no
    // match leaves 3.
    index = 0;
    for (auto const& item : list.registry()) {
        ++index;
        if (item->property() && matches(item->property()))
            return item->property();
    }
    return nullptr;
}

DtPropertyInterface const* findListItemByValue(DtRwPropertiesList const& list, luabind::object const& key, int& index)
{
    index = 0;
    if (!list.prototype())
        return nullptr;
    DtString const& type = list.prototype()->propertyType();
    // The key is converted once, to the type of the prototype, and not again for each item.
    auto const wanted = wantedOf(key, type);
    if (!wanted) {
        // Any userdata is compared with texts, though only an object can equal one.
        if (typeOf(key) == LUA_TUSERDATA && valueGroupOf(type) == ValueGroup::String)
            index = static_cast<int>(list.size());
        // index is the list's size for userdata against texts, the same as after a full search
        // without a match. Other keys that do not convert leave it at 0.
        return nullptr;
    }

    auto const find = [&]<class Value>(Value const& value) {
        using Read = std::conditional_t<std::is_same_v<Value, DtString>, std::string, Value>;
        // Texts are read from the item as std::string; the other alternatives are read as their
        // own type.
        return firstMatch(list, index,
                          [&](auto const* item) { return propertyValue<Read>(item, valueTypeName<Read>) == value; });
    };
    return std::visit(find, *wanted);
}

struct Criterion {
    DtString field;
    Wanted value;

    bool holdsFor(DtPropertyInterface const* item) const
    {
        return std::visit([&]<class Value>(Value const& wanted) { return fieldValue<Value>(item, field) == wanted; },
                          value);
    }
};

void refuseCriterion(DtRwPropertiesList const& list, DtPropertyInterface const& field, luabind::object const& value)
{
    static std::map<int, char const*> const theKinds{
        {LUA_TNUMBER, "number"}, {LUA_TBOOLEAN, "boolean"}, {LUA_TSTRING, "string"}, {LUA_TUSERDATA, "string"}};
    // Userdata is called a string in the message because objects are compared by their text. For a
    // type not in the map kind is null, and the second message is used.
    char const* const kind = lookUp(theKinds, typeOf(value));
    refuse("Could not use field ", field.propertyName(), " of property ", list.name(), " as a key.\n",
           kind ? "Expected a " + field.propertyType() + " but provided value was a " + kind + "."
                : "Provided key values must be numbers or strings.");
}

DtPropertyInterface const* findListItemByFieldValues(DtRwPropertiesList const& list, luabind::object const& table,
                                                     int& index)
{
    DtPropertyInterface const* const prototype = list.prototype();
    // Only a structure has fields to compare, and the prototype stands for all items in telling
    // which fields exist and of what type.
    if (!prototype || prototype->propertyType() != DtRwPropertiesStructure::typeName)
        return nullptr;

    std::vector<Criterion> criteria;
    for (auto const& [key, value] : Pairs(table)) {
        auto const name = valueOf<DtString>(key);
        DtPropertyInterface const* const field = name ? prototype->findPropertyInterface(*name) : nullptr;
        // Keys that name no field of the prototype are passed over without a message, so {name =
        // "a", other = 1} searches by name alone when there is no field called other.
        if (!field)
            continue;
        // A value of the wrong kind is reported and left out, and the remaining fields still
        // decide the match.
        if (auto const wanted = wantedOf(value, field->propertyType()))
            criteria.push_back({field->propertyName(), *wanted});
        else
            refuseCriterion(list, *field, value);
    }
    // all_of is true for an empty range, so without this return the first item that has a property
    // would count as a match.
    if (criteria.empty())
        return nullptr;

    // Orders the tests by value type, integers first and booleans last, and then by field name.
    // The order thus does not depend on how Lua walks the table.
    std::ranges::sort(criteria, {},
                      [](Criterion const& c) { return std::pair(c.value.index(), std::string_view(c.field)); });
    return firstMatch(list, index, [&criteria](auto const* item) {
        return std::ranges::all_of(criteria, [item](Criterion const& criterion) { return criterion.holdsFor(item); });
    });
}

} // namespace

DtString keyText(DtRwPropertiesMap const& map, luabind::object const& key)
{
    if (map.keyIsString())
        return nameOfKey(key).value_or(DtString());
    auto const number = valueOf<double>(key);
    // NaN equals nothing, not even itself, so it cannot serve as a key.
    if (!number || std::isnan(*number))
        return {};
    // Adding 0 turns -0 into 0, which to Lua is the same key.
    if (map.keyIsReal())
        return DtString(*number + 0.0);
    // The number must also be acceptable as an integer; otherwise the text stays empty and the key
    // counts as unusable.
    auto const integer = integerFor(DtRwInt::typeName, *number);
    return integer ? DtString(*integer) : DtString();
}

DtString mapKeyFromLua(DtRwPropertiesMap const* map, luabind::object const& key)
{
    double const number = valueOf<double>(key).value_or(0);
    // A map keyed by strings takes whole numbers but not fractions: 2 equals its truncated value
    // and passes, 1.5 is compared with 1 and gives empty text. A key that is no number counts as 0
    // in this test and goes on to keyText.
    return map->keyIsString() && number != std::trunc(number) ? DtString() : keyText(*map, key);
}

bool refuseKey(DtRwPropertiesMap const& map)
{
    return refuse("Could not set property map ", map.name(), " from Lua: key is empty or not of the map's kind.");
}

DtPropertyInterface const* findMapItem(DtRwPropertiesMap const* map, luabind::object const& key)
{
    DtString const name = mapKeyFromLua(map, key);
    return name.empty() ? nullptr : map->findItem(name);
}

DtPropertyInterface const* findListItem(DtRwPropertiesList const* list, luabind::object const& key, int& index)
{
    // Stays -1 when a table key yields nothing to compare. The search by value resets it to 0 at
    // once.
    index = -1;
    return isTable(key) ? findListItemByFieldValues(*list, key, index) : findListItemByValue(*list, key, index);
}

DtReaderWriter* appendItem(DtRwPropertiesList& list)
{
    // The prototype supplies both type and name of the new item, so a list without one cannot grow
    // and the result is null.
    return list.prototype() ? list.clonePrototype(list.prototype()->propertyName()) : nullptr;
}

} // namespace zyrLua
