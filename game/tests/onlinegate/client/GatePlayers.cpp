// A and B: sign in, meet in the lobby and chat, set up the live game and
// play it to its end with the pointer, each seat's moves picked by a
// level-0 controller; B loses its connection twice on its own turns.
#include "GateTable.h"

#include "BraskBaseApp.h"
#include "BraskBaseEvent.h"
#include "BraskGestureEngine.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskGestureEvent.h"
#include "TestServerEventLine.h"
#include "QORCountDownTimer.h"
#include "QORCreateSessionDialog.h"
#include "QORGame.h"
#include "QORHeldMoves.h"
#include "QORLobbyData.h"
#include "QORMultiplayerLobbyV2.h"
#include "QORMultiplayerSession.h"
#include "QORPopupScene.h"
#include "QORReconnectScene.h"
#include "QORSessionDetail.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORBMLabel.h"
#include "QORUITextButton.h"
#include "TableSteps.h"
#include "VURNAvatar.h"
#include "VURNCreateVURNSessionDialog.h"
#include "VURNEndOfGameDialog.h"
#include "BraskUtils.h"
#include "VURNFriendList.h"
#include "VURNGame.h"
#include "VURNGameEvent.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerScoringPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <thread>

namespace Gate {

namespace Steps = TableTest::Steps;
using TableTest::TableDriver;

namespace {

// Seconds for the other player's online dot to follow the server's news.
constexpr double kDotSeconds = 20;
// Seconds without a move of this seat before the game counts as stuck:
// the other player's turn and a reconnection fit well within.
constexpr double kIdleSeconds = 150;
// The rounds of B's two lost connections.
constexpr int kDropARound = 3;
constexpr int kDropBRound = 5;
// The round of B's turn during which the server stops and starts again:
// before the watcher comes, who then reads the moves B made meanwhile from
// the server's list.
constexpr int kRestartRound = 1;
// The round of B's game chat line.
constexpr int kChatRound = 2;
// Seconds the lobby is watched for the time-out notice.
constexpr double kNoticeSeconds = 8;
// Seconds the turn timer may take to follow a turn's start.
constexpr double kTimerSeconds = 10;
// Real seconds between two readings of the turn timer.
constexpr double kTimerNewsSeconds = 0.5;
// A round no game reaches.
constexpr int kWholeGame = 1000;

} // namespace

// Each event of the session as "<type>:<its fields in hex>", the fields as
// the frames carry them at the server's version.
std::vector<std::string> EventLines(VURN::GameSession& session, int protocol) {
    std::vector<std::string> lines;
    for (const Brask::Ptr<Brask::BaseEvent>& event : session.GetEventSaver().GetEvents())
        lines.push_back(TestServerEvents::EventLine(event.get(), protocol));
    return lines;
}

// The seats' digest is of the seats as the rules tests describe them, right
// after the turn's end: alike for a player and a watcher, whose boards apply
// the same events in the same order.
void ReportTurnEnds(Client& client, const std::string& key) {
    QOR::EventSession::SetEventAppliedObserver([&client, key](QOR::EventSession& applied, Brask::BaseEvent& event) {
        auto* session = dynamic_cast<VURN::GameSession*>(&applied);
        if (!session || event.GetType() != VURN::VURNGEvent::VURNETEventEndTurn)
            return;
        std::vector<std::string> lines;
        std::stringstream described(TableTest::DescribeSeats(*session));
        for (std::string line; std::getline(described, line);)
            lines.push_back(line);
        client.report.Add(key, "round " + std::to_string(session->GetRound()) + " seats " + Digest(lines));
    });
}

void ReportEvents(Client& client, VURN::GameSession& session) {
    const std::vector<std::string> lines = EventLines(session, client.options.protocol);
    client.report.Add("events", std::to_string(lines.size()));
    client.report.Add("events_digest", Digest(lines));
    client.report.Add("seats_described", TableTest::DescribeSeats(session));
}

namespace {

class Player {
public:
    explicit Player(Client& client) : client(client), table(client.table) {}
    // The watch of the frames holds this player.
    ~Player() { table.everyFrame = nullptr; }

    void Play() {
        ASSERT_TRUE(Steps::CreateProfileOnScreen(table, A() ? "Ann" : "Ben"));
        client.Step("profile made");
        ASSERT_TRUE(Steps::MainMenuShown(table));
        client.Step("main menu");
        ASSERT_TRUE(Steps::SignInFromTheOnlineButton(table, client.options.login, client.options.password,
                                                     client.options.shots && A() ? "login" : ""));
        if (client.options.shots && A())
            client.ReportShot("login");
        lobby = Steps::LobbyWithLists(table);
        ASSERT_TRUE(lobby);
        client.Step("lobby");
        MeetInTheLobby();
        if (::testing::Test::HasFatalFailure())
            return;
        SetUpTheLiveGame();
        if (::testing::Test::HasFatalFailure())
            return;
        PlayToTheEnd();
        if (::testing::Test::HasFailure())
            return;
        if (!Steps::GameEnding(table)) {
            LeaveTheGame();
            return;
        }
        TheEnd();
        if (::testing::Test::HasFailure())
            return;
        PlayTheAsyncGame();
    }

    // ---- "Gate left" ----
    bool PlayLeftTurn() {
        const std::string& scenario = client.options.scenario;
        const bool closing = scenario == "left-closed";
        // The window closed on the board, the connection panel up; the
        // other player waits in the lobby meanwhile.
        const bool windowClosed = scenario == "left-window";
        const bool killed = scenario == "left-killed";
        EXPECT_TRUE(Steps::CreateProfileOnScreen(table, A() ? "Ann" : "Ben"));
        EXPECT_TRUE(Steps::MainMenuShown(table));
        EXPECT_TRUE(Steps::SignInFromTheOnlineButton(table, client.options.login, client.options.password));
        if (::testing::Test::HasFailure())
            return false;
        lobby = Steps::LobbyWithLists(table);
        if (!lobby)
            return false;
        client.Publish(client.options.role + "-in-lobby");
        if (client.WaitForFact(A() ? "b-in-lobby" : "a-in-lobby", kStepSeconds).empty())
            return false;
        SetUpGame(kLeftGame, VURN::GameSession::SPEED_LIVE_BLITZ, "left");
        if (::testing::Test::HasFatalFailure() || !BoardOf(kLeftGame)) {
            ADD_FAILURE() << "the board of " << kLeftGame << "\n" << table.Describe();
            return false;
        }
        client.Step("board");
        // The seat on turn first leaves with its turn.
        VURN::Player* onTurn = nullptr;
        if (!client.PacedWaitFor(
                [&] {
                    VURN::GameSession* session = Session();
                    onTurn = Attach() && session ? session->GetTurnPlayer() : nullptr;
                    return onTurn != nullptr;
                },
                kStepSeconds)) {
            ADD_FAILURE() << "no seat on turn\n" << table.Describe();
            return false;
        }
        const bool leaver = onTurn == Session()->GetThisVURNPlayer();
        client.report.Add("leaver", leaver ? "yes" : "no");
        client.report.Add("live_session", std::to_string(int(Session()->GetSessionId().id)));
        if (!leaver) {
            if (windowClosed)
                WaitForTheTurnInTheLobby();
            else
                WaitForTheLeftTurn();
            return false;
        }
        if (windowClosed && client.WaitForFact("other-in-lobby", kStepSeconds * 2).empty())
            return false;
        if (!EndTheTurnWithoutTheServer())
            return false;
        if (windowClosed)
            return CloseTheWindowOnTheBoard();
        if (killed) {
            WaitToBeKilled();
            return false;
        }
        if (!GoToMenuFromThePanel())
            return false;
        if (closing) {
            client.Step("closing the program");
            Steps::ExitProgram(table);
            return true;
        }
        client.Publish("left-at-menu");
        if (client.WaitForFact("left-server-started", kStepSeconds * 2).empty())
            return false;
        LoadTheLeftGame(true);
        return false;
    }

    // After the program started again: the main menu, the server back.
    void PlayLeftTurnAgain() {
        ASSERT_TRUE(Steps::MainMenuShown(table));
        client.Step("started again");
        client.report.Add("held_at_start", std::to_string(HeldEvents()));
        ReportHeldEvents();
        client.Publish("left-restarted");
        ASSERT_FALSE(client.WaitForFact("left-server-started", kStepSeconds * 2).empty());
        LoadTheLeftGame(false);
    }

private:
    // The game events the program holds of left boards.
    size_t HeldEvents() const {
        size_t events = 0;
        for (const QOR::HeldMoves::Entry& entry : table.Game().GetHeldMoves().GetEntries())
            events += Brask::NetClient::GetGameEventMessages(entry.messages).size();
        return events;
    }
    // Those events as the server lists them, and the turn messages held with them.
    void ReportHeldEvents() {
        std::string events, turns;
        for (const QOR::HeldMoves::Entry& entry : table.Game().GetHeldMoves().GetEntries())
            for (const Brask::Ptr<Brask::NetMessage>& message : entry.messages) {
                if (message->Is(Brask::NetMessageGameEvent_ClassName)) {
                    events += (events.empty() ? "" : ",") +
                              TestServerEvents::EventLine(
                                  static_cast<Brask::NetMessageGameEvent&>(*message).GetEvent().get(),
                                  client.options.protocol);
                } else if (message->Is(Brask::NetMessageConfig_ClassName)) {
                    turns += (turns.empty() ? "" : ",") +
                             std::string(static_cast<Brask::NetMessageConfig&>(*message).GetMessageID().c_str());
                }
            }
        client.report.Add("held_events", events);
        client.report.Add("held_turn_messages", turns);
    }

    // The connection panel over the board, and behind it the info line
    // telling of the turn that waits.
    QOR::ReconnectScene* ThePanelOfTheWaitingTurn() {
        QOR::ReconnectScene* panel = nullptr;
        if (!client.PacedWaitFor(
                [&] {
                    panel = table.Game().GetConnectionScene();
                    return panel && panel->IsInfoShown() && TableDriver::Shown(panel->GetMenuButton());
                },
                kStepSeconds)) {
            table.Missing("the connection panel's menu button", "the turn ended without the server");
            return nullptr;
        }
        table.Frames(Steps::kSettleFrames);
        VURN::GameScene* board = Session() ? Session()->GetVURNGameScene().get() : nullptr;
        const std::string line = board && board->GetInfoLabel() ? board->GetInfoLabel()->GetText() : "";
        client.report.Add("info_line_waiting",
                          line == table.Text("gameStrings", "hint-turn-ended-unsent").c_str() ? "yes" : "no: " + line);
        client.Shot("left-turn-panel");
        return panel;
    }

    // The window's close button with the panel up: the program ends on the
    // board, no scene left.
    bool CloseTheWindowOnTheBoard() {
        if (!ThePanelOfTheWaitingTurn())
            return false;
        client.Step("closing the window on the board");
        if (!table.CloseWindow()) {
            ADD_FAILURE() << "the program does not end when its window is closed";
            return false;
        }
        return true;
    }

    // The turn ended, the program is killed (by the test) before the
    // server is back: what it wrote when the turn ended is on disk.
    void WaitToBeKilled() {
        ThePanelOfTheWaitingTurn();
        QOR::HeldMoves onDisk;
        onDisk.Load();
        size_t events = 0;
        for (const QOR::HeldMoves::Entry& entry : onDisk.GetEntries())
            events += Brask::NetClient::GetGameEventMessages(entry.messages).size();
        client.report.Add("held_on_disk", std::to_string(events));
        client.Step("waiting to be killed");
        client.Publish("left-turn-ended", client.options.role);
        client.PacedWaitFor([] { return false; }, kStepSeconds * 2);
        ADD_FAILURE() << "the program was not killed";
    }

    // This player is not the leaver: it goes to the lobby before the server
    // stops, and only the lobby can tell it that the held turn passed to it.
    void WaitForTheTurnInTheLobby() {
        LeaveTheGame();
        if (::testing::Test::HasFatalFailure())
            return;
        lobby = Steps::LobbyWithLists(table);
        ASSERT_TRUE(lobby);
        client.Publish("other-in-lobby");
        ASSERT_FALSE(client.WaitForFact("left-held-sent", kStepSeconds * 4).empty());
        // This client comes back by itself, after its own wait for the next try.
        Brask::NetClient* net = table.Game().GetNetClient();
        ASSERT_TRUE(client.PacedWaitFor([&] { return net->IsConnected(); }, kStepSeconds));
        const auto connected = std::chrono::steady_clock::now();
        const Brask::String yourTurn = table.Text("gameStrings", "gs-you-");
        const bool myTurn = client.PacedWaitFor(
            [&] {
                QOR::Component* card = client.RunningCard(kLeftGame);
                return card && table.Find([&](QOR::Component& c) {
                    const auto* label = dynamic_cast<const QOR::Label*>(&c);
                    if (!label || !label->GetText() ||
                        std::string(label->GetText()).rfind(yourTurn.c_str(), 0) != 0)
                        return false;
                    for (QOR::Component* up = c.GetParent(); up; up = up->GetParent())
                        if (up == card)
                            return true;
                    return false;
                }) != nullptr;
            },
            kStepSeconds);
        client.report.Add("lobby_your_turn", myTurn ? "yes" : "no");
        client.report.Add("lobby_turn_seconds",
                          std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - connected)
                                             .count()));
        client.Shot("left-lobby-your-turn");
        client.Publish("other-your-turn");
        // Loaded, the board has the left turn and this seat on turn.
        ASSERT_TRUE(LoadFromLobby(kLeftGame));
        ASSERT_TRUE(BoardOf(kLeftGame)) << table.Describe();
        TheLeftTurnOnThisBoard();
    }

    // The turn played with the level-0 controller to its last move; then
    // the server stops, and the turn's end is made while the client waits
    // to log in again.
    bool EndTheTurnWithoutTheServer() {
        auto lastMove = std::chrono::steady_clock::now();
        for (;;) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - lastMove).count() > kIdleSeconds) {
                table.Missing("the turn's end", seat ? seat->Situation() : "no seat");
                return false;
            }
            if (!Attach()) {
                client.PacedWaitFor([] { return false; }, 0.1);
                continue;
            }
            if (table.Game().GetConnectionScene()) {
                client.PacedWaitFor([&] { return !table.Game().GetConnectionScene(); }, 0.2);
                continue;
            }
            if (VURN::Dialog* informing = seat->Informing()) {
                if (!seat->Acknowledge(*informing)) {
                    table.Missing("closing the " + std::string(informing->GetQORClassName()), seat->Situation());
                    return false;
                }
                continue;
            }
            if (!seat->Asked()) {
                table.Frames(10);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            Brask::Ptr<Brask::BaseEvent> move = seat->ControllerMove();
            if (!move) {
                ADD_FAILURE() << "the controller picked no move: " << seat->Situation();
                return false;
            }
            const bool ending = move->GetType() == VURN::VURNGEvent::VURNETEventEndTurn;
            if (ending) {
                client.Publish("left-ready-stop");
                if (client.WaitForFact("left-server-stopped", kStepSeconds).empty())
                    return false;
                Brask::NetClient* net = table.Game().GetNetClient();
                if (!client.PacedWaitFor([&] { return net->GetState() == Brask::NetClient::LOGGING_IN; },
                                         kStepSeconds)) {
                    ADD_FAILURE() << "the client logs in again once the server is gone";
                    return false;
                }
            }
            if (!seat->Make(*move)) {
                table.Missing(VURN::VURNGEvent::GetTypeName(move->GetType()) + std::string(": ") + seat->Problem(),
                              seat->Situation());
                return false;
            }
            lastMove = std::chrono::steady_clock::now();
            if (ending) {
                client.Step("turn ended without the server");
                return true;
            }
        }
    }

    // The panel of the lost connection, its "Go to menu" clicked: the main
    // menu, the turn held.
    bool GoToMenuFromThePanel() {
        QOR::ReconnectScene* panel = ThePanelOfTheWaitingTurn();
        if (!panel)
            return false;
        if (!table.Click(panel->GetMenuButton())) {
            table.Missing("the click on Go to menu", "connection panel");
            return false;
        }
        if (!Steps::MainMenuShown(table))
            return false;
        client.Step("main menu after the panel");
        ReportHeldEvents();
        return true;
    }

    // Back in the lobby with the server: the held turn sent by itself, then
    // the game loaded from its running card shows the turn ended.
    // Left by the panel, the client logs in again by itself and sends the
    // turn from the main menu; started again, it connects when the player
    // goes online.
    void LoadTheLeftGame(bool fromTheMenu) {
        auto toTheLobby = [&] {
            if (!Steps::LobbyShown(table)) {
                ASSERT_TRUE(Steps::ClickText(table, "common", "online_game", "main menu", Steps::kServerSeconds));
            }
            lobby = Steps::LobbyWithLists(table);
            ASSERT_TRUE(lobby);
        };
        if (!fromTheMenu)
            toTheLobby();
        if (::testing::Test::HasFatalFailure())
            return;
        const bool sent = client.PacedWaitFor([&] { return HeldEvents() == 0; }, kStepSeconds * 2);
        client.report.Add("held_sent", sent ? "yes" : "no");
        client.Step("held turn sent");
        client.Publish("left-held-sent");
        if (fromTheMenu)
            toTheLobby();
        if (::testing::Test::HasFatalFailure())
            return;
        client.Shot("left-lobby");
        ASSERT_TRUE(LoadFromLobby(kLeftGame));
        ASSERT_TRUE(BoardOf(kLeftGame)) << table.Describe();
        attached = nullptr;
        VURN::GameSession* session = Session();
        const bool ended = client.PacedWaitFor(
            [&] {
                session = Session();
                return session && !session->IsLoading() && session->GetTurnPlayer() &&
                       session->GetTurnPlayer() != session->GetThisVURNPlayer();
            },
            kStepSeconds);
        client.report.Add("load_turn_ended", ended ? "yes" : "no");
        table.Frames(Steps::kSettleFrames);
        client.Shot("left-loaded");
        client.Step("loaded again");
        client.Publish("left-loaded");
        LeaveTheGame();
    }

    // The other seat waits on its board: its client comes back by itself
    // once the server is, and the left turn's events give it the turn.
    void WaitForTheLeftTurn() {
        ASSERT_FALSE(client.WaitForFact("left-server-started", kStepSeconds * 4).empty());
        TheLeftTurnOnThisBoard();
    }

    // The left turn's events give this seat the turn on its board; then,
    // once the leaver has loaded the game again, back to the lobby.
    void TheLeftTurnOnThisBoard() {
        const bool onTurn = client.PacedWaitFor(
            [&] {
                VURN::GameSession* session = Session();
                return session && !session->IsLoading() && session->GetThisVURNPlayer() &&
                       session->GetTurnPlayer() == session->GetThisVURNPlayer();
            },
            kStepSeconds * 2);
        client.report.Add("other_on_turn", onTurn ? "yes" : "no");
        if (Session())
            ReportEvents(client, *Session());
        client.Shot("left-other-board");
        client.Step("the left turn came");
        ASSERT_FALSE(client.WaitForFact("left-loaded", kStepSeconds * 4).empty());
        LeaveTheGame();
    }

    bool A() const { return client.options.role == "a"; }
    VURN::GameSession* Session() const { return table.Game().GetVURNGameSession().get(); }

    // Both players in the lobby, each counting two users online; A's line,
    // B's answer.
    void MeetInTheLobby() {
        client.Publish(client.options.role + "-in-lobby");
        ASSERT_FALSE(client.WaitForFact(A() ? "b-in-lobby" : "a-in-lobby", kStepSeconds).empty());
        ASSERT_TRUE(client.PacedWaitFor([&] { return lobby->GetLobbyData()->GetUsersOnline() == 2; }, kStepSeconds))
            << "users online: " << lobby->GetLobbyData()->GetUsersOnline();
        auto* counter = dynamic_cast<QOR::UITextArea*>(table.Named("onlineUsers"));
        ASSERT_TRUE(counter && TableDriver::Shown(counter)) << table.Describe();
        client.report.Add("users_online", std::to_string(lobby->GetLobbyData()->GetUsersOnline()));
        client.report.Add("users_online_counter", counter->GetText().c_str());
        if (A()) {
            ASSERT_TRUE(client.WriteLobbyChat(kLobbyLine));
            ASSERT_TRUE(client.PacedWaitFor([&] { return !client.LobbyChatLine(kAnswerLine).empty(); }, kStepSeconds))
                << "B's answer in A's lobby chat";
        } else {
            ASSERT_TRUE(client.PacedWaitFor([&] { return !client.LobbyChatLine(kLobbyLine).empty(); }, kStepSeconds))
                << "A's line in B's lobby chat";
            client.report.Add("lobby_chat_line", client.LobbyChatLine(kLobbyLine));
            ASSERT_TRUE(client.WriteLobbyChat(kAnswerLine));
        }
        table.Frames(30);
        client.Shot("lobby-chat");
        client.Step("lobby chat");
        client.Publish(client.options.role + "-chatted");
        ASSERT_FALSE(client.WaitForFact(A() ? "b-chatted" : "a-chatted", kStepSeconds).empty());
    }

    // A creates the game, B joins it from the open list, A starts it from
    // its detail; `tag` names the game in the facts.
    void SetUpGame(const char* name, int speed, const std::string& tag) {
        if (A()) {
            ASSERT_TRUE(PopupsGone()) << table.Describe();
            ASSERT_TRUE(table.Click(lobby->GetNewGameButton())) << table.Describe();
            auto* dialog = dynamic_cast<VURN::CreateVURNSessionDialog*>(lobby->GetCreateDialog());
            ASSERT_TRUE(table.WaitFor([&] { return dialog && TableDriver::Shown(dialog->GetSubmitButton()); },
                                      Steps::kScreenFrames))
                << table.Describe();
            table.Frames(Steps::kSettleFrames);
            // The click puts the cursor where it lands: moved to the end
            // letter by letter, then the name is erased.
            ASSERT_TRUE(table.Click(dialog->GetNameInput()));
            ASSERT_TRUE(dialog->GetNameInput()->IsFocused())
                << "the name field takes no letters; a tap on it goes to " << TapTakerAt(*dialog->GetNameInput())
                << "\n" << table.Describe();
            const int letters = dialog->GetNameInput()->GetText().getLength();
            for (int i = 0; i < letters; ++i)
                table.Key(SDL_SCANCODE_RIGHT);
            for (int i = 0; i < letters; ++i)
                table.Key(SDL_SCANCODE_BACKSPACE);
            table.Type(name);
            ASSERT_TRUE(client.Choose(dialog->GetSpeedDropdown(), dialog->ListIndexOfSpeed(speed), "the speed"));
            ASSERT_TRUE(client.Choose(dialog->GetCardSetDropdown(), VURN::GameSession::CS_ORIGINAL, "the cards"));
            ASSERT_TRUE(client.Choose(dialog->GetRulesDropdown(), 0, "the rules"));
            ASSERT_TRUE(client.Choose(dialog->GetAutostartDropdown(), 1, "the start"));
            for (int seat = 2; seat < 4; ++seat)
                ASSERT_TRUE(client.Choose(dialog->GetSeatDropdown(seat), 4, "seat " + std::to_string(seat + 1)));
            table.Frames(Steps::kSettleFrames);
            client.Shot("create-dialog-" + tag);
            ASSERT_TRUE(table.Click(dialog->GetSubmitButton())) << table.Describe();
            ASSERT_TRUE(client.PacedWaitFor([&] { return client.OpenCard(name) != nullptr; }, kStepSeconds))
                << table.Describe();
            client.Step("created " + tag);
            client.report.Add(tag + "_session", std::to_string(int(client.OpenSession(name)->GetSessionId())));
            client.Publish("a-created-" + tag);
            // B's seat taken, the game is started from its detail.
            ASSERT_FALSE(client.WaitForFact("b-joined-" + tag, kStepSeconds * 2).empty());
            ASSERT_TRUE(client.PacedWaitFor(
                [&] {
                    QOR::MultiplayerSession* session = client.OpenSession(name);
                    return session && session->HasOnlineUser(client.options.other.c_str());
                },
                kStepSeconds))
                << "B's seat taken";
            ASSERT_TRUE(OpenDetail(name));
            QOR::SessionDetail* detail = lobby->GetSessionDetail();
            ASSERT_TRUE(table.WaitFor([&] { return TableDriver::Shown(detail->GetStartButton()); },
                                      Steps::kScreenFrames))
                << table.Describe();
            // Both players in the lobby: both seats' dots say so.
            client.PacedWaitFor([&] { return DetailDots(*detail) == "0,0"; }, kDotSeconds);
            client.report.Add(tag + "_detail_dots", DetailDots(*detail));
            client.Shot("session-detail-" + tag);
            ASSERT_TRUE(table.Click(detail->GetStartButton()));
        } else {
            ASSERT_FALSE(client.WaitForFact("a-created-" + tag, kStepSeconds * 2).empty());
            ASSERT_TRUE(client.PacedWaitFor([&] { return client.OpenCard(name) != nullptr; }, kStepSeconds))
                << table.Describe();
            int cards = 0;
            for (const auto& session : lobby->GetLobbyData()->GetOpenSessionsOrdered())
                cards += session && session->GetName() == name;
            client.report.Add(tag + "_cards", std::to_string(cards));
            ASSERT_TRUE(OpenDetail(name));
            QOR::SessionDetail* detail = lobby->GetSessionDetail();
            ASSERT_TRUE(table.WaitFor([&] { return TableDriver::Shown(detail->GetJoinButton()); },
                                      Steps::kScreenFrames))
                << table.Describe();
            ASSERT_TRUE(table.Click(detail->GetJoinButton()));
            client.Publish("b-joined-" + tag);
        }
    }

    // What the gesture engine gives a tap on the component's middle.
    std::string TapTakerAt(QOR::Component& component) const {
        CIwFVec2 at = component.GetWorldPosCenter2(CIwFVec2(component.GetWidth() / 2, component.GetHeight() / 2));
        Brask::GestureAccepter* taker =
            Brask::BaseApp::GetGestureEngine()->FindAndAssignGestureAccepter(at.x, at.y, Brask::TapGestureEvent_ClassName);
        auto* c = dynamic_cast<QOR::Component*>(taker);
        if (!c)
            return taker ? "something not a component" : "nothing";
        std::string path;
        for (QOR::Component* p = c; p; p = p->GetParent())
            path += std::string(path.empty() ? "" : " < ") + p->GetQORClassName() + " '" + p->GetName().c_str() + "'";
        return path;
    }

    // The online dots of the detail's first two seats, as QOR::Avatar's states.
    static std::string DetailDots(QOR::SessionDetail& detail) {
        std::string dots;
        for (size_t row = 0; row < 2; ++row) {
            QOR::Avatar* avatar = detail.GetSeatAvatar(row);
            dots += (row ? "," : "") + (avatar ? std::to_string(int(avatar->GetOnlineState())) : std::string("-"));
        }
        return dots;
    }
    // The board's online dots of the seats, in seat order.
    std::string BoardDots() {
        std::string dots;
        VURN::GameSession* session = Session();
        for (int i = 0; session && i < session->GetPlayersCount(); ++i) {
            auto* seat = dynamic_cast<VURN::Player*>(session->GetPlayer(i).get());
            Brask::Ptr<VURN::Avatar> avatar = seat ? seat->GetPlayerAvatar() : nullptr;
            dots += (i ? "," : "") + (avatar ? std::to_string(int(avatar->GetOnlineState())) : std::string("-"));
        }
        return dots;
    }

    // "Gate live" set up; its start takes both players to its board.
    void SetUpTheLiveGame() {
        SetUpGame(kLiveGame, VURN::GameSession::SPEED_LIVE_BLITZ, "live");
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(BoardOf(kLiveGame)) << table.Describe();
        client.Step("board");
        // Both players at the board: each shows the other as here too.
        client.PacedWaitFor([&] { return BoardDots() == "0,0"; }, kDotSeconds);
        client.report.Add("board_dots", BoardDots());
        std::string seats;
        for (int i = 0; i < Session()->GetPlayersCount(); ++i)
            seats += (i ? "," : "") + std::to_string(Session()->GetPlayer(i)->userId);
        client.report.Add("seats", seats);
        client.report.Add("user_id", std::to_string(Session()->GetThisVURNPlayer()->userId));
    }

    // The board of the online game loaded, with this player's seat.
    bool BoardOf(const char* name) {
        return client.PacedWaitFor(
            [&] {
                VURN::GameSession* session = Session();
                return session && session->IsOnline() && !session->IsLoading() &&
                       session->GetSessionName() == name && Steps::Current(table, VURN::GameScene::CLASS_NAME) &&
                       session->GetThisVURNPlayer();
            },
            kStepSeconds * 2);
    }

    // A plate of the popups (an achievement of the game just won, or one
    // the server learns again after a restart) hangs over the lobby's
    // dialogs for a few seconds, taking taps there: a person reads it first.
    bool PopupsGone() {
        QOR::PopupScene* popups = table.Game().GetPopupScene();
        return client.PacedWaitFor([&] { return !popups || !popups->GetCurrentPopup(); }, kStepSeconds);
    }

    // The running game's detail, opened by a tap on its card unless it
    // shows already, and its load button.
    bool LoadFromLobby(const char* name) {
        auto running = [&] {
            QOR::SessionDetail* detail = lobby->GetSessionDetail();
            return TableDriver::Shown(detail) && detail->GetSession() && detail->GetSession()->GetName() == name &&
                   TableDriver::Shown(detail->GetLoadButton());
        };
        if (!client.PacedWaitFor([&] { return running() || client.RunningCard(name); }, kStepSeconds)) {
            table.Missing("the running card of " + std::string(name), "lobby");
            return false;
        }
        table.Frames(Steps::kSettleFrames);
        if (!running()) {
            QOR::Component* card = client.RunningCard(name);
            if (!card || !table.Click(card) || !table.WaitFor(running, Steps::kScreenFrames)) {
                table.Missing("the load button of " + std::string(name), "lobby");
                return false;
            }
        }
        client.Shot("session-detail-running");
        if (!PopupsGone()) {
            table.Missing("the popups gone", "lobby");
            return false;
        }
        return table.Click(lobby->GetSessionDetail()->GetLoadButton());
    }

    // The open card of the game tapped: its detail opens. A tap on the card
    // of the detail shown closes it: a new game's detail may show already.
    bool OpenDetail(const char* name) {
        auto shown = [&] {
            QOR::SessionDetail* detail = lobby->GetSessionDetail();
            return TableDriver::Shown(detail) && detail->GetSession() && detail->GetSession()->GetName() == name;
        };
        table.Frames(Steps::kSettleFrames);
        if (shown())
            return true;
        QOR::Component* card = nullptr;
        // List rows slide in: a tap lands once they lie still.
        table.WaitFor([&] { return (card = client.OpenCard(name)) != nullptr; }, Steps::kScreenFrames);
        table.Frames(Steps::kSettleFrames);
        card = client.OpenCard(name);
        if (!card || !table.Click(card)) {
            table.Missing("the card of " + std::string(name), "lobby");
            return false;
        }
        return table.WaitFor(shown, Steps::kScreenFrames);
    }

    // The board's own seat bound to the session that runs now: a reload
    // makes the session anew, or its queue.
    bool Attach() {
        VURN::GameSession* session = Session();
        if (!session || session->IsLoading() || !session->GetThisVURNPlayer())
            return false;
        if (session == attached.get() && session->GetEventManager() == events.get() && seat)
            return true;
        seat.reset();
        events = new TableTest::SentEvents(table.Game().GetNetClient());
        if (Brask::BaseEventManager* old = session->GetEventManager())
            for (Brask::Ptr<Brask::BaseEvent> queued : old->GetEvents())
                events->AddEvent(queued);
        SetManager(*session, events);
        attached = table.Game().GetVURNGameSession();
        seat = std::make_unique<TableTest::TableSeat>(table, *session->GetThisVURNPlayer(), *events);
        return true;
    }
    static void SetManager(VURN::GameSession& session, Brask::Ptr<Brask::BaseEventManager> manager);

    // At a turn's start the on-turn player's timer shows on this board and
    // runs down.
    void CheckTurnTimer() {
        // The board's timer counts for the first seat on turn; a decision
        // of both seats puts both on turn.
        VURN::GameSession* session = Session();
        // The timer follows the lobby's news of who is on turn, which a
        // board without its connection (cut, or reloading after the cut)
        // hears only once it is back.
        Brask::NetClient* net = table.Game().GetNetClient();
        if (!session || !dropping.empty() || table.Game().GetConnectionScene() || !net || !net->IsConnected() ||
            session->IsLoading())
            return;
        Brask::Ptr<Brask::DataProvider> provider = table.Game().GetDataProvider(QOR::LobbyData_ClassName);
        Brask::Ptr<QOR::MultiplayerSession> lobbySession =
            provider && provider->Is(QOR::LobbyData_ClassName)
                ? static_cast<QOR::LobbyData*>(provider.get())->GetSession(session->GetSessionId())
                : nullptr;
        if (!lobbySession || lobbySession->IsInLockedState())
            return;
        VURN::Player* onTurn = nullptr;
        std::string seatsOnTurn;
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            if (auto* each = session->GetVURNPlayer(i); each && lobbySession->IsUserOnTurn(each->userId)) {
                onTurn = onTurn ? onTurn : each;
                seatsOnTurn += std::to_string(each->userId) + " ";
            }
        if (!onTurn || seatsOnTurn == lastOnTurn)
            return;
        lastOnTurn = seatsOnTurn;
        const bool alone = seatsOnTurn.find(' ') + 1 == seatsOnTurn.size();
        Brask::Ptr<VURN::GameScene> board = session->GetVURNGameScene();
        QOR::CountDownTimerLabel* label = board ? board->GetCountDownLabel() : nullptr;
        // The board takes the turn at once; the timer follows with the
        // lobby's news of the turn, a round trip to the server later.
        const bool shown = client.PacedWaitFor(
            [&] {
                return label && TableDriver::Shown(board->GetTimerArea()) && label->GetTimer() &&
                       label->GetTimer() == onTurn->GetOnlineTimer();
            },
            kTimerSeconds);
        // The time the server gave for the turn comes with its news, which
        // may follow the turn's start a moment later, and the game's first
        // turn may wait for the other board to load: the timer is read at
        // least three times, two seconds of the game apart, and on (at most
        // six times) until it has been seen running down.
        auto seconds = [&]() -> long long {
            return shown && label->GetTimer() ? label->GetTimer()->GetSeconds() + label->GetTimer()->GetReserveSeconds()
                                              : -1;
        };
        constexpr int kFewestReadings = 3, kMostReadings = 6;
        std::string readings;
        long long last = seconds();
        bool ranDown = false;
        readings = std::to_string(last);
        for (int i = 1; i < kMostReadings && (i < kFewestReadings || !ranDown); ++i) {
            client.PacedWaitFor([] { return false; }, kTimerNewsSeconds);
            table.Frames(120);
            const long long now = seconds();
            ranDown = ranDown || now < last;
            last = now;
            readings += " then " + std::to_string(now);
        }
        client.report.Add("turn_timer", "round " + std::to_string(session->GetRound()) + " user " +
                                            std::to_string(onTurn->userId) + (alone ? " alone" : " with others") +
                                            " shown " + (shown ? "yes" : "no") + " seconds " + readings);
        if (!shownTimer && shown) {
            shownTimer = true;
            client.Shot("live-board-timer");
        }
    }

    // On B's first turn of round 2 B writes in the game chat; A reads the
    // line on its next turn, with the name in the colour the chat gives B.
    // After round 1, A reads the game's code from its share dialog for the
    // watcher.
    void ShareCode() {
        if (!A() || shared || Session()->GetRound() < 2)
            return;
        shared = true;
        const std::string code = ReadShareCode(client);
        ASSERT_FALSE(code.empty());
        client.report.Add("spectate_code", code);
        client.Publish("spectate-code", code);
        client.Step("code shared");
    }

    void GameChat() {
        if (chatDone || Session()->GetRound() < kChatRound)
            return;
        if (!A()) {
            chatDone = true;
            ASSERT_TRUE(WriteGameChat(client, kGameChatLine));
            client.Step("game chat written");
            client.Publish("b-game-chat");
            return;
        }
        if (!ReadFact(client.options.run, "b-game-chat"))
            return;
        chatDone = true;
        std::string line;
        ASSERT_TRUE(client.PacedWaitFor([&] { return !(line = GameChatLine(client, kGameChatLine)).empty(); },
                                        kStepSeconds))
            << "B's game chat line on A's board";
        client.report.Add("game_chat_line", line);
        Brask::Ptr<Brask::Player> b = Session()->GetPlayerByUserID(unsigned(OtherUserId()));
        auto* chat = dynamic_cast<VURN::FriendList*>(table.Game().GetFriendList());
        if (b && chat)
            client.report.Add("game_chat_colour_of_b",
                              Brask::Utils::GetColorAsHex(
                                  chat->GetCIwColorHighlight(static_cast<QOR::Player&>(*b).GetPlayerColor()))
                                  .c_str());
        client.Step("game chat read");
    }
    int OtherUserId() const {
        VURN::GameSession* session = Session();
        for (int i = 0; session && i < session->GetPlayersCount(); ++i)
            if (session->GetPlayer(i)->userId != session->GetThisVURNPlayer()->userId)
                return session->GetPlayer(i)->userId;
        return 0;
    }

    // B's connection is cut by the server around its next move.
    void LoseConnection(const std::string& which) {
        client.Publish("b-ready-drop-" + which);
        ASSERT_FALSE(client.WaitForFact("drop-" + which + "-armed", kStepSeconds).empty());
        WatchTheOverlay(which);
    }
    // The server stops during B's turn: B makes the turn's last move while
    // its client waits to log in again, and so holds the turn's events.
    void LoseTheServer() {
        client.Publish("b-ready-restart");
        ASSERT_FALSE(client.WaitForFact("server-stopped", kStepSeconds).empty());
        Brask::NetClient* net = table.Game().GetNetClient();
        ASSERT_TRUE(client.PacedWaitFor([&] { return net->GetState() == Brask::NetClient::LOGGING_IN; },
                                        kStepSeconds))
            << "B's client logs in again once the server is gone";
        WatchTheOverlay("restart");
    }
    void WatchTheOverlay(const std::string& which) {
        dropping = which;
        // On loopback the overlay may come and go within the frames the
        // move itself runs: every frame is looked at.
        overlaySeen = false;
        resendHeld = 0;
        resendEnded = false;
        resendSent = false;
        table.everyFrame = [this] {
            WatchTheResend();
            if (overlaySeen || !table.Game().GetConnectionScene())
                return;
            overlaySeen = true;
            if (client.options.shots && !overlayShot) {
                overlayShot = true;
                table.ShootNextFrame("connection-overlay");
            }
        };
    }
    // The events the net client holds back over a reconnection: once the
    // reload has decided, they are either sent again (the server never had
    // them) or dropped (the reload brought them back).
    void WatchTheResend() {
        Brask::NetClient* net = table.Game().GetNetClient();
        if (!net || resendEnded)
            return;
        const size_t held = net->GetEventMessagesToResendCount();
        if (held > 0) {
            resendHeld = std::max(resendHeld, held);
        } else if (resendHeld > 0) {
            resendEnded = true;
            // Sent again: waiting for the server's acknowledgement, or still
            // queued for the next frame the net client writes.
            resendSent = net->GetUnackedEventsCount() > 0 ||
                         !Brask::NetClient::GetGameEventMessages(net->GetOutgoingQueue()).empty();
        }
    }
    // Moves of this board queued and not sent yet.
    bool MovesWaitingToGo() const {
        VURN::GameSession* session = Session();
        return session && session->GetSentQueuedEventCount() < session->GetEventQueue().size();
    }
    void ComeBack() {
        const std::string which = dropping;
        dropping.clear();
        const bool back = client.PacedWaitFor(
            [&] {
                VURN::GameSession* session = Session();
                return overlaySeen && !table.Game().GetConnectionScene() && session && !session->IsLoading() &&
                       table.Game().GetNetClient()->IsConnected();
            },
            kStepSeconds);
        table.everyFrame = nullptr;
        const bool overlay = overlaySeen;
        if (overlayShot && !overlayReported) {
            overlayReported = true;
            client.ReportShot("connection-overlay");
        }
        client.report.Add("drop_" + which, std::string("overlay ") + (overlay ? "yes" : "no") + " back " +
                                               (back ? "yes" : "no"));
        client.report.Add("resend_" + which, "held " + std::to_string(resendHeld) + " " +
                                                 (!resendEnded ? "none" : resendSent ? "sent" : "dropped"));
        client.Step("back after drop " + which);
        client.Publish("b-back-" + which);
        EXPECT_TRUE(overlay) << "the connection overlay showed after drop " << which;
        EXPECT_TRUE(back) << "reconnected and reloaded after drop " << which;
    }

    void PlayToTheEnd() {
        int moves = 0;
        auto lastMove = std::chrono::steady_clock::now();
        auto idle = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - lastMove).count() > kIdleSeconds;
        };
        const int lastRound = client.options.rounds > 0 ? client.options.rounds : kWholeGame;
        while (!::testing::Test::HasFailure()) {
            if (Steps::GameEnding(table) || (Session() && Session()->GetRound() > lastRound) ||
                (stopWhen && stopWhen()))
                break;
            CheckTurnTimer();
            // After the frames above: the session may have made its queue anew.
            if (!Attach()) {
                client.PacedWaitFor([] { return false; }, 0.1);
                if (idle()) {
                    VURN::GameSession* session = Session();
                    table.Missing("the board's own seat", !session ? "no session"
                                                          : session->IsLoading() ? "the session loads"
                                                                                 : "no seat of this player");
                    return;
                }
                continue;
            }
            // A turn's end that asks for one more move (a discard) sends the
            // turn's frame, which the cut waits for, only with that move.
            if ((dropping == "a" || dropping == "b") && !MovesWaitingToGo()) {
                ComeBack();
                continue;
            }
            // While the overlay waits for the server's answer to a move, a
            // person waits too: it takes the board's taps.
            if (table.Game().GetConnectionScene()) {
                client.PacedWaitFor([&] { return !table.Game().GetConnectionScene(); }, 0.2);
                if (idle()) {
                    table.Missing("the connection overlay gone", seat->Situation());
                    return;
                }
                continue;
            }
            if (VURN::Dialog* informing = seat->Informing()) {
                const std::string kind = informing->GetQORClassName();
                if (!seat->Acknowledge(*informing)) {
                    table.Missing("closing the " + kind + ": " + seat->Problem(), seat->Situation());
                    return;
                }
                // Not a move: a dialog that never closes counts as standing still.
                if (idle()) {
                    table.Missing("the " + kind + " closed", seat->Situation());
                    return;
                }
                continue;
            }
            if (seat->Asked()) {
                ShareCode();
                GameChat();
                if (::testing::Test::HasFailure())
                    return;
                Brask::Ptr<Brask::BaseEvent> move = seat->ControllerMove();
                if (!move) {
                    ADD_FAILURE() << "the controller picked no move: " << seat->Situation();
                    return;
                }
                // A turn's moves go to the server together with its end:
                // B's connection is cut around the frame that carries them.
                const int round = Session()->GetRound();
                const bool ending = move->GetType() == VURN::VURNGEvent::VURNETEventEndTurn;
                if (!A() && ending && round == kDropARound && !droppedA) {
                    droppedA = true;
                    LoseConnection("a");
                } else if (!A() && ending && round == kDropBRound && !droppedB) {
                    droppedB = true;
                    LoseConnection("b");
                } else if (!A() && ending && round == kRestartRound && !restarted) {
                    restarted = true;
                    LoseTheServer();
                    if (::testing::Test::HasFailure())
                        return;
                }
                if (!seat->Make(*move)) {
                    table.Missing(VURN::VURNGEvent::GetTypeName(move->GetType()) + std::string(": ") + seat->Problem(),
                                  seat->Situation());
                    return;
                }
                ++moves;
                std::printf("[%s] move %d: %s in round %d\n", client.options.role.c_str(), moves,
                            VURN::VURNGEvent::GetTypeName(move->GetType()), Session() ? Session()->GetRound() : -1);
                std::fflush(stdout);
                lastMove = std::chrono::steady_clock::now();
                if (dropping == "restart")
                    client.Publish("b-moved-offline");
                if (!dropping.empty() && (dropping == "restart" || !MovesWaitingToGo()))
                    ComeBack();
                continue;
            }
            if (QOR::Component* ok = table.Showing(table.Text("common", "ok"))) {
                table.Click(ok);
                continue;
            }
            if (idle()) {
                table.Missing("a control of the seat", seat->Situation());
                return;
            }
            // The other player's moves replay on this board; the server
            // takes its time.
            table.Frames(10);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        client.report.Add("moves", std::to_string(moves));
        client.Step("game over");
    }

    // "Gate async": A plays its first turn; on B's the server's clock runs
    // past B's time and reserve, the computer takes B's seat and A's
    // client plays it; B, waiting in the lobby, is told of the time-out.
    void PlayTheAsyncGame() {
        // The turn ends reported are the live game's.
        QOR::EventSession::SetEventAppliedObserver(nullptr);
        SetUpGame(kAsyncGame, VURN::GameSession::SPEED_ASYNC_FASTER, "async");
        if (::testing::Test::HasFatalFailure())
            return;
        if (!A()) {
            // B waits on its board: its seat taken over, the board leaves
            // for the lobby, which tells of the time-out.
            ASSERT_TRUE(LoadFromLobby(kAsyncGame));
            ASSERT_FALSE(client.WaitForFact("clock-advanced", kStepSeconds * 4).empty());
            ASSERT_TRUE(client.PacedWaitFor([&] { return (lobby = Steps::LobbyShown(table)) != nullptr; },
                                            kStepSeconds))
                << "B's board goes back to the lobby\n"
                << table.Describe();
            // The notice shows once, however long the lobby stays open.
            int shown = 0;
            bool showing = false;
            client.PacedWaitFor(
                [&] {
                    lobby = Steps::LobbyShown(table);
                    const bool now = lobby && TableDriver::Shown(lobby->GetTimeoutNotif());
                    shown += now && !showing;
                    showing = now;
                    return false;
                },
                kNoticeSeconds);
            client.report.Add("timeout_notices", std::to_string(shown));
            client.Shot("lobby-timeout-notice");
            client.Step("time-out told");
            return;
        }
        ASSERT_TRUE(LoadFromLobby(kAsyncGame));
        ASSERT_TRUE(BoardOf(kAsyncGame)) << table.Describe();
        attached = nullptr;
        VURN::Player* other = nullptr;
        auto otherOnTurn = [&] {
            VURN::GameSession* session = Session();
            other = session ? static_cast<VURN::Player*>(session->GetPlayerByUserID(unsigned(OtherUserId())).get())
                            : nullptr;
            return other && session->GetTurnPlayer() == other;
        };
        stopWhen = otherOnTurn;
        PlayToTheEnd();
        stopWhen = nullptr;
        if (::testing::Test::HasFailure())
            return;
        client.Publish("a-async-turn-done");
        ASSERT_FALSE(client.WaitForFact("clock-advanced", kStepSeconds).empty());
        // The computer plays B's seat on this device, to A's next turn.
        const bool replaced = client.PacedWaitFor(
            [&] { return otherOnTurn() && other->HasAI() && Session()->GetThisVURNPlayer()->puppetMaster; },
            kStepSeconds);
        const bool played =
            replaced && client.PacedWaitFor([&] { return !otherOnTurn(); }, kStepSeconds * 2);
        client.report.Add("async_b_by_computer", std::string(replaced ? "yes" : "no") + " played " +
                                                     (played ? "yes" : "no"));
        client.Shot("async-board");
        client.Step("async played by the computer");
        LeaveTheGame();
    }

    // A run cut short after its last round: each player leaves the running
    // game by its pause menu.
    void LeaveTheGame() {
        if (!stopWhen && client.options.rounds > 0 && !Session()->IsAsync()) {
            client.Step("rounds played");
            client.Publish(client.options.role + "-rounds-played");
            // Both have played their turns of the last round before either leaves.
            ASSERT_FALSE(client.WaitForFact(A() ? "b-rounds-played" : "a-rounds-played", kStepSeconds * 2).empty());
        }
        ASSERT_TRUE(Steps::ClickNamed(table, "pause", "online board"));
        ASSERT_TRUE(Steps::ClickText(table, "gameStrings", "pausemenu-to-lobby", "pause menu"));
        ASSERT_TRUE(client.PacedWaitFor(
            [&] { return Steps::LobbyShown(table) != nullptr; },
            kStepSeconds))
            << table.Describe();
    }

    // The results: the scores as the dialog shows them, the event log, the
    // seats; then back to the lobby, where the game is among the finished.
    void TheEnd() {
        VURN::EndOfGameDialog* dialog = nullptr;
        ASSERT_TRUE(client.PacedWaitFor(
            [&] {
                VURN::GameSession::EndOfGame* ending = Steps::GameEnding(table);
                if (ending && ending->GetStep() == VURN::GameSession::EndOfGame::kFinalEventShown) {
                    VURN::EndOfGameDialog* shown = ending->GetDialog();
                    if (shown && TableDriver::Shown(shown->GetContinueButton()))
                        table.Click(shown->GetContinueButton());
                }
                dialog = ending && ending->GetStep() >= VURN::GameSession::EndOfGame::kResults ? ending->GetDialog()
                                                                                                : nullptr;
                return dialog && dialog->IsShown() && dialog->GetViewType() == VURN::EndOfGameDialog::VIEW_RESULTS &&
                       !dialog->GetPanels().empty();
            },
            kStepSeconds * 2))
            << table.Describe();
        table.Frames(Steps::kSettleFrames);
        client.Shot("end-of-game");
        std::string scores;
        for (const auto& panel : dialog->GetPanels())
            scores += std::string(scores.empty() ? "" : ",") +
                      std::to_string(panel->GetPlayer() ? panel->GetPlayer()->userId : 0) + ":" +
                      std::to_string(panel->GetScore());
        client.report.Add("scores", scores);
        ReportEvents(client, *Session());
        client.Step("results");
        client.Publish(client.options.role + "-ended");
        ASSERT_TRUE(Steps::EndOfGameToLobby(table));
        lobby = Steps::LobbyShown(table); // a lobby of its own each time it opens
        // The finished game among the player's games of the lobby.
        const bool listed = client.PacedWaitFor(
            [&] {
                QOR::LobbyData* data = lobby->GetLobbyData();
                for (const auto* list : {&data->GetFinishedSessionsOrdered(), &data->GetRunningSessionsOrdered()})
                    for (const auto& session : *list)
                        if (session && session->GetName() == kLiveGame && session->IsInFinishedState())
                            return true;
                return false;
            },
            kStepSeconds);
        client.report.Add("finished_in_lobby", listed ? "yes" : "no");
        client.Shot("lobby-after-the-game");
    }

    Client& client;
    TableDriver& table;
    QOR::MultiplayerLobbyV2* lobby = nullptr;
    Brask::Ptr<VURN::GameSession> attached;
    Brask::Ptr<TableTest::SentEvents> events;
    std::unique_ptr<TableTest::TableSeat> seat;
    std::string lastOnTurn; // the user ids on turn at the last check
    bool shownTimer = false;
    bool droppedA = false, droppedB = false, restarted = false;
    bool overlayShot = false, overlaySeen = false, overlayReported = false;
    size_t resendHeld = 0;
    bool resendEnded = false, resendSent = false;
    bool chatDone = false;
    // Ends the play before the game's end when it holds.
    std::function<bool()> stopWhen;
    bool shared = false;
    std::string dropping;
};

} // namespace
} // namespace Gate

#include "SessionWire.h"

namespace Gate {
namespace {

void Player::SetManager(VURN::GameSession& session, Brask::Ptr<Brask::BaseEventManager> manager) {
    VURNTest::SessionManagerAccess::Set(session, manager);
}

} // namespace

void PlayPlayer(Client& client) { Player(client).Play(); }

bool PlayLeftTurn(Client& client) {
    const bool again = Player(client).PlayLeftTurn();
    if (again || ::testing::Test::HasFailure())
        return again;
    TableDriver& table = client.table;
    if (QOR::MultiplayerLobbyV2* lobby = Steps::LobbyShown(table))
        table.Click(lobby->GetCloseButton());
    if (Steps::MainMenuShown(table))
        Steps::ExitProgram(table);
    return false;
}

void PlayLeftTurnAgain(Client& client) {
    Player(client).PlayLeftTurnAgain();
    if (::testing::Test::HasFailure())
        return;
    TableDriver& table = client.table;
    if (QOR::MultiplayerLobbyV2* lobby = Steps::LobbyShown(table))
        table.Click(lobby->GetCloseButton());
    if (Steps::MainMenuShown(table))
        Steps::ExitProgram(table);
}

void PlayRole(Client& client) {
    if (client.options.role != "b")
        ReportTurnEnds(client, "turn_end");
    if (client.options.role == "c")
        PlayWatcher(client);
    else
        PlayPlayer(client);
    QOR::EventSession::SetEventAppliedObserver(nullptr);
    client.Step(::testing::Test::HasFailure() ? "stopped" : "done");
    // A role that failed leaves the program to the driver, which stops it.
    if (::testing::Test::HasFailure())
        return;
    // Out of the program: the lobby's way back to the main menu, then the
    // exit question.
    TableDriver& table = client.table;
    if (QOR::MultiplayerLobbyV2* lobby = Steps::LobbyShown(table))
        table.Click(lobby->GetCloseButton());
    if (Steps::MainMenuShown(table))
        Steps::ExitProgram(table);
}

} // namespace Gate
