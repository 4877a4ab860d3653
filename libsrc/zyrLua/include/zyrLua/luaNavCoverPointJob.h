// Finds places near a position that a threat cannot see.
//
//     job = zyr:findCoverPoint(this:getLocation3D(), hostile:getLocation3D(), 50, 5, 120, 3)
#pragma once

#include "zyrLua/luaNavJob.h"

// Puts a search for cover to the navigation data, and keeps its settings and its answer in one
// record that the base saves and restores as a whole. start() makes the query, the base's run()
// calls takeAnswer() once when that query is complete, and result() builds what getObject() gives
// the script.
class DtCoverPointFinder;

struct DtLuaCoverPointFields {
    double minDistanceFromThreat = 0;
    double minDistanceBetweenPoints = 0;
    double range = 0;
    DtLocation3D threat;
    unsigned count = 1;
    std::vector<std::pair<DtLocation3D, bool>> coverPoints = {}; ///< Each with whether the cover is high.

    static auto fields(auto& self)
    {
        // Writing and reading both go through this one tuple, so its order is that of the
        // checkpoint text: a member that moves would be read from another's place.
        return std::tie(self.minDistanceFromThreat, self.minDistanceBetweenPoints, self.range, self.threat, self.count,
                        self.coverPoints);
    }
};

class ZYRLUA_API DtLuaNavCoverPointJob : public DtLuaNavJobWith<DtLuaNavCoverPointJob, DtLuaCoverPointFields> {
public:
    static constexpr char const* typeName = zyrLua::className::coverPointJob;

    static boost::shared_ptr<DtLuaNavCoverPointJob> Make(DtSimManager* simManager, DtString parameterName,
                                                         DtLocation3D const& position, DtLocation3D const& threat,
                                                         double minDistanceFromThreat, double minDistanceBetweenPoints,
                                                         double range, unsigned count);
    static DtAsciiSerializable* creator();

    void start() override;

protected:
    DtLuaNavCoverPointJob() = default;
    DtLuaNavCoverPointJob(DtSimManager* simManager, DtString parameterName, DtLocation3D const& position,
                          DtLocation3D const& threat, double minDistanceFromThreat, double minDistanceBetweenPoints,
                          double range, unsigned count);

private:
    void takeAnswer() override;
    luabind::object result(lua_State* state) const override;
    // These points come without the flag for high cover that coverPoints pairs with each.
    bool takeSavedAnswer(std::list<DtLocation3D> const& points) override;

    // Not among fields(), so a checkpoint does not hold it.
    boost::shared_ptr<DtCoverPointFinder> finder_;
};
