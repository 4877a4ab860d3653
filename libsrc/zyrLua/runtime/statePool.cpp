#include "zyrLua/luaScriptResourceManager.h"

#include "host/sim/scripting/scriptDefinition.h"
#include "host/util/callbackQueue.h"
#include "host/util/log.h"
#include "runtime/protect.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr unsigned refillSize = 100;
constexpr unsigned refillThreads = 4;

/// glibc keeps a closed state's memory for the thread that built it, and each refill may fall to other workers. Left
/// alone, the process grows until every worker holds a batch's worth.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Builds the state of one pool entry. Several run side by side, each on an entry of its own.
class DtCreateLuaState : public DtZyrCallbackQueue::CallbackInterface {
public:
    DtCreateLuaState(std::vector<std::string> const& scriptPaths, zyrLua::StatePtr& entry)
        : scriptPaths_(scriptPaths), entry_(entry)
    {
    }

    void run() override { entry_.reset(DtLuaScriptResourceManager::createLuaState(scriptPaths_, DtScriptKind::task)); }

private:
    std::vector<std::string> const& scriptPaths_;
    zyrLua::StatePtr& entry_;
};

} // namespace

void zyrLua::StateCloser::operator()(lua_State* state) const
{
    lua_close(state);
}

DtScriptResourceManager* DtLuaScriptResourceManager::creator()
{
    return new DtLuaScriptResourceManager;
}

lua_State* DtLuaScriptResourceManager::createLuaState(std::vector<std::string> const& scriptPaths, int scriptKind)
{
    try {
        zyrLua::StatePtr state(luaL_newstate());
        if (!state)
            throw std::bad_alloc();
        zyrLua::protect(state.get(), [&] { luaL_openlibs(state.get()); });
        initializeZYRLuaExtensions(state.get(), scriptPaths, scriptKind);
        return state.release();
    } catch (...) {
        DtWarn << "Lua error creating lua state.  Possibly ran out of memory in lua\n";
        return nullptr;
    }
}

void DtLuaScriptResourceManager::initializeNumberOfStates(unsigned count)
{
    createLuaStates(count);
}

void DtLuaScriptResourceManager::createLuaStates(unsigned count)
{
    DtZyrCallbackQueue queue("CreateLuaStates", refillThreads);
    if (pool_.size() < count)
        pool_.resize(count);
    for (zyrLua::StatePtr& entry : pool_) {
        if (!entry)
            queue.add_back(std::make_unique<DtCreateLuaState>(scriptPaths(), entry));
    }
    queue.runAll(false);
}

lua_State* DtLuaScriptResourceManager::getLuaState(int scriptKind)
{
    // Pooled states carry the task functions, which these two kinds must not have.
    if (scriptKind == DtScriptKind::background || scriptKind == DtScriptKind::set)
        return createLuaState(scriptPaths(), scriptKind);

    if (pool_.empty()) {
        returnFreedMemory();
        createLuaStates(refillSize);
    }
    if (pool_.empty())
        return nullptr;
    zyrLua::StatePtr state = std::move(pool_.front());
    pool_.pop_front();
    return state.release();
}
