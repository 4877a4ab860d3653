/*
 * Answers a script's questions about sensor contacts from the contact list of its object. One
 * function describes a single target, the other collects the contacts that fit a list of type
 * patterns. An object that has gone or keeps no contact list is no error: the first then returns
 * its table for an unknown target, the second an empty list.
 */
#include "script/contacts.h"

#include "host/sim/objects/contacts.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/simManager.h"
#include "runtime/table.h"

namespace zyrLua {

namespace {

// Null both when the handle has no object behind it and when that object has no contact list, so
// callers need one test.
DtContactList const* contactsOf(DtScriptZyrObject const& object)
{
    return object.zyrObject() ? object.zyrObject()->contacts.get() : nullptr;
}

luabind::object describe(lua_State* state, DtContact const& contact, std::string const& forceName)
{
    luabind::object info = luabind::newtable(state);
    info["detectionLevel"] = contact.detectionLevel;
    info["entityType"] = std::string(contact.objectType.string());
    info["forceType"] = forceName;
    info["contactSources"] = makeArray(state, contact.sources);
    return info;
}

std::vector<DtEntityType> patternsIn(luabind::object const& types)
{
    std::vector<DtEntityType> patterns;
    // Values that are not strings are passed over, so a table holding just the number 5 yields no
    // pattern and thus does not filter at all.
    for (auto const& [key, value] : Pairs(types)) {
        if (typeOf(value) == LUA_TSTRING)
            patterns.emplace_back(luabind::object_cast<std::string>(value));
    }
    return patterns;
}

} // namespace

luabind::object luaGetContactInfo(lua_State* state, DtScriptZyrObject const& object, DtScriptZyrObject const& target)
{
    DtContactList const* const contacts = contactsOf(object);
    if (DtContact const* const contact = contacts ? contacts->find(DtUUID(target.getUUID())) : nullptr)
        return describe(state, *contact, object.zyrObject()->simManager().forceTable().name(contact->force));
    // Describes an otherwise default contact, so the script finds the same four fields as for a
    // known one.
    return describe(state, {.uuid = {}, .detectionLevel = 0}, "Unknown");
}

DtScriptZyrObject::List luaGetContactsWithFilter(lua_State*, DtScriptZyrObject const& object,
                                                 luabind::object const& types, bool skipHearsay)
{
    std::vector<DtEntityType> const patterns = patternsIn(types);
    DtContactList const* const contacts = contactsOf(object);
    if (!contacts)
        return {};

    DtScriptZyrObject::List found;
    for (DtContact const& contact : contacts->entries()) {
        // A contact can outlast its object, so those whose lookup fails are left out.
        auto const other = object.zyrObject()->simManager().objectManager().lookup(contact.uuid);
        if (!other.isValid() || (skipHearsay && contact.isHearsay()))
            continue;
        auto const matches = [&](DtEntityType const& pattern) { return other->entityType().matchPattern(pattern); };
        if (patterns.empty() || std::ranges::any_of(patterns, matches))
            found.emplace_back(other);
    }
    return found;
}

} // namespace zyrLua
