#pragma once
// The pause menu's online world: A, a signed-in game object driven by
// clicks through the engine's input, and B, a lobby client signed in
// beside it, against vurn-testserver. B starts games with A and takes
// turns in them; A plays one of them on a board with its pause scene.
#include "SignedInMenuWorld.h"

#include "LoopbackGame.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyData.h"
#include "QORSessionDetail.h"
#include "QORUsersData.h"
#include "TestServerClient.h"
#include "VURNConfirmEndTurnDialog.h"
#include "VURNGameScene.h"
#include "VURNPauseScene.h"

#include <chrono>
#include <functional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace PauseOnlineTest {

// A wait for the server's answer ends when the answer has come, not after a
// few seconds: on a loaded machine an answer may take longer than any short
// limit. The guard only keeps a server that stopped answering from holding
// the run until CTest's timeout.
constexpr int kAnswerGuardMs = 120000;
// Seeds that seat the lower or the higher of two user ids first: the heap
// pass puts the higher id first, the first draw of an even seed swaps the
// two back and that of an odd seed keeps them.
constexpr int kSeedWithTheLowerIdFirst = 2;
constexpr int kSeedWithTheHigherIdFirst = 1;

// The opponent: a lobby client on its own connection.
class Opponent : public LoopbackTest::LoopbackGame {
public:
    using LoopbackGame::LoopbackGame;
    bool SignIn() {
        if (!Open())
            return false;
        AddDataProvider(new QOR::UsersData());
        AddDataProvider(new QOR::ChatCommunicationData());
        lobby = new QOR::LobbyData(true, false, nullptr);
        AddDataProvider(lobby.get());
        if (!PollUntil([&] { return Received("Brask_ClientConnectedMsg") > 0; }, kAnswerGuardMs))
            return false;
        Brask::Ptr<Brask::OnlineAccount> account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = name.c_str();
        account->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        OnLoginNotifyProviders(account.get());
        return PollUntil([&] { return lobby->AreListsReceived(); }, kAnswerGuardMs);
    }
    Brask::Ptr<QOR::LobbyData> lobby;
};

class PauseOnline : public MenuTest::SignedInMenuWorld {
protected:
    PauseOnline() : SignedInMenuWorld("pause-a") { answerWaitMs = kAnswerGuardMs; }

    void SetUp() override {
        SignedInMenuWorld::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(VURN::DataLoader::GetInstance()->LoadMilitaryFromYaml("rom://Cards/MilitaryCards"));
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_TRUE(Until([&] { return lobbyData->AreListsReceived(); }));
        b = std::make_unique<Opponent>(TestServerClient::UniqueUser("pause-b"), TestServerClient::UniqueUserId());
        ASSERT_TRUE(b->SignIn()) << "B signs in";
        Act();
    }
    void TearDown() override {
        Act();
        if (serverGone)
            ServerBack();
        if (b)
            b->SignOut();
        b.reset();
        Act();
        SignedInMenuWorld::TearDown();
    }

    void Act() { Brask::currentGame = game.get(); }
    // Frames enough for what has come to reach the scenes.
    void Frames(int count = 10) {
        for (int i = 0; i < count; ++i)
            LoopFrame();
    }
    // B's connection is read too, and what B's providers queued goes out.
    void LoopFrame() override {
        if (b)
            b->Drain(1);
        Act();
        SignedInMenuWorld::LoopFrame();
    }
    void Click(QOR::Component* component) {
        Act();
        SignedInMenuWorld::Click(component);
    }

    // A running two-player session of A and B, started by its owner, who
    // is on turn first, with these settings besides the table's size; its
    // id once A lists it as running.
    int Running(bool ownedByA, const char* stem,
                const std::vector<std::pair<const char*, const char*>>& rules = {}) {
        Opponent& other = *b;
        const Brask::String name = (std::string(stem) + " " + login).c_str();
        Brask::Ptr<QOR::MultiplayerSession> draft(new QOR::MultiplayerSession());
        draft->SetName(name);
        draft->SetFirstTurnTime(600);
        draft->SetTimeReserve(1200);
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("maxPlayers", 2);
        // The seats' order follows the seed, which the server takes from
        // the session's id unless told: on a server other suites share,
        // ids and so the first player would vary from run to run. The
        // session's owner plays first.
        const int ownerId = ownedByA ? userId : other.userId, guestUserId = ownedByA ? other.userId : userId;
        settings->Set("seed", ownerId < guestUserId ? kSeedWithTheLowerIdFirst : kSeedWithTheHigherIdFirst);
        for (const auto& [key, value] : rules)
            settings->Set(key, value);
        draft->SetSettings(settings);
        QOR::LobbyData& owner = ownedByA ? *lobbyData : *other.lobby;
        QOR::LobbyData& guest = ownedByA ? *other.lobby : *lobbyData;
        const int guestId = ownedByA ? other.userId : userId;
        ownedByA ? Act() : other.Act();
        owner.SendCreateSession(draft.get());
        int id = 0;
        EXPECT_TRUE(Until([&] {
            for (const auto& session : guest.GetOpenSessionsOrdered())
                if (session->GetName() == name)
                    id = session->GetSessionId().id;
            return id > 0;
        })) << stem << " is listed for the guest";
        ownedByA ? other.Act() : Act();
        guest.SendJoinSession(id, -1);
        EXPECT_TRUE(Until([&] { return owner.GetSession(id) && owner.GetSession(id)->HasOnlineUser(guestId); }));
        ownedByA ? Act() : other.Act();
        owner.SendStartSession(id);
        EXPECT_TRUE(Until([&] {
            Brask::Ptr<QOR::MultiplayerSession> session = lobbyData->GetSession(id);
            return session && session->GetSessionType() == QOR::MultiplayerSession::RUNNING;
        })) << stem << " runs";
        Act();
        return id;
    }
    // B's message about session `id` through the server, as B's client sends it.
    void AsB(const char* type, int id, const std::string& users, const char* extra = "") {
        const TestServerClient::Reply sent = TestServerClient::Control(
            "{\"command\":\"act_as\",\"user\":" + TestServerClient::Quoted(b->name) + ",\"message\":{\"messageID\":\"" +
            type + "\",\"data\":{\"sessionID\":" + std::to_string(id) + ",\"users\":[" + users + "]" + extra + "}}}");
        EXPECT_EQ(sent.status, 200) << sent.body;
    }

    VURN::GameScene* Board() const { return dynamic_cast<VURN::GameScene*>(game->getCurrentScene().get()); }
    VURN::PauseScene* Pause() const { return Board() ? Board()->GetPauseScene() : nullptr; }
    int PlayedId() const {
        Brask::Ptr<VURN::GameSession> session = game->GetVURNGameSession();
        return session ? session->GetSessionId().id : -1;
    }
    // A plays `id` from now on: loaded from the server onto a new board.
    void Play(int id) {
        ASSERT_TRUE(lobbyData->SendLoadSession(id));
        ASSERT_TRUE(Until([&] { return PlayedId() == id && Pause() && Pause()->GetPauseButton(); }))
            << "A's board shows session " << id;
        for (int i = 0; i < 20; ++i)
            LoopFrame();
    }
    // The sessions of the running list's rows a person sees.
    std::set<int> ListedIds() const {
        std::set<int> ids;
        QOR::LobbyList* list = Pause()->GetRunningSessionsList();
        for (const auto& [index, view] : list->GetViews())
            if (view && view->IsVisible() && view->GetHeight() > 0)
                if (QOR::MultiplayerSession* session = Pause()->GetRunningSessionsAdapter()->GetSessionOn(index))
                    ids.insert(session->GetSessionId().id);
        return ids;
    }
    // A click where the row of session `id` is drawn, and no other row.
    void ClickRow(int id) {
        QOR::LobbyList& list = *Pause()->GetRunningSessionsList();
        auto on = [&](int x, int y) {
            int hit = -1;
            for (const auto& [index, view] : list.GetViews())
                if (view->IsVisible() && view->GetHeight() > 0 && view->IsOn(float(x), float(y)))
                    hit = hit < 0 ? index : -2;
            QOR::MultiplayerSession* session = hit >= 0 ? Pause()->GetRunningSessionsAdapter()->GetSessionOn(hit) : nullptr;
            return session && session->GetSessionId().id == id;
        };
        const CIwFVec2 centre = list.GetWorldPosOfCenter2();
        for (int y = 0; y < 1536; y += 5)
            if (on(int(centre.x), y) && on(int(centre.x), y + 30)) {
                Act();
                Tap(centre.x, float(y + 15));
                for (int i = 0; i < 10; ++i)
                    LoopFrame();
                return;
            }
        ADD_FAILURE() << "no row of session " << id << " is drawn";
    }
    void OpenPauseMenu() {
        Click(Pause()->GetPauseButton());
        ASSERT_TRUE(Pause()->IsPauseMenuShown());
        for (int i = 0; i < 30; ++i)
            LoopFrame();
    }

    // As far as A can tell the server is gone: its connection is cut and
    // every login is turned away. ServerBack undoes both.
    void ServerGone() {
        serverGone = true;
        ASSERT_EQ(TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" +
                                            TestServerClient::Quoted(login) + ",\"status\":500,\"times\":100000}")
                      .status,
                  200);
        ASSERT_EQ(TestServerClient::Control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(login) +
                                            ",\"fault\":\"drop_after\",\"frames\":0}")
                      .status,
                  200);
        ASSERT_TRUE(Until([&] { return !game->GetNetClient()->IsConnected(); })) << "A's connection is cut";
    }
    void ServerBack() {
        TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" + TestServerClient::Quoted(login) +
                                  ",\"status\":500,\"times\":0}");
        TestServerClient::Control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(login) +
                                  ",\"fault\":\"clear\"}");
    }
    // Main-loop frames of 16 ms until `done`, at most `frameTimeMs` of them.
    bool FramesUntil(const std::function<bool()>& done, float frameTimeMs) {
        for (float spent = 0; spent <= frameTimeMs; spent += 16) {
            if (done())
                return true;
            LoopFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // A's turn has begun on its board (the first may wait for the server's turn start).
    bool OwnTurnBegun() {
        return Until(
            [&] {
                Brask::Ptr<VURN::ButtonRound> button = Board()->GetEndTurnButton();
                return button && button->IsVisible();
            },
            kAnswerGuardMs);
    }
    // The end-turn button, confirmed when the board asks.
    void EndTurn() {
        ASSERT_TRUE(Board()->GetEndTurnButton() && Board()->GetEndTurnButton()->IsVisible()) << "A is on turn";
        Click(Board()->GetEndTurnButton().get());
        VURN::ConfirmEndTurnDialog* confirm = Board()->GetConfirmEndTurnDialog();
        if (confirm && confirm->IsShown())
            Click(confirm->GetConfirmButton().get());
    }

    std::unique_ptr<Opponent> b;
    bool serverGone = false;
};

} // namespace PauseOnlineTest
