/*
 * Wraps GEOS calls so that geometries have owners and failures become exceptions. The builders
 * copy their points into a sequence, hand it to GEOS and pass the result through own(), while a
 * predicate's answer goes through holds(). Both throw the text that the thread's error handler
 * stored last.
 */
#include "host/geo/geos.h"

#include "host/util/exception.h"

namespace DtGeos {
namespace {

struct ThreadContext {
    ThreadContext()
    {
        GEOSContext_setErrorMessageHandler_r(
            handle, [](char const* message, void* text) { *static_cast<std::string*>(text) = message; }, &lastError);
    }
    // A copy would finish the same handle twice, and GEOS keeps the address of this object's
    // lastError.
    ThreadContext(ThreadContext const&) = delete;
    ThreadContext& operator=(ThreadContext const&) = delete;
    ~ThreadContext() { GEOS_finish_r(handle); }

    GEOSContextHandle_t handle = GEOS_init_r();
    std::string lastError;
};

thread_local ThreadContext theContext;

/// The geometry that is made from the sequence takes it over.
GEOSCoordSequence* sequenceOf(std::span<DtVector64 const> points)
{
    GEOSCoordSequence* const sequence = GEOSCoordSeq_create_r(context(), static_cast<unsigned>(points.size()), 3);
    if (!sequence)
        throwLastError();
    unsigned index = 0;
    for (DtVector64 const& point : points)
        GEOSCoordSeq_setXYZ_r(context(), sequence, index++, point.x(), point.y(), point.z());
    return sequence;
}

} // namespace

GEOSContextHandle_t context()
{
    return theContext.handle;
}

void throwLastError()
{
    throw DtException(theContext.lastError);
}

Geometry own(GEOSGeometry* geometry)
{
    if (!geometry)
        throwLastError();
    return Geometry(geometry);
}

bool holds(char answer)
{
    // Predicates answer 0 for no, 1 for yes and 2 for an exception, so a plain conversion to bool
    // would take a failure for yes.
    constexpr char failed = 2;
    if (answer == failed)
        throwLastError();
    return answer != 0;
}

bool areWithin(GEOSGeometry const& first, GEOSGeometry const& second, double distance)
{
    return holds(GEOSDistanceWithin_r(context(), &first, &second, distance));
}

Geometry point(DtVector64 const& position)
{
    return own(GEOSGeom_createPoint_r(context(), sequenceOf({&position, 1})));
}

Geometry lineString(std::span<DtVector64 const> vertices)
{
    return own(GEOSGeom_createLineString_r(context(), sequenceOf(vertices)));
}

Geometry ring(std::span<DtVector64 const> outline)
{
    std::vector<DtVector64> closed(outline.begin(), outline.end());
    // A ring must end where it began, so a triangle of three vertices goes in as four points. The
    // comparison includes altitude.
    if (!closed.empty() && closed.front() != closed.back())
        closed.push_back(outline.front());
    return own(GEOSGeom_createLinearRing_r(context(), sequenceOf(closed)));
}

Geometry polygon(std::span<DtVector64 const> outline)
{
    // The polygon takes over the ring, so the ring's own pointer has to let go of it.
    return own(GEOSGeom_createPolygon_r(context(), ring(outline).release(), nullptr, 0));
}

} // namespace DtGeos
