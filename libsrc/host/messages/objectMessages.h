// The envelopes in which contents travel from one object to another. An envelope keeps its own copy of what it
// is given, which its copies share.
#pragma once

#include "host/messages/contents.h"

class DtZyrObjectMessage {
public:
    /// As the receiver's text, it addresses every object but the transmitter.
    static constexpr auto broadcast = "DtBroadcast";

    virtual ~DtZyrObjectMessage() = default;

    /// The type of the content, by which receivers subscribe.
    virtual DtString const& typeName() const = 0;
    virtual std::unique_ptr<DtZyrObjectMessage> clone() const = 0;

    DtUUID const& transmitter() const { return transmitter_; }
    void setTransmitter(DtUUID const& transmitter) { transmitter_ = transmitter; }
    /// Whom the message interface delivers to.
    DtUUID const& receiver() const { return receiver_; }
    void setReceiver(DtUUID const& receiver) { receiver_ = receiver; }
    /// Whom the radio interface delivers to.
    DtUUID const& recipient() const { return recipient_; }
    void setRecipient(DtUUID const& recipient) { recipient_ = recipient; }

    bool byRadio() const { return byRadio_; }
    void setByRadio(bool byRadio) { byRadio_ = byRadio; }

private:
    DtUUID transmitter_;
    DtUUID receiver_;
    DtUUID recipient_;
    bool byRadio_ = false;
};

template <class Self, class Content>
class DtEnvelope : public DtZyrObjectMessage {
public:
    DtString const& typeName() const override { return content_ ? content_->type().name() : DtString::nullString(); }
    std::unique_ptr<DtZyrObjectMessage> clone() const override
    {
        return std::make_unique<Self>(static_cast<Self const&>(*this));
    }

protected:
    std::shared_ptr<Content const> content_;
};

struct DtTaskMessage : DtEnvelope<DtTaskMessage, DtSimTask> {
    DtSimTask const* task() const { return content_.get(); }
    void setTask(DtSimTask const& task) { content_ = DtClone(task); }

    /// By which the sender and the receiver both know the task.
    int trackingNumber = 0;
};

struct DtSetDataRequestMessage : DtEnvelope<DtSetDataRequestMessage, DtSetDataRequest> {
    DtSetDataRequest const* setDataRequest() const { return content_.get(); }
    void setSetDataRequest(DtSetDataRequest const& request) { content_ = DtClone(request); }
};

struct DtReportMessage : DtEnvelope<DtReportMessage, DtSimReport> {
    DtSimReport const* report() const { return content_.get(); }
    void setReport(DtSimReport const& report) { content_ = DtClone(report); }
};

/// What task controllers say to each other about a task that one of them sent.
struct DtAdminContent : DtMessageContent<DtAdminType> {
    DtAdminContent(Type type, int number) : DtMessageContent(std::move(type)), trackingNumber(number) {}

    int trackingNumber;
};

struct DtClearTaskByTrackingNumAdminContent : DtRwTyped<DtClearTaskByTrackingNumAdminContent, DtAdminContent> {
    static constexpr auto typeName = "DtClearTaskByTrackingNumAdminContent";
    explicit DtClearTaskByTrackingNumAdminContent(int number) : DtRwTyped(Type("clear-task"), number) {}
};

enum class DtTaskOutcome { Running, Succeeded, Failed, Canceled };

struct DtTaskEndedAdminContent : DtRwTyped<DtTaskEndedAdminContent, DtAdminContent> {
    static constexpr auto typeName = "DtTaskEndedAdminContent";
    DtTaskEndedAdminContent(int number, DtTaskOutcome how) : DtRwTyped(Type("task-ended"), number), outcome(how) {}

    DtTaskOutcome outcome;
};

struct DtAdminMessage : DtEnvelope<DtAdminMessage, DtAdminContent> {
    DtAdminMessage(DtUUID const& receiver, DtAdminContent const& content)
    {
        setReceiver(receiver);
        content_ = DtClone(content);
    }

    DtAdminContent const& content() const { return *content_; }
};
