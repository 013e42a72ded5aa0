// The requests that enter or start an online session, and the stamping of
// info messages. The load and start messages are the framework's: they are
// made by their type names and filled through their tree form, so the
// engine needs none of their headers.
#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskMessageFactory.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageObject.h"

namespace Brask {

namespace {

constexpr const char* kLoadSessionMsg = "BRASK_LoadSessionMsg";
constexpr const char* kStartSessionMsg = "BRASK_StartSessionMsg";

// A new registered message filled from `fields`, or null (logged).
Ptr<NetMessageObject> makeRequest(const char* typeName, ConfigMapping& fields) {
    Ptr<NetMessageObject> message(MessageFactory::GetInstance()->CreateMessage(typeName));
    if (!message) {
        ConsoleLog::Error("NetClient", String::Format("%s is not registered: request not sent", typeName));
        return nullptr;
    }
    message->Init(&fields);
    return message;
}

} // namespace

bool NetClient::SendLoadSessionRequest(const SessionId& session, bool enter, bool spectateForce) {
    Ptr<ConfigMapping> fields(new ConfigMapping());
    fields->Set("sessionToLoad", session.id);
    fields->Set("_spectateEnabledForce", spectateForce);
    fields->Set("_doNotEnter", !enter);
    Ptr<NetMessageObject> message = makeRequest(kLoadSessionMsg, *fields);
    return message && SendPreparedLoadSessionRequest(*message, true);
}

bool NetClient::SendLoadSessionRequest(NetMessageObject& message) { return SendPreparedLoadSessionRequest(message, true); }

bool NetClient::SendLoadSessionRequestMessage(NetMessageObject& message) {
    return SendPreparedLoadSessionRequest(message, false);
}

bool NetClient::PrepareLoadSessionRequest(NetMessageObject& message) {
    Ptr<Config> tree = message.CreateDataConfig(GetVersionToCreateDataConfig());
    if (!tree || !tree->IsMap())
        return false;
    ConfigMapping& fields = tree->AsMapping();
    const bool enter = !fields.GetValueAsBool("_doNotEnter", false);
    // Only a re-entered current session continues after the last event.
    const bool resume = enter && message.GetSessionId() == currentSessionId;
    fields.Set("lastSessionEvent", resume ? lastSessionEventId : -1);
    message.Init(&fields);
    return enter;
}

bool NetClient::SendPreparedLoadSessionRequest(NetMessageObject& message, bool wait) {
    const bool enter = PrepareLoadSessionRequest(message);
    const bool sent = SendMessageObjectToServer(message, nullptr, true);
    if (enter) {
        if (game)
            game->OnLoadSessionRequestSend(message.GetSessionId());
        if (wait)
            waitingForSession = true;
    }
    return sent;
}

bool NetClient::SendStartSession(const SessionId& session, bool wait) {
    Ptr<ConfigMapping> fields(new ConfigMapping());
    fields->Set("sessionToStart", session.id);
    Ptr<NetMessageObject> message = makeRequest(kStartSessionMsg, *fields);
    if (!message)
        return false;
    const bool sent = SendMessageObjectToServer(*message, nullptr, true);
    if (wait)
        waitingForSession = true;
    return sent;
}

bool NetClient::SendStartSessionRequest(const SessionId& session) { return SendStartSession(session, true); }

bool NetClient::SendStartSessionRequestMessage(const SessionId& session) { return SendStartSession(session, false); }

bool NetClient::SendInfoMessageToServer(InfoMessageStamp& stamped, int gameEventId, unsigned short* outId, bool clone) {
    NetMessageObject& message = stamped.GetStampedMessage();
    if (waitingForSession || message.GetSessionId() != currentSessionId)
        return false;
    lastSentInfoId.Increase(gameEventId);
    if (lastSentInfoId <= serverSeenInfoId)
        return false;
    stamped.SetInfoMsgID(lastSentInfoId);
    return SendMessageObjectToServer(message, outId, clone);
}

// Not refused while waiting for a session: the held moves send it once the
// server has shown that it still wants it.
Ptr<NetMessage> NetClient::StampInfoMessageForLater(InfoMessageStamp& stamped, int gameEventId) {
    NetMessageObject& message = stamped.GetStampedMessage();
    if (message.GetSessionId() != currentSessionId)
        return nullptr;
    InfoMsgID next = lastSentInfoId;
    next.Increase(gameEventId);
    if (next <= serverSeenInfoId)
        return nullptr;
    lastSentInfoId = next;
    stamped.SetInfoMsgID(next);
    Ptr<NetMessageConfig> wrapper = WrapMessageObject(message);
    wrapper->SetKeep(true);
    return Ptr<NetMessage>(wrapper.get());
}

} // namespace Brask
