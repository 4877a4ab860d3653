// The base of the jobs that ask a carrier about its slots: one request goes to every application, and the response
// with the same id completes the job. That response may arrive on any thread.
#pragma once

#include "host/messages/simMessage.h"
#include "host/sim/objects/objectReference.h"
#include "host/util/mutex.h"
#include "zyrLua/luaAsyncJob.h"
#include "zyrLua/luaClassNames.h"

class ZYRLUA_API DtLuaEmbarkationJob : public DtLuaAsyncJob {
public:
    luabind::object getDebugObject(lua_State* state) override;
    void cancel(lua_State*) override {}

    DtString serialize() const override;
    /// A job that had no answer yet asks again, under a new id.
    bool deserialize(DtString const& text) override;

    static void responseCallback(DtSimMessage* message, void* job);
    virtual void processResponse(DtSimMessage* message) = 0;

protected:
    explicit DtLuaEmbarkationJob(int responseKind) : responseKind_(responseKind) {}
    DtLuaEmbarkationJob(int responseKind, DtSimManager* simManager, DtSharedZyrObjectReference embarkingObject,
                        DtSharedZyrObjectReference carrier);

    void start();
    /// The most derived class's destructor calls this, before any of what processResponse() uses is gone.
    void stopListening();

    /// Takes a new request id for it.
    virtual std::unique_ptr<DtSimInterfaceContent> makeRequest() = 0;
    // All that follows the two identifiers. Both are called under the lock.
    virtual void encodeFields(DtString& buffer) const = 0;
    virtual bool decodeFields(std::string_view& buffer) = 0;

    /// Null when the message is no answer to this job's request.
    template <class Response>
    Response const* responseIn(DtSimMessage const* message) const
    {
        auto const* const response = message ? message->content<Response>() : nullptr;
        return response && response->requestId == requestId_ ? response : nullptr;
    }

    DtSharedZyrObjectReference embarkingObject_;
    DtSharedZyrObjectReference carrier_;
    int requestId_ = -1; ///< Changes only while the job does not listen.

    mutable DtMutex mutex_; ///< Guards what a response writes.
    bool done_ = false;

private:
    bool read(DtString const& text);

    int const responseKind_;
};
