// Finds objects by where they are, in the terrain's local coordinates.
//
// A move only makes a note, and the next search brings the index up to date: objects that nobody looks for move
// at almost no cost.
#pragma once

#include "host/geo/coordinateConverter.h"
#include "host/geo/extent.h"
#include "host/model/values.h"

class DtZyrObject;

DtExtent extentOfSphere(DtSphere const& sphere);

class DtPhysicalWorld {
public:
    explicit DtPhysicalWorld(DtCoordinateConverter const& converter);
    ~DtPhysicalWorld();

    DtCoordinateConverter const& coordinateConverter() const { return converter_; }

    /// The objects whose extents meet this one, in the order of their creation.
    std::vector<DtZyrObject*> getZyrObjects(DtExtent const& extent);

    /// Also for an object that is new.
    void objectMoved(DtZyrObject& object);
    void objectRemoved(DtZyrObject& object);

private:
    struct Index;

    DtCoordinateConverter const& converter_;
    std::unique_ptr<Index> index_;
};
