// What an object is embarked on, and what is embarked on it. At the start of each step an object moves and turns by as
// much as its parent has since the step before, so it keeps its place aboard and is still free to walk about there.
#pragma once

#include "host/geo/vectors.h"
#include "host/sim/objects/objectTree.h"

class DtAttachment {
public:
    explicit DtAttachment(DtZyrObject& object) : object_(object), tree_(object) {}
    ~DtAttachment();

    DtObjectTree const& tree() const { return tree_; }

    /// Where it stands. Null gets off. False when the parent is the object itself or something that it carries.
    bool attachTo(DtZyrObject* parent);
    /// In the parent's body frame. Zero without a parent.
    DtVectorOffset3D offset() const;

private:
    static void carry(void* self);
    void follow();

    DtZyrObject& object_;
    DtObjectTree tree_;
    /// The parent's body frame when the object last caught up with it.
    Eigen::Isometry3d parentToGeocentric_ = Eigen::Isometry3d::Identity();
};
