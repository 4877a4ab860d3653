/*
 * Moves objects along geodesics, lets them wait, and applies simple settings, each registered
 * under its message type with an optional filter on the object. Tasks check their parameters while
 * they are constructed, so a bad request is refused with an exception before it ever ticks. After
 * that each tick does a share of the work and calls end when it is done. Moves on one object share
 * its state repository, where movingTaskId names the one in charge and orderedSpeed, which the
 * speed setting writes, supplies a default.
 */
#include "host/sim/tasks/builtInBehaviours.h"

#include "host/messages/builtInContents.h"
#include "host/sim/objects/object.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/objects/objectStatus.h"
#include "host/sim/simClock.h"
#include "host/sim/tasks/forwarding.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/reactiveTasks.h"
#include "host/util/exception.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

namespace {

using MovingState = DtZyrMovingObjectStateRepository;

// MoveTo and setSpeed dereference the moving state without a check of their own, so they must stay
// registered with this filter.
bool canMove(DtZyrObject const& object)
{
    return object.isLocal() && object.stateAs<MovingState>();
}

template <class Rw>
auto const& required(Rw const& parameter)
{
    if (!parameter.valueSpecified())
        throw DtException("The " + parameter.name() + " is missing.");
    return parameter.value();
}

// Zero passes; NaN and infinity are caught by the finite test, which the comparison alone would
// not do for NaN.
double amount(DtRwReal const& parameter)
{
    double const value = required(parameter);
    if (!std::isfinite(value) || value < 0)
        throw DtException("The " + parameter.name() + " must be finite and not negative.");
    return value;
}

double maxSpeedOf(DtZyrObject const& object)
{
    // A missing entry and one of another type both give null here and count as no limit. Infinity
    // then leaves the minimum in advance to the wanted speed and keeps the slope correction from
    // applying.
    auto const* const limit = dynamic_cast<DtRwReal const*>(object.parameterEntry().entityParameters.find("max-speed"));
    return limit ? limit->value() : std::numeric_limits<double>::infinity();
}

class MoveTo : public DtRunningTask {
public:
    MoveTo(DtZyrObject& object, int taskId, DtMoveToTask const& task)
        : DtRunningTask(object, taskId), state_(*object.stateAs<MovingState>()), destination_(required(task.location()))
    {
        if (!task.location().value().allFinite() || !destination_.isFinite())
            throw DtException("The location must be finite.");
        if (task.speed().valueSpecified())
            speed_ = amount(task.speed());
    }

    // Also covers a task that is destroyed in the middle of its way, which would otherwise leave
    // the object with a velocity while standing still.
    ~MoveTo() override { stop(); }

    // Taking charge needs no word to the earlier move: that one finds a foreign number at its next
    // tick and fails. Resuming claims the movement again in the same way.
    void start() override { state_.movingTaskId = taskId(); }
    void suspend() override { stop(); }
    void resume() override { start(); }

    void tick(double seconds) override
    {
        if (object().status().isImmobile())
            throw DtException("The object is too damaged to move.");
        if (state_.movingTaskId != taskId())
            end(false);
        else if (seconds > 0)
            advance(seconds);
    }

private:
    void advance(double seconds)
    {
        // Locations are in radians and GeographicLib works in degrees, so dividing by this
        // converts on the way in and multiplying converts back.
        double const degree = GeographicLib::Math::degree();
        // Being put on the ground is no part of the move.
        DtLocation3D const from = flies() ? state_.location() : state_.onGround(state_.location());
        auto const way = GeographicLib::Geodesic::WGS84().InverseLine(from.getLat() / degree, from.getLon() / degree,
                                                                      destination_.getLat() / degree,
                                                                      destination_.getLon() / degree);
        // A destination's altitude counts for flying objects alone; others take theirs from the
        // ground.
        double const climb = flies() ? destination_.getAlt() - from.getAlt() : 0;
        // Places the object at a fraction of the way, measured from the step's starting point and
        // not from where it is now. A second call therefore replaces the first instead of adding
        // to it.
        auto const goTo = [&](double fraction) {
            double lat = 0, lon = 0, azimuth = 0;
            way.Position(way.Distance() * fraction, lat, lon, azimuth);
            // With practically no distance to cover, the azimuth means nothing, so the object
            // keeps its heading, as in a purely vertical climb.
            double const heading = way.Distance() > standingThere ? azimuth * degree : state_.heading();
            state_.place({lat * degree, lon * degree, from.getAlt() + climb * fraction}, heading, !flies());
            // Measured to where the object really ended up, after any clamping, so that it
            // includes the height gained on a slope.
            state_.velocity = from.vectorToLoc3D(state_.location()).getScaled(1 / seconds);
        };

        double const maxSpeed = maxSpeedOf(object());
        // With an ordered speed of 5, a limit of 3 and a step of 0.5 seconds, the reach is 1.5
        // metres; if 6 remain, the fraction is 0.25.
        double const reach = std::min(speed_.value_or(state_.orderedSpeed), maxSpeed) * seconds;
        double const remaining = std::hypot(way.Distance(), climb);
        // The comparison also keeps zero out of the division: with nothing remaining, the fraction
        // is 1.
        double fraction = reach < remaining ? reach / remaining : 1;
        goTo(fraction);
        // A slope makes the step longer than it is on the map.
        if (double const speed = state_.velocity.getRange(); speed > maxSpeed) {
            // If the limit is 10 and the slope made it 12.5, the fraction shrinks to just under
            // 0.8 of itself.
            fraction *= (1 - slopeMargin) * maxSpeed / speed;
            goTo(fraction);
        }
        // Judged by the final fraction, so a last step that the slope has cut short goes on at the
        // next tick.
        if (remaining * (1 - fraction) <= standingThere)
            end(true);
    }

    bool flies() const { return object().entityType().domain() == airDomain; }

    // The velocity belongs to the move in charge. Without the test, an earlier move that is
    // destroyed late would zero the velocity of its successor.
    void stop()
    {
        if (state_.movingTaskId == taskId())
            state_.velocity = {};
    }

    static constexpr int airDomain = 2;
    /// Metres within which a destination lies in no direction.
    static constexpr double standingThere = 1e-6;
    /// A step that has been shortened may be a little steeper than it was.
    static constexpr double slopeMargin = 1e-5;

    MovingState& state_;
    DtLocation3D destination_;
    // Empty means the object's ordered speed, which is read anew at each step, so changing it
    // affects a move under way.
    std::optional<double> speed_;
};

class Wait : public DtRunningTask {
public:
    Wait(DtZyrObject& object, int taskId, DtWaitTask const& task)
        : DtRunningTask(object, taskId), remaining_(amount(task.duration()))
    {
    }

    void tick(double seconds) override
    {
        remaining_ -= seconds;
        // Repeated subtraction seldom lands on zero: one second less ten steps of 0.1 leaves about
        // 1.4e-16, which without an allowance would cost another tick.
        if (remaining_ <= DtSimClock::rounding)
            end(true);
    }

private:
    double remaining_;
};

void setSpeed(DtZyrObject& object, DtSetSpeed const& request)
{
    object.stateAs<MovingState>()->orderedSpeed = amount(request.speed());
}

void setHeading(DtZyrObject& object, DtSetHeading const& request)
{
    object.stateRepository().setHeading(required(request.heading()));
}

void enableReactiveTask(DtZyrObject& object, DtSetReactiveTaskEnabled const& request)
{
    object.taskHandler().reactiveTasks().enable(request);
}

} // namespace

void DtAddBuiltInBehaviours(DtBehaviours& behaviours)
{
    behaviours.addTask<DtMoveToTask, MoveTo>(canMove);
    behaviours.addTask<DtWaitTask, Wait>();
    behaviours.addSet(setSpeed, canMove);
    behaviours.addSet(setHeading, canMove);
    behaviours.addSet(enableReactiveTask);
    DtAddForwardingBehaviours(behaviours);
}
