#include "checkpoint/tableSeparator.h"

#include "host/util/exception.h"
#include "runtime/stackGuard.h"
#include "runtime/value.h"

#include <algorithm>

using namespace zyrLua;

DtLuaObjectSerializer::TableSeparator::TableSeparator(DtLuaObjectSerializer& serializer, lua_State* state,
                                                      char const* text)
    : serializer_(serializer), state_(state), globals_(text)
{
}

void DtLuaObjectSerializer::TableSeparator::separate()
{
    luabind::object const globals = luabind::globals(state_);
    findPlacesIn(places_.emplace_back(Place{globals_, globals, addressOf(globals)}));

    // From the outside in, since a place within a stand-in has no claim to its table.
    std::multimap<int, Places const*> byDepth;
    for (Place const& place : places_) {
        Places const& all = placesByTable_[place.address];
        if (all.size() > 1 && all.front() == &place)
            byDepth.emplace(std::ranges::max(all, {}, [](auto* one) { return one->saved.depth(); })->saved.depth(),
                            &all);
    }
    for (auto const& [depth, places] : byDepth)
        settle(*places);

    // Places that had one table and were saved alike go on sharing.
    std::map<std::pair<void const*, std::string_view>, luabind::object> standIns;
    for (Place& place : places_) {
        if (!place.isReplaced || place.liesInReplaced())
            continue;
        luabind::object& standIn = standIns[{place.address, place.saved.body()}];
        if (!standIn.is_valid())
            standIn = makeStandIn(place);
        luabind::rawset(place.outer->table, place.key, standIn);
    }
}

void DtLuaObjectSerializer::TableSeparator::findPlacesIn(Place& place)
{
    placesByTable_[place.address].push_back(&place);
    int& onPath = onPath_[place.address];
    place.isOnCycle = onPath > 0;
    ++onPath;

    for (SavedTable const& saved : place.saved.tables()) {
        luabind::object const key = readKey(saved.key());
        if (luabind::object const table = luabind::rawget(place.table, key); isTable(table)) {
            place.inner.push_back(&places_.emplace_back(Place{saved, table, addressOf(table), &place, key}));
            findPlacesIn(*place.inner.back());
        }
    }
    --onPath;
}

void DtLuaObjectSerializer::TableSeparator::settle(Places places)
{
    // A table is never written out within itself, so what is written there is another.
    for (Place* const place : places)
        place->isReplaced = place->isOnCycle && !place->closesCycle();
    std::erase_if(places, [](Place const* place) { return place->isOnCycle || place->liesInReplaced(); });

    if (std::ranges::all_of(places, [&](Place const* place) { return place->saved.body() == places[0]->saved.body(); }))
        return;
    SavedTable const& kept = likeliest(places).saved;
    for (Place* const place : places)
        place->isReplaced = !kept.couldBe(place->saved);
}

auto DtLuaObjectSerializer::TableSeparator::likeliest(Places const& places) -> Place const&
{
    // Among equals the one with the fewest additions, and then a table's member rather than a variable that points at
    // it.
    std::vector<std::tuple<double, std::ptrdiff_t, int>> claims;
    for (Place const* const place : places)
        claims.emplace_back(likeness(*place), -std::ranges::count(place->saved.body(), '|'), place->saved.depth());
    return *places[std::ranges::max_element(claims) - claims.begin()];
}

double DtLuaObjectSerializer::TableSeparator::likeness(Place const& place)
{
    double points = 0;
    for (auto const& [key, saved] : place.saved.entries()) {
        luabind::object const value = luabind::rawget(place.table, readKey(key));
        if (isNil(value))
            continue;
        std::string text;
        points += !isTable(value) && serializer_.serializeObject(value, text, {}) && text == saved ? 2 : 1;
    }
    // However large, a table in it counts for no more than any other value.
    for (Place const* const inner : place.inner)
        points += inner->closesCycle() ? 1 : 1 - 1 / (1 + likeness(*inner));
    return points;
}

luabind::object DtLuaObjectSerializer::TableSeparator::makeStandIn(Place const& place)
{
    luabind::object standIn = copyWhatIsNotSaved(place.table);
    // These are about to be overwritten. They are there so that a __newindex sees no more than it would have.
    for (auto const& entry : place.saved.entries()) {
        luabind::object const key = readKey(entry.key);
        if (luabind::object const value = luabind::rawget(place.table, key); !isNil(value))
            luabind::rawset(standIn, key, isTable(value) ? luabind::object(state_, false) : value);
    }
    for (Place const* const inner : place.inner)
        luabind::rawset(standIn, inner->key, makeStandIn(*inner));
    return standIn;
}

luabind::object DtLuaObjectSerializer::TableSeparator::copyWhatIsNotSaved(luabind::object const& table)
{
    StackGuard const guard(state_);
    lua_newtable(state_);
    int const copy = lua_gettop(state_);
    table.push(state_);
    if (lua_getmetatable(state_, -1))
        lua_setmetatable(state_, copy);
    for (lua_pushnil(state_); lua_next(state_, copy + 1) != 0; lua_settop(state_, copy + 2)) {
        if (serializer_.isLeftOut(state_, lua_type(state_, -2), lua_type(state_, -1))) {
            lua_pushvalue(state_, -2);
            lua_insert(state_, -2);
            lua_rawset(state_, copy);
        }
    }
    return luabind::object(luabind::from_stack(state_, copy));
}

luabind::object DtLuaObjectSerializer::TableSeparator::readKey(std::string_view text)
{
    luabind::object key = nil(state_);
    try {
        if (text.starts_with("string:") || text.starts_with("number:") || text.starts_with("boolean:"))
            serializer_.deserializeObject(state_, text.data(), key);
    } catch (DtException const&) {
        // The reader will report it, once it has read what comes before.
        return nil(state_);
    }
    return key;
}
