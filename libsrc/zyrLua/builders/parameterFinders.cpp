// How DtTaskSetBuilder reads each type of parameter from Lua, and shows it in a listing.
#include "zyrLua/luaTaskSetBuilder.h"

#include "convert/luaPropertyConversion.h"
#include "convert/typedValues.h"
#include "host/model/enumerations.h"
#include "host/model/properties.h"
#include "host/sim/scripting/scriptAnimationModel.h"
#include "host/sim/scripting/scriptObject.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "runtime/table.h"

using namespace zyrLua;

namespace {

/// A value that a script has given for a parameter. Each way of reading it is empty for nil, and throws for a value
/// of a kind that it does not take.
class Argument {
public:
    // Looks the key up in the script's table. A field that the table lacks reads as nil, so
    // leaving a parameter out and setting it to nil are the same.
    Argument(DtString const& key, luabind::object const& table, char const* expected)
        : Argument(key, expected, getField(table, key))
    {
    }

    int type() const { return type_; }
    luabind::object const& value() const { return value_; }
    /// A key or a value inside this one, whose faults count as this parameter's.
    Argument part(luabind::object const& value, char const* expected) const { return {key_, expected, value}; }

    // The message names the whole parameter even when the fault is in one entry. The number 5
    // inside a string list called names gives "Parameter names type incorrect.  Expected list of
    // string objects".
    [[noreturn]] void refuse() const
    {
        throw std::runtime_error("Parameter " + key_ + " type incorrect.  Expected " + expected_);
    }

    /// False for nil.
    bool is(int type) const
    {
        // There are three outcomes: the wanted type gives true, nil gives false, and anything else
        // throws. Finders rely on this to treat an omitted parameter quietly and a mistyped one
        // loudly.
        if (type_ != type && type_ != LUA_TNIL)
            refuse();
        return type_ == type;
    }

    // These go by the value's own Lua type, without Lua's usual conversions between strings and
    // numbers. The number 5 is refused as text, and the string "5" as a number.
    std::optional<DtString> text() const { return as<DtString>(LUA_TSTRING); }
    std::optional<bool> boolean() const { return as<bool>(LUA_TBOOLEAN); }
    std::optional<double> real() const { return as<double>(LUA_TNUMBER); }

    /// Also throws for a number that the parameter cannot hold.
    std::optional<int> integer(DtReaderWriter const& parameter) const
    {
        // The parameter's type name tells integerFor which values fit. Keeping number and whole
        // apart separates the two empty cases: no number means nil and is no error, while a number
        // without a whole is out of range.
        auto const number = real();
        auto const whole = number ? integerFor(parameter.readerWriterType(), *number) : std::nullopt;
        if (number && !whole)
            throw std::runtime_error("Parameter " + key_ + " is out of range.");
        return whole;
    }

    /// Another class's instance gives null, not an error.
    template <class Class>
    Class const* userdata() const
    {
        // Null therefore means either nil or an instance of another class. A caller that has to
        // tell these apart checks with is first, as findVectorParam does.
        return is(LUA_TUSERDATA) ? instanceOf<Class>(value_) : nullptr;
    }

    /// Refuses a userdata of another class too.
    template <class Class>
    Class const* instance() const
    {
        // As everything but nil is refused when no instance is found, a null result from here
        // means nil and nothing else.
        auto const* const instance = instanceOf<Class>(value_);
        if (!instance && type_ != LUA_TNIL)
            refuse();
        return instance;
    }

    /// A string, or a simulation object's text. Any other userdata gives nothing.
    std::optional<DtString> textOr(std::string (DtScriptZyrObject::*textOfObject)() const) const
    {
        // Strings have to be dealt with first, because userdata refuses them. After that nil gives
        // nothing, an object gives its text, and a number or table throws.
        if (type_ == LUA_TSTRING)
            return text();
        auto const* const object = userdata<DtScriptZyrObject>();
        return object ? std::optional<DtString>((object->*textOfObject)()) : std::nullopt;
    }

    // A string is taken as the identifier just as it stands, with no check that such an object
    // exists.
    std::optional<DtString> identifier() const { return textOr(&DtScriptZyrObject::getUUID); }

    /// A number, or the one that a name stands for.
    template <class Lookup>
    std::optional<int> integerOr(Lookup numberOfName, DtReaderWriter const& parameter) const
    {
        // The type test ensures that text holds a value when it is dereferenced. Nil goes on to
        // integer, which returns nothing for it.
        return type_ == LUA_TSTRING ? numberOfName(*text()) : integer(parameter);
    }

private:
    // Both ways of making an Argument end here, so the Lua type is read once and kept beside the
    // value.
    Argument(DtString const& key, char const* expected, luabind::object const& value)
        : key_(key), expected_(expected), value_(value), type_(typeOf(value))
    {
    }

    template <class Value>
    std::optional<Value> as(int type) const
    {
        // The cast runs only after the type has been confirmed, so it never meets nil.
        return is(type) ? std::optional(luabind::object_cast<Value>(value_)) : std::nullopt;
    }

    // A reference, not a copy: the key must outlive this object and all the parts made from it.
    // The finders meet this by using an Argument only within the call that received the key.
    DtString const& key_;
    char const* expected_;
    // Holds a reference in Lua, which keeps the value from being collected while a finder uses a
    // pointer from userdata or instance.
    luabind::object value_;
    int type_;
};

/// False when there is no value.
template <class Rw, class Given>
bool store(DtReaderWriter* parameter, std::optional<Given> const& value)
{
    // Casting to a reference throws std::bad_cast if the parameter is not an Rw, and does so even
    // when no value was given. A finder must therefore be paired with the right type in
    // paramTypeInfo.
    auto& typed = dynamic_cast<Rw&>(*parameter);
    // The explicit conversion goes to whatever type value() returns, less const and reference.
    // That lets one function turn a number into an enumeration, or text into a UUID or entity
    // type.
    if (value)
        typed.setValue(std::remove_cvref_t<decltype(typed.value())>(*value));
    // Without a value the parameter keeps what it held before, and the false tells the caller so.
    return value.has_value();
}

/// Empties the list, and has each entry of the table added to it.
template <class List, class Add>
bool storeList(DtReaderWriter* parameter, Argument const& table, char const* expectedEntries, Add add)
{
    // Nil leaves the list as it was. An empty table is different: it empties the list and counts
    // as given.
    if (!table.is(LUA_TTABLE))
        return false;
    auto& list = dynamic_cast<List&>(*parameter);
    // Some list types have a clear of their own and others keep their entries in a registry. The
    // test is made at compile time for each List, so only the branch that fits has to compile.
    if constexpr (requires { list.clear(); })
        list.clear();
    else
        list.registry().clear();
    // Keys and values are both wrapped as parts, so add can check either. If an entry is refused,
    // the exception leaves the old entries gone and the ones before it added.
    for (auto const& [key, value] : Pairs(table.value()))
        add(list, table.part(key, expectedEntries), table.part(value, expectedEntries));
    return true;
}

template <class List>
void addIdentifier(List& list, Argument const&, Argument const& value)
{
    // The key is ignored. A simulation object adds its UUID, even to a list of strings, an
    // instance of another class is skipped, and a number or table throws.
    if (auto const identifier = value.identifier())
        list.add(typename List::Element(*identifier));
}

constexpr char stringOrObject[] = "String or Object";
constexpr char stringOrInteger[] = "String or Integer";
constexpr char stringVector[] = "String Vector";
constexpr char listOfStrings[] = "list of string objects";

template <class List>
bool storeStrings(DtString const& key, luabind::object const& table, DtReaderWriter* parameter)
{
    // The first text describes the parameter as a whole, for when it is not a table, and the
    // second describes its entries.
    return storeList<List>(parameter, {key, table, stringVector}, listOfStrings, addIdentifier<List>);
}

template <class Rw>
bool storeState(DtString const& key, luabind::object const& table, DtReaderWriter* parameter)
{
    // A name is translated by the type's own valueFromString, while a number has to fit the
    // parameter's type.
    return store<Rw>(parameter, Argument(key, table, stringOrInteger).integerOr(Rw::valueFromString, *parameter));
}

DtString rwValueDefaultString(DtReaderWriter* parameter)
{
    return parameter->prettyPrint();
}

DtString rwStringDefaultString(DtReaderWriter* parameter)
{
    // Quotes set text apart from other values in a listing, so a default of walk is shown as
    // "walk".
    return '"' + parameter->prettyPrint() + '"';
}

DtString rwValueLowerCaseDefaultString(DtReaderWriter* parameter)
{
    // Lower case gives a flag the spelling that Lua uses, true or false.
    return parameter->prettyPrint().toLower();
}

// Each of these types prints itself in the form that a listing wants.
constexpr auto rwUUIDDefaultString = rwValueDefaultString;
constexpr auto rwRealDefaultString = rwValueDefaultString;
constexpr auto rwVectorDefaultString = rwValueDefaultString;
constexpr auto rwOffsetVectorDefaultString = rwValueDefaultString;
constexpr auto rwTaitBryanDefaultString = rwValueDefaultString;
constexpr auto rwLifeformPostureDefaultString = rwValueDefaultString;
constexpr auto rwLifeformWeaponStateDefaultString = rwValueDefaultString;
constexpr auto rwAggregateStateDefaultString = rwValueDefaultString;
constexpr auto rwForceTypeDefaultString = rwValueDefaultString;

} // namespace

// Finds how a parameter is handled: the function that reads it, the name of the type that a script
// should give, and the function that prints its default. To support a new type, add a row here
// with its finder.
DtTaskSetBuilder::ParamTypeInfo const* DtTaskSetBuilder::paramTypeInfo(DtReaderWriter const& parameter)
{
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid
    // for callers.
    static std::map<DtString, ParamTypeInfo> const theRows{
        {DtRwString::typeName, {findStringParam, "String", rwStringDefaultString}},
        {DtRwObjectName::typeName, {findObjectNameStringParam, "String", rwUUIDDefaultString}},
        {DtRwAnimationModelString::typeName, {findAnimationModelParam, "String", rwStringDefaultString}},
        {DtAnimationModel::typeName, {findAnimationModelParam, "String", rwStringDefaultString}},
        {DtRwInt::typeName, {findIntParam, "Integer", rwValueDefaultString}},
        {DtRwUnsigned::typeName, {findIntParam, "Integer", rwValueDefaultString}},
        {DtRwReal::typeName, {findDoubleParam, "Real", rwRealDefaultString}},
        {DtRwBoolean::typeName, {findBoolParam, "Boolean", rwValueLowerCaseDefaultString}},
        {DtRwVector::typeName, {findVectorParam, "Location3D", rwVectorDefaultString}},
        {DtRwTaitBryan::typeName, {findTaitBryanParam, "DtVector3D", rwTaitBryanDefaultString}},
        {DtRwOffsetVector::typeName, {findOffsetVectorParam, "VectorOffset3D", rwOffsetVectorDefaultString}},
        {DtRwIndividualLifeFormStateType::typeName,
         {findLifeformPostureParam, stringOrInteger, rwLifeformPostureDefaultString}},
        {DtRwIndividualLifeFormWeaponStateType::typeName,
         {findLifeformWeaponStateParam, stringOrInteger, rwLifeformWeaponStateDefaultString}},
        {DtRwAggregateStateType::typeName, {findAggregateStateParam, "String", rwAggregateStateDefaultString}},
        {DtRwForceType::typeName, {findForceTypeParam, "Integer", rwForceTypeDefaultString}},
        {DtRwNLengthStringVector::typeName, {findNLengthStringVectorParam, "StringVector", rwValueDefaultString}},
        {DtRwStringAttributeList::typeName, {findStringAttributeListParam, "StringVector", rwValueDefaultString}},
        {DtRwStringList::typeName, {findStringListParam, "StringVector", rwValueDefaultString}},
        {DtRwEntityType::typeName, {findEntityTypeParam, "String", rwValueDefaultString}},
        {DtRwProperties::typeName, {findPropertyParam, "Table", rwValueDefaultString}},
        {DtRwKeyValueList::typeName, {findKeyValueListParam, "String", rwValueDefaultString}},
        {DtRwNLengthUUIDVector::typeName, {findNLengthUUIDVectorParam, "SimObjectList", rwValueDefaultString}},
        {DtRwUUID::typeName, {findUUIDParam, "SimObject", rwUUIDDefaultString}},
        {DtRwVectorList::typeName, {findVectorListParam, "VectorList", rwValueDefaultString}},
        {DtRwOffsetVectorList::typeName, {findOffsetVectorListParam, "OffsetVectorList", rwValueDefaultString}},
    };
    // The match is on the exact type name, not on inheritance, so a derived type needs its own row
    // even when it shares a finder, as the two animation types do.
    auto const found = theRows.find(parameter.readerWriterType());
    // Null means that the type has no row, and callers must check for it.
    return found == theRows.end() ? nullptr : &found->second;
}

bool DtTaskSetBuilder::findStringParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                       DtScriptedTaskManager const*)
{
    // An object stands for its name here, whereas findObjectNameStringParam and findUUIDParam take
    // its UUID.
    return store<DtRwString>(parameter, Argument(key, table, stringOrObject).textOr(&DtScriptZyrObject::getName));
}

bool DtTaskSetBuilder::findObjectNameStringParam(DtString const& key, luabind::object const& table,
                                                 DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    return store<DtRwObjectName>(parameter, Argument(key, table, "String or UUID").identifier());
}

bool DtTaskSetBuilder::findUUIDParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                     DtScriptedTaskManager const*)
{
    return store<DtRwUUID>(parameter, Argument(key, table, stringOrObject).identifier());
}

bool DtTaskSetBuilder::findEntityTypeParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                           DtScriptedTaskManager const*)
{
    // Reads text, which store converts to the entity type that the parameter holds.
    return store<DtRwEntityType>(parameter, Argument(key, table, stringOrObject).text());
}

bool DtTaskSetBuilder::findAnimationModelParam(DtString const& key, luabind::object const& table,
                                               DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    Argument const given(key, table, stringOrObject);
    bool const isFile = given.type() == LUA_TSTRING;
    // Nil and instances of other classes both end as null and return false below, while a number
    // or table throws.
    auto const* const built = isFile ? nullptr : given.userdata<DtScriptAnimationModel>();
    if (!isFile && !built)
        return false;

    // Two types of parameter share this finder, so the casts use pointers, which give null for the
    // type that does not apply.
    auto* const model = dynamic_cast<DtAnimationModel*>(parameter);
    // A file parameter keeps just the file name, even from a built model. A model parameter given
    // a string changes only its movement file, and one given a built model is overwritten whole.
    if (auto* const file = dynamic_cast<DtRwAnimationModelString*>(parameter))
        file->setValue(isFile ? *given.text() : DtString(built->animationModelFile()));
    else if (model && isFile)
        model->setScriptedMovementFile(*given.text());
    else if (model)
        *model = built->animationModel();
    return true;
}

bool DtTaskSetBuilder::findIntParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                    DtScriptedTaskManager const*)
{
    // Serves both integer rows of the table. The range follows the parameter's own type, while the
    // value is stored through DtRwInt, so each of those types has to pass that cast.
    return store<DtRwInt>(parameter, Argument(key, table, "Number").integer(*parameter));
}

bool DtTaskSetBuilder::findDoubleParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                       DtScriptedTaskManager const*)
{
    return store<DtRwReal>(parameter, Argument(key, table, "Number").real());
}

bool DtTaskSetBuilder::findBoolParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                     DtScriptedTaskManager const*)
{
    // The result says whether a value was given, not what it was: a script's false is stored and
    // returns true. The numbers 0 and 1 are refused.
    return store<DtRwBoolean>(parameter, Argument(key, table, "Boolean").boolean());
}

bool DtTaskSetBuilder::findForceTypeParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                          DtScriptedTaskManager const* manager)
{
    // The manager is needed only to look up a name, so numbers work without one. A name that the
    // table lacks becomes other and does not throw.
    auto const forceNamed = [&](DtString const& name) {
        if (!manager)
            throw std::runtime_error("Parameter " + key + " names a force, which takes a scripted-task manager.");
        return manager->forceTable().find(name).value_or(DtForceTable::other);
    };
    // A number is checked for range but not looked up in the force table.
    return store<DtRwForceType>(parameter, Argument(key, table, "Number.").integerOr(forceNamed, *parameter));
}

bool DtTaskSetBuilder::findLifeformPostureParam(DtString const& key, luabind::object const& table,
                                                DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    return storeState<DtRwIndividualLifeFormStateType>(key, table, parameter);
}

bool DtTaskSetBuilder::findLifeformWeaponStateParam(DtString const& key, luabind::object const& table,
                                                    DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    return storeState<DtRwIndividualLifeFormWeaponStateType>(key, table, parameter);
}

bool DtTaskSetBuilder::findAggregateStateParam(DtString const& key, luabind::object const& table,
                                               DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    // Unlike the two lifeform states above, this takes a name only, and a number throws.
    auto const name = Argument(key, table, "String").text();
    if (name)
        dynamic_cast<DtRwAggregateStateType&>(*parameter)
            .setValue(DtRwAggregateStateType::aggregateModeFromString(*name));
    return name.has_value();
}

bool DtTaskSetBuilder::findVectorParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                       DtScriptedTaskManager const*)
{
    Argument const given(key, table, "Location3D");
    // Nil leaves here, so below this point the value is a userdata of some class.
    if (!given.is(LUA_TUSERDATA))
        return false;
    auto& vector = dynamic_cast<DtRwVector&>(*parameter);
    // A location is stored as geocentric coordinates, a direction as its north-east-down vector.
    // Wrapping the same value again only widens the error text to name both classes. Since nil is
    // already ruled out, instance returns an object or throws, and the arrow never meets null.
    if (auto const* const location = given.userdata<DtLocation3D>())
        vector.setValue(location->getGeocentric());
    else
        vector.setValue(given.part(given.value(), "Location3D or Vector3D").instance<DtVector3D>()->nedVector());
    return true;
}

bool DtTaskSetBuilder::findTaitBryanParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                          DtScriptedTaskManager const*)
{
    Argument const given(key, table, "Vector3D");
    auto const* const direction = given.instance<DtVector3D>();
    auto& angles = dynamic_cast<DtRwTaitBryan&>(*parameter);
    // A direction has no roll, so the third angle is carried over from the parameter. Bearing 1.5
    // and inclination 0.2 over an old phi of 0.1 give 1.5, 0.2, 0.1.
    if (direction)
        angles.setValue({direction->getBearing(), direction->getInclination(), angles.value().phi});
    return direction != nullptr;
}

bool DtTaskSetBuilder::findOffsetVectorParam(DtString const& key, luabind::object const& table,
                                             DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    Argument const given(key, table, "VectorOffset3D");
    auto const* const offset = given.instance<DtVectorOffset3D>();
    // The cast is made only when there is an offset, so nil leaves the parameter untouched.
    if (offset)
        dynamic_cast<DtRwOffsetVector&>(*parameter).setValue(offset->bodyVector());
    return offset != nullptr;
}

bool DtTaskSetBuilder::findPropertyParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                         DtScriptedTaskManager const*)
{
    // Goes round Argument, because setPropertyFromLua does its own reading of the value and
    // reports whether it set the property.
    return setPropertyFromLua(getField(table, key), parameter->property());
}

bool DtTaskSetBuilder::findNLengthStringVectorParam(DtString const& key, luabind::object const& table,
                                                    DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    return storeStrings<DtRwNLengthStringVector>(key, table, parameter);
}

bool DtTaskSetBuilder::findStringListParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                           DtScriptedTaskManager const*)
{
    return storeStrings<DtRwStringList>(key, table, parameter);
}

bool DtTaskSetBuilder::findNLengthUUIDVectorParam(DtString const& key, luabind::object const& table,
                                                  DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    // Each entry may be a UUID string or a simulation object, and the two can be mixed in one
    // table.
    return storeList<DtRwNLengthUUIDVector>(parameter, {key, table, "list of simulation objects"},
                                            "list of UUID objects", addIdentifier<DtRwNLengthUUIDVector>);
}

bool DtTaskSetBuilder::findStringAttributeListParam(DtString const& key, luabind::object const& table,
                                                    DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    // The key serves twice, as the entry's name in the list and as the name inside the attribute.
    // Traversing a Lua table never yields nil, so each text either holds a value or has already
    // thrown. A plain array such as {"a"} is refused for its numeric key 1.
    auto const add = [](DtRwStringAttributeList& list, Argument const& name, Argument const& value) {
        list.add(*name.text(), DtStringAttribute{*name.text(), *value.text()});
    };
    return storeList<DtRwStringAttributeList>(parameter, {key, table, stringVector}, listOfStrings, add);
}

bool DtTaskSetBuilder::findKeyValueListParam(DtString const& key, luabind::object const& table,
                                             DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    // Keys must be strings that are not empty. A value may be a string or an object, which adds
    // its UUID, and an instance of another class is skipped along with its key.
    auto const add = [](DtRwKeyValueList& list, Argument const& name, Argument const& value) {
        if (name.text()->empty())
            name.refuse();
        if (auto const text = value.identifier())
            list.add(*name.text(), *text);
    };
    return storeList<DtRwKeyValueList>(parameter, {key, table, "a map of string objects with string keys."},
                                       "list of string objects by string keys.", add);
}

bool DtTaskSetBuilder::findVectorListParam(DtString const& key, luabind::object const& table, DtReaderWriter* parameter,
                                           DtScriptedTaskManager const*)
{
    // Entries of another class are skipped, and anything that is not a userdata throws. The
    // vertices all get the same name, so only their position in the list tells them apart.
    auto const add = [](DtRwVectorList& list, Argument const&, Argument const& value) {
        if (auto const* const location = value.userdata<DtLocation3D>())
            list.add("vertex", location->getGeocentric());
    };
    return storeList<DtRwVectorList>(parameter, {key, table, "Vectors"}, "list of vectors", add);
}

bool DtTaskSetBuilder::findOffsetVectorListParam(DtString const& key, luabind::object const& table,
                                                 DtReaderWriter* parameter, DtScriptedTaskManager const*)
{
    // Follows findVectorListParam in what it skips and refuses, but stores vectors relative to the
    // body, not geocentric ones.
    auto const add = [](DtRwOffsetVectorList& list, Argument const&, Argument const& value) {
        if (auto const* const offset = value.userdata<DtVectorOffset3D>())
            list.add("offset", offset->bodyVector());
    };
    return storeList<DtRwOffsetVectorList>(parameter, {key, table, "offset vectors"}, "list of offset vectors", add);
}
