// The game's create dialog from the lobby's "New Game": its speeds by rank,
// the remembered choices (and hostile files of them), computer opponents
// in seats 3 and 4, closed seats, and the back key over the AI window.
#include "CreateSessionWorld.h"

#include "BraskConfig.h"
#include "VURNAvatar.h"
#include "VURNSlotTypeAdapter.h"
#include "TextLegibility.h"

namespace {

using Dialog = VURN::CreateVURNSessionDialog;

// Steps the tests share for working the dialog by taps. The tests that loop over a table finish a
// row with TearDown and SetUp, which gives the next row a fresh world and leaves one SetUp open
// for the TearDown that the test framework runs at the end.
class CreateDialog : public CreateSessionTest::World {
protected:
    // Goes through the button instead of calling the dialog, so a disabled button makes nothing
    // and the result is null. The test of the one live game relies on that null; the others assert
    // against it before they read settings.
    QOR::MultiplayerSession* Submit(Dialog& dialog) {
        TapOn(dialog.GetSubmitButton());
        Frames(10);
        return dialog.GetSession();
    }
    // The fallback "(none)" tells a missing key from an empty one, which is how a seat number that
    // was not handed out shows itself.
    static std::string SettingText(QOR::MultiplayerSession* session, const char* key) {
        return session->GetSettings()->GetValueAsString(key, "(none)").c_str();
    }
    // Seat `seat` set to AI by clicks, avatar `avatar` picked and confirmed.
    void ChooseAI(Dialog& dialog, int seat, int avatar) {
        // Entry 3 of a seat's list is the AI and entry 4 closes the seat. A failed assertion in
        // this helper leaves the helper, not the test that called it, so a test may go on to
        // report follow-up failures.
        Choose(dialog.GetSeatDropdown(seat), 3);
        ASSERT_TRUE(dialog.GetAIWindow()->IsShown()) << "the AI entry opens the window";
        TapOn(dialog.GetAIWindow()->GetAvatar(avatar));
        // The window's button is disabled until an avatar is picked, so this tap has to come
        // second.
        TapOn(dialog.GetAIWindow()->GetSubmitButton());
        Frames(20);
    }
};

// Ranks 9 and 10 stand on either side of the limit. The list grows from 8 to 9 entries and the new
// one comes first, so entry 0 means liveBlitz at rank 9 and superBlitz at rank 10.
TEST_F(CreateDialog, TheFastestSpeedIsOfferedFromRankTen) {
    struct Row {
        int rank;
        int entries;
        const char* first;
        const char* written;
    };
    for (const Row& row : {Row{9, 8, "speed_live_blitz", "liveBlitz"}, Row{10, 9, "speed_live_superblitz", "superBlitz"}}) {
        SCOPED_TRACE(row.rank);
        Dialog& dialog = OpenDialog(row.rank);
        QOR::UIDropdown* speed = dialog.GetSpeedDropdown();
        EXPECT_EQ(row.entries, speed->GetAdapter()->GetCount());
        EXPECT_EQ("speed_async_standard", SelectedName(speed)) << "speed 6 by default";
        Choose(speed, 0);
        EXPECT_EQ(row.first, SelectedName(speed));
        QOR::MultiplayerSession* session = Submit(dialog);
        ASSERT_NE(nullptr, session);
        // The setting has its own spelling, apart from the name of the list's entry:
        // speed_live_blitz is written as liveBlitz.
        EXPECT_EQ(row.written, SettingText(session, "speed"));
        TearDown();
        SetUp();
    }
}

// For each row the dialog opens on the saved file, the selections are compared, and then a game is
// made so that the file written in turn can be read back.
TEST_F(CreateDialog, TheRememberedChoicesComeBackBoundedToTheirLists) {
    struct Row {
        const char* name;
        std::string file; // empty: none
        int rules, cardSet;
        const char* speed;
        int start;
        bool live;
    };
    // Two sets of defaults show here. Without a usable file (none, damaged, too large, or no
    // object at the top) the dialog shows card set 1 and the standard speed. With a readable
    // object, a missing key falls back by itself: card set 0 and the endless speed. So the damaged
    // file's "mix" must not come through as card set 3. The pad of 70 * 1024 = 71680 letters makes
    // a well-formed file too large.
    const Row rows[] = {
        {"no file", "", 0, 1, "speed_async_standard", 0, false},
        {"mix, manual start, no speed", R"({"card_set":"mix","autostart":false})", 0, 3, "speed_endless", 1, false},
        {"rules not exactly digital", R"({"rules_events":"Digital"})", 1, 0, "speed_endless", 0, false},
        // The speed decides, so that a live speed's start takes its players
        // to the board: a remembered live flag does not make a turn-based
        // speed live.
        {"live flag, turn-based speed", R"({"is_live":true,"speed":"asyncFaster"})", 0, 0, "speed_async_faster", 0,
         false},
        {"live speed", R"({"speed":"liveRelaxed"})", 0, 0, "speed_live_relaxed", 0, true},
        {"the fastest speed below rank 10", R"({"speed":"superBlitz"})", 0, 0, "speed_async_standard", 0, false},
        {"an unknown speed", R"({"speed":"warp","card_set":"huge"})", 0, 0, "speed_endless", 0, false},
        {"no object", R"(["mix", false])", 0, 1, "speed_async_standard", 0, false},
        {"damaged", R"({"card_set":"mix",)", 0, 1, "speed_async_standard", 0, false},
        {"too large", R"({"card_set":"mix","pad":")" + std::string(70 * 1024, 'x') + R"("})", 0, 1,
         "speed_async_standard", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The file has to be in place before the dialog opens, since the selections are compared
        // straight afterwards.
        if (!row.file.empty())
            WriteSaved(row.file);
        // Rank 9 is the last without superBlitz, which the row with the fastest speed needs.
        Dialog& dialog = OpenDialog(9);
        EXPECT_EQ(row.rules, Selected(dialog.GetRulesDropdown()));
        EXPECT_EQ(row.cardSet, Selected(dialog.GetCardSetDropdown()));
        // A known speed missing from this player's list gives the standard speed, while an unknown
        // word such as "warp" gives the endless one.
        EXPECT_EQ(row.speed, SelectedName(dialog.GetSpeedDropdown()));
        EXPECT_EQ(row.start, Selected(dialog.GetAutostartDropdown()));
        // The seats are not among the remembered choices tested here: whatever the file held, the
        // second is required and the last two are optional.
        EXPECT_EQ(QOR::MultiplayerLobbyV2::REQUIRED, dialog.TranslateSlotSelection(1));
        EXPECT_EQ(QOR::MultiplayerLobbyV2::OPTIONAL, dialog.TranslateSlotSelection(2));
        EXPECT_EQ(QOR::MultiplayerLobbyV2::OPTIONAL, dialog.TranslateSlotSelection(3));

        QOR::MultiplayerSession* session = Submit(dialog);
        ASSERT_NE(nullptr, session);
        Brask::Ptr<Brask::Config> saved = Brask::Config::LoadFromFile(SavePath().c_str(), Brask::Config::COMPRESSION_NONE);
        ASSERT_TRUE(saved && saved->IsMap()) << "the choices are written for the next game";
        const Brask::ConfigMapping& file = saved->AsMapping();
        // The fallback is the opposite of what is expected, so a missing key fails too: for a live
        // row it is false where true is wanted. The autostart check below works the same way.
        EXPECT_EQ(row.live, file.GetValueAsBool("is_live", !row.live));
        // The two fallbacks differ, "(none)" against an empty text, so a speed missing on both
        // sides does not pass as equal.
        EXPECT_EQ(SettingText(session, "speed"), file.GetValueAsString("speed", "").c_str());
        EXPECT_EQ(row.start == 0, file.GetValueAsBool("autostart", row.start != 0));
        // The one choice of rules also sets this key: entry 0 writes digital, entry 1 boardgame.
        EXPECT_EQ(row.rules ? "boardgame" : "digital", SettingText(session, "rules_colonization"));
        // The fallback of -1 lies outside the expected values, so a missing setting fails here and
        // in the next check.
        EXPECT_EQ(0, session->GetSettings()->GetValueAsInt("age", -1));
        EXPECT_EQ(1, session->GetSettings()->GetValueAsInt("situation", -1));
        TearDown();
        SetUp();
    }
}

// Seats count from 0 in the dialog and from 1 in the settings, so seats 2 and 3 become user_3 and
// user_4.
TEST_F(CreateDialog, TwoComputerOpponentsNeverShareAnAvatar) {
    Dialog& dialog = OpenDialog();
    ChooseAI(dialog, 2, 3);
    EXPECT_EQ(QOR::MultiplayerLobbyV2::AI, dialog.TranslateSlotSelection(2));
    auto* face = dynamic_cast<VURN::Avatar*>(dialog.GetSeatDropdown(2)->GetPreview());
    ASSERT_NE(nullptr, face);
    EXPECT_EQ(Common("online_ai1m"), face->GetLoginName()) << "level 1, male";
    EXPECT_EQ("avatars/ai/ai1.png", std::string(face->GetAvatarFile().c_str()));

    // Both seats use the same window, so it must come up with the first seat's avatar barred and
    // without that seat's choice still selected.
    Choose(dialog.GetSeatDropdown(3), 3);
    Dialog::AISelectionWindow& window = *dialog.GetAIWindow();
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(84, window.GetAvatar(3)->GetColor().a) << "seat 3's avatar is taken";
    EXPECT_FALSE(window.GetSubmitButton()->IsEnabled()) << "nothing chosen yet";
    TapOn(window.GetAvatar(3));
    EXPECT_EQ(-1, window.GetSelectedIndex()) << "the taken avatar cannot be picked";
    TapOn(window.GetAvatar(4));
    TapOn(window.GetSubmitButton());
    Frames(20);

    QOR::MultiplayerSession* session = Submit(dialog);
    ASSERT_NE(nullptr, session);
    EXPECT_EQ("reserved", SettingText(session, "user_3"));
    EXPECT_EQ("reserved", SettingText(session, "user_4"));
    // Reservations have negative ids, two past the dialog's seat index: seat 2 gives -4 and seat 3
    // gives -5.
    const QOR::Reservation* third = session->GetReservation(-4);
    const QOR::Reservation* fourth = session->GetReservation(-5);
    ASSERT_TRUE(third && fourth);
    EXPECT_EQ("#AI1M", std::string(third->login.c_str()));
    EXPECT_EQ("#AI2F", std::string(fourth->login.c_str()));
}

// Seat 2 is closed, so the open seat behind it moves up: seat 3 becomes user_3, user_4 is not
// written, and the player count is 3.
TEST_F(CreateDialog, AClosedSeatIsLeftOutOfTheSeatNumbers) {
    Dialog& dialog = OpenDialog();
    Choose(dialog.GetSeatDropdown(2), 4);
    EXPECT_EQ(QOR::MultiplayerLobbyV2::CLOSED, dialog.TranslateSlotSelection(2));
    QOR::MultiplayerSession* session = Submit(dialog);
    ASSERT_NE(nullptr, session);
    EXPECT_EQ("required", SettingText(session, "user_1"));
    EXPECT_EQ("required", SettingText(session, "user_2"));
    EXPECT_EQ("optional", SettingText(session, "user_3"));
    EXPECT_EQ("(none)", SettingText(session, "user_4"));
    EXPECT_EQ(3, session->GetSettings()->GetValueAsInt("maxPlayers", 0));
}

TEST_F(CreateDialog, TheBackKeyOverTheAIWindowPutsTheSeatBack) {
    Dialog& dialog = OpenDialog();
    Choose(dialog.GetSeatDropdown(3), 3);
    ASSERT_TRUE(dialog.GetAIWindow()->IsShown());
    // Picks without confirming, so that the back key has a choice to throw away. The seat must
    // then return to optional, as it was before the window opened.
    TapOn(dialog.GetAIWindow()->GetAvatar(1));
    PressBack();
    EXPECT_FALSE(dialog.GetAIWindow()->IsShown());
    EXPECT_TRUE(dialog.IsShown()) << "the key went to the window, not the dialog";
    EXPECT_EQ(QOR::MultiplayerLobbyV2::OPTIONAL, dialog.TranslateSlotSelection(3));
}

TEST_F(CreateDialog, TheAIWindowShowsOneAvatarDisabledAndEnlargesTheChosenOne) {
    Dialog& dialog = OpenDialog();
    Dialog::AISelectionWindow& window = *dialog.GetAIWindow();
    // Set before the window opens and without a seat's list, so this covers the window by itself.
    window.SetDisabledIndex(3);
    window.OpenWindow(false);
    Frames(10);
    for (int i = 0; i < Dialog::AISelectionWindow::kAvatars; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i == 3 ? 84 : 255, window.GetAvatar(i)->GetColor().a);
        EXPECT_EQ(i != 3, window.GetAvatar(i)->IsEnabled());
    }
    TapOn(window.GetAvatar(0));
    TapOn(window.GetAvatar(5));
    EXPECT_EQ(5, window.GetSelectedIndex());
    // A resting avatar has scale 1.2 and the chosen one is 1.2 times larger: 1.2 * 1.2 = 1.44.
    EXPECT_FLOAT_EQ(1.44f, window.GetAvatar(5)->GetScaleX());
    EXPECT_FLOAT_EQ(1.2f, window.GetAvatar(0)->GetScaleX()) << "the first choice shrinks back";
    EXPECT_TRUE(window.GetSubmitButton()->IsEnabled());
}

// Where a live game is created, the rule of the session detail holds with
// the same words: a player seated in a live game who picks a live speed is
// told why, and "Create the game" makes nothing until a turn-based speed is
// picked; a player in no live game creates a live one.
TEST_F(CreateDialog, ALiveGameIsRefusedToAPlayerSeatedInAnotherWithTheDetailsWords) {
    struct Row {
        const char* name;
        bool inLiveGame;
        bool remembered; // the live speed comes back from the last game made
    };
    const Row rows[] = {{"seated in a live game", true, false},
                        {"seated in a live game, the live speed remembered", true, true},
                        {"in no live game", false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set by hand because this test opens the lobby itself, without OpenDialog and its rank.
        me->rank = 1;
        if (row.remembered)
            WriteSaved(R"({"speed":"liveBlitz"})");
        VURN::MultiplayerLobbyV2& scene = Open();
        // The player's own live game must reach the lobby before "New Game" is tapped.
        ReceiveLists("", row.inLiveGame ? MyLiveGame(90) : "");
        Frames(5);
        TapOn(scene.GetNewGameButton());
        Frames(10);
        auto* dialog = dynamic_cast<Dialog*>(scene.GetCreateDialog());
        ASSERT_NE(nullptr, dialog);
        // In the remembered row the list is left alone, so the refusal has to stand from the
        // opening on and not just after a change of speed.
        if (!row.remembered)
            Choose(dialog->GetSpeedDropdown(), 0);
        ASSERT_EQ("speed_live_blitz", SelectedName(dialog->GetSpeedDropdown()));
        // The line takes room of its own: the dialog keeps its width and
        // its create button stands below the line.
        EXPECT_FLOAT_EQ(1100, dialog->GetPanel()->GetWidth());
        if (row.inLiveGame) {
            // Both edges are taken in world coordinates, so they compare whatever parents the two
            // components have.
            auto bottom = [](QOR::Component& c) { return c.GetWorldPosCenter2(CIwFVec2(0, c.GetHeight())).y; };
            auto top = [](QOR::Component& c) { return c.GetWorldPosCenter2(CIwFVec2(0, 0)).y; };
            EXPECT_GE(top(*dialog->GetSubmitButton()) + 1, bottom(*dialog->GetOneLiveGameNote()));
        }
        // True for exactly one shown label with this text; a line shown twice counts as wrong,
        // just like a missing one.
        auto says = [&](const std::string& text) {
            int found = 0;
            TextLegibility::ForEachShownText(*dialog, nullptr, [&](QOR::BMLabel& label, const auto&, const auto&) {
                found += text == label.GetText();
            });
            return found == 1;
        };
        const std::string why = LobbyText("one_live_game_at_a_time");
        EXPECT_EQ(row.inLiveGame, says(why)) << "the line saying why";
        EXPECT_EQ(!row.inLiveGame, dialog->GetSubmitButton()->IsEnabled());
        QOR::MultiplayerSession* made = Submit(*dialog);
        EXPECT_EQ(!row.inLiveGame, made != nullptr) << "a live game made";
        if (row.inLiveGame) {
            // The refusal must lift within the same dialog: entry 3 is turn-based, the line goes,
            // and the next tap makes the game.
            Choose(dialog->GetSpeedDropdown(), 3);
            ASSERT_EQ("speed_async_faster", SelectedName(dialog->GetSpeedDropdown()));
            EXPECT_FALSE(says(why));
            made = Submit(*dialog);
            ASSERT_NE(nullptr, made) << "a turn-based game is made";
            EXPECT_FALSE(made->IsLive());
        }
        TearDown();
        SetUp();
    }
}

} // namespace
