/*
 * Maps type names to the functions that create, read and write values of that type, and keeps the
 * set of keys to ignore. The reader looks up deserializers here when it meets a type name that it
 * doesn't handle itself, so they must be registered before a restore. One serializer can be
 * installed for the whole process, and is null until then.
 */
#include "zyrLua/luaObjectSerializer.h"

#include "host/sim/scripting/scriptObject.h"
#include "zyrLua/luaClassNames.h"
#include "zyrLua/luaFeatureSet.h"

using namespace zyrLua;

DtLuaObjectSerializer* DtLuaObjectSerializer::theInstance = nullptr;

DtLuaObjectSerializer::DtLuaObjectSerializer(DtSimManager* simManager)
    : simManager_(simManager),
      keysToIgnore_{"zyr", "this", "taskParameters", "setParameters", className::ownship, className::scriptInterface}
{
}

DtLuaObjectSerializer::~DtLuaObjectSerializer() = default;

DtLuaObjectSerializer* DtLuaObjectSerializer::create(DtSimManager* simManager)
{
    // This doesn't install the new serializer: instance() returns the former one until
    // setFactory() is called.
    return new DtLuaObjectSerializer(simManager);
}

void DtLuaObjectSerializer::setFactory(DtLuaObjectSerializer* serializer)
{
    theInstance = serializer;
}

DtLuaObjectSerializer* DtLuaObjectSerializer::instance()
{
    return theInstance;
}

DtSimManager& DtLuaObjectSerializer::simManager()
{
    return *simManager_;
}

DtAsciiSerializable* DtLuaObjectSerializer::createInstance(DtString const& typeName, DtString const& /*text*/)
{
    auto const creator = creators_.find(typeName);
    // Owned here so that an exception from init() doesn't leak it. An unknown name and a creator
    // that returns null both give null.
    std::unique_ptr<DtAsciiSerializable> object(creator == creators_.end() ? nullptr : creator->second());
    if (!object)
        return nullptr;

    object->init(simManager_);
    // Class and name must both match: an object registered under any other name gets init() alone.
    if (auto* const handle = dynamic_cast<DtScriptZyrObject*>(object.get()); handle && typeName == className::object)
        handle->setSimManager(simManager_);
    else if (auto* const set = dynamic_cast<DtLuaFeatureSet*>(object.get()); set && typeName == className::featureSet)
        set->setSimManager(simManager_);
    // The caller must delete it.
    return object.release();
}

void DtLuaObjectSerializer::registerCreatorFunc(DtString const& typeName, Creator creator)
{
    creators_[typeName] = creator;
}

void DtLuaObjectSerializer::registerDeserializerFunc(DtString const& typeName, Deserializer deserializer)
{
    // Replaces an earlier one for the same name. If it returns nil or false, readUserdata()
    // throws.
    deserializers_[typeName] = std::move(deserializer);
}

void DtLuaObjectSerializer::registerSerializerFunc(DtString const& typeName, Serializer serializer)
{
    serializers_[typeName] = std::move(serializer);
}

bool DtLuaObjectSerializer::doesSerializerExist(DtString const& typeName)
{
    return serializers_.contains(typeName);
}

void DtLuaObjectSerializer::addKeyToIgnore(std::string const& key)
{
    keysToIgnore_.insert(key);
}

void DtLuaObjectSerializer::removeKeyToIgnore(std::string const& key)
{
    keysToIgnore_.erase(key);
}

bool DtLuaObjectSerializer::isKeyToIgnore(DtString const& key)
{
    // A serializer's type name counts as a key too, so a key taken out by removeKeyToIgnore() is
    // still ignored while a serializer has that name.
    return keysToIgnore_.contains(key) || doesSerializerExist(key);
}
