// The one way to read and write what a script supplies: its tables, and its globals.
//
// luabind's own table["key"] lets a metamethod's error, or the error for indexing a number, jump past C++
// destructors. These index as Lua does, but throw a ScriptError. A table that we have just made needs none of this.
#pragma once

#include "runtime/scriptError.h"
#include "runtime/value.h"

#include <iterator>

namespace zyrLua {

luabind::object getField(luabind::object const& table, std::string_view key);
luabind::object getField(luabind::object const& table, luabind::object const& key);
/// Also throws for a key that is nil or NaN.
void setField(luabind::object const& table, luabind::object const& key, luabind::object const& value);

luabind::object getGlobal(lua_State* state, std::string_view name);
void setGlobal(lua_State* state, std::string_view name, luabind::object const& value);

/// The same on the stack. The table's index is absolute or a pseudo-index. Replaces the key on top with its value.
void getTable(lua_State* state, int table);
/// Pops a value and the key below it.
void setTable(lua_State* state, int table);
void pushGlobal(lua_State* state, std::string_view name);
/// A table without a metatable.
bool isPlainTable(lua_State* state, int index);
/// Neither nil nor NaN.
bool isValidKey(lua_State* state, int index);

/// A table's entries, and none for any other value:
///
///     for (auto const& [key, value] : Pairs(table))
///
/// The keys 1, 2, 3... come first and in that order, which Lua's own traversal does not promise for a table that was
/// filled in another. The rest follow in Lua's order. Throws a ScriptError when the entry in hand is removed before the
/// next one is asked for.
class Pairs {
public:
    struct Entry {
        luabind::object key;
        luabind::object value;
    };

    class Iterator {
    public:
        explicit Iterator(luabind::object const& table);

        Entry const& operator*() const { return entry_; }
        void operator++();
        bool operator==(std::default_sentinel_t) const { return ended_; }

    private:
        /// Each pushes a key and its value above the table, or is false.
        bool pushNextInSequence(lua_State* state);
        bool pushNextOfRest(lua_State* state);

        luabind::object const& table_;
        Entry entry_;
        int sequenceLength_ = 0;
        bool inSequence_ = true;
        bool ended_;
    };

    explicit Pairs(luabind::object const& table) : table_(table) {}

    Iterator begin() const { return Iterator(table_); }
    static std::default_sentinel_t end() { return {}; }

private:
    luabind::object table_;
};

} // namespace zyrLua
