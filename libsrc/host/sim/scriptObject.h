// A simulation object as a script holds it. The handle outlives its object: it is then invalid, keeps its
// identifier, and answers with zero, false, the empty text, an empty list or an invalid handle.
//
//     local target = zyr:getSimObjectByName("Hostile")
//     if target:isValid() then zyr:printInfo(target:getName()) end
#pragma once

#include "host/geo/location.h"
#include "host/sim/objectReference.h"

class DtSimManager;

class DtScriptZyrObject : public DtAsciiSerializable {
public:
    /// The null identifier and no object.
    DtScriptZyrObject() = default;
    explicit DtScriptZyrObject(DtSharedZyrObjectReference reference) : reference_(std::move(reference)) {}
    explicit DtScriptZyrObject(DtZyrObject const& object);

    static DtScriptZyrObject const& nullObject();
    /// The object that has this identifier. Without a simulation manager, the identifier alone.
    static DtSharedZyrObjectReference find(DtSimManager* simManager, DtString const& uuid);

    /// Null for an invalid handle.
    DtZyrObject* zyrObject() const { return reference_.get(); }
    DtSharedZyrObjectReference const& reference() const { return reference_; }

    /// Whether the object exists.
    virtual bool isValid() const { return reference_.isValid(); }
    /// Whether this application simulates it.
    virtual bool isLocal() const;
    virtual std::string getName() const;
    virtual std::string getUUID() const { return reference_.uuid().string(); }
    virtual DtLocation3D getLocation3D() const;

    DtString objectType() const override { return "ScriptZyrObject"; }
    /// The identifier. Reading it back finds the object in the simulation manager given before.
    DtString serialize() const override { return getUUID(); }
    bool deserialize(DtString const& text) override;
    void init(void* simManager) override { setSimManager(static_cast<DtSimManager*>(simManager)); }
    void setSimManager(DtSimManager* simManager) { simManager_ = simManager; }

    bool operator==(DtScriptZyrObject const& other) const { return reference_.uuid() == other.reference_.uuid(); }

private:
    DtSharedZyrObjectReference reference_;
    DtSimManager* simManager_ = nullptr;
};

std::ostream& operator<<(std::ostream& stream, DtScriptZyrObject const& object);
