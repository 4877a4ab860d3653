// Making and running a feature set's query.
#include "zyrLua/luaFeatureSet.h"

#include "features/hostGeometry.h"
#include "runtime/table.h"
#include "zyrLua/luaClassNames.h"

using namespace Dorvane;
using namespace zyrLua;

namespace {

// Keys are put into lower case before they are compared with this one and with the names in
// geometryTypeOf, so these must be in lower case as well.
constexpr char queryKey[] = "query";
/// Well above the rounding of geocentric coordinates, in which a smaller square loses its shape.
constexpr double leastRange = 1e-6;

/// The keys that ask for a kind of geometry, not for an attribute.
std::optional<DtFeatureGeometry::Type> geometryTypeOf(std::string const& key)
{
    using enum DtFeatureGeometry::Type;
    for (auto const& [name, type] : {std::pair{"ispoint", Point}, {"isareal", Area}, {"islinear", Path}})
        if (key == name)
            return type;
    return std::nullopt;
}

/// Nothing for an entry that is passed over.
std::optional<std::string> termText(std::string const& key, luabind::object const& value)
{
    // A false value is passed over and does not exclude that kind of geometry: {isPoint = false}
    // adds no condition.
    if (geometryTypeOf(key))
        return luabind::object_cast<bool>(value) ? std::optional("true") : std::nullopt;
    if (key == queryKey || typeOf(value) == LUA_TSTRING)
        return luabind::object_cast<std::string>(value);
    if (typeOf(value) == LUA_TNUMBER)
        return DtString(luabind::object_cast<double>(value));
    return std::nullopt;
}

void checkFilterArea(DtFeatureGeometry const& geometry)
{
    if (!geometry.isValid())
        throw std::runtime_error("invalid geometry");
    if (!geometry.isArea())
        throw std::runtime_error("cannot use non-area geometry filter");
    // The filter is also kept as a single ring of points, which has no place for holes.
    if (geometry.asArea().numberOfHoles() > 0)
        throw std::runtime_error("cannot use area geometry with holes");
}

DtFeatureGeometry areaWithin(std::vector<DtLocation3D> const& outline)
{
    if (outline.size() < 3)
        throw std::runtime_error("Less than 3 points");
    return DtFeatureGeometry::MakeArea(geocentricPoints(outline), DtProj::Geocentric());
}

} // namespace

// A query text is held twice, in queryText_ and as a term, and update() keeps the two in step. An
// empty text adds no term.
DtLuaFeatureSet::DtLuaFeatureSet(DtSimManager* simManager, std::string queryText) : queryText_(std::move(queryText))
{
    setSimManager(simManager);
    if (!queryText_.empty())
        terms_.emplace(queryKey, queryText_);
}

DtAsciiSerializable* DtLuaFeatureSet::creator()
{
    return new DtLuaFeatureSet;
}

void DtLuaFeatureSet::setSimManager(DtSimManager* simManager)
{
    // Held weakly, so a set that a script keeps does not keep the scenario alive.
    simManager_ = simManager ? simManager->weakPointer() : std::weak_ptr<DtSimManager>();
}

DtSimManager& DtLuaFeatureSet::scenario() const
{
    auto const simManager = simManager_.lock();
    if (!simManager)
        throw std::runtime_error("The scenario of the feature set has gone.");
    // The lock ends on return, so the reference is for immediate use and must not be stored.
    return *simManager;
}

DtString DtLuaFeatureSet::objectType() const
{
    return className::featureSet;
}

DtLuaFeatureSet DtLuaFeatureSet::load()
{
    // Runs the query when there is no result yet; a further call reuses the one there is.
    if (!result_)
        filterFeatures();
    return *this;
}

void DtLuaFeatureSet::filterFeatures()
{
    // The old result goes first, so that a query that throws cannot leave features behind that
    // belong to earlier conditions.
    result_.reset();
    gathered_ = {};
    auto const source = scenario().terrain().terrainInterface().featureSource(queryText_);
    // Without attribute conditions the query is true, which lets the area alone decide.
    result_ = source->startQuery(attributeQuery_.value_or(DtQuery(true)), areaFilter_);
}

template <class UpdateArea>
DtLuaFeatureSet DtLuaFeatureSet::narrow(UpdateArea updateArea, luabind::object const& attributes)
{
    // The changes are made to a copy that replaces this set at the very end. If an area, an
    // attribute or the query throws, this set keeps its former conditions and result.
    DtLuaFeatureSet narrowed = *this;
    updateArea(narrowed);
    narrowed.updateAttributes(attributes);
    narrowed.filterFeatures();
    return *this = narrowed;
}

DtLuaFeatureSet DtLuaFeatureSet::filter(DtLuaFeatureGeometry const& area, luabind::object const& attributes)
{
    // Has to be checked here, because only the points are passed on, and they no longer show that
    // the geometry had holes or was not an area.
    checkFilterArea(area.geometry());
    return narrow([&](DtLuaFeatureSet& set) { set.update(area.pointsWithHeight()); }, attributes);
}

DtLuaFeatureSet DtLuaFeatureSet::filterGeometry(DtLuaFeatureGeometry const& area)
{
    return filter(area, {});
}

DtLuaFeatureSet DtLuaFeatureSet::filterAttributes(luabind::object const& attributes)
{
    // Leaves the area alone, so one set by an earlier call still applies.
    return narrow([](DtLuaFeatureSet&) {}, attributes);
}

DtLuaFeatureSet DtLuaFeatureSet::getFeaturesWithinArea(luabind::object const& locations,
                                                       luabind::object const& attributes)
{
    return narrow([&](DtLuaFeatureSet& set) { set.updatePoints(locations); }, attributes);
}

DtLuaFeatureSet DtLuaFeatureSet::getFeaturesWithinRange(DtLocation3D const& location, double range,
                                                        luabind::object const& attributes)
{
    return narrow([&](DtLuaFeatureSet& set) { set.updateRange(location, range); }, attributes);
}

void DtLuaFeatureSet::updateAttributes(luabind::object const& attributes)
{
    // Keys that differ in case alone fall together, and the last one visited wins. {Lanes = 2,
    // isPoint = true, isAreal = false} leaves two terms, lanes and ispoint.
    std::map<std::string, std::string> terms;
    for (auto const& [name, value] : Pairs(attributes)) {
        std::string const key = DtString(luabind::object_cast<std::string>(name)).toLower();
        if (auto text = termText(key, value))
            terms[key] = std::move(*text);
    }
    update(Terms(terms.begin(), terms.end()));
}

void DtLuaFeatureSet::update(Terms const& terms)
{
    // Starts as false because the terms are joined by "or": lanes and ispoint together match
    // features that have that attribute value or are points.
    DtQuery query(false);
    for (auto const& [key, value] : terms) {
        if (key == queryKey) {
            if (!queryText_.empty())
                throw std::runtime_error("only one query type at a time");
            // The term must be erased before queryText_ changes, since the old text is part of
            // what identifies it. The new one is added at the end of the loop body.
            terms_.erase({queryKey, queryText_});
            queryText_ = value;
        } else if (auto const type = geometryTypeOf(key); !type) {
            query = std::move(query) || DtHasAttributeValue::Create(key, value);
        } else if (value == "true") {
            query = std::move(query) || DtHasGeometry::Create(*type);
        }
        terms_.emplace(key, value);
    }
    // Terms that hold just a query text leave the condition false. Storing it would match nothing,
    // whereas an unset attributeQuery_ matches everything. Conditions from an earlier call are
    // joined by "or" as well, unlike areas, which are intersected.
    if (!query.isFalse())
        attributeQuery_ = attributeQuery_.value_or(DtQuery(false)) || query;
}

void DtLuaFeatureSet::updatePoints(luabind::object const& locations)
{
    // The outline follows the order in which Pairs visits the table, so the order of the points
    // there shapes the area.
    std::vector<DtLocation3D> outline;
    for (auto const& [key, value] : Pairs(locations)) {
        auto const* const location = instanceOf<DtLocation3D>(value);
        if (!location)
            throw std::runtime_error("Supplied point value is not a DtLocation3D");
        outline.push_back(*location);
    }
    update(outline);
}

void DtLuaFeatureSet::updateRange(DtLocation3D const& location, double range)
{
    auto const centre =
        DtFeatureGeometry::Handle<0>::Make({location.getLon(), location.getLat(), 0}, DtProj::Geodetic());
    // Raises tiny positive ranges alone, such as 1e-9 to 1e-6. Zero and negative ranges go on
    // unchanged, and the check of the resulting area decides about them.
    double const reach = range > 0 ? std::max(range, leastRange) : range;
    update(DtFeatureGeometry::MakeBox(centre, reach, reach, 0));
}

void DtLuaFeatureSet::update(std::vector<DtLocation3D> const& outline)
{
    update(areaWithin(outline));
}

void DtLuaFeatureSet::update(DtFeatureGeometry area)
{
    // The stored filter is geocentric, so the new area is brought into the same coordinates before
    // the two are intersected.
    area.convert(DtProj::Geocentric());
    if (areaFilter_)
        area = area.intersectionWith(*areaFilter_);
    // Two areas need not share an area: if they touch along an edge, what they share is a line,
    // and this throws.
    checkFilterArea(area);
    setOutline(locationsOf(area.pointsWithHeight(), area.projection()));
}

void DtLuaFeatureSet::setOutline(std::vector<DtLocation3D> outline)
{
    // The area is rebuilt from the outline so that filterPolygon_ and areaFilter_ describe the
    // same ring. Both are assigned after the checks, so a failure changes neither, and the outline
    // is moved from only once the area has been made.
    DtFeatureGeometry area = areaWithin(outline);
    checkFilterArea(area);
    filterPolygon_ = std::move(outline);
    areaFilter_ = std::move(area);
}
