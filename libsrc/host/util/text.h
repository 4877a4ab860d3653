// The host's string, and the one place where numbers become text and come back: exactly, whatever the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DtString : public std::string {
public:
    DtString() = default;
    DtString(char const* text) : std::string(text ? text : "") {}
    DtString(std::string text) : std::string(std::move(text)) {}
    explicit DtString(std::string_view text) : std::string(text) {}

    /// "true" or "false".
    explicit DtString(bool value);
    explicit DtString(int value);
    explicit DtString(unsigned value);
    /// As few digits as lose nothing. Whole numbers below 10^15 have no exponent.
    explicit DtString(double value);

    static DtString const& nullString();

    /// The value, when the whole text is one of that type.
    std::optional<bool> toBool() const;
    std::optional<int> toInt() const;
    std::optional<unsigned> toUInt() const;
    std::optional<double> toDouble() const;

    /// The number that the text begins with after any blanks, or 0: atoi and atof without the locale.
    int leadingInt() const;
    double leadingDouble() const;

    /// A copy with the ASCII letters in lower case.
    DtString toLower() const;

    /// The fields between separators, empty ones included. There is always at least one.
    std::vector<DtString> tokenize(char separator) const;
};

template <>
struct std::hash<DtString> : std::hash<std::string> {
};

DtString DtReplaceAllSubstrings(std::string_view text, std::string_view from, std::string_view to);

/// Writes the separators, and the percent sign itself, as "%" and two hexadecimal digits, so that any text can be a
/// field of another.
DtString DtEscapeField(std::string_view field, std::string_view separators);
DtString DtUnescapeField(std::string_view field);

template <class Texts>
DtString DtJoin(Texts const& texts, std::string_view separator)
{
    DtString joined;
    std::string_view pending;
    for (auto const& text : texts) {
        joined.append(pending).append(text);
        pending = separator;
    }
    return joined;
}
