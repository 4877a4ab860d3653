#include "host/sim/objectParameters.h"

#include <ranges>

DtZyrObjectParameters const* DtParameterDatabase::find(DtObjectType const& type) const
{
    // The field that matches anything is -1, so an exact pattern sorts after a looser one.
    for (auto const& [pattern, parameters] : entries_ | std::views::reverse) {
        if (type.matchPattern(pattern))
            return &parameters;
    }
    return nullptr;
}
