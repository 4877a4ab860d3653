// A scenario's navigation areas.
#pragma once

#include "host/nav/navArea.h"
#include "host/sim/services/navAreaManager.h"

#include <list>

class DtNavData : public DtZyrNavAreaManager {
public:
    /// Where areas overlap, the first counts.
    DtNavData(DtTerrainService& terrain, std::vector<DtNavAreaDescription> descriptions);

    DtNavArea* areaAt(DtVector64 const& localPoint) override;
    DtNavArea* areaForObject(DtZyrObject const& object) override;
    void tick() override;

private:
    struct ObjectArea {
        DtSharedZyrObjectReference object;
        DtNavArea const* ground;
        DtNavArea area;
    };

    // The areas keep references to these elements, so this must be declared before areas_ and
    // never change.
    std::vector<DtNavAreaDescription> const descriptions_;
    std::vector<DtNavArea> areas_;
    // A list, because areaForObject() hands out pointers into it that must survive the adding and
    // removing of other entries.
    std::list<ObjectArea> objectAreas_;
};
