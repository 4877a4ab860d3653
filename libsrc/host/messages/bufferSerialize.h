// Values in a character buffer, one after the other. Each ends with ";", so a buffer that is cut short never reads.
//
// A record takes part by listing its members: static auto fields(auto& self) { return std::tie(self.a, self.b); }
#pragma once

#include "host/geo/location.h"
#include "host/util/uuid.h"

#include <list>
#include <map>
#include <tuple>

namespace DtBufferSerialize {

template <class... Values>
void encode(DtString& buffer, Values const&... values);
/// Takes them from the front of the buffer. False, with some of them overwritten, when it holds something else.
template <class... Values>
[[nodiscard]] bool decode(std::string_view& buffer, Values&... values);

namespace detail {

template <class Value>
concept Record = requires(Value value)
{
    Value::fields(value);
};
template <class Value>
concept Collection = requires(Value value)
{
    value.insert(value.end(), *value.begin());
}
&&!std::derived_from<Value, std::string>;

template <class Container>
struct Element : std::type_identity<typename Container::value_type> {
};
template <class Key, class Value>
struct Element<std::map<Key, Value>> : std::type_identity<std::pair<Key, Value>> {
};

void write(DtString& buffer, std::string const& text);
bool read(std::string_view& buffer, std::string& text);
bool read(std::string_view& buffer, bool& value);
bool read(std::string_view& buffer, int& value);
bool read(std::string_view& buffer, unsigned& value);
bool read(std::string_view& buffer, double& value);
bool read(std::string_view& buffer, DtUUID& uuid);
bool read(std::string_view& buffer, DtVector64& vector);
bool read(std::string_view& buffer, DtTaitBryan& angles);
bool read(std::string_view& buffer, DtLocation3D& location);

template <class Value>
void write(DtString& buffer, Value const& value)
{
    if constexpr (std::is_arithmetic_v<Value> || std::same_as<Value, DtString>) {
        write(buffer, std::string(DtString(value)));
    } else if constexpr (std::same_as<Value, DtVector64>) {
        write(buffer, DtVectorToString(value));
    } else if constexpr (std::same_as<Value, DtUUID> || std::same_as<Value, DtTaitBryan>) {
        write(buffer, value.string());
    } else if constexpr (std::same_as<Value, DtLocation3D>) {
        write(buffer, value.serialize());
    } else if constexpr (Record<Value>) {
        std::apply([&](auto const&... fields) { encode(buffer, fields...); }, Value::fields(value));
    } else if constexpr (Collection<Value>) {
        write(buffer, static_cast<int>(value.size()));
        for (auto const& element : value)
            write(buffer, element);
    } else {
        encode(buffer, value.first, value.second);
    }
}

template <Record Value>
bool read(std::string_view& buffer, Value& record)
{
    return std::apply([&](auto&... fields) { return decode(buffer, fields...); }, Value::fields(record));
}

template <class First, class Second>
bool read(std::string_view& buffer, std::pair<First, Second>& pair)
{
    return decode(buffer, pair.first, pair.second);
}

/// Grows with what it reads, never by the count.
template <Collection Value>
bool read(std::string_view& buffer, Value& collection)
{
    collection.clear();
    unsigned count = 0;
    if (!read(buffer, count))
        return false;
    for (; count > 0; --count) {
        typename Element<Value>::type element;
        if (!decode(buffer, element))
            return false;
        collection.insert(collection.end(), std::move(element));
    }
    return true;
}

} // namespace detail

template <class... Values>
void encode(DtString& buffer, Values const&... values)
{
    (detail::write(buffer, values), ...);
}

template <class... Values>
bool decode(std::string_view& buffer, Values&... values)
{
    return (detail::read(buffer, values) && ...);
}

} // namespace DtBufferSerialize
