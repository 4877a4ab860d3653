// Who commands an object, and what carries it.
#include "host/sim/scripting/scriptObject.h"

#include "host/sim/objects/attachment.h"
#include "host/sim/objects/object.h"
#include "host/sim/objects/objectStatus.h"
#include "host/sim/tasks/taskController.h"

namespace {

// Turns a null into the invalid handle, so that callers can pass on a parent without testing it.
DtScriptZyrObject handleOf(DtZyrObject const* object)
{
    return object ? DtScriptZyrObject(*object) : DtScriptZyrObject();
}

DtScriptZyrObject::List handlesOf(std::vector<DtZyrObject*> const& objects, bool includeEmbarked)
{
    DtScriptZyrObject::List handles;
    for (DtZyrObject const* object : objects) {
        // Being carried by anything at all counts as embarked, not just being carried by the
        // superior.
        if (includeEmbarked || !object->attachment().tree().parent())
            handles.emplace_back(*object);
    }
    return handles;
}

} // namespace

bool DtScriptZyrObject::isAggregate() const
{
    // The disaggregated flag decides between this and isPseudoAggregate(), so a valid unit answers
    // true to exactly one of them.
    return isValid() && state().isAggregate() && !status().disaggregated;
}

bool DtScriptZyrObject::isPseudoAggregate() const
{
    return isValid() && state().isAggregate() && status().disaggregated;
}

bool DtScriptZyrObject::independentlyTasked() const
{
    if (!isValid())
        return false;
    DtZyrObject const* const superior = reference_->chainOfCommand().parent();
    // Only the direct superior is asked about. An object with no superior, or whose tasks all come
    // from elsewhere, counts as independent.
    return !superior || !reference_->taskController().hasTaskFrom(superior->uuid());
}

int DtScriptZyrObject::getEchelonLevel() const
{
    return isValid() ? reference_->chainOfCommand().height() : 0;
}

DtScriptZyrObject DtScriptZyrObject::getSuperior() const
{
    return handleOf(isValid() ? reference_->chainOfCommand().parent() : nullptr);
}

DtScriptZyrObject::List DtScriptZyrObject::getZyrSubordinates(bool includeEmbarked) const
{
    return isValid() ? handlesOf(reference_->chainOfCommand().children(), includeEmbarked) : List();
}

DtScriptZyrObject::List DtScriptZyrObject::getAllZyrSubordinates(bool includeEmbarked) const
{
    return isValid() ? handlesOf(reference_->chainOfCommand().descendants(), includeEmbarked) : List();
}

DtScriptZyrObject::List DtScriptZyrObject::getCapableZyrSubordinates(bool includeEmbarked) const
{
    List subordinates = getZyrSubordinates(includeEmbarked);
    // Losing either ability is enough to drop out. Wrecks go too, since isFirePowerKilled() is
    // true for them. Only this list of handles shrinks, not the chain of command.
    subordinates.remove_if([](auto const& one) { return one.isMobilityKilled() || one.isFirePowerKilled(); });
    return subordinates;
}

DtScriptZyrObject DtScriptZyrObject::getEmbarkedOn() const
{
    return handleOf(isValid() ? reference_->attachment().tree().parent() : nullptr);
}

DtScriptZyrObject::List DtScriptZyrObject::getEmbarkedObjects() const
{
    // The argument must be true: everything in this list has a parent, so false would leave it
    // empty.
    return isValid() ? handlesOf(reference_->attachment().tree().children(), true) : List();
}

DtVectorOffset3D DtScriptZyrObject::getOffsetFromParent() const
{
    return isValid() ? reference_->attachment().offset() : DtVectorOffset3D();
}

bool DtScriptZyrObject::attachToParent(DtScriptZyrObject const& parent)
{
    // An invalid parent reaches attachTo() as null, which is the way to detach.
    return isValid() && reference_->attachment().attachTo(parent.zyrObject());
}

bool DtScriptZyrObject::changeAttachment(DtScriptZyrObject const& parent, DtVectorOffset3D const& offset)
{
    // Without a parent there is no frame to read the offset in, so the offset is ignored and the
    // object is merely detached.
    if (!parent.isValid())
        return attachToParent(parent);
    // The place is worked out before anything changes, so an offset that is not finite is refused
    // while the old attachment still stands.
    DtLocation3D const place(parent.state().bodyToGeocentric() * offset.bodyVector());
    if (!place.isFinite() || !attachToParent(parent))
        return false;
    // Comes only after the attachment has succeeded. That success also proves this handle valid,
    // which state() requires, and a refused attachment leaves the object where it was.
    state().setLocation(place);
    return true;
}
