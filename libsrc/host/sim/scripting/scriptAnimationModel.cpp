/*
 * Lets a script build an animation, step through its frames and save it as text. The rows,
 * settings and starting point live in the animation model, while the frame reached is kept here.
 * Queries take their own frame number and leave the one reached alone.
 */
#include "host/sim/scripting/scriptAnimationModel.h"

#include "host/sim/scripting/scriptObject.h"
#include "host/util/exception.h"

DtScriptAnimationModel::DtScriptAnimationModel(DtScriptZyrObject const* object)
    : model_(object ? object->zyrObject() : nullptr)
{
}

void DtScriptAnimationModel::addAnimationRow(double time, double forward, double right, double up, double heading,
                                             double pitch, double roll)
{
    model_.value().animation.addRow(DtAnimation::Row{time, forward, right, up, heading, pitch, roll});
}

void DtScriptAnimationModel::setCompletionRule(int rule)
{
    change(&Settings::completion, static_cast<DtAnimation::Completion>(rule));
}

bool DtScriptAnimationModel::isFinished() const
{
    // Without rows there are 0 frames and the frame reached is at least 1, so an empty animation
    // that stops is finished at once.
    return settings().completion == DtAnimation::Completion::Stop && frame_ >= numAnimationFrames();
}

void DtScriptAnimationModel::reset()
{
    frame_ = 1;
    model_.beginAtObject();
}

void DtScriptAnimationModel::orientation(int frame, double& heading, double& pitch, double& roll) const
{
    DtVector64 const angles = animation().pose(frame).angles;
    // Only the heading is relative to how the object stood; pitch and roll are taken from the pose
    // as they are.
    heading = DtNormalizeHeading(model_.value().heading + angles.x());
    pitch = angles.y();
    roll = angles.z();
}

DtVectorOffset3D DtScriptAnimationModel::rotationalVelocity(int frame) const
{
    DtVector64 const rates = animation().rate(frame).angles;
    // Angles are held as heading, pitch and roll, so the order is reversed to put roll first.
    return {rates.z(), rates.y(), rates.x()};
}

DtString DtScriptAnimationModel::serialize() const
{
    DtAnimationModel::Value const& value = model_.value();
    // The identifier and the file name are escaped so that a semicolon in them cannot add to the
    // six fields that deserialize() demands.
    return DtJoin(std::array{DtEscapeField(value.object.uuid().string(), ";"), DtEscapeField(value.file, ";"),
                             value.origin.serialize(), DtString(value.heading), DtString(frame_),
                             value.animation.string()},
                  ";");
}

bool DtScriptAnimationModel::deserialize(DtString const& text)
{
    auto const fields = text.tokenize(';');
    DtLocation3D origin;
    if (fields.size() != 6 || !origin.deserialize(fields[2]))
        return false;
    auto const heading = fields[3].toDouble();
    auto const frame = fields[4].toInt();
    if (!heading || !frame)
        return false;

    try {
        // The new value is complete before it is assigned, so rows that cannot be read leave the
        // old model and frame in place.
        model_.value() = {DtScriptZyrObject::find(simManager_, DtUnescapeField(fields[0])), origin, *heading,
                          DtUnescapeField(fields[1]), DtAnimation::fromString(fields[5])};
    } catch (DtException const&) {
        return false;
    }
    setAnimationFrame(*frame);
    return true;
}
