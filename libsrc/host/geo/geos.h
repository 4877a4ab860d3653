// GEOS's re-entrant C API with ownership and exceptions. Each thread has a context of its own.
// For the host layer's source files only: no other header includes this one.
#pragma once

#include "host/geo/frames.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <memory>
#include <span>

namespace DtGeos {

GEOSContextHandle_t context();

struct Destroy {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(context(), geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, Destroy>;

/// Throws a DtException with the text of this thread's last GEOS error.
[[noreturn]] void throwLastError();
/// Takes over what a GEOS function made, or throws its error.
Geometry own(GEOSGeometry* geometry);
/// What a GEOS predicate answered, or throws its error.
bool holds(char answer);
/// Whether they meet, or miss each other by no more than the distance.
bool areWithin(GEOSGeometry const& first, GEOSGeometry const& second, double distance);

Geometry point(DtVector64 const& position);
Geometry lineString(std::span<DtVector64 const> vertices);
/// Both close the outline if it is open.
Geometry ring(std::span<DtVector64 const> outline);
Geometry polygon(std::span<DtVector64 const> outline);

} // namespace DtGeos
