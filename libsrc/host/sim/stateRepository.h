// What an object is at this moment. Kinds of objects that have more to them derive from it.
#pragma once

#include "host/geo/location.h"
#include "host/model/properties.h"

#include <map>

class DtZyrObject;

class DtSimObjectStateRepository {
public:
    explicit DtSimObjectStateRepository(DtZyrObject& object) : object_(object) {}
    DtSimObjectStateRepository(DtSimObjectStateRepository const&) = delete;
    DtSimObjectStateRepository& operator=(DtSimObjectStateRepository const&) = delete;
    virtual ~DtSimObjectStateRepository() = default;

    DtZyrObject& object() const { return object_; }
    bool isAggregate() const;

    DtLocation3D const& location() const { return location_; }
    /// Geocentric.
    DtVector64 const& worldPosition() const { return worldPosition_; }
    DtVector64 localPosition() const;
    /// The one way in which an object moves. Throws for a location that is not finite.
    void setLocation(DtLocation3D const& location);

    /// Heading, pitch and roll against north, east and down.
    DtTaitBryan const& topoOrientation() const { return topoOrientation_; }
    /// Throws for angles that are not finite.
    void setTopoOrientation(DtTaitBryan const& orientation);
    double heading() const { return DtNormalizeHeading(topoOrientation_.psi); }
    void setHeading(double heading) { setTopoOrientation({heading, topoOrientation_.theta, topoOrientation_.phi}); }
    /// Takes body vectors into local ones.
    DtDcm localOrientationMatrix() const;

    int force = 0;
    DtString label;
    DtVector3D velocity;
    /// The outline of a route, a line or an area. Set it before the location.
    std::vector<DtLocation3D> vertices;
    DtRwProperties stateProperties;
    std::map<DtString, DtString> extendedData;

private:
    DtZyrObject& object_;
    DtLocation3D location_;
    DtVector64 worldPosition_ = location_.getGeocentric();
    DtTaitBryan topoOrientation_;
};

/// The state of an entity or an aggregate, as against a graphic's.
class DtZyrMovingObjectStateRepository : public DtSimObjectStateRepository {
public:
    using DtSimObjectStateRepository::DtSimObjectStateRepository;

    /// Clamping puts the object on the ground, where the terrain has any.
    void place(DtLocation3D location, double heading, bool groundClamp);

    /// At which it carries out a task that names no speed, in metres a second.
    double orderedSpeed = 5;
    /// The task that took charge of its movement last. An earlier one that still runs has failed.
    int movingTaskId = 0;
};
