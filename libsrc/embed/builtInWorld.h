// A fixed scenario, just large enough for every family of the API to answer, with Lua embedded in it.
// It runs the same way each time: what a script has handed to the workers is finished before its next tick.
#pragma once

#include "embed/luaEmbedding.h"
#include "host/geo/coordinateConverter.h"
#include "host/messages/contents.h"
#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptDefinition.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/taskController.h"

class DtBuiltInWorld {
public:
    /// Simulated seconds in one step.
    static constexpr double stepSeconds = 0.1;

    explicit DtBuiltInWorld(std::vector<std::string> const& scriptPaths = {},
                            DtCoordinateConverter::Kind localCoordinates = DtCoordinateConverter::Kind::Topocentric);

    DtSimManager& simManager() { return simManager_; }
    /// The entity at the centre, named "Ownship". Invalid once a script has deleted it.
    DtSharedZyrObjectReference const& ownship() const { return ownship_; }

    /// The point on the ground that many metres north and east of the centre.
    DtLocation3D groundAt(double north, double east);
    /// Adds an entity there, whose identifier is the same in every run.
    DtZyrObject& addEntity(DtString const& name, DtEntityType const& type, int force, double north, double east);

    /// Defines the script and starts it as a task of the object: it is loaded, and its `init` has run.
    /// Returns the task's number.
    int startScript(DtZyrObject& object, DtScriptDefinition const& script,
                    DtRwVariableBindings const& parameters = DtRwVariableBindings(),
                    DtTaskController::EndHandler onEnd = {});

    void step() { simManager_.step(stepSeconds); }

private:
    DtSimManager simManager_;
    DtLuaEmbedding lua_;
    DtSharedZyrObjectReference ownship_;
};
