/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which ignore the
 * locale, and adds some plain text work. The strict readers want the whole text to be a number,
 * while the leading ones take what the front offers and fall back to 0. Fields escaped for a
 * separator can be joined with it and split again by tokenize before they are unescaped.
 */
#include "host/util/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

template <class Number, class... Format>
std::string textOf(Number value, Format... format)
{
    char buffer[32];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value, format...).ptr};
}

bool isSmallWholeNumber(double value)
{
    return std::abs(value) < 1e15 && value == std::trunc(value);
}

template <class Number>
std::optional<Number> wholeNumber(std::string_view text)
{
    Number value{};
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflow uses up its digits but sets the error, while 12x sets none but stops at the x,
    // so both are tested.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <class Number>
Number leadingNumber(std::string_view text)
{
    // For blanks alone the search gives npos, which min cuts to the length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars refuses a plus. In +-5 it stays, so that the result is 0 and not -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    // A failed or overflowing parse leaves the 0 in place.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

DtString::DtString(bool value) : std::string(value ? "true" : "false") {}

DtString::DtString(int value) : std::string(textOf(value)) {}

DtString::DtString(unsigned value) : std::string(textOf(value)) {}

// Without the fixed format, 100000 would become 1e+05, which is shorter.
DtString::DtString(double value)
    : std::string(isSmallWholeNumber(value) ? textOf(value, std::chars_format::fixed) : textOf(value))
{
}

DtString const& DtString::nullString()
{
    static DtString const empty;
    return empty;
}

std::optional<bool> DtString::toBool() const
{
    if (*this == "true")
        return true;
    if (*this == "false")
        return false;
    return std::nullopt;
}

std::optional<int> DtString::toInt() const
{
    return wholeNumber<int>(*this);
}

std::optional<unsigned> DtString::toUInt() const
{
    return wholeNumber<unsigned>(*this);
}

std::optional<double> DtString::toDouble() const
{
    return wholeNumber<double>(*this);
}

int DtString::leadingInt() const
{
    return leadingNumber<int>(*this);
}

double DtString::leadingDouble() const
{
    return leadingNumber<double>(*this);
}

DtString DtString::toLower() const
{
    DtString lower = *this;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::vector<DtString> DtString::tokenize(char separator) const
{
    std::vector<DtString> fields;
    for (size_type start = 0;;) {
        size_type const end = find(separator, start);
        // For the last field end is npos, and substr cuts the huge count to what is left.
        fields.emplace_back(substr(start, end - start));
        if (end == npos)
            return fields;
        start = end + 1;
    }
}

DtString DtReplaceAllSubstrings(std::string_view text, std::string_view from, std::string_view to)
{
    DtString result;
    // An empty from would match at 0 forever. Replacements are not searched again: aaa with aa
    // turned into b gives ba.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

DtString DtEscapeField(std::string_view field, std::string_view separators)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    DtString escaped;
    for (char const c : field) {
        // A negative char would index outside the digits. A comma is 44, so 2 and 12 give %2C.
        auto const byte = static_cast<unsigned char>(c);
        if (c == '%' || separators.find(c) != std::string_view::npos)
            escaped.append({'%', digits[byte / 16], digits[byte % 16]});
        else
            escaped += c;
    }
    return escaped;
}

DtString DtUnescapeField(std::string_view field)
{
    DtString plain;
    while (!field.empty()) {
        unsigned char byte = 0;
        char const* const text = field.data();
        // from_chars also accepts a single digit, hence the check of the end. A broken escape such
        // as %2 is copied as it stands.
        bool const isEscape =
            field.size() >= 3 && text[0] == '%' && std::from_chars(text + 1, text + 3, byte, 16).ptr == text + 3;
        plain += isEscape ? static_cast<char>(byte) : text[0];
        field.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}
