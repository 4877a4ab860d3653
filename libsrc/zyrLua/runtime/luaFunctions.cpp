#include "zyrLua/luaFunctions.h"

#include "host/util/log.h"
#include "runtime/protect.h"
#include "runtime/stackGuard.h"
#include "runtime/table.h"

#include <optional>

namespace zyrLua {
namespace {

constexpr std::string_view luaFilePattern = "?.lua";
constexpr char errorLogged[] = "[Lua script] : Lua Error : ";

/// Nil where a script has made the table raise errors, as a strict _G does for a name that it does not have.
void pushFieldOrNil(lua_State* state, int table, char const* key)
{
    try {
        lua_pushstring(state, key);
        getTable(state, table);
    } catch (ScriptError const&) {
        lua_pushnil(state);
    }
}

/// Pushes a library's table and, above it, that field. False when the global is no table.
bool pushLibraryField(lua_State* state, char const* library, char const* field)
{
    pushFieldOrNil(state, LUA_GLOBALSINDEX, library);
    if (!lua_istable(state, -1))
        return false;
    pushFieldOrNil(state, lua_gettop(state), field);
    return true;
}

bool pushTraceback(lua_State* state)
{
    return pushLibraryField(state, "debug", "traceback") && lua_isfunction(state, -1);
}

/// The length of the `[string "..."]` that the text begins with, or 0. Between the quotes stands the start of the
/// script's own text, brackets and all, so the end is known by the line number that follows it.
std::size_t chunkLabelLength(std::string_view text)
{
    constexpr std::string_view opening = "[string \"";
    constexpr std::string_view closing = "\"]:";
    // The compiler's. At run time a label has no more than LUA_IDSIZE.
    constexpr std::size_t longestLabel = 80;
    if (!text.starts_with(opening))
        return 0;
    text = text.substr(0, longestLabel + 1);
    text = text.substr(0, text.find('\n'));
    for (auto end = text.find(closing, opening.size()); end != std::string_view::npos;
         end = text.find(closing, end + 1)) {
        if (std::size_t const line = end + closing.size(); line < text.size() && text[line] >= '0' && text[line] <= '9')
            return line - 1;
    }
    return 0;
}

/// Drops each bracketed group and the character after it, which is the colon when the group is a chunk's label.
std::string withoutBracketedGroups(std::string_view text)
{
    std::string kept;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::size_t const label = chunkLabelLength(text.substr(i))) {
            i += label;
        } else if (text[i] == '[') {
            ++depth;
        } else if (text[i] == ']') {
            --depth;
            ++i;
        } else if (depth == 0) {
            kept += text[i];
        }
    }
    return kept;
}

} // namespace

int DtLuaAppendPath(lua_State* state, std::vector<std::string> const& directories)
{
    for (char const* const field : {"path", "cpath"}) {
        StackGuard const guard(state);
        if (!pushLibraryField(state, "package", field))
            break;
        std::string path(textAt(state, -1));
        for (std::string const& directory : directories)
            path.append(";").append(directory).append("/").append(luaFilePattern);
        lua_pushstring(state, field);
        lua_pushlstring(state, path.data(), path.size());
        lua_rawset(state, -4);
    }
    return 0;
}

int DtLuaAppendPath(lua_State* state, char const* directory)
{
    return DtLuaAppendPath(state, std::vector<std::string>{DtString(directory)});
}

void DtLuaGetPath(lua_State* state, std::vector<std::string>& directories)
{
    StackGuard const guard(state);
    if (!pushLibraryField(state, "package", "path"))
        return;
    auto pieces = DtString(textAt(state, -1)).tokenize(';');
    if (pieces.back().empty())
        pieces.pop_back();
    for (DtString const& piece : pieces)
        directories.push_back(piece.substr(0, piece.rfind(luaFilePattern)));
}

int DtLuaErrorHandler(lua_State* state)
{
    // No guard: the unprotected call may jump out of here.
    int const error = lua_gettop(state);
    if (pushTraceback(state)) {
        lua_call(state, 0, 1);
        DtWarn << errorLogged << textAt(state, -1) << '\n';
    }
    lua_settop(state, error);
    return 1;
}

int DtLuaErrorHandlerToString(lua_State* state)
{
    int const error = lua_gettop(state);
    if (!pushTraceback(state)) {
        lua_settop(state, error);
        return 1;
    }
    // Should the traceback fail, its own error takes its place.
    lua_pcall(state, 0, 1, 0);
    std::string const text = withoutBracketedGroups(errorTextAt(state, error).append("\n").append(textAt(state, -1)));
    lua_settop(state, error);
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

bool DtLuaFunctionExists(lua_State* state, char const* functionName)
{
    if (!state || !functionName) {
        DtWarn << "[Lua script] : Bad parameter : " << (state ? "functionName == null" : "luaState == null");
        return false;
    }
    std::optional<bool> exists;
    try {
        protect(state, [&] {
            lua_getfield(state, LUA_GLOBALSINDEX, functionName);
            exists = lua_isfunction(state, -1);
            lua_pop(state, 1);
        });
    } catch (ScriptError const& error) {
        // Before the answer, it is a strict _G that lacks the name. After it, a finalizer.
        if (exists)
            DtWarn << errorLogged << error.what() << '\n';
    }
    return exists.value_or(false);
}

} // namespace zyrLua
