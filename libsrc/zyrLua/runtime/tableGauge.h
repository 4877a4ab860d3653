// Measures what a walk would meet that takes a script's tables for a tree, as conversions and saves do. Such a walk
// goes through a table once for each path that leads to it, and a few tables can have more paths than there is memory:
//
//     for _ = 1, 40 do t = {t, t} end
#pragma once

#include "zyrLua/luaBinding.h"

#include <functional>

namespace zyrLua {

struct TableWalk {
    int mostLevels;
    /// How much it may go through again, counted in small entries. Data that it meets once is never too much.
    std::size_t mostRepeated;
    bool entersKeys = false;
    /// Asked about the key and the value on top of the stack, when either is a table.
    std::function<bool()> skipsEntry = {};
};

struct TableFindings {
    /// The walk is taken to turn back where one closes.
    bool hasCycle = false;
    bool isTooDeep = false;
    bool isTooRepetitive = false;
};

/// Runs none of a script's code, and reads each table once.
TableFindings gaugeTables(luabind::object const& value, TableWalk const& walk);

} // namespace zyrLua
