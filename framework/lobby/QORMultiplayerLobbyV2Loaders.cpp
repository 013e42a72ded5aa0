// The lobby scene's own readers of session records. The lobby data
// provider reads sessions through the session model; these stay for games
// that keep lists of their own.
#include "QORMultiplayerLobbyV2.h"

#include "BraskConfig.h"

#include <set>

namespace QOR {

namespace {

// Seats past the first two that the settings make required.
int RequiredFromUserSettings(const Brask::ConfigMapping* settings) {
    // The count starts at 2 whatever the settings say, and a session without settings stays there.
    // With user_3 "required" and user_4 missing the result is 3.
    int required = 2;
    if (!settings)
        return required;
    for (const char* key : {"user_3", "user_4"})
        if (settings->GetValueAsString(key, "") == "required")
            ++required;
    return required;
}

// Replaces the session's invites with the record's, so an empty sequence leaves none. The caller
// comes here just when the record has the sequence; otherwise the invites held so far stay.
void ReadInvites(const Brask::ConfigMapping& record, MultiplayerSession& session) {
    session.ClearInvites();
    for (const Brask::Ptr<Brask::Config>& item : record.GetValueAsSeq("invites")) {
        if (!item || !item->IsMap())
            continue;
        InviteData invite;
        invite.userId = item->AsMapping().GetValueAsInt("user_id", 0);
        invite.login = item->AsMapping().GetValueAsString("login", "");
        session.AddInvite(invite);
    }
}

// "slot number" -> login, each a reservation without seat.
void ReadReservations(const Brask::ConfigMapping& record, MultiplayerSession& session) {
    // Adds to the reservations already held: an equal key is overwritten, the others stay. A null
    // value still gives a reservation, with an empty login.
    for (const auto& [key, value] : record.GetValueAsMap("reservations"))
        session.AddReservation(key.getAsInt(), value ? value->AsString() : Brask::String(), -1);
}

void ReadUsers(const Brask::ConfigMapping& record, MultiplayerSession& session) {
    for (const Brask::Ptr<Brask::Config>& item : record.GetValueAsSeq("users")) {
        if (!item || !item->IsMap())
            continue;
        const Brask::ConfigMapping& entry = item->AsMapping();
        const int userId = entry.GetValueAsInt("userID", -1);
        Brask::Ptr<LobbyOnlineAccount> user = session.GetOnlineUserByID(userId);
        // A user already in the session keeps his account object; a new one is added with -1, that
        // is without a seat number. The marks below are then set for known and new users alike.
        if (!user) {
            user = new LobbyOnlineAccount(&entry);
            session.AddOnlineUser(user, -1);
        }
        if (entry.GetValueAsBool("on_turn", false))
            session.AddUserOnTurn(userId);
        if (entry.GetValueAsBool("is_ai", false))
            session.AddAIUser(userId);
        if (entry.GetValueAsBool("left_game", false))
            session.AddLeftUser(userId);
    }
}

} // namespace

void MultiplayerLobbyV2::LoadMultiplayerSessionFromConfig(Brask::Ptr<Brask::ConfigMapping>& record,
                                                          Brask::Ptr<MultiplayerSession>& session, bool) {
    if (!record || !session)
        return;
    const Brask::ConfigMapping& in = *record;
    MultiplayerSession& out = *session;
    // A key missing from the record leaves the session's value as it was, so a partial record can
    // update a held session.
    if (in.HasKey("sessionID"))
        out.SetSessionId(Brask::SessionId(in.GetValueAsInt("sessionID", 0)));
    if (in.HasKey("ownerID"))
        out.SetOwnerId(in.GetValueAsInt("ownerID", 0));
    if (in.HasKey("maxPlayers"))
        out.SetMaxPlayers(in.GetValueAsInt("maxPlayers", 0));
    if (in.HasKey("state"))
        out.SetState(in.GetValueAsInt("state", 0));
    // The longer key wins when a record carries both names.
    if (in.HasKey("sessionName"))
        out.SetName(in.GetValueAsString("sessionName", ""));
    else if (in.HasKey("name"))
        out.SetName(in.GetValueAsString("name", ""));
    if (in.HasMap("settings"))
        out.SetSettings(Brask::Ptr<Brask::ConfigMapping>(&in.GetValue("settings")->AsMapping()));
    if (in.HasKey("status_text"))
        out.SetStatusText(in.GetValueAsString("status_text", ""));
    if (in.HasKey("updated_at"))
        out.SetUpdatedAt(in.GetValueAsLLInt("updated_at", 0));
    if (in.HasKey("created_at"))
        out.SetCreatedAt(in.GetValueAsLLInt("created_at", 0));
    if (in.HasKey("is_live"))
        out.SetLive(in.GetValueAsBool("is_live", false));
    if (in.HasKey("time_for_decision"))
        out.SetDecisionTime(in.GetValueAsLLInt("time_for_decision", 0));
    if (in.HasSeq("invites"))
        ReadInvites(in, out);
    // Counted from the settings the session holds now, so this has to follow SetSettings above. A
    // record without settings is counted from the earlier ones.
    out.SetRequiredPlayers(RequiredFromUserSettings(out.GetSettings().get()));
    if (in.HasMap("reservations"))
        ReadReservations(in, out);
}

// Brings the vector in line with the records: held sessions are updated in place, new ones
// appended, and those the records no longer name dropped. With 5 and 7 held and records for 7 and
// 9, the vector ends as 7, 9, and 7 is still the same object for whoever points to it. Null
// records empty the vector.
void MultiplayerLobbyV2::LoadSessionsFromConfig2Vector(Brask::ConfigSequence* records,
                                                       std::vector<Brask::Ptr<MultiplayerSession>>& sessions,
                                                       MultiplayerSession::SessionType type) {
    std::set<int> seen;
    if (records) {
        for (const Brask::Ptr<Brask::Config>& item : records->GetItems()) {
            if (!item || !item->IsMap())
                continue;
            Brask::Ptr<Brask::ConfigMapping> record(&item->AsMapping());
            const int id = record->GetValueAsInt("sessionID", 0);
            seen.insert(id);
            Brask::Ptr<MultiplayerSession> session;
            for (const Brask::Ptr<MultiplayerSession>& held : sessions)
                if (held && held->GetSessionId().id == id)
                    session = held;
            if (!session) {
                session = new MultiplayerSession();
                sessions.push_back(session);
            }
            // A held session takes the type of this call too, not just a new one.
            session->SetSessionType(type);
            LoadMultiplayerSessionFromConfig(record, session, false);
            if (record->HasSeq("users"))
                ReadUsers(*record, *session);
        }
    }
    // Null entries in the caller's vector go here as well.
    std::erase_if(sessions, [&seen](const Brask::Ptr<MultiplayerSession>& session) {
        return !session || !seen.count(session->GetSessionId().id);
    });
}

} // namespace QOR
