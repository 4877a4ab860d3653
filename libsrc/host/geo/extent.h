// Boxes whose edges follow the axes of their frame.
#pragma once

#include "host/geo/frames.h"

/// Empty when it is made.
using DtExtent = Eigen::AlignedBox3d;

/// A box that turns with a body.
struct Dt3dBoundingVolume {
    DtVector64 dimensions;
    DtVector64 centre;
    DtDcm orientation;
};

inline void DtExpandExtentToIncludeBoundingVolume(DtExtent& extent, Dt3dBoundingVolume const& volume)
{
    DtVector64 const reach = volume.orientation.cwiseAbs() * volume.dimensions.cwiseAbs() / 2;
    extent.extend(volume.centre - reach).extend(volume.centre + reach);
}
