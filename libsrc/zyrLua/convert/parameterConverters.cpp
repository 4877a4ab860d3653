/*
 * Turns the reader-writer of a parameter into the value that a script sees. A constant table pairs
 * type names with converter functions, nearly all of them instances of process, which checks the
 * class and then applies a small function or member that extracts the value. Extractors that need
 * the Lua state, the object manager or the hint receive them bundled in an Import. Property
 * containers take another way, through propertyToLua.
 */
#include "convert/parameterConverters.h"

#include "convert/luaPropertyConversion.h"
#include "host/model/lists.h"
#include "host/sim/objects/objectManager.h"
#include "host/sim/scripting/scriptObject.h"
#include "host/sim/simManager.h"
#include "runtime/value.h"

namespace zyrLua {
namespace {

// The context of a single conversion. It holds references to the caller's manager and hint, so it
// must not outlive the call to process that builds it.
struct Import {
    lua_State* state;
    DtZyrObjectManager& objects;
    DtString const& hint;

    // The hint matters only to lists of names and lists of identifiers, which then yield script
    // objects in place of text.
    bool wantsObjects() const { return hint == "simulationobjects"; }
};

/// Makes a converter of a function from one class of reader-writer to anything that Lua takes.
/// A reader-writer that has the type's name but not its class arrives as 0.
template <class Rw, auto valueOf>
luabind::object process(lua_State* state, DtReaderWriter const* parameter, DtZyrObjectManager* objects,
                        DtString const& hint)
{
    // A null parameter also ends up as 0, because dynamic_cast of a null pointer gives null.
    auto const* const typed = dynamic_cast<Rw const*>(parameter);
    if (!typed)
        return {state, 0};
    // The choice is made at compile time by the signature of valueOf. A member such as
    // DtRwReal::value needs the reader-writer alone, while sphereOf also wants an Import. Only the
    // second branch dereferences objects, so the manager must not be null for those converters.
    if constexpr (std::is_invocable_v<decltype(valueOf), Rw const&>)
        return {state, std::invoke(valueOf, *typed)};
    else
        return {state, valueOf(*typed, Import{state, *objects, hint})};
}

DtLocation3D locationOf(DtRwVector const& vector)
{
    return DtLocation3D(vector.value());
}

DtVectorOffset3D offsetOf(DtRwOffsetVector const& offset)
{
    return DtVectorOffset3D(offset.value());
}

DtString entityTypeOf(DtRwEntityType const& type)
{
    return type.value().string();
}

DtVector3D directionOf(DtRwTaitBryan const& angles)
{
    DtVector3D direction;
    // The range of 1.0 gives a vector of unit length. Roll is left out, since turning about the
    // direction itself does not change where it points.
    direction.setBearingInclRange(angles.value().psi, angles.value().theta, 1.0);
    return direction;
}

DtScriptZyrObject objectOf(DtRwObjectName const& name, Import const& import)
{
    // The outcome of the lookup is wrapped without a test, so the script receives a script object
    // here and never nil.
    return DtScriptZyrObject(import.objects.lookup(name.uuid()));
}

DtString forceNameOf(DtRwForceType const& force, Import const& import)
{
    // The parameter stores a number for the force; the script gets the name that the simulation's
    // force table has for it.
    return import.objects.simManager().forceTable().name(force.value());
}

luabind::object sphereOf(DtRwSphere const& sphere, Import const& import)
{
    // The script reads the two parts by name, as in sphere.center and sphere.radius.
    luabind::object table = luabind::newtable(import.state);
    table["center"] = DtLocation3D(sphere.value().centerVector);
    table["radius"] = sphere.value().radius;
    return table;
}

template <class List, auto valueOf>
luabind::object arrayOf(List const& list, Import const& import)
{
    // std::invoke lets valueOf be either a member pointer, as for integer lists, or a free
    // function, as for vector lists.
    return makeArray(import.state, list.items(), [](auto const* item) { return std::invoke(valueOf, *item); });
}

template <class List>
luabind::object attributesOf(List const& list, Import const& import)
{
    luabind::object table = luabind::newtable(import.state);
    // The attribute's key becomes the table key, so the order of the list is lost. When a key
    // occurs twice the later value stays: speed = 3 followed by speed = 5 leaves speed = 5.
    for (auto const* const attribute : list.items())
        table[attribute->value().key] = attribute->value().data;
    return table;
}

luabind::object namesOf(DtRwNLengthStringVector const& list, Import const& import)
{
    if (!import.wantsObjects())
        return makeArray(import.state, list.elements());
    // A name takes precedence: the text is read as an identifier only when no object is found
    // under it. An element that neither lookup finds is still wrapped as a script object.
    return makeArray(import.state, list.elements(), [&import](DtString const& name) {
        auto const found = import.objects.lookupByName(name);
        // A script that starts a task puts identifiers in such a list.
        return DtScriptZyrObject(found.isValid() ? found : import.objects.lookup(DtUUID(name)));
    });
}

luabind::object identifiersOf(DtRwNLengthUUIDVector const& list, Import const& import)
{
    if (!import.wantsObjects())
        return makeArray(import.state, list.elements(), &DtUUID::string);
    // The elements are identifiers already, so there is no lookup by name as in namesOf.
    return makeArray(import.state, list.elements(),
                     [&import](DtUUID const& uuid) { return DtScriptZyrObject(import.objects.lookup(uuid)); });
}

// Written out with the full converter signature because it does not go through process. There is
// no cast and no null test, so parameter must point to a reader-writer.
luabind::object processPropertiesTypeReaderWriter(lua_State* state, DtReaderWriter const* parameter,
                                                  DtZyrObjectManager*, DtString const&)
{
    // propertyToLua needs a result that already belongs to a Lua state, and a nil made from the
    // state meets that. On failure a fresh nil is returned, so nothing left in value reaches the
    // script.
    luabind::object value = nil(state);
    return propertyToLua(state, parameter->property(), value) ? value : nil(state);
}

// Two templates are nested here: arrayOf turns the items into a Lua array, and process adds the
// class check around it.
template <class List, auto valueOf>
constexpr auto processList = process<List, arrayOf<List, valueOf>>;
template <class List>
constexpr auto processAttributes = process<List, attributesOf<List>>;

constexpr auto processVectorReaderWriter = process<DtRwVector, locationOf>;
constexpr auto processOffsetVectorReaderWriter = process<DtRwOffsetVector, offsetOf>;
constexpr auto processStringReaderWriter = process<DtRwString, &DtRwString::value>;
constexpr auto processObjectNameReaderWriter = process<DtRwObjectName, objectOf>;
constexpr auto processRealReaderWriter = process<DtRwReal, &DtRwReal::value>;
constexpr auto processBooleanReaderWriter = process<DtRwBoolean, &DtRwBoolean::value>;
constexpr auto processIntegerReaderWriter = process<DtRwInt, &DtRwInt::value>;
constexpr auto processUnsignedReaderWriter = process<DtRwUnsigned, &DtRwUnsigned::unsignedValue>;
constexpr auto processSphereReaderWriter = process<DtRwSphere, sphereOf>;
constexpr auto processIntegerListReaderWriter = processList<DtRwIntegerList, &DtRwInt::value>;
constexpr auto processForceTypeReaderWriter = process<DtRwForceType, forceNameOf>;
constexpr auto processEntityTypeReaderWriter = process<DtRwEntityType, entityTypeOf>;
constexpr auto processNLengthStringVectorReaderWriter = process<DtRwNLengthStringVector, namesOf>;
constexpr auto processStringAttributeListReaderWriter = processAttributes<DtRwStringAttributeList>;
constexpr auto processNLengthUUIDVectorReaderWriter = process<DtRwNLengthUUIDVector, identifiersOf>;
constexpr auto processIntegerAttributeListReaderWriter = processAttributes<DtRwIntegerAttributeList>;
constexpr auto processRealAttributeListReaderWriter = processAttributes<DtRwRealAttributeList>;
constexpr auto processTaitBryanReaderWriter = process<DtRwTaitBryan, directionOf>;
constexpr auto processOffsetVectorListReaderWriter = processList<DtRwOffsetVectorList, offsetOf>;
constexpr auto processVectorListReaderWriter = processList<DtRwVectorList, locationOf>;

// A type needs a row here to be converted. Rows may share a function, but its cast must fit:
// Real32 and Real64 go through process for DtRwReal, so a class not derived from DtRwReal would
// arrive as 0.
constexpr ParameterConverter theConverters[] = {
    {DtRwVector::typeName, processVectorReaderWriter},
    {DtRwOffsetVector::typeName, processOffsetVectorReaderWriter},
    {DtRwString::typeName, processStringReaderWriter},
    {DtRwObjectName::typeName, processObjectNameReaderWriter},
    {DtRwReal::typeName, processRealReaderWriter},
    {DtRwReal32::typeName, processRealReaderWriter},
    {DtRwReal64::typeName, processRealReaderWriter},
    {DtRwBoolean::typeName, processBooleanReaderWriter},
    {DtRwInt::typeName, processIntegerReaderWriter},
    {DtRwInt8::typeName, processIntegerReaderWriter},
    {DtRwInt16::typeName, processIntegerReaderWriter},
    {DtRwInt32::typeName, processIntegerReaderWriter},
    {DtRwUnsigned::typeName, processUnsignedReaderWriter},
    {DtRwSphere::typeName, processSphereReaderWriter},
    {DtRwIntegerList::typeName, processIntegerListReaderWriter},
    {DtRwAnimationModelString::typeName, processStringReaderWriter},
    {DtRwForceType::typeName, processForceTypeReaderWriter},
    {DtRwEntityType::typeName, processEntityTypeReaderWriter},
    {DtRwNLengthStringVector::typeName, processNLengthStringVectorReaderWriter},
    {DtRwStringAttributeList::typeName, processStringAttributeListReaderWriter},
    {DtRwNLengthUUIDVector::typeName, processNLengthUUIDVectorReaderWriter},
    {DtRwProperties::typeName, processPropertiesTypeReaderWriter},
    {DtRwIntegerAttributeList::typeName, processIntegerAttributeListReaderWriter},
    {DtRwRealAttributeList::typeName, processRealAttributeListReaderWriter},
    {DtRwTaitBryan::typeName, processTaitBryanReaderWriter},
    {DtRwOffsetVectorList::typeName, processOffsetVectorListReaderWriter},
    {DtRwVectorList::typeName, processVectorListReaderWriter},
};

} // namespace

std::span<ParameterConverter const> parameterConverters()
{
    // The span refers to a constant array with static storage, so callers may keep it.
    return theConverters;
}

} // namespace zyrLua
