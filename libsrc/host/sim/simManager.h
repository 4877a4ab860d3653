// One running scenario: it owns the objects and the services, and step() moves them all on.
//
// A step delivers the messages that wait, calls the step callbacks, ticks every object's tasks, delivers what those
// sent, and last removes the objects that were deleted meanwhile. So nothing goes away under a running script.
#pragma once

#include "host/messages/simMessage.h"
#include "host/sim/services/forceTable.h"
#include "host/sim/simClock.h"
#include "host/util/callbackList.h"

#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <typeindex>
#include <vector>

class DtBehaviours;
class DtEmbarkationService;
class DtParameterDatabase;
class DtEnvironment;
class DtPhysicalWorld;
class DtScenarioEvents;
class DtScriptServices;
class DtScriptedTaskManager;
class DtTerrainService;
class DtZyrNavAreaManager;
class DtZyrObjectManager;

class DtSimManager {
public:
    using MessageCallback = DtCallbackList<DtSimMessage*>::Function;

    explicit DtSimManager(std::unique_ptr<DtTerrainService> terrain);
    DtSimManager(DtSimManager const&) = delete;
    DtSimManager& operator=(DtSimManager const&) = delete;
    /// Shuts every script down while all that it can reach is still there.
    ~DtSimManager();

    /// Lets that many wall-clock seconds pass.
    void step(double seconds);

    DtSimClock& clock() { return clock_; }
    /// Gives the same numbers in every run.
    std::mt19937_64& randomEngine() { return randomEngine_; }
    DtForceTable const& forceTable() const { return forceTable_; }
    DtSimulationAddress const& address() const { return address_; }
    DtTerrainService& terrain() { return *terrain_; }
    DtParameterDatabase& parameterDatabase() { return *parameterDatabase_; }
    DtBehaviours& behaviours() { return *behaviours_; }
    DtPhysicalWorld& physicalWorld() { return *physicalWorld_; }
    DtEnvironment& environment() { return *environment_; }
    DtScenarioEvents& scenarioEvents() { return *scenarioEvents_; }
    DtScriptServices& scriptServices() { return *scriptServices_; }
    DtScriptedTaskManager& scriptedTaskManager() { return *scriptedTaskManager_; }
    DtZyrObjectManager& objectManager() { return *objectManager_; }

    /// Runs, also out of a pause, and pauses at the end of the step in which that many simulated seconds are over.
    /// Throws for a duration that is negative or not finite.
    void runForDuration(double seconds);
    /// What is left of them. 0 without a timer.
    double runDurationTime() const { return pauseTime_ ? std::max(*pauseTime_ - clock_.simTime, 0.0) : 0; }
    void stopSimulationDurationTimer() { pauseTime_.reset(); }

    DtEmbarkationService& embarkation() { return *embarkation_; }
    /// Null in a scenario without navigation data. Its queries advance just before the step callbacks are called.
    DtZyrNavAreaManager* navAreaManager() { return navAreaManager_.get(); }
    void setNavAreaManager(std::unique_ptr<DtZyrNavAreaManager> manager);

    /// For whatever may outlive the scenario. Expires once the scripts have been shut down.
    std::weak_ptr<DtSimManager> weakPointer() const { return self_; }
    /// What a library keeps for each scenario: one of the class, made from this manager at first use.
    template <class Extension>
    Extension& extension()
    {
        auto& kept = extensions_[typeid(Extension)];
        if (!kept)
            kept = std::make_shared<Extension>(*this);
        return *static_cast<Extension*>(kept.get());
    }

    DtCallbackList<>& stepCallbacks() { return stepCallbacks_; }
    /// Called before each tick of a task, and before each delivery of a message.
    DtCallbackList<>& turnCallbacks() { return turnCallbacks_; }
    /// Does the work with the next delivery of messages.
    void post(std::function<void()> work);
    /// A number that no task of this scenario has had.
    int newTaskId() { return ++lastTaskId_; }

    /// There is no network here, so a message has an effect only when it is looped back and addressed to us too.
    void sendMessage(DtSimInterfaceContent const& content, DtSimulationAddress const& address, bool loopBack);
    /// Hands a message to its callbacks at once. Any thread may.
    void deliver(DtSimMessage& message);
    void addMessageCallback(int kind, MessageCallback callback, void* userData);
    /// Waits for a delivery on another thread to end, so the user data may be destroyed afterwards.
    void removeMessageCallback(int kind, MessageCallback callback, void* userData);

private:
    void runPostedWork();

    DtSimClock clock_;
    std::mt19937_64 randomEngine_;
    std::optional<double> pauseTime_;
    DtForceTable forceTable_;
    DtSimulationAddress address_;
    int lastTaskId_ = 0;

    DtCallbackList<> stepCallbacks_;
    DtCallbackList<> turnCallbacks_;
    std::vector<std::function<void()>> posted_;
    std::recursive_mutex messageMutex_;
    std::map<int, DtCallbackList<DtSimMessage*>> messageCallbacks_;

    std::unique_ptr<DtTerrainService> terrain_;
    std::unique_ptr<DtParameterDatabase> parameterDatabase_;
    std::unique_ptr<DtBehaviours> behaviours_;
    std::unique_ptr<DtPhysicalWorld> physicalWorld_;
    std::unique_ptr<DtEnvironment> environment_;
    std::unique_ptr<DtScenarioEvents> scenarioEvents_;
    std::unique_ptr<DtScriptServices> scriptServices_;
    std::unique_ptr<DtScriptedTaskManager> scriptedTaskManager_;

    std::unique_ptr<DtEmbarkationService> embarkation_;
    std::unique_ptr<DtZyrNavAreaManager> navAreaManager_;
    std::map<std::type_index, std::shared_ptr<void>> extensions_;
    std::shared_ptr<DtSimManager> self_{this, [](DtSimManager*) {}};

    // Last, so that the objects go before the services they use.
    std::unique_ptr<DtZyrObjectManager> objectManager_;
};
