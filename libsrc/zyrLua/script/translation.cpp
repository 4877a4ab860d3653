/*
 * Wraps a script's text in a translatable stream for its entity, filed under the script's name.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/sim/scripting/translatableStream.h"

DtTranslatableStream DtLuaScriptInterfaceImpl::translateStringFromScript(std::string const& text) const
{
    DtTranslatableStream stream(entity());
    stream.addTranslatableString(text, scriptId().name());
    return stream;
}
