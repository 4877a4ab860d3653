// The condition that an object is in, beyond where it is and how it moves.
#pragma once

#include "host/geo/location.h"
#include "host/util/entityType.h"
#include "host/util/log.h"

#include <map>

struct DtDetonation {
    DtEntityType munitionType;
    DtLocation3D location;
    double time = 0; ///< Simulated seconds since the scenario began.
};

/// What the fire round an object does to it.
class DtIncomingFire {
public:
    /// Metres within which a detonation counts as fire on the object.
    static constexpr double dangerRange = 50;

    /// For whatever models the weapons to call, with the object's location.
    void notice(DtDetonation const& detonation, DtLocation3D const& own);

    /// For ten seconds after a detonation within the danger range.
    bool isUnderFire(double now) const;
    /// From 0 to 1. Each such detonation adds a quarter, and a tenth wears off in each second.
    double suppression(double now) const;
    /// The latest one within the range of interest.
    std::optional<DtDetonation> const& lastOfInterest() const { return lastOfInterest_; }

    /// Metres. None are of interest to begin with.
    std::optional<double> rangeOfInterest;

private:
    std::optional<DtDetonation> lastOfInterest_;
    std::optional<double> lastFiredOn_;
    double suppressionThen_ = 0;
};

struct DtObjectStatus {
    enum class Damage { None, Slight, Moderate, Destroyed };

    /// By a nuclear, biological or chemical agent.
    struct Contamination {
        DtString agent;
        DtString effect;
        int dose = 0;     ///< Per cent of a lethal one.
        int exposure = 0; ///< Seconds.
    };

    static constexpr auto fireAtWill = "fire-at-will";
    static constexpr auto fireWhenFiredUpon = "fire-when-fired-upon";

    bool isImmobile() const { return mobilityKilled || damage == Damage::Destroyed; }

    Damage damage = Damage::None;
    bool firePowerKilled = false;
    bool mobilityKilled = false;
    bool sensorKilled = false;
    bool breached = false;
    Contamination contamination;
    DtIncomingFire incomingFire;
    DtString rulesOfEngagement = fireAtWill;

    bool active = true;
    bool invisible = false;
    bool disaggregated = false;
    bool navigationEnabled = true;

    DtString appearance;
    DtString posture;
    DtString handItem;
    std::map<int, DtString> extendedLabels;
    DtLogLevel notifyLevel = DtLogLevel::Info;
};
