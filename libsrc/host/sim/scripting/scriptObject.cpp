/*
 * Gives scripts a handle to a simulated object that may be deleted while the script still holds
 * it. The handle keeps a reference and not a plain pointer, and its getters test validity,
 * answering with an empty string, 0 or the like once the object is gone; the setters then do
 * nothing. state() and status() make no such test, so a caller must do it first, whereas
 * parameters() has a fallback of its own.
 */
#include "host/sim/scripting/scriptObject.h"

#include "host/sim/objects/objectManager.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/objects/objectStatus.h"
#include "host/sim/scripting/scriptComponentSystem.h"
#include "host/sim/simManager.h"

#include <boost/make_shared.hpp>

DtScriptZyrObject::DtScriptZyrObject(DtZyrObject const& object) : reference_(object.reference()) {}

DtScriptZyrObject const& DtScriptZyrObject::nullObject()
{
    static DtScriptZyrObject const null;
    return null;
}

DtSharedZyrObjectReference DtScriptZyrObject::find(DtSimManager* simManager, DtString const& uuid)
{
    // Without a manager there is nowhere to search, so the reference is built from the UUID alone.
    return simManager ? simManager->objectManager().lookup(DtUUID(uuid)) : DtSharedZyrObjectReference(DtUUID(uuid));
}

void DtScriptZyrObject::deleteObject()
{
    if (isValid())
        reference_->simManager().objectManager().deleteObject(reference_.uuid());
}

bool DtScriptZyrObject::isLocal() const
{
    return isValid() && reference_->isLocal();
}

std::string DtScriptZyrObject::getName() const
{
    return isValid() ? reference_->name() : DtString();
}

int DtScriptZyrObject::getObjectId() const
{
    return isValid() ? reference_->objectId() : 0;
}

std::string DtScriptZyrObject::getGlobalId() const
{
    if (!isValid())
        return {};
    // Site 1, application 3001 and object 12 give 1:3001:12. The address is that of the object's
    // manager.
    auto const [site, application] = reference_->simManager().address();
    return DtJoin(std::array{DtString(site), DtString(application), DtString(getObjectId())}, ":");
}

std::string DtScriptZyrObject::getEntityType() const
{
    return isValid() ? reference_->entityType().string() : DtString();
}

std::string DtScriptZyrObject::getForceType() const
{
    return isValid() ? reference_->simManager().forceTable().name(state().force) : DtString();
}

int DtScriptZyrObject::getForceEnumeration() const
{
    return isValid() ? state().force : 0;
}

std::string DtScriptZyrObject::getLabel() const
{
    return isValid() ? state().label : DtString();
}

void DtScriptZyrObject::setLabel(std::string const& label)
{
    if (isValid())
        state().label = label;
}

std::string DtScriptZyrObject::getExtendedLabel(int index) const
{
    return isValid() ? valueIn(status().extendedLabels, index) : DtString();
}

void DtScriptZyrObject::setExtendedLabel(int index, std::string const& label)
{
    // Indexing adds the label if there is none at that index and otherwise replaces it.
    if (isValid())
        status().extendedLabels[index] = label;
}

std::string DtScriptZyrObject::getExtendedData(std::string const& key) const
{
    return isValid() ? valueIn(state().extendedData, key) : DtString();
}

bool DtScriptZyrObject::hasParameterProperty(std::string const& name) const
{
    return parameters().parameterProperties.findPropertyInterface(name) != nullptr;
}

bool DtScriptZyrObject::hasStateProperty(std::string const& name) const
{
    return isValid() && state().stateProperties.findPropertyInterface(name);
}

std::list<std::string> DtScriptZyrObject::getSystemNames() const
{
    std::list<std::string> names;
    if (isValid())
        std::ranges::transform(reference_->equipment().systems, std::back_inserter(names), &DtComponentSystem::name);
    return names;
}

boost::shared_ptr<DtScriptComponentSystem> DtScriptZyrObject::lookupSystem(std::string const& name) const
{
    // Null covers both a deleted object and a name that none of its systems has.
    if (!isValid() || !reference_->equipment().findSystem(name))
        return {};
    return boost::make_shared<DtScriptComponentSystem>(reference_, name);
}

bool DtScriptZyrObject::deserialize(DtString const& text)
{
    // The result is true even when the text matches no object; whether one was found shows only in
    // isValid().
    reference_ = find(simManager_, text);
    return true;
}

DtSimObjectStateRepository& DtScriptZyrObject::state() const
{
    return reference_->stateRepository();
}

DtObjectStatus& DtScriptZyrObject::status() const
{
    return reference_->status();
}

DtZyrObjectParameters const& DtScriptZyrObject::parameters() const
{
    // The shared empty entry lets callers look up properties without testing the handle first.
    return isValid() ? reference_->parameterEntry() : DtZyrObjectParameters::none();
}

std::ostream& operator<<(std::ostream& stream, DtScriptZyrObject const& object)
{
    // A deleted object can no longer give its name, so the UUID stands in for it.
    return stream << object.objectType() << '(' << (object.isValid() ? object.getName() : object.getUUID()) << ')';
}
