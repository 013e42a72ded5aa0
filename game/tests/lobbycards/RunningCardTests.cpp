// The running sessions' cards: the status line (whose turn, which phase,
// its colour), the count-down of my own turn, the seats with their badges,
// leader and highlight, the unread-chat badge, the game left out of the
// pause menu's list, the settings the running game writes when they are
// malformed, and a tap on a seat opening that player's profile.
#include "LobbyCardsWorld.h"

#include "QORBMLabel.h"
#include "QORChatGroup.h"
#include "VURNRunningVURNSessionAdapter.h"
#include "VURNRunningVURNSessionArea.h"

#include <array>

namespace {

using LobbyCardsTest::kMe;

// Describes a running three-player game as a YAML record, has the adapter make a card of it and
// compares the card with the texts, colours and pictures expected. Record supplies the fixed
// players and seats, each test splices in what differs per player or in the settings, and CardOf
// turns the result into a single-session list and a card. Expected status lines come from the
// game's own text tables by key, so the tests pin the choice of text and not its wording. The last
// two tests cover leaving a game out of the list and a tap on a seat.
const CIwColour kBlue{72, 130, 179, 255};
const CIwColour kRed{200, 0, 0, 255};
const CIwColour kBlack{0, 0, 0, 255};

using Seats = std::array<std::string, 3>;

// A record of a running game: me (2001) in seat 0, cid (3001) and dan
// (3002) after me; `users` adds to each user's entry, in that order.
std::string Record(const std::string& settings, const Seats& users, const std::string& extra = "") {
    // Each user's addition lands just before that entry's closing brace, so it must start with ",
    // ". It may repeat a key already written, such as online_state or login; the tests that do so
    // count on the later value taking effect. The extra text goes after the slots in the same way.
    return "{sessionID: 40, sessionName: Rome, ownerID: 2001, maxPlayers: 3, settings: " + settings +
           ", users: [{userID: 2001, login: ann, online_state: in_session, sessionID: 40" + users[0] +
           "}, {userID: 3001, login: cid, online_state: in_lobby" + users[1] +
           "}, {userID: 3002, login: dan, online_state: offline" + users[2] +
           "}], slots: [{id: 0, user_id: 2001}, {id: 1, user_id: 3001}, {id: 2, user_id: 3002}]" + extra + "}";
}

const Seats kNobody = {"", "", ""};
// Time is left both for the turn and in the reserve, so a count-down made from this must start
// from 600 and not from 3600.
const Seats kMine = {", on_turn: true, timeout_in_seconds: 600, time_reserve: 3600", "", ""};

class RunningCards : public LobbyCardsTest::World {
protected:
    VURN::RunningVURNSessionArea* Card(int position = 0, QOR::Component* recycled = nullptr, bool selected = false) {
        adapter.SetList(&sessions);
        view = adapter.GetComponent(position, recycled, list.get(), selected);
        return static_cast<VURN::RunningVURNSessionArea*>(view.get());
    }
    // Replaces the whole list with this one session and makes a new card without recycling. The
    // card from an earlier call loses the fixture's reference, so don't use an old pointer after
    // calling this again.
    VURN::RunningVURNSessionArea* CardOf(const std::string& record,
                                         QOR::MultiplayerSession::SessionType type = QOR::MultiplayerSession::RUNNING) {
        sessions.clear();
        AddSession(record, type);
        return Card();
    }
    static std::string Status(VURN::RunningVURNSessionArea& card) { return card.statusLabel->GetText(); }
    std::string Text(const char* key, const char* name = "") { return GameText(key, name).c_str(); }

    // The third argument is the id of a session to leave out; -1 matches none of the records here.
    VURN::RunningVURNSessionAdapter adapter{kMe, nullptr, -1, nullptr};
    Brask::Ptr<QOR::Component> view;
};

TEST_F(RunningCards, TheStatusLineSaysWhoseTurnItIsAndInWhichPhase) {
    const Seats cidOnTurn = {"", ", on_turn: true", ""};
    const Seats twoOthers = {"", ", on_turn: true", ", on_turn: true"};
    const Seats meAndCid = {kMine[0], ", on_turn: true", ""};
    // Situation 9 has no phase text and leaves the bare key "gs-". With two others on turn the
    // "-multiple" text is used with the first one's name. In the last row cid is still marked as
    // on turn, but a finished session says the game is over whatever the record's situation is.
    const struct {
        const char* settings;
        const Seats* users;
        QOR::MultiplayerSession::SessionType type;
        const char* key;
        const char* name;
        CIwColour colour;
    } cases[] = {
        {"{}", &kNobody, QOR::MultiplayerSession::RUNNING, "gs-check-the-game", "", kBlue},
        {"{situation: 1}", &cidOnTurn, QOR::MultiplayerSession::RUNNING, "gs-actions", "cid", kBlack},
        {"{situation: 9}", &cidOnTurn, QOR::MultiplayerSession::RUNNING, "gs-", "cid", kBlack},
        {"{situation: 2}", &twoOthers, QOR::MultiplayerSession::RUNNING, "gs-bid-multiple", "cid", kBlack},
        {"{situation: 2}", &meAndCid, QOR::MultiplayerSession::RUNNING, "gs-you-bid", "Ann", kBlue},
        {"{situation: 0}", &kMine, QOR::MultiplayerSession::RUNNING, "gs-you-politics-actions", "Ann", kBlue},
        {"{situation: 8}", &cidOnTurn, QOR::MultiplayerSession::RUNNING, "gs-final-results", "cid", {0, 172, 0, 255}},
        {"{situation: 1}", &cidOnTurn, QOR::MultiplayerSession::FINISHED, "gs-game-over", "cid", {50, 50, 50, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        VURN::RunningVURNSessionArea* card = CardOf(Record(c.settings, *c.users), c.type);
        EXPECT_EQ(Status(*card), Text(c.key, c.name));
        EXPECT_EQ(card->statusLabel->GetTextColor(), c.colour);
        EXPECT_FALSE(card->timerLabel->IsVisible()) << "endless speed: no count-down";
    }
}

// The three rows follow one turn: without a time limit there is no count-down, with 600 seconds
// left the timer shows those in blue, and with 0 left it goes over to the reserve of 3600 and the
// line turns red.
TEST_F(RunningCards, MyTurnCountsDownTheTimeAndThenTheReserveInRed) {
    const Seats spent = {", on_turn: true, timeout_in_seconds: 0, time_reserve: 3600", "", ""};
    const struct {
        const char* speed;
        const Seats* users;
        bool timer;
        bool reserve;
        long long seconds;
        CIwColour colour;
    } cases[] = {
        {"unlimited", &kMine, false, false, 0, kBlue},
        {"asyncStandard", &kMine, true, false, 600, kBlue},
        {"asyncStandard", &spent, true, true, 3600, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " reserve " << c.reserve);
        VURN::RunningVURNSessionArea* card =
            CardOf(Record(std::string("{situation: 1, speed: ") + c.speed + "}",
                        *c.users));
        // The card's width in unscaled units, in which the label positions below are given.
        const float v = 1200 / VURN::RunningVURNSessionAdapter::GetUIScaleValue();
        EXPECT_EQ(Status(*card), Text("gs-you-actions"));
        EXPECT_EQ(card->statusLabel->GetTextColor(), c.colour);
        EXPECT_EQ(card->timerLabel->IsVisible(), c.timer);
        // The timer pushes the status label 160 to the right and takes 160 off its width, so the
        // right edge stays put: 0.64v - 60 + 0.36v - 10 and 0.64v + 100 + 0.36v - 170 both come to
        // v - 70.
        EXPECT_FLOAT_EQ(card->statusLabel->GetX(), c.timer ? 0.64f * v + 100 : 0.64f * v - 60);
        EXPECT_FLOAT_EQ(card->statusLabel->GetWidth(), c.timer ? 0.36f * v - 170 : 0.36f * v - 10);
        if (!c.timer)
            continue;
        EXPECT_EQ(card->timer->IsInReserve(), c.reserve);
        // The count-down follows a running clock, so a slow run may already have lost a second or
        // two.
        EXPECT_NEAR(double(card->timer->GetSeconds()), double(c.seconds), 2);
        EXPECT_FLOAT_EQ(card->timerLabel->GetX(), card->statusLabel->GetX() - 155);
    }
}

// The order of seats wraps round: after dan in the last seat comes seat 0, which is mine. The
// additions for seat 0 repeat online_state and sessionID to override the values Record writes,
// moving me out of session 40 or leaving me in it.
TEST_F(RunningCards, AComputerOnTurnRightBeforeMeIsAlmostMyTurn) {
    // dan (seat 2, the last) is a computer on turn; I sit in seat 0.
    const Seats aiOnTurn = {", online_state: in_lobby, sessionID: -1", "", ", on_turn: true, is_ai: true"};
    // The players' entries are the same as in the first row; what makes me resigned is the
    // "resigned" setting in the second row, a JSON list held in a string.
    const Seats iResigned = {aiOnTurn[0], "", aiOnTurn[2]};
    // With somebody present in session 40 itself, the card names the computer on turn as it would
    // any player.
    const Seats someoneHere = {", online_state: in_session, sessionID: 40", "", aiOnTurn[2]};
    const struct {
        const char* settings;
        const Seats* users;
        const char* key;
        const char* name;
    } cases[] = {
        {"{situation: 1}", &aiOnTurn, "gs-almost-your-turn", ""},
        {"{situation: 1, resigned: '[2001]'}", &iResigned, "gs-check-the-game", ""},
        {"{situation: 1}", &someoneHere, "gs-actions", "dan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        VURN::RunningVURNSessionArea* card = CardOf(Record(c.settings, *c.users));
        EXPECT_EQ(Status(*card), Text(c.key, c.name));
    }
}

TEST_F(RunningCards, SeatsShowBadgesTheWaitMarkerTheHighlightAndMyLeader) {
    const Seats users = {"", ", on_turn: true", ""};
    // Leaders and resignations are JSON texts inside YAML strings, hence the two levels of quotes.
    // cid has a leader too, so that the test can show it stays off his icon.
    VURN::RunningVURNSessionArea* card = CardOf(
        Record("{situation: 1, turn_player: 3001, age: 2, resigned: '[3002]', "
             "leaders: '{\"2001\": \"SAVETTE_OF_VELLOR\", \"3001\": \"WELMAR_TEMRIC\"}'}",
             users));
    ASSERT_GE(card->icons.size(), 3u);
    // dan is recorded as offline as well as resigned, and the resigned badge must win.
    const char* const badges[] = {"avatars/status_me.png", "avatars/status_orange.png", "avatars/status_resigned.png"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        VURN::PlayerIcon& icon = *card->icons[i];
        EXPECT_TRUE(icon.IsVisible());
        EXPECT_EQ(icon.GetStatus()->GetTexture(), Picture(badges[i]));
        // Icons stand 62 apart from 41.6, so the third is at 41.6 + 124 = 165.6.
        EXPECT_FLOAT_EQ(icon.GetX(), 41.6f + 62 * float(i));
        EXPECT_EQ(icon.GetLeader()->IsVisible(), i == 0) << "a leader only on my own icon";
        EXPECT_EQ(icon.GetThisMarker()->IsVisible(), i == 0);
        EXPECT_FALSE(icon.GetWait()->IsVisible()) << "one on turn: the highlight says it";
    }
    EXPECT_EQ(card->icons[0]->GetFrame()->GetTexture(), Picture("lobby/player_slot_this.png"));
    EXPECT_FLOAT_EQ(card->icons[0]->GetFrame()->GetWidth(), 52 * 1.13f);
    EXPECT_EQ(card->icons[0]->GetLeader()->GetTexture(), Picture("avatars/common/SAVETTE_OF_VELLOR.png"));
    EXPECT_TRUE(card->highlight->IsVisible());
    // The highlight goes by turn_player, here 3001, who sits in seat 1.
    EXPECT_FLOAT_EQ(card->highlight->GetX(), card->icons[1]->GetX());
    EXPECT_EQ(std::string(card->nameLabel->GetText()), "Rome, " + std::string(game->GetCommonTexts()->GetText("age").c_str()) +
                                                         " " + game->GetGTexts()->GetText("age2").c_str());

    // The same card for a finished game: no highlight, the finished frame.
    sessions.clear();
    AddSession(Record("{situation: 1, turn_player: 3001}", users), QOR::MultiplayerSession::FINISHED);
    // Recycling must give back the same object, since the checks below go on reading it through
    // the old pointer.
    ASSERT_EQ(Card(0, view.get()), card);
    EXPECT_FALSE(card->highlight->IsVisible());
    EXPECT_EQ(card->background->GetTexture(), Picture("lobby/running_session_finished.png"));
    // The second record names no leaders, so the picture set by the first one has to disappear.
    EXPECT_FALSE(card->icons[0]->GetLeader()->IsVisible());
}

TEST_F(RunningCards, MalformedLiveSettingsAreIgnored) {
    // The first row swaps the two shapes, a list for the leaders and a mapping with my id as key
    // for the resignations; neither may count. Then come text that is not JSON and bare values
    // where a container is expected. The last row is well formed but names no leader and nobody
    // resigned.
    const char* const settings[] = {
        "{leaders: '[2001]', resigned: '{\"2001\": 1}'}",
        "{leaders: 'not json', resigned: '[[[['}",
        "{leaders: '12', resigned: '\"2001\"'}",
        "{leaders: '{\"2001\": \"NONE\"}', resigned: '[]'}",
    };
    for (const char* each : settings) {
        SCOPED_TRACE(each);
        VURN::RunningVURNSessionArea* card = CardOf(Record(each, kMine));
        EXPECT_EQ(card->icons[0]->GetStatus()->GetTexture(), Picture("avatars/status_me.png")) << "not resigned";
        EXPECT_EQ(Status(*card), Text("gs-you-politics-actions"));
    }
}

// The second login in cid's entry replaces the first. Were "<b>" taken as a tag, its three
// characters would be missing from the glyph count.
TEST_F(RunningCards, TheNameOnTurnShowsAsTyped) {
    const Seats users = {"", ", on_turn: true, login: '<b>x&'", ""};
    VURN::RunningVURNSessionArea* card = CardOf(Record("{situation: 1}", users));
    EXPECT_EQ(Status(*card), Text("gs-actions", "<b>x&"));
    // The glyph count is read from the laid-out text, so the layout must be brought up to date
    // first.
    card->statusLabel->GetTextObject()->RebuildIfNecessary();
    const std::string expected = Text("gs-actions", "<b>x&");
    EXPECT_EQ(card->statusLabel->GetTextObject()->GetRenderableGlyphs(), expected.size())
        << "no character taken as markup";
}

TEST_F(RunningCards, TheUnreadBadgeAndTheGameLeftOut) {
    for (int unread : {0, 12}) {
        SCOPED_TRACE(unread);
        sessions.clear();
        Brask::Ptr<QOR::MultiplayerSession> session = AddSession(Record("{}", kNobody), QOR::MultiplayerSession::RUNNING);
        Brask::Ptr<QOR::ChatGroup> group(new QOR::ChatGroup(40));
        group->SetStoredUnseenCount(unread);
        // The group has to be attached before the card is made, because the badge is filled in at
        // that moment.
        session->SetChatGroup(group);
        VURN::RunningVURNSessionArea* card = Card();
        EXPECT_EQ(card->chatCountLabel->IsVisible(), unread != 0);
        if (unread) {
            EXPECT_STREQ(card->chatCountLabel->GetText(), "12");
        }
        EXPECT_FLOAT_EQ(card->chatCountLabel->GetX(), card->seatStrip->GetX() - 84);
    }
    const float k = VURN::RunningVURNSessionAdapter::GetUIScaleValue();
    // The session left by the loop above has id 40. Excluding -1 keeps it at full height;
    // excluding 40 takes its height to 0 and hides its card, while the width stays as it was.
    const struct {
        int excluded;
        float height;
    } cases[] = {{-1, 100 * k}, {40, 0}};
    for (const auto& c : cases) {
        VURN::RunningVURNSessionAdapter pause(kMe, &sessions, c.excluded, nullptr);
        float width = 0, height = 0;
        pause.GetComponentSize(0, width, height, list.get(), false);
        EXPECT_FLOAT_EQ(width, 1200 * k);
        EXPECT_FLOAT_EQ(height, c.height);
        EXPECT_EQ(pause.GetComponent(0, nullptr, list.get(), false)->IsVisible(), c.excluded < 0);
    }
}

// A seat belongs to its card: a tap on it opens no profile but goes to the
// card, whose list selects the session.
TEST_F(RunningCards, ATapOnASeatOpensNoProfile) {
    VURN::RunningVURNSessionArea* card = CardOf(Record("{}", kNobody));
    // The card must hang in the list on the scene for a tap to reach it; the frames that follow
    // run before the icon's centre is measured.
    list->Add(Brask::RefCountedPtr<QOR::Component>(card), 600, 200);
    Frames(2);
    const CIwFVec2 at = CentreOf(*card->icons[1]);
    Tap(at.x, at.y);
    EXPECT_TRUE(Game().shownProfiles.empty());
}

} // namespace
