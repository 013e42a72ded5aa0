// What the game object tells the game server besides the typed messages:
// the configuration notices stamped with the client's identity, lobby and
// session chat, the time zone, and the device's push token for every local
// profile with an online account.
#include "QORGame.h"

#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskUtils.h"
#include "QORChatCommunicationData.h"
#include "QORChatMessages.h"
#include "QORNoticeMessages.h"
#include "s3eFirebase.h"
#include "s3eTimer.h"

#include <vector>

namespace QOR {

namespace {

// A week: a token older than this is registered again.
constexpr int64_t kTokenRefreshMs = 604800000;

// The data with the client's identity, sent without a session; a kept
// message is sent again after a reconnect.
void SendStampedNotice(Game& game, const char* query, Brask::ConfigMapping* data, int gameId, bool keep) {
    // These three keys are written into the caller's own mapping and replace values already stored
    // under them, so a notice can't use the names for anything else. The data must not be null.
    data->Set("gameID", gameId);
    data->Set("version", int(game.version));
    data->Set("appID", game.GetApplicationIdentifier());
    Brask::Ptr<Brask::NetMessageConfig> message(
        new Brask::NetMessageConfig(Brask::SessionId(Brask::NetMessage::NO_SESSION_ID), keep));
    message->SetData(data);
    game.SendConfigEvent(message.get(), query, nullptr, false);
}

Brask::Ptr<Brask::ConfigMapping> NewNotice() { return Brask::Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping()); }

// The first profile whose online account has the user id.
Brask::Ptr<Profile> ProfileOfUser(const Profiles& store, int32_t userId) {
    // A linear search in the order of the store. It returns null when no profile has the user, for
    // example when the profile was deleted before the server's answer came.
    for (size_t i = 0; i < store.GetProfilesCount(); ++i) {
        Brask::Ptr<Profile> profile = store.GetProfileOn(int(i));
        if (profile && profile->onlineAccount && profile->onlineAccount->userId == userId)
            return profile;
    }
    return nullptr;
}

} // namespace

const char* const Game::REJECTED_FIREBASE_TOKEN = "BLACKLISTED";

// Subscribes this object to the answers to the two token messages. Without a client nothing is
// registered and nothing is tried again later, so call it once the client exists.
void Game::RegisterServerAnswerListeners() {
    Brask::NetClient* client = GetNetClient();
    if (!client)
        return;
    for (const char* type : {UpdateFirebaseCloudMessagingTokenResponseMessage::CLASS_NAME,
                             RemoveFirebaseCloudMessagingTokenResponseMessage::CLASS_NAME})
        client->RegisterNetMsgListener(type, this, 0);
}

// The second argument is ignored: whatever mapping a caller passes, only the state goes out, as
// its number.
void Game::SendClientOnlineState(Brask::BraskOnlineState::OnlineState state, Brask::Ptr<Brask::ConfigMapping>) {
    Brask::Ptr<Brask::ConfigMapping> data = NewNotice();
    data->Set("client_online_state", int(state));
    SendStampedNotice(*this, "set_client_online_state", data.get(), int(GetGameID()), false);
}

// The one notice here that is kept for another try after a reconnect. The others describe a
// passing state or a chat line and are sent without being kept.
void Game::SendDroppSession(const Brask::SessionId& session, int userId) {
    Brask::Ptr<Brask::ConfigMapping> data = NewNotice();
    data->Set("sessionID", int(session.id));
    data->Set("userID", userId);
    SendStampedNotice(*this, "user_dropped_game", data.get(), int(GetGameID()), true);
}

// An empty line is not sent. The game id comes from the caller here, while other notices use this
// game's own id.
void Game::SendLobbyChat(int gameId, int userId, const Brask::String& msg) {
    if (msg.isEmpty())
        return;
    Brask::Ptr<Brask::ConfigMapping> data = NewNotice();
    data->Set("msg", msg);
    data->Set("userID", userId);
    SendStampedNotice(*this, "chat_lobby_msg", data.get(), gameId, false);
}

// Takes the game id from the caller, like the lobby chat, and is not kept for a reconnect.
void Game::SendUserIsInLobbySession(int gameId, const Brask::SessionId& session, int userId) {
    Brask::Ptr<Brask::ConfigMapping> data = NewNotice();
    data->Set("userID", userId);
    data->Set("sessionID", int(session.id));
    SendStampedNotice(*this, "user_is_in_session", data.get(), gameId, false);
}

// Two users are named: userID is the one reported, reporterID the one who reports. Swapping them
// would turn the report round.
void Game::SendReportInapropriateChatLobbyMsg(int gameId, int userId, int reporterId, const Brask::String& msg) {
    Brask::Ptr<Brask::ConfigMapping> data = NewNotice();
    data->Set("userID", userId);
    data->Set("reporterID", reporterId);
    data->Set("msg", msg);
    SendStampedNotice(*this, "report_lobby_chat", data.get(), gameId, false);
}

// Differs from the lobby report by the session id in its data, and it uses this game's own id
// instead of one from the caller.
void Game::SendReportInapropriateChatSessionMsg(const Brask::SessionId& session, int userId, int reporterId,
                                                const Brask::String& msg) {
    Brask::Ptr<Brask::ConfigMapping> data = NewNotice();
    data->Set("userID", userId);
    data->Set("sessionID", int(session.id));
    data->Set("reporterID", reporterId);
    data->Set("msg", msg);
    SendStampedNotice(*this, "report_session_chat", data.get(), int(GetGameID()), false);
}

void Game::SendMoveToSlot(const Brask::SessionId& session, int userId, int slotId) {
    Brask::Ptr<Brask::ConfigMapping> data = NewNotice();
    data->Set("sessionID", int(session.id));
    data->Set("userID", userId);
    data->Set("slotID", slotId);
    SendStampedNotice(*this, "move_to_slot", data.get(), int(GetGameID()), false);
}

// Sends a notice whose data the caller has built. The identity keys are added to that same
// mapping, so the caller finds them in it afterwards.
void Game::PreloadAndSendConfigEvent(Brask::ConfigMapping* data, const char* query) {
    if (!data || !query)
        return;
    SendStampedNotice(*this, query, data, int(GetGameID()), false);
}

// Session chat goes through the chat provider instead of a stamped notice. With no such provider
// registered the text is dropped without a message to the caller.
void Game::SendLobbySessionChat(const Brask::SessionId& session, const Brask::String& text, Brask::Config* data) {
    Brask::Ptr<Brask::DataProvider> provider = GetDataProvider(ChatCommunicationData::CLASS_NAME);
    if (provider && provider->Is(ChatCommunicationData::CLASS_NAME))
        static_cast<ChatCommunicationData*>(provider.get())->SendSessionMessage(text, session, data);
}

Brask::String Game::LocalizeServerMsg(const NetChatMessage& message) { return message.text; }

void Game::SendTimezoneToServer() {
    TimezoneMessage message;
    // The message carries seconds: a local offset of 7200000 ms is sent as 7200.
    message.offset = int32_t(Brask::Utils::GetLocalTimeOffsetInMS() / 1000);
    SendMessageObject(message, nullptr, false);
}

Brask::String Game::GetFirebaseToken() const {
    const char* token = s3eFirebaseGetToken();
    // A null token becomes an empty string, which the validity check below turns down, so callers
    // need no null check of their own.
    return token ? Brask::String(token) : Brask::String();
}

// Turns down both an empty token and the marker text, which stands in the token's place and must
// not be uploaded as one.
bool Game::IsFirebaseTokenValid(const Brask::String& token) const {
    return !token.isEmpty() && token != REJECTED_FIREBASE_TOKEN;
}

void Game::OnFirebaseRegistered() { SendFirebaseTokenToServer(); }

// Runs when the connection is established and again when the device gets its token, so a token
// that arrives after the connection is still sent.
void Game::SendFirebaseTokenToServer() {
    if (IsFirebaseTokenValid(GetFirebaseToken()))
        SendUpdateFirebaseCloudMessagingToken(true);
}

// Sorts the profiles with an online account by whether the server has confirmed a token for them,
// and sends one message for both groups. False means that nothing was sent or that sending failed.
bool Game::SendUpdateFirebaseCloudMessagingToken(bool checkLanguage) {
    const Brask::String token = GetFirebaseToken();
    if (!IsFirebaseTokenValid(token) || !profiles || !GetNetClient())
        return false;
    std::vector<Brask::UserId> uploaded;
    std::vector<Brask::UserId> withoutToken;
    for (size_t i = 0; i < profiles->GetProfilesCount(); ++i) {
        Brask::Ptr<Profile> profile = profiles->GetProfileOn(int(i));
        if (!profile || !profile->onlineAccount)
            continue;
        (profile->pushTokenUploaded ? uploaded : withoutToken).push_back(profile->onlineAccount->userId);
    }
    const Brask::String language = GetCurrentLanguage();
    UpdateFirebaseCloudMessagingTokenMessage message;
    // Profiles that hold the last uploaded token are refreshed only when
    // something changed or a week passed; then the server replaces that token
    // for them by the device's current one.
    if (!uploaded.empty()) {
        // Strictly more than a week: at exactly 604800000 ms the token still counts as fresh. The
        // time is that of the server's last answer, not of the last sending.
        const bool stale = s3eTimerGetUTC() - profiles->pushTokenTime > kTokenRefreshMs;
        // The store has one token for all its profiles. A profile without a token therefore
        // refreshes the others too, which keeps them all on the same one. A changed language
        // counts only when the caller asks for that check.
        const bool refresh = stale || token != profiles->pushToken || !withoutToken.empty() ||
                             (checkLanguage && profiles->pushTokenLanguage != language);
        if (refresh) {
            // The previous token goes along with these users so that the server knows which one to
            // replace; both stay empty when no refresh is due.
            message.usersWithUploadedToken.insert(uploaded.begin(), uploaded.end());
            message.uploadedToken = profiles->pushToken;
        }
    }
    message.usersWithNoToken.insert(withoutToken.begin(), withoutToken.end());
    // Nothing is sent when nothing changed. One confirmed profile with the same token and
    // language, stored a day ago, leaves both groups empty; a second profile without a token puts
    // one user into each.
    if (message.usersWithUploadedToken.empty() && message.usersWithNoToken.empty())
        return false;
    message.currentToken = token;
    message.language = language;
    return SendMessageObject(message, nullptr, false);
}

// The local state changes here, on the server's answer, and not when the message is sent. A new
// profile whose upload got no answer keeps its flag unset and is included in the next call.
void Game::OnFirebaseTokenUpdateResponse(const UserIdSet& users, const Brask::String& token,
                                         const Brask::String& language) {
    if (!profiles)
        return;
    // The token and language come from the answer, not from the device, which may have got a newer
    // token meanwhile. The next upload then sees the difference and refreshes.
    profiles->pushToken = token;
    profiles->pushTokenTime = s3eTimerGetUTC();
    profiles->pushTokenLanguage = language;
    for (const Brask::UserId& user : users)
        if (Brask::Ptr<Profile> profile = ProfileOfUser(*profiles, user.id))
            profile->pushTokenUploaded = true;
    profiles->SaveProfilesToMemory();
}

// Call it while the profile still has its online account, since the user id is read from there.
// The uploaded flag stays set until the server confirms the removal.
bool Game::DoSendRemoveFirebaseCloudMessagingToken(Brask::Ptr<Profile> profile) {
    if (!profiles || !profile || !profile->pushTokenUploaded || !profile->onlineAccount)
        return false;
    RemoveFirebaseCloudMessagingTokenMessage message;
    // The stored token is the one the server knows for this user; the device's current one may
    // differ from it.
    message.token = profiles->pushToken;
    message.userId = profile->onlineAccount->userId;
    return SendMessageObject(message, nullptr, false);
}

// A refused removal changes nothing, so the profile still counts as uploaded and the removal can
// be asked for again.
void Game::OnFirebaseTokenRemovalResponse(bool success, const Brask::UserId& userId, const Brask::String&) {
    if (!profiles || !success)
        return;
    Brask::Ptr<Profile> matched = ProfileOfUser(*profiles, userId.id);
    if (matched)
        matched->pushTokenUploaded = false;
    // All profiles are counted, not just those with a token.
    const size_t count = profiles->GetProfilesCount();
    // The device keeps no token state once no profile is left to hold one.
    const bool lastProfile = count == 1 && matched && profiles->GetProfileOn(0) == matched;
    // With two profiles, removing the token of one keeps the stored token for the other. With a
    // single profile that matches, or none at all, the token, its time and its language are
    // cleared together.
    if (lastProfile || count == 0) {
        profiles->pushToken = Brask::String();
        profiles->pushTokenTime = 0;
        profiles->pushTokenLanguage = Brask::String();
    }
    profiles->SaveProfilesToMemory();
}

} // namespace QOR
