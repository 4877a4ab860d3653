#include "host/sim/objects/attachment.h"

#include "host/sim/objects/object.h"
#include "host/sim/simManager.h"

DtAttachment::~DtAttachment()
{
    object_.simManager().stepCallbacks().remove(carry, this);
}

bool DtAttachment::attachTo(DtZyrObject* parent)
{
    if (!tree_.setParent(parent ? &parent->attachment().tree_ : nullptr))
        return false;
    if (parent) {
        parentToGeocentric_ = parent->stateRepository().bodyToGeocentric();
        object_.simManager().stepCallbacks().add(carry, &parent->attachment());
    }
    return true;
}

DtVectorOffset3D DtAttachment::offset() const
{
    if (!tree_.parent())
        return {};
    return DtVectorOffset3D(parentToGeocentric_.inverse() * object_.stateRepository().worldPosition());
}

void DtAttachment::carry(void* self)
{
    // Left to the outermost carrier, so that each object moves after its parent has.
    DtObjectTree const& tree = static_cast<DtAttachment*>(self)->tree_;
    if (!tree.parent()) {
        for (DtZyrObject const* carried : tree.descendants())
            carried->attachment().follow();
    }
}

void DtAttachment::follow()
{
    Eigen::Isometry3d const now = tree_.parent()->stateRepository().bodyToGeocentric();
    Eigen::Isometry3d const before = std::exchange(parentToGeocentric_, now);
    if (now.matrix() == before.matrix())
        return;

    DtSimObjectStateRepository& state = object_.stateRepository();
    Eigen::Isometry3d const moved = now * before.inverse() * state.bodyToGeocentric();
    // A script can put its object so far out that the sums overflow, which must not end the step.
    if (DtLocation3D const location{DtVector64(moved.translation())}; location.isFinite()) {
        state.setLocation(location);
        state.setTopoOrientation(
            DtTaitBryan::fromDcm(location.geodLocation().topoToGeoc().transpose() * moved.linear()));
    }
}
