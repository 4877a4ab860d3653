#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/messages/builtInContents.h"
#include "host/sim/handlers.h"
#include "host/sim/messageInterface.h"
#include "host/sim/object.h"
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
    runningObject().setDataHandler().process(message);
}

void DtLuaScriptInterfaceImpl::luaSendMessage(DtScriptZyrObject const& target, std::string const& text)
{
    runningObject().messageInterface().send(textMessage(text, runningObject(), target));
}

void DtLuaScriptInterfaceImpl::luaSendRadioMessage(DtScriptZyrObject const& target, std::string const& text)
{
    runningObject().messageInterface().sendByRadio(textMessage(text, runningObject(), target));
}

void DtLuaScriptInterfaceImpl::luaSendInfluence(DtScriptZyrObject const&, std::string const&, luabind::object const&)
{
    runningObject().warningStream()
        << userText("Lua Script warning calling sendInfluence() (%1): Influences are only supported in HLA",
                    scriptId().name())
        << '\n';
    scriptTaskError();
}
