// Asks a carrier to keep one of its slots for an object.
//
//     job = zyr:reserveEmbarkationSlot(zyr:getSimObjectByName("Carrier"), 2)
#pragma once

#include "host/messages/embarkationMessages.h"
#include "zyrLua/luaEmbarkationJob.h"

class ZYRLUA_API DtLuaEmbarkationSlotReservationJob
    : public DtLuaJobClass<DtLuaEmbarkationSlotReservationJob, DtLuaEmbarkationJob> {
public:
    static constexpr char const* typeName = zyrLua::className::slotReservationJob;

    static boost::shared_ptr<DtLuaEmbarkationSlotReservationJob> Make(DtSimManager* simManager,
                                                                      DtSharedZyrObjectReference embarkingObject,
                                                                      DtSharedZyrObjectReference carrier, int slot);
    static DtAsciiSerializable* creator();
    ~DtLuaEmbarkationSlotReservationJob() override;

    luabind::object getObject(lua_State* state, int& status, std::string& error) override;
    void processResponse(DtSimMessage* message) override;

protected:
    DtLuaEmbarkationSlotReservationJob() : DtLuaJobClass(Response::messageKind) {}
    DtLuaEmbarkationSlotReservationJob(DtSimManager* simManager, DtSharedZyrObjectReference embarkingObject,
                                       DtSharedZyrObjectReference carrier, int slot);

    static int nextRequestId() { return ++theRequestId; }
    static int theRequestId;

private:
    using Response = DtIfEmbarkationInformationResponse;

    struct Reservation {
        int slot = 0; ///< The one asked for, until the response names one.
        bool available = false;
        DtTaitBryan orientation;
        DtVector64 position = DtVector64::Zero();
    };

    std::unique_ptr<DtSimInterfaceContent> makeRequest() override;
    void encodeFields(DtString& buffer) const override;
    bool decodeFields(std::string_view& buffer) override;

    Reservation reservation_;
    int firstRequestId_ = -1; ///< The carrier knows the reservation by it, so it is the one that is saved.
};
