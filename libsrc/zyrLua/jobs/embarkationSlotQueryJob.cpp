/*
 * Asks a carrier about its slots for an object of a given type, and gives the script an array with
 * one table for each slot. Make() constructs the job and starts it, a response fills the slots
 * under the mutex, and getObject() returns nil until then. A restored job that is done answers
 * from its saved slots.
 */
#include "zyrLua/luaEmbarkationSlotQueryJob.h"

#include "host/messages/bufferSerialize.h"
#include "host/sim/objects/object.h"
#include "runtime/value.h"

int DtLuaEmbarkationSlotQueryJob::theRequestId = 0;

boost::shared_ptr<DtLuaEmbarkationSlotQueryJob>
DtLuaEmbarkationSlotQueryJob::Make(DtSimManager* simManager, DtSharedZyrObjectReference embarkingObject,
                                   DtSharedZyrObjectReference carrier)
{
    boost::shared_ptr<DtLuaEmbarkationSlotQueryJob> job(
        new DtLuaEmbarkationSlotQueryJob(simManager, std::move(embarkingObject), std::move(carrier)));
    // This waits until construction is over, because start() calls the virtual makeRequest() and
    // hands out a pointer to the job.
    job->start();
    return job;
}

DtAsciiSerializable* DtLuaEmbarkationSlotQueryJob::creator()
{
    return new DtLuaEmbarkationSlotQueryJob;
}

DtLuaEmbarkationSlotQueryJob::DtLuaEmbarkationSlotQueryJob(DtSimManager* simManager,
                                                           DtSharedZyrObjectReference embarkingObject,
                                                           DtSharedZyrObjectReference carrier)
    : DtLuaJobClass(Response::messageKind, simManager, std::move(embarkingObject), std::move(carrier))
{
}

DtLuaEmbarkationSlotQueryJob::~DtLuaEmbarkationSlotQueryJob()
{
    // Done here and not in the base class, because once this destructor has ended a late response
    // could no longer reach this class's processResponse().
    stopListening();
}

std::unique_ptr<DtSimInterfaceContent> DtLuaEmbarkationSlotQueryJob::makeRequest()
{
    auto request = std::make_unique<DtIfRequestEmbarkationSlotInformation>();
    requestId_ = nextRequestId();
    request->setRequestId(requestId_);
    request->setUUID(carrier_.uuid());
    // Sends the type of the embarking object, not its identity. The dereference relies on the
    // validity check in start().
    request->addEntityType(embarkingObject_->entityType());
    return request;
}

void DtLuaEmbarkationSlotQueryJob::processResponse(DtSimMessage* message)
{
    // On null the message is not taken, and the job goes on waiting.
    if (auto const* const response = responseIn<Response>(message)) {
        std::lock_guard const lock(mutex_);
        done_ = true;
        slots_ = response->slots;
    }
}

luabind::object DtLuaEmbarkationSlotQueryJob::getObject(lua_State* state, int& status, std::string&)
{
    std::unique_lock lock(mutex_);
    status = done_;
    auto const slots = slots_;
    // Making Lua values can collect another job, whose destructor waits for a delivery that waits for this lock.
    lock.unlock();

    if (!status)
        return zyrLua::nil(state);
    return zyrLua::makeArray(state, slots, [state](auto const& entry) {
        auto const& [number, slot] = entry;
        luabind::object table = luabind::newtable(state);
        table["slot_number"] = number;
        table["slot_name"] = slot.name;
        table["slot_type"] = slot.type;
        table["slot_position"] = DtVector3D(slot.position);
        table["occupied"] = slot.occupied;
        table["available"] = slot.available;
        return table;
    });
}

void DtLuaEmbarkationSlotQueryJob::encodeFields(DtString& buffer) const
{
    // The slots follow only a true flag, so the text of a waiting job ends after the id and the
    // flag.
    DtBufferSerialize::encode(buffer, requestId_, done_);
    if (done_)
        DtBufferSerialize::encode(buffer, slots_);
}

bool DtLuaEmbarkationSlotQueryJob::decodeFields(std::string_view& buffer)
{
    // The operands run from left to right, so done_ already holds the saved flag when it decides
    // whether slots are to be read.
    return DtBufferSerialize::decode(buffer, requestId_, done_) &&
           (!done_ || DtBufferSerialize::decode(buffer, slots_));
}
