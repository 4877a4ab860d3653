// One running Lua script. The host drives it through the events of DtScriptInterface, each of which calls the
// script's global function of that name; the script knows it as `zyr`, and its own object as `this`.
//
//     function init()
//         move = zyr:startSubtask("move-to", {location = taskParameters.destination})
//     end
//
//     function tick()
//         if zyr:isSubtaskComplete(move) then zyr:endTask(zyr:subtaskResult(move)) end
//     end
//
// The members are grouped by family, each of which has its file in script/. Those named lua... are what scripts
// call; they refuse a bad request by throwing, which the script sees as a Lua error. The events never throw.
// For the simulation thread only.
#pragma once

#include "host/sim/objects/objectReference.h"
#include "host/sim/scripting/scriptInterface.h"
#include "host/util/objectDebugger.h"
#include "zyrLua/export.h"
#include "zyrLua/luaBinding.h"

class DtLuaAsyncJob;
class DtLuaFeatureGeometry;
class DtLuaFeatureSet;
class DtLuaScriptInterfaceExtension;
class DtLuaScriptResourceManager;
class DtZyrObjectManager;

/// Turns a task's or a set's parameter into a Lua value. The hint is the parameter's declared type.
using ReaderWriterToLuaTableFunction = luabind::object (*)(lua_State* state, DtReaderWriter const* parameter,
                                                           DtZyrObjectManager* objects, DtString const& hint);

class ZYRLUA_API DtLuaScriptInterfaceImpl : public DtScriptInterface,
                                            public DtObjectDebugger<DtLuaScriptInterfaceImpl, 0> {
public:
    // Lifecycle

    /// The caller owns the result.
    static DtScriptInterface* creator();
    ~DtLuaScriptInterfaceImpl() override;

    DtString type() const override;
    void init() override;
    /// A script that is loaded already stays as it is, unless told to reload.
    bool loadScript(bool reload) override;
    void processClearForReuse() override;

    /// Takes the state over, and closes the one held before.
    virtual void setLuaState(lua_State* state);
    /// Null while no script is loaded.
    virtual lua_State* getLuaState() const { return state_; }

    // Events

    bool invokeInit() override;
    /// Without a working `suspend`, stops all that the script has started.
    void invokeSuspend() override;
    /// Without a working `resume`, calls `init`.
    bool invokeResume() override;
    void invokeTick() override;
    void invokeCheckInit() override;
    bool invokeCheck() override;
    void invokeShutdown() override;
    void invokeDisable() override;

    // Console

    virtual std::string dumpLuaStack();
    /// -1 while no script is loaded.
    virtual int luaStackSize() const;

    // Memory

    virtual void collectGarbage();

    // Extensions and modules

    /// Returns a new extension, which the interface owns, or null for none.
    using ExtensionCreator = DtLuaScriptInterfaceExtension* (*)(void* userData);

    struct LuaExtension {
        ExtensionCreator creator;
        DtZyrObject const* filter; ///< The one object whose scripts get it. Null for all.
        void* userData;
        /// The filter's own reference, since an object made after it is deleted may take its address.
        DtSharedZyrObjectReference target = {};

        /// By the pointer alone, which may be all that a caller still has of a deleted object.
        bool operator==(LuaExtension const& other) const
        {
            return creator == other.creator && filter == other.filter && userData == other.userData;
        }
        bool isFor(DtZyrObject const* object) const { return !filter || (target.isValid() && target.get() == object); }
    };
    static std::vector<LuaExtension> theLuaInterfaceExtensions;

    /// These affect the states that are prepared afterwards.
    static void addLuaScriptInterfaceExtension(ExtensionCreator creator, void* userData);
    static void addLuaScriptInterfaceExtension(ExtensionCreator creator, DtZyrObject const* filter, void* userData);
    static void removeLuaScriptInterfaceExtension(ExtensionCreator creator, void* userData);
    static void removeLuaScriptInterfaceExtension(ExtensionCreator creator, DtZyrObject const* filter, void* userData);

    /// Gives the state new extensions, the script's directory, `this` and `zyr`.
    virtual bool initializeZYRLuaExtensions(lua_State* state);
    /// Leaves the module's results on the calling state's stack.
    void luaRequire(lua_State* state, std::string const& moduleName);

    // Parameters

    /// By reader-writer type name.
    static std::map<DtString, ReaderWriterToLuaTableFunction> theReaderWriterToLuaTableMap;
    static void addReaderWriterToLuaTableFunction(DtString const& type, ReaderWriterToLuaTableFunction converter);

    virtual bool importTaskParams(lua_State* state);
    virtual bool importSetParams(lua_State* state);
    virtual luabind::object createLuaTableFromRegistry(lua_State* state, DtReaderWriterRegistry const& registry,
                                                       bool skipUndeclared);

    // Scenario events. Any other object gets a warning. A command takes effect with the next delivery of messages.

    virtual void luaPlayScenarioEvent(DtScriptZyrObject event);
    /// Also rewinds it.
    virtual void luaStopScenarioEvent(DtScriptZyrObject event);
    virtual void luaStopScenarioEventWithRewind(DtScriptZyrObject event, bool rewind);
    virtual bool luaIsScenarioEventPlaying(DtScriptZyrObject event);
    virtual void luaSetScenarioEventEnabled(DtScriptZyrObject event, bool enabled);
    virtual bool luaIsScenarioEventEnabled(DtScriptZyrObject event);

    // Tasks and subtasks

    /// Those that send or start return the subtask's number. Given anything but a table, they return -1.
    /// A task that acts as a subtask is cleared when this script's task ends.
    int luaSendTask(DtScriptZyrObject const& target, std::string const& type, luabind::object const& parameters);
    int luaSendTaskActAsSubtask(DtScriptZyrObject const& target, std::string const& type,
                                luabind::object const& parameters, bool actAsSubtask);
    int luaSendRadioTask(DtScriptZyrObject const& target, std::string const& type, luabind::object const& parameters);
    int luaSendRadioTaskActAsSubtask(DtScriptZyrObject const& target, std::string const& type,
                                     luabind::object const& parameters, bool actAsSubtask);
    int luaSendTaskActAsSubtaskWithRadio(DtScriptZyrObject const& target, std::string const& type,
                                         luabind::object const& parameters, bool actAsSubtask, bool radio);
    virtual int luaSendEmbeddedEntityTask(std::string const& entityName, std::string const& type,
                                          luabind::object const& parameters);
    virtual int luaSendEmbeddedEntityTaskActAsSubtask(std::string const& entityName, std::string const& type,
                                                      luabind::object const& parameters, bool actAsSubtask);
    virtual int luaSendEmbeddedEntitySet(std::string const& entityName, std::string const& type,
                                         luabind::object const& parameters);
    int luaStartSubtask(std::string const& type, luabind::object const& parameters);

    /// False for a number that is no subtask of this script.
    bool luaIsSubtaskRunning(int number) const;
    bool luaIsSubtaskComplete(int number) const;
    bool luaIsSubtaskCanceled(int number) const;
    bool luaSubtaskResult(int number) const;
    void luaCleanupInactiveSubtaskStatus();

    void luaStopSubtask(int number);
    /// Those that the running object carries out.
    void luaStopAllSubtasks();
    /// Those that were sent to other objects.
    void luaStopAllTasks();
    void luaEndTask(bool success);
    void luaEndSet();

    bool luaIsTaskAvailable(std::string const& type) const;
    bool luaIsSetAvailable(std::string const& type) const;
    luabind::object luaGetReactionStatus() const;
    std::string luaGetScriptId() const { return scriptId().name(); }
    std::string luaGetSystemName() const { return systemName(); }
    /// What the running object's component systems keep for this script. Its own system comes first.
    luabind::object luaGetScriptAttribute(std::string const& name, bool& notFound) const;

    // Set data, messages and reports

    /// Given anything but a table, these four do nothing.
    void luaSendSetData(DtScriptZyrObject const& target, std::string const& type, luabind::object const& parameters);
    void luaSendRadioSetData(DtScriptZyrObject const& target, std::string const& type,
                             luabind::object const& parameters);
    void sendSetDataWithRadio(DtScriptZyrObject const& target, std::string const& type,
                              luabind::object const& parameters, bool radio);
    /// Applied before it returns.
    void luaSendSetDataToSelf(std::string const& type, luabind::object const& parameters);

    /// To each of a table's objects and identifiers. Without any, to everyone.
    void luaSendReport(std::string const& type, luabind::object const& recipients, luabind::object const& values);
    void luaSendReportWithoutRecipients(std::string const& type, luabind::object const& values);
    void luaSendMessage(DtScriptZyrObject const& target, std::string const& text);
    void luaSendRadioMessage(DtScriptZyrObject const& target, std::string const& text);
    /// Not supported: warns, and fails the script.
    void luaSendInfluence(DtScriptZyrObject const& target, std::string const& name, luabind::object const& parameters);

    // Host callbacks

    static void textReportCallback(DtZyrObjectMessage const* message, void* self);
    void processTextReport(DtZyrObjectMessage const* message) override;
    void processEntityDestroyed() override;
    void invokePostSetDataCallback(FunctionReference function, DtSetDataRequestMessage* message) override;

    // Weather and environment, in the units of DtWeather and DtCloudLayer. A getter throws for an invalid handle.

    /// Throws when the scenario has none.
    DtScriptZyrObject luaGetGlobalWeather();

    /// These warn, and change nothing, unless the object is a cloud layer that is simulated here.
    virtual void luaSetCloudLayerType(DtScriptZyrObject& object, int type);
    virtual void luaSetCloudLayerAltitude(DtScriptZyrObject& object, double altitude);
    virtual void luaSetCloudLayerThickness(DtScriptZyrObject& object, double thickness);
    virtual void luaSetCloudCornerRadius(DtScriptZyrObject& object, double cornerRadius);
    virtual void luaSetCloudLayerDensity(DtScriptZyrObject& object, double density);
    virtual void luaSetCloudLayerBox(DtScriptZyrObject& object, DtLocation3D const& centre, double length,
                                     double width);

    virtual DtScriptZyrObject luaGetCloudLayer(DtLocation3D const& location);
    virtual std::vector<DtScriptZyrObject> luaGetCloudLayers();
    /// These answer for a cloud layer, or for the layer at any other object.
    virtual int luaGetCloudLayerType(DtScriptZyrObject& object);
    virtual double luaGetCloudLayerAltitude(DtScriptZyrObject& object);
    virtual double luaGetCloudLayerThickness(DtScriptZyrObject& object);
    virtual double luaGetCloudCornerRadius(DtScriptZyrObject& object);
    virtual double luaGetCloudLayerDensity(DtScriptZyrObject& object);
    virtual DtLocation3D luaGetCloudLayerBox(DtScriptZyrObject& object, double& length, double& width);

    /// These change a weather object, the weather that any other is in, or for an invalid handle the global weather.
    virtual void luaSetPrecipitationIntensity(DtScriptZyrObject& object, double intensity);
    virtual void luaSetPrecipitationType(DtScriptZyrObject& object, int type);
    virtual void luaSetCloudCover(DtScriptZyrObject& object, int eighths);
    virtual void luaSetVisibilityDistance(DtScriptZyrObject& object, double distance);
    virtual void luaSetWindDirection(DtScriptZyrObject& object, double direction);
    virtual void luaSetWindSpeed(DtScriptZyrObject& object, double speed);
    virtual void luaSetUnderwaterVisibility(DtScriptZyrObject& object, double distance);
    virtual void luaSetSurfaceTransparency(DtScriptZyrObject& object, double transparency);
    virtual void luaSetSwellState(DtScriptZyrObject& object, unsigned state);
    virtual void luaSetSwellStateDirection(DtScriptZyrObject& object, double direction);
    virtual void luaSetSeaState(DtScriptZyrObject& object, unsigned state);
    virtual void luaSetSeaStateDirection(DtScriptZyrObject& object, double direction);
    virtual void luaSetWindDrivenSeaStateEnabled(DtScriptZyrObject& object, bool enabled);
    virtual void luaSetChoppiness(DtScriptZyrObject& object, double choppiness);
    virtual void luaSetSurgeDepth(DtScriptZyrObject& object, double depth);
    virtual void luaSetFogHeight(DtScriptZyrObject& object, double height);
    virtual void luaSetFogColor(DtScriptZyrObject& object, double red, double green, double blue);
    virtual void luaSetPriority(DtScriptZyrObject& object, int priority);

    virtual bool isWeatherObject(DtScriptZyrObject const& object) const;
    virtual bool isCloudLayer(DtScriptZyrObject const& object) const;

    /// These answer for a weather object, or for the weather that any other is in.
    virtual double luaGetAirTemperature(DtScriptZyrObject& object);
    /// Returns the type. The intensity may be null.
    virtual int luaGetPrecipitation(DtScriptZyrObject& object, double* intensity);
    virtual double luaGetPrecipitationIntensity(DtScriptZyrObject& object);
    virtual unsigned luaGetPrecipitationType(DtScriptZyrObject& object);
    virtual int luaGetCloudCover(DtScriptZyrObject& object);
    virtual double luaGetVisibilityDistance(DtScriptZyrObject& object);
    virtual double luaGetWindDirection(DtScriptZyrObject& object);
    virtual double luaGetWindSpeed(DtScriptZyrObject& object);
    virtual double luaGetUnderwaterVisibility(DtScriptZyrObject& object);
    virtual double luaGetSurfaceTransparency(DtScriptZyrObject& object);
    virtual unsigned luaGetSwellState(DtScriptZyrObject& object);
    virtual double luaGetSwellStateDirection(DtScriptZyrObject& object);
    virtual unsigned luaGetSeaState(DtScriptZyrObject& object);
    virtual double luaGetSeaStateDirection(DtScriptZyrObject& object);
    virtual bool luaGetWindDrivenSeaStateEnabled(DtScriptZyrObject& object);
    virtual double luaGetChoppiness(DtScriptZyrObject& object);
    virtual double luaGetSurgeDepth(DtScriptZyrObject& object);
    virtual double luaGetFogHeight(DtScriptZyrObject& object);
    virtual double luaGetFogHeightByLocation(DtLocation3D const& location);
    virtual void luaGetFogColor(DtScriptZyrObject& object, double& red, double& green, double& blue);
    virtual void luaGetFogColorByLocation(DtLocation3D const& location, double& red, double& green, double& blue);
    /// 0 for anything but a weather object.
    virtual int luaGetPriority(DtScriptZyrObject& object);
    virtual double luaGetIllumination(DtScriptZyrObject& object);
    virtual double luaGetExpectedIllumination(DtScriptZyrObject& object, double secondsAhead);

    virtual double luaGetAirTemperatureByLocation(DtLocation3D const& location);
    /// Local weather that has no precipitation lets the global weather's through.
    virtual int luaGetPrecipitationByLocation(DtLocation3D const& location, double* intensity);
    virtual double luaGetPrecipitationIntensityByLocation(DtLocation3D const& location);
    virtual unsigned luaGetPrecipitationTypeByLocation(DtLocation3D const& location);
    virtual int luaGetCloudCoverByLocation(DtLocation3D const& location);
    virtual double luaGetVisibilityDistanceByLocation(DtLocation3D const& location);
    virtual double luaGetWindDirectionByLocation(DtLocation3D const& location);
    virtual double luaGetWindSpeedByLocation(DtLocation3D const& location);
    virtual double luaGetUnderwaterVisibilityByLocation(DtLocation3D const& location);
    virtual double luaGetSurfaceTransparencyByLocation(DtLocation3D const& location);
    virtual unsigned luaGetSwellStateByLocation(DtLocation3D const& location);
    virtual double luaGetSwellStateDirectionByLocation(DtLocation3D const& location);
    virtual unsigned luaGetSeaStateByLocation(DtLocation3D const& location);
    virtual double luaGetSeaStateDirectionByLocation(DtLocation3D const& location);
    virtual bool luaGetWindDrivenSeaStateEnabledByLocation(DtLocation3D const& location);
    virtual double luaGetChoppinessByLocation(DtLocation3D const& location);
    virtual double luaGetSurgeDepthByLocation(DtLocation3D const& location);
    virtual int luaGetPriorityByLocation(DtLocation3D const& location);
    virtual double luaGetIlluminationByLocation(DtLocation3D const& location);
    virtual double luaGetExpectedIlluminationByLocation(DtLocation3D const& location, double secondsAhead);

    // Run-duration timer

    virtual double luaRunDurationTime() const;
    virtual void luaRunForDuration(double seconds);
    virtual void luaStopSimulationDurationTimer();

    // Checkpoints

    /// The script's globals, or in checkpoint mode its `checkpointState` alone.
    DtReaderWriter* saveState() override;
    bool loadState(DtReaderWriter const* saved) override;
    virtual void luaSetCheckpointMode(bool on);
    virtual void initializeCheckpointStateTable(lua_State* state);
    /// Both copy the entries whose keys the table holds.
    virtual void putObjectsFromTableIntoGlobalTable(lua_State* state, luabind::object& table);
    virtual void putObjectsFromGlobalTableIntoTable(lua_State* state, luabind::object& table);
    /// Both go to the installed serializer, if there is one.
    static void addKeyToIgnore(std::string const& key);
    static void removeKeyToIgnore(std::string const& key);

    // User questions and translatable text

    DtTranslatableStream translateStringFromScript(std::string const& text) const;
    /// Returns the question's number. The suffixes say which texts are strings (S) and which translatable (T).
    virtual int luaAskUserQuestion(DtTranslatableStream const& question, DtTranslatableStream const& title,
                                   luabind::object const& answers, int timeout);
    virtual int luaAskUserQuestionST(std::string const& question, DtTranslatableStream const& title,
                                     luabind::object const& answers, int timeout);
    virtual int luaAskUserQuestionTS(DtTranslatableStream const& question, std::string const& title,
                                     luabind::object const& answers, int timeout);
    virtual int luaAskUserQuestionSS(std::string const& question, std::string const& title,
                                     luabind::object const& answers, int timeout);
    /// As DtUserQuestion tells.
    virtual int luaStatusOfUserQuestion(int number);
    virtual void luaCancelUserQuestion(int number);

    // Post-set-data callbacks, by the name of a global function

    using DtScriptInterface::addPostSetDataCallback;
    using DtScriptInterface::removePostSetDataCallback;
    virtual void addPostSetDataCallback(std::string const& setType, std::string const& functionName);
    virtual void removePostSetDataCallback(std::string const& setType, std::string const& functionName);

    // Properties

    /// An empty table when the host has no parameters for that type, and nil when they lack the property.
    virtual luabind::object luaGetParamPropertyFromType(std::string entityType, std::string const& name);

    // Task visualization

    /// False for an unknown kind, and for a name that a graphic of another kind has.
    bool luaUpdateTaskVisualization(std::string const& name, std::string const& kind, luabind::object const& options);
    void luaDeleteTaskVisualization(std::string const& name);

    // Queries. Each list is a new array table, and objects come in the order of their creation.

    /// Nothing unless the range is positive.
    luabind::object luaGetObjectsNear(DtLocation3D const& location, double range);
    luabind::object luaGetObjectsNearWithFilter(DtLocation3D const& location, double range,
                                                luabind::object const& filter);
    luabind::object luaGetZyrObjects();
    luabind::object luaGetDesignatorsNear(DtLocation3D const& location, double range);
    luabind::object luaGetDesignatorsNearWithFilter(DtLocation3D const& location, double range,
                                                    luabind::object const& filter);
    luabind::object luaGetOrbatList();
    bool luaIntersectSegments2D(DtLocation3D const& a1, DtLocation3D const& a2, DtLocation3D const& b1,
                                DtLocation3D const& b2, DtLocation3D& crossing);

    // Creation and deletion. The options are those of DtCreateObjectBuilder. What the host refuses is the null handle.

    DtScriptZyrObject luaCreateEntity(luabind::object const& options);
    DtScriptZyrObject luaCreatePhaseLine(luabind::object const& options);
    DtScriptZyrObject luaCreateTacticalGraphic(luabind::object const& options);
    DtScriptZyrObject luaCreateRoute(luabind::object const& options);
    DtScriptZyrObject luaCreateArea(luabind::object const& options);
    DtScriptZyrObject luaCreateObstacle(luabind::object const& options);
    DtScriptZyrObject luaCreateWaypoint(luabind::object const& options);
    DtScriptZyrObject luaCreateFromOrbat(std::string const& name, DtLocation3D const& location);
    void luaCreateSelectionGroup(std::string const& name, luabind::object const& objects);
    /// The object goes at the end of the step.
    void luaDeleteObject(std::string const& uuid);
    void luaDeleteScriptObject(DtScriptZyrObject const& object);

    // Bitwise functions. A shift's count is taken modulo 32.

    unsigned luaBitwiseAnd(unsigned a, unsigned b) const { return a & b; }
    unsigned luaBitwiseOr(unsigned a, unsigned b) const { return a | b; }
    unsigned luaBitwiseXor(unsigned a, unsigned b) const { return a ^ b; }
    unsigned luaBitwiseNot(unsigned a) const { return ~a; }
    unsigned luaBitwiseLeftShift(unsigned a, unsigned count) const { return a << count % 32; }
    unsigned luaBitwiseRightShift(unsigned a, unsigned count) const { return a >> count % 32; }

    // Terrain features

    /// Their queries have not run yet.
    DtLuaFeatureSet luaGetFeatures();
    DtLuaFeatureSet luaGetFeaturesType(std::string const& type);
    /// Theirs are running.
    DtLuaFeatureSet luaGetFeaturesWithinArea(luabind::object const& locations, luabind::object const& attributes);
    DtLuaFeatureSet luaGetFeaturesWithinAreaNoAttributes(luabind::object const& locations);
    DtLuaFeatureSet luaGetFeaturesWithinRange(DtLocation3D const& location, double range,
                                              luabind::object const& attributes);
    DtLuaFeatureSet luaGetFeaturesWithinRangeNoAttributes(DtLocation3D const& location, double range);

    DtLuaFeatureGeometry luaMakePointGeometry(DtLocation3D const& location);
    DtLuaFeatureGeometry luaMakePathGeometry(std::vector<DtLocation3D> const& locations);
    DtLuaFeatureGeometry luaMakeAreaGeometry(std::vector<DtLocation3D> const& locations);

    // Asynchronous jobs. A starter that can start none returns null.

    boost::shared_ptr<DtLuaAsyncJob> findCoverPoint(DtLocation3D const& position, DtLocation3D const& threat,
                                                    double minDistanceFromThreat, double minDistanceBetweenPoints,
                                                    double range, unsigned count);
    boost::shared_ptr<DtLuaAsyncJob> findPathToLocation(DtLocation3D const& start, DtLocation3D const& goal,
                                                        bool preferRoads, DtLocation3D const& via, double viaDistance);
    boost::shared_ptr<DtLuaAsyncJob> findNearbyPointOfInterest(int count);
    boost::shared_ptr<DtLuaAsyncJob> generateRandomPoints(luabind::object const& options);
    boost::shared_ptr<DtLuaAsyncJob> luaNavigateThroughFeatures(luabind::object const& options);
    boost::shared_ptr<DtLuaAsyncJob> getEmbarkationSlots(DtScriptZyrObject& carrier);
    boost::shared_ptr<DtLuaAsyncJob> reserveEmbarkationSlot(DtScriptZyrObject& carrier, int slot);

protected:
    DtLuaScriptInterfaceImpl();

    /// False when the function failed, which is reported, or is missing. A caller that asks whether it exists gets
    /// true for a missing one.
    virtual bool callLuaNoArgFunction(std::string const& name, bool* exists = nullptr);
    /// Counts an event, and collects garbage before every hundredth.
    virtual void updateFuncCallCount();

private:
    class DtLuaScriptFunctionReference;

    DtLuaScriptResourceManager* resourceManager() const;
    /// Runs the script's text in a new state.
    bool runScript();
    void unloadScript();
    void reportLoadFailure(std::string const& message);

    /// False when there is no script to call, or no object to call it for.
    bool beginEvent();
    /// Logs the error for the object, and fails the script.
    void reportScriptError(std::string const& functionName, std::string const& message);
    /// Also leaves it with the scripted-task manager.
    void reportEventError(std::string const& functionName, std::string const& message);
    void recordError(std::string const& text);

    void addExtension(ExtensionCreator creator, void* userData, lua_State* state);
    void removeExtensions();
    bool importParams(lua_State* state, char const* globalName);

    bool saveVariables(std::string& text);
    bool restoreVariables(DtReaderWriter const& saved);

    /// Owned. Not a unique_ptr, which would be null while the state's finalizers can still call us.
    lua_State* state_ = nullptr;
    unsigned eventCount_ = 0;
    /// How far the host has ended the script's run since its last other event. Unloading repeats neither step.
    enum class Ending { running, shutDown, disabled } ending_ = Ending::running;
    std::vector<std::unique_ptr<DtLuaScriptInterfaceExtension>> extensions_;
    std::unique_ptr<luabind::object> checkpointTable_;
};
