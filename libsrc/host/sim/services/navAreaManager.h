// What the simulation asks of its navigation data. An area that it hands out lasts at least until the next step.
#pragma once

#include "host/geo/frames.h"

class DtNavArea;
class DtZyrObject;

class DtZyrNavAreaManager {
public:
    virtual ~DtZyrNavAreaManager() = default;

    /// Seen from above. Null outside the navigation data.
    virtual DtNavArea* areaAt(DtVector64 const& localPoint) = 0;
    /// The area in which the object stands, with the object's body frame in place of the local one.
    virtual DtNavArea* areaForObject(DtZyrObject const& object) = 0;

    /// Lets every query do a step's share of its work.
    virtual void tick() = 0;
};
