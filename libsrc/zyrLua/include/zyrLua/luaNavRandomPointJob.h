// Draws points at random from the navigation data. With a parent object, they keep their place relative to it for as
// long as the job runs.
//
//     job = zyr:generateRandomPoints{number_of_points = 8, access_point = gate, min_distance_between_points = 5}
#pragma once

#include "host/sim/objects/objectReference.h"
#include "zyrLua/luaNavJob.h"

struct DtLuaRandomPointFields {
    int count = 1;
    double minDistanceFromAccessPoint = 0;
    double maxDistanceFromAccessPoint = 0;
    double minDistanceBetweenPoints = 0;
    DtString placement = "free";
    bool strict = false;
    bool tightlyPack = false;
    bool needLineOfSight = false;
    bool groundClamp = false;
    std::list<DtLocation3D> leftOfLine;
    DtUUID parent;
    std::list<DtLocation3D> results = {};

    static auto fields(auto& self)
    {
        return std::tie(self.count, self.minDistanceFromAccessPoint, self.maxDistanceFromAccessPoint,
                        self.minDistanceBetweenPoints, self.placement, self.strict, self.tightlyPack,
                        self.needLineOfSight, self.groundClamp, self.leftOfLine, self.parent, self.results);
    }
};

class ZYRLUA_API DtLuaNavRandomPointJob : public DtLuaNavJobWith<DtLuaNavRandomPointJob, DtLuaRandomPointFields> {
public:
    static constexpr char const* typeName = zyrLua::className::randomPointJob;

    /// The start point only chooses the navigation area. An access point of all zeros stands for none.
    static boost::shared_ptr<DtLuaNavRandomPointJob>
    Make(DtSimManager* simManager, DtString parameterName, DtLocation3D startPoint, double minDistanceFromAccessPoint,
         double maxDistanceFromAccessPoint, DtLocation3D accessPoint, std::list<DtLocation3D> boundary, int count,
         double minDistanceBetweenPoints, DtString placement, bool strict, bool tightlyPack, bool needLineOfSight,
         bool groundClamp, std::list<DtLocation3D> leftOfLine, DtZyrObject* parent);
    static DtAsciiSerializable* creator();

    /// The points found so far.
    luabind::object getDebugObject(lua_State* state) override;
    /// An unfinished job stops, and never completes.
    void cancel(lua_State* state) override;

    void start() override;
    void run(DtAlgorithmManager const& manager) override;

protected:
    DtLuaNavRandomPointJob() = default;
    DtLuaNavRandomPointJob(DtSimManager* simManager, DtString parameterName, DtLocation3D startPoint,
                           double minDistanceFromAccessPoint, double maxDistanceFromAccessPoint,
                           DtLocation3D accessPoint, std::list<DtLocation3D> boundary, int count,
                           double minDistanceBetweenPoints, DtString placement, bool strict, bool tightlyPack,
                           bool needLineOfSight, bool groundClamp, std::list<DtLocation3D> leftOfLine,
                           DtZyrObject* parent);

private:
    void takeAnswer() override;
    luabind::object result(lua_State* state) const override;

    /// Completes the job when it has.
    bool hasLostParent();
    DtNavArea* searchArea() const;
    /// Takes the query's coordinates into local ones.
    Eigen::Isometry3d frame() const;
    std::list<DtLocation3D> toLocations(std::vector<DtVector64> const& points) const;

    DtSharedZyrObjectReference parent_;
    std::list<DtLocation3D> progressPoints_;
};
