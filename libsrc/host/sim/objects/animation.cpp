/*
 * Turns rows of timed poses into frames by interpolation, and reads and writes them as text. A
 * frame number becomes seconds played, these become a time in the rows, and the two rows around it
 * are blended; rates and accelerations are differences between such results one frame time apart.
 * Rows must be finite and in rising time, and time scale and frame time positive, which is checked
 * on the way in because the arithmetic divides by them.
 */
#include "host/sim/objects/animation.h"

#include "host/util/exception.h"

#include <algorithm>
#include <numbers>

namespace {

using Pose = DtAnimation::Pose;

/// Ten frames of a tenth of a second must make a second.
constexpr double rounding = 1e-9;

void require(bool condition, char const* what)
{
    if (!condition)
        throw DtException(std::string("An animation's ") + what + '.');
}

template <std::size_t Count>
std::array<double, Count> finiteNumbers(DtString const& text)
{
    auto const fields = text.tokenize(',');
    require(fields.size() == Count, "text has too many or too few numbers");
    std::array<double, Count> numbers;
    std::ranges::transform(fields, numbers.begin(), [](DtString const& field) {
        auto const number = field.toDouble();
        require(number && std::isfinite(*number), "text must hold finite numbers only");
        return *number;
    });
    return numbers;
}

DtString joined(std::vector<double> const& numbers)
{
    return DtJoin(std::vector<DtString>(numbers.begin(), numbers.end()), ",");
}

Pose poseOf(DtAnimation::Row const& row)
{
    // Rows give metres up, poses metres down.
    return {{row[1], row[2], -row[3]}, {row[4], row[5], row[6]}};
}

/// Each angle takes the shorter way round.
Pose change(Pose const& from, Pose const& to, double factor)
{
    // From 3.0 to -3.0 the plain difference is -6; the remainder makes it about 0.283, a small
    // turn across the half circle.
    auto const shorter = [](double turn) { return std::remainder(turn, 2 * std::numbers::pi); };
    return {(to.position - from.position) * factor, (to.angles - from.angles).unaryExpr(shorter) * factor};
}

Pose between(Pose const& from, Pose const& to, double fraction)
{
    Pose const step = change(from, to, fraction);
    return {from.position + step.position, from.angles + step.angles};
}

} // namespace

void DtAnimation::setSettings(Settings const& settings)
{
    auto const isPositive = [](double value) { return std::isfinite(value) && value > 0; };
    require(isPositive(settings.timeScale), "time scale must be positive");
    require(isPositive(settings.frameTime), "frame time must be positive");
    require(isPositive(settings.transitionSpeed) || settings.transitionSpeed == 0,
            "transition speed must be positive or 0");
    require(settings.clamp == Clamp::None || settings.clamp == Clamp::Ground, "clamp type must be 0 or 1");
    require(settings.completion == Completion::Stop || settings.completion == Completion::Loop,
            "completion rule must be 0 or 1");
    // Stored only after every check, so a throw leaves the old settings in force.
    settings_ = settings;
}

void DtAnimation::addRow(Row const& row)
{
    require(std::ranges::all_of(row, [](double value) { return std::isfinite(value); }), "rows must be finite");
    // A strictly later time also keeps poseAt() from dividing by zero between two rows.
    require(rows_.empty() || row[0] > rows_.back()[0], "rows must follow each other in time");
    rows_.push_back(row);
}

void DtAnimation::addRow(DtString const& text)
{
    addRow(finiteNumbers<std::tuple_size_v<Row>>(text));
}

int DtAnimation::frameCount() const
{
    if (rows_.empty())
        return 0;
    double const seconds = transitionTime() + (rows_.back()[0] - rows_.front()[0]) / settings_.timeScale;
    // One second at 0.1 gives 10 steps and so 11 frames, the first being at time 0. Without the
    // small deduction, a quotient a hair above 10 would add a twelfth.
    double const frames = std::ceil(seconds / settings_.frameTime - rounding) + 1;
    constexpr int most = std::numeric_limits<int>::max();
    // Compared as a double first, for converting one that is out of range to int is undefined.
    return frames < most ? static_cast<int>(frames) : most;
}

Pose DtAnimation::pose(int frame) const
{
    return poseAt(timeOf(frame));
}

Pose DtAnimation::rate(int frame) const
{
    return rateAt(timeOf(frame));
}

DtVector64 DtAnimation::acceleration(int frame) const
{
    // Widened before adding 1, as the largest int would overflow. Frames below 1 count as 1, as
    // they do in timeOf().
    std::int64_t const next = std::int64_t{std::max(frame, 1)} + 1;
    return (rateAt(timeOf(next)).position - rate(frame).position) / settings_.frameTime;
}

DtString DtAnimation::string() const
{
    std::vector<DtString> lines{
        joined({settings_.timeScale, settings_.frameTime, settings_.transitionSpeed,
                static_cast<double>(settings_.clamp), static_cast<double>(settings_.completion)})};
    for (Row const& row : rows_)
        lines.push_back(joined({row.begin(), row.end()}));
    return DtJoin(lines, "/");
}

DtAnimation DtAnimation::fromString(DtString const& text)
{
    auto const lines = text.tokenize('/');
    auto const [timeScale, frameTime, transitionSpeed, clamped, looped] = finiteNumbers<5>(lines.front());
    DtAnimation animation;
    animation.setSettings({timeScale, frameTime, transitionSpeed, clamped != 0 ? Clamp::Ground : Clamp::None,
                           looped != 0 ? Completion::Loop : Completion::Stop});
    for (std::size_t i = 1; i < lines.size(); ++i)
        animation.addRow(lines[i]);
    return animation;
}

double DtAnimation::transitionTime() const
{
    // Needs a row, so the callers check for one first. A first row 6 metres away at 2 metres a
    // second takes 3 seconds.
    return settings_.transitionSpeed > 0 ? poseOf(rows_.front()).position.norm() / settings_.transitionSpeed : 0;
}

double DtAnimation::timeOf(std::int64_t frame) const
{
    int const played = static_cast<int>(std::max<std::int64_t>(frame, 1) - 1);
    // A loop's last frame is the first one of its next round.
    int const round = frameCount() - 1;
    // With 11 frames a round is 10 long, so frame 11 plays at 0 seconds again, and a transition to
    // the first row is repeated in each round.
    return (settings_.completion == Completion::Loop && round > 0 ? played % round : played) * settings_.frameTime;
}

Pose DtAnimation::poseAt(double seconds) const
{
    if (rows_.empty())
        return {};
    double const transition = transitionTime();
    if (seconds < transition)
        return between({}, poseOf(rows_.front()), seconds / transition);

    double const time = rows_.front()[0] + (seconds - transition) * settings_.timeScale;
    // The time is not before the first row here, so the row found is never the first and has one
    // before it.
    auto const next = std::ranges::upper_bound(rows_, time, {}, [](Row const& row) { return row[0]; });
    if (next == rows_.end())
        return poseOf(rows_.back());
    Row const& previous = *std::prev(next);
    return between(poseOf(previous), poseOf(*next), (time - previous[0]) / ((*next)[0] - previous[0]));
}

Pose DtAnimation::rateAt(double seconds) const
{
    // The later moment is not wrapped, so in a loop the last step of a round leads to the last
    // row, not back to the start.
    return change(poseAt(seconds), poseAt(seconds + settings_.frameTime), 1 / settings_.frameTime);
}
