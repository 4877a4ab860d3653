// The console's group "lua", which inspects every script interface that has joined it:
//
//     lua dump [least height]    lua size [least height]    lua gc    lua printSize [least kilobytes]
#pragma once

class DtLuaScriptInterfaceImpl;

namespace zyrLua {

void joinConsole(DtLuaScriptInterfaceImpl* script);
/// Never throws, since destructors call it.
void leaveConsole(DtLuaScriptInterfaceImpl* script);

} // namespace zyrLua
