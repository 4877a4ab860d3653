/*
 * Answers the questions a script asks about the world: which objects or designators are near a
 * place, what objects and orbat entries there are, and whether two segments cross. For the
 * searches near a place, a filter table is parsed into ObjectFilter or DesignatorFilter first, and
 * the candidates are then tested against range and filter. What is left is copied into a new Lua
 * table of handles or records. stateOf supplies the state for those tables and throws when the
 * script is not loaded.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/geo/segments.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/objects/physicalWorld.h"
#include "host/sim/simManager.h"
#include "runtime/table.h"
#include "zyrLua/luaVariableParameterBuilder.h"

#include <luabind/luabind.hpp>

using namespace zyrLua;

namespace {

/// The one text or the table of texts that an option holds. An object stands for its identifier.
std::vector<std::string> getNamedStringVector(DtVariableParameterBuilder const& builder, std::string const& name)
{
    // The object test comes first, because casting a handle to a string would throw.
    auto const textOf = [](luabind::object const& value) {
        auto const* const object = instanceOf<DtScriptZyrObject>(value);
        return object ? object->getUUID() : luabind::object_cast<std::string>(value);
    };

    auto const option = builder.parameterValue<luabind::object>(name);
    // A single value is taken as a list of one, so ignore = "Hostile" and ignore = {"Hostile"}
    // mean the same.
    if (typeOf(option) == LUA_TSTRING || instanceOf<DtScriptZyrObject>(option))
        return {textOf(option)};
    std::vector<std::string> texts;
    for (auto const& [key, value] : Pairs(option))
        texts.push_back(textOf(value));
    return texts;
}

std::set<std::string> getNamedStringSet(DtVariableParameterBuilder const& builder, std::string const& name)
{
    auto const texts = getNamedStringVector(builder, name);
    return {texts.begin(), texts.end()};
}

class ObjectFilter {
public:
    explicit ObjectFilter(luabind::object const& filter)
    {
        // Without a table both members stay empty, and accepts then lets every object through.
        if (!isTable(filter))
            return;
        DtVariableParameterBuilder builder;
        builder.addVariableParameter("types", DtVariableParameter<luabind::object>());
        builder.addVariableParameter("ignore", DtVariableParameter<luabind::object>());
        builder.process(filter);
        for (std::string const& type : getNamedStringVector(builder, "types"))
            patterns_.emplace_back(DtEntityType::any, DtEntityType(type));
        ignored_ = getNamedStringSet(builder, "ignore");
    }

    // ignore wins over types. It matches a name or a UUID, so the text "Hostile" and the handle of
    // the object with that name both exclude it, even when its type fits a pattern. With several
    // patterns, one match is enough.
    bool accepts(DtZyrObject const& object) const
    {
        if (ignored_.contains(object.name()) || ignored_.contains(object.uuid().string()))
            return false;
        auto const matches = [&](DtObjectType const& pattern) { return object.objectType().matchPattern(pattern); };
        return patterns_.empty() || std::ranges::any_of(patterns_, matches);
    }

private:
    std::vector<DtObjectType> patterns_;
    std::set<std::string> ignored_;
};

class DesignatorFilter {
public:
    explicit DesignatorFilter(luabind::object const& filter)
    {
        for (auto const& [key, value] : Pairs(filter)) {
            auto const name = luabind::object_cast<std::string>(key);
            if (name == "code")
                code_ = luabind::object_cast<int>(value);
            else if (name == "designatedObject")
                target_ = luabind::object_cast<DtScriptZyrObject>(value);
        }
    }

    // A designator must meet both conditions where both are given. One without a valid target
    // fails as soon as a designatedObject is wanted, while an invalid handle given as
    // designatedObject asks for nothing.
    bool accepts(DtDesignator const& designator, DtScriptZyrObject const& target) const
    {
        return (!code_ || designator.code == *code_) && (!target_.isValid() || (target.isValid() && target == target_));
    }

private:
    // Optional, so that code = 0 is a real condition and differs from having none.
    std::optional<int> code_;
    DtScriptZyrObject target_;
};

// Altitude is measured along the local vertical, so Z changes by height times the sine of the
// latitude: 10000 at 30 degrees north adds 5000 to Z, and at 30 degrees south it takes 5000 away.
double geocentricZAfterRaising(DtVector64 const& point, double height)
{
    auto raised = DtGeodeticCoord::fromGeocentric(point);
    raised.alt += height;
    return raised.geocentric().z();
}

/// An aggregate that reaches into this box counts as near. It is round the searcher, wherever the search is.
DtExtent aggregateBox(DtSimObjectStateRepository const& searcher, double range, DtCoordinateConverter::Kind coordinates)
{
    constexpr double height = 10000;
    DtExtent box;
    DtExpandExtentToIncludeBoundingVolume(
        box, {{range, range, 1}, searcher.localPosition(), searcher.localOrientationMatrix()});
    // For the other coordinate kinds Z is set outright to the span from -10000 to 10000, whatever
    // the searcher's own height.
    if (coordinates != DtCoordinateConverter::Kind::Geocentric) {
        box.min().z() = -height;
        box.max().z() = height;
        return box;
    }

    // South of the equator it is lowering a corner that raises its Z.
    for (DtVector64 const& corner : {box.min(), box.max()}) {
        // The corners in the list are copies, so growing the box does not shift the points being
        // raised.
        for (double const rise : {-height, height})
            box.extend(DtVector64(corner.x(), corner.y(), geocentricZAfterRaising(corner, rise)));
    }
    return box;
}

// The world is first asked for what lies in the extent of the sphere, and an exact test then thins
// this out: with range 100, an object 80 off in both x and y fits the extent but is about 113
// away, and is dropped. An aggregate passes by distance or by touching the box. Nothing here takes
// out the searcher itself.
std::vector<DtZyrObject*> objectsNear(DtZyrObject const& searcher, DtLocation3D const& location, double range,
                                      ObjectFilter const& filter)
{
    DtPhysicalWorld& world = searcher.simManager().physicalWorld();
    DtVector64 const point = world.coordinateConverter().geocentricToLocal(location.getGeocentric());
    DtExtent const box = aggregateBox(searcher.stateRepository(), range, world.coordinateConverter().kind());

    std::vector<DtZyrObject*> objects = world.getZyrObjects(extentOfSphere({point, range}));
    std::erase_if(objects, [&](DtZyrObject const* object) {
        DtSimObjectStateRepository const& state = object->stateRepository();
        bool const isNear = (state.isAggregate() && state.extent().intersects(box)) || state.distanceTo(point) <= range;
        return !isNear || !filter.accepts(*object);
    });
    return objects;
}

/// Such an object only serves to organise the scenario.
bool isUnlisted(DtZyrObject const* object)
{
    DtEntityType const& type = object->entityType();
    return DtOrganizationView::isTopLevelEntity(type) || type == DtEntityType(21, 0, 0, 1, 0, 0, 0) ||
           type == DtEntityType(12, 0, 0, 0, 0, 0, 0);
}

lua_State* stateOf(DtLuaScriptInterfaceImpl const& script)
{
    if (!script.getLuaState())
        throw std::runtime_error("The script is not loaded.");
    return script.getLuaState();
}

luabind::object handlesOf(lua_State* state, std::vector<DtZyrObject*> const& objects)
{
    return makeArray(state, objects, [](DtZyrObject const* object) { return DtScriptZyrObject(*object); });
}

// target may be an invalid handle; the record is made all the same, so a script has to be ready
// for a designatedObject that leads to no object.
luabind::object recordOf(lua_State* state, DtDesignator const& designator, DtScriptZyrObject const& target)
{
    luabind::object record = luabind::newtable(state);
    record["code"] = designator.code;
    record["codeName"] = designator.codeName;
    record["power"] = designator.power;
    record["wavelength"] = designator.wavelength;
    record["location"] = DtLocation3D(designator.spot);
    record["acceleration"] = designator.acceleration;
    record["designatedObject"] = target;
    return record;
}

luabind::object recordOf(lua_State* state, DtOrbatEntry const& entry, bool isCreated)
{
    luabind::object record = luabind::newtable(state);
    record["markingText"] = entry.markingText;
    record["entityType"] = entry.entityType.string();
    record["uuid"] = entry.uuid.string();
    record["parentUUID"] = entry.parent.string();
    record["force"] = entry.force;
    record["created"] = isCreated;
    return record;
}

} // namespace

luabind::object DtLuaScriptInterfaceImpl::luaGetObjectsNear(DtLocation3D const& location, double range)
{
    return luaGetObjectsNearWithFilter(location, range, {});
}

luabind::object DtLuaScriptInterfaceImpl::luaGetObjectsNearWithFilter(DtLocation3D const& location, double range,
                                                                      luabind::object const& filter)
{
    // Written as a negation so that NaN is turned away along with zero and negative ranges.
    if (!(range > 0))
        return luabind::newtable(stateOf(*this));
    return handlesOf(stateOf(*this), objectsNear(runningObject(), location, range, ObjectFilter(filter)));
}

luabind::object DtLuaScriptInterfaceImpl::luaGetZyrObjects()
{
    // A copy, so that erasing the unlisted ones leaves the object manager's own list whole.
    std::vector<DtZyrObject*> objects = simManager().objectManager().objects();
    std::erase_if(objects, isUnlisted);
    return handlesOf(stateOf(*this), objects);
}

luabind::object DtLuaScriptInterfaceImpl::luaGetDesignatorsNear(DtLocation3D const& location, double range)
{
    return luaGetDesignatorsNearWithFilter(location, range, {});
}

// The range is inclusive and has no check of its own: 0 still finds a designator exactly at
// location, whereas the object search returns an empty table for 0.
luabind::object DtLuaScriptInterfaceImpl::luaGetDesignatorsNearWithFilter(DtLocation3D const& location, double range,
                                                                          luabind::object const& filter)
{
    DesignatorFilter const wanted(filter);
    DtZyrObjectManager& objects = simManager().objectManager();
    std::vector<luabind::object> records;
    for (DtDesignator const& designator : objects.reflectedDesignatorList()) {
        DtScriptZyrObject const target(objects.lookup(objects.uuidOf(designator.designatedEntity)));
        if (wanted.accepts(designator, target) && DtLocation3D(designator.spot).distanceToLocation3D(location) <= range)
            records.push_back(recordOf(stateOf(*this), designator, target));
    }
    return makeArray(stateOf(*this), records);
}

luabind::object DtLuaScriptInterfaceImpl::luaGetOrbatList()
{
    // Fetched first, so that a script that is not loaded throws before the orbat is read.
    lua_State* const state = stateOf(*this);
    DtZyrObjectManager& objects = simManager().objectManager();
    return makeArray(state, objects.orbat(), [&](DtOrbatEntry const& entry) {
        return recordOf(state, entry, objects.lookup(entry.uuid).isValid());
    });
}

// The four ends are moved into a topographic frame at a1's latitude and longitude, altitude 0,
// where the flat test is made, and the point is then moved back to geocentric. crossing is
// assigned whatever the outcome, so it should be used only when true is returned. A result other
// than DtSegmentsCross counts as no crossing.
bool DtLuaScriptInterfaceImpl::luaIntersectSegments2D(DtLocation3D const& a1, DtLocation3D const& a2,
                                                      DtLocation3D const& b1, DtLocation3D const& b2,
                                                      DtLocation3D& crossing)
{
    Eigen::Isometry3d const toTopo = DtGeocToTopoTransform({a1.getLat(), a1.getLon(), 0});
    DtVector64 point = DtVector64::Zero();
    auto const result = DtIntersect2D_Segments(toTopo * a1.getGeocentric(), toTopo * a2.getGeocentric(),
                                               toTopo * b1.getGeocentric(), toTopo * b2.getGeocentric(), point);
    crossing = DtLocation3D(DtVector64(toTopo.inverse() * point));
    return result == DtSegmentsCross;
}
