// Bounds the recursion that leads through us: modules that require each other, callbacks and set scripts that execute
// sets. Each of these reports a failure and carries on, so a stack overflow would be swallowed on every level, and
//
//     function onSpeed() zyr:executeSetData("set-speed", ...); zyr:executeSetData("set-speed", ...) end
//
// would take 2^200 calls to end. Once a nest has gone too deep, no level of it runs anything more, and only the
// outermost reports.
#pragma once

#include "zyrLua/luaBinding.h"

namespace zyrLua {

/// A nest is the thread's, not a state's: every set script has a state of its own.
class Nest {
public:
    static constexpr char tooDeep[] = "modules, callbacks or sets are nested too deeply";

    /// True from the level that was one too many until the outermost has ended.
    static bool isUnwinding();
    /// Throws a ScriptError if so.
    static void unwind();

    /// Does the work, which runs on that state, as a level. False when it is the outermost of a nest that went too
    /// deep; the others throw.
    template <class Work>
    static bool run(lua_State* state, Work const& work)
    {
        bool fits = false;
        {
            Nest const level(state);
            if (!isUnwinding())
                work();
            fits = !isUnwinding();
        }
        unwind();
        return fits;
    }

    Nest(Nest const&) = delete;
    Nest& operator=(Nest const&) = delete;

private:
    explicit Nest(lua_State* state);
    ~Nest();
};

} // namespace zyrLua
