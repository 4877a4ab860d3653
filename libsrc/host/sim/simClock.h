// The simulation's times, in seconds.
#pragma once

#include <cmath>

struct DtSimClock {
    /// Times this close are the same: ten steps of a tenth of a second must make a second.
    static constexpr double rounding = 1e-9;

    double simTime = 0;      ///< Simulated since the scenario began. Stands still while paused.
    double exerciseTime = 0; ///< On the wall clock since the scenario began, pauses included.
    double timeMultiplier = 1;
    double startDate = 0; ///< When the scenario begins, since 1970 UTC.
    bool paused = false;

    double dateAndTimeOfDay() const { return startDate + simTime; }
    /// Since midnight UTC.
    double timeOfDay() const { return std::fmod(dateAndTimeOfDay(), 24 * 60 * 60); }

    /// Lets wall-clock time pass, and returns how much simulated time did.
    double advance(double seconds)
    {
        double const simulated = paused ? 0 : seconds * timeMultiplier;
        exerciseTime += seconds;
        simTime += simulated;
        return simulated;
    }
};
