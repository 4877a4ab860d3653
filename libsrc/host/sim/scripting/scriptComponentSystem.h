// One of an object's component systems as a script holds it. Once the object has gone it keeps its name, and has no
// attributes.
//
//     local sensor = this:getSystem("sensor")
//     sensor:setAttribute("range", 2 * sensor:getAttribute("range"))
#pragma once

#include "host/sim/objects/objectReference.h"
#include "host/util/asciiSerializable.h"

#include <list>

class DtReaderWriter;
class DtSimManager;
struct DtComponentSystem;

class DtScriptComponentSystem : public DtAsciiSerializable {
public:
    DtScriptComponentSystem() = default;
    DtScriptComponentSystem(DtSharedZyrObjectReference object, DtString name)
        : object_(std::move(object)), name_(std::move(name))
    {
    }

    virtual std::string getName() const { return name_; }
    /// In the system's order.
    virtual std::list<std::string> getAllAttributeNames() const;
    /// A copy. Null, and failed, for a name that no attribute has.
    virtual std::unique_ptr<DtReaderWriter> getAttribute(DtString const& name, bool& failed) const;
    /// False for such a name, and for a value that the attribute's type cannot hold.
    virtual bool setAttribute(DtString const& name, DtReaderWriter const* value);

    DtString objectType() const override { return "ScriptComponentSystem"; }
    /// The object's identifier and the name. Reading it back finds the object in the simulation manager given before.
    DtString serialize() const override;
    bool deserialize(DtString const& text) override;
    void init(void* simManager) override { simManager_ = static_cast<DtSimManager*>(simManager); }

private:
    DtComponentSystem* system() const;

    DtSharedZyrObjectReference object_;
    DtString name_;
    DtSimManager* simManager_ = nullptr;
};
