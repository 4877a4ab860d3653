// The reactive scripts that are enabled on one object.
//
// Each gets `checkInit`, and then `check` at every step. When that comes true it interrupts the object's other tasks
// and runs as a task, from `init` to `shutdown`. Then they resume, and it watches again in the same Lua state. Only a
// reaction of higher priority interrupts another. A script that raises an error is disabled.
#pragma once

#include "host/messages/scriptedContents.h"

class DtSetReactiveTaskEnabled;
class DtZyrObject;

class DtReactiveTaskSet {
public:
    explicit DtReactiveTaskSet(DtZyrObject& object) : object_(object) {}

    /// Replaces an earlier one of the same script. Throws for a script that is not reactive.
    void enable(DtSetReactiveTaskEnabled const& request);
    /// In the order in which they were enabled.
    std::vector<DtScriptedTaskTask const*> tasks() const;

private:
    class Reaction;

    DtZyrObject& object_;
    /// By task number. The task controller owns the reactions, and each takes itself out of here.
    std::map<int, DtScriptedTaskTask const*> tasks_;
};
