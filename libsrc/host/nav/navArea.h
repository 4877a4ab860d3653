// A piece of the terrain in which one can find one's way. Its queries take and give local coordinates, or, in an
// object's area, those of the object's body frame as it lay when the query began. Distances are as seen from above.
//
// The navigation parameter name says who asks, and so how far the answer keeps from the obstacles.
#pragma once

#include "host/nav/navAreaDescription.h"
#include "host/nav/navAreaQuery.h"
#include "host/sim/objects/objectReference.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class DtNavGround;
class DtTerrainService;

struct DtRandomPointRules {
    int count = 1;
    /// The distances count from here. Without it they count from the area's centre, or from its object, and a
    /// boundary takes their place.
    std::optional<DtVector64> accessPoint = {};
    double minDistanceFromAccessPoint = 0;
    double maxDistanceFromAccessPoint = 0;
    double minDistanceBetweenPoints = 0;
    DtLocalVertexList boundary = {};
    DtLocalVertexList leftOfLine = {}; ///< In local coordinates, also in an object's area.
    DtString placement = "free";       ///< Or else the material of the ground that the points must lie on.
    bool strict = false;               ///< Otherwise the points move closer together when room runs out.
    bool tightlyPack = false;          ///< Fills the ground from the access point outwards.
    bool needLineOfSight = false;      ///< To the access point.
    bool groundClamp = false;          ///< Otherwise the points are as high above the ground as the access point.
};

class DtNavArea {
public:
    using Query = boost::shared_ptr<DtNavAreaQuery>;
    using CompletionCallback = void (*)(DtNavAreaQuery const& query, void* userData);
    /// Whether a place is worth going to.
    using PointCallback = bool (*)(DtVector64 const& place, DtTerrainService const& terrain, void* userData);
    /// Hears the way to the place that was last found worth it, and tells whether to search on.
    using PathCallback = bool (*)(DtLocalVertexList const& path, void* userData);

    static void emptyCallback(DtNavAreaQuery const&, void*) {}

    /// The description and the terrain must outlast the area.
    DtNavArea(DtNavAreaDescription const& description, DtTerrainService& terrain);
    /// The same ground, in an object's body frame.
    DtNavArea(DtNavArea const& ground, DtSharedZyrObjectReference object);

    bool contains(DtVector64 const& localPoint) const;

    /// With a via distance above zero, the path passes the via point at no more than that.
    Query findPath(DtString const& parameterName, DtVector64 const& start, DtVector64 const& goal, bool preferRoads,
                   DtVector64 const& via, double viaDistance);
    /// Offers the callbacks the places along the walls within the range, the nearest first. Succeeds when one of
    /// them was wanted and could be reached.
    Query findCover(DtString const& parameterName, DtVector64 const& position, double spacing, double range,
                    PointCallback pointCallback, PathCallback pathCallback, void* userData);
    /// The nearest first. A negative count asks for all within the range.
    Query findPointsOfInterest(DtString const& parameterName, DtVector64 const& position, int count, double range);
    /// Succeeds when it has found as many as asked for. It never finds more than 10,000.
    Query findRandomPoints(DtString const& parameterName, DtRandomPointRules const& rules, CompletionCallback callback,
                           void* userData);
    /// The query will never be complete.
    void dropQuery(Query const& query);

    void tick();

private:
    DtNavGround groundFor(DtString const& parameterName) const;
    Query enqueue(Query query);

    DtNavAreaDescription const& description_;
    DtTerrainService& terrain_;
    DtSharedZyrObjectReference object_;
    std::vector<boost::weak_ptr<DtNavAreaQuery>> queries_;
    unsigned lastSeed_ = 0; ///< Counted, so that a scenario draws the same points in every run.
};
