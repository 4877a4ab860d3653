// How the object manager carries out a request for a new object.
#include "host/sim/objects/objectManager.h"

#include "host/messages/createObject.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/services/scenarioEvents.h"
#include "host/sim/services/weather.h"
#include "host/sim/simManager.h"

namespace {

using Fields = DtIfCreateZyrObject::Fields;

/// The kinds beyond that of the aggregates are graphics and other things that stay where they are.
bool moves(DtEntityType const& type)
{
    // Decides two things that must agree: which state class an ordinary type gets, and whether
    // fill() stores vertices.
    return type.kind() <= DtEntityType::aggregateKind;
}

// The special types are tested first, so they get their own state whatever moves() would say of
// their kind.
std::unique_ptr<DtSimObjectStateRepository> makeStateByType(DtZyrObject& object)
{
    if (DtWeatherStateRepository::isWeatherType(object.objectType()))
        return std::make_unique<DtWeatherStateRepository>(object);
    if (object.entityType() == DtCloudLayerStateRepository::entityType)
        return std::make_unique<DtCloudLayerStateRepository>(object);
    if (object.entityType() == DtScenarioEventStateRepository::entityType)
        return std::make_unique<DtScenarioEventStateRepository>(object);
    if (moves(object.entityType()))
        return std::make_unique<DtZyrMovingObjectStateRepository>(object);
    return std::make_unique<DtSimObjectStateRepository>(object);
}

DtLocation3D locationOf(Fields const& fields)
{
    // An explicit position wins over the first vertex. With neither, the location is a default
    // one.
    if (fields.position)
        return DtLocation3D(*fields.position);
    return fields.vertices.empty() ? DtLocation3D() : DtLocation3D(fields.vertices.front());
}

bool isFinite(Fields const& fields)
{
    // Checks the location that will really be used, and every vertex besides. A missing pitch
    // counts as 0.
    return std::isfinite(fields.heading) && std::isfinite(fields.pitch.value_or(0)) && locationOf(fields).isFinite() &&
           std::ranges::all_of(fields.vertices,
                               [](DtVector64 const& vertex) { return DtLocation3D(vertex).isFinite(); });
}

DtString nameOf(Fields const& fields, int objectId)
{
    // With object number 7, a marking text is used unchanged, the prefix "Tank" gives "Tank 7",
    // and no prefix gives "Object 7".
    if (!fields.markingText.empty())
        return fields.markingText;
    return (fields.markingTextPrefix.empty() ? "Object" : fields.markingTextPrefix) + " " + DtString(objectId);
}

void fill(DtSimObjectStateRepository& state, Fields const& fields)
{
    state.label = fields.label;
    state.presentation = {fields.overlayParent, fields.publish, fields.projection};
    state.setHeading(fields.heading);
    // For a type that moves, vertices serve at most to give the starting location and are not
    // kept.
    if (!moves(fields.objectType.entityType())) {
        state.vertices = std::vector<DtLocation3D>(fields.vertices.begin(), fields.vertices.end());
        state.closedFigure = fields.closedFigure;
    }
}

// Needs the unit to be registered and its state filled, since the members look the unit up as
// their superior and take over its force, overlay, publication, location and heading.
void createSubObjects(DtZyrObjectManager& objects, DtZyrObject const& unit)
{
    constexpr int landDomain = 1;
    DtSimObjectStateRepository const& state = unit.stateRepository();
    for (DtEntityType const& type : unit.parameterEntry().subObjects) {
        DtIfCreateZyrObject request;
        // Members are named after the unit and their own number: number 12 in the unit "Alpha"
        // becomes "Alpha 12".
        request.setMarkingTextPrefix(unit.name());
        request.setObjectType(DtObjectType::forEntityType(type));
        request.setForceType(state.force);
        request.setSuperior(unit.uuid());
        request.setOverlayParent(state.presentation.overlay);
        request.setPublishObject(state.presentation.published);
        // The request sets no position, so a member whose state can move is placed at the unit's
        // location and heading after it has been created. The last argument is true for land types
        // alone.
        if (auto* const member = objects.createObject(request)->stateAs<DtZyrMovingObjectStateRepository>())
            member->place(state.location(), state.heading(), type.domain() == landDomain);
    }
}

} // namespace

DtZyrObject* DtZyrObjectManager::createObject(DtIfCreateZyrObject const& request)
{
    Fields const& fields = request.fields();
    // Tested before anything is registered, so a refused request leaves no trace and uses up no
    // number.
    if (!isFinite(fields))
        return nullptr;
    // The name needs the number before the object exists. Adding 1 matches addObject(), which
    // raises lastObjectId_ by one for the object that it makes.
    DtZyrObject* const object = addObject({.name = nameOf(fields, lastObjectId_ + 1),
                                           .entityType = fields.objectType.entityType(),
                                           .force = fields.force,
                                           .location = locationOf(fields),
                                           .uuid = fields.uuid},
                                          makeStateByType);
    if (!object)
        return nullptr;

    fill(object->stateRepository(), fields);
    // A superior that cannot be found gives a null pointer, which leaves the object without one.
    object->setSuperior(lookup(fields.superior).get());
    object->initialContent = fields.initialContent;
    if (fields.addToOrbat)
        orbat_.push_back({object->name(), object->entityType(), fields.force, object->uuid(), fields.superior});
    // Comes last because the members copy what fill() has set.
    if (fields.createSubObjects)
        createSubObjects(*this, *object);
    return object;
}

DtReaderWriter const* DtZyrObjectManager::markingsOf(DtObjectType const& type) const
{
    DtZyrObjectParameters const* const parameters = simManager_.parameterDatabase().find(type);
    return parameters ? parameters->markings.get() : nullptr;
}
