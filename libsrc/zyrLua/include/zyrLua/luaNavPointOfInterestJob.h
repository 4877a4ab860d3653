// Finds one of the navigation data's points of interest near a position.
//
//     job = zyr:findNearbyPointOfInterest(1)
#pragma once

#include "zyrLua/luaNavJob.h"

struct DtLuaPointOfInterestFields {
    int count = -1;
    std::vector<DtLocation3D> found = {}; ///< One at most.

    static auto fields(auto& self) { return std::tie(self.count, self.found); }
};

class ZYRLUA_API DtLuaNavPointOfInterestJob
    : public DtLuaNavJobWith<DtLuaNavPointOfInterestJob, DtLuaPointOfInterestFields> {
public:
    static constexpr char const* typeName = zyrLua::className::pointOfInterestJob;

    /// The result is the last of the nearest `count`.
    static boost::shared_ptr<DtLuaNavPointOfInterestJob> Make(DtSimManager* simManager, DtString parameterName,
                                                              DtLocation3D const& position, DtUUID const& seeker,
                                                              int count);
    static DtAsciiSerializable* creator();

    void start() override;

protected:
    DtLuaNavPointOfInterestJob() = default;
    DtLuaNavPointOfInterestJob(DtSimManager* simManager, DtString parameterName, DtLocation3D const& position,
                               int count);

private:
    void takeAnswer() override;
    luabind::object result(lua_State* state) const override;
    bool takeSavedAnswer(std::list<DtLocation3D> const& points) override;
};
