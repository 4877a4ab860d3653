/*
 * Answers a script's questions about an object through a shared reference, checking that the
 * object still exists before each use of it. Reading a handle back from text replaces that
 * reference with the one that find() gives.
 */
#include "host/sim/scriptObject.h"

#include "host/sim/objectManager.h"
#include "host/sim/simManager.h"

DtScriptZyrObject::DtScriptZyrObject(DtZyrObject const& object) : reference_(object.reference()) {}

DtScriptZyrObject const& DtScriptZyrObject::nullObject()
{
    static DtScriptZyrObject const null;
    return null;
}

DtSharedZyrObjectReference DtScriptZyrObject::find(DtSimManager* simManager, DtString const& uuid)
{
    return simManager ? simManager->objectManager().lookup(DtUUID(uuid)) : DtSharedZyrObjectReference(DtUUID(uuid));
}

bool DtScriptZyrObject::isLocal() const
{
    return isValid() && reference_->isLocal();
}

std::string DtScriptZyrObject::getName() const
{
    return isValid() ? reference_->name() : DtString();
}

DtLocation3D DtScriptZyrObject::getLocation3D() const
{
    return isValid() ? reference_->stateRepository().location() : DtLocation3D();
}

bool DtScriptZyrObject::deserialize(DtString const& text)
{
    // The result does not tell whether an object was found; isValid() does.
    reference_ = find(simManager_, text);
    return true;
}

std::ostream& operator<<(std::ostream& stream, DtScriptZyrObject const& object)
{
    // Gives, for example, ScriptZyrObject(Hostile), or the identifier in the brackets once the
    // object is gone.
    return stream << object.objectType() << '(' << (object.isValid() ? object.getName() : object.getUUID()) << ')';
}
