/*
 * Keeps the ground areas and finds the one for a point or an object. An object's area is made on
 * first request over the ground area beneath it, and dropped in tick() once the object is gone.
 */
#include "host/nav/navData.h"

#include "host/sim/objects/object.h"

#include <algorithm>

DtNavData::DtNavData(DtTerrainService& terrain, std::vector<DtNavAreaDescription> descriptions)
    : descriptions_(std::move(descriptions))
{
    for (DtNavAreaDescription const& description : descriptions_)
        areas_.emplace_back(description, terrain);
}

DtNavArea* DtNavData::areaAt(DtVector64 const& localPoint)
{
    auto const found = std::ranges::find_if(areas_, [&](DtNavArea const& area) { return area.contains(localPoint); });
    return found == areas_.end() ? nullptr : &*found;
}

DtNavArea* DtNavData::areaForObject(DtZyrObject const& object)
{
    DtNavArea const* const ground = areaAt(object.stateRepository().localPosition());
    if (!ground)
        return nullptr;
    for (ObjectArea& known : objectAreas_) {
        // An object that has moved to other ground gets a further entry; the earlier one stays,
        // and with it the queries begun there.
        if (known.object.get() == &object && known.ground == ground)
            return &known.area;
    }
    objectAreas_.push_back({object.reference(), ground, DtNavArea(*ground, object.reference())});
    return &objectAreas_.back().area;
}

void DtNavData::tick()
{
    // Done first, so that no area of a vanished object is ticked.
    objectAreas_.remove_if([](ObjectArea const& known) { return !known.object.isValid(); });
    for (DtNavArea& area : areas_)
        area.tick();
    for (ObjectArea& known : objectAreas_)
        known.area.tick();
}
