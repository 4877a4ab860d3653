/*
 * Connects bare reader-writers to the shared conversion templates of the convert namespace.
 * setRwFromLua and rwToLua check their arguments and pass on to set and get, which work for this
 * class through its Unit specialization and the two tables it names. One table holds the setters
 * and one the getters, both keyed by type name. Records recurse: setRecordFromLua gives each
 * field's value to setRwFromLua again, so a failure deep inside makes the outer call false as
 * well.
 */
#include "convert/luaReaderWriterConversion.h"

#include "convert/propertyTables.h"

namespace zyrLua {
namespace {

using namespace convert;
using Rw = DtReaderWriter;
using RwSetterFunction = Setter<Rw>;
using RwGetterFunction = Getter<Rw>;

// Declared ahead of their definitions because Unit names the tables, while the table entries are
// templates that in turn depend on Unit.
Table<RwSetterFunction> const& rwSetterMap();
Table<RwGetterFunction> const& rwGetterMap();

} // namespace

// Must stay above the first use of the templates with DtReaderWriter. C++ does not allow a
// specialization to be declared after the general template has been instantiated for the same
// type.
template <>
struct convert::Unit<DtReaderWriter> {
    static constexpr auto noun = "ReaderWriter";
    static auto const& setters() { return rwSetterMap(); }
    static auto const& getters() { return rwGetterMap(); }
    // A child is already a reader-writer, so it is its own view. The pointer lasts only as long as
    // the child.
    static Rw* viewOf(Rw& child) { return &child; }
};

namespace {

bool setRwListOrMapFromLua(DtString const& name, luabind::object const& table, Rw* rw)
{
    // Only a list of properties has a prototype to make new items from.
    return isTable(table) ? setPropertyListOrMapFromLua(name, table, rw->property())
                          : cannotSet<Rw>(name, expecting("a table"));
}

bool setRwStructureFromLua(DtString const& name, luabind::object const& table, Rw* rw)
{
    if (!isTable(table))
        return cannotSet<Rw>(name, expecting("a table"));
    // The callback makes a field that the record lacks, with a type chosen from the Lua value. The
    // registry takes ownership and the returned pointer only borrows. If the factory cannot make
    // the type, nothing is added and the result is null.
    return setStructure<Rw>(name, table, rw->registry(), [rw](DtString const& fieldName, luabind::object const& value) {
        auto field = Rw::factory().create(fieldTypeFor(value), fieldName);
        return field ? &rw->registry().add(std::move(field)) : nullptr;
    });
}

bool rwListOrMapToLua(lua_State* state, DtString const& name, Rw const* rw, luabind::object& result)
{
    // Differs from rwStructureToLua only in the last argument: children are keyed by position here
    // and by name there.
    return getChildren(state, name, rw, result, "field", byPosition);
}

bool rwStructureToLua(lua_State* state, DtString const& name, Rw const* rw, luabind::object& result)
{
    return getChildren(state, name, rw, result, "field", byName);
}

constexpr auto setRwStringFromLua = setString<Rw>;
constexpr auto setRwUUIDFromLua = setUUID<Rw>;
constexpr auto setRwIntFromLua = setInteger<Rw>;
constexpr auto setRwRealFromLua = setNumber<Rw, double>;
constexpr auto setRwBooleanFromLua = setNumber<Rw, bool>;
constexpr auto setRwEntityTypeFromLua = setEntityType<Rw>;
constexpr auto setRwObjectTypeFromLua = setObjectType<Rw>;
constexpr auto setRwVectorListFromLua = setVectors<Rw, Vertices>;
constexpr auto setRwOffsetVectorListFromLua = setVectors<Rw, Offsets>;

constexpr auto rwStringToLua = getValue<Rw, DtString>;
constexpr auto rwIntToLua = getValue<Rw, int>;
constexpr auto rwRealToLua = getValue<Rw, double>;
constexpr auto rwBooleanToLua = getValue<Rw, bool>;
constexpr auto rwEntityTypeToLua = getTypeText<Rw, DtRwEntityType>;
constexpr auto rwObjectTypeToLua = getTypeText<Rw, DtRwObjectType>;
constexpr auto rwVectorListToLua = getVectors<Rw, Vertices>;
constexpr auto rwOffsetVectorListToLua = getVectors<Rw, Offsets>;

Table<RwSetterFunction> const& rwSetterMap()
{
    // Built on the first call and shared from then on. The designated initializers have to follow
    // the order in which Converters declares its members.
    static auto const theRwSetterMap =
        Converters<RwSetterFunction>{
            .string = setRwStringFromLua,
            .objectName = setRwUUIDFromLua,
            .uuid = setRwUUIDFromLua,
            .integer = setRwIntFromLua,
            .real = setRwRealFromLua,
            .boolean = setRwBooleanFromLua,
            .structure = setRwStructureFromLua,
            .listOrMap = setRwListOrMapFromLua,
            .entityType = setRwEntityTypeFromLua,
            .objectType = setRwObjectTypeFromLua,
            .vectorList = setRwVectorListFromLua,
            .offsetVectorList = setRwOffsetVectorListFromLua,
        }
            .byTypeName();
    return theRwSetterMap;
}

Table<RwGetterFunction> const& rwGetterMap()
{
    // An object name is read as plain text, although the setter table writes it with the UUID
    // setter. The uuid entry is null, so this table names no reader for that type.
    static auto const theRwGetterMap =
        Converters<RwGetterFunction>{
            .string = rwStringToLua,
            .objectName = rwStringToLua,
            .uuid = nullptr,
            .integer = rwIntToLua,
            .real = rwRealToLua,
            .boolean = rwBooleanToLua,
            .structure = rwStructureToLua,
            .listOrMap = rwListOrMapToLua,
            .entityType = rwEntityTypeToLua,
            .objectType = rwObjectTypeToLua,
            .vectorList = rwVectorListToLua,
            .offsetVectorList = rwOffsetVectorListToLua,
        }
            .byTypeName();
    return theRwGetterMap;
}

/// A table that sets no field is no value for a record.
bool setRecordFromLua(luabind::object const& table, Rw& record)
{
    // A reader-writer without fields cannot take a record, so it is refused by type before the
    // table is walked.
    if (record.registry().empty())
        return cannotSet<Rw>(record.name(), unsupported(record.readerWriterType()));

    // Becomes true as soon as a field is reached, before its value is converted. It therefore
    // tells an empty or unmatched table from one that named a field, while a failed conversion
    // shows in the callback's own result.
    bool anySet = false;
    auto const setChild = [&](DtString const& fieldName, luabind::object const& value, Rw* field) {
        anySet = true;
        return setRwFromLua(value, field) ||
               cannotSet<Rw>(record.name(), "Field ", fieldName, " cannot be set (failure in setRwFromLua).");
    };
    // setRecord has to be the left operand. With anySet first, its initial false would end the
    // expression and the table would never be walked.
    return setRecord<Rw>(table, record, setChild) && anySet;
}

} // namespace

bool setRwFromLua(luabind::object const& value, DtReaderWriter* rw)
{
    if (!rw || !value.is_valid())
        return refuse("Could not set ReaderWriter from Lua: bad DtReaderWriter pointer or Lua object.");
    // The record conversion travels as a callback bound to this value and reader-writer, so it
    // runs only if set calls it.
    return set(value, *rw, [&] { return setRecordFromLua(value, *rw); });
}

bool rwToLua(lua_State* state, DtReaderWriter const* rw, luabind::object& result)
{
    if (!rw || !result.is_valid())
        return refuse("Could not get ReaderWriter: bad DtReaderWriter pointer or Lua object.");
    return get(state, *rw, result);
}

} // namespace zyrLua
