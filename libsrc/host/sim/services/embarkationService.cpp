/*
 * Answers requests about the slots in which a carrier takes others aboard. The constructor
 * subscribes to two kinds of request. Both run through one handler, which finds the carrier's
 * slots, lets the matching answer() fill a response, and sends that to everyone under the
 * request's number. One kind only reports on the slots, the other can also reserve one, which
 * changes the state that later answers are based on.
 */
#include "host/sim/services/embarkationService.h"

#include "host/sim/objects/attachment.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/simManager.h"

#include <algorithm>

namespace {

// A slot comes free by itself once its holder no longer exists, as the reference then stops being
// valid.
bool isFreeFor(DtEmbarkationSlot const& slot, DtEntityType const& type)
{
    return !slot.holder.isValid() && type.matchPattern(slot.takes);
}

// Being held is not enough: the holder must also be attached to this carrier. A slot that is
// reserved but not yet boarded is thus neither occupied nor available.
bool isOccupied(DtEmbarkationSlot const& slot, DtUUID const& carrier)
{
    DtZyrObject const* const parent = slot.holder.isValid() ? slot.holder->attachment().tree().parent() : nullptr;
    return parent && parent->uuid() == carrier;
}

} // namespace

template <class Request>
void DtEmbarkationService::listenFor()
{
    auto const respond = [](DtSimMessage* message, void* service) {
        auto& self = *static_cast<DtEmbarkationService*>(service);
        auto const* const request = message->content<Request>();
        if (!request)
            return;
        auto const object = self.simManager_.objectManager().lookup(request->carrier);
        // A carrier that is known here but simulated elsewhere is left to its own host. One that
        // is not known at all still gets an answer, with no slots.
        if (object.isValid() && !object->isLocal())
            return;

        // Carriers that no longer exist go before the search, so that their old slots are not
        // offered.
        std::erase_if(self.carriers_, [](auto const& entry) { return !entry.second.object.isValid(); });
        auto const carrier = self.carriers_.find(request->carrier);
        Slots none;
        auto response = self.answer(*request, carrier == self.carriers_.end() ? none : carrier->second.slots);
        response.requestId = request->requestId;
        self.simManager_.sendMessage(response, DtSimulationAddress::everyone(), true);
    };
    simManager_.addMessageCallback(Request::messageKind, respond, this);
}

DtEmbarkationService::DtEmbarkationService(DtSimManager& simManager) : simManager_(simManager)
{
    listenFor<DtIfRequestEmbarkationSlotInformation>();
    listenFor<DtIfRequestEmbarkationInformation>();
}

void DtEmbarkationService::setSlots(DtZyrObject const& carrier, Slots slots)
{
    // Replaces the slots as a whole, along with the holders and grants noted in the former ones.
    carriers_.insert_or_assign(carrier.uuid(), Carrier{carrier.reference(), std::move(slots)});
}

DtIfEmbarkationSlotInformationResponse
DtEmbarkationService::answer(DtIfRequestEmbarkationSlotInformation const& request, Slots& slots)
{
    DtIfEmbarkationSlotInformationResponse response;
    for (auto const& [number, slot] : slots) {
        // One fitting type among those requested is enough. An empty list of types makes no slot
        // available.
        bool const available = std::ranges::any_of(request.entityTypes, std::bind_front(isFreeFor, std::cref(slot)));
        response.slots[number] = {slot.name, slot.type, slot.position, isOccupied(slot, request.carrier), available};
    }
    return response;
}

DtIfEmbarkationInformationResponse DtEmbarkationService::answer(DtIfRequestEmbarkationInformation const& request,
                                                                Slots& slots)
{
    auto const passenger = simManager_.objectManager().lookup(request.embarkObject);
    auto const canGive = [&](Slots::value_type const& entry) {
        DtEmbarkationSlot const& slot = entry.second;
        // Lets a repeated request have its slot again, though the passenger's own reservation
        // means that it is no longer free.
        bool const wasGranted = slot.holder.get() == passenger.get() && request.repeats == slot.grantedRequestId;
        // The passenger must exist, since two null pointers would also compare equal above.
        return passenger.isValid() && (wasGranted || isFreeFor(slot, passenger->entityType()));
    };
    auto chosen = slots.find(request.slot);
    // The requested slot is preferred. Another is looked for only if the request allows it, and
    // the first that can be given is taken.
    if (request.chooseAnyAvailableSlotIfTaken && (chosen == slots.end() || !canGive(*chosen)))
        chosen = std::ranges::find_if(slots, canGive);

    DtIfEmbarkationInformationResponse response;
    response.slot = request.slot;
    if (chosen == slots.end())
        return response;
    response.slot = chosen->first;
    response.position = chosen->second.position;
    response.orientation = chosen->second.orientation;
    // Checked again because the chosen slot may be the requested one, taken, with no other
    // allowed. Its position and orientation are then still reported, but it is not granted.
    if (canGive(*chosen)) {
        response.result = DtIfEmbarkationInformationResponse::Granted;
        if (request.requestType == DtIfRequestEmbarkationInformation::Reserve) {
            chosen->second.holder = passenger;
            // Keeps the number of the first request through all repeats. If request 7 reserves a
            // slot and request 9 repeats 7, the slot still notes 7, so another repeat of 7 is
            // granted too.
            chosen->second.grantedRequestId = request.repeats.value_or(request.requestId);
        }
    }
    return response;
}
