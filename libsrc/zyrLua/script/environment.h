// What the weather and the cloud-layer functions share.
#pragma once

#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptInterface.h"
#include "host/sim/services/environment.h"
#include "host/sim/services/terrainService.h"
#include "host/sim/simManager.h"

namespace zyrLua {

inline DtEnvironment& environmentOf(DtScriptInterface const& script)
{
    return script.simManager().environment();
}

/// The location as the environment wants it.
inline DtVector64 localPosition(DtScriptInterface const& script, DtLocation3D const& location)
{
    return script.runningObject().terrainAttachedTo().coordinateConverter().geocentricToLocal(location.getGeocentric());
}

/// Throws for an invalid handle, which is nowhere and so has no weather.
inline DtZyrObject& requireObject(DtScriptZyrObject const& handle, char const* luaFunction)
{
    if (!handle.isValid())
        throw std::runtime_error(std::string(luaFunction) + ": The object is not valid.");
    return *handle.zyrObject();
}

} // namespace zyrLua
