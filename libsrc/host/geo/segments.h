// Straight pieces of line.
#pragma once

#include "host/geo/frames.h"

enum DtSegmentIntersection { DtSegmentsApart = 0, DtSegmentsCross = 1, DtSegmentsParallel = 2 };

/// Looks at x and y alone. Only when the segments cross is the point set: to where on the first one they do.
DtSegmentIntersection DtIntersect2D_Segments(DtVector64 const& a1, DtVector64 const& a2, DtVector64 const& b1,
                                             DtVector64 const& b2, DtVector64& point);

double DtDistanceToSegment(DtVector64 const& point, DtVector64 const& from, DtVector64 const& to);
