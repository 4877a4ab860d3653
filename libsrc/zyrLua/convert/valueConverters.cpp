/*
 * Turns reader-writers into plain Lua values through a map from type name to converter. Lists and
 * structures look up their children in that same map, so nesting of any depth is followed by
 * recursion.
 */
#include "convert/valueConverters.h"

#include "host/geo/vectors.h"
#include "host/model/lists.h"
#include "host/model/properties.h"
#include "runtime/value.h"

namespace zyrLua {
namespace {

/// Nil for a reader-writer that has its type's name but not its class.
template <class Value, class Rw>
luabind::object convertRwValue(DtReaderWriter const* rw, lua_State* state)
{
    auto const* const typed = dynamic_cast<Rw const*>(rw);
    // Converting to Value first makes the integer types reach Lua as an int and the reals as a
    // double, whatever value() itself returns.
    return typed ? luabind::object(state, Value(typed->value())) : nil(state);
}

constexpr auto convertRwString = convertRwValue<DtString, DtRwString>;
constexpr auto convertRwOffsetVector = convertRwValue<DtVectorOffset3D, DtRwOffsetVector>;

luabind::object convertRwChildren(DtReaderWriter const* rw, lua_State* state)
{
    auto const& converters = rwToLuaConverterMap();
    luabind::object table = luabind::newtable(state);
    // Counts the values stored, not the children visited, so the array has no holes. If the second
    // of three children has no converter, the third lands at index 2. An index in Lua is therefore
    // not a child's position in the registry.
    int index = 0;
    for (auto const& child : rw->registry()) {
        auto const converter = converters.find(child->readerWriterType());
        if (converter == converters.end())
            continue;
        // Assigning nil would leave a hole in the array. An empty nested list is an empty table,
        // not nil, and keeps its place.
        if (luabind::object const value = converter->second(child.get(), state); !isNil(value))
            table[++index] = value;
    }
    return table;
}

std::map<DtString, RwToLuaConverterFunction> buildRwToLuaConverterMap()
{
    return {
        {DtRwInt::typeName, convertRwValue<int, DtRwInt>},
        {DtRwInt8::typeName, convertRwValue<int, DtRwInt8>},
        {DtRwInt16::typeName, convertRwValue<int, DtRwInt16>},
        {DtRwInt32::typeName, convertRwValue<int, DtRwInt32>},
        // Read as an int, so the upper half of the range wraps round. Scripts may rely on that.
        {DtRwUnsigned::typeName, convertRwValue<int, DtRwUnsigned>},
        {DtRwReal::typeName, convertRwValue<double, DtRwReal>},
        {DtRwReal32::typeName, convertRwValue<double, DtRwReal32>},
        {DtRwReal64::typeName, convertRwValue<double, DtRwReal64>},
        {DtRwString::typeName, convertRwString},
        {DtRwBoolean::typeName, convertRwValue<bool, DtRwBoolean>},
        {DtRwOffsetVector::typeName, convertRwOffsetVector},
        {DtRwList::typeName, convertRwChildren},
        {DtRwStructure::typeName, convertRwChildren},
        {DtRwProperties::typeName, convertRwChildren},
    };
}

} // namespace

std::map<DtString, RwToLuaConverterFunction> const& rwToLuaConverterMap()
{
    // Built once, at the first call; the converters call back into this function only when they
    // run, not while the map is being built.
    static auto const rwToLuaConverters = buildRwToLuaConverterMap();
    return rwToLuaConverters;
}

} // namespace zyrLua
