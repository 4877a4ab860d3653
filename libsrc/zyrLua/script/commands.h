// What the members that send tasks and sets have in common.
#pragma once

#include "host/sim/scripting/scriptInterface.h"
#include "host/sim/simManager.h"
#include "zyrLua/luaTaskSetBuilder.h"

namespace zyrLua {

/// These two throw for a type that is unknown, in a text that opens with the caller's name.
inline std::unique_ptr<DtSimTask> buildTask(DtScriptInterface const& script, char const* caller,
                                            std::string const& type, luabind::object const& parameters)
{
    DtTaskSetBuilder builder(&script.simManager().scriptedTaskManager());
    std::unique_ptr<DtSimTask> task(builder.buildTask(DtTaskType(type), parameters));
    if (!task)
        throw std::runtime_error(caller + (": Task type not found: " + type));
    return task;
}

inline std::unique_ptr<DtSetDataRequest> buildSet(DtScriptInterface const& script, char const* caller,
                                                  std::string const& type, luabind::object const& parameters)
{
    DtTaskSetBuilder builder(&script.simManager().scriptedTaskManager());
    std::unique_ptr<DtSetDataRequest> request(builder.buildSet(DtSetDataType(type), parameters));
    if (!request)
        throw std::runtime_error(caller + (": Set type not found: " + type));
    return request;
}

inline DtUUID const& receiverFor(DtScriptZyrObject const& target)
{
    return target.isValid() ? target.reference().uuid() : DtUUID::nullUUID();
}

} // namespace zyrLua
