/*
 * Creates a simulation object from named parameters that a script fills in. The constructor
 * declares the parameters, makeRequest turns their values into a creation request, and
 * createObject hands that to the object manager and then finishes the new object. Some settings go
 * into the request, while extended data, ground clamping and pitch are applied to the object once
 * it exists. Throughout, an option left out is kept apart from one given, so that defaults can
 * depend on the object.
 */
#include "zyrLua/luaCreateObjectBuilder.h"

#include "host/messages/createObject.h"
#include "host/messages/scriptedContents.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/services/terrainService.h"
#include "host/sim/simManager.h"

namespace {

using Text = DtVariableParameter<std::string>;
using Number = DtVariableParameter<double>;
using Flag = DtVariableParameter<bool>;

constexpr bool required = true;

void setType(DtIfCreateZyrObject& request, DtObjectType const& objectType)
{
    // Only an aggregate has its sub-objects created along with it.
    request.setCreateSubObjects(objectType.superType() == DtObjectType::aggregate);
    request.setAddToOrbat(false);
    request.setObjectType(objectType);

    constexpr int any = DtEntityType::any;
    // A pattern in which only the first number, 20, and the fourth, 62, have to match.
    constexpr DtEntityType closedGraphic{20, any, any, 62, any, any, any};
    DtEntityType const& type = objectType.entityType();
    bool const isArea = type.kind() == 18 || type.kind() == 19;
    // Kinds 18 and 19 get both settings. Kind 20 gets the projection, and is a closed figure only
    // when it matches the pattern: 62 as its fourth number gives both, another number there only
    // the projection. Kind 1 gets neither.
    if (isArea || type.kind() == closedGraphic.kind())
        request.setProjection(true);
    if (isArea || type.matchPattern(closedGraphic))
        request.setClosedFigure(true);
}

// Wraps the markings as a variable of a scripted set, the set in a command, and the command in
// interface content that travels with the request. createObject has it processed once the object
// exists.
void addMarkings(DtIfCreateZyrObject& request, DtReaderWriter const& markings)
{
    constexpr char script[] = "set_markings";
    DtScriptedTaskSet set{DtSetDataType(script)};
    set.setScriptId(script);
    // A clone is passed on, because the caller's markings are const and are not this request's to
    // give away.
    set.variables().addVariable(markings.clone());

    DtSetDataCommand command;
    command.setSetRequest(set);
    DtIfExecuteSimCommand content;
    content.setSimCommand(command);
    request.addInitialInterfaceContent(content);
}

bool isNearOrUnderGround(DtZyrObject const& object)
{
    // The location has been through geocentric coordinates, which may have lifted it by a few nanometres.
    constexpr double nearGround = 2.0, rounding = 1e-6;
    DtLocation3D const& location = object.stateRepository().location();
    auto const ground = object.terrainAttachedTo().groundAt(location.getLat(), location.getLon());
    // False where the terrain has no ground. With ground at 100, altitudes 101 and 50 both count,
    // and 102.1 does not.
    return ground && location.getAlt() <= ground->altitude + nearGround + rounding;
}

void setInitialPitch(DtZyrMovingObjectStateRepository& state, double pitch)
{
    // Keeps the current heading and sets the third angle to 0.
    state.setTopoOrientation({state.heading(), pitch, 0});
    state.object().infoStream() << "Setting initial pitch of object to " << pitch << " from object creation.\n";
}

} // namespace

// Declares each parameter with its name and type. Only force and entity_type are marked as
// required. The names must match those read in the methods below.
DtCreateObjectBuilder::DtCreateObjectBuilder(DtSimManager* simManager) : simManager_(simManager)
{
    addVariableParameter("object_name", Text());
    addVariableParameter("label", Text());
    addVariableParameter("object_name_prefix", Text());
    addVariableParameter("location", DtVariableParameter<DtLocation3D>());
    addVariableParameter("uuid", Text());
    addVariableParameter("extended_data", DtVariableParameterReaderWriter<DtReaderWriter>());
    addVariableParameter("locations", DtVariableParameterVector<DtLocation3D>());
    addVariableParameter("force", DtVariableParameterNumberOrString({}, required));
    addVariableParameter("entity_type", Text({}, required));
    addVariableParameter("heading", Number());
    addVariableParameter("pitch", Number());
    addVariableParameter("publish", Flag());
    addVariableParameter("clamp", Flag());
    addVariableParameter("use_customized_markings", Flag());
    addVariableParameter("overlay", Text());
    addVariableParameter("superior", DtVariableParameterSimObject());
}

DtCreateObjectBuilder::~DtCreateObjectBuilder() = default;

// Empty when the script has not set the parameter, which lets callers tell an explicit false or
// zero from no value.
template <class T>
std::optional<T> DtCreateObjectBuilder::given(std::string const& name) const
{
    return valueIsSpecified(name) ? std::optional(parameterValue<T>(name)) : std::nullopt;
}

DtScriptZyrObject DtCreateObjectBuilder::createObject()
{
    DtIfCreateZyrObject const request = makeRequest();
    DtZyrObject* const object = simManager_->objectManager().createObject(request);
    if (!object)
        return DtScriptZyrObject::nullObject();

    // Stored before the initial content is processed, so that the data is already there for
    // whatever that content runs.
    storeExtendedData(*object);
    object->processInitialContent();
    if (auto* const state = object->stateAs<DtZyrMovingObjectStateRepository>()) {
        // A given clamp decides, even when it is false. Without one, the object is clamped if it
        // lies near or under the ground.
        if (given<bool>("clamp").value_or(isNearOrUnderGround(*object)))
            state->place(state->location(), state->heading(), true);
        // This follows place, which takes just a location and a heading, so a pitch set before it
        // could be lost.
        if (request.isPitchSpecified())
            setInitialPitch(*state, request.pitch());
    }
    return DtScriptZyrObject(*object);
}

DtIfCreateZyrObject DtCreateObjectBuilder::makeRequest() const
{
    DtIfCreateZyrObject request;
    request.setMarkingText(parameterValue<std::string>("object_name"));
    request.setMarkingTextPrefix(parameterValue<std::string>("object_name_prefix"));
    request.setObjectLabel(parameterValue<std::string>("label"));
    request.setUUID(DtUUID(parameterValue<std::string>("uuid")));

    auto const type = DtObjectType::forEntityType(DtEntityType(parameterValue<std::string>("entity_type")));
    setType(request, type);
    setPlace(request);
    auto const force = parameterValue<DtString>("force");
    // A name in the force table comes first, and otherwise the digits at the start count. So "2",
    // if it is no force's name, gives 2, while a force named "1st" is found by name and not read
    // as 1.
    request.setForceType(simManager_->forceTable().find(force).value_or(force.leadingInt()));
    setGivenOptions(request);

    DtReaderWriter const* const markings = simManager_->objectManager().markingsOf(type);
    // Markings that the manager holds for this type are added unless the script gives false.
    if (markings && given<bool>("use_customized_markings").value_or(true))
        addMarkings(request, *markings);
    return request;
}

void DtCreateObjectBuilder::setPlace(DtIfCreateZyrObject& request) const
{
    // A single location takes precedence, and the vertices are then not read. With neither, the
    // request has no place set.
    if (auto const location = given<DtLocation3D>("location"))
        return request.setPosition(location->getGeocentric());
    for (DtLocation3D const& vertex : parameterValue<std::vector<DtLocation3D>>("locations"))
        request.addVertex(vertex.getGeocentric());
}

// Options left out are not touched, so the request keeps its own defaults. This matters for pitch,
// where createObject later asks the request whether one was specified.
void DtCreateObjectBuilder::setGivenOptions(DtIfCreateZyrObject& request) const
{
    if (auto const heading = given<double>("heading"))
        request.setHeading(*heading);
    if (auto const pitch = given<double>("pitch"))
        request.setPitch(*pitch);
    if (auto const publish = given<bool>("publish"))
        request.setPublishObject(*publish);
    if (auto const overlay = given<std::string>("overlay"))
        request.setOverlayParent(*overlay);
    if (auto const superior = given<DtScriptZyrObject>("superior"))
        request.setSuperior(DtUUID(superior->getUUID()));
}

void DtCreateObjectBuilder::storeExtendedData(DtZyrObject& object) const
{
    // Null means that there is nothing to store.
    if (DtReaderWriter const* const data = parameterValue<DtReaderWriter*>("extended_data")) {
        // Unnamed data is filed under its type, and an entry already stored under the same key is
        // replaced.
        DtString const& key = data->name().empty() ? data->readerWriterType() : data->name();
        object.stateRepository().extendedData[key] = data->toXml();
    }
}
