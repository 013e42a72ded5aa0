/*
 * Holds one user's account and moves it between three sources: network messages, the stored form
 * on the device and the login server's reply. UpdateWith and CreateDataConfig are the message
 * pair, UpdateWith2 and CreateDataConfig2 the stored pair; their key names differ, so a tree from
 * one pair must not be fed to the other. Credentials are written in the stored form only. Setters
 * that change what others see end in OnDataUpdate, which passes the account to the game's
 * leaderboard if it belongs to the local player. UpdateWith2 and a successful login reply are what
 * mark it as local.
 */
#include "BraskOnlineAccount.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"

#include <cstring>

namespace Brask {

namespace {

// The position in this table is the ExtServices value, so the order has to match the enum, and
// kServiceCount has to match the number of keys. The texts are also the keys of "ext_accounts" in
// the stored form; changing one would lose the entries saved under it.
const char* const kServiceKeys[] = {"game_center", "google_play", "gpg", "steam", "gog"};
constexpr int kServiceCount = 5;

// "loginServerIndex", else "server", a built-in server's name (another
// name leaves the index).
void readLoginServer(const ConfigMapping& m, int32_t& index) {
    if (m.HasKey("loginServerIndex")) {
        // The present index is the fallback, and "server" is not looked at once this key exists,
        // even if the two disagree.
        index = m.GetValueAsInt("loginServerIndex", index);
        return;
    }
    const String name = m.GetValueAsString("server", "");
    for (int i = 0; i < LoginServer::kBuiltInServerCount; ++i)
        if (name == LoginServer::GetLoginServerLegacyName(i))
            index = i;
}

} // namespace

// The reference count starts anew, because the holders of the other account do not hold this one.
// The custom data tree is shared, not copied. A new field has to be added here and in Swap, or
// assignment silently drops it.
OnlineAccount::OnlineAccount(const OnlineAccount& other)
    : RefCount(), loginServerIndex(other.loginServerIndex), login(other.login), clientToken(other.clientToken),
      hashedPassword(other.hashedPassword), hashedPassword2(other.hashedPassword2), avatar(other.avatar),
      gender(other.gender), email(other.email), gameCenterId(other.gameCenterId),
      googlePlayGamesUserId(other.googlePlayGamesUserId), rank(other.rank), rankScore(other.rankScore),
      scoreToNextRank(other.scoreToNextRank), scoreToPrevRank(other.scoreToPrevRank), userId(other.userId),
      gameId(other.gameId), sessionId(other.sessionId), onlineState(other.onlineState),
      topPercents(other.topPercents), color(other.color), termsAgreement(other.termsAgreement),
      lastLoginTime(other.lastLoginTime), extServices(other.extServices), customData(other.customData),
      localPlayer(other.localPlayer) {}

OnlineAccount& OnlineAccount::operator=(const OnlineAccount& other) {
    // All copying is done before this object changes, so a failure there leaves it as it was, and
    // assigning an account to itself does no harm. The reference count stays with each object, and
    // the leaderboard is not told.
    OnlineAccount copy(other);
    Swap(*this, copy);
    return *this;
}

// Exchanges the fields directly instead of through the setters, so no update goes out while the
// two accounts are half exchanged.
void OnlineAccount::Swap(OnlineAccount& a, OnlineAccount& b) noexcept {
    using std::swap;
    swap(a.loginServerIndex, b.loginServerIndex);
    swap(a.login, b.login);
    swap(a.clientToken, b.clientToken);
    swap(a.hashedPassword, b.hashedPassword);
    swap(a.hashedPassword2, b.hashedPassword2);
    swap(a.avatar, b.avatar);
    swap(a.gender, b.gender);
    swap(a.email, b.email);
    swap(a.gameCenterId, b.gameCenterId);
    swap(a.googlePlayGamesUserId, b.googlePlayGamesUserId);
    swap(a.rank, b.rank);
    swap(a.rankScore, b.rankScore);
    swap(a.scoreToNextRank, b.scoreToNextRank);
    swap(a.scoreToPrevRank, b.scoreToPrevRank);
    swap(a.userId, b.userId);
    swap(a.gameId, b.gameId);
    swap(a.sessionId, b.sessionId);
    swap(a.onlineState, b.onlineState);
    swap(a.topPercents, b.topPercents);
    swap(a.color, b.color);
    swap(a.termsAgreement, b.termsAgreement);
    swap(a.lastLoginTime, b.lastLoginTime);
    swap(a.extServices, b.extServices);
    a.customData.swap(b.customData);
    swap(a.localPlayer, b.localPlayer);
}

bool OnlineAccount::Is(const char* className) const { return className && std::strcmp(className, "OnlineAccount") == 0; }

void OnlineAccount::OnDataUpdate() {
    // Accounts of other users pass through the same setters; this check keeps them off the
    // leaderboard.
    if (!localPlayer)
        return;
    if (BaseGame* game = GetGame())
        game->UpdateLeaderboard(this);
}

void OnlineAccount::SetRankScore(int value) {
    // The value is stored before the update, since the game is handed this account and reads it
    // from there. The other setters keep the same order.
    rankScore = value;
    OnDataUpdate();
}

void OnlineAccount::SetSex(const String& text) {
    gender = Utils::GetStrAsGender(text);
    OnDataUpdate();
}

void OnlineAccount::SetGender(Gender value) {
    gender = value;
    OnDataUpdate();
}

void OnlineAccount::SetColor(Color value) {
    color = value;
    OnDataUpdate();
}

bool OnlineAccount::SetColorNumber(int number) {
    // Both ends are valid colours. The check relies on the enum running without gaps from
    // COLOR_NONE to COLOR_CYAN; SetColor itself checks nothing, so numbers from messages come
    // through here.
    if (number < COLOR_NONE || number > COLOR_CYAN) {
        ConsoleLog::Info("OnlineAccount", String::Format("colour %d is no colour: kept", number));
        return false;
    }
    SetColor((Color)number);
    return true;
}

String OnlineAccount::GetSex() const { return Utils::GetGenderAsStr((Gender)gender); }

// ---- external services ----

String OnlineAccount::GetStringFromService(ExtServices service) {
    // A value outside the table gives an empty string instead of a read past its end.
    return service >= 0 && service < kServiceCount ? String(kServiceKeys[service]) : String();
}

OnlineAccount::ExtServices OnlineAccount::GetServiceFromString(const String& key) {
    for (int i = 0; i < kServiceCount; ++i)
        if (key == kServiceKeys[i])
            return (ExtServices)i;
    return UNKNOWN_SERVICE;
}

void OnlineAccount::SetExtServiceAccount(ExtServices service, const String& account, const String& display) {
    // Replaces an earlier entry of the same service, both account and display name.
    extServices[service] = {account, display};
}

void OnlineAccount::SetExtServiceAccount(const String& key, const String& account, const String& display) {
    // Keys that are not in the table all land under UNKNOWN_SERVICE, so the last of them is the
    // one kept.
    SetExtServiceAccount(GetServiceFromString(key), account, display);
}

String OnlineAccount::GetExtServiceAccount(ExtServices service) const {
    auto it = extServices.find(service);
    return it == extServices.end() ? String() : it->second.first;
}

String OnlineAccount::GetExtServiceDisplay(ExtServices service) const {
    auto it = extServices.find(service);
    return it == extServices.end() ? String() : it->second.second;
}

String OnlineAccount::GetDisplayName(const String& prefix) const {
    // Logins with these marks are not shown as they stand. With the prefix "Guest ", "###_ab12"
    // becomes "Guest ab12" and "######_x7" becomes "Guest x7"; the numbers 4 and 7 are the lengths
    // of the marks. The two cannot be confused, as the longer one has a "#" where the shorter has
    // its "_".
    if (login.StartsWith("###_")) {
        // One service entry is not enough to name the account.
        if (extServices.size() >= 2)
            for (int i = 0; i < kServiceCount; ++i) {
                // The table order decides, not the order of linking: with display names for both
                // steam and gog, the steam one is returned. Entries with an empty display name are
                // passed over.
                String display = GetExtServiceDisplay((ExtServices)i);
                if (!display.isEmpty())
                    return display;
            }
        return prefix + login.getSubStringUTF8(4);
    }
    if (login.StartsWith("######_"))
        return prefix + login.getSubStringUTF8(7);
    return login;
}

// ---- message form ----

void OnlineAccount::UpdateWith(const ConfigMapping* data) {
    // Only keys that are present change anything, so a message may carry just a part of the
    // account. Where two keys feed one field, either the first one found wins or, as with the
    // colour and the gender, the later one overwrites.
    if (!data)
        return;
    const ConfigMapping& m = *data;
    auto has = [&](const char* key) { return m.HasKey(key); };
    if (has("userID"))
        userId = m.GetValueAsInt("userID", userId);
    if (has("loginServerIndex") || has("server")) {
        readLoginServer(m, loginServerIndex);
    } else if (has("loginServerUrl")) {
        // Only looked up: a server named by another user's data is never added.
        int index = LoginServer::FindLoginServerURL(m.GetValueAsString("loginServerUrl", ""));
        // A server that is not found gives a negative index, and the account keeps the one it has.
        if (index >= 0)
            loginServerIndex = index;
    }
    if (has("login"))
        login = m.GetValueAsString("login", "");
    // For a local account each of these keys triggers its own leaderboard update, before the keys
    // below are read. A tree with "avatar" and "rank" updates twice, and the first time still with
    // the old rank.
    if (has("avatar")) {
        avatar = m.GetValueAsString("avatar", "");
        OnDataUpdate();
    }
    if (has("rank")) {
        rank = m.GetValueAsInt("rank", rank);
        OnDataUpdate();
    }
    if (has("rankScore"))
        SetRankScore(m.GetValueAsInt("rankScore", rankScore));
    if (has("scoreToNextRank"))
        scoreToNextRank = m.GetValueAsInt("scoreToNextRank", scoreToNextRank);
    if (has("scoreToPrevRank"))
        scoreToPrevRank = m.GetValueAsInt("scoreToPrevRank", scoreToPrevRank);
    if (has("sex"))
        SetSex(m.GetValueAsString("sex", ""));
    if (has("color")) {
        // The colour may come as a number or as a name. Zero is also the fallback asked for here,
        // so a zero sends the value on to be read as a name, while any other number goes through
        // the range check.
        int number = m.GetValueAsInt("color", 0);
        if (number != 0)
            SetColorNumber(number);
        else
            SetColor(Utils::GetStrAsColor(m.GetValueAsString("color", "")));
    }
    if (has("lastLoginTime"))
        lastLoginTime = m.GetValueAsLLInt("lastLoginTime", lastLoginTime);
    if (has("topPercents"))
        topPercents = m.GetValueAsFloat("topPercents", topPercents);
    // Read after "color", so a valid number here overrides it; one out of range leaves the colour
    // as it is.
    if (has("favoriteColor"))
        SetColorNumber(m.GetValueAsInt("favoriteColor", color));
    if (has("online_state"))
        onlineState = Utils::GetStrAsOnlineState(m.GetValueAsString("online_state", ""));
    else if (has("onlineStatus"))
        onlineState = m.GetValueAsInt("onlineStatus", onlineState);
    // The preference differs from the game ID below: here "sessionID" wins over
    // "online_sessionid", there "online_gameid" wins over "gameID".
    if (has("sessionID"))
        sessionId = m.GetValueAsInt("sessionID", sessionId);
    else if (has("online_sessionid"))
        sessionId = m.GetValueAsInt("online_sessionid", sessionId);
    if (has("online_gameid"))
        gameId = m.GetValueAsInt("online_gameid", gameId);
    else if (has("gameID"))
        gameId = m.GetValueAsInt("gameID", gameId);
    // The gender as a number, read last, so it overrides the text under "sex" when both are
    // present.
    if (has("gender"))
        SetGender((Gender)m.GetValueAsInt("gender", gender));
}

// The version is ignored: the tree is the same for every one. Each key written here is one that
// UpdateWith reads, so the two have to change together. Email, password and token are left out and
// do not travel with a message.
Ptr<ConfigMapping> OnlineAccount::CreateDataConfig(int) const {
    Ptr<ConfigMapping> m(new ConfigMapping());
    m->Set("userID", (int)userId);
    m->Set("loginServerIndex", (int)loginServerIndex);
    m->Set("login", login);
    m->Set("avatar", avatar);
    m->Set("rank", (int)rank);
    m->Set("rankScore", (int)rankScore);
    m->Set("scoreToNextRank", (int)scoreToNextRank);
    m->Set("scoreToPrevRank", (int)scoreToPrevRank);
    m->Set("sex", GetSex());
    m->Set("lastLoginTime", (long long)lastLoginTime);
    m->Set("topPercents", topPercents);
    m->Set("favoriteColor", (int)color);
    m->Set("online_state", Utils::GetOnlineStateAsStr((BraskOnlineState::OnlineState)onlineState));
    m->Set("online_sessionid", (int)sessionId);
    m->Set("online_gameid", (int)gameId);
    return m;
}

// ---- stored form ----

void OnlineAccount::UpdateWith2(const ConfigMapping* stored) {
    if (!stored)
        return;
    const ConfigMapping& m = *stored;
    auto has = [&](const char* key) { return m.HasKey(key); };
    readLoginServer(m, loginServerIndex);
    // Unlike in UpdateWith, a missing key here resets most fields to empty or zero. The fields
    // guarded by a key check, such as password, token and colour, keep their value, and so does
    // the login server.
    login = m.GetValueAsString("login", "");
    if (has("password"))
        hashedPassword = m.GetValueAsString("password", "");
    if (has("password2"))
        hashedPassword2 = m.GetValueAsString("password2", "");
    if (has("token_client"))
        clientToken = String(m.GetValueAsString("token_client", "").c_str());
    avatar = m.GetValueAsString("avatar", "");
    OnDataUpdate();
    email = m.GetValueAsString("email", "");
    SetSex(m.GetValueAsString("sex", ""));
    rank = m.GetValueAsInt("rank", 0);
    OnDataUpdate();
    // Set only after avatar, gender and rank are read: for an account not yet local the updates
    // above do nothing, and the rank score below brings the first one with those fields in place.
    localPlayer = true;
    SetRankScore(m.GetValueAsInt("rank_score", 0));
    if (has("color"))
        SetColor((Color)m.GetValueAsInt("color", color));
    userId = m.GetValueAsInt("user_id", 0);
    gameCenterId = m.GetValueAsString("gamecenterID", "");
    googlePlayGamesUserId = m.GetValueAsString("google_play_games_user_id", "");
    topPercents = m.GetValueAsFloat("top_percents", 0);
    if (has("terms_agreement"))
        termsAgreement = m.GetValueAsInt("terms_agreement", termsAgreement);
    // Entries are laid over those already held; services missing from the stored tree stay. Values
    // that are not mappings are skipped.
    if (m.HasMap("ext_accounts"))
        for (const auto& [key, value] : m.GetValueAsMap("ext_accounts")) {
            if (!value->IsMap())
                continue;
            const ConfigMapping& entry = value->AsMapping();
            SetExtServiceAccount(key, entry.GetValueAsString("account", ""), entry.GetValueAsString("display", ""));
        }
    if (has("last_online_game_id"))
        gameId = m.GetValueAsInt("last_online_game_id", gameId);
}

Ptr<ConfigMapping> OnlineAccount::CreateDataConfig2() const {
    Ptr<ConfigMapping> m(new ConfigMapping());
    m->Set("loginServerIndex", (int)loginServerIndex);
    m->Set("login", login);
    // Either the password or the token is stored, not both. After a successful login the password
    // has been cleared, so it is the token that is written.
    if (!hashedPassword.isEmpty())
        m->Set("password", hashedPassword);
    else
        m->Set("token_client", clientToken);
    m->Set("avatar", avatar);
    m->Set("sex", GetSex());
    m->Set("rank", (int)rank);
    m->Set("rank_score", (int)rankScore);
    m->Set("color", (int)color);
    m->Set("user_id", (int)userId);
    m->Set("email", email);
    m->Set("gamecenterID", gameCenterId);
    m->Set("google_play_games_user_id", googlePlayGamesUserId);
    m->Set("top_percents", topPercents);
    m->Set("terms_agreement", (int)termsAgreement);
    auto* services = new ConfigMapping();
    for (const auto& [service, entry] : extServices) {
        auto* item = new ConfigMapping();
        item->Set("account", entry.first);
        item->Set("display", entry.second);
        // The key has to be the text that GetServiceFromString turns back into the same service
        // when the tree is loaded.
        services->Add(GetStringFromService(service).c_str(), item);
    }
    m->Add("ext_accounts", services);
    m->Set("last_online_game_id", (int)gameId);
    return m;
}

// ---- login reply ----

void OnlineAccount::UpdateWithLoginResponse(const LoginServer::LoginResult& result) {
    // Any other status leaves the account untouched. With STATUS_PRIVACY_POLICY the profile is
    // filled in, but token, server, passwords and the local mark stay as they were.
    if (result.status != LoginServer::STATUS_SUCCESS && result.status != LoginServer::STATUS_PRIVACY_POLICY)
        return;
    // The fields are assigned directly, not through the setters, so that the leaderboard gets one
    // update at the end with all the new values.
    userId = result.userId;
    login = result.login;
    avatar = result.avatar;
    email = result.email;
    gender = Utils::GetStrAsGender(result.sex);
    color = result.color;
    rank = result.rank;
    rankScore = result.rankScore;
    scoreToNextRank = result.scoreToNextRank;
    scoreToPrevRank = result.scoreToPrevRank;
    topPercents = result.topPercents;
    // A reply without custom data keeps the earlier tree; otherwise the tree is shared with the
    // result.
    if (result.customData)
        customData = Ptr<Config>(result.customData.get());
    if (result.extAccounts && result.extAccounts->IsMap()) {
        const auto& entries = result.extAccounts->AsMap();
        // An empty mapping means no linked services and clears them, while a filled one only adds
        // or replaces. With steam and gog held, a reply naming just steam keeps gog.
        if (entries.empty())
            extServices.clear();
        for (const auto& [key, value] : entries) {
            if (!value->IsMap())
                continue;
            const ConfigMapping& entry = value->AsMapping();
            SetExtServiceAccount(key, entry.GetValueAsString("account", ""), entry.GetValueAsString("display", ""));
        }
    }
    onlineState = BraskOnlineState::IN_GAME;
    if (result.status == LoginServer::STATUS_SUCCESS) {
        clientToken = result.clientToken;
        loginServerIndex = result.loginServerIndex;
        // From here on the account is stored with its token, because CreateDataConfig2 prefers a
        // password whenever one is left.
        hashedPassword = String();
        hashedPassword2 = String();
        googlePlayGamesUserId = String();
        localPlayer = true;
    }
    // Has to come after the local mark is set, or a first login would not reach the leaderboard.
    OnDataUpdate();
}

} // namespace Brask
