// Prepares a state for a restore, which fills the tables that the script's text has made. The text may have put one
// table in several places where the saved script has since had different ones:
//
//     legs = {{n = 1}, {n = 2}}; leg = legs[1]
//     function init() leg = legs[2] end
//
// Such a table stays where the saved one is most like it, and wherever else that same one was saved. Its other places
// get a stand-in, which has its functions and its metatable and none of its data.
#pragma once

#include "checkpoint/savedTable.h"
#include "runtime/internal.h"
#include "zyrLua/luaObjectSerializer.h"

#include <deque>
#include <unordered_map>

class ZYRLUA_INTERNAL DtLuaObjectSerializer::TableSeparator {
public:
    TableSeparator(DtLuaObjectSerializer& serializer, lua_State* state, char const* text);

    void separate();

private:
    /// A path at which both the checkpoint and the state have a table.
    struct Place {
        zyrLua::SavedTable const& saved;
        luabind::object table;
        void const* address;
        Place const* outer = nullptr;
        luabind::object key = {};
        /// A place further out on the path has the same table.
        bool isOnCycle = false;
        std::vector<Place*> inner = {};
        bool isReplaced = false;

        bool closesCycle() const { return isOnCycle && saved.body().empty(); }
        bool liesInReplaced() const { return outer && (outer->isReplaced || outer->liesInReplaced()); }
    };
    using Places = std::vector<Place*>;

    void findPlacesIn(Place& place);
    /// Decides which of one table's places keep it.
    void settle(Places places);
    Place const& likeliest(Places const& places);
    /// Grows with each key, and each value, that the saved table shares with the state's.
    double likeness(Place const& place);
    luabind::object makeStandIn(Place const& place);
    luabind::object copyWhatIsNotSaved(luabind::object const& table);
    /// Nil for a key that no table of the state can have, such as a copy of a table.
    luabind::object readKey(std::string_view text);

    DtLuaObjectSerializer& serializer_;
    lua_State* state_;
    zyrLua::SavedTable const globals_;
    std::deque<Place> places_;
    std::unordered_map<void const*, Places> placesByTable_;
    /// By table, how many of the places around the one being found have it. Looking for it among them instead made
    /// a restore cost the square of the depth.
    std::unordered_map<void const*, int> onPath_;
};
