/*
 * Turns lobby records into shared accounts in a map keyed by user id, and accounts into localized
 * status lines. A session list passes through AddusersFromSessionsConfig once per group, where
 * full user records outrank bare reservations. A single record goes through GetOnlineUser, which
 * refreshes the cached account in place. GetUserOnlineStatus only reads the map and leaves the
 * wording of past moments to TimeAgo.
 */
#include "QORUsersData.h"

#include "BraskBaseGame.h"
#include "BraskConfig.h"
#include "BraskNetMessages.h"
#include "BraskTime.h"
#include "QORLobbyMessages.h"
#include "QORStringManager.h"

#include <cstdlib>

namespace QOR {

const char* const UsersData::CLASS_NAME = "UsersData";

bool UsersData::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessagesDataProvider::Is(className);
}

// Above the lobby's own listeners (0): the cache is filled before the lobby
// tells its screens about the list.
void UsersData::RegisterMessages(Brask::NetMessages& messages) {
    messages.RegisterListener(LobbyGetListResponse::CLASS_NAME, this, 2);
}

bool UsersData::ProcessNetMessage(const Brask::NetMessage& message) {
    if (message.Is(LobbyGetListResponse::CLASS_NAME))
        ProcessSessionList(static_cast<const LobbyGetListResponse&>(message));
    return false;
}

// An account that has an avatar after the open sessions is left alone by the next two calls, so
// the order decides which record wins.
void UsersData::ProcessSessionList(const LobbyGetListResponse& response) {
    AddusersFromSessionsConfig(response.openSessions.get());
    AddusersFromSessionsConfig(response.runningSessions.get());
    AddusersFromSessionsConfig(response.finishedSessions.get());
}

Brask::Ptr<Brask::OnlineAccount> UsersData::GetOnlineUser(const Brask::ConfigMapping* user) {
    if (!user || !user->HasKey("userID"))
        return nullptr;
    const int32_t id = user->GetValueAsInt("userID", 0);
    // The subscript adds an empty pointer for a new id, and the reference lets the branch below
    // fill that very slot. UpdateWith changes the existing object, so pointers handed out earlier
    // stay current.
    Brask::Ptr<Brask::OnlineAccount>& cached = users[id];
    if (cached)
        cached->UpdateWith(user);
    else
        cached = new Brask::OnlineAccount(const_cast<Brask::ConfigMapping*>(user));
    return cached;
}

Brask::Ptr<Brask::OnlineAccount> UsersData::GetOnlineUser(int userId) const {
    auto found = users.find(userId);
    return found == users.end() ? nullptr : found->second;
}

void UsersData::AddusersFromSessionsConfig(const Brask::ConfigSequence* sessions) {
    if (!sessions)
        return;
    for (const Brask::Ptr<Brask::Config>& session : sessions->GetItems()) {
        if (!session || !session->IsMap())
            continue;
        const Brask::ConfigMapping& record = session->AsMapping();
        // Users come before reservations, so someone named in both is cached from the full record
        // and skipped below.
        if (record.HasSeq("users")) {
            for (const Brask::Ptr<Brask::Config>& user : record.GetValueAsSeq("users")) {
                if (!user || !user->IsMap())
                    continue;
                auto* mapping = &user->AsMapping();
                Brask::Ptr<Brask::OnlineAccount>& cached = users[mapping->GetValueAsInt("userID", 0)];
                // A full account stays; one known from a reservation only
                // (no avatar) gives way to the full record.
                if (!cached || cached->avatar.isEmpty())
                    cached = new Brask::OnlineAccount(mapping);
            }
        }
        if (!record.HasMap("reservations"))
            continue;
        for (const auto& [key, value] : record.GetValueAsMap("reservations")) {
            const int32_t id = (int32_t)std::strtol(key.c_str(), nullptr, 10);
            // count() looks without adding a slot. A cached account outranks a reservation, even
            // if it came from an earlier reservation itself.
            if (users.count(id) || !value)
                continue;
            Brask::Ptr<Brask::OnlineAccount> account = Brask::OnlineAccount::CreateEmpty();
            // A scalar is the login itself, a mapping holds it under "login", and another shape
            // leaves it empty.
            account->SetLogin(value->IsScalar() ? value->AsString()
                              : value->IsMap() ? value->AsMapping().GetValueAsString("login", "")
                                               : Brask::String());
            account->userId = id;
            users[id] = account;
        }
    }
}

Brask::String UsersData::GetUserOnlineStatus(int userId, const StringManager* strings) const {
    Brask::Ptr<Brask::OnlineAccount> account = GetOnlineUser(userId);
    if (!account || !strings)
        return Brask::String();
    if (account->onlineState == Brask::BraskOnlineState::OFFLINE)
        return strings->Msg("status_last_online") + TimeAgo(account->lastLoginTime, strings);
    const Brask::BaseGame* game = Brask::GetGame();
    // Within the running game the line tells the place, and a state not listed gives an empty
    // text. Without a running game, or with another id, control falls through to the name of the
    // game.
    if (game && account->gameId == (int)game->GetGameID()) {
        switch (account->onlineState) {
        case Brask::BraskOnlineState::IN_GAME:
            return strings->Msg("status_menu");
        case Brask::BraskOnlineState::IN_SESSION:
            return strings->Msg("status_in_session");
        case Brask::BraskOnlineState::IN_LOBBY:
            return strings->Msg("status_lobby");
        default:
            return Brask::String();
        }
    }
    static const char* const kAppNames[] = {"fallowmere_app_name", "vurn_app_name", "omberlin_app_name"};
    Brask::String status = strings->Msg("status_now_playing");
    // Ids 1 to 3 map to indexes 0 to 2, so gameId 2 takes the second key; another id leaves only
    // the prefix.
    if (account->gameId >= 1 && account->gameId <= 3)
        status = status + strings->Msg(kAppNames[account->gameId - 1]);
    return status;
}

Brask::String UsersData::TimeAgo(int64_t milliseconds, const StringManager* strings) {
    if (!strings)
        return Brask::String();
    Brask::Time moment;
    moment.SetByTimestamp((int)(milliseconds / 1000));
    // Negative for the past: 150 s ago gives -150, which the minutes branch turns into 2 by
    // integer division.
    const int d = moment.GetSecondsDiffFromNowUTC();
    constexpr int kMonth = 2551392;   // 29.53 days
    constexpr int kYear = 31536000;   // 365 days
    // Tested before the short spans, since the days branch further down would also accept these
    // values. With them gone, that branch sees 86400 to 2551391 s, so 1 to 29 days; exactly
    // 31536000 s falls to the last line.
    if (-d >= kMonth && -d < kYear) {
        static const char* const kMonths[] = {"january_short", "february_short", "march_short",     "april_short",
                                              "may_short",     "june_short",     "july_short",      "august_short",
                                              "september_short", "october_short", "november_short", "december_short"};
        const int month = moment.GetMonth();
        if (month < 1 || month > 12)
            return strings->Msg("at_unknown_time");
        Brask::String date = Brask::String::Format("%d. ", moment.GetDay()) + strings->Msg(kMonths[month - 1]);
        Brask::Time now;
        now.SetCurrentLocal();
        if (moment.GetYear() != now.GetYear())
            date = date + Brask::String::Format(" %d", moment.GetYear());
        return Brask::String(" ") + date;
    }
    // A moment in the future, even by one second, counts as unknown; a difference of 0 goes on to
    // the line below.
    if (d >= 1)
        return strings->Msg("at_unknown_time");
    if (d >= -59)
        return strings->Msg("less_than_minute");
    if (d >= -3599)
        return strings->Msg("minutes_ago", -d / 60);
    if (d >= -86399)
        return strings->Msg("hours_ago", -d / 3600);
    if (d > -kYear)
        return strings->Msg("days_ago", -d / 86400);
    return strings->Msg("more_than_year");
}

} // namespace QOR
