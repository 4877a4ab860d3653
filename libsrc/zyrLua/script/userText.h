// The library's own messages to the user, which a host may translate.
#pragma once

#include "host/sim/scripting/translatableStream.h"

namespace zyrLua {

/// The text with %1, %2 and so on filled in, ready for one of the running object's streams.
template <class... Arguments>
DtTranslatableStream userText(char const* text, Arguments const&... arguments)
{
    DtTranslatableStream stream(text, "DtLuaScriptInterfaceImpl");
    (stream.arg(arguments), ...);
    return stream;
}

} // namespace zyrLua
