// What objects say to each other: tasks, set-data requests, reports and commands. Each is a reader-writer whose
// children are its parameters.
#pragma once

#include "host/messages/contentFactory.h"
#include "host/messages/messageType.h"
#include "host/model/lists.h"

// Pairs a reader-writer with the message type that names it. Tasks, set-data requests, reports and
// commands each derive from it with a type family of their own, so the compiler keeps their types
// apart. Each kind has a factory that copies a registered prototype, and the create functions pass
// that copy on to the caller.
template <class TypeOfContent>
class DtMessageContent : public DtReaderWriter {
public:
    using Type = TypeOfContent;

    // The base is constructed before type_, so the name is read before the type is moved from.
    explicit DtMessageContent(Type type) : DtReaderWriter(type.name()), type_(std::move(type)) {}

    Type const& type() const { return type_; }

private:
    Type type_;
};

struct DtSimTask : DtRwTyped<DtSimTask, DtMessageContent<DtTaskType>> {
    static constexpr auto typeName = "DtSimTask";
    using DtRwTyped::DtRwTyped;

    static DtContentFactory<DtSimTask>& factory();
    // The caller owns the new task. Null when no prototype of that type is registered.
    static std::unique_ptr<DtSimTask> createTask(Type const& type) { return factory().create(type); }
};

struct DtSetDataRequest : DtRwTyped<DtSetDataRequest, DtMessageContent<DtSetDataType>> {
    static constexpr auto typeName = "DtSetDataRequest";
    using DtRwTyped::DtRwTyped;

    static DtContentFactory<DtSetDataRequest>& factory();
    static std::unique_ptr<DtSetDataRequest> createSetDataRequest(Type const& type) { return factory().create(type); }
};

struct DtSimReport : DtRwTyped<DtSimReport, DtMessageContent<DtReportType>> {
    static constexpr auto typeName = "DtSimReport";
    using DtRwTyped::DtRwTyped;

    static DtContentFactory<DtSimReport>& factory();

    /// Gives it a number that no other report has, by which to tell its transmissions apart.
    void assignSerialNumber();
    // Zero until assignSerialNumber is called; calling that again replaces the number.
    unsigned serialNumber = 0;
};

struct DtSimCommand : DtRwTyped<DtSimCommand, DtMessageContent<DtSimCommandType>> {
    static constexpr auto typeName = "DtSimCommand";
    using DtRwTyped::DtRwTyped;

    static DtContentFactory<DtSimCommand>& factory();
    static std::unique_ptr<DtSimCommand> createSimCommand(Type const& type) { return factory().create(type); }
};

class DtTextReport : public DtRwTyped<DtTextReport, DtSimReport> {
public:
    static constexpr auto typeName = "DtTextReport";
    static constexpr auto reportType = "text-report";

    // Registers the child that text() and setText() dereference without a check, so its name must
    // match theirs.
    DtTextReport() : DtRwTyped(Type(reportType)) { registry().emplace<DtRwString>("text"); }

    DtString const& text() const { return child<DtRwString>("text")->value(); }
    void setText(DtString const& text) { child<DtRwString>("text")->setValue(text); }
};
