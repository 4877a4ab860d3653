---@meta

---A point, a path, an area or a collection of them. Get one from `zyr:makePointGeometry`, `zyr:makePathGeometry`,
---`zyr:makeAreaGeometry` or a feature set's `getGeometry`. No method changes it.
---
---Everything is computed as seen from above, in metres, and vertices less than a millimetre apart count as one.
---What cannot be computed, such as the union with an outline that crosses itself, raises an error.
---@class FeatureGeometry
local FeatureGeometry = {}

-- What it is --------------------------------------------------------------------------------------------------------

---@return "point"|"path"|"area"|"collection"|"unknown" type An empty geometry is unknown.
function FeatureGeometry:getType() end

---@return string description Such as "area with 4 vertices".
function FeatureGeometry:getDescription() end

---Well-known text in the coordinates that the geometry is held in: geocentric when a script made it, the
---terrain's local ones when it is a feature's, and longitude and latitude in radians after a checkpoint.
---@return string
function FeatureGeometry:getWKT() end

---Whether it is not empty and has no outline that crosses itself.
---@return boolean
function FeatureGeometry:isValid() end

---@return boolean
function FeatureGeometry:isEmpty() end

---@return boolean
function FeatureGeometry:isPoint() end

---@return boolean
function FeatureGeometry:isPath() end

---Whether it is one area, with or without holes. Several are a collection.
---@return boolean
function FeatureGeometry:isArea() end

---@return boolean
function FeatureGeometry:isUnknown() end

---@return integer dimension 0 for points, 1 for paths and 2 for areas. For a collection, its highest.
function FeatureGeometry:getDimension() end

-- Its parts ---------------------------------------------------------------------------------------------------------

---@return integer
function FeatureGeometry:getNumberOfPoints() end

---Every vertex in order. An outline's first vertex is not repeated at its end.
---@return Location3D[]
function FeatureGeometry:getPoints() end

---The same as `getPoints`: every vertex has an altitude.
---@return Location3D[]
function FeatureGeometry:getPointsWithHeight() end

---Every vertex, at altitude 0.
---@return Location3D[]
function FeatureGeometry:getPointsWithoutHeight() end

---@return Location3D location
---@return boolean isPoint When false, the location means nothing.
function FeatureGeometry:getSinglePointWithHeight() end

---@return integer
function FeatureGeometry:getNumberOfGeometries() end

---A collection's members, or else the geometry itself. None when it is empty.
---@return FeatureGeometry[]
function FeatureGeometry:getSubGeometries() end

-- Measures ----------------------------------------------------------------------------------------------------------

---@return number metres For an area, the length of its outlines.
function FeatureGeometry:getLength() end

---@return number squareMetres
function FeatureGeometry:getArea() end

---Raises an error when either is empty.
---@param other FeatureGeometry
---@return number metres 0 when they meet.
function FeatureGeometry:getDistanceTo(other) end

---@param other FeatureGeometry
---@return FeatureGeometry point The point of this geometry that is closest to the other.
---@return number metres The distance between the two.
function FeatureGeometry:getClosestPointTo(other) end

-- Relations ---------------------------------------------------------------------------------------------------------

---Whether they cover the same ground, whatever their vertices.
---@param other FeatureGeometry
---@return boolean
function FeatureGeometry:equals(other) end

---Whether they have any point in common.
---@param other FeatureGeometry
---@return boolean
function FeatureGeometry:intersects(other) end

---Whether they have the same dimension and share a part, but neither holds the other.
---@param other FeatureGeometry
---@return boolean
function FeatureGeometry:overlaps(other) end

---Whether one passes through the other, as a road does through a field or across another road.
---@param other FeatureGeometry
---@return boolean
function FeatureGeometry:crosses(other) end

---Whether no point of the other lies outside this one.
---@param other FeatureGeometry
---@return boolean
function FeatureGeometry:covers(other) end

---Like `covers`, but false when the other lies wholly on this one's boundary.
---@param other FeatureGeometry
---@return boolean
function FeatureGeometry:contains(other) end

---Whether the other contains this one.
---@param other FeatureGeometry
---@return boolean
function FeatureGeometry:within(other) end

---Whether they meet, but only at a boundary.
---@param other FeatureGeometry
---@return boolean
function FeatureGeometry:touches(other) end

---Speeds up the relations that are asked of this geometry afterwards.
function FeatureGeometry:prepare() end

-- New geometries ----------------------------------------------------------------------------------------------------

---@param other FeatureGeometry
---@return FeatureGeometry
function FeatureGeometry:getUnionWith(other) end

---@param other FeatureGeometry
---@return FeatureGeometry
function FeatureGeometry:getIntersectionWith(other) end

---What is left of this one without the other.
---@param other FeatureGeometry
---@return FeatureGeometry
function FeatureGeometry:getDifferenceWith(other) end

---All that lies within a distance of it.
---@param distance number Metres. A negative one shrinks an area.
---@return FeatureGeometry
function FeatureGeometry:getBuffered(distance) end

---The same shape with fewer vertices.
---@param tolerance number The metres by which it may stray.
---@return FeatureGeometry
function FeatureGeometry:getSimplified(tolerance) end

---The bounding box whose sides run north and east.
---@return FeatureGeometry
function FeatureGeometry:getExtent() end

---@return FeatureGeometry point
function FeatureGeometry:getCentroid() end

---@return FeatureGeometry
function FeatureGeometry:getConvexHull() end

---An area's outlines, or a path's ends.
---@return FeatureGeometry
function FeatureGeometry:getBoundary() end

---An area as it is, or the area that a path encloses. Raises an error for anything else.
---@return FeatureGeometry
function FeatureGeometry:asArea() end
