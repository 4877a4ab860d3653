// Tasks that hand a task or a set on to one of the object's embedded entities. Copies share what they carry.
#pragma once

#include "host/messages/contents.h"

struct DtEmbeddedTaskForwardTask : DtRwTyped<DtEmbeddedTaskForwardTask, DtSimTask> {
    static constexpr auto typeName = "DtEmbeddedTaskForwardTask";
    static constexpr auto contentType = "embedded-task-forward";

    DtEmbeddedTaskForwardTask() : DtRwTyped(Type(contentType)) {}

    DtString embeddedEntityName;
    std::shared_ptr<DtSimTask const> taskToForward;
    /// Ends with the forwarded task and clears it when stopped, in place of ending once it is sent.
    bool blockToCompletion = true;
};

struct DtEmbeddedSetForwardTask : DtRwTyped<DtEmbeddedSetForwardTask, DtSimTask> {
    static constexpr auto typeName = "DtEmbeddedSetForwardTask";
    static constexpr auto contentType = "embedded-set-forward";

    DtEmbeddedSetForwardTask() : DtRwTyped(Type(contentType)) {}

    DtString embeddedEntityName;
    std::shared_ptr<DtSetDataRequest const> setToForward;
};
