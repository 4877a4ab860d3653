// The handle of the object that runs a script, which may do more than look.
//
//     this:setHeading(math.rad(90))
//     for _, enemy in ipairs(this:getObservedHostileContacts()) do
//         if this:canFireAt(enemy) then this:depleteResource("ammunition", 1) end
//     end
#pragma once

#include "host/sim/scripting/scriptObject.h"

struct DtResource;

class DtScriptOwnshipObject : public DtScriptZyrObject {
public:
    using DtScriptZyrObject::DtScriptZyrObject;

    // State

    /// Puts the object there at once.
    void setLocation3D(DtLocation3D const& location);
    /// Radians, clockwise from north.
    void setHeading(double heading);
    /// Keeps a text under a key.
    virtual void setExtendedData(std::string const& key, std::string const& value);
    /// Takes up what the parameter database now has for its type. State properties that it has keep their values.
    virtual void updateStateAndParameterProperties();
    /// Makes a wreck of it. Its scripts hear of that once the running event has returned.
    virtual void setDestroyed();
    /// How much its user wants to be told: from 0, fatal errors only, to 5, debugging.
    virtual int getNotifyLevel() const;

    // Resources, each in its own unit. An amount that is negative or not finite changes nothing and gives false, as
    // does a name that no resource has.

    /// In alphabetical order.
    virtual std::list<std::string> getResourceNames() const;
    /// How much there is, and how much there is room for.
    virtual double getResourceAmounts(std::string const& name, double* capacity) const;
    /// The entity type of what an ammunition fires. Empty for any other resource.
    virtual std::string getMunitionType(std::string const& name) const;
    /// Uses up that much, or all there is. False when that was too little.
    virtual bool depleteResource(std::string const& name, double amount);
    /// Adds that much, or as much as there is room for.
    virtual bool replenishResource(std::string const& name, double amount);
    /// A new resource, filled to that capacity. False when it has one of that name.
    virtual bool addResource(std::string const& name, double capacity);
    virtual bool removeResource(std::string const& name);

    // Contacts whose objects still exist, in the order in which they were first reported

    virtual List getAllContacts() const;
    /// Those that are believed to be of a force hostile to its own.
    virtual List getAllHostileContacts() const;
    /// Of those, the ones that it senses itself, and has not only been told of.
    virtual List getObservedHostileContacts() const;
    /// How plainly the target shows to a kind of sensor, from 0 to 1.
    virtual double normalizedSensorSignature(DtScriptZyrObject const& target, std::string const& sensorKind) const;

    // Combat

    /// Whether something has detonated within 50 metres in the last ten seconds.
    virtual bool isUnderFire() const;
    /// From 0 to 1. Rises with each such detonation, and wears off.
    virtual double suppressionLevel() const;
    /// From now on, remembers the latest detonation within that many metres.
    virtual void registerDetonationInterest(double range);
    /// False while there has been none. Gives the munition's entity type.
    virtual bool getLastDetonation(std::string& munitionType, DtLocation3D& location) const;
    /// "fire-at-will" or "fire-when-fired-upon". Under any other, such as "hold-fire", it does not fire.
    virtual std::string getRulesOfEngagement() const;
    virtual void setRulesOfEngagement(std::string const& rules);
    /// Whether it is able and allowed to fire, sees the target, and has ammunition that carries so far.
    virtual bool canFireAt(DtScriptZyrObject const& target) const;

    // The entities that it can launch and direct, by the names that it knows them by, in alphabetical order

    virtual std::list<std::string> embeddedEntityNames() const;
    /// Those whose entity type matches a pattern.
    virtual std::list<std::string> embeddedEntitiesOfType(std::string const& pattern) const;
    /// Those that accept a type of task.
    virtual std::list<std::string> embeddedEntitiesCapableOf(std::string const& taskType) const;
    virtual DtScriptZyrObject simObjectByEmbeddedEntityName(std::string const& name) const;
    /// "stowed" while embarked on it, "deployed", or "destroyed", also when deleted. Empty for an unknown name.
    virtual std::string embeddedEntityStatus(std::string const& name) const;

    DtString objectType() const override { return "OwnShip"; }

private:
    /// Null when there is none of that name.
    DtResource* findResource(std::string const& name) const;
    double now() const;
};
