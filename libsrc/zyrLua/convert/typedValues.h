// A property's value as an int, a double, a bool or a text, whichever compatible type it has. The type name that
// the caller gives is only for the line that is logged when the property has none of those.
#pragma once

#include "host/model/values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zyrLua {

enum class ValueGroup { Other, Integer, Unsigned, Real, Boolean, String, ObjectName };

ValueGroup valueGroupOf(DtString const& propertyType);
void logNotConvertible(char const* operation, DtPropertyInterface const& property, DtString const& typeName);

/// The int that stores a number's whole part in a reader-writer of that type. Empty when the type cannot hold it.
std::optional<int> integerFor(DtString const& type, double number);

/// A number as another kind of number. Reals go towards zero, and to the nearest int when they are beyond all.
template <class To, class From>
To numberAs(From value)
{
    if constexpr (std::is_same_v<To, int> && std::is_same_v<From, double>) {
        using Limits = std::numeric_limits<int>;
        return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
    } else {
        return static_cast<To>(value);
    }
}

/// Calls the visitor with the property's reader-writer as its own class. False when that holds nothing like a Value.
template <class Value, class Property, class Visitor>
bool visitValue(Property& property, Visitor visitor)
{
    auto const visitAs = [&]<class Rw>(std::type_identity<Rw>) {
        using Target = std::conditional_t<std::is_const_v<Property>, Rw const, Rw>;
        auto* const typed = dynamic_cast<Target*>(&property.readerWriter());
        if (typed)
            visitor(*typed);
        return typed != nullptr;
    };

    ValueGroup const group = valueGroupOf(property.propertyType());
    if constexpr (std::is_arithmetic_v<Value>) {
        if (group == ValueGroup::Integer || (group == ValueGroup::Unsigned && std::is_same_v<Value, int>))
            return visitAs(std::type_identity<DtRwInt>());
        if (group == ValueGroup::Real)
            return visitAs(std::type_identity<DtRwReal>());
        return group == ValueGroup::Boolean && visitAs(std::type_identity<DtRwBoolean>());
    } else {
        bool const isText =
            group == ValueGroup::String || (group == ValueGroup::ObjectName && std::is_same_v<Value, DtString>);
        return isText && visitAs(std::type_identity<DtRwString>());
    }
}

template <class Value>
std::optional<Value> propertyValue(DtPropertyInterface const* property, DtString const& typeName)
{
    std::optional<Value> value;
    auto const read = [&value](auto const& rw) {
        if constexpr (std::is_arithmetic_v<Value>)
            value = numberAs<Value>(rw.value());
        else
            value = rw.value();
    };
    if (!visitValue<Value>(*property, read))
        logNotConvertible("propertyValue", *property, typeName);
    return value;
}

template <class Value>
bool setPropertyValue(DtPropertyInterface* property, Value const& value, DtString const& typeName)
{
    auto const write = [&value](auto& rw) {
        if constexpr (std::is_arithmetic_v<Value>)
            rw.setValue(numberAs<std::remove_cvref_t<decltype(rw.value())>>(value));
        else
            rw.setValue(value);
    };
    bool const stored = visitValue<Value>(*property, write);
    if (!stored)
        logNotConvertible("setPropertyValue", *property, typeName);
    return stored;
}

/// What the logged lines call each type.
template <class Value>
constexpr char const* valueTypeName = "std::string";
template <>
inline constexpr char const* valueTypeName<int> = "int";
template <>
inline constexpr char const* valueTypeName<double> = "double";
template <>
inline constexpr char const* valueTypeName<bool> = "bool";
template <>
inline constexpr char const* valueTypeName<DtString> = "DtString";

inline bool setPropertyValue(DtPropertyInterface* property, std::string const& value)
{
    return setPropertyValue(property, value, valueTypeName<std::string>);
}

/// Empty, and nothing logged, when the item has no such field.
template <class Value>
std::optional<Value> fieldValue(DtPropertyInterface const* item, DtString const& fieldName)
{
    DtPropertyInterface const* const field = item->findPropertyInterface(fieldName);
    return field ? propertyValue<Value>(field, valueTypeName<Value>) : std::nullopt;
}

} // namespace zyrLua
