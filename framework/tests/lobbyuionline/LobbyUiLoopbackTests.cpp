// The session detail and the create dialog between two signed-in clients
// over the test server: each client is a framework game with the lobby
// scene, driven by taps and typing, whose providers send through its own
// WebSocket and read what its frames carry, as the net client does.
#include "LobbyUiFixture.h"

#include "QORCreateSessionDialog.h"
#include "QORReservationDialog.h"
#include "QORSessionDetail.h"
#include "TestServerClient.h"
#include "TestServerFrames.h"
#include "netlib.h"

#include <memory>
#include <unistd.h>

using Brask::Ptr;
using namespace QOR;

namespace {

int UiLoopbackUserId() {
    static int next = 0;
    return 5000000 + (int)(::getpid() % 100000) * 10 + ++next;
}

// A signed-in player: a framework game with its lobby scene on a
// 1920 x 1600 screen and its own game connection.
class UiClient : public LobbyUiTest::RecordingGame {
public:
    UiClient(const std::string& login, int userId) : login(login), userId(userId) {}

    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short* id, bool flag) override {
        RecordingGame::SendMessageObject(message, id, flag);
        if (!socket || !TestServerFrames::SendTyped(*socket, message, protocol, nextId))
            return false;
        ++nextId;
        return true;
    }
    void Act() { Brask::currentGame = this; }

    // Connects, signs the providers in and waits for the lobby's lists.
    bool SignIn() {
        Act();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        const std::string token = TestServerClient::IssueToken(server, login, login, userId);
        if (token.empty())
            return false;
        protocol = server.protocol;
        socket = std::make_unique<Brask::WebSocket>(server.GameUrl(token).c_str());
        AddDataProvider(new UsersData());
        AddDataProvider(new UserRelations());
        AddDataProvider(new ChatCommunicationData());
        lobby = new LobbyData(true, false, nullptr);
        AddDataProvider(lobby.get());
        if (!PollUntil([&] { return connected; }))
            return false;
        account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = login.c_str();
        account->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        OnLoginNotifyProviders(account.get());
        if (!PollUntil([&] { return lobby->AreListsReceived(); }))
            return false;
        UseScreen(1920, 1600);
        scene = new MultiplayerLobbyV2();
        AddScene(scene.get());
        SetMainScene(scene.get());
        Frames(30);
        return true;
    }
    // Reads the connection and runs the scene until `done` holds.
    bool PollUntil(const std::function<bool()>& done, int ms = 8000) {
        return TestServerFrames::PollUntil(done, [&] { Act(); }, [&] { return pollOnce(); }, ms);
    }
    void Frames(int n = 1) {
        Act();
        for (int i = 0; i < n; ++i) {
            Brask::AnimTimeline::updateRunCount();
            if (scene)
                scene->update(16);
        }
    }
    // A tap for what takes taps, else a press and release (buttons).
    bool TapAt(const CIwFVec2& at) {
        Act();
        const bool taken = LobbyUiTest::PressAt(*this, at.x, at.y);
        Frames(25);
        return taken;
    }
    bool Tap(Component* component) {
        EXPECT_TRUE(component);
        return component && TapAt(component->GetWorldPosOfCenter2());
    }
    // Near the top left corner, beside a Join button over the middle.
    bool TapCorner(Component* component) {
        EXPECT_TRUE(component);
        return component && TapAt(component->GetWorldPos2(CIwFVec2(5, 5)));
    }
    void Type(const char* text) {
        Act();
        SDL_Event event = {};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        s3eTextInputHandleSDLEvent(event);
        Frames();
    }
    // The session's row in the open list.
    Component* OpenRow(int sessionId) {
        auto* adapter = static_cast<SessionAdapter*>(scene->GetOpenList()->GetAdapter());
        for (const auto& [index, view] : scene->GetOpenList()->GetViews())
            if (adapter->GetSessionOn(index) && adapter->GetSessionOn(index)->GetSessionId().id == sessionId)
                return view.get();
        return nullptr;
    }

    std::string login;
    int userId;
    Ptr<LobbyData> lobby;
    Ptr<Brask::OnlineAccount> account;
    Ptr<MultiplayerLobbyV2> scene;

private:
    bool pollOnce() {
        Frames();
        Brask::WebSocketEvent event = socket->Poll();
        if (event.GetEventType() == 1)
            return true;
        if (event.GetEventType() != 4)
            return false;
        uint16_t ack = 0;
        TestServerFrames::ReadFrame(event, ack, [&](Brask::NetMessageConfig& config) {
            if (config.GetMessageID() == "Brask_ClientConnectedMsg")
                connected = true;
            GetNetClient()->GetMessages().InvokeListeners(config);
        });
        return true;
    }

    std::unique_ptr<Brask::WebSocket> socket;
    int protocol = 350;
    uint16_t nextId = 1;
    bool connected = false;
};

class LobbyUiLoopback : public ViewsTest::Fixture {
protected:
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        RegisterLobbyMessages();
        RegisterNetMessages();
        // Logins of their own on the shared server, also across tests.
        ann = new UiClient(TestServerClient::UniqueUser("uiann"), UiLoopbackUserId());
        bob = new UiClient(TestServerClient::UniqueUser("uibob"), UiLoopbackUserId());
        ASSERT_TRUE(ann->SignIn());
        ASSERT_TRUE(bob->SignIn());
    }
    void TearDown() override {
        for (UiClient* client : {ann.get(), bob.get()})
            if (client) {
                client->Act();
                client->ClearScenes();
                client->scene = nullptr;
            }
        ann = nullptr;
        bob = nullptr;
        Brask::currentGame = game.get();
        ViewsTest::Fixture::TearDown();
    }

    // Ann creates a game whose second seat she reserves for Bob, picked
    // from the server's suggestions; the session's id once her lobby has it.
    int CreateWithSeatReservedForBob() {
        ann->Tap(ann->scene->GetNewGameButton());
        CreateSessionDialog* dialog = ann->scene->GetCreateDialog();
        EXPECT_TRUE(dialog);
        if (!dialog)
            return -1;
        UIDropdown* seat = dialog->GetSeatDropdown(1);
        ann->Tap(seat);
        auto row = seat->GetList()->GetViews().find(1);
        EXPECT_NE(row, seat->GetList()->GetViews().end());
        ann->Tap(row->second.get());
        ReservationDialog* reservation = dialog->GetReservationDialog();
        EXPECT_TRUE(reservation && reservation->IsShown());
        if (!reservation)
            return -1;
        ann->Tap(reservation->GetAutocomplete());
        ann->Type(bob->login.c_str());
        EXPECT_TRUE(ann->PollUntil([&] { return reservation->GetSubmitButton()->IsEnabled(); }))
            << "the server offered Bob's login, and it was picked";
        ann->Tap(reservation->GetSubmitButton());
        EXPECT_EQ(std::string(dialog->GetSeatLabel(1)->GetText().c_str()), bob->login);
        ann->Tap(dialog->GetSubmitButton());
        int id = -1;
        ann->PollUntil([&] {
            for (const auto& session : ann->lobby->GetOpenSessionsOrdered())
                if (session->GetOwnerId() == ann->userId)
                    id = session->GetSessionId().id;
            return id > 0;
        });
        return id;
    }

    // Whether the client's lobby has Bob in the session.
    bool BobIsIn(UiClient& client, int id) const {
        auto session = client.lobby->GetSession(Brask::SessionId(id));
        return session && session->HasOnlineUser(bob->userId);
    }

    Ptr<UiClient> ann;
    Ptr<UiClient> bob;
};

} // namespace

TEST_F(LobbyUiLoopback, BobJoinsTheGameInWhichAnnReservedASeatForHim) {
    const int id = CreateWithSeatReservedForBob();
    ASSERT_GT(id, 0);
    ASSERT_TRUE(bob->PollUntil([&] {
        auto session = bob->lobby->GetSession(Brask::SessionId(id));
        return session && session->GetReservation(bob->userId);
    })) << "Bob's lobby lists the game with his reservation";

    // Bob's detail shows the seat held for him and offers him the game.
    bob->Frames(30);
    ASSERT_TRUE(bob->Tap(bob->OpenRow(id)));
    SessionDetail* detail = bob->scene->GetSessionDetail();
    ASSERT_TRUE(detail);
    bool seatShowsBob = false;
    for (size_t row = 0; row < detail->GetRowCount(); ++row)
        seatShowsBob |= std::string(detail->GetSeatAvatar(row)->GetText().c_str()) == bob->login;
    EXPECT_TRUE(seatShowsBob);
    ASSERT_TRUE(detail->GetJoinButton()->IsVisible());
    bob->Tap(detail->GetJoinButton());
    ASSERT_TRUE(bob->PollUntil([&] { return BobIsIn(*bob, id); }));
    ASSERT_TRUE(ann->PollUntil([&] { return BobIsIn(*ann, id); }));
}

TEST_F(LobbyUiLoopback, AnnKicksBobOutOfHerGame) {
    ann->Tap(ann->scene->GetNewGameButton());
    ASSERT_TRUE(ann->scene->GetCreateDialog());
    ann->Tap(ann->scene->GetCreateDialog()->GetSubmitButton());
    int id = -1;
    ASSERT_TRUE(bob->PollUntil([&] {
        for (const auto& session : bob->lobby->GetOpenSessionsOrdered())
            if (session->GetOwnerId() == ann->userId)
                id = session->GetSessionId().id;
        return id > 0;
    }));
    bob->Frames(30);
    ASSERT_TRUE(bob->Tap(bob->OpenRow(id)));
    ASSERT_TRUE(bob->scene->GetSessionDetail());
    bob->Tap(bob->scene->GetSessionDetail()->GetJoinButton());
    ASSERT_TRUE(ann->PollUntil([&] { return BobIsIn(*ann, id); }));

    // Ann's own new game is on her detail; she taps Bob's seat, kicks him
    // and answers yes. (What else comes first, so that the panel she taps
    // is not made again by a later update.)
    ann->PollUntil([] { return false; }, 300);
    if (ann->scene->GetSessionDetailID().id != id)
        ann->Tap(ann->OpenRow(id));
    SessionDetail* own = ann->scene->GetSessionDetail();
    ASSERT_TRUE(own);
    size_t bobSeat = own->GetRowCount();
    const auto& seats = own->GetSession()->GetSlots();
    for (size_t i = 0; i < seats.size() && i < own->GetRowCount(); ++i)
        if (seats[i].user && seats[i].user->GetUserId() == bob->userId)
            bobSeat = i;
    ASSERT_LT(bobSeat, own->GetRowCount());
    ann->TapCorner(own->GetSeatButton(bobSeat));
    ASSERT_TRUE(own->GetKickButton()->IsVisible());
    ann->Tap(own->GetKickButton());
    ASSERT_TRUE(own->GetKickDialog() && own->GetKickDialog()->IsShown());
    ann->Tap(own->GetKickDialog()->GetYesButton());
    EXPECT_TRUE(ann->PollUntil([&] { return !BobIsIn(*ann, id); }));
    EXPECT_TRUE(bob->PollUntil([&] { return !BobIsIn(*bob, id); }));
    ann->Frames(5);
    own = ann->scene->GetSessionDetail();
    ASSERT_TRUE(own);
    ASSERT_LT(bobSeat, own->GetRowCount());
    EXPECT_FALSE(own->GetSession()->GetSlots()[bobSeat].user) << "the seat is free again";
}
