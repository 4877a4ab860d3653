// A reference to a simulation object that may be deleted at any time. It then turns invalid and keeps the
// identifier. Copying one costs a reference count.
#pragma once

#include "host/util/uuid.h"

#include <memory>

class DtZyrObject;

class DtSharedZyrObjectReference {
public:
    /// The null identifier and no object.
    DtSharedZyrObjectReference() = default;
    /// An identifier that names no object.
    explicit DtSharedZyrObjectReference(DtUUID const& uuid) : anchor_(std::make_shared<Anchor>(Anchor{uuid})) {}

    DtUUID const& uuid() const { return anchor_ ? anchor_->uuid : DtUUID::nullUUID(); }
    DtZyrObject* get() const { return anchor_ ? anchor_->object : nullptr; }
    DtZyrObject* operator->() const { return get(); }
    bool isValid() const { return get() != nullptr; }

private:
    friend class DtZyrObject;

    struct Anchor {
        DtUUID uuid;
        DtZyrObject* object = nullptr;
    };

    std::shared_ptr<Anchor> anchor_;
};
