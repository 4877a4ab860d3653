/*
 * Keeps the suppression level as it was at the last close detonation, with its time, and works out
 * the decay whenever it is asked, so nothing needs a tick.
 */
#include "host/sim/objects/objectStatus.h"

#include <algorithm>

namespace {

constexpr double secondsUnderFire = 10;
constexpr double suppressionOfDetonation = 0.25;
constexpr double recoveryPerSecond = 0.1;

} // namespace

void DtIncomingFire::notice(DtDetonation const& detonation, DtLocation3D const& own)
{
    if (rangeOfInterest && own.isNearLocation3D(detonation.location, *rangeOfInterest))
        lastOfInterest_ = detonation;
    if (own.isNearLocation3D(detonation.location, dangerRange)) {
        // Must precede the new time, or the decay would be lost: 0.5 left for two seconds fades to
        // 0.3, then rises to 0.55.
        suppressionThen_ = std::min(suppression(detonation.time) + suppressionOfDetonation, 1.0);
        lastFiredOn_ = detonation.time;
    }
}

bool DtIncomingFire::isUnderFire(double now) const
{
    return lastFiredOn_ && now - *lastFiredOn_ < secondsUnderFire;
}

double DtIncomingFire::suppression(double now) const
{
    return lastFiredOn_ ? std::max(suppressionThen_ - (now - *lastFiredOn_) * recoveryPerSecond, 0.0) : 0;
}
