/*
 * Starts an area's queries and moves them on. enqueue() keeps only a weak pointer and returns the
 * owning one, so a query lives as long as its caller holds it, and tick() advances it until it is
 * complete.
 */
#include "host/nav/navArea.h"

#include "host/nav/navGround.h"
#include "host/sim/objects/object.h"

DtNavArea::DtNavArea(DtNavAreaDescription const& description, DtTerrainService& terrain)
    : description_(description), terrain_(terrain)
{
}

DtNavArea::DtNavArea(DtNavArea const& ground, DtSharedZyrObjectReference object)
    : description_(ground.description_), terrain_(ground.terrain_), object_(std::move(object))
{
}

bool DtNavArea::contains(DtVector64 const& localPoint) const
{
    auto const point = DtGeodeticCoord::fromGeocentric(terrain_.coordinateConverter().localToGeocentric(localPoint));
    return description_.covers(DtMapPlane(description_.centre).toMap(point));
}

void DtNavArea::dropQuery(Query const& query)
{
    std::erase_if(queries_, [&](auto const& other) { return other.lock() == query; });
}

void DtNavArea::tick()
{
    // A copy, since a query's callbacks may start or drop others.
    for (auto const& held : std::vector(queries_)) {
        // The lock keeps the query alive through advance(), even if a callback lets go of the last
        // other pointer.
        if (Query const query = held.lock())
            query->advance();
    }
    // expired() goes first, as lock() would then give null.
    std::erase_if(queries_, [](auto const& held) { return held.expired() || held.lock()->isComplete(); });
}

DtNavGround DtNavArea::groundFor(DtString const& parameterName) const
{
    // Without a valid object the identity leaves local coordinates as they are.
    auto const frame = object_.isValid() ? object_->stateRepository().bodyToLocal() : Eigen::Isometry3d::Identity();
    return {description_, terrain_, parameterName, frame};
}

DtNavArea::Query DtNavArea::enqueue(Query query)
{
    queries_.push_back(query);
    return query;
}
