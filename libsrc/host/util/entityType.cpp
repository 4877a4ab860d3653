/*
 * Reads, writes and matches types field by field; a type fits a pattern only if each field does.
 * An object type puts its super type before the seven fields and matches it by the same rule.
 */
#include "host/util/entityType.h"

#include <algorithm>

namespace {

bool matches(int value, int pattern)
{
    // The wildcard works on the pattern's side only: the value -1 does not match the pattern 1.
    return pattern == DtEntityType::any || pattern == value;
}

} // namespace

DtEntityType::DtEntityType(DtString const& text)
{
    auto const fields = text.tokenize(':');
    // "1:2" gives 1:2:0:0:0:0:0, and fields past the seventh are ignored.
    for (std::size_t i = 0; i < std::min(fields.size(), fields_.size()); ++i)
        fields_[i] = fields[i].leadingInt();
}

bool DtEntityType::matchPattern(DtEntityType const& pattern) const
{
    return std::equal(fields_.begin(), fields_.end(), pattern.fields_.begin(), matches);
}

DtString DtEntityType::string() const
{
    return DtJoin(std::vector<DtString>(fields_.begin(), fields_.end()), ":");
}

DtObjectType DtObjectType::forEntityType(DtEntityType const& entityType)
{
    // Kind 11 gives super type 3, any other kind 1.
    return {entityType.kind() == DtEntityType::aggregateKind ? aggregate : individual, entityType};
}

DtObjectType DtObjectType::anyType()
{
    constexpr int any = DtEntityType::any;
    return {any, {any, any, any, any, any, any, any}};
}

bool DtObjectType::matchPattern(DtObjectType const& pattern) const
{
    return matches(superType_, pattern.superType_) && entityType_.matchPattern(pattern.entityType_);
}

DtString DtObjectType::string() const
{
    return DtString(superType_) + ":" + entityType_.string();
}
