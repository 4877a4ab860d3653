/*
 * Writes text as escaped fields ending in ";" and reads values back from the front of the buffer.
 * The string overload of read finds and removes a field; the other overloads take their text from
 * it and parse that. Fields carry no type or name, so they must be read in the order in which they
 * were written.
 */
#include "host/messages/bufferSerialize.h"

#include <functional>

namespace DtBufferSerialize::detail {
namespace {

// Leaves the value alone on failure. A field that is complete but does not parse has still been
// removed from the buffer.
template <class Value, class Parse>
bool readWith(Parse parse, std::string_view& buffer, Value& value)
{
    DtString text;
    std::optional<Value> const parsed = read(buffer, text) ? std::invoke(parse, text) : std::nullopt;
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

// Unlike readWith, this overwrites its target even on failure, with zeros.
template <class Triple>
bool readTriple(std::string_view& buffer, Triple& triple)
{
    DtVector64 vector = DtVector64::Zero();
    bool const isRead = read(buffer, vector);
    triple = {vector.x(), vector.y(), vector.z()};
    return isRead;
}

} // namespace

void write(DtString& buffer, std::string const& text)
{
    // A zero byte is escaped too, so that the buffer survives as a C string.
    buffer += DtEscapeField(text, {";\0", 2}) + ';';
}

bool read(std::string_view& buffer, std::string& text)
{
    // The first ";" is the end of the field, since write escapes those within the text. From
    // "ab;12;" this takes "ab" and leaves "12;".
    std::size_t const end = buffer.find(';');
    if (end == std::string_view::npos)
        return false;
    text = DtUnescapeField(buffer.substr(0, end));
    buffer.remove_prefix(end + 1);
    return true;
}

bool read(std::string_view& buffer, bool& value)
{
    return readWith(&DtString::toBool, buffer, value);
}

bool read(std::string_view& buffer, int& value)
{
    return readWith(&DtString::toInt, buffer, value);
}

bool read(std::string_view& buffer, unsigned& value)
{
    return readWith(&DtString::toUInt, buffer, value);
}

bool read(std::string_view& buffer, double& value)
{
    return readWith(&DtString::toDouble, buffer, value);
}

bool read(std::string_view& buffer, DtUUID& uuid)
{
    return readWith([](DtString const& text) { return std::optional(DtUUID(text)); }, buffer, uuid);
}

bool read(std::string_view& buffer, DtVector64& vector)
{
    return readWith(DtVectorFromString, buffer, vector);
}

bool read(std::string_view& buffer, DtTaitBryan& angles)
{
    return readTriple(buffer, angles);
}

bool read(std::string_view& buffer, DtLocation3D& location)
{
    return readTriple(buffer, location);
}

} // namespace DtBufferSerialize::detail
