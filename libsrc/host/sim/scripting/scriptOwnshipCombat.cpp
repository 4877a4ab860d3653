// What the running object knows of others, and its part in a fight.
#include "host/sim/scripting/scriptOwnship.h"

#include "host/sim/objects/contacts.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/objects/objectStatus.h"
#include "host/sim/simManager.h"

namespace {

// Walks the contacts in their stored order and makes a handle for each one that the predicate
// accepts and whose object can still be looked up. A null object, or one without contacts, gives
// an empty list, so callers pass zyrObject() unchecked.
template <class Predicate>
DtScriptZyrObject::List contactsWhere(DtZyrObject const* object, Predicate isWanted)
{
    DtScriptZyrObject::List handles;
    if (!object || !object->contacts)
        return handles;
    for (DtContact const& contact : object->contacts->entries()) {
        auto reference = object->simManager().objectManager().lookup(contact.uuid);
        // A contact can outlast its object, so the looked-up reference is tested before it becomes
        // a handle.
        if (reference.isValid() && isWanted(contact))
            handles.emplace_back(std::move(reference));
    }
    return handles;
}

// Goes by the force noted in the contact, which is what the object believes, not by the force that
// the other object really has.
bool isHostile(DtZyrObject const& object, DtContact const& contact)
{
    return object.simManager().forceTable().hostile(object.stateRepository().force, contact.force);
}

} // namespace

DtScriptZyrObject::List DtScriptOwnshipObject::getAllContacts() const
{
    return contactsWhere(zyrObject(), [](DtContact const&) { return true; });
}

DtScriptZyrObject::List DtScriptOwnshipObject::getAllHostileContacts() const
{
    // The lambda may dereference zyrObject(), since contactsWhere() has returned before calling it
    // when that is null.
    return contactsWhere(zyrObject(), [this](DtContact const& contact) { return isHostile(*zyrObject(), contact); });
}

DtScriptZyrObject::List DtScriptOwnshipObject::getObservedHostileContacts() const
{
    return contactsWhere(zyrObject(), [this](DtContact const& contact) {
        return isHostile(*zyrObject(), contact) && !contact.isHearsay();
    });
}

double DtScriptOwnshipObject::normalizedSensorSignature(DtScriptZyrObject const& target,
                                                        std::string const& sensorKind) const
{
    // Validity comes first because the steps after it reach into the target. An invisible target
    // shows nothing to any kind of sensor.
    if (!isValid() || !target.isValid() || target.isInvisible())
        return 0;
    return valueIn(target.zyrObject()->parameterEntry().signatures, sensorKind);
}

bool DtScriptOwnshipObject::isUnderFire() const
{
    // isValid() must stay in front: now() dereferences the object without a check of its own.
    return isValid() && status().incomingFire.isUnderFire(now());
}

double DtScriptOwnshipObject::suppressionLevel() const
{
    return isValid() ? status().incomingFire.suppression(now()) : 0;
}

void DtScriptOwnshipObject::registerDetonationInterest(double range)
{
    if (isValid())
        status().incomingFire.rangeOfInterest = range;
}

bool DtScriptOwnshipObject::getLastDetonation(std::string& munitionType, DtLocation3D& location) const
{
    // Without a detonation, or without an object, both output arguments keep what the caller had
    // in them.
    auto const detonation = isValid() ? status().incomingFire.lastOfInterest() : std::nullopt;
    if (detonation) {
        munitionType = detonation->munitionType.string();
        location = detonation->location;
    }
    return detonation.has_value();
}

std::string DtScriptOwnshipObject::getRulesOfEngagement() const
{
    // A handle without an object gives an empty text, which is neither of the two rules that
    // permit fire. canFireAt() relies on this to return before it dereferences the object.
    return isValid() ? status().rulesOfEngagement : DtString();
}

void DtScriptOwnshipObject::setRulesOfEngagement(std::string const& rules)
{
    if (isValid())
        status().rulesOfEngagement = rules;
}

bool DtScriptOwnshipObject::canFireAt(DtScriptZyrObject const& target) const
{
    std::string const rules = getRulesOfEngagement();
    bool const allowed =
        rules == DtObjectStatus::fireAtWill || (rules == DtObjectStatus::fireWhenFiredUpon && isUnderFire());
    if (!allowed || isFirePowerKilled() || target == *this || target.isInvisible())
        return false;

    double const distance = getLocation3D().distanceToLocation3D(target.getLocation3D());
    // One resource must meet all three conditions by itself. With a munition type, an amount of 1
    // and a range of 2000 it reaches a target at 1500. An amount of 0.5 is less than one round and
    // does not count.
    auto const reaches = [distance](auto const& entry) {
        DtResource const& resource = entry.second;
        return resource.munitionType && resource.amount >= 1 && resource.range >= distance;
    };
    bool dataAvailable = false;
    // Line of sight is asked for last, and only when some ammunition reaches.
    return std::ranges::any_of(zyrObject()->equipment().resources, reaches) && hasLosToObject(target, dataAvailable);
}

double DtScriptOwnshipObject::now() const
{
    return zyrObject()->simManager().clock().simTime;
}
