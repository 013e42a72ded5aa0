// The ways out of a game: the pause menu's resign opens the forfeit menu
// by game type, the forfeit window's answers (resign, stop watching, the
// end of a replay) and the taps it swallows while open, the international
// agreement's confirmation made once.
#include "KeptMessages.h"
#include "InputWorld.h"

#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "QORLobbyData.h"
#include "QORProfiles.h"
#include "TempRamDrive.h"
#include "VURNActionMenu.h"
#include "VURNGameEventsMilitary.h"
#include "VURNLabel.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

using SceneInputTest::InputWorld;

namespace {

// Opens a board of a given game type, asks for a way out, answers by taps and checks what follows:
// an event, deleted files, a scene change, a notice to the server or an analytics tag. Open has to
// come first in a test, because it builds the world, sends the session's events to this manager
// and sets the state that lets gestures reach the scene. Events are only collected here and not
// carried out, so a sent resignation leaves the seat as it was and tests set the resigned flag
// themselves. The manager outlives the single worlds, so its count runs on when a test opens
// several.
class CapturingManager : public Brask::BaseEventManager {
public:
    void ProcessEvent(Brask::Ptr<Brask::BaseEvent> event) override { sent.push_back(event); }
    // Events from the network are kept in the same list, so a count does not tell the two ways
    // apart.
    void ProcessEventFromNetwork(Brask::Ptr<Brask::BaseEvent> event) override { sent.push_back(event); }
    void LoadEvent(Brask::Ptr<Brask::BaseEvent>) override {}
    int Resigns() const {
        int n = 0;
        // The cast gives null for any other kind of event, so each event adds 1 or 0.
        for (const auto& event : sent)
            n += dynamic_cast<VURN::EventResign*>(event.get()) != nullptr;
        return n;
    }
    std::vector<Brask::Ptr<Brask::BaseEvent>> sent;
};

// A state of the board that records the gestures reaching the board's
// cards, which it is offered after the scene's own gestures.
class RecordingState : public VURN::GameSession::BaseState {
public:
    using VURN::GameSession::BaseState::BaseState;
    // Reports every gesture as handled. A tap counts in taps and anything else, such as the start
    // of a drag, in others, so a test can tell which kinds got past the window.
    bool ProcessGestureCivilCards(Target, Gesture event) override {
        (event->Is(Brask::TapGestureEvent_ClassName) ? taps : others)++;
        return true;
    }
    int taps = 0;
    int others = 0;
};

// Returns the text of the first label directly on the dialog; labels deeper down, inside its
// buttons for example, are not looked at. A dialog without a label gives an empty text, so the
// comparison fails instead of the test crashing.
std::string QuestionText(const VURN::GameConfirmDialog& dialog) {
    for (const auto& child : dialog.GetChildren())
        if (child->Is(VURN::Label::CLASS_NAME))
            return static_cast<VURN::Label*>(child.get())->GetText();
    return {};
}

class Forfeit : public ::testing::Test {
protected:
    void SetUp() override { drive.Mount("vurn-forfeit"); }
    // The world is destroyed by hand because members live on past TearDown; it has to go while the
    // drive is still mounted.
    void TearDown() override {
        world.reset();
        drive.Unmount();
    }
    // Replaces the current world and returns the new one; references from an earlier call are dead
    // afterwards. The explicit reset matters because make_unique would otherwise finish the new
    // world before the assignment destroyed the old one, and two games would exist at once.
    InputWorld& Open(int gameType, int seats = 2) {
        world.reset(); // the game of the previous world goes first
        world = std::make_unique<InputWorld>([gameType](VURN::SessionConfig& c) { c.gameType = gameType; });
        for (int i = 2; i < seats; ++i)
            world->AddSeat(i);
        // The session gets a Ptr of its own to the fixture's manager, so the recorded events can
        // still be read whatever happens to the world.
        world->session->SetEventManager(Brask::Ptr<Brask::BaseEventManager>(capture.get()));
        // A state of the game on the board hands the gestures to the scene.
        world->session->SetCurrentState(
            Brask::Ptr<QOR::State>(new VURN::GameSession::BaseState(world->scene.get())));
        return *world;
    }
    // The active profile "Ann" with its two single-player autosaves.
    std::vector<std::filesystem::path> SignInWithAutosaves() {
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        // The save path is relative to the profile's folder, which is the name in lower case:
        // "Ann" with "saves/" leads to ram/profiles/ann/saves, where the files are written below.
        settings->Set("savePath", "saves/");
        world->App().SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "Ann";
        profiles->AddProfile(profile.get(), true);
        world->App().SetProfiles(profiles);
        std::vector<std::filesystem::path> files;
        // The third name is no autosave; it is there to show that a deletion leaves other files
        // alone. Callers rely on this order when they index the returned list.
        for (const char* name : {"autosavesingleplayer.info", "autosavesingleplayer.events", "other.info"}) {
            files.push_back(drive.root / "ram/profiles/ann/saves" / name);
            std::filesystem::create_directories(files.back().parent_path());
            // The stream is a temporary, so the file is written and closed at the end of this
            // statement.
            std::ofstream(files.back()) << "x";
        }
        return files;
    }

    QORTest::TempRamDrive drive;
    Brask::Ptr<CapturingManager> capture{new CapturingManager()};
    std::unique_ptr<InputWorld> world;
};

TEST_F(Forfeit, TheForfeitMenuAsksByGameTypeAndPlayers) {
    struct Case {
        int gameType;
        int seats;
        bool resigned;
        const char* window; // null: the forfeiting decision menu
        const char* text;
    };
    // A window opens in every row but the last: an online game still being played gets the
    // decision menu. Hot-seat games change their text from two players to three, and a seat
    // already out is asked to stop watching.
    const Case cases[] = {
        {VURN::GameSession::GTHotSeat, 2, false, "resign", "resign-confirmation-pap-2"},
        {VURN::GameSession::GTHotSeat, 3, false, "resign", "resign-confirmation-pap-more"},
        {VURN::GameSession::GTSinglePlayer, 2, false, "resign", "resign-confirmation-custom"},
        {VURN::GameSession::GTMultiPlayer, 2, true, "abandon", "stop-watching-confirmation"},
        {VURN::GameSession::GTMultiPlayer, 2, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gameType) + "/" + std::to_string(c.seats));
        InputWorld& w = Open(c.gameType, c.seats);
        // The flag is set on the player alone, without a resignation through the session, and must
        // be in place before ForfeitMenu chooses what to open.
        w.players[0]->resigned = c.resigned;
        w.scene->ForfeitMenu();
        VURN::GameConfirmDialog* window = w.scene->GetForfeitWindow();
        if (!c.window) {
            EXPECT_EQ(nullptr, window);
            VURN::ActionMenu* menu = w.scene->GetDecisionMenu();
            ASSERT_NE(nullptr, menu);
            EXPECT_EQ(w.scene->GetRootArea(), menu->GetParent());
            std::vector<std::string> ids;
            for (const auto& button : menu->GetButtons())
                ids.push_back(button->id.c_str());
            EXPECT_EQ((std::vector<std::string>{"resign_details", "abandon_details", "cancel"}), ids);
            // Tagged counts a line that equals the code or continues it after a space, so a line
            // for the longer code PMRESRES is not counted as PMRES.
            EXPECT_EQ(1, w.Tagged("PMRES"));
            continue;
        }
        ASSERT_NE(nullptr, window);
        EXPECT_STREQ(c.window, window->name.c_str());
        EXPECT_EQ(c.text, QuestionText(*window));
        EXPECT_TRUE(window->IsShown());
        EXPECT_EQ(window, w.scene->GetShownDialogs().back().get());
        // Stop watching is not a resignation, so its window must not leave the resign tag.
        EXPECT_EQ(c.resigned ? 0 : 1, w.Tagged("PMRESRES"));
    }
}

TEST_F(Forfeit, ThePauseMenusResignButtonOpensTheForfeitWindow) {
    InputWorld& w = Open(VURN::GameSession::GTSinglePlayer);
    w.Tap(*w.Pause().GetPauseButton());
    ASSERT_TRUE(w.Pause().IsPauseMenuShown());
    w.Tap(*w.Pause().GetResignButton());
    // The pause menu has to be gone once the question is up, so that the two do not stand on the
    // board together.
    EXPECT_FALSE(w.Pause().IsPauseMenuShown());
    ASSERT_NE(nullptr, w.scene->GetForfeitWindow());
    EXPECT_TRUE(w.scene->GetForfeitWindow()->IsShown());
}

// Resign asked again while the question shows: the new window takes over
// and the old one goes, instead of staying on the board unanswerable.
TEST_F(Forfeit, AskingAgainHidesTheWindowItReplaces) {
    InputWorld& w = Open(VURN::GameSession::GTSinglePlayer);
    w.scene->ForfeitMenu();
    // Holding a Ptr keeps the replaced window alive after the scene lets go of it. Its state can
    // then still be read, and the second window cannot get the same address, which would spoil the
    // comparison below.
    Brask::Ptr<VURN::GameConfirmDialog> first(w.scene->GetForfeitWindow());
    ASSERT_TRUE(first);
    w.scene->ForfeitMenu();
    VURN::GameConfirmDialog* second = w.scene->GetForfeitWindow();
    ASSERT_NE(nullptr, second);
    ASSERT_NE(first.get(), second) << "a window of its own each time";
    EXPECT_FALSE(first->IsShown()) << "the replaced window is hidden";
    EXPECT_TRUE(second->IsShown());
    // Answering the second window must clear the scene's window and not bring the first one back.
    w.TapOnBoard(*second->cancelButton);
    EXPECT_EQ(nullptr, w.scene->GetForfeitWindow());
    EXPECT_FALSE(first->IsShown());
}

TEST_F(Forfeit, WhileTheWindowIsOpenTapsAreSwallowedAndDragsReachTheBoard) {
    InputWorld& w = Open(VURN::GameSession::GTSinglePlayer);
    // This takes the place of the plain state set by Open, so that gestures passing the scene are
    // counted.
    Brask::Ptr<RecordingState> state(new RecordingState(w.scene.get()));
    w.session->SetCurrentState(state);
    // A piece of the board that takes taps and drags, beside the window.
    Brask::Ptr<QOR::Area> piece(new QOR::Area(QOR::Area::BgNone));
    piece->SetSize(200, 200);
    piece->AcceptTap(false);
    piece->AcceptDrag(false);
    w.scene->GetRootArea()->Add(piece, 200, 1200);
    w.scene->ForfeitMenu();
    ASSERT_NE(nullptr, w.scene->GetForfeitWindow());
    // The tap is reported as handled although the state's counter stays at 0: the window takes it
    // without acting on it.
    EXPECT_TRUE(w.TapOnBoard(*piece));
    EXPECT_TRUE(w.TapOnBoard(*w.scene->GetControlArea()->GetEndTurnButton()));
    EXPECT_EQ(0, state->taps);
    EXPECT_NE(nullptr, w.scene->GetForfeitWindow()) << "still asking";
    // A tap beside the window must not count as the answer "no", which would leave this tag.
    EXPECT_EQ(0, w.Tagged("PMRESRESN"));

    w.DragOnBoard(*piece);
    EXPECT_EQ(1, state->others) << "the drag goes on to the board's state";
    ASSERT_NE(nullptr, w.scene->GetForfeitWindow());

    // The same piece is tapped again after the answer, so the count of 1 shows that it was the
    // open window that held back the earlier tap.
    w.TapOnBoard(*w.scene->GetForfeitWindow()->cancelButton);
    w.TapOnBoard(*piece);
    EXPECT_EQ(1, state->taps) << "once the window is answered, taps reach the board again";
}

TEST_F(Forfeit, ResigningSinglePlayerDeletesTheAutosaveAndSendsNothing) {
    InputWorld& w = Open(VURN::GameSession::GTSinglePlayer);
    // The profile goes into the current world's game, so signing in has to follow Open; without a
    // profile there would be no autosaves to find.
    const std::vector<std::filesystem::path> files = SignInWithAutosaves();
    w.scene->ForfeitMenu();
    w.Tick();
    w.TapOnBoard(*w.scene->GetForfeitWindow()->confirmButton);
    // The result first: the resignation and the winner's place.
    VURN::BasicInfoDialog* result = w.scene->GetResignResult();
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(result->IsShown());
    // Confirming alone must not leave the board: the change to the main menu waits for the
    // result's OK.
    EXPECT_NE(VURN::Game::CST_MAIN_MENU, w.App().GetPendingSceneChange());
    w.Ticks(20, 50);
    w.Tap(CIwFVec2(60, 1450)); // beside the result: nothing happens
    EXPECT_TRUE(result->IsShown());
    w.TapOnBoard(*result->GetOkButton());
    EXPECT_EQ(VURN::Game::CST_MAIN_MENU, w.App().GetPendingSceneChange());
    // Indexes 0 and 1 are the two autosaves, in the order in which SignInWithAutosaves lists them.
    EXPECT_FALSE(std::filesystem::exists(files[0]));
    EXPECT_FALSE(std::filesystem::exists(files[1]));
    EXPECT_TRUE(std::filesystem::exists(files[2])) << "other saves stay";
    // A single-player resignation ends the game on the spot, so no event goes through the manager.
    EXPECT_EQ(0, capture->Resigns());
    EXPECT_EQ(nullptr, w.scene->GetForfeitWindow());
    EXPECT_EQ(1, w.Tagged("PMRESRESY"));
}

// Behind the result nothing of the finished game answers: the pause button
// goes (its menu would ask to resign again, with buttons the result's taps
// never let through), and the back key is the result's OK.
TEST_F(Forfeit, AfterAResignationOnlyTheResultAnswersAndTheBackKeyIsItsOk) {
    InputWorld& w = Open(VURN::GameSession::GTSinglePlayer);
    w.scene->ForfeitMenu();
    w.TapOnBoard(*w.scene->GetForfeitWindow()->confirmButton);
    ASSERT_NE(nullptr, w.scene->GetResignResult());
    w.Ticks(20, 50);
    VURN::Button& pauseButton = *w.Pause().GetPauseButton();
    EXPECT_FALSE(pauseButton.IsVisible());
    // The tap is given as a position, because the button is hidden: it lands where the button
    // stood and must open nothing.
    w.Tap(pauseButton.GetWorldPosOfCenter2());
    EXPECT_FALSE(w.Pause().IsPauseMenuShown());
    EXPECT_EQ(nullptr, w.scene->GetForfeitWindow());
    EXPECT_TRUE(w.scene->GetResignResult()->IsShown());
    // The back key must neither open the pause menu nor be ignored; it leads to the same scene
    // change as a tap on OK.
    w.BackKey();
    EXPECT_FALSE(w.Pause().IsPauseMenuShown());
    EXPECT_EQ(VURN::Game::CST_MAIN_MENU, w.App().GetPendingSceneChange());
}

TEST_F(Forfeit, ResigningWithoutAProfileDeletesNothingButStillLeaves) {
    InputWorld& w = Open(VURN::GameSession::GTSinglePlayer);
    w.scene->ForfeitMenu();
    // Called directly instead of through the confirm button, and with no profile signed in. The
    // missing saves must not stop the result from appearing or its OK from leaving the game.
    w.scene->ResignCustomGame();
    ASSERT_NE(nullptr, w.scene->GetResignResult());
    w.Ticks(20, 50);
    w.TapOnBoard(*w.scene->GetResignResult()->GetOkButton());
    EXPECT_EQ(VURN::Game::CST_MAIN_MENU, w.App().GetPendingSceneChange());
}

TEST_F(Forfeit, ResigningAnyOtherGameSendsOneResignOfThisDevicesSeat) {
    InputWorld& w = Open(VURN::GameSession::GTHotSeat);
    w.scene->ForfeitMenu();
    w.TapOnBoard(*w.scene->GetForfeitWindow()->confirmButton);
    ASSERT_EQ(1, capture->Resigns());
    // The event has to carry the id of player 0, the seat of this device, and not that of another
    // player.
    EXPECT_EQ(w.players[0]->GetID(), capture->sent.back()->GetSendingPlayerID());
    EXPECT_EQ(nullptr, w.scene->GetForfeitWindow());

    // The captured event was never carried out, so the seat is marked as resigned by hand before
    // asking again.
    w.players[0]->resigned = true;
    w.scene->ForfeitMenu();
    w.TapOnBoard(*w.scene->GetForfeitWindow()->confirmButton);
    // The count is still the 1 from the first answer, as the manager is not emptied in between.
    EXPECT_EQ(1, capture->Resigns()) << "a seat already out sends nothing";
}

TEST_F(Forfeit, CancelKeepsTheGameAndTheEndOfAReplayAnswers) {
    InputWorld& w = Open(VURN::GameSession::GTHotSeat);
    w.scene->ForfeitMenu();
    w.TapOnBoard(*w.scene->GetForfeitWindow()->cancelButton);
    EXPECT_EQ(nullptr, w.scene->GetForfeitWindow());
    EXPECT_EQ(0, capture->Resigns());
    EXPECT_EQ(1, w.Tagged("PMRESRESN"));

    // The end of a replay uses the same window slot as the forfeit question, so the window is told
    // apart by its name.
    w.session->SetSpectate(true);
    w.scene->ShowEndSpectateWindow();
    ASSERT_NE(nullptr, w.scene->GetForfeitWindow());
    EXPECT_STREQ("replaying_finished", w.scene->GetForfeitWindow()->name.c_str());
    w.TapOnBoard(*w.scene->GetForfeitWindow()->confirmButton); // "spectate_end_keep"
    EXPECT_EQ(nullptr, w.scene->GetForfeitWindow());
    EXPECT_TRUE(w.session->IsSpectate()) << "watching goes on";

    // The first answer closed the window, so it is shown again to try the other button. Here
    // cancel is the answer that changes something: it ends the watching, while confirm keeps it.
    w.scene->ShowEndSpectateWindow();
    w.TapOnBoard(*w.scene->GetForfeitWindow()->cancelButton); // "spectate_end_play"
    EXPECT_FALSE(w.session->IsSpectate());
}

TEST_F(Forfeit, AbandoningAnOnlineGameTellsTheServerTheSeatDroppedIt) {
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        InputWorld& w = Open(VURN::GameSession::GTMultiPlayer);
        w.session->SetOnline(online);
        w.players[0]->resigned = true; // a seat already out is asked to stop watching
        w.scene->ForfeitMenu();
        ASSERT_NE(nullptr, w.scene->GetForfeitWindow());
        ASSERT_STREQ("abandon", w.scene->GetForfeitWindow()->name.c_str());
        // The client is fetched anew in each round, because Open has replaced the game it belongs
        // to.
        const Brask::NetClient* client = Brask::GetGame()->GetNetClient();
        // Only the difference from this count is checked, so notices already waiting in the client
        // do not matter.
        const int before = QORTest::KeptMessages(client, "user_dropped_game");
        Brask::Ptr<Brask::DataProvider> provider = Brask::GetGame()->GetDataProvider(QOR::LobbyData_ClassName);
        // The lobby data is added only if the game has none yet, so that the test and the scene
        // work on the same object.
        if (!provider) {
            provider = new QOR::LobbyData();
            Brask::GetGame()->AddDataProvider(provider.get());
        }
        auto* lobby = static_cast<QOR::LobbyData*>(provider.get());
        // Cleared first, so that a true value afterwards can only come from the answer.
        lobby->SetAbandoned(false);
        w.TapOnBoard(*w.scene->GetForfeitWindow()->confirmButton);
        // Without a connection the notice waits in the net client.
        EXPECT_EQ(online ? 1 : 0, QORTest::KeptMessages(client, "user_dropped_game") - before);
        EXPECT_EQ(0, capture->Resigns()) << "no game event";
        if (online) {
            EXPECT_TRUE(lobby->IsAbandoned()) << "the lobby shows no time-out notice";
            // Abandoned and replaced by the computer are separate marks; leaving by choice must
            // set only the first.
            EXPECT_FALSE(lobby->IsReplacedByComputer());
        }
    }
}

TEST_F(Forfeit, TheInternationalAgreementConfirmationIsMadeOnce) {
    InputWorld& w = Open(VURN::GameSession::GTHotSeat);
    w.scene->ShowInterantionalAgreementConfirmDialog();
    VURN::GameConfirmDialog* first = w.scene->GetAgreementConfirmDialog();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("confirm-international-agreement-text", QuestionText(*first));
    // The dialog is hidden and not destroyed, so the second request has to show the same object
    // again.
    first->Hide(false);
    w.scene->ShowInterantionalAgreementConfirmDialog();
    EXPECT_EQ(first, w.scene->GetAgreementConfirmDialog());
    EXPECT_TRUE(first->IsShown());
    // Counts how often the dialog hangs on the root area: showing it again must not add it a
    // second time.
    int onRoot = 0;
    for (const auto& child : w.scene->GetRootArea()->GetChildren())
        onRoot += child.get() == first;
    EXPECT_EQ(1, onRoot);
}

} // namespace
