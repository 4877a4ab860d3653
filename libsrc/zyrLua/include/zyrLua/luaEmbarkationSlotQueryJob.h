// Asks a carrier which slots it has for an object.
//
//     job = zyr:getEmbarkationSlots(zyr:getSimObjectByName("Carrier"))
#pragma once

#include "host/messages/embarkationMessages.h"
#include "zyrLua/luaEmbarkationJob.h"

class ZYRLUA_API DtLuaEmbarkationSlotQueryJob
    : public DtLuaJobClass<DtLuaEmbarkationSlotQueryJob, DtLuaEmbarkationJob> {
public:
    static constexpr char const* typeName = zyrLua::className::slotQueryJob;

    static boost::shared_ptr<DtLuaEmbarkationSlotQueryJob>
    Make(DtSimManager* simManager, DtSharedZyrObjectReference embarkingObject, DtSharedZyrObjectReference carrier);
    static DtAsciiSerializable* creator();
    ~DtLuaEmbarkationSlotQueryJob() override;

    luabind::object getObject(lua_State* state, int& status, std::string& error) override;
    void processResponse(DtSimMessage* message) override;

protected:
    DtLuaEmbarkationSlotQueryJob() : DtLuaJobClass(Response::messageKind) {}
    DtLuaEmbarkationSlotQueryJob(DtSimManager* simManager, DtSharedZyrObjectReference embarkingObject,
                                 DtSharedZyrObjectReference carrier);

    static int nextRequestId() { return ++theRequestId; }
    static int theRequestId;

private:
    using Response = DtIfEmbarkationSlotInformationResponse;

    std::unique_ptr<DtSimInterfaceContent> makeRequest() override;
    void encodeFields(DtString& buffer) const override;
    bool decodeFields(std::string_view& buffer) override;

    std::map<int, Response::SlotInformation> slots_;
};
