// Which of a script's tables the recursive conversions take. Ask before walking, so that nothing is left half done.
#pragma once

#include "runtime/tableGauge.h"

namespace zyrLua {

/// How a refusal goes on after naming the table, or null when there is nothing to refuse.
inline char const* nestingFault(luabind::object const& value)
{
    TableFindings const found = gaugeTables(value, {.mostLevels = 100, .mostRepeated = 3'000'000});
    if (found.hasCycle || found.isTooDeep)
        return " contains itself or is nested deeper than 100 levels.";
    return found.isTooRepetitive ? " reaches the same tables by too many paths." : nullptr;
}

} // namespace zyrLua
