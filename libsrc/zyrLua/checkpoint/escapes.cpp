#include "zyrLua/luaObjectSerializer.h"

#include <algorithm>

namespace {

constexpr char escape = '\\';

/// What follows the backslash for this character, or 0 when it is written as it is.
char codeOf(char character)
{
    switch (character) {
    case ':':
    case '{':
    case '}':
    case escape:
        return character;
    case '"':
        return '^';
    case '\0':
        return '0';
    default:
        return 0;
    }
}

char characterOf(char code)
{
    return code == '^' ? '"' : code == '0' ? '\0' : code;
}

} // namespace

bool DtLuaObjectSerializer::needsEscaping(DtString const& text) const
{
    return std::ranges::any_of(text, [](char character) { return codeOf(character) != 0; });
}

void DtLuaObjectSerializer::applyStandardEscapes(DtString& text)
{
    DtString escaped;
    for (char const character : text) {
        if (char const code = codeOf(character))
            escaped += {escape, code};
        else
            escaped += character;
    }
    text = std::move(escaped);
}

bool DtLuaObjectSerializer::needsUnescaping(DtString& text) const
{
    return text.find(escape) != DtString::npos;
}

void DtLuaObjectSerializer::unapplyStandardEscapes(DtString& text)
{
    auto kept = text.begin();
    bool isEscaped = false;
    for (char const character : text) {
        if (isEscaped || character != escape)
            *kept++ = isEscaped ? characterOf(character) : character;
        isEscaped = !isEscaped && character == escape;
    }
    text.erase(kept, text.end());
}

char const* DtLuaObjectSerializer::nextToken(char separator, char const* text, DtString& token)
{
    char const* end = text;
    while (*end && *end != separator)
        end += *end == escape && end[1] ? 2 : 1;
    token.assign(text, static_cast<std::size_t>(end - text));
    return *end ? end + 1 : end;
}
