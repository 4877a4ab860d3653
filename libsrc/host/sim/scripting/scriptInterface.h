// One running script, as the host sees it. A language's library derives from this and supplies the events; the
// base knows what the script is, whose it is, and offers the services that do not depend on the language.
#pragma once

#include "host/messages/objectMessages.h"
#include "host/sim/scripting/scriptObject.h"

#include <boost/shared_ptr.hpp>

#include <set>

class DtScriptTaskControllerInterface;
class DtTranslatableStream;
struct DtScriptDefinition;

class DtScriptInterface {
public:
    /// Names a function of the script. Two are the same when neither is less than the other.
    class DtScriptFunctionReference {
    public:
        virtual ~DtScriptFunctionReference() = default;
        virtual bool operator<(DtScriptFunctionReference const& other) const = 0;
    };
    using FunctionReference = boost::shared_ptr<DtScriptFunctionReference>;

    /// How the script has asked to be driven.
    struct Settings {
        double tickPeriod = 0; ///< Simulated seconds from one tick to the next. 0 is every step.
        bool tickWhilePaused = false;
        bool respondToNewContacts = false;
    };

    DtScriptInterface(DtScriptInterface const&) = delete;
    DtScriptInterface& operator=(DtScriptInterface const&) = delete;
    virtual ~DtScriptInterface();

    // Events

    virtual bool invokeInit() = 0;
    virtual void invokeSuspend() = 0;
    virtual bool invokeResume() = 0;
    virtual void invokeTick() = 0;
    virtual bool loadScript(bool reload) = 0;
    virtual void invokeCheckInit() = 0;
    virtual bool invokeCheck() = 0;
    virtual void invokeShutdown() = 0;
    virtual void invokeDisable() = 0;
    /// The language's name.
    virtual DtString type() const = 0;

    // What the script is

    virtual void setTaskId(int taskId) { taskId_ = taskId; }
    virtual int taskId() const { return taskId_; }
    virtual void setScriptId(DtScriptId const& scriptId) { scriptId_ = scriptId; }
    virtual DtScriptId const& scriptId() const { return scriptId_; }
    virtual void setSystemName(DtString const& name) { systemName_ = name; }
    virtual DtString const& systemName() const { return systemName_; }
    /// The directory of the script's file.
    virtual void setScriptPath(DtString const& path) { scriptPath_ = path; }
    virtual DtString const& scriptPath() const { return scriptPath_; }
    virtual void setEntity(DtZyrObject* entity);
    /// The running object. Null before there is one, and after it has been deleted.
    virtual DtZyrObject* entity() const { return entity_.get(); }
    /// Called once all of the above is set.
    virtual void init() = 0;
    virtual void setTaskVariables(DtRwVariableBindings const& variables);
    virtual DtRwVariableBindings const& taskVariables() const { return taskVariables_; }
    /// Forgets what the script asked for, so that the interface can run another.
    virtual void processClearForReuse();
    virtual void setIsSet(bool isSet) { isSet_ = isSet; }
    virtual bool isSet() const { return isSet_; }
    /// The controller is the running object's, and goes with it.
    virtual void setController(DtScriptTaskControllerInterface* controller) { controller_ = controller; }
    virtual DtScriptTaskControllerInterface* controller() const { return entity() ? controller_ : nullptr; }
    /// False when the script is unknown.
    virtual bool scriptText(DtString& text) const;
    /// The declared type of a variable. False when the script does not declare it.
    virtual bool getParamMetaDataType(DtString const& name, DtString& type) const;

    /// These three are for calls from a script. They throw when there is no running object or no controller.
    DtZyrObject& runningObject() const;
    DtSimManager& simManager() const;
    DtScriptTaskControllerInterface& taskController() const;

    /// Marks the script as failed, which ends its task with false.
    virtual void scriptTaskError();
    bool hasFailed() const { return failed_; }

    // Callbacks

    /// A script subscribes to its object's texts itself. The host calls this for those that came before it could.
    virtual void processTextReport(DtZyrObjectMessage const* message) = 0;
    virtual void processEntityDestroyed() = 0;
    virtual void addPostSetDataCallback(DtSetDataType const& type, FunctionReference const& function);
    virtual void removePostSetDataCallback(DtSetDataType const& type, FunctionReference const& function);
    virtual void clearPostSetDataCallbacks();
    /// Invokes the callbacks for the type of a request that the running object has just applied.
    virtual void processPostSetData(DtSetDataRequestMessage* message);
    virtual void invokePostSetDataCallback(FunctionReference function, DtSetDataRequestMessage* message) = 0;

    // Checkpoints

    /// The script's variables, which the caller owns. Null when they cannot be saved.
    virtual DtReaderWriter* saveState() = 0;
    /// Loads the script anew and gives it those variables, if any. Its `init` does not run.
    virtual bool loadState(DtReaderWriter const* saved) = 0;
    /// Notes what the script has asked of the host, which is not among its variables, for the next loadState().
    void inheritRequestsOf(DtScriptInterface const& predecessor);

    // Scheduling

    Settings& settings() { return settings_; }
    /// Simulated seconds. Anything but a positive number means every step.
    void setTickPeriod(double seconds) { settings_.tickPeriod = seconds > 0 ? seconds : 0; }
    void setTickWhilePaused(bool tick) { settings_.tickWhilePaused = tick; }
    /// Whether a new contact brings a tick at the next step, whatever the tick period.
    void setRespondToNewSensorContacts(bool respond) { settings_.respondToNewContacts = respond; }

    // Time, in seconds

    /// On the wall clock since the scenario began, pauses included.
    double scriptGetExerciseTime() const;
    /// Simulated since the scenario began.
    double scriptGetSimulationTime() const;
    /// Simulated seconds for each second on the wall clock.
    double scriptGetTimeMultiplier() const;
    /// Simulated, since midnight UTC.
    double scriptGetTimeOfDay() const;
    /// Simulated, since 1970 UTC.
    double scriptGetDateAndTimeOfDay() const;

    // The wind at the running object

    /// Metres a second.
    double scriptGetWindSpeed() const;
    /// Where it comes from, in radians clockwise from north.
    double scriptGetWindDirection() const;

    // Finding objects: an invalid handle when there is none

    DtScriptZyrObject scriptGetZyrObjectByName(std::string const& name) const;
    DtScriptZyrObject scriptGetZyrObjectByUUID(std::string const& uuid) const;

    // The scenario

    /// This application's number in the exercise.
    int scriptGetApplicationId() const;
    /// By name, whatever its case. False for a name that no force has.
    bool forcesHostile(std::string const& force, std::string const& otherForce) const;
    /// In the pattern, -1 matches any value.
    bool entityTypeMatches(std::string const& entityType, std::string const& pattern) const;
    /// The types whose objects start with a system or a resource of that name.
    std::vector<std::string> entityTypesForEquipment(std::string const& name) const;
    /// The scenario's next random number, normally distributed with mean 0 and deviation 1.
    virtual double gaussian();

    // The terrain, in metres and radians. Where it has no data, an altitude is 0 and not found.

    /// Of the highest surface there: a roof, the water or the ground.
    virtual double getTerrainAltitude(double lat, double lon, bool& found, std::string& material) const;
    /// Of the highest surface that is not above the location.
    virtual double getTerrainAltitudeBelow(DtLocation3D const& location, bool& found, std::string& material) const;
    /// Of the bare earth.
    virtual double getGroundAltitude(double lat, double lon, bool& found, bool& underWater);
    /// Whether the straight line meets the ground or a building. Data is available when it is at both ends.
    virtual bool doesChordHitTerrain(DtLocation3D const& from, DtLocation3D const& to, bool& dataAvailable) const;
    /// The same, and where it first does.
    bool chordIntersectsTerrain(DtLocation3D const& from, DtLocation3D const& to, bool& dataAvailable,
                                DtLocation3D& point) const;
    /// The same, for people to read.
    virtual std::string chordIntersectionDebug(DtLocation3D const& from, DtLocation3D const& to);
    /// The point on a road's centre line within the range, where that piece of road leads, and how wide it is.
    virtual void findClosestPointToRoad(DtLocation3D const& location, double range, bool& found, bool& dataAvailable,
                                        DtLocation3D& closest, DtLocation3D& segmentEnd, double& width);

    // The parts of the terrain within a range that have a state, such as doors

    /// The kinds of change that they allow, each once, in alphabetical order.
    virtual std::vector<std::string> getDynamicTerrainFeatureChangeTypes(DtLocation3D const& location, double range,
                                                                         bool& dataAvailable);
    /// Where those of one kind are, and their states in the same order.
    virtual std::vector<DtLocation3D> getDynamicTerrainFeatureLocationsForChangeType(std::string const& changeType,
                                                                                     DtLocation3D const& location,
                                                                                     double range, bool& dataAvailable);
    virtual std::vector<std::string> getDynamicTerrainFeatureValuesForChangeType(std::string const& changeType,
                                                                                 DtLocation3D const& location,
                                                                                 double range, bool& dataAvailable);
    /// Gives all of one kind that state.
    virtual void changeDynamicTerrain(std::string const& changeType, std::string const& value,
                                      DtLocation3D const& location, double range);

    // Printing a line on the running object's streams

    void printInfo(std::string const& text) const { printInfoToChannel({}, text); }
    void printWarn(std::string const& text) const { printWarnToChannel({}, text); }
    void printError(std::string const& text) const { printErrorToChannel({}, text); }
    void printVerbose(std::string const& text) const { printVerboseToChannel({}, text); }
    void printDebug(std::string const& text) const { printDebugToChannel({}, text); }
    void printInfoToChannel(std::string const& channel, std::string const& text) const;
    void printWarnToChannel(std::string const& channel, std::string const& text) const;
    void printErrorToChannel(std::string const& channel, std::string const& text) const;
    void printVerboseToChannel(std::string const& channel, std::string const& text) const;
    void printDebugToChannel(std::string const& channel, std::string const& text) const;
    void printInfoTranslatableStream(DtTranslatableStream const& text) const;
    void printWarnTranslatableStream(DtTranslatableStream const& text) const;
    void printErrorTranslatableStream(DtTranslatableStream const& text) const;
    void printVerboseTranslatableStream(DtTranslatableStream const& text) const;
    void printDebugTranslatableStream(DtTranslatableStream const& text) const;

protected:
    DtScriptInterface() = default;

    /// False when the script has no file.
    virtual bool scriptPath(DtString& path) const;
    /// Null when the script is unknown, or there is no running object.
    DtScriptDefinition const* definition() const;

    bool isInCheckpointMode() const;
    /// For loadState(), once the script's text has run: what it asked for later on overrides what it asks at first.
    void reinstateRequests();

private:
    struct ByFunction {
        bool operator()(FunctionReference const& a, FunctionReference const& b) const { return *a < *b; }
    };

    using PostSetDataCallbacks = std::map<DtSetDataType, std::set<FunctionReference, ByFunction>>;

    struct Requests {
        Settings settings;
        PostSetDataCallbacks postSetDataCallbacks;
        bool checkpointMode;
    };

    static void postSetDataCallback(DtSetDataRequestMessage* message, void* self);

    int taskId_ = 0;
    DtScriptId scriptId_;
    DtString systemName_;
    DtString scriptPath_;
    DtSharedZyrObjectReference entity_;
    DtScriptTaskControllerInterface* controller_ = nullptr;
    DtRwVariableBindings taskVariables_;
    bool isSet_ = false;
    bool failed_ = false;
    Settings settings_;
    PostSetDataCallbacks postSetDataCallbacks_;
    std::optional<Requests> inherited_;
};
