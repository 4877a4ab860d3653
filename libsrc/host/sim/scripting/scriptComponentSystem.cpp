/*
 * Reads and changes the attributes of a component system that it knows by object and name. Each
 * call looks the system up afresh through system(), so no pointer to it is kept between calls, and
 * a null result turns into an empty list, a failure or false.
 */
#include "host/sim/scripting/scriptComponentSystem.h"

#include "host/sim/objects/equipment.h"
#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptObject.h"

std::list<std::string> DtScriptComponentSystem::getAllAttributeNames() const
{
    std::list<std::string> names;
    if (DtComponentSystem const* const found = system()) {
        for (auto const& attribute : found->attributes)
            names.push_back(attribute->name());
    }
    return names;
}

std::unique_ptr<DtReaderWriter> DtScriptComponentSystem::getAttribute(DtString const& name, bool& failed) const
{
    DtComponentSystem const* const found = system();
    DtReaderWriter const* const attribute = found ? found->attributes.find(name) : nullptr;
    // Tells the caller that the name was not found, and is set on success too, so its earlier
    // value does not matter.
    failed = !attribute;
    return attribute ? attribute->clone() : nullptr;
}

bool DtScriptComponentSystem::setAttribute(DtString const& name, DtReaderWriter const* value)
{
    DtComponentSystem* const found = system();
    return found && value && found->setAttribute(name, *value);
}

DtString DtScriptComponentSystem::serialize() const
{
    // Both parts are escaped, so a semicolon in the name does not upset the count of two fields on
    // reading back.
    return DtEscapeField(object_.uuid().string(), ";") + ";" + DtEscapeField(name_, ";");
}

bool DtScriptComponentSystem::deserialize(DtString const& text)
{
    auto const fields = text.tokenize(';');
    if (fields.size() != 2)
        return false;
    object_ = DtScriptZyrObject::find(simManager_, DtUnescapeField(fields[0]));
    name_ = DtUnescapeField(fields[1]);
    return true;
}

DtComponentSystem* DtScriptComponentSystem::system() const
{
    return object_.isValid() ? object_->equipment().findSystem(name_) : nullptr;
}
