// Watching online games without a server: rounds cut from a game's events,
// the replay window's sizes and offline refusal, the code input driven by
// taps, typing and pasting, and the spectator window built from a
// session's description, and the lost connection shown over it.
#include "SpectateWorld.h"

#include "BraskNumberToReadableCodeConvert.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "QORReconnectScene.h"
#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNComponentsLoader.h"
#include "VURNReplayWindow.h"
#include "VURNRoundsSlider.h"
#include "VURNSettingsButton.h"
#include "VURNShowSpectaterWindowHelper.h"
#include "VURNSpectateInputWindow.h"
#include "VURNSpectatorWindow.h"

#include <map>

using Brask::Ptr;
using VURN::ReplayWindow;
using VURN::ShowSpectatorWindowHelper;
using VURN::SpectatorWindow;

namespace {

// Adds a ready-made replay window to the shared world. The tests that need a spectator window
// build it through ShowSpectatorWindowHelper from a Description instead.
class Spectate : public SpectateTest::World {
protected:
    // A replay window of a two-player game with `rounds` rounds begun, in the host scene.
    Ptr<ReplayWindow> Replay(int rounds, float width) {
        // Each "e" is one end of turn, so a pair closes a round of two players. For 3 rounds the
        // string is "eeee": two rounds closed and the third begun. For 1 round it stays empty.
        std::string kinds;
        for (int i = 1; i < rounds; ++i)
            kinds += "ee";
        Ptr<ReplayWindow> window(new ReplayWindow(new VURN::ComponentsLoader(), game->GetCommonTexts().get(),
                                                  Events(kinds.c_str()), 2, 1));
        // This is set before the window opens, so that closing it by its own button also takes it
        // out of the scene.
        window->removeOnClose = true;
        window->SetBackdrop(20, 20, 20, 50, true);
        window->SetUnmovableAndCentered();
        scene->GetRootArea()->Add(Ptr<QOR::Component>(window.get()));
        // The width given here is what the slider and panel are measured from, as the sizing test
        // shows with 1000.
        window->SetSize(width, 650);
        window->OpenWindow(false);
        // A few frames run before the window is handed back, so callers can tap and measure it at
        // once.
        Frames(5);
        return window;
    }
};

TEST_F(Spectate, RoundsCloseWhenThePlayersStillInTheGameHaveEndedTheirTurns) {
    struct Case {
        const char* name;
        const char* events;
        int players;
        // Maps a round's number to how many events come before it. The first round is kept under
        // 0, so the keys run 0, 2, 3 and the map's size is still the number of rounds.
        std::map<int, int> starts;
    } const cases[] = {
        {"no events", "", 2, {{0, 0}}},
        {"two rounds of two", "eeee", 2, {{0, 0}, {2, 2}, {3, 4}}},
        {"a resignation leaves one player", "eere", 2, {{0, 0}, {2, 2}, {3, 4}}},
        // The turn count stands at 1 when the resignation leaves one player:
        // the next end of turn passes the count and still closes the round.
        {"a resignation inside a round", "eeere", 2, {{0, 0}, {2, 2}, {3, 5}}},
        {"three players", "eeee", 3, {{0, 0}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Traced for "eere" with two players: two ends of turn open round 2 after 2 events, the
        // resignation leaves one player, and that player's single end of turn opens round 3 after
        // 4. With three players "eeee" opens round 2 after 3 events, and the fourth event leaves
        // it unfinished.
        EXPECT_EQ(c.starts, ReplayWindow::GetRoundsEventsCount(Events(c.events), c.players));
    }
}

TEST_F(Spectate, TheReplayWindowSizesItsSliderByTheRounds) {
    struct Case {
        const char* name;
        int rounds;
        // Expected widths for a given width of 1000. The slider grows with the rounds up to 0.7 of
        // it, and 700 plus a fifth is 840. For 3 rounds a fifth more than 420 would be 504, yet
        // the panel is expected at 600. With 50 rounds both take the full 1000.
        float slider, window;
    } const cases[] = {
        {"3 rounds: 0.7 x 1000 x 3 / 5", 3, 420, 600},
        {"10 rounds: the slider and a fifth", 10, 700, 840},
        {"50 rounds: the whole width", 50, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<ReplayWindow> window = Replay(c.rounds, 1000);
        EXPECT_EQ((size_t)c.rounds, window->GetSlider()->GetLabels().size()) << "rounds 1 to N on the slider";
        EXPECT_FLOAT_EQ(c.slider, window->GetSlider()->GetWidth());
        EXPECT_FLOAT_EQ(c.window, window->GetPanel()->GetWidth());
        // Each case takes its window out again, so the next one is measured alone in the scene.
        window->RemoveFromParent();
    }
}

TEST_F(Spectate, OfflineTheReplayWindowSaysSoAndCancelClosesIt) {
    Ptr<ReplayWindow> window = Replay(3, 2048);
    TapOn(window->GetSendButton());
    // Sending without a connection must not leave the window waiting for an answer.
    EXPECT_FALSE(window->IsLoading());
    std::vector<Ptr<QOR::Component>> dialogs;
    scene->GetRootArea()->GetChildrenByType(VURN::UIInfoDialog::CLASS_NAME, dialogs, false);
    // The count has to stop the test here, because the lines below index the first dialog. It also
    // shows that one tap gives one message.
    ASSERT_EQ(1u, dialogs.size());
    EXPECT_EQ(Common("spectate_rewind_offline"),
              static_cast<VURN::UIInfoDialog*>(dialogs[0].get())->GetTextArea()->GetText().c_str());
    // The message lies over the replay window, so it is closed and given frames to go before
    // Cancel is tapped.
    static_cast<VURN::UIInfoDialog*>(dialogs[0].get())->CloseWindow(false);
    Frames(5);
    TapOn(window->GetCancelButton());
    EXPECT_FALSE(window->IsShown());
}

TEST_F(Spectate, TheConfigOfAReplayAlwaysWatches) {
    // The setting is absent, off and already on in turn; all three must end up on.
    for (const char* settings : {"{}", "{spectate: false}", "{spectate: true}"}) {
        SCOPED_TRACE(settings);
        Ptr<Brask::Config> config =
            Brask::Config::LoadFromYamlString((std::string("{sessionID: 5, settings: ") + settings + "}").c_str());
        ASSERT_TRUE(ReplayWindow::SetLoadConfigToSpectate(config->AsMapping(), 7));
        // The fallbacks here and below, -1 and false, differ from the expected values, so a key
        // that was never written fails the check.
        EXPECT_EQ(7, config->AsMapping().GetValueAsInt("user_events_seen", -1));
        EXPECT_TRUE(config->AsMapping()["settings"].AsMapping().GetValueAsBool("spectate", false));
    }
}

TEST_F(Spectate, TheCodeInputTakesOnlyCodesOutsideDeveloperMode) {
    Ptr<VURN::SpectateInputWindow> window = game->ShowSpectateInputWindow();
    ASSERT_TRUE(window);
    Frames(20);
    EXPECT_FALSE(window->GetConfirmButton()->IsEnabled()) << "nothing typed yet";
    // Any text enables the button. Whether it is a code is judged only on the tap, which is why
    // the wrong text can be sent off and refused below.
    TypeInto(window->GetSessionIdInput(), "XYZ");
    EXPECT_TRUE(window->GetConfirmButton()->IsEnabled());
    // The queue's length before the tap is kept for comparison, since other messages may already
    // be waiting. Without a client it is 0 and the later check is skipped.
    const size_t queued = game->GetNetClient() ? game->GetNetClient()->GetOutgoingQueue().size() : 0;
    TapOn(window->GetConfirmButton());
    EXPECT_EQ(Common("spectate_input_wrong_code"), InfoText());
    // The short message stands in the full frame with its button inside.
    for (QOR::UIWindow* shown : SceneWindows())
        if (shown->Is(VURN::UIInfoDialog::CLASS_NAME)) {
            auto& dialog = static_cast<VURN::UIInfoDialog&>(*shown);
            EXPECT_FLOAT_EQ(1400, dialog.GetPanel()->GetWidth());
            EXPECT_FLOAT_EQ(880, dialog.GetPanel()->GetHeight());
            // The button's lower edge must stay at least 50 units above the panel's: with a height
            // of 880 it may reach 830 at most.
            EXPECT_LE(dialog.GetOkButton()->GetY() + dialog.GetOkButton()->GetHeight(),
                      dialog.GetPanel()->GetHeight() - 50)
                << "the button inside the frame";
            EXPECT_LE(dialog.GetTextArea()->GetY() + dialog.GetTextArea()->GetHeight(), dialog.GetOkButton()->GetY());
        }
    if (game->GetNetClient()) {
        EXPECT_EQ(queued, game->GetNetClient()->GetOutgoingQueue().size()) << "nothing sent";
    }
    // A refused code leaves the input open, so the player can correct it. The cases below go on
    // using this same window.
    EXPECT_TRUE(window->IsShown());

    // What the box holds, read as a session.
    const std::string code = Brask::NumberToReadableCodeConvert().GetCode(777).c_str();
    std::string lower = code;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a signed char could give.
    for (char& ch : lower)
        ch = (char)std::tolower((unsigned char)ch);
    struct Case {
        const char* name;
        std::string text;
        bool developer;
        // The session number read from the text, or -1 when it can be read neither as a code nor,
        // in developer mode, as a decimal number.
        int id;
    } const cases[] = {
        {"a code", code, false, 777},
        {"lower case with spaces around", "  " + lower + " ", false, 777},
        {"a decimal id outside developer mode", "12345", false, -1},
        {"a decimal id in developer mode", "12345", true, 12345},
        {"neither", "XYZ", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set before the number is read, as it decides the result: "12345" gives -1
        // without it and 12345 with it.
        game->SetDebugMode(c.developer);
        window->GetSessionIdInput()->SetText(c.text.c_str());
        // The text is set straight into the box and read back without a tap, so these cases test
        // the reading alone and show no message.
        EXPECT_EQ(c.id, window->GetSessionIDFromCode());
    }
    // Developer mode was left on by the last case and is switched off again.
    game->SetDebugMode(false);
}

TEST_F(Spectate, PasteFillsTheCodeAndCancelClosesTheInput) {
    Ptr<VURN::SpectateInputWindow> window = game->ShowSpectateInputWindow();
    Frames(20);
    const std::string code = Brask::NumberToReadableCodeConvert().GetCode(31).c_str();
    // SDL reports success as 0. Without a filled clipboard the paste below would prove nothing, so
    // the test stops here.
    ASSERT_EQ(0, SDL_SetClipboardText(code.c_str()));
    TapOn(window->GetPasteButton());
    EXPECT_EQ(code, window->GetSessionIdInput()->GetText().c_str());
    // Pasted text has to enable the button just as typed text does, though no key was pressed.
    EXPECT_TRUE(window->GetConfirmButton()->IsEnabled());
    TapOn(window->GetCancelButton());
    EXPECT_FALSE(window->IsShown());
}

// A session's answer as the server gives it, without events.
Ptr<Brask::ConfigMapping> Description(int state, const std::string& settings) {
    // The settings text goes into the YAML unchanged, so it must be a complete mapping, "{}" when
    // there is nothing to set. The session is 9, ann is user 11 and bob is user 12; tests that
    // name a resigned player rely on these numbers.
    const std::string yaml = "{sessionID: 9, sessionName: 'Duel <b>', seed: 3, state: " + std::to_string(state) +
                             ", users: [{userID: 11, login: ann, color: red}, {userID: 12, login: bob, color: blue}],"
                             " slots: [{name: a, user_id: 11}, {name: b, user_id: 12}], settings: " +
                             settings + "}";
    return Ptr<Brask::ConfigMapping>(&Brask::Config::LoadFromYamlString(yaml.c_str())->AsMapping());
}

TEST_F(Spectate, TheSpectatorWindowShowsTheSessionsStateSettingsAndPlayers) {
    // One row gives the session's state and settings and what the window should make of them.
    // States 0, 1 and 2 stand for open, running and finished; missing settings fall back to the
    // digital rules, the original card set and endless speed, and an unknown rule variant also
    // reads as digital.
    struct Case {
        const char* name;
        int state;
        const char* settings;
        const char* statusKey;
        CIwColour colour;
        const char* rules;
        const char* rulesIcon;
        const char* cardSet;
        const char* speed;
    } const cases[] = {
        {"running, defaults", 1, "{}", "spec_state_running", {255, 228, 0, 255}, "rules_digital",
         "settings/rules_digital.png", "card_set_orig", "speed_endless"},
        {"finished, tabletop", 2, "{rules_events: boardgame, card_set: expansion, speed: liveBlitz}",
         "spec_state_finished", {44, 207, 0, 255}, "rules_tabletop", "settings/rules_boardgame.png",
         "card_set_expansion", "speed_live_blitz"},
        {"an unknown rule variant", 0, "{rules_events: other, card_set: mix}", "spec_state_open", {255, 12, 0, 255},
         "rules_digital", "settings/rules_boardgame.png", "card_set_mix", "speed_endless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowSpectatorWindowHelper helper;
        Ptr<SpectatorWindow> window = helper.CreateAndShowSpectateWindow(Description(c.state, c.settings));
        Frames(20);
        // The newest window stands last in the list, so this shows that the helper put its window
        // on top.
        ASSERT_EQ(window.get(), SceneWindows().back());
        // The session's name comes from a player, so its markup signs must arrive escaped: "Duel
        // <b>" is shown as written and does not turn the text bold.
        EXPECT_EQ("Duel &lt;b&gt;", std::string(window->GetTitleButton()->GetText().c_str()));
        EXPECT_EQ(Common(c.statusKey), window->GetStatusText()->GetText().c_str());
        const CIwColour shown = window->GetStatusText()->GetTextColor();
        // Only red, green and blue are compared; alpha is left out.
        EXPECT_EQ((std::vector<int>{c.colour.r, c.colour.g, c.colour.b}), (std::vector<int>{shown.r, shown.g, shown.b}));
        ASSERT_NE(nullptr, window->GetStatusText()->GetTextLabel());
        EXPECT_EQ(Brask::TextStyle::H_RIGHT, window->GetStatusText()->GetTextLabel()->GetHAlign())
            << "the state stands against the right of its box";
        EXPECT_EQ(Common(c.rules), window->GetRulesButton()->GetText().c_str());
        EXPECT_EQ(Common(c.cardSet), window->GetCardSetButton()->GetText().c_str());
        EXPECT_EQ(Common(c.speed), window->GetSpeedButton()->GetText().c_str());
        ASSERT_NE(nullptr, window->GetRulesButton()->GetIcon()->GetTexture());
        // The two logins are read by index below, so a wrong number of portraits has to stop the
        // test.
        ASSERT_EQ(2u, window->GetAvatars().size());
        EXPECT_STREQ("ann", window->GetAvatars()[0]->GetLoginName());
        EXPECT_STREQ("bob", window->GetAvatars()[1]->GetLoginName());
        EXPECT_EQ(1u, window->GetRoundStarts().size()) << "no events: one round";
        // Every case closes its window by its own button. The empty list proves that the scene
        // went with it, and the next case starts with no window left over.
        TapOn(window->GetSpectatorCloseButton());
        EXPECT_TRUE(SceneWindows().empty()) << "closed with its scene";
    }
}

TEST_F(Spectate, AResignedPlayerIsShownHalfSeen) {
    ShowSpectatorWindowHelper helper;
    // User 12 is bob in the second slot, so the second portrait gets half alpha and the first
    // keeps 255.
    Ptr<SpectatorWindow> window = helper.CreateAndShowSpectateWindow(Description(1, "{resigned: '[12]'}"));
    ASSERT_EQ(2u, window->GetAvatars().size());
    EXPECT_EQ(255, window->GetAvatars()[0]->GetColor().a);
    EXPECT_EQ(127, window->GetAvatars()[1]->GetColor().a);
    // Text that is no JSON list is no list.
    Ptr<SpectatorWindow> broken = helper.CreateAndShowSpectateWindow(Description(1, "{resigned: '[12'}"));
    // The list "[12" lacks its closing bracket. It is passed over as a whole, so the user it names
    // is not marked as resigned.
    EXPECT_EQ(255, broken->GetAvatars()[1]->GetColor().a);
}

TEST_F(Spectate, PortraitsAndTheWindowFitTheScreen) {
    EXPECT_FLOAT_EQ(210, SpectatorWindow::PortraitSize(1000));
    EXPECT_FLOAT_EQ(222, SpectatorWindow::PortraitSize(1200));
    struct Case {
        float uiScale, screenHeight, scale;
    } const cases[] = {{1, 2000, 1}, {0.7f, 2000, 0.85f}, {1, 1000, 1000.0f / 1300}};
    // A scale of 0.7 on a tall screen gives 0.85, midway between 0.7 and 1. A screen 1000 high
    // gives 1000 / 1300, about 0.77, where 1300 is the 1100 passed here plus 200.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.scale, ShowSpectatorWindowHelper::SpectateWindowScale(c.uiScale, c.screenHeight, 1100));
}

// The answer's keys are read in the mapping's order ("sessionID", being
// longer, before "error"): another session's id decides at once, an error
// decides by its name, and an answer with neither can be watched.
TEST_F(Spectate, AnswersAreReadKeyByKeyInTheirOrder) {
    struct Case {
        const char* answer;
        // 0 means the session can be watched; every other number is a reason against it. Several
        // reasons may share a text, as 5 and 6 do.
        int reason;
        // Null goes with reason 0, for which there is no message to look up.
        const char* key;
    } const cases[] = {
        {"{sessionID: 4}", 0, nullptr},
        {"{sessionID: 5}", 1, "spectate_input_cant_load_exist"},
        {"{sessionID: {id: 4}}", 1, "spectate_input_cant_load_exist"},
        {"{error: ErrDoesntExist, sessionID: 4}", 1, "spectate_input_cant_load_exist"},
        {"{error: ErrUserPrivacySetting, sessionID: 4}", 2, "spectate_input_cant_load_pl"},
        {"{error: ErrUserPrivacySetting, sessionID: 5}", 1, "spectate_input_cant_load_exist"},
        {"{error: ErrTournamentPrivacySetting}", 3, "spectate_input_cant_load_tr"},
        {"{error: ErrCantSpectateRunning}", 4, "spectate_input_cant_load_running"},
        {"{error: ErrWrongState}", 5, "spectate_input_cant_load"},
        {"{error: ErrSpectateNotSupported}", 6, "spectate_input_cant_load"},
        {"{error: Nonsense, sessionID: 4}", 1, "spectate_input_cant_load_exist"},
        {"{error: Enabled, sessionID: 4}", 0, nullptr},
        {"{error: Enabled}", 0, nullptr},
        {"{error: Enabled, sessionID: 5}", 1, "spectate_input_cant_load_exist"},
        {"[sessionID, 4]", 1, "spectate_input_cant_load_exist"},
        {"{seed: 1}", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Ptr<Brask::Config> answer = Brask::Config::LoadFromYamlString(c.answer);
        // Session 4 is the one asked for in every row. An id of 5, an id that is a mapping and an
        // answer that is a list all give 1, while the error name "Enabled" counts as no error.
        const int reason = ShowSpectatorWindowHelper::IsSessionDataValid(answer.get(), 4);
        EXPECT_EQ(c.reason, reason);
        if (c.key) {
            EXPECT_STREQ(c.key, ShowSpectatorWindowHelper::ReasonKey(reason));
        }
    }
    // No answer at all is treated like a session that does not exist.
    EXPECT_EQ(1, ShowSpectatorWindowHelper::IsSessionDataValid(nullptr, 4));
}

// An answer that says nothing against watching opens the spectator window,
// in a scene of its own pinned to the front; the window keeps its own
// layers, and only an information dialog goes to layer 8.
TEST_F(Spectate, AWatchableAnswerOpensTheSpectatorWindowInAFrontScene) {
    Ptr<Brask::ConfigMapping> answer = Description(1, "{}");
    // Without an id, and with an error name that permits watching, the answer holds nothing that
    // could refuse it, so the window has to open.
    answer->Remove("sessionID");
    answer->Set("error", "Enabled");
    ShowSpectatorWindowHelper helper;
    // The number asked for is noted by hand because no request is sent here. Handling the answer
    // must clear it again, which is checked below.
    helper.requestedSessionId = 9;
    helper.ProcessLoadData(answer);
    Frames(5);
    EXPECT_EQ(0, helper.requestedSessionId);
    ASSERT_FALSE(SceneWindows().empty());
    ASSERT_TRUE(SceneWindows().back()->Is(SpectatorWindow::CLASS_NAME)) << InfoText();
    // Kept as a plain pointer to find the window again once the dialog has become the last in the
    // list.
    const QOR::UIWindow* shown = SceneWindows().back();
    ShowSpectatorWindowHelper::ShowInfoDialog("why");
    Frames(5);
    ASSERT_TRUE(SceneWindows().back()->Is(VURN::UIInfoDialog::CLASS_NAME));
    // Layer 8 is the top layer (kept as 7).
    const int top = SceneWindows().back()->GetDrawLayer(QOR::Component::LAYER_INHERIT);
    EXPECT_EQ(7, top);
    // Both layers must stay below the dialog's. If the window were raised to the same layer, the
    // message would no longer stand clearly above it.
    EXPECT_LT(shown->GetDrawLayer(QOR::Component::LAYER_INHERIT), top);
    EXPECT_LT(shown->GetAnimLayer(QOR::Component::LAYER_INHERIT), top);
    // Pairs each window with the pin of the scene that holds it. The scene's type is tested before
    // the cast, because the game's list may also hold scenes without a window.
    std::map<const QOR::UIWindow*, int> pins;
    for (unsigned i = 0; i < game->GetScenesCount(); ++i)
        if (Brask::BaseScene* each = game->GetScene(i); each && each->Is(QOR::UIWindowScene::CLASS_NAME))
            pins[static_cast<QOR::UIWindowScene*>(each)->GetWindow()] = each->GetPinPosition();
    EXPECT_EQ(Brask::BaseScene::PIN_FRONT, pins[shown]);
    // The dialog's scene is not pinned, yet its window is the last in the list.
    EXPECT_EQ(Brask::BaseScene::PIN_NONE, pins[SceneWindows().back()]);
}

} // namespace

// C watches a game when the connection goes away: the status strip stands
// over the spectator window, and its menu button is the way out.
TEST_F(Spectate, ALostConnectionShowsItsStatusOverTheSpectatorWindow) {
    ShowSpectatorWindowHelper helper;
    // The window is opened before the connection is tried, so the strip has to appear over a
    // window that already stands.
    Ptr<SpectatorWindow> window = helper.CreateAndShowSpectateWindow(Description(1, "{}"));
    Frames(20);
    Ptr<QOR::Profiles> store(new VURN::Profiles());
    Ptr<VURN::Profile> viewer(new VURN::Profile());
    viewer->name = "cid";
    // The account needs its login, password hash and server index before the connection is opened,
    // since the client is given nothing but this profile.
    viewer->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    viewer->onlineAccount->login = "cid";
    viewer->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
    // An account server that refuses on loopback: the client keeps trying.
    Brask::LoginServer::ResetLoginServerList_internal();
    viewer->onlineAccount->loginServerIndex =
        Brask::LoginServer::AddCustomLoginServerURL("https://127.0.0.1:9/vazoriviz.eva", false);
    store->AddProfile(viewer.get(), true);
    game->SetProfiles(store);
    game->GetNetClient()->OpenConnectionAutomatic(viewer.get());
    // The scene is tested first because it may not exist yet, and it is gone again once the menu
    // button has been used.
    auto strip = [&] { return game->GetConnectionScene() && game->GetConnectionScene()->IsLostConnectionShown(); };
    // The game object's part of each frame (the world's frames run the scenes).
    for (int i = 0; i < 200 && !strip(); ++i) {
        // Each turn hands the game 16 and then runs one frame. The loop ends as soon as the strip
        // shows, or after 200 turns, so a strip that never comes fails the check below instead of
        // hanging the test.
        game->UpdateLostConnection(16);
        Frame();
    }
    ASSERT_TRUE(strip()) << "the spectator window's player hears of the lost connection";
    EXPECT_EQ(window.get(), SceneWindows().back()) << "the window stays";
    EXPECT_FALSE(game->GetConnectionScene()->IsBlocking()) << "the window below still answers";
    TapOn(game->GetConnectionScene()->GetStatusMenuButton());
    // The tap only asks for the main menu; the change is still pending when it is read here. The
    // connection scene, however, is already gone.
    EXPECT_EQ(VURN::Game::CST_MAIN_MENU, game->GetPendingSceneChange());
    EXPECT_EQ(nullptr, game->GetConnectionScene());
    // The connection is closed before the profiles are taken away, because it was opened for one
    // of them.
    game->GetNetClient()->CloseConnection();
    game->SetProfiles(nullptr);
    Brask::LoginServer::ResetLoginServerList_internal();
}
