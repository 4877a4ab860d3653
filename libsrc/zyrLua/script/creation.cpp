/*
 * Creates and deletes simulation objects on behalf of a script. Most creating methods differ only
 * in the presets they give ScriptedBuilder, which reads the script's options after them, so that
 * the options win. An object from the orbat is built from its entry instead, without options.
 * Selection groups and deletions are not carried out here but sent as messages to everyone.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/messages/scenarioMessages.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/simManager.h"
#include "runtime/table.h"
#include "zyrLua/luaCreateObjectBuilder.h"

using namespace zyrLua;

namespace {

constexpr char objectsOverlay[] = "Simulation Objects";
constexpr char graphicsOverlay[] = "Tactical Graphics";

/// A builder that has read a script's options over the presets of one kind of object.
class ScriptedBuilder : public DtCreateObjectBuilder {
public:
    /// Without an entity type, the options must give one.
    ScriptedBuilder(DtScriptInterface const& script, luabind::object const& options, char const* overlay,
                    char const* entityType = nullptr)
        : DtCreateObjectBuilder(&script.simManager())
    {
        if (entityType)
            setParameterValue<std::string>("entity_type", entityType);
        // By default a new object belongs to the force of the object that runs the script.
        setParameterValue("force", DtString(script.runningObject().stateRepository().force));
        setParameterValue<std::string>("overlay", overlay);
        // Has to come last: presets set after the options would overwrite what the script asked
        // for.
        DtCreateObjectBuilder::process(options);
    }
};

// Warns instead of throwing, so the script that asked for the group runs on.
void warnOfGroup(char const* fault)
{
    DtWarn << "DtLuaScriptInterfaceImpl::luaCreateSelectionGroup " << fault << " specified.\n";
}

} // namespace

DtScriptZyrObject DtLuaScriptInterfaceImpl::luaCreateEntity(luabind::object const& options)
{
    // No type is preset here, unlike for areas, obstacles, lines, waypoints and routes.
    return ScriptedBuilder(*this, options, objectsOverlay).createObject();
}

DtScriptZyrObject DtLuaScriptInterfaceImpl::luaCreateTacticalGraphic(luabind::object const& options)
{
    return ScriptedBuilder(*this, options, graphicsOverlay).createObject();
}

DtScriptZyrObject DtLuaScriptInterfaceImpl::luaCreateArea(luabind::object const& options)
{
    return ScriptedBuilder(*this, options, graphicsOverlay, "18:0:0:1:0:0:0").createObject();
}

DtScriptZyrObject DtLuaScriptInterfaceImpl::luaCreateObstacle(luabind::object const& options)
{
    return ScriptedBuilder(*this, options, graphicsOverlay, "18:0:0:2:0:0:0").createObject();
}

DtScriptZyrObject DtLuaScriptInterfaceImpl::luaCreatePhaseLine(luabind::object const& options)
{
    return ScriptedBuilder(*this, options, graphicsOverlay, "17:0:0:1:0:0:0").createObject();
}

DtScriptZyrObject DtLuaScriptInterfaceImpl::luaCreateWaypoint(luabind::object const& options)
{
    return ScriptedBuilder(*this, options, graphicsOverlay, "16:0:0:1:0:0:0").createObject();
}

DtScriptZyrObject DtLuaScriptInterfaceImpl::luaCreateRoute(luabind::object const& options)
{
    ScriptedBuilder builder(*this, options, graphicsOverlay, "17:0:0:2:0:0:0");
    // Checked on the builder, once the options have been read, and before the value is fetched, so
    // that a missing list and a short one get different messages. One location is refused, two are
    // enough.
    if (!builder.valueIsSpecified("locations"))
        throw std::runtime_error("createRoute: 'locations' must be specified.");
    if (builder.parameterValue<std::vector<DtLocation3D>>("locations").size() < 2)
        throw std::runtime_error("createRoute: Must specify at least two locations.");
    return builder.createObject();
}

DtScriptZyrObject DtLuaScriptInterfaceImpl::luaCreateFromOrbat(std::string const& name, DtLocation3D const& location)
{
    DtZyrObjectManager& objects = simManager().objectManager();
    // Takes the first entry of that name. If several share it, the later ones are never reached,
    // even when the first already exists as an object.
    auto const entry = std::ranges::find(objects.orbat(), name, &DtOrbatEntry::markingText);
    // The null object stands both for an unknown name and for an entry whose object already
    // exists, so a script cannot create the same entry twice side by side.
    if (entry == objects.orbat().end() || objects.lookup(entry->uuid).isValid())
        return DtScriptZyrObject::nullObject();

    DtCreateObjectBuilder builder(&simManager());
    builder.setParameterValue("force", DtString(entry->force));
    builder.setParameterValue<std::string>("overlay", objectsOverlay);
    // The object takes over the identity of its entry, which is what the lookup above tests on a
    // later call.
    builder.setParameterValue<std::string>("uuid", entry->uuid.string());
    builder.setParameterValue<std::string>("object_name", entry->markingText);
    builder.setParameterValue<std::string>("entity_type", entry->entityType.string());
    // The parameter is a list even for a single place.
    builder.setParameterValue("locations", std::vector{location});
    return builder.createObject();
}

void DtLuaScriptInterfaceImpl::luaCreateSelectionGroup(std::string const& name, luabind::object const& objects)
{
    if (name.empty())
        return warnOfGroup("no name");
    if (!isTable(objects))
        return warnOfGroup("invalid SimObjects list");

    DtIfCreateSelectionGroup group;
    group.setGroupName(name);
    // Values that are no script objects are skipped without a word. One that throws while it is
    // read costs a warning, and the remaining members are still added.
    for (auto const& [key, value] : Pairs(objects)) {
        try {
            if (auto const* const member = instanceOf<DtScriptZyrObject>(value))
                group.addEntity(DtUUID(member->getUUID()));
        } catch (std::exception const&) {
            warnOfGroup("invalid SimObject");
        }
    }
    // The message goes out even if no member was usable, so an empty table gives a named group
    // without members.
    simManager().sendMessage(group, DtSimulationAddress::everyone(), true);
}

void DtLuaScriptInterfaceImpl::luaDeleteObject(std::string const& uuid)
{
    DtIfDeleteZyrObject deletion;
    deletion.setUUID(DtUUID(uuid));
    deletion.setAndRemoveFromOrbat(true);
    simManager().sendMessage(deletion, DtSimulationAddress::everyone(), true);
}

void DtLuaScriptInterfaceImpl::luaDeleteScriptObject(DtScriptZyrObject const& object)
{
    try {
        // An invalid handle is ignored, so deleting an object that has already gone does no harm.
        if (object.isValid())
            luaDeleteObject(object.getUUID());
    } catch (std::exception const&) {
        // Scripts tidy up with this as they shut down, when their own object may be gone.
    }
}
