/*
 * Turns calls made by a script into messages from the object that runs it: set data requests,
 * reports and plain texts. The sending methods build a message and hand it to the message
 * interface, directly or by radio, while luaSendSetDataToSelf skips the sending and has the
 * object's own handler process the request. Reports go by radio only, one message for each
 * distinct receiver. Influences are refused with a warning and a task error.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "convert/luaReaderWriterConversion.h"
#include "host/messages/builtInContents.h"
#include "host/messages/scriptedContents.h"
#include "host/sim/objects/object.h"
#include "host/sim/tasks/handlers.h"
#include "host/sim/tasks/messageInterface.h"
#include "runtime/nest.h"
#include "runtime/table.h"
#include "script/commands.h"
#include "script/userText.h"

using namespace zyrLua;

namespace {

DtReportMessage addressed(DtSimReport const& report, DtZyrObject const& sender, std::string const& receiver)
{
    DtReportMessage message;
    message.setReport(report);
    message.setTransmitter(sender.uuid());
    message.setReceiver(DtUUID(receiver));
    return message;
}

DtReportMessage textMessage(std::string const& text, DtZyrObject const& sender, DtScriptZyrObject const& target)
{
    DtTextReport report;
    report.setText(text);
    return addressed(report, sender, target.getUUID());
}

// Runs after the script's values are in the report, so the times overwrite any the script gave,
// while the engagement results are filled in from the sender's state property only when the script
// left them empty.
void complete(DtSpotReport& report, DtZyrObject const& observer)
{
    DtSimClock const& clock = observer.simManager().clock();
    report.timeObserved = report.timeReported = clock.simTime;
    report.dateAndTime = clock.dateAndTimeOfDay();

    auto const* const results = observer.stateRepository().stateProperties.child<DtRwString>("Engagement-Results");
    if (results && report.engagementResults().value().empty())
        report.engagementResults().setValue(results->value());
}

// Takes strings as they are and objects by UUID; entries of another kind are skipped. The set
// merges duplicates, so an object listed along with its own UUID is one receiver. If nothing
// usable is left, as with {} or {5}, the result is the broadcast identifier alone.
std::set<DtString> identifiersIn(luabind::object const& recipients)
{
    std::set<DtString> identifiers;
    for (auto const& [key, recipient] : Pairs(recipients)) {
        if (typeOf(recipient) == LUA_TSTRING)
            identifiers.insert(luabind::object_cast<DtString>(recipient));
        else if (auto const* const object = instanceOf<DtScriptZyrObject>(recipient))
            identifiers.insert(object->getUUID());
    }
    if (identifiers.empty())
        identifiers.insert(DtZyrObjectMessage::broadcast);
    return identifiers;
}

} // namespace

void DtLuaScriptInterfaceImpl::luaSendSetData(DtScriptZyrObject const& target, std::string const& type,
                                              luabind::object const& parameters)
{
    sendSetDataWithRadio(target, type, parameters, false);
}

void DtLuaScriptInterfaceImpl::luaSendRadioSetData(DtScriptZyrObject const& target, std::string const& type,
                                                   luabind::object const& parameters)
{
    sendSetDataWithRadio(target, type, parameters, true);
}

void DtLuaScriptInterfaceImpl::sendSetDataWithRadio(DtScriptZyrObject const& target, std::string const& type,
                                                    luabind::object const& parameters, bool radio)
{
    // Parameters that are not a table end the call silently, with nothing sent.
    if (!isTable(parameters))
        return;
    DtSetDataRequestMessage message;
    message.setSetDataRequest(*buildSet(*this, "sendSetData", type, parameters));
    if (radio) {
        message.setRecipient(receiverFor(target));
        runningObject().messageInterface().radioInterface().send(message);
    } else {
        message.setReceiver(receiverFor(target));
        runningObject().messageInterface().send(message);
    }
}

void DtLuaScriptInterfaceImpl::luaSendSetDataToSelf(std::string const& type, luabind::object const& parameters)
{
    if (!isTable(parameters))
        return;
    DtSetDataRequestMessage message;
    message.setSetDataRequest(*buildSet(*this, "executeSetData", type, parameters));
    message.setReceiver(runningObject().uuid());
    auto const execute = [&] { runningObject().setDataHandler().process(message); };
    // A scripted task is run through Nest, which may refuse it; the refusal becomes a warning in
    // the object's stream and is not thrown to the script from here.
    if (!dynamic_cast<DtScriptedTask const*>(message.setDataRequest())) {
        // Only its callbacks can recurse, and they are levels of their own.
        Nest::unwind();
        execute();
        Nest::unwind();
    } else if (!Nest::run(state_, execute)) {
        runningObject().warningStream() << "Cannot apply " << type << ": " << Nest::tooDeep << '\n';
    }
}

// Both checks throw before the loop, so an unknown type or values that do not fit mean that no
// receiver gets anything.
void DtLuaScriptInterfaceImpl::luaSendReport(std::string const& type, luabind::object const& recipients,
                                             luabind::object const& values)
{
    auto const report = DtSimReport::factory().create(DtReportType(type));
    if (!report)
        throw std::runtime_error("luaSendReport: Report type not found: " + type);
    if (!setRwFromLua(values, report.get()))
        throw std::runtime_error("luaSendReport: Unable to set values in report");

    DtZyrObject const& sender = runningObject();
    if (auto* const spotReport = dynamic_cast<DtSpotReport*>(report.get()))
        complete(*spotReport, sender);
    for (DtString const& receiver : identifiersIn(recipients)) {
        // Done inside the loop so that each receiver's message has a number assigned for it: three
        // receivers take three assignments.
        report->assignSerialNumber();
        sender.messageInterface().sendByRadio(addressed(*report, sender, receiver));
    }
}

void DtLuaScriptInterfaceImpl::luaSendReportWithoutRecipients(std::string const& type, luabind::object const& values)
{
    // An empty table makes identifiersIn fall back to broadcast.
    luaSendReport(type, luabind::newtable(state_), values);
}

void DtLuaScriptInterfaceImpl::luaSendMessage(DtScriptZyrObject const& target, std::string const& text)
{
    runningObject().messageInterface().send(textMessage(text, runningObject(), target));
}

void DtLuaScriptInterfaceImpl::luaSendRadioMessage(DtScriptZyrObject const& target, std::string const& text)
{
    runningObject().messageInterface().sendByRadio(textMessage(text, runningObject(), target));
}

// The arguments are unnamed because none is used: a call comes down to the warning and
// scriptTaskError.
void DtLuaScriptInterfaceImpl::luaSendInfluence(DtScriptZyrObject const&, std::string const&, luabind::object const&)
{
    runningObject().warningStream()
        << userText("Lua Script warning calling sendInfluence() (%1): Influences are only supported in HLA",
                    scriptId().name())
        << '\n';
    scriptTaskError();
}
