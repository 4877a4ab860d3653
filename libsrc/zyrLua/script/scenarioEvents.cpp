/*
 * Lets Lua scripts play, stop, enable and query scenario events. Every call first passes its
 * handle through isEvent, which warns the user and makes the call do nothing, or return false,
 * when the handle is no scenario event. Changes leave as a message addressed to everyone, while
 * queries are answered directly by the simulation manager's scenario event service.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/messages/scenarioMessages.h"
#include "host/sim/objects/object.h"
#include "host/sim/services/scenarioEvents.h"
#include "host/sim/simManager.h"
#include "script/userText.h"

using namespace zyrLua;

namespace {

using Message = DtIfScenarioEventMessage;

constexpr char cannotPlay[] = "Play Event: Object %1 is not a scenario event";
constexpr char cannotStop[] = "Stop Event: Object %1 is not a scenario event";
constexpr char cannotTell[] = "Is Event Playing: Object %1 is not a scenario event";

/// Writes the warning when it is not.
bool isEvent(DtScriptInterface const& script, DtScriptZyrObject const& object, char const* warning)
{
    // Validity is tested first because the handle's object is dereferenced for the lookup.
    if (object.isValid() && script.simManager().scenarioEvents().isScenarioEvent(*object.zyrObject()))
        return true;
    // The warning appears on the object that runs the script, and %1 becomes the name held by the
    // rejected handle.
    script.runningObject().warningStream() << userText(warning, object.getName()) << '\n';
    return false;
}

void command(DtSimManager& simManager, DtScriptZyrObject const& event, Message::Operation operation)
{
    Message message;
    // The event found here is dereferenced without a test, so callers must have had true from
    // isEvent for the same handle.
    message.setUUID(simManager.scenarioEvents().event(event.reference().uuid())->uniqueId());
    message.setOperation(operation);
    simManager.sendMessage(message, DtSimulationAddress::everyone(), true);
}

} // namespace

// Derived interfaces override these with the handle by value, and a copy costs a reference count.
// NOLINTBEGIN(performance-unnecessary-value-param)

void DtLuaScriptInterfaceImpl::luaPlayScenarioEvent(DtScriptZyrObject event)
{
    if (isEvent(*this, event, cannotPlay))
        command(simManager(), event, Message::Play);
}

void DtLuaScriptInterfaceImpl::luaStopScenarioEvent(DtScriptZyrObject event)
{
    // A plain stop rewinds; scripts that want to stop without rewinding call the other method with
    // false.
    luaStopScenarioEventWithRewind(std::move(event), true);
}

void DtLuaScriptInterfaceImpl::luaStopScenarioEventWithRewind(DtScriptZyrObject event, bool rewind)
{
    if (isEvent(*this, event, cannotStop))
        command(simManager(), event, rewind ? Message::StopWithRewind : Message::Stop);
}

bool DtLuaScriptInterfaceImpl::luaIsScenarioEventPlaying(DtScriptZyrObject event)
{
    // The query runs only after the check has passed, so false means either not playing or not an
    // event, and only the latter writes a warning.
    return isEvent(*this, event, cannotTell) && simManager().scenarioEvents().isPlaying(event.reference().uuid());
}

void DtLuaScriptInterfaceImpl::luaSetScenarioEventEnabled(DtScriptZyrObject event, bool enabled)
{
    if (isEvent(*this, event, cannotPlay))
        command(simManager(), event, enabled ? Message::Enable : Message::Disable);
}

bool DtLuaScriptInterfaceImpl::luaIsScenarioEventEnabled(DtScriptZyrObject event)
{
    return isEvent(*this, event, cannotTell) && simManager().scenarioEvents().isEnabled(event.reference().uuid());
}

// NOLINTEND(performance-unnecessary-value-param)
