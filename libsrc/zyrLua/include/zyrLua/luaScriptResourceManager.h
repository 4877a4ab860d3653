// What all Lua scripts of a simulation share: a pool of states that already hold the whole API, and the compiled
// modules. A module's file is read once, however many scripts say
//
//     local formation = zyr:require("formation")
//
// For the simulation thread only.
#pragma once

#include "host/sim/scripting/scriptResourceManager.h"
#include "zyrLua/export.h"

#include <boost/shared_ptr.hpp>

#include <list>
#include <map>
#include <memory>

struct lua_State;

namespace zyrLua {

struct ZYRLUA_API StateCloser {
    void operator()(lua_State* state) const;
};
using StatePtr = std::unique_ptr<lua_State, StateCloser>;

} // namespace zyrLua

class ZYRLUA_API DtLuaScriptResourceManager : public DtScriptResourceManager {
public:
    /// The caller owns the result.
    static DtScriptResourceManager* creator();

    /// A new state with the API for that script kind, which the caller closes. Null, and a warning, on failure.
    static lua_State* createLuaState(std::vector<std::string> const& scriptPaths, int scriptKind);
    /// Adds the paths and the API to a state. Throws when it cannot.
    static bool initializeZYRLuaExtensions(lua_State* state, std::vector<std::string> const& scriptPaths,
                                           int scriptKind);

    void initializeNumberOfStates(unsigned count) override;

    /// A state for one script, which the caller closes. Null when none could be built.
    virtual lua_State* getLuaState(int scriptKind);
    /// Pushes the module's chunk without running it.
    virtual bool loadModule(lua_State* state, std::string const& moduleName);

protected:
    virtual std::string findLuaModuleFile(std::string const& moduleName);
    /// Caches the chunk that has just been compiled and pushed.
    virtual void saveBytecodeChunk(lua_State* state, std::string const& moduleName);
    /// Tops the pool up to that many entries, and fills the empty ones.
    virtual void createLuaStates(unsigned count);

    static char const* luaBytecodeLoadCb(lua_State* state, void* reader, std::size_t* size);
    static int luaBytecodeSaveCb(lua_State* state, void const* bytes, std::size_t size, void* bytecode);

private:
    std::list<zyrLua::StatePtr> pool_;
    std::map<std::string, boost::shared_ptr<std::vector<char>>> bytecodeCache_;
};
