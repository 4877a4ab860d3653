/*
 * Works out what it would cost to follow a script's tables as if they were a tree. A table met for
 * the first time is read from Lua, and its size, depth and inner tables are noted under its
 * address. When it is met again, those notes are followed instead, without touching Lua. The first
 * readings add up in one sum and the repeats in another, and measure compares the two once the
 * traversal is over.
 */
#include "runtime/tableGauge.h"

#include "runtime/stackGuard.h"
#include "runtime/value.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_map>

namespace zyrLua {
namespace {

constexpr std::size_t bytesPerEntry = 32;
/// Honest sharing multiplies the data by the number of its users. Only a little data may be multiplied by more.
constexpr std::size_t mostGrowth = 1000;
constexpr std::size_t alwaysRepeatable = 500'000;

class TableGauge {
public:
    TableGauge(lua_State* state, TableWalk const& walk) : state_(state), walk_(walk) {}

    /// Of the table on top of the stack.
    TableFindings measure()
    {
        // The levels noted while reading count even where repeat stopped early because its
        // allowance was used up.
        findings_.isTooDeep |= visit(1).levels > walk_.mostLevels;
        // With 200 distinct entries the limit is 500,000, as 1000 times 200 is less; with 2,000 it
        // is 2,000,000. Neither may exceed mostRepeated.
        findings_.isTooRepetitive =
            repeated_ > std::min(walk_.mostRepeated, std::max(alwaysRepeatable, mostGrowth * distinct_));
        return findings_;
    }

private:
    struct Table {
        std::pmr::vector<Table*> inner;
        std::size_t size = 0;
        int levels = 1;
        bool isOpen = false;
    };

    Table& visit(int depth)
    {
        // Nodes of an unordered_map stay where they are when it grows, so this reference and the
        // pointers in inner remain good while deeper tables are added.
        auto const [known, isNew] =
            tables_.try_emplace(lua_topointer(state_, -1), Table{std::pmr::vector<Table*>(&memory_)});
        Table& table = known->second;
        // Each level keeps a key, a value and a copy on the Lua stack. Room is therefore reserved
        // before reading, and a stack that cannot grow counts as too deep.
        if (!isNew)
            repeat(table, depth);
        else if (depth > walk_.mostLevels || !lua_checkstack(state_, LUA_MINSTACK))
            findings_.isTooDeep = true;
        else
            read(table, depth);
        return table;
    }

    void read(Table& table, int depth)
    {
        table.isOpen = true;
        for (lua_pushnil(state_); lua_next(state_, -2) != 0; lua_pop(state_, 1)) {
            int const keyType = lua_type(state_, -2);
            int const valueType = lua_type(state_, -1);
            // A key of 10 bytes with a string of 100 makes 1 + 110 / 32 = 4 entries. Only strings
            // add bytes, and they are measured without conversion, which could upset lua_next.
            table.size += 1 + (bytesAt(-2, keyType) + bytesAt(-1, valueType)) / bytesPerEntry;
            bool const entersKey = walk_.entersKeys && keyType == LUA_TTABLE;
            bool const entersValue = valueType == LUA_TTABLE;
            // The entry itself is counted even if it is skipped; only the tables in it are left
            // out.
            if ((!entersKey && !entersValue) || (walk_.skipsEntry && walk_.skipsEntry()))
                continue;
            if (entersKey)
                enter(table, -2, depth);
            if (entersValue)
                enter(table, -1, depth);
        }
        table.isOpen = false;
        distinct_ += table.size;
    }

    void enter(Table& outer, int index, int depth)
    {
        // visit looks at the top of the stack, so it is given a copy and the traversal's key and
        // value stay in place.
        lua_pushvalue(state_, index);
        Table& table = visit(depth + 1);
        lua_pop(state_, 1);
        outer.inner.push_back(&table);
        // An open table lies around this one and its levels are not final yet. Otherwise a table
        // holding a flat one has 2 levels.
        if (!table.isOpen)
            outer.levels = std::max(outer.levels, table.levels + 1);
    }

    /// Follows every path, as the walk would, but not for longer than it may.
    void repeat(Table& table, int depth)
    {
        // What a walk does for a table grows with the number of tables around it.
        repeated_ += static_cast<std::size_t>(depth);
        findings_.hasCycle |= table.isOpen;
        findings_.isTooDeep |= depth > walk_.mostLevels;
        // Forty rounds of {t, t} make about 2^40 paths, so the allowance is checked at each table
        // before going deeper.
        if (table.isOpen || findings_.isTooDeep || repeated_ > walk_.mostRepeated)
            return;
        repeated_ += table.size;
        // Marked open so that a path leading back here is seen as a cycle and ends.
        table.isOpen = true;
        for (Table* const inner : table.inner)
            repeat(*inner, depth + 1);
        table.isOpen = false;
    }

    std::size_t bytesAt(int index, int type) const { return type == LUA_TSTRING ? lua_objlen(state_, index) : 0; }

    lua_State* state_;
    TableWalk const& walk_;
    std::pmr::monotonic_buffer_resource memory_;
    // Declared after memory_, and so destroyed before the storage that it uses.
    std::pmr::unordered_map<void const*, Table> tables_{&memory_};
    std::size_t distinct_ = 0;
    std::size_t repeated_ = 0;
    TableFindings findings_;
};

} // namespace

TableFindings gaugeTables(luabind::object const& value, TableWalk const& walk)
{
    if (!isTable(value))
        return {};
    lua_State* const state = value.interpreter();
    StackGuard const guard(state);
    value.push(state);
    return TableGauge(state, walk).measure();
}

} // namespace zyrLua
