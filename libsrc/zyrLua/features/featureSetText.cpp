// A feature set's query as one line of text:
//
//     n;lat;lon;alt;...;range;key=value;key=value
//
// The n vertices outline the area filter. One vertex with a positive range is read as the square round it.
// A term that "key=value" cannot carry is written "key:value", with the separators as %3B, %3D and %3A, and "%" as
// %25. Of plain terms with one key only the last counts, so a key's further values are written that way too.
#include "zyrLua/luaFeatureSet.h"

#include "host/util/log.h"

#include <span>

namespace {

using Terms = DtLuaFeatureSet::Terms;

/// The percent sign is the first to be escaped and the last to be restored.
constexpr std::array<std::pair<char const*, char const*>, 4> escapes{
    {{"%", "%25"}, {";", "%3B"}, {"=", "%3D"}, {":", "%3A"}}};

std::string escaped(std::string text)
{
    for (auto const& [plain, code] : escapes)
        text = DtReplaceAllSubstrings(text, plain, code);
    return text;
}

std::string unescaped(std::string text)
{
    for (auto escape = escapes.rbegin(); escape != escapes.rend(); ++escape)
        text = DtReplaceAllSubstrings(text, escape->second, escape->first);
    return text;
}

DtString writeTerms(Terms const& terms)
{
    std::vector<std::string> fields;
    std::string const* previousKey = nullptr;
    for (auto const& [key, value] : terms) {
        bool const isPlain =
            (key + value).find_first_of(";=") == std::string::npos && !(previousKey && *previousKey == key);
        fields.push_back(isPlain ? std::string(key).append("=").append(value)
                                 : escaped(key).append(":").append(escaped(value)));
        previousKey = &key;
    }
    return DtJoin(fields, ";");
}

/// Values stay text: as Lua values, "true" and "42" would no longer mean what they did.
std::optional<Terms> readTerms(std::span<DtString const> fields)
{
    std::map<std::string, std::string> plain;
    Terms terms;
    for (DtString const& field : fields) {
        if (auto const parts = field.tokenize('='); parts.size() > 1)
            plain[parts[0].toLower()] = parts[1];
        else if (auto const coded = field.tokenize(':'); coded.size() == 2)
            terms.emplace(DtString(unescaped(coded[0])).toLower(), unescaped(coded[1]));
        else if (!field.empty())
            return std::nullopt;
    }
    terms.insert(plain.begin(), plain.end());
    return terms;
}

bool refuse(char const* part)
{
    DtWarn << "DtLuaFeatureSet::deserialize was unable to split " << part << '\n';
    return false;
}

} // namespace

DtString DtLuaFeatureSet::serialize() const
{
    DtString text = DtString(static_cast<int>(filterPolygon_.size())) + ";";
    for (DtLocation3D const& vertex : filterPolygon_)
        for (double const coordinate : {vertex.getLat(), vertex.getLon(), vertex.getAlt()})
            text += DtString(coordinate) + ";";
    return text + "0;" + writeTerms(terms_);
}

bool DtLuaFeatureSet::deserialize(DtString const& text)
{
    *this = DtLuaFeatureSet(simManager_.lock().get());

    auto const fields = text.tokenize(';');
    // Not as an int, as which a count that overflows would pass for zero.
    double const count = std::trunc(fields.front().leadingDouble());
    if (!(count >= 0 && 3 * count < static_cast<double>(fields.size())))
        return refuse("pointValues");
    std::size_t const rangeField = 3 * static_cast<std::size_t>(count) + 1;
    if (rangeField == fields.size() || fields[rangeField].empty())
        return refuse("range");
    auto const terms = readTerms(std::span(fields).subspan(rangeField + 1));
    if (!terms)
        return refuse("terms");

    std::vector<DtLocation3D> outline;
    for (std::size_t i = 1; i < rangeField; i += 3)
        outline.emplace_back(fields[i].leadingDouble(), fields[i + 1].leadingDouble(), fields[i + 2].leadingDouble());

    if (count == 1) {
        double const range = fields[rangeField].leadingDouble();
        if (!(range > 0)) {
            DtWarn << "Invalid range\n";
            return false;
        }
        updateRange(outline.front(), range);
    } else if (count > 1) {
        setOutline(std::move(outline));
    }
    update(*terms);
    filterFeatures();
    return true;
}
