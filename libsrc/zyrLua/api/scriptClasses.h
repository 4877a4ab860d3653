// The classes that a script declares for itself, with luabind's
//
//     class "Track"
#pragma once

struct lua_State;

namespace zyrLua {

/// Keeps a class from outliving what it refers to, and from being used once it is destroyed. luabind's remember the
/// coroutine that declared them and the string that named them, and hold on to neither.
void guardScriptClasses(lua_State* state);

} // namespace zyrLua
