#include "embed/serializers.h"

#include "host/sim/scripting/scriptAnimationModel.h"
#include "host/sim/scripting/scriptComponentSystem.h"
#include "host/sim/scripting/scriptOwnship.h"
#include "host/sim/scripting/translatableStream.h"
#include "zyrLua/luaClassNames.h"
#include "zyrLua/luaEmbarkationSlotQueryJob.h"
#include "zyrLua/luaEmbarkationSlotReservationJob.h"
#include "zyrLua/luaFeatureSet.h"
#include "zyrLua/luaNavCoverPointJob.h"
#include "zyrLua/luaNavFindPathJob.h"
#include "zyrLua/luaNavPointOfInterestJob.h"
#include "zyrLua/luaNavRandomPointJob.h"
#include "zyrLua/luaObjectSerializer.h"
#include "zyrLua/luaPathJob.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

#include <boost/shared_ptr.hpp>
#include <luabind/detail/class_rep.hpp>
#include <luabind/luabind.hpp>

namespace className = zyrLua::className;

namespace {

template <class Class>
DtAsciiSerializable* create()
{
    if constexpr (requires { Class::creator(); })
        return Class::creator();
    else
        return new Class;
}

/// Text that is well formed may still describe what the class refuses, such as an area that crosses itself.
bool reads(DtAsciiSerializable& object, DtString const& text)
{
    try {
        return object.deserialize(text);
    } catch (std::exception const& refusal) {
        DtWarn << object.objectType() << ": " << refusal.what() << '\n';
        return false;
    }
}

/// Scripts know a Class as the Lua class of Bound. The function makes the Lua value of a restored one.
template <class Class, class Bound, class ToLua>
void registerClass(DtLuaObjectSerializer& serializer, DtString const& typeName, ToLua toLua)
{
    serializer.registerCreatorFunc(typeName, create<Class>);

    serializer.registerSerializerFunc(typeName, [typeName](luabind::object const& value, DtString& text) {
        Bound const* const object = luabind::object_cast_nothrow<Bound const*>(value).value_or(nullptr);
        // An OwnShip passes for a ScriptZyrObject, and every job for any other.
        if (!object || object->objectType() != typeName)
            return false;
        text = object->serialize();
        return true;
    });

    serializer.registerDeserializerFunc(
        typeName, [&serializer, toLua](lua_State* state, DtString const& name, DtString const& text) {
            // Owned before it reads its text, since a job that starts again hands itself to whatever runs it.
            boost::shared_ptr<Class> const object(static_cast<Class*>(serializer.createInstance(name, text)));
            return object && reads(*object, text) ? toLua(state, object) : luabind::object();
        });
}

/// A class of which Lua holds copies. The name is its objectType().
template <class Class>
void byValue(DtLuaObjectSerializer& serializer, DtString const& typeName)
{
    registerClass<Class, Class>(serializer, typeName,
                                [](lua_State* state, auto const& object) { return luabind::object(state, *object); });
}

/// A class that Lua holds as a boost::shared_ptr<Bound>.
template <class Class, class Bound = Class>
void byPointer(DtLuaObjectSerializer& serializer, DtString const& typeName)
{
    registerClass<Class, Bound>(serializer, typeName, [](lua_State* state, boost::shared_ptr<Bound> const& object) {
        return luabind::object(state, object);
    });
}

luabind::object rawGlobal(lua_State* state, std::string const& name)
{
    return luabind::rawget(luabind::globals(state), name);
}

/// A userdata that every state has of its own is saved by its global's name. The function gives that name, or null for
/// a value that is none of its business.
void byGlobalName(DtLuaObjectSerializer& serializer, DtString const& typeName,
                  char const* (*nameOf)(luabind::object const&))
{
    serializer.registerSerializerFunc(typeName, [nameOf](luabind::object const& value, DtString& text) {
        char const* const name = nameOf(value);
        // A script that has taken the global for something else would not find the value there again.
        if (!name || DtString(nameOf(rawGlobal(value.interpreter(), name))) != name)
            return false;
        text = name;
        return true;
    });
    serializer.registerDeserializerFunc(typeName, [nameOf](lua_State* state, DtString const&, DtString const& name) {
        luabind::object const value = rawGlobal(state, name);
        return nameOf(value) ? value : luabind::object();
    });
}

char const* nameOfInterface(luabind::object const& value)
{
    return luabind::object_cast_nothrow<DtLuaScriptInterfaceImpl const*>(value).value_or(nullptr) ? "zyr" : nullptr;
}

char const* nameOfBoundClass(luabind::object const& value)
{
    using luabind::detail::class_rep;
    lua_State* const state = value.interpreter();
    value.push(state);
    auto const* const luaClass =
        luabind::detail::is_class_rep(state, -1) ? static_cast<class_rep*>(lua_touserdata(state, -1)) : nullptr;
    lua_pop(state, 1);
    return luaClass && luaClass->get_class_type() == class_rep::cpp_class ? luaClass->name() : nullptr;
}

} // namespace

void DtRegisterSerializers(DtLuaObjectSerializer& serializer)
{
    byValue<DtLocation3D>(serializer, className::location);
    byValue<DtVector3D>(serializer, className::vector);
    byValue<DtVectorGeoc3D>(serializer, className::vectorGeoc);
    byValue<DtVectorOffset3D>(serializer, className::vectorOffset);
    byValue<DtTranslatableStream>(serializer, className::translatableStream);

    // Objects and their parts
    byValue<DtScriptZyrObject>(serializer, className::object);
    byValue<DtScriptOwnshipObject>(serializer, className::ownship);
    byPointer<DtScriptComponentSystem>(serializer, className::componentSystem);
    byValue<DtScriptAnimationModel>(serializer, className::animationModel);

    // Terrain features
    byValue<DtLuaFeatureGeometry>(serializer, className::featureGeometry);
    byValue<DtLuaFeatureSet>(serializer, className::featureSet);

    // Jobs
    byPointer<DtLuaNavCoverPointJob, DtLuaAsyncJob>(serializer, className::coverPointJob);
    byPointer<DtLuaNavFindPathJob, DtLuaAsyncJob>(serializer, className::findPathJob);
    byPointer<DtLuaNavPointOfInterestJob, DtLuaAsyncJob>(serializer, className::pointOfInterestJob);
    byPointer<DtLuaNavRandomPointJob, DtLuaAsyncJob>(serializer, className::randomPointJob);
    byPointer<DtLuaPathJob, DtLuaAsyncJob>(serializer, className::pathJob);
    byPointer<DtLuaEmbarkationSlotQueryJob, DtLuaAsyncJob>(serializer, className::slotQueryJob);
    byPointer<DtLuaEmbarkationSlotReservationJob, DtLuaAsyncJob>(serializer, className::slotReservationJob);

    // `zyr` and the classes themselves are userdata too, and a restore would put nil wherever one was kept. Unlike an
    // ignored key, this costs a script none of its own fields: no identifier can be the second name.
    byGlobalName(serializer, className::scriptInterface, nameOfInterface);
    byGlobalName(serializer, "bound-class", nameOfBoundClass);
}
