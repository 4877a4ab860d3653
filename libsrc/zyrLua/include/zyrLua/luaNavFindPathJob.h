// Finds a path through the navigation data.
//
//     job = zyr:findPathToLocation(here, there, true, here, 0)
#pragma once

#include "zyrLua/luaNavJob.h"

// Asks the navigation data for a path to a goal, and keeps the goal, the road and via settings and
// the path found in one record that the base saves. start() makes the query, takeAnswer() is
// called once when it is complete, and result() gives the script its value.
struct DtLuaFindPathFields {
    DtLocation3D goal;
    bool preferRoads = true;
    DtLocation3D via;
    // At 0, as in the example call above, the via location does not count.
    double viaDistance = 0;
    std::list<DtLocation3D> path = {};

    static auto fields(auto& self)
    {
        // The goal comes first in the saved record and the path last, and reading relies on that
        // same order.
        return std::tie(self.goal, self.preferRoads, self.via, self.viaDistance, self.path);
    }
};

class ZYRLUA_API DtLuaNavFindPathJob : public DtLuaNavJobWith<DtLuaNavFindPathJob, DtLuaFindPathFields> {
public:
    static constexpr char const* typeName = zyrLua::className::findPathJob;

    /// The via location counts only with a distance above zero.
    static boost::shared_ptr<DtLuaNavFindPathJob> Make(DtSimManager* simManager, DtString parameterName,
                                                       DtLocation3D const& start, DtLocation3D const& goal,
                                                       bool preferRoads, DtLocation3D const& via, double viaDistance);
    static DtAsciiSerializable* creator();

    void start() override;

protected:
    DtLuaNavFindPathJob() = default;
    DtLuaNavFindPathJob(DtSimManager* simManager, DtString parameterName, DtLocation3D const& start,
                        DtLocation3D const& goal, bool preferRoads, DtLocation3D const& via, double viaDistance);

private:
    void takeAnswer() override;
    luabind::object result(lua_State* state) const override;
    // Called for a text that ends before the record, whose points are then the path.
    bool takeSavedAnswer(std::list<DtLocation3D> const& points) override;
};
