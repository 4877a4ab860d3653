#include "host/geo/segments.h"

#include <algorithm>

namespace {

/// Metres by which a conversion between frames may move a point.
constexpr double rounding = 1e-6;

double cross(DtVector64 const& a, DtVector64 const& b)
{
    return a.cross(b).z();
}

/// The fraction is of the way along the segment. Its ends belong to it.
bool isOnSegment(double fraction, double length)
{
    return fraction * length >= -rounding && fraction * length <= length + rounding;
}

} // namespace

DtSegmentIntersection DtIntersect2D_Segments(DtVector64 const& a1, DtVector64 const& a2, DtVector64 const& b1,
                                             DtVector64 const& b2, DtVector64& point)
{
    // GEOS is exact, and so would find that segments which share an end or a direction miss it by a nanometre.
    DtVector64 const a = a2 - a1, b = b2 - b1;
    double const lengthOfA = a.head<2>().norm(), lengthOfB = b.head<2>().norm();
    if (std::abs(cross(a, b)) <= rounding * std::max(lengthOfA, lengthOfB))
        return DtSegmentsParallel;

    double const alongA = cross(b1 - a1, b) / cross(a, b), alongB = cross(b1 - a1, a) / cross(a, b);
    if (!isOnSegment(alongA, lengthOfA) || !isOnSegment(alongB, lengthOfB))
        return DtSegmentsApart;
    point = a1 + alongA * a;
    return DtSegmentsCross;
}

double DtDistanceToSegment(DtVector64 const& point, DtVector64 const& from, DtVector64 const& to)
{
    auto const line = Eigen::ParametrizedLine<double, 3>::Through(from, to);
    double const along = std::clamp(line.direction().dot(point - from), 0.0, (to - from).norm());
    return (line.pointAt(along) - point).norm();
}
