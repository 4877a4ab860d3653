/*
 * Adds Lua to a simulation manager's scripting and keeps the process-wide serializer factory on a
 * living embedding. Construction registers the language, fills a serializer and makes it the
 * factory. Destruction hands that role, if it still has it, to the newest one left, or to none.
 */
#include "embed/luaEmbedding.h"

#include "embed/serializers.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/simManager.h"
#include "zyrLua/luaObjectSerializer.h"
#include "zyrLua/luaScriptInterfaceImpl.h"
#include "zyrLua/luaScriptResourceManager.h"

namespace {

/// Those of the living embeddings, the oldest first. They need not go in the order in which they came.
std::vector<DtLuaObjectSerializer*>& serializers()
{
    static std::vector<DtLuaObjectSerializer*> theSerializers;
    return theSerializers;
}

} // namespace

DtLuaEmbedding::DtLuaEmbedding(DtSimManager& simManager, std::vector<std::string> const& scriptPaths)
    : serializer_(DtLuaObjectSerializer::create(&simManager))
{
    std::unique_ptr<DtScriptResourceManager> resources(DtLuaScriptResourceManager::creator());
    resources->setScriptPaths(scriptPaths);
    simManager.scriptedTaskManager().addLanguage("lua", DtLuaScriptInterfaceImpl::creator, std::move(resources));

    DtRegisterSerializers(*serializer_);
    serializers().push_back(serializer_.get());
    DtLuaObjectSerializer::setFactory(serializer_.get());
}

DtLuaEmbedding::~DtLuaEmbedding()
{
    // Removed before the choice, so that back() cannot be the dying one. Of A, B and C, ending B
    // changes nothing, and ending C then brings back A.
    std::erase(serializers(), serializer_.get());
    if (DtLuaObjectSerializer::instance() == serializer_.get())
        DtLuaObjectSerializer::setFactory(serializers().empty() ? nullptr : serializers().back());
}
