#include "runtime/nest.h"

#include "runtime/protect.h"

namespace zyrLua {
namespace {

constexpr int mostLevels = 200;
/// Too few to be worth asking Lua about.
constexpr int shallowLevels = 4;
/// More than a script's own calls to pcall and the like take between two levels.
constexpr int spareCalls = 20;

thread_local int theLevels = 0;
thread_local bool theNestIsUnwinding = false;

void callDeeper(lua_State* state, int calls)
{
    if (calls > 0)
        protect(state, [=] { callDeeper(state, calls - 1); });
}

/// Lua limits nested C calls too, and tells how near that limit is only to one who tries. We must stop short of it,
/// or a script's own pcall could swallow the overflow unseen.
bool hasCallsToSpare(lua_State* state)
{
    try {
        CollectorPause const pause(state);
        callDeeper(state, spareCalls);
        return true;
    } catch (ScriptError const&) {
        return false;
    }
}

} // namespace

Nest::Nest(lua_State* state)
{
    if (theLevels >= mostLevels || (theLevels >= shallowLevels && !hasCallsToSpare(state)))
        theNestIsUnwinding = true;
    ++theLevels;
}

Nest::~Nest()
{
    if (--theLevels == 0)
        theNestIsUnwinding = false;
}

bool Nest::isUnwinding()
{
    return theNestIsUnwinding;
}

void Nest::unwind()
{
    if (theNestIsUnwinding)
        throw ScriptError(tooDeep);
}

} // namespace zyrLua
