/*
 * Asks a carrier to reserve one numbered slot for an object, and tells the script whether that was
 * granted. The wanted slot sits in reservation_ until a response overwrites it with the outcome,
 * which getObject() turns into a table. The id of the first request is saved with the job, so that
 * a restored job can present its new request as a repeat.
 */
#include "zyrLua/luaEmbarkationSlotReservationJob.h"

#include "host/messages/bufferSerialize.h"
#include "runtime/value.h"

int DtLuaEmbarkationSlotReservationJob::theRequestId = 0;

boost::shared_ptr<DtLuaEmbarkationSlotReservationJob>
DtLuaEmbarkationSlotReservationJob::Make(DtSimManager* simManager, DtSharedZyrObjectReference embarkingObject,
                                         DtSharedZyrObjectReference carrier, int slot)
{
    boost::shared_ptr<DtLuaEmbarkationSlotReservationJob> job(
        new DtLuaEmbarkationSlotReservationJob(simManager, std::move(embarkingObject), std::move(carrier), slot));
    job->start();
    return job;
}

DtAsciiSerializable* DtLuaEmbarkationSlotReservationJob::creator()
{
    return new DtLuaEmbarkationSlotReservationJob;
}

DtLuaEmbarkationSlotReservationJob::DtLuaEmbarkationSlotReservationJob(DtSimManager* simManager,
                                                                       DtSharedZyrObjectReference embarkingObject,
                                                                       DtSharedZyrObjectReference carrier, int slot)
    : DtLuaJobClass(Response::messageKind, simManager, std::move(embarkingObject), std::move(carrier))
{
    // Until a response arrives this is the wanted slot, which both makeRequest() and the saved
    // text take from here.
    reservation_.slot = slot;
}

DtLuaEmbarkationSlotReservationJob::~DtLuaEmbarkationSlotReservationJob()
{
    stopListening();
}

std::unique_ptr<DtSimInterfaceContent> DtLuaEmbarkationSlotReservationJob::makeRequest()
{
    auto request = std::make_unique<DtIfRequestEmbarkationInformation>();
    // With firstRequestId_ at -1, a request numbered 5 counts as the first and 5 is kept. If the
    // job is restored and its next request is numbered 9, that one goes out with repeats set to 5.
    requestId_ = nextRequestId();
    // The carrier may have granted the request that a restored job had sent.
    if (firstRequestId_ != -1)
        request->repeats = firstRequestId_;
    else
        firstRequestId_ = requestId_;
    request->setRequestId(requestId_);
    request->setRequestType(DtIfRequestEmbarkationInformation::Reserve);
    request->setParent(carrier_.uuid());
    request->setEmbarkObject(embarkingObject_.uuid());
    request->setEmbarkInSlot(reservation_.slot);
    // The script asked for this slot, so another one is not an acceptable substitute.
    request->setChooseAnyAvailableSlotIfTaken(false);
    return request;
}

void DtLuaEmbarkationSlotReservationJob::processResponse(DtSimMessage* message)
{
    if (auto const* const response = responseIn<Response>(message)) {
        std::lock_guard const lock(mutex_);
        done_ = true;
        // The slot is taken from the response, not from the request, and any result other than
        // Granted makes it unavailable.
        reservation_ = {response->slot, response->result == Response::Granted, response->orientation,
                        response->position};
    }
}

luabind::object DtLuaEmbarkationSlotReservationJob::getObject(lua_State* state, int& status, std::string&)
{
    std::unique_lock lock(mutex_);
    status = done_;
    Reservation const reservation = reservation_;
    // The copy lets the lock go before Lua values are made, since their creation can collect
    // another job and wait for a delivery.
    lock.unlock();

    if (!status)
        return zyrLua::nil(state);
    DtVector3D facing;
    // Only psi and theta enter, with a range of 1, so the script gets a direction of unit length
    // and no rotation about it.
    facing.setBearingInclRange(reservation.orientation.psi, reservation.orientation.theta, 1);
    luabind::object table = luabind::newtable(state);
    table["available"] = reservation.available;
    table["slot_number"] = reservation.slot;
    table["slot_position"] = DtVector3D(reservation.position);
    table["slot_orientation"] = facing;
    return table;
}

void DtLuaEmbarkationSlotReservationJob::encodeFields(DtString& buffer) const
{
    auto const& [slot, available, orientation, position] = reservation_;
    // The order must match decodeFields(). All fields are written even while waiting, so the
    // layout does not depend on done_. The current request id is left out, because a waiting job
    // gets a new one when it is restored.
    DtBufferSerialize::encode(buffer, slot, firstRequestId_, done_, available, orientation, position);
}

bool DtLuaEmbarkationSlotReservationJob::decodeFields(std::string_view& buffer)
{
    // Binds by reference, so that the decoding writes into reservation_ itself.
    auto& [slot, available, orientation, position] = reservation_;
    return DtBufferSerialize::decode(buffer, slot, firstRequestId_, done_, available, orientation, position);
}
