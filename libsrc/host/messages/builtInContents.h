// The tasks, sets and reports that every scenario has.
#pragma once

#include "host/messages/contents.h"

/// In a straight line over the ground, or for an aircraft at its altitude. Without a speed, at the object's ordered
/// speed.
struct DtMoveToTask : DtRwTyped<DtMoveToTask, DtSimTask> {
    static constexpr auto typeName = "DtMoveToTask";
    static constexpr auto contentType = "move-to";

    DtMoveToTask() : DtRwTyped(Type(contentType))
    {
        registry().emplace<DtRwVector>("location");
        registry().emplace<DtRwReal>("speed");
    }

    DtRwVector const& location() const { return *child<DtRwVector>("location"); }
    DtRwReal const& speed() const { return *child<DtRwReal>("speed"); }
};

struct DtWaitTask : DtRwTyped<DtWaitTask, DtSimTask> {
    static constexpr auto typeName = "DtWaitTask";
    static constexpr auto contentType = "wait";

    DtWaitTask() : DtRwTyped(Type(contentType)) { registry().emplace<DtRwReal>("duration"); }

    DtRwReal const& duration() const { return *child<DtRwReal>("duration"); }
};

/// Changes the object's ordered speed.
struct DtSetSpeed : DtRwTyped<DtSetSpeed, DtSetDataRequest> {
    static constexpr auto typeName = "DtSetSpeed";
    static constexpr auto contentType = "set-speed";

    DtSetSpeed() : DtRwTyped(Type(contentType)) { registry().emplace<DtRwReal>("speed"); }

    DtRwReal const& speed() const { return *child<DtRwReal>("speed"); }
};

struct DtSetHeading : DtRwTyped<DtSetHeading, DtSetDataRequest> {
    static constexpr auto typeName = "DtSetHeading";
    static constexpr auto contentType = "set-heading";

    DtSetHeading() : DtRwTyped(Type(contentType)) { registry().emplace<DtRwReal>("heading"); }

    DtRwReal const& heading() const { return *child<DtRwReal>("heading"); }
};

/// Has the object watch for a reactive script's condition. The variables are the script's.
class DtSetReactiveTaskEnabled : public DtRwTyped<DtSetReactiveTaskEnabled, DtSetDataRequest> {
public:
    static constexpr auto typeName = "DtSetReactiveTaskEnabled";
    static constexpr auto contentType = "set-reactive-task-enabled";
    static constexpr auto scriptIdName = "script-id";

    DtSetReactiveTaskEnabled() : DtRwTyped(Type(contentType)) { registry().emplace<DtRwString>(scriptIdName); }

    DtTaskType scriptId() const { return DtTaskType(child<DtRwString>(scriptIdName)->value()); }
    DtRwVariableBindings& variables() { return variables_; }
    DtRwVariableBindings const& variables() const { return variables_; }
    DtRwVariableBindings& variableDataTypes() { return variableDataTypes_; }
    DtRwVariableBindings const& variableDataTypes() const { return variableDataTypes_; }

private:
    DtRwVariableBindings variables_;
    DtRwVariableBindings variableDataTypes_;
};

/// What an object has seen, and what came of it.
struct DtSpotReport : DtRwTyped<DtSpotReport, DtSimReport> {
    static constexpr auto typeName = "DtSpotReport";
    static constexpr auto contentType = "spot-report";

    DtSpotReport() : DtRwTyped(Type(contentType))
    {
        registry().emplace<DtRwUUID>("contact");
        registry().emplace<DtRwString>("description");
        registry().emplace<DtRwInt>("count");
        registry().emplace<DtRwString>("engagement-results");
    }

    DtRwString& engagementResults() { return *child<DtRwString>("engagement-results"); }

    double timeObserved = 0; ///< Simulated seconds since the scenario began.
    double timeReported = 0;
    double dateAndTime = 0; ///< Of the report, in seconds since 1970 UTC.
};
