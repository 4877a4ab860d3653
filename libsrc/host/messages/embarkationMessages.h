// What an object asks of a carrier, and the answers. A response carries the id of its request.
// A slot's position and orientation are in the carrier's body frame.
#pragma once

#include "host/geo/frames.h"
#include "host/messages/simMessage.h"
#include "host/util/entityType.h"
#include "host/util/uuid.h"

#include <map>
#include <optional>

/// Which slots a carrier has.
struct DtIfRequestEmbarkationSlotInformation : DtSimContent<DtIfRequestEmbarkationSlotInformation, 196> {
    void setRequestId(int id) { requestId = id; }
    void setUUID(DtUUID const& uuid) { carrier = uuid; }
    void addEntityType(DtEntityType const& type) { entityTypes.push_back(type); }

    int requestId = -1;
    DtUUID carrier;
    std::vector<DtEntityType> entityTypes; ///< A slot is available when it takes one of them.
};

struct DtIfEmbarkationSlotInformationResponse : DtSimContent<DtIfEmbarkationSlotInformationResponse, 197> {
    struct SlotInformation {
        DtString name;
        DtString type;
        DtVector64 position = DtVector64::Zero();
        bool occupied = false;  ///< Whoever holds it is on board.
        bool available = false; ///< It could be reserved.

        static auto fields(auto& self)
        {
            return std::tie(self.name, self.type, self.position, self.occupied, self.available);
        }
    };

    int requestId = -1;
    std::map<int, SlotInformation> slots;
};

/// Asks for one slot.
struct DtIfRequestEmbarkationInformation : DtSimContent<DtIfRequestEmbarkationInformation, 87> {
    enum RequestType { Inquire, Reserve };

    void setRequestId(int id) { requestId = id; }
    void setRequestType(RequestType type) { requestType = type; }
    void setParent(DtUUID const& uuid) { carrier = uuid; }
    void setEmbarkObject(DtUUID const& uuid) { embarkObject = uuid; }
    void setEmbarkInSlot(int number) { slot = number; }
    void setChooseAnyAvailableSlotIfTaken(bool choose) { chooseAnyAvailableSlotIfTaken = choose; }

    int requestId = -1;
    RequestType requestType = Inquire;
    DtUUID carrier;
    DtUUID embarkObject;
    int slot = 0;
    bool chooseAnyAvailableSlotIfTaken = false;
    /// The id under which it was first sent, if its answer was lost. If that request got the slot, it is told so again.
    std::optional<int> repeats;
};

struct DtIfEmbarkationInformationResponse : DtSimContent<DtIfEmbarkationInformationResponse, 88> {
    enum Result { Refused, Granted };

    int requestId = -1;
    Result result = Refused;
    int slot = 0;
    DtVector64 position = DtVector64::Zero();
    DtTaitBryan orientation;
};
