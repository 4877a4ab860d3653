/*
 * Puts questions with a list of answers to the user on behalf of a script, and reads or cancels
 * them by number. The variants that take plain strings wrap them in translatable streams under the
 * script's name, then call the one method that does the asking.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/sim/scripting/scriptServices.h"
#include "host/sim/simManager.h"
#include "runtime/table.h"

using namespace zyrLua;

int DtLuaScriptInterfaceImpl::luaAskUserQuestion(DtTranslatableStream const& question,
                                                 DtTranslatableStream const& title, luabind::object const& answers,
                                                 int timeout)
{
    std::vector<DtTranslatableStream> texts;
    // Strings are wrapped under the script's name, ready-made streams are copied, and anything
    // else is skipped without a warning: {"Yes", 5, "No"} offers two answers, not three.
    for (auto const& [key, answer] : Pairs(answers)) {
        if (typeOf(answer) == LUA_TSTRING)
            texts.emplace_back(luabind::object_cast<DtString>(answer), scriptId().name());
        else if (auto const* const text = instanceOf<DtTranslatableStream>(answer))
            texts.push_back(*text);
    }
    return simManager().scriptServices().askQuestion({scriptId().name(), question, title, std::move(texts), timeout},
                                                     taskId());
}

int DtLuaScriptInterfaceImpl::luaAskUserQuestionST(std::string const& question, DtTranslatableStream const& title,
                                                   luabind::object const& answers, int timeout)
{
    // The suffix gives the argument types, question first and title second: S is a plain string, T
    // a translatable stream.
    return luaAskUserQuestion({question, scriptId().name()}, title, answers, timeout);
}

int DtLuaScriptInterfaceImpl::luaAskUserQuestionTS(DtTranslatableStream const& question, std::string const& title,
                                                   luabind::object const& answers, int timeout)
{
    return luaAskUserQuestion(question, {title, scriptId().name()}, answers, timeout);
}

int DtLuaScriptInterfaceImpl::luaAskUserQuestionSS(std::string const& question, std::string const& title,
                                                   luabind::object const& answers, int timeout)
{
    return luaAskUserQuestion({question, scriptId().name()}, {title, scriptId().name()}, answers, timeout);
}

int DtLuaScriptInterfaceImpl::luaStatusOfUserQuestion(int number)
{
    // Goes by the number alone, without the task id that asking passes along.
    return simManager().scriptServices().questionStatus(number);
}

void DtLuaScriptInterfaceImpl::luaCancelUserQuestion(int number)
{
    simManager().scriptServices().cancelQuestion(number);
}
