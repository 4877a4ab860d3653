#include "embed/luaEmbedding.h"

#include "host/sim/scriptedTaskManager.h"
#include "host/sim/simManager.h"
#include "zyrLua/luaScriptInterfaceImpl.h"
#include "zyrLua/luaScriptResourceManager.h"

DtLuaEmbedding::DtLuaEmbedding(DtSimManager& simManager, std::vector<std::string> const& scriptPaths)
{
    std::unique_ptr<DtScriptResourceManager> resources(DtLuaScriptResourceManager::creator());
    resources->setScriptPaths(scriptPaths);
    simManager.scriptedTaskManager().addLanguage("lua", DtLuaScriptInterfaceImpl::creator, std::move(resources));
}
