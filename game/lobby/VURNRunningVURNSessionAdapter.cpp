/*
 * Builds the list cards for the signed-in player's sessions. GetComponent takes a new or reused
 * card, reads the session's settings into RunningCardFacts, and fills RunningCardTurn in two
 * steps: FindNameOnTurn finds whom to name, then one walk over the slots sets the seat icons and
 * notes AI, resigned and present players. Only after both steps can the status key, the text
 * colour and the count-down be chosen. Because cards are reused, a part that one session shows
 * must be hidden or reset for the next.
 */
#include "VURNRunningVURNSessionAdapter.h"

#include "BraskBaseScene.h"
#include "QORBMLabel.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNProfile.h"
#include "VURNRunningVURNSessionArea.h"
#include "VURNSessionSeatSettings.h"

#include <algorithm>

namespace VURN {

namespace {

// One past the last index of kSituationKeys; StatusKey answers it before the table is used.
constexpr int kFinalResultsSituation = 8;
// The seats' strip is centred on the card; the unread badge stands left of it.
constexpr float kSeatStripWidth = 279.6f;
// The badge is 74 wide, which leaves a gap of 10 before the strip.
constexpr float kBadgeLeftOfStrip = 84;
const CIwColour kFinishedStatusColour{50, 50, 50, 255};
const CIwColour kFinalResultsColour{0, 172, 0, 255};
const CIwColour kPlainStatusColour{0, 0, 0, 255};

// Status key endings by the game situation, 0 to 7.
const char* const kSituationKeys[] = {"politics-actions", "actions", "bid",   "colonizing",
                                      "pact",             "defense", "event", "war"};

const Brask::ConfigMapping* RunningCardSettings(const QOR::MultiplayerSession& session) {
    Brask::Ptr<Brask::ConfigMapping> settings = session.GetSettings();
    return settings.get(); // the session keeps it
}

// Who the card shows as playing, from the session's live settings.
struct RunningCardFacts {
    SessionSeatSettings seats;
    int turnPlayer = -1;
    int situation = 0;
    GameSession::Speed speed = GameSession::SPEED_ENDLESS;
};

// A session without settings keeps the defaults: turn player -1, situation 0 and no time limit. A
// missing "speed" is read as "unlimited".
RunningCardFacts ReadRunningCardFacts(const QOR::MultiplayerSession& session) {
    RunningCardFacts facts;
    facts.seats = SessionSeatSettings::Read(RunningCardSettings(session));
    if (const Brask::ConfigMapping* settings = RunningCardSettings(session)) {
        facts.turnPlayer = settings->GetValueAsInt("turn_player", -1);
        facts.situation = settings->GetValueAsInt("situation", 0);
        facts.speed = GameSession::GetSpeedFromString(settings->GetValueAsString("speed", "unlimited"));
    }
    return facts;
}

// What the seats tell about the turn.
struct RunningCardTurn {
    Brask::String nameOnTurn;
    bool myTurn = false;
    bool severalOnTurn = false;
    bool aiOnTurn = false;
    bool iResigned = false;
    bool someoneHere = false; // a seated human is in this very session
    // Both seats are indices among the shown icons, with empty slots not counted, and -1 when
    // there is none.
    int aiSeat = -1;
    int mySeat = -1;
    int seated = 0;
};

Brask::String ActiveProfileName() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    return profile ? profile->name : Brask::String();
}

// Step through the users on turn by id: the signed-in player wins, else the
// first known login; a second one met makes several.
void FindNameOnTurn(const QOR::MultiplayerSession& session, int me, RunningCardTurn& turn) {
    for (int id : session.GetUsersOnTurn()) {
        if (id == me) {
            turn.myTurn = true;
            // Replaces a login found earlier in the loop. With no active profile the name becomes
            // empty, and StatusKey then treats the session as having nobody to name, although
            // myTurn is set. severalOnTurn may already be true here, which is why StatusKey also
            // asks for !myTurn.
            turn.nameOnTurn = ActiveProfileName();
            return;
        }
        Brask::Ptr<QOR::LobbyOnlineAccount> user = session.GetOnlineUserByID(id);
        const Brask::String login = user && user->account ? user->account->login : Brask::String();
        if (login.isEmpty())
            continue; // nobody the card could name
        if (turn.nameOnTurn.isEmpty())
            turn.nameOnTurn = login;
        else
            turn.severalOnTurn = true;
    }
}

// The first match wins: a selected card looks selected even when its session is finished or
// locked, and a finished one never shows the lock frame.
const char* FrameFor(const QOR::MultiplayerSession& session, bool selected) {
    if (selected)
        return "lobby/running_session_selected.png";
    if (session.GetSessionType() == QOR::MultiplayerSession::FINISHED)
        return "lobby/running_session_finished.png";
    if (session.IsInLockedState())
        return "lobby/running_session_locked.png";
    return "lobby/running_session.png";
}

// `right`: where the title must end, short of the unread badge.
void ShowTitle(QOR::BMLabel& title, const QOR::MultiplayerSession& session, float v, float right) {
    title.SetPosition(70, 16);
    // The badge's place is kept free: on a narrow card the title ran under it.
    title.SetSize(std::max(std::min(0.28f * v, right - 70), 0.0f), 60);
    title.SetColor(0, 0, 0, 255);
    title.SetHAlign(Brask::TextStyle::H_LEFT);
    title.SetVAlign(Brask::TextStyle::V_MIDDLE);
    title.SetFontSize2Scale(35);
    const Brask::String name = session.GetName();
    // Rich mode would read markup in a session name, so the name is escaped here. The final text
    // below is set in plain mode and therefore starts from the unescaped name.
    title.SetText(Brask::String::escapeHTML(name.c_str()), Brask::TEXT_MODE_RICH);
    if (title.GetTextWidth() > title.GetWidth())
        title.ResizeTextToFitBMLabel();
    Brask::String text = name;
    const Brask::ConfigMapping* settings = RunningCardSettings(session);
    Game* game = GetVURNGame();
    // The age is added only when the settings hold one. For a session "Friday" with age 2 the
    // title is "Friday, ", the text of "age", a space and the text of "age2"; without the tables
    // the word "age" and the bare number stand in.
    if (settings && settings->HasScalar("age") && game) {
        Brask::Ptr<QOR::StringManager> common = game->GetCommonTexts();
        Brask::Ptr<QOR::StringManager> texts = game->GetGTexts();
        const int age = settings->GetValueAsInt("age", 0);
        text.Append(", ");
        text.Append(common ? common->GetText("age") : Brask::String("age"));
        text.Append(" ");
        text.Append(texts ? texts->GetText(Brask::String::Format("age%d", age)) : Brask::String::Format("%d", age));
    }
    title.SetText(text, Brask::TEXT_MODE_PLAIN);
    // With the age the text is longer than the name it was fitted to.
    if (title.GetTextWidth() > title.GetWidth())
        title.ResizeTextToFitBMLabel();
}

// The order of the tests is the priority: a finished session, then final results, then an AI on
// turn with no human in the session, then nobody to name. Only after these does the phase count:
// situation 7 gives "gs-you-war" on the player's own turn and "gs-war" on another's, and situation
// 2 with two others on turn gives "gs-bid-multiple". aiRow is true only for the AI case, and the
// caller uses it to choose the colour.
Brask::String StatusKey(const QOR::MultiplayerSession& session, const RunningCardFacts& facts,
                        const RunningCardTurn& turn, bool almostMyTurn, bool& aiRow) {
    aiRow = false;
    if (session.GetSessionType() == QOR::MultiplayerSession::FINISHED)
        return "gs-game-over";
    if (facts.situation == kFinalResultsSituation)
        return "gs-final-results";
    if (turn.aiOnTurn && !turn.someoneHere) {
        aiRow = true;
        return almostMyTurn ? "gs-almost-your-turn" : "gs-check-the-game";
    }
    if (turn.nameOnTurn.isEmpty())
        return "gs-check-the-game";
    Brask::String key = turn.myTurn ? "gs-you-" : "gs-";
    // Keeps a situation outside the table from reading past its end.
    if (facts.situation >= 0 && facts.situation < int(std::size(kSituationKeys))) {
        if (facts.situation == 2 && turn.severalOnTurn && !turn.myTurn)
            key.Append("bid-multiple");
        else
            key.Append(kSituationKeys[facts.situation]);
    }
    return key;
}

} // namespace

RunningVURNSessionAdapter::RunningVURNSessionAdapter(int userId, const SessionList* sessions, int excluded,
                                                     Brask::BaseScene* owner)
    : excludedSessionId(excluded), scene(owner) {
    SetOnlineUserID(userId);
    if (sessions)
        SetList(sessions);
}

// An interface scale of 0.8 gives 1 - 0.2 / 2 = 0.9, so cards shrink half as much as the rest;
// without a game the result is 1.
float RunningVURNSessionAdapter::GetUIScaleValue() {
    Game* game = GetVURNGame();
    const float s = game ? game->GetUIScaling() : 1.0f;
    return 1 - (1 - s) / 2;
}

// The height is that of the 100-high frame after GetComponent scales it by k, so a change to one
// needs the other: k 0.9 gives 90. The excluded session gets 0, matching its hidden card.
void RunningVURNSessionAdapter::GetComponentSize(int position, float& width, float& height, QOR::Component* parent,
                                                 bool) {
    const float k = GetUIScaleValue();
    const QOR::MultiplayerSession* session = GetSessionOn(position);
    width = (parent ? parent->GetWidth() : 0.0f) * k;
    height = session && session->GetSessionId().id == excludedSessionId ? 0.0f : 100 * k;
}

QOR::Component* RunningVURNSessionAdapter::CreateArea(QOR::Component* view) {
    if (view)
        return view;
    auto* item = new RunningVURNSessionArea();
    item->SetScaleXY(1, -1);
    return item;
}

Brask::Ptr<QOR::Component> RunningVURNSessionAdapter::GetComponent(int position, QOR::Component* view,
                                                                   QOR::Component* parent, bool selected) {
    if (position < 0)
        return Brask::Ptr<QOR::Component>(view);
    QOR::MultiplayerSession* session = GetSessionOn(position);
    if (!session)
        return nullptr;
    // The cast is unchecked: a view passed in must be a card made by CreateArea.
    auto* item = static_cast<RunningVURNSessionArea*>(CreateArea(view));
    Brask::Ptr<QOR::Component> held(item);
    const float k = GetUIScaleValue();
    // The frame is laid out v wide and drawn at scale k, so it spans the parent's width: for a
    // parent of 900 and k 0.9, v is 1000 and 1000 * 0.9 is 900 again.
    const float v = (parent ? parent->GetWidth() : 0.0f) / k;
    item->SetSize(v, 110);
    QOR::Area& frame = *item->background;
    frame.SetBgColor(255, 255, 255, 255);
    frame.SetBgType(QOR::Area::Bg3Patch);
    frame.Set3PatchU(0.4f, 0.6f);
    // A reused card still has the centred pivot and the scale k from the end of its last pass, so
    // both are put back before the layout.
    frame.SetPivot(0, 0);
    frame.SetScaleXY(1, 1);
    frame.SetPosition(0, 0);
    frame.SetSize(v, 100);
    item->session = session;
    if (session->GetSessionId().id == excludedSessionId) {
        item->SetVisible(false);
        return held;
    }
    // A reused card may have been hidden for the excluded session.
    item->SetVisible(true);
    frame.SetTexture(FrameFor(*session, selected));
    // With v 1000 the strip starts at 360.2 and the badge at 276.2, so the title must end at
    // 266.2. It starts at 70 and gets 196.2, less than its usual 280.
    const float stripX = (v - kSeatStripWidth) / 2;
    ShowTitle(*item->nameLabel, *session, v, stripX - kBadgeLeftOfStrip - 10);

    const int me = onlineUserId;
    const RunningCardFacts facts = ReadRunningCardFacts(*session);
    RunningCardTurn turn;
    FindNameOnTurn(*session, me, turn);

    QOR::Area& strip = *item->seatStrip;
    strip.SetSize(kSeatStripWidth, 93.6f);
    strip.SetPosition(stripX, 0);
    const bool running = session->GetSessionType() == QOR::MultiplayerSession::RUNNING &&
                         !session->IsInFinishedState();
    bool turnPlayerSeated = false;
    for (const QOR::LobbySlot& slot : session->GetSlots()) {
        const Brask::OnlineAccount* account = slot.user ? slot.user->account.get() : nullptr;
        // The icon index is the number of accounts met so far, so players close up to the left:
        // with slot 0 empty, the player in slot 1 gets icon 0.
        const size_t i = size_t(turn.seated);
        if (!account) {
            if (i < item->icons.size())
                item->icons[i]->SetVisible(false);
            continue;
        }
        const int id = account->userId;
        const bool mine = id == me;
        const bool inThis = account->sessionId == session->GetSessionId().id;
        const char* status = mine ? "avatars/status_me.png"
                                  : Avatar::GetOnlineStatusTexture(
                                        Brask::BraskOnlineState::OnlineState(account->onlineState), inThis);
        // Comes after the online status because a resignation replaces it, for the signed-in
        // player as well.
        if (facts.seats.resigned.count(id)) {
            status = "avatars/status_resigned.png";
            turn.iResigned = turn.iResigned || mine;
        }
        const bool ai = slot.user->isAI || session->GetAIUsers().count(id) != 0;
        // The signed-in player counts too, so being in the session oneself is enough to turn off
        // the AI status.
        if (!ai && account->onlineState == Brask::BraskOnlineState::IN_SESSION && inThis)
            turn.someoneHere = true;

        PlayerIcon& icon = item->IconAt(i);
        icon.SetVisible(true);
        icon.GetStatus()->SetTexture(status);
        icon.SetPosition(41.6f + 62 * float(i), 46.8f);
        icon.SetSize(52, 52);
        icon.SetThisPlayer(mine);
        const bool onTurn = session->IsUserOnTurn(id);
        icon.GetWait()->SetVisible(onTurn);
        if (onTurn && ai) {
            turn.aiOnTurn = true;
            turn.aiSeat = int(i);
        }
        if (id == facts.turnPlayer) {
            turnPlayerSeated = true;
            item->highlight->SetVisible(running);
            // The highlight copies the icon's position directly, which works because both have a
            // centred pivot.
            item->highlight->SetPosition(icon.GetX(), icon.GetY());
            item->highlight->SetSize(icon.GetWidth(), 100);
            // With a single player on turn the highlight's seat is enough; the wait mark stays
            // only to tell several apart. This must follow the SetVisible(onTurn) above, which
            // would show it again.
            if (session->GetUsersOnTurn().size() <= 1)
                icon.GetWait()->SetVisible(false);
        }
        const auto leader = facts.seats.leaders.find(id);
        // Only the player's own icon gets a leader picture; the others get an empty name, which
        // also clears one left from a reused card.
        icon.SetLeader(mine && leader != facts.seats.leaders.end() && !leader->second.isEmpty()
                           ? Avatar::GetAvatarFileForLeader(leader->second)
                           : Brask::String());
        if (mine)
            turn.mySeat = int(i);
        ++turn.seated;
    }
    // No stale highlight from the card's previous session.
    if (facts.turnPlayer == -1 || !turnPlayerSeated)
        item->highlight->SetVisible(false);
    for (size_t i = size_t(turn.seated); i < item->icons.size(); ++i)
        item->icons[i]->SetVisible(false);

    // True when the AI on turn sits directly before the player, wrapping round: with four seated,
    // seat 3 comes before seat 0. The aiOnTurn test is needed because without an AI aiSeat is -1,
    // which equals mySeat - 1 for a player in seat 0. It needs the finished loop, since seated is
    // complete only then.
    const bool almostMyTurn =
        turn.mySeat >= 0 && !turn.iResigned && turn.aiOnTurn &&
        (turn.aiSeat == turn.mySeat - 1 || (turn.mySeat == 0 && turn.aiSeat == turn.seated - 1));
    bool aiRow = false;
    const Brask::String key = StatusKey(*session, facts, turn, almostMyTurn, aiRow);
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetGTexts() : nullptr;
    QOR::BMLabel& label = *item->statusLabel;
    // Plain text: a login shows as it was typed.
    label.SetText(texts ? texts->Msg(key, turn.nameOnTurn) : key, Brask::TEXT_MODE_PLAIN);

    QOR::BMLabel& badge = *item->chatCountLabel;
    badge.SetSize(74, 74);
    badge.SetPosition(strip.GetX() - kBadgeLeftOfStrip, 13);
    badge.SetTexture("common/lobby_chat_notif.png");
    badge.SetBgType(QOR::Area::BgImage);
    badge.SetColor(0, 0, 0, 255);
    badge.SetHAlign(Brask::TextStyle::H_CENTER);
    badge.SetVAlign(Brask::TextStyle::V_TOP);
    badge.SetFontSize2Scale(45);
    badge.SetTextAutoresizing(false);
    const int unread = session->GetUnseenChatCount();
    badge.SetText(Brask::String::Format("%d", unread).c_str());
    badge.SetVisible(unread != 0);

    Brask::Ptr<QOR::LobbyOnlineAccount> mine = session->GetOnlineUserByID(me);
    // timerDue includes mine not being null, and the later uses of mine rely on that. A locked
    // session hides the count-down, but its text colour still follows timerDue.
    const bool timerDue = turn.myTurn && facts.speed != GameSession::SPEED_ENDLESS && mine;
    const bool timerShown = timerDue && !session->IsInLockedState();
    // Both layouts end at v - 70. With v 1000 the label runs from 740 to 930 beside a count-down,
    // which takes 585 to 735, and from 580 to 930 without one.
    if (timerShown) {
        label.SetPosition(0.64f * v + 100, 16);
        label.SetSize(0.36f * v - 170, 60);
    } else {
        label.SetPosition(0.64f * v - 60, 16);
        label.SetSize(0.36f * v - 10, 60);
    }

    // Same priority as in StatusKey for finished and final results, but the player's own turn is
    // tested before aiRow. Red means the normal time is used up and the reserve is running.
    CIwColour colour = kPlainStatusColour;
    if (session->GetSessionType() == QOR::MultiplayerSession::FINISHED)
        colour = kFinishedStatusColour;
    else if (facts.situation == kFinalResultsSituation)
        colour = kFinalResultsColour;
    else if (turn.myTurn)
        colour = timerDue && mine->GetTimeoutIn() <= 0 ? RunningVURNSessionArea::kReserveColour
                                                        : RunningVURNSessionArea::kTimerColour;
    else if (turn.nameOnTurn.isEmpty() || aiRow)
        colour = RunningVURNSessionArea::kTimerColour;
    label.SetColor(colour);
    label.SetFontSize2Scale(32);
    label.SetMultiline(Brask::TextStyle::SINGLE_LINE);
    label.SetHAlign(Brask::TextStyle::H_RIGHT);
    label.SetVAlign(Brask::TextStyle::V_MIDDLE);
    label.SetTextAutoresizing(true);
    // Measured last, because the width depends on the text, the font size and the label's size set
    // above.
    if (label.GetTextWidth() > label.GetWidth())
        label.ResizeTextToFitBMLabel();

    QOR::CountDownTimer& timer = *item->timer;
    QOR::CountDownTimerLabel& timerLabel = *item->timerLabel;
    if (timerShown) {
        timer.undefined = false;
        const int64_t t = mine->GetTimeoutIn(), r = mine->GetTimeReserve();
        timer.SetSecondsForReserve(r);
        // With 40 left and a reserve of 600 the normal time counts from 40; at 0 or below the
        // reserve counts from 600 instead.
        if (t >= 1)
            timer.SetSecondsForNonReserveCountDown(t);
        else
            timer.SetSecondsForReserveCountDown(r);
        timer.ticking = true;
        timer.SetVisible(true);
        timerLabel.SetFontSize2Scale(38);
        timerLabel.SetTextAutoresizing(true);
        timerLabel.SetPosition(label.GetX() - 155, label.GetY() + 4);
        timerLabel.SetSize(150, label.GetHeight());
        timerLabel.SetHAlign(Brask::TextStyle::H_LEFT);
        timerLabel.SetVAlign(Brask::TextStyle::V_MIDDLE);
    } else {
        // Stops a count-down that a reused card may still be running for its previous session.
        timer.SetVisible(false);
        timer.ticking = false;
    }

    // The frame is scaled about its centre only now, after its children were placed in unscaled
    // units.
    frame.SetPivot(0.5f, 0.5f);
    frame.SetPosition(v / 2, item->GetHeight() / 2);
    frame.SetScaleXY(k, k);
    return held;
}

} // namespace VURN
