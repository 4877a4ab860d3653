// An object's mailbox. What it sends arrives with the simulation's next delivery.
#pragma once

#include "host/messages/objectMessages.h"
#include "host/util/callbackList.h"

class DtZyrObject;

class DtMessageInterface {
public:
    using Callbacks = DtCallbackList<DtZyrObjectMessage const*>;

    class RadioInterface {
    public:
        explicit RadioInterface(DtMessageInterface& owner) : owner_(owner) {}
        /// To the message's recipient.
        void send(DtZyrObjectMessage const& message) const { owner_.post(message, message.recipient(), true); }

    private:
        DtMessageInterface& owner_;
    };

    explicit DtMessageInterface(DtZyrObject& object) : object_(object) {}

    /// To the message's receiver. The transmitter is this object, unless the message names one.
    void send(DtZyrObjectMessage const& message) { post(message, message.receiver(), false); }
    /// The same, marked as having come by radio.
    void sendByRadio(DtZyrObjectMessage const& message) { post(message, message.receiver(), true); }
    RadioInterface radioInterface() { return RadioInterface(*this); }

    /// Who hears of the messages of that type, before the object acts on them.
    template <int Family>
    Callbacks& callbacks(DtZyrObjectMessageTypeTemplate<Family> const& type)
    {
        return callbacks_[type.name()];
    }
    Callbacks& textCallbacks() { return callbacks(DtReportType(DtTextReport::reportType)); }

    void receive(DtZyrObjectMessage const& message);

private:
    void post(DtZyrObjectMessage const& message, DtUUID const& addressee, bool byRadio);

    DtZyrObject& object_;
    std::map<DtString, Callbacks> callbacks_;
};
