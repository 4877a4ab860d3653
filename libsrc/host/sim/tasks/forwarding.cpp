/*
 * Passes a task or a set on to an embedded entity found by name, then ends at once or follows the
 * outcome of the task it sent.
 */
#include "host/sim/tasks/forwarding.h"

#include "host/messages/forwardTasks.h"
#include "host/sim/objects/equipment.h"
#include "host/sim/objects/object.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/messageInterface.h"
#include "host/sim/tasks/taskController.h"
#include "host/util/exception.h"

namespace {

// Throws for an unknown name. Both constructors call this before they send, so a refused order has
// sent nothing.
DtUUID embeddedEntity(DtZyrObject const& object, DtString const& name)
{
    auto const entity = object.equipment().findEmbeddedEntity(name);
    if (!entity.isValid())
        throw DtException("There is no embedded entity named \"" + name + "\".");
    return entity.uuid();
}

// Both send as they are made, not as they start: a script may give such an order and end in the same event.

class ForwardTask : public DtRunningTask {
public:
    // The number that sendTask returns is kept to look up the subtask's record at each tick, under
    // this task as its parent.
    ForwardTask(DtZyrObject& object, int taskId, DtEmbeddedTaskForwardTask const& task)
        : DtRunningTask(object, taskId),
          forwarded_(object.taskController().sendTask(*task.taskToForward,
                                                      embeddedEntity(object, task.embeddedEntityName), taskId,
                                                      task.blockToCompletion, false))
    {
    }

    void tick(double) override
    {
        DtSubtaskRecord const& record = *object().taskController().subtask(forwarded_, taskId());
        // A subtask that does not end with its parent is not waited for: this task succeeds
        // whatever becomes of it. Otherwise it stays until the record leaves Running and takes
        // over that result.
        if (!record.endsWithParent)
            end(true);
        else if (record.outcome != DtTaskOutcome::Running)
            end(record.result());
    }

private:
    int forwarded_;
};

class ForwardSet : public DtRunningTask {
public:
    ForwardSet(DtZyrObject& object, int taskId, DtEmbeddedSetForwardTask const& task) : DtRunningTask(object, taskId)
    {
        DtSetDataRequestMessage message;
        message.setSetDataRequest(*task.setToForward);
        message.setReceiver(embeddedEntity(object, task.embeddedEntityName));
        object.messageInterface().send(message);
    }

    // The request went out in the constructor and no answer is awaited, so success means sent, not
    // applied.
    void tick(double) override { end(true); }
};

} // namespace

void DtAddForwardingBehaviours(DtBehaviours& behaviours)
{
    behaviours.addTask<DtEmbeddedTaskForwardTask, ForwardTask>();
    behaviours.addTask<DtEmbeddedSetForwardTask, ForwardSet>();
}
