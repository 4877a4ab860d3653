// Keeps the carriers' slots, and answers the requests for them on behalf of every object that no other application
// simulates. A slot stays with the object that reserved it until that object is deleted.
#pragma once

#include "host/messages/embarkationMessages.h"
#include "host/sim/objects/objectReference.h"

class DtSimManager;

struct DtEmbarkationSlot {
    DtString name;
    DtString type;
    DtVector64 position = DtVector64::Zero(); ///< In the carrier's body frame, as is the orientation.
    DtTaitBryan orientation = {};
    DtEntityType takes = DtObjectType::anyType().entityType(); ///< A pattern.
    DtSharedZyrObjectReference holder = {};
    int grantedRequestId = -1; ///< The id under which the holder's request was first sent.
};

class DtEmbarkationService {
public:
    using Slots = std::map<int, DtEmbarkationSlot>;

    explicit DtEmbarkationService(DtSimManager& simManager);

    void setSlots(DtZyrObject const& carrier, Slots slots);

private:
    struct Carrier {
        DtSharedZyrObjectReference object;
        Slots slots;
    };

    template <class Request>
    void listenFor();
    DtIfEmbarkationSlotInformationResponse answer(DtIfRequestEmbarkationSlotInformation const& request, Slots& slots);
    DtIfEmbarkationInformationResponse answer(DtIfRequestEmbarkationInformation const& request, Slots& slots);

    DtSimManager& simManager_;
    std::map<DtUUID, Carrier> carriers_;
};
