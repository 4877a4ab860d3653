// Plans a path round terrain features on one of the host's workers. A poll never waits for the planner, and a job
// that is dropped before its turn is never planned.
//
//     job = zyr:navigateThroughFeatures{start = here, destination = there, obstacleQuery = "building", buffer = 3}
//
// The checkpoint text is "obstacles;buffer;2;start;destination;n;p1;...;pn;paths", with -1 for n while it plans.
#pragma once

#include "host/geo/location.h"
#include "host/terrain/algorithmManager.h"
#include "host/terrain/asyncJob.h"
#include "host/util/mutex.h"
#include "zyrLua/luaAsyncJob.h"
#include "zyrLua/luaClassNames.h"

class DtTerrainInterface;

class ZYRLUA_API DtLuaPathJob : public DtLuaJobClass<DtLuaPathJob, DtLuaAsyncJob> {
public:
    static constexpr char const* typeName = zyrLua::className::pathJob;

    /// The path keeps the buffer's distance from the areas of the one query, and prefers the paths of the other.
    static boost::shared_ptr<DtLuaPathJob> Make(DtSimManager* simManager, DtString obstacleQuery, DtString pathQuery,
                                                DtLocation3D const& start, DtLocation3D const& destination,
                                                double buffer);
    static DtAsciiSerializable* creator();

    luabind::object getObject(lua_State* state, int& status, std::string& error) override;
    luabind::object getDebugObject(lua_State* state) override;
    void cancel(lua_State*) override {}

    DtString serialize() const override;
    /// An unfinished job plans again, for which a shared pointer must own it.
    bool deserialize(DtString const& text) override;

    /// An error or a warning replaces the text that a poll reports. Any thread may call.
    void addMessage(DtAlgorithmManager::Severity severity, std::string text);

protected:
    DtLuaPathJob() = default;
    DtLuaPathJob(DtSimManager* simManager, DtString obstacleQuery, DtString pathQuery, DtLocation3D const& start,
                 DtLocation3D const& destination, double buffer);

    void start();
    /// On a worker.
    void run(DtAlgorithmManager const& manager);
    /// Sees to it that there is a result, however the task ended.
    void taskComplete();

private:
    class PathTask;
    using Path = std::vector<DtLocation3D>;

    struct Request {
        std::string obstacleQuery;
        std::string pathQuery;
        DtLocation3D start;
        DtLocation3D destination;
        double buffer = 0;
    };

    static Path plan(Request const& request, DtTerrainInterface& terrain, DtAlgorithmManager const& manager);
    bool read(DtString const& text);

    mutable DtMutex mutex_; ///< Guards all that follows, and is never held for long.
    Request request_;
    /// Kept for the worker, which must not reach into a simulation manager that is being destroyed.
    DtTerrainInterface* terrain_ = nullptr;
    std::shared_ptr<Path const> result_;
    DtAsyncJobHandle task_;
    std::string message_;
};
