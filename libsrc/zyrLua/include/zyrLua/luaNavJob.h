// The base of the jobs that put a query to the navigation data. The host works on the query, and in each step the
// scenario's job manager lets the job look for the answer. All of it happens on the simulation thread.
//
// The checkpoint text is "name;first;second;n;p1;...;pn", followed by the job's state and its own fields. A text
// may also stop after the points: the job's own fields then keep their defaults, and the points are the answer
// of a job whose question holds none. Such a job is not asked again.
#pragma once

#include "host/messages/bufferSerialize.h"
#include "host/terrain/algorithmManager.h"
#include "zyrLua/luaAsyncJob.h"
#include "zyrLua/luaClassNames.h"

#include <list>

class DtNavArea;
class DtNavAreaQuery;

class ZYRLUA_API DtLuaNavJob : public DtLuaAsyncJob {
public:
    luabind::object getObject(lua_State* state, int& status, std::string& error) override;
    luabind::object getDebugObject(lua_State* state) override;
    void cancel(lua_State*) override {}

    DtString serialize() const override;
    /// An unfinished job asks its question again.
    bool deserialize(DtString const& text) override;

    /// Takes the query's answer, once it has one.
    virtual void run(DtAlgorithmManager const& manager);
    virtual bool complete() { return progress_ == Progress::Complete; }
    /// Makes the query.
    virtual void start();
    virtual void taskComplete() {}

    /// An error or a warning replaces the text that a poll reports.
    void addMessage(DtAlgorithmManager::Severity severity, std::string text);

protected:
    enum class Progress { Waiting, Complete, Cancelled };

    DtLuaNavJob() = default;
    DtLuaNavJob(DtSimManager* simManager, DtString parameterName, DtLocation3D first, DtLocation3D second = {},
                std::list<DtLocation3D> points = {});

    /// Owns a new job, starts it and queues it.
    template <class Job>
    static boost::shared_ptr<Job> launch(Job* newJob)
    {
        boost::shared_ptr<Job> job(newJob);
        job->start();
        job->joinQueue();
        return job;
    }

    /// Called once by run(), when the query is complete.
    virtual void takeAnswer() {}
    /// What getObject() gives: an empty table.
    virtual luabind::object result(lua_State* state) const { return luabind::newtable(state); }
    /// Takes the points of a text that stops after them as the answer. False for a job whose question holds them.
    virtual bool takeSavedAnswer(std::list<DtLocation3D> const&) { return false; }
    // For a job that has more to save than the base's fields.
    virtual void resetOwnFields() {}
    virtual void encodeOwnFields(DtString&) const {}
    virtual bool decodeOwnFields(std::string_view&) { return true; }

    DtVector64 toLocal(DtLocation3D const& location) const;
    DtLocation3D toLocation(DtVector64 const& local) const;
    /// At the first location. Null outside the navigation data.
    DtNavArea* findArea() const;
    /// The same, but completes the job with an error when there is none.
    DtNavArea* requireArea();
    /// Lets go of the query, after which the job leaves the queue.
    void end(Progress progress);

    DtString parameterName_;
    DtLocation3D first_;
    DtLocation3D second_;
    std::list<DtLocation3D> points_;
    boost::shared_ptr<DtNavAreaQuery> query_; ///< Null unless the job waits for an answer.

private:
    friend class DtLuaNavJobManager;

    /// Does nothing unless the job has a query and an owner, and is not queued yet.
    void joinQueue();
    void reset();
    bool read(DtString const& text);

    std::string message_;
    Progress progress_ = Progress::Waiting;
    bool queued_ = false;
};

/// A navigation job whose own fields, the result among them, are one record that DtBufferSerialize can write.
template <class Job, class Fields>
class ZYRLUA_API DtLuaNavJobWith : public DtLuaJobClass<Job, DtLuaNavJob> {
protected:
    using DtLuaJobClass<Job, DtLuaNavJob>::DtLuaJobClass;

    Fields own_;

private:
    void resetOwnFields() final { own_ = {}; }
    void encodeOwnFields(DtString& buffer) const final { DtBufferSerialize::encode(buffer, own_); }
    bool decodeOwnFields(std::string_view& buffer) final { return DtBufferSerialize::decode(buffer, own_); }
};
