/*
 * Gives scripts sets of features and geometries to use with them. The searches by area or range
 * start from the full set of luaGetFeatures and narrow it, and the forms without attributes pass
 * on to those with them. The geometries are made from geocentric points and carry the simulation's
 * local projection along.
 */
#include "features/hostGeometry.h"
#include "zyrLua/luaFeatureSet.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

using namespace Dorvane;
using namespace zyrLua;

DtLuaFeatureSet DtLuaScriptInterfaceImpl::luaGetFeatures()
{
    return luaGetFeaturesType({});
}

DtLuaFeatureSet DtLuaScriptInterfaceImpl::luaGetFeaturesType(std::string const& type)
{
    return DtLuaFeatureSet(&simManager(), type);
}

DtLuaFeatureSet DtLuaScriptInterfaceImpl::luaGetFeaturesWithinArea(luabind::object const& locations,
                                                                   luabind::object const& attributes)
{
    return luaGetFeatures().getFeaturesWithinArea(locations, attributes);
}

DtLuaFeatureSet DtLuaScriptInterfaceImpl::luaGetFeaturesWithinAreaNoAttributes(luabind::object const& locations)
{
    // The empty object belongs to no Lua state and stands for the absence of attributes, so it
    // must not be read like a table.
    return luaGetFeaturesWithinArea(locations, {});
}

DtLuaFeatureSet DtLuaScriptInterfaceImpl::luaGetFeaturesWithinRange(DtLocation3D const& location, double range,
                                                                    luabind::object const& attributes)
{
    return luaGetFeatures().getFeaturesWithinRange(location, range, attributes);
}

DtLuaFeatureSet DtLuaScriptInterfaceImpl::luaGetFeaturesWithinRangeNoAttributes(DtLocation3D const& location,
                                                                                double range)
{
    return luaGetFeaturesWithinRange(location, range, {});
}

DtLuaFeatureGeometry DtLuaScriptInterfaceImpl::luaMakePointGeometry(DtLocation3D const& location)
{
    // The coordinates and the projection named beside them have to agree: geocentric numbers under
    // another projection would describe a different place.
    return {localProj(simManager()),
            DtFeatureGeometry::Handle<0>::Make(location.getGeocentric(), DtProj::Geocentric())};
}

DtLuaFeatureGeometry DtLuaScriptInterfaceImpl::luaMakePathGeometry(std::vector<DtLocation3D> const& locations)
{
    return {localProj(simManager()), DtFeatureGeometry::MakePath(geocentricPoints(locations), DtProj::Geocentric())};
}

DtLuaFeatureGeometry DtLuaScriptInterfaceImpl::luaMakeAreaGeometry(std::vector<DtLocation3D> const& locations)
{
    // Takes its points just as a path does. Only the function that makes the shape tells the two
    // apart.
    return {localProj(simManager()), DtFeatureGeometry::MakeArea(geocentricPoints(locations), DtProj::Geocentric())};
}
