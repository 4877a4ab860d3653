/*
 * Runs reactive scripts as tasks that alternate between watching and acting. Enabling a script
 * makes a reaction, which enters itself in the set's table and is handed to the task controller.
 * While it watches, each step calls the script's check; once that comes true, the reaction marks
 * itself active, interrupts the others and runs as an ordinary script. The active marks in the
 * shared table are how reactions see each other's priority.
 */
#include "host/sim/tasks/reactiveTasks.h"

#include "host/messages/builtInContents.h"
#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/simManager.h"
#include "host/sim/tasks/runningScript.h"
#include "host/sim/tasks/taskController.h"
#include "host/util/exception.h"

#include <boost/range/adaptor/map.hpp>

class DtReactiveTaskSet::Reaction : public DtRunningScript {
public:
    Reaction(DtReactiveTaskSet& set, int taskId, DtScriptDefinition const& script,
             DtRwVariableBindings const& variables)
        : DtRunningScript(set.object_, taskId, script.scriptId, variables), set_(set),
          status_(DtTaskType(script.scriptId.name()))
    {
        status_.setScriptId(script.scriptId.name());
        status_.setScriptPriority(script.priority);
        // The table points into this object's own status, so the entry must not outlive it. The
        // destructor erases it, which does nothing if enable has already taken it out.
        set_.tasks_.emplace(taskId, &status_);
    }

    ~Reaction() override { set_.tasks_.erase(taskId()); }

    void tick(double seconds) override
    {
        if (status_.scriptActive())
            DtRunningScript::tick(seconds);
        else if (seconds > 0 && !isOutranked() && scriptInterface()->invokeCheck())
            react();
    }

    bool yieldsToReactions() const override { return status_.scriptActive(); }

    bool watchAgain() override
    {
        // Cleared before any return, so that a reaction that is finished no longer outranks the
        // others.
        status_.setScriptActive(false);
        // Enabled again while it was ending, it has been replaced, and the other one watches in its place.
        if (!set_.tasks_.contains(taskId()) || scriptInterface()->hasFailed())
            return false;
        scriptInterface()->invokeShutdown();
        // Asked a second time because the shutdown just invoked may itself have failed.
        return !scriptInterface()->hasFailed();
    }

private:
    void invokeFirstEvent() override { scriptInterface()->invokeCheckInit(); }

    bool isOutranked() const
    {
        return std::ranges::any_of(set_.tasks_, [this](auto const& entry) {
            DtScriptedTaskTask const* const other = entry.second;
            // Equal priority also blocks: an active 5 holds back a 5 and a 3, but not a 6. The
            // reaction's own entry does no harm, since it is inactive whenever this is asked.
            return other->scriptActive() && other->scriptPriority() >= status_.scriptPriority();
        });
    }

    void react()
    {
        // Marked before the interruption, so yieldsToReactions already answers true for this task
        // when the controller is called.
        status_.setScriptActive(true);
        object().taskController().interrupt(taskId());
        begin();
    }

    DtReactiveTaskSet& set_;
    DtScriptedTaskTask status_;
};

void DtReactiveTaskSet::enable(DtSetReactiveTaskEnabled const& request)
{
    DtSimManager& simManager = object_.simManager();
    auto const* const script = simManager.scriptedTaskManager().definition(request.scriptId());
    // Thrown before the earlier reaction is touched, so a bad request leaves the enabled ones as
    // they were.
    if (!script || script->kind != DtScriptKind::reactiveTask)
        throw DtException("There is no reactive script named \"" + request.scriptId().name() + "\".");

    auto const earlier =
        std::ranges::find(tasks_, script->scriptId, [](auto const& entry) { return entry.second->scriptId(); });
    if (earlier != tasks_.end())
        object_.taskController().cancel(tasks_.extract(earlier).key());

    int const taskId = simManager.newTaskId();
    object_.taskController().startReaction(taskId,
                                           std::make_unique<Reaction>(*this, taskId, *script, request.variables()));
}

// The pointers lead into the living reactions, so they are good only until the reaction concerned
// is destroyed.
std::vector<DtScriptedTaskTask const*> DtReactiveTaskSet::tasks() const
{
    auto const tasks = boost::adaptors::values(tasks_);
    return {tasks.begin(), tasks.end()};
}
