// A point on or above the earth: latitude and longitude in radians, metres above the WGS 84 ellipsoid.
//
//     local north = Location3D(math.rad(47), math.rad(8), 0):addVector3D(Vector3D(500, 0, 0))
#pragma once

#include "host/geo/vectors.h"

#include <vector>

class DtLocation3D : public DtAsciiSerializable {
public:
    /// Latitude, longitude and altitude zero.
    DtLocation3D() = default;
    DtLocation3D(double lat, double lon, double alt) : geodetic_{lat, lon, alt} {}
    explicit DtLocation3D(DtGeodeticCoord const& geodetic) : geodetic_(geodetic) {}
    explicit DtLocation3D(DtVector64 const& geocentric) : geodetic_(DtGeodeticCoord::fromGeocentric(geocentric)) {}

    DtLocation3D makeCopy() const { return *this; }
    DtGeodeticCoord const& geodLocation() const { return geodetic_; }

    double getLat() const { return geodetic_.lat; }
    double getLon() const { return geodetic_.lon; }
    double getAlt() const { return geodetic_.alt; }
    void setLat(double lat) { geodetic_.lat = lat; }
    void setLon(double lon) { geodetic_.lon = lon; }
    void setAlt(double alt) { geodetic_.alt = alt; }

    DtVector64 getGeocentric() const { return geodetic_.geocentric(); }
    void getGeocentricCoords(double& x, double& y, double& z) const;
    void setGeocentric(double x, double y, double z);
    /// No coordinate is infinite or NaN.
    bool isFinite() const;

    /// In a straight line, through the earth if need be.
    double distanceToLocation3D(DtLocation3D const& other) const;
    bool isNearLocation3D(DtLocation3D const& other, double distance) const;
    /// Seen from above; altitudes play no part. The outline counts as inside.
    bool isInsidePolygon(std::vector<DtLocation3D> const& polygon) const;
    /// Seen from above, looking from the first point to the second. The line itself is not left.
    bool isLeftOfLine(DtLocation3D const& from, DtLocation3D const& to) const;

    DtVector3D vectorToLoc3D(DtLocation3D const& other) const;
    DtVectorGeoc3D vectorGeocToLoc3D(DtLocation3D const& other) const;
    DtLocation3D addVector3D(DtVector3D const& vector) const;
    DtLocation3D addVectorGeoc3D(DtVectorGeoc3D const& vector) const;

    DtString objectType() const override { return "Location3D"; }
    /// "lat,lon,alt", exact.
    DtString serialize() const override;
    bool deserialize(DtString const& text) override;

    bool operator==(DtLocation3D const& other) const { return geodetic_ == other.geodetic_; }

private:
    DtGeodeticCoord geodetic_;
};

std::ostream& operator<<(std::ostream& stream, DtLocation3D const& location);
