/*
 * Builds the whole scenario in the constructor and offers the few operations its users need:
 * finding the ground, adding an entity, and defining and starting a script. The simulation is made
 * first, because the Lua embedding takes it by reference. Entities, setting and navigation are
 * then added through this same object, in that order.
 */
#include "embed/builtInWorld.h"

#include "embed/builtInEntities.h"
#include "embed/builtInNavigation.h"
#include "embed/builtInSetting.h"
#include "embed/builtInTerrain.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/terrain/terrainInterface.h"

namespace {

/// 21 June 2025, 10:00 UTC: a summer's late morning at the world's centre.
constexpr double startDate = 1750500000;

/// Steps here take no time to speak of, so thousands could pass before a worker had so much as woken up.
void awaitWorkers(void* workers)
{
    // The callback carries an untyped pointer, so what is registered must be exactly a
    // DtAsyncJobManager.
    static_cast<DtAsyncJobManager*>(workers)->waitForAll();
}

} // namespace

DtBuiltInWorld::DtBuiltInWorld(std::vector<std::string> const& scriptPaths,
                               DtCoordinateConverter::Kind localCoordinates)
    : simManager_(DtMakeBuiltInTerrain(localCoordinates)), lua_(simManager_, scriptPaths)
{
    simManager_.clock().startDate = startDate;
    // Added to the turn callbacks so that the wait recurs as the simulation steps, which keeps the
    // results of jobs from depending on thread timing.
    simManager_.turnCallbacks().add(awaitWorkers, &simManager_.terrain().terrainInterface().jobManager());

    // Must be set before the navigation is added, which reads ownship(). The setting needs
    // "Hostile" from this call as well.
    ownship_ = DtAddBuiltInEntities(*this).reference();
    DtAddBuiltInSetting(*this);
    DtAddBuiltInNavigation(*this);
}

DtLocation3D DtBuiltInWorld::groundAt(double north, double east)
{
    DtLocation3D location = DtLocation3D(DtBuiltInOrigin()).addVector3D({north, east, 0});
    // Where the terrain has no ground, the location keeps the altitude it got from the shift
    // alone.
    if (auto const ground = simManager_.terrain().groundAt(location.getLat(), location.getLon()))
        location.setAlt(ground->altitude);
    return location;
}

DtZyrObject& DtBuiltInWorld::addEntity(DtString const& name, DtEntityType const& type, int force, double north,
                                       double east)
{
    DtZyrObject* const entity = simManager_.objectManager().addObject({.name = name,
                                                                       .entityType = type,
                                                                       .force = force,
                                                                       .location = groundAt(north, east),
                                                                       .uuid = DtUUID::fromName(name)});
    // A null result is taken to mean that the name is in use; the identifier is derived from it
    // and would clash too.
    if (!entity)
        throw std::invalid_argument("The world has an entity named " + name + " already.");
    return *entity;
}

int DtBuiltInWorld::startScript(DtZyrObject& object, DtScriptDefinition const& script,
                                DtRwVariableBindings const& parameters, DtTaskController::EndHandler onEnd)
{
    // The task refers to its script by name alone, so the definition has to be in place before the
    // task starts.
    simManager_.scriptedTaskManager().define(script);
    DtScriptedTaskTask task{DtTaskType(script.scriptId.name())};
    task.setScriptId(script.scriptId.name());
    // Copied into the task, so the caller's bindings stay as they were.
    task.variables().registry() = parameters.registry();
    return object.taskController().startTask(task, std::move(onEnd));
}
