// A script's handle to a simulation object. It may outlive the object: it is then invalid, keeps its
// identifier, and answers with zero, false, the empty text, an empty list or an invalid handle.
//
//     local target = zyr:getSimObjectByName("Hostile")
//     if target:isValid() then zyr:printInfo(target:getName()) end
//
// Distances are metres, angles radians and times seconds. Each family of members has its own source file.
#pragma once

#include "host/geo/location.h"
#include "host/sim/objects/objectReference.h"

#include <boost/shared_ptr.hpp>

#include <list>

class DtScriptComponentSystem;
class DtSimManager;
class DtSimObjectStateRepository;
struct DtObjectStatus;
struct DtZyrObjectParameters;

class DtScriptZyrObject : public DtAsciiSerializable {
public:
    using List = std::list<DtScriptZyrObject>;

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

    // Identity

    /// Whether the object exists.
    virtual bool isValid() const { return reference_.isValid(); }
    /// Whether the handle has an identifier whose object is gone.
    bool isDeleted() const { return !isValid() && !reference_.uuid().isNull(); }
    /// The object stays until the end of the step.
    void deleteObject();
    /// Whether this application simulates it.
    virtual bool isLocal() const;
    virtual std::string getName() const;
    virtual std::string getUUID() const { return reference_.uuid().string(); }
    /// Counts the scenario's objects from 1, in the order of their creation.
    virtual int getObjectId() const;
    /// "site:application:object id".
    virtual std::string getGlobalId() const;
    /// Seven numbers with colons between them.
    virtual std::string getEntityType() const;
    /// The name of its force.
    virtual std::string getForceType() const;
    /// The number of its force.
    virtual int getForceEnumeration() const;
    /// The text that is shown beside it.
    virtual std::string getLabel() const;
    virtual void setLabel(std::string const& label);
    /// Further such texts, each under a number.
    virtual std::string getExtendedLabel(int index) const;
    virtual void setExtendedLabel(int index, std::string const& label);
    /// The text that it keeps under a key.
    virtual std::string getExtendedData(std::string const& key) const;

    // Position and motion

    virtual DtLocation3D getLocation3D() const;
    /// Metres a second over the ground, the motion of whatever carries it included.
    virtual DtVector3D getVelocity3D() const;
    virtual double getSpeed() const { return getVelocity3D().getRange(); }
    /// Where its nose points, as a unit vector.
    virtual DtVector3D getDirection3D() const;
    /// Clockwise from north, in [0, 2 pi).
    virtual double getHeading() const;
    /// Nose up is positive.
    virtual double getPitch() const;
    /// Right side down is positive.
    virtual double getRoll() const;
    /// Where a location lies in its body frame.
    virtual DtVectorOffset3D getOffsetOfLocation(DtLocation3D const& location) const;
    /// Whether it may use the navigation data to find its way.
    virtual bool getNavigationEnabled() const;
    virtual void setNavigationEnabled(bool enabled);

    // Terrain and sight. The flag tells whether the terrain has data at the places in question.

    /// Above the surface that it is over: a roof, the water or the ground. Negative under the ground.
    virtual double getHeightAboveTerrain(bool& dataAvailable) const;
    /// That surface's material and altitude, for people to read.
    std::string terrainSurfaceDebug() const;
    /// Whether neither ground nor building lies between its top and the other's top.
    virtual bool hasLosToObject(DtScriptZyrObject const& other, bool& dataAvailable) const;
    /// The same from its top to a location.
    virtual bool hasLosToLocation(DtLocation3D& location, bool& dataAvailable) const;

    // Shape

    /// Length, width and height of the box round it, and the way from its location to the middle of that box.
    virtual DtVectorOffset3D getBoundingVolume(DtVectorOffset3D& centre) const;
    /// How much of that height lies below its location.
    virtual double getDraft() const;
    /// For an area, seen from above. For anything else, inside its box.
    virtual bool isPointInside(DtLocation3D const& location) const;
    /// Whether its underside is over the other's box, and within half a metre of that box's top.
    virtual bool isOnTopOf(DtScriptZyrObject& other) const { return isOnTopOfWithDistance(other, 0.5); }
    virtual bool isOnTopOfWithDistance(DtScriptZyrObject& other, double distance) const;
    /// The vertices of a route, a line or an area. Of anything else, its location.
    virtual std::list<DtLocation3D> getLocations3D() const;
    /// The point on the line through those, closed for an area, that is closest seen from above, and how far it is.
    virtual DtLocation3D getClosestPointToLocation2D(DtLocation3D const& location, double& distance) const;
    /// Where the straight way between two locations first meets that line, seen from above.
    virtual DtLocation3D getIntersectionPointWithLine2D(DtLocation3D const& from, DtLocation3D const& to,
                                                        bool& found) const;

    // Articulated parts, by number. One that the object lacks answers as its body does.

    /// From the part that it is mounted on.
    virtual DtVectorOffset3D getPartParentPosition(int part) const;
    virtual DtLocation3D getPartWorldPosition(int part) const;
    /// Against the part that it is mounted on.
    virtual double getPartPitch(int part) const { return getPartPitchIncludingParent(part, false); }
    virtual double getPartHeading(int part) const { return getPartHeadingIncludingParent(part, false); }
    /// With true, against the horizon and north.
    virtual double getPartPitchIncludingParent(int part, bool includeParent) const;
    virtual double getPartHeadingIncludingParent(int part, bool includeParent) const;

    // Condition

    /// 0 none, 1 slight, 2 moderate, 3 destroyed.
    virtual int getDamageState() const;
    /// A wreck, which is still there.
    virtual bool isDestroyed() const;
    /// Whether it can no longer fire, move or sense. A wreck can do none of them.
    virtual bool isFirePowerKilled() const;
    virtual bool isMobilityKilled() const;
    virtual bool isSensorKilled() const;
    /// Whether a way has been cleared through an obstacle.
    virtual bool isBreached() const;
    /// Whether it takes part in the scenario, as against waiting to.
    virtual bool isActive() const;
    /// Whether it is hidden from every sensor.
    virtual bool isInvisible() const;
    /// The nuclear, biological or chemical agent that it has been exposed to.
    virtual std::string getNbcAgent() const;
    /// What that has done to it, its dose in per cent of a lethal one, and for how long it was exposed.
    virtual std::string getNbcDamage(int& dose, int& exposure) const;

    // The figure of a person, all by name

    /// What it wears, how it stands and what it holds.
    virtual std::string getAppearance() const;
    virtual std::string getLifeformPosture() const;
    virtual std::string getKinnelHandItem() const;
    /// Whether the figures of its type have that.
    virtual bool isAnimationAvailable(std::string const& name) const;
    virtual bool isAppearanceAvailable(std::string const& name) const;
    virtual bool isHandItemAvailable(std::string const& name) const;
    virtual bool isHeadAvailable(std::string const& name) const;
    virtual bool isGestureAvailable(std::string const& name) const;
    /// Of one cycle.
    virtual double animationDuration(std::string const& name) const;
    /// Metres a second that it moves the figure.
    virtual double animationSpeed(std::string const& name) const;
    /// How long it takes to pass from one animation to another, and how far that moves and turns the figure.
    virtual double getAnimationTransitionInfo(std::string const& from, std::string const& to,
                                              DtVectorOffset3D& displacement, double& turn) const;

    // Chain of command. Lists have the oldest first, one level after the other.

    /// Whether it is a unit that is simulated as one object.
    virtual bool isAggregate() const;
    /// Whether it is a unit whose members are simulated one by one.
    virtual bool isPseudoAggregate() const;
    /// Whether it acts on its own, as against carrying out a task from its superior.
    virtual bool independentlyTasked() const;
    /// How many levels of subordinates it has.
    virtual int getEchelonLevel() const;
    virtual DtScriptZyrObject getSuperior() const;
    /// Those directly below it.
    virtual List getSubordinates() const { return getZyrSubordinates(true); }
    /// Those at every level below it.
    virtual List getAllSubordinates() const { return getAllZyrSubordinates(true); }
    /// Those directly below it that can still move and fire.
    virtual List getCapableSubordinates() const { return getCapableZyrSubordinates(true); }
    /// The same three, with or without those that are embarked.
    virtual List getZyrSubordinates(bool includeEmbarked) const;
    virtual List getAllZyrSubordinates(bool includeEmbarked) const;
    virtual List getCapableZyrSubordinates(bool includeEmbarked) const;

    // Embarkation

    /// Whether it is attached to a parent, which carries it along.
    virtual bool isEmbarked() const { return getEmbarkedOn().isValid(); }
    virtual DtScriptZyrObject getEmbarkedOn() const;
    /// Those attached to it directly, the oldest first.
    virtual List getEmbarkedObjects() const;
    /// In the parent's body frame.
    virtual DtVectorOffset3D getOffsetFromParent() const;
    /// Attaches it where it stands; an invalid parent detaches it. False for itself and for what it carries.
    virtual bool attachToParent(DtScriptZyrObject const& parent);
    /// The same, and puts it at that place in the parent's body frame.
    virtual bool changeAttachment(DtScriptZyrObject const& parent, DtVectorOffset3D const& offset);

    // Properties and systems

    /// Whether its type has a parameter property of that name.
    bool hasParameterProperty(std::string const& name) const;
    bool hasStateProperty(std::string const& name) const;
    /// In the object's order.
    virtual std::list<std::string> getSystemNames() const;
    /// Null when it has none of that name.
    virtual boost::shared_ptr<DtScriptComponentSystem> lookupSystem(std::string const& name) const;

    DtString objectType() const override { return "ScriptZyrObject"; }
    /// The identifier. Reading it back finds the object in the simulation manager given before.
    DtString serialize() const override { return getUUID(); }
    bool deserialize(DtString const& text) override;
    void init(void* simManager) override { setSimManager(static_cast<DtSimManager*>(simManager)); }
    void setSimManager(DtSimManager* simManager) { simManager_ = simManager; }

    bool operator==(DtScriptZyrObject const& other) const { return reference_.uuid() == other.reference_.uuid(); }

protected:
    /// For a valid handle only.
    DtSimObjectStateRepository& state() const;
    DtObjectStatus& status() const;
    /// An invalid handle has a record with nothing in it.
    DtZyrObjectParameters const& parameters() const;

    /// What a map has under the key, or else the neutral value.
    template <class Map>
    static typename Map::mapped_type valueIn(Map const& map, typename Map::key_type const& key)
    {
        auto const found = map.find(key);
        return found == map.end() ? typename Map::mapped_type() : found->second;
    }

private:
    DtLocation3D top() const;
    /// Its vertices, with the first one again at the end of an area's.
    std::vector<DtLocation3D> outline() const;

    DtSharedZyrObjectReference reference_;
    DtSimManager* simManager_ = nullptr;
};

std::ostream& operator<<(std::ostream& stream, DtScriptZyrObject const& object);
