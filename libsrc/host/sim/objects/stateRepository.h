// What an object is at this moment. Kinds of objects that have more to them derive from it.
#pragma once

#include "host/geo/extent.h"
#include "host/geo/location.h"
#include "host/model/properties.h"

#include <map>

class DtZyrObject;

/// How displays show an object.
struct DtPresentation {
    DtString overlay;
    bool published = true;  ///< Shown by other applications too.
    bool projected = false; ///< Draped over the terrain.
};

class DtSimObjectStateRepository {
public:
    explicit DtSimObjectStateRepository(DtZyrObject& object) : object_(object) {}
    DtSimObjectStateRepository(DtSimObjectStateRepository const&) = delete;
    DtSimObjectStateRepository& operator=(DtSimObjectStateRepository const&) = delete;
    virtual ~DtSimObjectStateRepository();

    DtZyrObject& object() const { return object_; }
    bool isAggregate() const;

    DtLocation3D const& location() const { return location_; }
    /// Geocentric.
    DtVector64 const& worldPosition() const { return worldPosition_; }
    DtVector64 localPosition() const;
    /// The one way in which an object moves. Throws for a location that is not finite.
    void setLocation(DtLocation3D const& location);
    /// Local. Holds the object's vertices, and its body however that is turned.
    DtExtent extent() const;
    /// From a local point to the object's position or to its outline, whichever is nearer.
    double distanceTo(DtVector64 const& point) const;

    /// Heading, pitch and roll against north, east and down.
    DtTaitBryan const& topoOrientation() const { return topoOrientation_; }
    /// Throws for angles that are not finite.
    void setTopoOrientation(DtTaitBryan const& orientation);
    double heading() const { return DtNormalizeHeading(topoOrientation_.psi); }
    void setHeading(double heading) { setTopoOrientation({heading, topoOrientation_.theta, topoOrientation_.phi}); }
    /// Takes points of the body frame into geocentric ones.
    Eigen::Isometry3d bodyToGeocentric() const;
    /// Takes body vectors into local ones.
    DtDcm localOrientationMatrix() const;
    /// Takes points of the body frame into local ones.
    Eigen::Isometry3d bodyToLocal() const;

    int force = 0;
    DtString label;
    DtVector3D velocity;
    /// The outline of a route, a line or an area. Set it before the location.
    std::vector<DtLocation3D> vertices;
    /// Whether the outline leads from the last vertex back to the first.
    bool closedFigure = false;
    DtPresentation presentation;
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

    /// The location as it is where the terrain has no ground.
    DtLocation3D onGround(DtLocation3D location) const;
    /// Clamping puts the object on the ground.
    void place(DtLocation3D const& location, double heading, bool groundClamp);

    /// At which it carries out a task that names no speed, in metres a second.
    double orderedSpeed = 5;
    /// The task that took charge of its movement last. An earlier one that still runs has failed.
    int movingTaskId = 0;
};
