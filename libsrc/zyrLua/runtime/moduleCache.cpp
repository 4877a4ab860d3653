/*
 * Loads Lua modules by name and caches their bytecode, so that a later load skips the file search
 * and the compiler. loadModule compiles the file it finds on the script paths and leaves the chunk
 * on the Lua stack without running it, and saveBytecodeChunk dumps that chunk into bytecodeCache_.
 * The cache goes by module name alone, so a changed file is not read again while its entry stands.
 */
#include "zyrLua/luaScriptResourceManager.h"

#include "host/util/filename.h"
#include "host/util/log.h"
#include "runtime/scriptError.h"

#include <boost/make_shared.hpp>

#include <fstream>

namespace {

using Bytecode = std::vector<char>;

struct BytecodeReader {
    boost::shared_ptr<Bytecode> bytecode;
    int calls = 0;
};

/// Empty for what is no regular file or cannot be read. Throws for one that is too large.
std::string readFile(std::string const& path)
{
    std::error_code error;
    std::uintmax_t const size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    std::string text(size, '\0');
    std::ifstream file(path);
    file.read(text.data(), static_cast<std::streamsize>(size));
    // Text mode can yield fewer characters than the file's size, as with CRLF on Windows, and a
    // file that does not open yields none.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

} // namespace

bool DtLuaScriptResourceManager::loadModule(lua_State* state, std::string const& moduleName)
{
    if (auto const cached = bytecodeCache_.find(moduleName); cached != bytecodeCache_.end()) {
        BytecodeReader reader{cached->second};
        return lua_load(state, luaBytecodeLoadCb, &reader, moduleName.c_str()) == 0;
    }

    // If saveBytecodeChunk throws, the compiled chunk is already on the stack, and going back to
    // this height removes it.
    int const height = lua_gettop(state);
    try {
        std::string const text = readFile(findLuaModuleFile(moduleName));
        if (text.empty())
            return false;
        if (luaL_loadstring(state, text.c_str()) != 0) {
            DtWarn << "LUA Script " << moduleName << " failed to load with error " << zyrLua::popErrorText(state)
                   << '\n';
            return false;
        }
        saveBytecodeChunk(state, moduleName);
        return true;
    } catch (std::exception const&) {
        lua_settop(state, height);
        return false;
    }
}

std::string DtLuaScriptResourceManager::findLuaModuleFile(std::string const& moduleName)
{
    DtFilename file(moduleName);
    if (file.extension().empty())
        file.setExtension("lua");

    // The first existing file wins. If none exists, the last one tried is returned, readFile gives
    // empty text for it and loadModule returns false.
    DtFilename candidate;
    for (std::string const& path : scriptPaths()) {
        candidate = DtFilename(path);
        candidate.append(file);
        if (candidate.exists())
            break;
    }
    return candidate.string();
}

void DtLuaScriptResourceManager::saveBytecodeChunk(lua_State* state, std::string const& moduleName)
{
    auto const bytecode = boost::make_shared<Bytecode>();
    // The dump leaves the function on the stack for loadModule's caller. A failed dump is not
    // cached, so the next load compiles again.
    if (lua_dump(state, luaBytecodeSaveCb, bytecode.get()) == 0)
        bytecodeCache_[moduleName] = bytecode;
}

char const* DtLuaScriptResourceManager::luaBytecodeLoadCb(lua_State*, void* reader, std::size_t* size)
{
    // The binding follows the member order of BytecodeReader. lua_load asks until it gets no data:
    // for 500 bytes, the first call returns all 500 and the second null with size 0.
    auto& [bytecode, calls] = *static_cast<BytecodeReader*>(reader);
    bool const isFirst = calls++ == 0;
    *size = isFirst ? bytecode->size() : 0;
    return isFirst ? bytecode->data() : nullptr;
}

int DtLuaScriptResourceManager::luaBytecodeSaveCb(lua_State*, void const* bytes, std::size_t size, void* bytecode)
{
    auto& saved = *static_cast<Bytecode*>(bytecode);
    auto const* const first = static_cast<char const*>(bytes);
    try {
        saved.insert(saved.end(), first, first + size);
        return 0;
    } catch (std::exception const&) {
        // It must not unwind through the interpreter.
        return 1;
    }
}
