/*
 * Builds the services, moves the scenario on step by step and passes messages to their callbacks.
 * A sent message is not delivered on the spot but posted as work, which step() runs both before
 * and after the objects tick. deliver() bypasses that queue, and shares one recursive lock with
 * the adding and removing of callbacks.
 */
#include "host/sim/simManager.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/objects/physicalWorld.h"
#include "host/sim/scripting/scriptServices.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/services/embarkationService.h"
#include "host/sim/services/environment.h"
#include "host/sim/services/navAreaManager.h"
#include "host/sim/services/scenarioEvents.h"
#include "host/sim/services/terrainService.h"
#include "host/sim/tasks/builtInBehaviours.h"
#include "host/sim/tasks/handlers.h"
#include "host/util/exception.h"

DtSimManager::DtSimManager(std::unique_ptr<DtTerrainService> terrain) : terrain_(std::move(terrain))
{
    parameterDatabase_ = std::make_unique<DtParameterDatabase>();
    embarkation_ = std::make_unique<DtEmbarkationService>(*this);
    behaviours_ = std::make_unique<DtBehaviours>();
    DtAddBuiltInBehaviours(*behaviours_);
    physicalWorld_ = std::make_unique<DtPhysicalWorld>(terrain_->coordinateConverter());
    environment_ = std::make_unique<DtEnvironment>(*this);
    scenarioEvents_ = std::make_unique<DtScenarioEvents>(*this);
    scriptServices_ = std::make_unique<DtScriptServices>(clock_);
    scriptedTaskManager_ = std::make_unique<DtScriptedTaskManager>(forceTable_);
    objectManager_ = std::make_unique<DtZyrObjectManager>(*this);
}

DtSimManager::~DtSimManager()
{
    // Done while every member still exists, because state repositories reach for the environment
    // in their destructors.
    objectManager_->clear();
}

void DtSimManager::step(double seconds)
{
    // The clock goes first, so all that follows in the step sees the time at its end.
    double const simulated = clock_.advance(seconds);
    runPostedWork();
    if (navAreaManager_)
        navAreaManager_->tick();
    stepCallbacks_.invoke();
    objectManager_->tick(simulated);
    runPostedWork();
    objectManager_->removeDeletedObjects();
    // The step is never cut short: a run of 1 second in steps of 0.3 pauses at 1.2.
    if (pauseTime_ && runDurationTime() <= DtSimClock::rounding) {
        clock_.paused = true;
        pauseTime_.reset();
    }
}

void DtSimManager::runForDuration(double seconds)
{
    // Checked before anything changes, so a throw leaves an earlier timer and the pause as they
    // were.
    if (!std::isfinite(seconds) || seconds < 0)
        throw DtException("A run's duration must be finite and not negative.");
    pauseTime_ = clock_.simTime + seconds;
    clock_.paused = false;
}

void DtSimManager::setNavAreaManager(std::unique_ptr<DtZyrNavAreaManager> manager)
{
    navAreaManager_ = std::move(manager);
}

void DtSimManager::post(std::function<void()> work)
{
    posted_.push_back(std::move(work));
}

void DtSimManager::runPostedWork()
{
    // What this posts in turn waits, or two scripts that answer each other would never let the step end.
    for (auto const& work : std::exchange(posted_, {})) {
        // The list was swapped out beforehand, so work may call post() without disturbing this
        // loop.
        turnCallbacks_.invoke();
        work();
    }
}

void DtSimManager::sendMessage(DtSimInterfaceContent const& content, DtSimulationAddress const& address, bool loopBack)
{
    if (loopBack && address.reaches(address_))
        post([this, message = DtSimMessage(content)]() mutable { deliver(message); });
}

void DtSimManager::deliver(DtSimMessage& message)
{
    // Held while the callbacks run, which is what makes a removal on another thread wait. Being
    // recursive, it lets a callback deliver, add or remove on its own thread.
    std::lock_guard const lock(messageMutex_);
    messageCallbacks_[message.kind()].invoke(&message);
}

void DtSimManager::addMessageCallback(int kind, MessageCallback callback, void* userData)
{
    std::lock_guard const lock(messageMutex_);
    messageCallbacks_[kind].add(callback, userData);
}

void DtSimManager::removeMessageCallback(int kind, MessageCallback callback, void* userData)
{
    std::lock_guard const lock(messageMutex_);
    // Called from within a callback on the delivering thread, this does not wait for that delivery
    // to end.
    messageCallbacks_[kind].remove(callback, userData);
}
