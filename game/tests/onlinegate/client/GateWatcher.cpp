// C: signs in once A's share dialog has shown the live game's code, watches
// the game by it from round 1 to its end, then replays the finished game
// from round 2.
#include "GateTable.h"

#include "BraskNumberToReadableCodeConvert.h"
#include "QORLobbyData.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORMultiplayerSession.h"
#include "QORSessionAdapter.h"
#include "QORUIInputBox.h"
#include "QORUIScrollList.h"
#include "QORUISlideBar.h"
#include "QORUITextButton.h"
#include "QORUIWindowScene.h"
#include "TableSteps.h"
#include "VURNAvatar.h"
#include "VURNEndOfGameDialog.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNMultiplayerLobbyV2.h"
#include "VURNPlayer.h"
#include "VURNRoundsSlider.h"
#include "VURNSessionDetail.h"
#include "VURNSpectateInputWindow.h"
#include "VURNSpectatorWindow.h"
#include "VURNUIInfoDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace Gate {

namespace {

namespace Steps = TableTest::Steps;
using TableTest::TableDriver;

// Follow sleeps this long on every tenth frame of a live game, about 1 ms a frame on average.
constexpr auto kLivePause = std::chrono::milliseconds(10);
// Rounds count from 1, as on the slider, where round 1 has the label at index 0.
constexpr int kWatchRound = 1;
constexpr int kReplayRound = 2;

std::string Lower(std::string text) {
    // The cast to unsigned char matters: tolower and toupper are undefined for a negative char.
    for (char& c : text)
        c = char(std::tolower((unsigned char)c));
    return text;
}
std::string Upper(std::string text) {
    for (char& c : text)
        c = char(std::toupper((unsigned char)c));
    return text;
}

// Plays C's part from the main menu on. Play fills code and then sessionId, and the later steps
// depend on both: SpectatorByCode types the code, while LoadFrom, FinishedCard and Replay
// recognise the game by its id. Helpers report what is lacking through table.Missing and return
// null or false; Play and Replay turn that into a stop with ASSERT_TRUE, which returns only from
// the function it stands in.
class Watcher {
public:
    explicit Watcher(Client& client) : client(client), table(client.table) {}

    void Play() {
        ASSERT_TRUE(Steps::MainMenuShown(table));
        client.Step("main menu");
        // A shares the code once the live game has run a round; C signs in
        // only then, so the players' lobby counts them alone.
        code = client.WaitForFact("spectate-code", kStepSeconds * 6);
        // The wait before this allows six step limits, 540 s, since A has to create, start and
        // play the game first. On a timeout WaitForFact has already recorded the failure; this
        // only stops the role.
        ASSERT_FALSE(code.empty());
        ASSERT_TRUE(Steps::SignInFromTheOnlineButton(table, client.options.login, client.options.password));
        ASSERT_TRUE(Steps::LobbyWithLists(table));
        client.Step("lobby");
        // The converter gets the code in upper case although SpectatorByCode types it in lower
        // case. The number is the id that the board's session and the lobby's finished games are
        // compared with later.
        sessionId = int(Brask::NumberToReadableCodeConvert().GetNumber(Upper(code).c_str()));
        ASSERT_GT(sessionId, 0) << "the shared code " << code << " names no session";

        VURN::SpectatorWindow* window = SpectatorByCode();
        ASSERT_TRUE(window);
        ReportSpectator(*window);
        client.Shot("spectator-window");
        ASSERT_TRUE(LoadFrom(*window, kWatchRound, "spectator window"));
        client.Step("watching");
        Follow(true);
        // Follow returns nothing, so its failures are seen only here. A failure recorded earlier
        // without stopping, such as a fact that could not be published, ends the role at this
        // point too.
        if (::testing::Test::HasFailure())
            return;
        ASSERT_TRUE(Results());
        // Session() is dereferenced without a test, so this has to run while the watched game is
        // still on the board, before the step to the main menu.
        ReportEvents(client, *Session());
        client.Step("watched to the end");
        client.Publish("c-ended");
        ASSERT_TRUE(Steps::EndOfGameToMainMenu(table));
        if (client.options.replay)
            Replay();
    }

private:
    // Null when the game has no session. The pointer does not keep the session alive, so the loops
    // ask for it again on each pass.
    VURN::GameSession* Session() const { return table.Game().GetVURNGameSession().get(); }

    // A window of the kind shown in a scene of its own, or null.
    template <typename Window>
    Window* SceneWindow() const {
        // The first match in scene order is returned.
        for (unsigned i = 0; i < table.Game().GetScenesCount(); ++i) {
            Brask::BaseScene* scene = table.Game().GetScene(i);
            // The class is checked by name before each static_cast, here and for the window below,
            // because the cast itself checks nothing.
            QOR::UIWindow* window = scene && scene->Is(QOR::UIWindowScene::CLASS_NAME)
                                        ? static_cast<QOR::UIWindowScene*>(scene)->GetWindow()
                                        : nullptr;
            if (window && window->Is(Window::CLASS_NAME) && TableDriver::Shown(window))
                return static_cast<Window*>(window);
        }
        return nullptr;
    }

    // The lobby's spectate button, the code typed in lower case, confirmed.
    VURN::SpectatorWindow* SpectatorByCode() {
        // Null both when no lobby shows and when the lobby is of another class; either way the
        // step fails as a missing spectate button.
        auto* lobby = dynamic_cast<VURN::MultiplayerLobbyV2*>(Steps::LobbyShown(table));
        if (!lobby || !table.Click(lobby->GetSpectateButton())) {
            table.Missing("the lobby's spectate button", "lobby");
            return nullptr;
        }
        VURN::SpectateInputWindow* input = nullptr;
        if (!table.WaitFor(
                [&] {
                    // Looked up again on each check, since the window comes up only some frames
                    // after the click.
                    input = dynamic_cast<VURN::SpectateInputWindow*>(table.Named("spectateInput"));
                    return input && TableDriver::Shown(input->GetSessionIdInput());
                },
                Steps::kScreenFrames)) {
            table.Missing("the spectate code input", "lobby");
            return nullptr;
        }
        table.Frames(Steps::kSettleFrames);
        if (!table.Click(input->GetSessionIdInput())) {
            table.Missing("the code's input box", "spectate input");
            return nullptr;
        }
        table.Type(Lower(code));
        // Records the text the box holds after typing, which may differ from the lower-case text
        // typed, so the test can see what the box made of it.
        client.report.Add("spectate_typed", input->GetSessionIdInput()->GetText().c_str());
        QOR::UITextButton* confirm = input->GetConfirmButton();
        // The input closes (and may go) once the spectator window shows.
        if (!table.WaitFor([&] { return confirm->IsEnabled(); }, Steps::kSettleFrames) || !table.Click(confirm)) {
            table.Missing("the enabled confirm button", "spectate input");
            return nullptr;
        }
        return ShownSpectator("spectate input");
    }

    // The spectator window once the server's answer came; a refusal's
    // dialog fails with its text.
    VURN::SpectatorWindow* ShownSpectator(const std::string& phase) {
        VURN::SpectatorWindow* window = nullptr;
        VURN::UIInfoDialog* info = nullptr;
        // The wait ends on either outcome: the window with its load button shown, or an info
        // dialog. Its result is not used; window and info hold what the last check found.
        client.PacedWaitFor(
            [&] {
                window = SceneWindow<VURN::SpectatorWindow>();
                info = SceneWindow<VURN::UIInfoDialog>();
                return (window && TableDriver::Shown(window->GetLoadButton())) || info;
            },
            kStepSeconds);
        // Tested before the window, so a dialog fails the step even when the spectator window is
        // up as well.
        if (info) {
            table.Missing(std::string("the spectator window; shown instead: ") + info->GetTextArea()->GetText().c_str(),
                          phase);
            return nullptr;
        }
        if (!window) {
            table.Missing("the spectator window", phase);
            return nullptr;
        }
        table.Frames(Steps::kSettleFrames);
        return window;
    }

    void ReportSpectator(VURN::SpectatorWindow& window) {
        int portraits = 0;
        std::string logins;
        for (const Brask::Ptr<VURN::Avatar>& avatar : window.GetAvatars()) {
            if (!avatar || !TableDriver::Shown(avatar.get()))
                continue;
            ++portraits;
            // An avatar with an empty login counts as a portrait but adds no name: shown avatars
            // "ann", "bob" and one without a login give 3 portraits and the logins "ann,bob".
            if (*avatar->GetLoginName())
                logins += (logins.empty() ? "" : ",") + std::string(avatar->GetLoginName());
        }
        client.report.Add("spectator_portraits", std::to_string(portraits));
        client.report.Add("spectator_logins", logins);
        const std::string status = window.GetStatusText()->GetText().c_str();
        client.report.Add("spectator_status", status);
        // Compared with the game's own text for the running state, so the answer does not depend
        // on the language in use.
        client.report.Add("spectator_running", status == table.Text("common", "spec_state_running").c_str() ? "yes"
                                                                                                           : "no");
    }

    // The glider dragged along the bar to the round's number.
    bool ChooseRound(VURN::RoundsSlider* slider, int round) {
        // The slider has one label per round it offers, so with 2 labels round 3 fails here,
        // before a label is indexed. The round must be at least 1.
        if (!slider || round > int(slider->GetLabels().size())) {
            table.Missing("round " + std::to_string(round) + " on the rounds slider", "spectator window");
            return false;
        }
        // No drag when the slider already stands on the round; the check after this block then
        // passes at once.
        if (slider->GetCurrentValue() != round) {
            QOR::Component* glider = slider->GetSlideBar()->GetGlider();
            const CIwFVec2 from = PointerTest::OnScreen(*glider);
            // Only x comes from the label, with round 2 aiming at index 1; y stays the glider's
            // own, so the drag runs level along the bar.
            const CIwFVec2 to(PointerTest::OnScreen(*slider->GetLabels()[round - 1]).x, from.y);
            table.Perform(glider, PointerTest::DragOnto(*glider, to));
            table.Frames(Steps::kSettleFrames);
        }
        // Read back from the slider, because a drag that was carried out may still have ended on a
        // neighbouring round.
        if (slider->GetCurrentValue() != round) {
            table.Missing("round " + std::to_string(round) + " chosen on the slider (it shows " +
                              std::to_string(slider->GetCurrentValue()) + ")",
                          "spectator window");
            return false;
        }
        return true;
    }

    // The round chosen and the load button tapped: the board shows the
    // game as a watcher's.
    bool LoadFrom(VURN::SpectatorWindow& window, int round, const std::string& phase) {
        // The round has to be set before the load button is clicked, as the click loads the game
        // from the slider's round.
        if (!ChooseRound(window.GetSlider(), round))
            return false;
        if (!table.Click(window.GetLoadButton())) {
            table.Missing("the spectator window's load button", phase);
            return false;
        }
        if (!client.PacedWaitFor(
                [&] {
                    // The session must be a watcher's, carry the shared code's id and have the
                    // game scene as the current one; a session alone could exist before the board
                    // shows. The limit is 180 s.
                    VURN::GameSession* session = Session();
                    return session && session->IsSpectate() && session->GetSessionId().id == sessionId &&
                           Steps::Current(table, VURN::GameScene::CLASS_NAME);
                },
                kStepSeconds * 2)) {
            table.Missing("the watched game on the board", phase);
            return false;
        }
        return true;
    }

    // Frame by frame until the game ends, live or the replay; a game that
    // stands still between two turns fails.
    void Follow(bool live) {
        // No turn has been seen yet; until one is, the time is counted from the start of the call.
        int round = -1, player = -2, frames = 0;
        auto lastTurn = std::chrono::steady_clock::now();
        // Leaves as soon as the end of the game begins; Results then waits for the dialog to reach
        // its results.
        while (!Steps::GameEnding(table)) {
            const auto now = std::chrono::steady_clock::now();
            VURN::GameSession* session = Session();
            VURN::Player* turn = session ? session->GetTurnPlayer() : nullptr;
            // A change of round or of player counts as progress: round 1 player 7, round 1 player
            // 9 and round 2 player 7 each restart the time. While no player is on turn the time
            // runs on.
            if (turn && (session->GetRound() != round || turn->userId != player)) {
                round = session->GetRound();
                player = turn->userId;
                lastTurn = now;
            }
            // Two step limits, 180 s, of real time rather than a count of frames, because the
            // frames here run unpaced.
            if (now - lastTurn > std::chrono::duration<double>(kStepSeconds * 2)) {
                table.Missing("a next turn of the watched game after round " + std::to_string(round),
                              live ? "watching" : "replay");
                return;
            }
            // A notice of the board waits for its OK, as on the players' boards.
            if (++frames % 60 == 0)
                if (QOR::Component* ok = table.Showing(table.Text("common", "ok")))
                    table.Click(ok);
            // False once the program has ended; without this return the loop would go on with no
            // frames to move the game.
            if (!table.Frames(1)) {
                ADD_FAILURE() << "the program ended while watching";
                return;
            }
            // Live, the server's clock sets the pace of the game; the
            // board's own replay of each move need not wait for it.
            if (live && frames % 10 == 0)
                std::this_thread::sleep_for(kLivePause);
        }
    }

    // The end-of-game dialog on its results, as the players report them.
    bool Results() {
        const bool shown = client.PacedWaitFor(
            [&] {
                // The check also acts: while the final event is shown it clicks the continue
                // button to bring the results on. It runs again every few frames, so a click
                // without effect is repeated.
                VURN::GameSession::EndOfGame* ending = Steps::GameEnding(table);
                if (ending && ending->GetStep() == VURN::GameSession::EndOfGame::kFinalEventShown) {
                    VURN::EndOfGameDialog* dialog = ending->GetDialog();
                    if (dialog && TableDriver::Shown(dialog->GetContinueButton()))
                        table.Click(dialog->GetContinueButton());
                }
                // Before the results step the dialog counts as absent, so an earlier view of it
                // cannot end the wait.
                VURN::EndOfGameDialog* dialog = ending && ending->GetStep() >= VURN::GameSession::EndOfGame::kResults
                                                    ? ending->GetDialog()
                                                    : nullptr;
                return dialog && dialog->IsShown() && dialog->GetViewType() == VURN::EndOfGameDialog::VIEW_RESULTS;
            },
            kStepSeconds * 2);
        if (!shown)
            table.Missing("the results of the watched game", "end of the game");
        return shown;
    }

    // The shown card of the finished game in the lobby (finished games are
    // listed with the running ones), or null.
    QOR::Component* FinishedCard(QOR::MultiplayerLobbyV2& lobby) const {
        if (!lobby.GetRunningList() || !lobby.GetRunningAdapter())
            return nullptr;
        // Matches by session id, where the card lookup by name would take the first game of that
        // name. The adapter gives the session behind each view's index.
        for (const auto& [index, view] : lobby.GetRunningList()->GetViews()) {
            QOR::MultiplayerSession* session = lobby.GetRunningAdapter()->GetSessionOn(index);
            if (session && session->GetSessionId().id == sessionId && TableDriver::Shown(view.get()))
                return view.get();
        }
        return nullptr;
    }

    // The finished game's detail from its lobby card, and its replay button.
    VURN::SpectatorWindow* SpectatorByDetail(QOR::MultiplayerLobbyV2& lobby) {
        QOR::Component* card = nullptr;
        // A timeout is not handled here; the second lookup below decides whether there is a card.
        table.WaitFor([&] { return (card = FinishedCard(lobby)) != nullptr; }, Steps::kScreenFrames);
        table.Frames(Steps::kSettleFrames);
        // Looked up anew because the list may have changed its views during the settle frames, and
        // the click needs the view that is shown now.
        card = FinishedCard(lobby);
        if (!card || !table.Click(card)) {
            table.Missing("the finished game's card", "lobby");
            return nullptr;
        }
        VURN::VURNSessionDetail* detail = nullptr;
        if (!table.WaitFor(
                [&] {
                    // Stays null until the lobby holds a detail of this class; its replay button
                    // must show as well before the wait ends.
                    detail = dynamic_cast<VURN::VURNSessionDetail*>(lobby.GetSessionDetail());
                    return detail && TableDriver::Shown(detail->GetReplayButton());
                },
                Steps::kScreenFrames)) {
            table.Missing("the replay button of the finished game's detail", "lobby");
            return nullptr;
        }
        table.Frames(Steps::kSettleFrames);
        if (!table.Click(detail->GetReplayButton())) {
            table.Missing("click the detail's replay button", "lobby");
            return nullptr;
        }
        return ShownSpectator("session detail");
    }

    // The finished game from round 2 to its end, from the lobby: by its
    // detail's replay button when C's lists hold it, else by its code.
    void Replay() {
        // Expects the main menu, where Play's EndOfGameToMainMenu has left the program.
        ASSERT_TRUE(Steps::ClickText(table, "common", "online_game", "main menu"));
        QOR::MultiplayerLobbyV2* lobby = Steps::LobbyWithLists(table);
        ASSERT_TRUE(lobby);
        client.Step("lobby for the replay");
        bool listed = false;
        // Asks the lobby's data, not the shown cards. A game listed there whose card does not show
        // therefore fails in SpectatorByDetail and does not fall back to the code.
        for (const auto& session : lobby->GetLobbyData()->GetFinishedSessionsOrdered())
            listed = listed || (session && session->GetSessionId().id == sessionId);
        // Tells the test which of the two ways was taken, as both are valid.
        client.report.Add("replay_from", listed ? "detail" : "code");
        VURN::SpectatorWindow* window = listed ? SpectatorByDetail(*lobby) : SpectatorByCode();
        ASSERT_TRUE(window);
        client.report.Add("replay_status", window->GetStatusText()->GetText().c_str());
        client.Shot("replay-window");
        // The replayed turns' ends are reported apart from the watched ones.
        ReportTurnEnds(client, "replay_turn_end");
        // Comes after ReportTurnEnds, so that the reporting is in place before the first replayed
        // turn ends.
        ASSERT_TRUE(LoadFrom(*window, kReplayRound, "replay"));
        client.Step("replaying");
        Follow(false);
        // As in Play, this is how a failure inside Follow stops the role.
        if (::testing::Test::HasFailure())
            return;
        ASSERT_TRUE(Results());
        // Taken while the replayed session is still on the board, as it dereferences Session().
        client.report.Add("replay_seats_described", TableTest::DescribeSeats(*Session()));
        client.Step("replayed to the end");
        Steps::EndOfGameToMainMenu(table);
    }

    // Borrowed from the caller; the watcher owns neither and must not outlive them.
    Client& client;
    TableDriver& table;
    // As A published it; the letter case is changed at each use.
    std::string code;
    // 0 until Play has converted the code; Play goes on only with an id above 0.
    int sessionId = 0;
};

} // namespace

// The watcher lives just for this call, and the outcome is left in the test's failures and the
// client's report.
void PlayWatcher(Client& client) { Watcher(client).Play(); }

} // namespace Gate
