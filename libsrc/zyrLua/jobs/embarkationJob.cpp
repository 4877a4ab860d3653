/*
 * Runs the exchange that the embarkation jobs share. start() has the derived class build a
 * request, registers for the response kind and broadcasts, and responses then reach
 * processResponse() through the static callback. The text of a job is the two UUIDs followed by
 * the derived class's own fields.
 */
#include "zyrLua/luaEmbarkationJob.h"

#include "host/messages/bufferSerialize.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/simManager.h"
#include "jobs/jobText.h"

DtLuaEmbarkationJob::DtLuaEmbarkationJob(int responseKind, DtSimManager* simManager,
                                         DtSharedZyrObjectReference embarkingObject, DtSharedZyrObjectReference carrier)
    : DtLuaAsyncJob(simManager), embarkingObject_(std::move(embarkingObject)), carrier_(std::move(carrier)),
      responseKind_(responseKind)
{
}

void DtLuaEmbarkationJob::start()
{
    if (!simManager() || !embarkingObject_.isValid() || !carrier_.isValid()) {
        DtWarn << "Warning: Attempt to start embarkation slot query with object that is no longer valid.\n";
        return;
    }
    // Building the request first sets the job's request id before a response can be delivered.
    auto const request = makeRequest();
    simManager()->addMessageCallback(responseKind_, responseCallback, this);
    simManager()->sendMessage(*request, DtSimulationAddress::everyone(), true);
}

void DtLuaEmbarkationJob::stopListening()
{
    // The registration holds a raw pointer to this job, so it must be gone before the job is.
    if (simManager())
        simManager()->removeMessageCallback(responseKind_, responseCallback, this);
}

void DtLuaEmbarkationJob::responseCallback(DtSimMessage* message, void* job)
{
    static_cast<DtLuaEmbarkationJob*>(job)->processResponse(message);
}

luabind::object DtLuaEmbarkationJob::getDebugObject(lua_State* state)
{
    return luabind::newtable(state);
}

DtString DtLuaEmbarkationJob::serialize() const
{
    std::lock_guard const lock(mutex_);
    DtString text;
    DtBufferSerialize::encode(text, embarkingObject_.uuid(), carrier_.uuid());
    encodeFields(text);
    return text;
}

bool DtLuaEmbarkationJob::deserialize(DtString const& text)
{
    // Must come before read() locks the mutex, because removal waits for a delivery that may
    // itself be waiting for that mutex.
    stopListening();
    if (!read(text))
        return zyrLua::refuseDamagedText(objectType());
    // A job that was saved while waiting asks again, and a finished one keeps its answer.
    if (!done_)
        start();
    return true;
}

bool DtLuaEmbarkationJob::read(DtString const& text)
{
    std::lock_guard const lock(mutex_);
    std::string_view buffer = text;
    DtUUID embarkingObject, carrier;
    if (!DtBufferSerialize::decode(buffer, embarkingObject, carrier) || !decodeFields(buffer)) {
        // The decoding may have set this flag before it failed, and half-read results must not
        // pass for an answer.
        done_ = false;
        return false;
    }
    auto const lookup = [this](DtUUID const& uuid) {
        return simManager() ? simManager()->objectManager().lookup(uuid) : DtSharedZyrObjectReference(uuid);
    };
    embarkingObject_ = lookup(embarkingObject);
    carrier_ = lookup(carrier);
    return true;
}
