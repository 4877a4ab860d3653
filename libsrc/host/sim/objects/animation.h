// A movement given as poses at a few moments, and played as frames of equal length that interpolate between them.
#pragma once

#include "host/geo/location.h"

class DtAnimation {
public:
    enum class Clamp { None, Ground };
    enum class Completion { Stop, Loop };

    /// As seen from where the animation begins.
    struct Pose {
        DtVector64 position = DtVector64::Zero(); ///< Forward, right and down, in metres.
        DtVector64 angles = DtVector64::Zero();   ///< Heading, pitch and roll, in radians.
    };

    struct Settings {
        double timeScale = 1;       ///< The rows' seconds for each second played.
        double frameTime = 0.1;     ///< Seconds played from one frame to the next.
        double transitionSpeed = 0; ///< Metres a second on the way to the first row. 0 begins there.
        Clamp clamp = Clamp::None;
        Completion completion = Completion::Stop;
    };

    Settings const& settings() const { return settings_; }
    /// Throws for a number that is out of its range.
    void setSettings(Settings const& settings);

    /// Seconds; metres forward, right and up; heading, pitch and roll.
    using Row = std::array<double, 7>;
    /// Throws unless all is finite and the time is later than that of the row before.
    void addRow(Row const& row);
    /// From seven numbers with commas between them. Also throws for any other text.
    void addRow(DtString const& text);
    void clearRows() { rows_.clear(); }

    /// None without rows. The first frame is number 1, and the last one shows the last row.
    int frameCount() const;
    /// A frame beyond the last is the last one, or in a loop one of a later round.
    Pose pose(int frame) const;
    /// The change in each second, from this frame to the next.
    Pose rate(int frame) const;
    /// Metres a second squared, from this frame to the next.
    DtVector64 acceleration(int frame) const;

    /// The settings and the rows, exact.
    DtString string() const;
    /// Throws for a text that string() does not write.
    static DtAnimation fromString(DtString const& text);

private:
    double transitionTime() const;
    /// The seconds played when the frame is shown, within its round.
    double timeOf(std::int64_t frame) const;
    Pose poseAt(double seconds) const;
    Pose rateAt(double seconds) const;

    Settings settings_;
    std::vector<Row> rows_;
};
