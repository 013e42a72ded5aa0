// The game's session detail opened by a click on a session of the lobby's
// lists: its setting buttons, the replay and load buttons, the seats of a
// game in progress (colours, leaders, resigned and computer players), the
// setting and seat tooltips and the kick question; this device's player
// shown online, and the start mode gone once a game under the detail
// starts.
#include "CreateSessionWorld.h"

#include "QORLobbyMessages.h"
#include "TextLegibility.h"
#include "VURNAvatar.h"
#include "VURNGameSession.h"
#include "VURNSettingsButton.h"

#include <algorithm>

namespace {

// Hands session records, written as loose JSON text, to the lobby as the server's lists, clicks a
// session's row and checks the detail that opens. OpenDetail looks for the row among the list's
// current views, so the record must have arrived and frames must have run before it is called. The
// checks then read the detail's widgets, or click them and look at the tooltip, question, event
// log or sent messages that follow. The lobby and its lists are shared state, so tests that need a
// fresh lobby for each table row rebuild the whole world in between.
class Detail : public CreateSessionTest::World {
protected:
    // A session of four seats: "me" (red) in seat `mySeat`, the others
    // 11 (blue), 12 (green) and 13 (a computer player, yellow).
    static std::string Game(int id, int owner, int mySeat, const std::string& settings) {
        // The users are listed apart from the seats, with me in front of these three. Who sits
        // where is said by the slots alone, so what a test finds in seat 0 depends on mySeat and
        // not on this order.
        const char* others[] = {"{userID: 11, login: bob, color: blue}", "{userID: 12, login: cid, color: green}",
                                "{userID: 13, login: '#AI1M', color: yellow, is_ai: true}"};
        // Has to hold the ids of the records above, because a slot refers to its player by id.
        const int otherIds[] = {11, 12, 13};
        std::string users = "{userID: 1001, login: me, color: red}", slots;
        int other = 0;
        for (int seat = 0; seat < 4; ++seat) {
            const int user = seat == mySeat ? GameLobbyTest::kMe : otherIds[other++];
            slots += (seat ? ", " : "") + std::string("{id: ") + std::to_string(seat) + ", name: s" +
                     std::to_string(seat) + ", user_id: " + std::to_string(user) + "}";
        }
        for (const char* each : others)
            users += std::string(", ") + each;
        // The settings go between the braces as they are, so the caller writes "key: value" pairs
        // and quotes whatever needs it, as in resigned: '[11]'. The state is 1 for every game made
        // here.
        return "{sessionID: " + std::to_string(id) + ", sessionName: 'Duel " + std::to_string(id) +
               "', ownerID: " + std::to_string(owner) + ", maxPlayers: 4, state: 1, users: [" + users +
               "], slots: [" + slots + "], settings: {" + settings + "}}";
    }
    // The lobby with one running game of the server's list, its detail
    // opened by a click.
    VURN::VURNSessionDetail* OpenRunning(int id, const std::string& record) {
        ReceiveLists("", record);
        VURN::MultiplayerLobbyV2& scene = Open();
        ReceiveLists("", record);
        Frames(5);
        // A failed lookup gives null, so callers assert on the result before they use it.
        return OpenDetail(scene.GetRunningList(), id);
    }
    VURN::Avatar& SeatAvatar(VURN::VURNSessionDetail& detail, size_t seat) {
        // The cast is unchecked and the pointer is dereferenced at once: the seat must be below
        // GetRowCount() and its avatar must be the game's own kind.
        return static_cast<VURN::Avatar&>(*detail.GetSeatAvatar(seat));
    }
    std::string TooltipTitle(VURN::VURNSessionDetail& detail) {
        // Before a tooltip is shown there may be no adapter. The guard lets such a case fail in
        // the caller's comparison instead of crashing on a null pointer.
        return detail.GetTooltipAdapter() ? detail.GetTooltipAdapter()->GetItem(0).title.c_str() : "";
    }
};

TEST_F(Detail, TheSettingsShowAsButtonsAndAFinishedGameOffersItsReplay) {
    const std::string settings = "rules_events: boardgame, card_set: mix, speed: asyncFaster";
    struct Row {
        const char* name;
        int id;
        bool finished;
    };
    // Both records carry state 1, so game 22 counts as finished because it comes in the third
    // list. The lobby shows running and finished games in one list, which is why both rows are
    // opened from GetRunningList().
    ReceiveLists("", Game(21, 11, 0, settings), Game(22, 11, 0, settings));
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists("", Game(21, 11, 0, settings), Game(22, 11, 0, settings));
    Frames(5);
    for (const Row& row : {Row{"running", 21, false}, Row{"finished", 22, true}}) {
        SCOPED_TRACE(row.name);
        VURN::VURNSessionDetail* detail = OpenDetail(scene.GetRunningList(), row.id);
        ASSERT_NE(nullptr, detail);
        EXPECT_EQ(3u, detail->GetSettingsBox()->GetChildren().size()) << "no start mode once the game runs";
        EXPECT_EQ(Common("rules_tabletop"), detail->GetRulesButton()->GetText().c_str());
        EXPECT_EQ(Common("card_set_mix"), detail->GetCardSetButton()->GetText().c_str());
        EXPECT_EQ(Common("speed_async_faster"), detail->GetSpeedButton()->GetText().c_str());
        // A button without a parent is not part of the screen at all, which is stronger than being
        // hidden.
        EXPECT_EQ(nullptr, detail->GetDropButton()->GetParent()) << "dropping is never offered";
        EXPECT_TRUE(detail->GetLoadButton()->IsVisible());
        EXPECT_EQ(row.finished, detail->GetReplayButton()->IsVisible());
        if (row.finished) {
            QOR::UITextButton& replay = *detail->GetReplayButton();
            QOR::UITextButton& load = *detail->GetLoadButton();
            EXPECT_FLOAT_EQ(detail->GetWidth() / 2, replay.GetX()) << "the replay is centred";
            // The two buttons are compared by their edges on the screen: the centre plus or minus
            // half of the scaled width. A button centred at 500, 200 wide and scaled by 0.5, would
            // reach from 450 to 550.
            EXPECT_GT(load.GetWorldPosOfCenter2().x - load.GetWidth() * load.GetScaleX() / 2,
                      replay.GetWorldPosOfCenter2().x + replay.GetWidth() * replay.GetScaleX() / 2)
                << "load to the replay's right";
        }
        TapOn(detail->GetSpeedButton());
        EXPECT_EQ(Common("speed_async_faster"), TooltipTitle(*detail)) << "a setting button shows its tooltip";
        // Puts the tooltip away before the next round clicks another row of the list.
        PressBack();
    }
}

TEST_F(Detail, TheSeatsOfAGameInProgressShowColoursLeadersAndResignedPlayers) {
    struct Row {
        const char* name;
        std::string settings;
        bool aiMarked;
        bool bobDimmed;
    };
    // The computer player loses its mark as soon as the resigned setting is a list, even an empty
    // one; a missing setting or an object in its place leaves the mark on. Only a list that holds
    // 11 dims bob.
    const Row rows[] = {
        {"no resigned list", "speed: asyncStandard", true, false},
        {"an empty resigned list", "resigned: '[]'", false, false},
        {"bob resigned", "resigned: '[11]'", false, true},
        {"a resigned list that is no list", "resigned: '{\"11\": 1}'", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ReceiveLists("", Game(31, 11, 2, row.settings));
        VURN::MultiplayerLobbyV2& scene = Open();
        ReceiveLists("", Game(31, 11, 2, row.settings));
        Frames(5);
        VURN::VURNSessionDetail* detail = OpenDetail(scene.GetRunningList(), 31);
        ASSERT_NE(nullptr, detail);
        ASSERT_EQ(4u, detail->GetRowCount());
        EXPECT_EQ(row.aiMarked, SeatAvatar(*detail, 3).IsShownAsAI());
        // Dimming halves the avatar's alpha, 255 to 127, and leaves the other seats out of this
        // check.
        EXPECT_EQ(row.bobDimmed ? 127 : 255, SeatAvatar(*detail, 0).GetColor().a);
        // My colour first, the others in seat order, as the game seats them.
        const std::vector<Brask::Color> colours = VURN::GameSession::GetPlayerColors(
            {Brask::COLOR_RED, Brask::COLOR_BLUE, Brask::COLOR_GREEN, Brask::COLOR_YELLOW});
        // The expected colours come from the game's own function, so this checks that the detail
        // and the game agree. Its results follow the order of the colours passed in: index 0 is me
        // in seat 2, index 1 is bob in seat 0, index 2 is cid in seat 1 and index 3 is the
        // computer player in seat 3.
        EXPECT_EQ(colours[0], SeatAvatar(*detail, 2).GetAvatarColor()) << "my seat 3 of 4 takes the first colour";
        EXPECT_EQ(colours[1], SeatAvatar(*detail, 0).GetAvatarColor());
        EXPECT_EQ(colours[3], SeatAvatar(*detail, 3).GetAvatarColor());
        // Each row starts in a new world, so no session or open detail is carried over. SetUp
        // comes last because the test framework calls TearDown once more after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(Detail, AnOpenGameShowsItsStartModeAndTheOwnersSeatTooltip) {
    const std::string open = Record(41, "Open one", 11, ", settings: {card_set: rebalanced, speed: liveBlitz}");
    ReceiveLists(open, "");
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists(open, "");
    Frames(5);
    VURN::VURNSessionDetail* detail = OpenDetail(scene.GetOpenList(), 41);
    ASSERT_NE(nullptr, detail);
    ASSERT_NE(nullptr, detail->GetStartModeButton());
    // The start mode is the fourth button, beside the rules, cards and speed that a running game
    // keeps.
    EXPECT_EQ(4u, detail->GetSettingsBox()->GetChildren().size());
    // The record names a card set and a speed but no rules, so this text is the fallback.
    EXPECT_EQ(Common("rules_digital"), detail->GetRulesButton()->GetText().c_str()) << "digital by default";
    EXPECT_FALSE(detail->GetReplayButton()->IsVisible());
    EXPECT_EQ(nullptr, detail->GetDropButton()->GetParent());
    EXPECT_TRUE(detail->GetJoinButton()->IsVisible());
    EXPECT_EQ(LobbyText("session_join"), detail->GetJoinButton()->GetText().c_str());
    ASSERT_GE(detail->GetRowCount(), 2u);
    TapOn(detail->GetSeatButton(0));
    EXPECT_EQ(LobbyText("owner_tooltip"), TooltipTitle(*detail));
    // The same detail is used again below, so the back key may close the tooltip only.
    PressBack();
    TapOn(detail->GetSeatButton(1));
    EXPECT_EQ(Common("slot_type_required"), TooltipTitle(*detail)) << "a free seat of a required player";
}

TEST_F(Detail, TheKickQuestionShowsTheLoginAsText) {
    // The owner 1001 is this device's player, which the kick button depends on, and the login of
    // player 77 contains markup on purpose.
    const std::string open = "{sessionID: 51, sessionName: 'Mine', ownerID: 1001, maxPlayers: 2, state: 0,"
                             " users: [{userID: 1001, login: me}, {userID: 77, login: '<b>x</b>'}],"
                             " slots: [{id: 0, name: a, user_id: 1001}, {id: 1, name: b, user_id: 77}]}";
    ReceiveLists(open, "");
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists(open, "");
    Frames(5);
    VURN::VURNSessionDetail* detail = OpenDetail(scene.GetOpenList(), 51);
    ASSERT_NE(nullptr, detail);
    TapOn(detail->GetSeatButton(1));
    ASSERT_TRUE(detail->GetKickButton()->IsVisible()) << "the owner may remove another player";
    EXPECT_EQ(LobbyText("kick_player"), detail->GetKickButton()->GetText().c_str());
    TapOn(detail->GetKickButton());
    QOR::ConfirmDialog* question = detail->GetKickDialog();
    ASSERT_NE(nullptr, question);
    const std::string text = question->GetQuestion()->GetText().c_str();
    // The login has to arrive escaped. If it were put in as markup, the text would hold a raw tag
    // and this search would find nothing.
    EXPECT_NE(std::string::npos, text.find("&lt;b&gt;x")) << text;
    EXPECT_LT(question->GetNoButton()->GetX(), question->GetYesButton()->GetX()) << "no on the left";
    EXPECT_FLOAT_EQ(200, question->GetYesButton()->GetWidth());
    // The tag is looked for after the answer, since the click on the kick button only opens the
    // question.
    TapOn(question->GetYesButton());
    EXPECT_TRUE(Tagged("LOOK")) << "the kick is tagged";
}

// The profile button of a seat's tooltip opens the player's profile and
// tags it once, by the kind of session.
TEST_F(Detail, TheProfileButtonIsTaggedOnce) {
    const std::string open = "{sessionID: 52, sessionName: 'Mine', ownerID: 1001, maxPlayers: 2, state: 0,"
                             " users: [{userID: 1001, login: me}, {userID: 77, login: ann}],"
                             " slots: [{id: 0, name: a, user_id: 1001}, {id: 1, name: b, user_id: 77}]}";
    ReceiveLists(open, "");
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists(open, "");
    Frames(5);
    VURN::VURNSessionDetail* detail = OpenDetail(scene.GetOpenList(), 52);
    ASSERT_NE(nullptr, detail);
    TapOn(detail->GetSeatButton(1));
    ASSERT_TRUE(detail->GetProfileButton()->IsVisible());
    TapOn(detail->GetProfileButton());
    // Counts a line that is exactly the tag or the tag followed by a space and more, so a longer
    // word with the same beginning is not taken for it. Expecting 1 catches a missing tag as well
    // as a double one.
    EXPECT_EQ(1, std::count_if(events.events.begin(), events.events.end(), [](const std::string& line) {
                  return line == "LOOP" || line.rfind("LOOP ", 0) == 0;
              }));
}

// A player seated in a live game who opens another live game is told why
// it offers no Join (one live game at a time); a turn-based game, or a
// live one for a player in none, offers Join and says nothing. A seat's
// own Join follows the same rule where the server names the seats.
TEST_F(Detail, ALiveGameSaysWhyItOffersNoJoinToAPlayerInAnother) {
    struct Row {
        const char* name;
        bool inLiveGame, live, seats;
        bool joinOffered;
    };
    const Row rows[] = {
        {"in a live game, another live game", true, true, false, false},
        {"in a live game, another live game with named seats", true, true, true, false},
        {"in a live game, a turn-based game", true, false, false, true},
        {"in no live game, a live game", false, true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Session 91 is always in the open list; my live game 90 joins the running list only in
        // the rows that need it. OpenListedDetail finds 91 in the open list and clicks it there.
        VURN::VURNSessionDetail* detail =
            OpenListedDetail(AnnsGame(91, row.live, row.seats), row.inLiveGame ? MyLiveGame(90) : "", 91);
        ASSERT_NE(nullptr, detail);
        EXPECT_EQ(row.joinOffered, detail->GetJoinButton()->IsVisible());
        std::vector<std::string> shown;
        // Gathers the texts of the labels on show, so the reason is found wherever the detail
        // places it.
        TextLegibility::ForEachShownText(*detail, nullptr, [&](QOR::BMLabel& label, const auto&, const auto&) {
            shown.push_back(label.GetText());
        });
        const std::string why = LobbyText("one_live_game_at_a_time");
        // Where no Join is offered, exactly one shown label must carry the reason; a second copy
        // fails like a missing one.
        EXPECT_EQ(!row.joinOffered, std::count(shown.begin(), shown.end(), why) == 1) << "the line saying why";
        // Two seats are expected even when the record names none, as maxPlayers is 2. Seat 1 is
        // the free one read below.
        ASSERT_EQ(2u, detail->GetRowCount());
        if (!row.joinOffered) {
            EXPECT_FALSE(detail->GetSeatJoinButton(1)->IsVisible()) << "the free seat's Join";
        }
        // Game() is qualified in here because the fixture's own Game, which builds records, hides
        // the inherited one.
        if (row.seats && !row.joinOffered) {
            // A tap where the free seat's Join stood sends no join.
            std::vector<std::string>& sent = GameLobbyTest::World::Game().sent;
            // Drops what was sent while the lobby and the detail opened, so that only the tap can
            // fill the list.
            sent.clear();
            TapOn(detail->GetSeatJoinButton(1));
            Frames(5);
            // The message is evaluated only when the check fails, and then the list has a first
            // element.
            EXPECT_TRUE(sent.empty()) << sent.front();
        }
        TearDown();
        SetUp();
    }
}

} // namespace

TEST_F(Detail, ThisDevicesPlayerIsShownOnlineWhereverTheListLastHadThem) {
    // The list holds no online state for anyone: the others read offline.
    VURN::VURNSessionDetail* detail = OpenRunning(61, Game(61, 11, 2, "speed: asyncStandard"));
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(QOR::Avatar::OFFLINE, SeatAvatar(*detail, 0).GetOnlineState()) << "bob";
    // Any state but offline passes, as the test does not fix which one the lobby reports.
    EXPECT_NE(QOR::Avatar::OFFLINE, SeatAvatar(*detail, 2).GetOnlineState()) << "me, in the lobby";
}

TEST_F(Detail, AGameThatStartsUnderTheDetailDropsItsStartMode) {
    const std::string open = "{sessionID: 71, sessionName: 'Mine', ownerID: 1001, maxPlayers: 2, state: 0,"
                             " settings: {speed: asyncFaster},"
                             " users: [{userID: 1001, login: me}, {userID: 77, login: bob}],"
                             " slots: [{id: 0, name: a, user_id: 1001}, {id: 1, name: b, user_id: 77}]}";
    ReceiveLists(open, "");
    VURN::MultiplayerLobbyV2& scene = Open();
    ReceiveLists(open, "");
    Frames(5);
    VURN::VURNSessionDetail* detail = OpenDetail(scene.GetOpenList(), 71);
    ASSERT_NE(nullptr, detail);
    ASSERT_NE(nullptr, detail->GetStartModeButton());
    // Moves the game from state 0 to 1 by a status message alone, with no new list, while its
    // detail is open.
    Receive(QOR::LobbyStatusUpdate::CLASS_NAME, "{sessionID: 71, status: 1}");
    Frames(5);
    // The detail is fetched again because the update may have put a new one in its place; the old
    // pointer must not be used after the message.
    detail = dynamic_cast<VURN::VURNSessionDetail*>(scene.GetSessionDetail());
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(QOR::MultiplayerSession::RUNNING, detail->GetSession()->GetSessionType());
    EXPECT_EQ(nullptr, detail->GetStartModeButton());
    EXPECT_EQ(3u, detail->GetSettingsBox()->GetChildren().size()) << "rules, cards and speed";
}


// The strip of seats stands below the settings' last button and above the
// action buttons, whatever the panel's height; the portraits' plates name
// the players, so the seats' own name texts stay hidden.
TEST_F(Detail, TheSeatStripOverlapsNeitherTheSettingsNorTheActions) {
    VURN::VURNSessionDetail* detail = OpenRunning(21, Game(21, 11, 0, ""));
    ASSERT_NE(nullptr, detail);
    UseSurface(2436, 1125); // turned to a wide phone's shape: a low panel
    Frames(5);
    // The turn must keep the same detail object, or the pointer used in all checks below would be
    // stale.
    ASSERT_EQ(detail, lobby->GetSessionDetail());
    // Both helpers turn a corner into screen coordinates, so parts with different parents can be
    // compared. Y grows downwards: the bottom is the larger value.
    auto top = [](QOR::Component* c) { return c->GetWorldPos2(CIwFVec2(0, 0)).y; };
    auto bottom = [](QOR::Component* c) { return c->GetWorldPos2(CIwFVec2(0, c->GetHeight())).y; };
    QOR::Area* strip = detail->GetSlotsBackground();
    ASSERT_TRUE(strip);
    float settingsBottom = 0;
    // Takes the lowest edge of all buttons and so does not depend on their order in the box.
    for (const auto& button : detail->GetSettingsBox()->GetChildren())
        settingsBottom = std::max(settingsBottom, bottom(button.get()));
    EXPECT_GE(top(strip), settingsBottom);
    // Touching is allowed at both ends of the strip; overlapping is not.
    EXPECT_LE(bottom(strip), top(detail->GetLoadButton()));
    for (size_t seat = 0; seat < detail->GetRowCount(); ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(detail->GetSeatAvatar(seat)->GetParent(), strip);
        EXPECT_FALSE(detail->GetSeatName(seat)->IsVisible());
    }
}
