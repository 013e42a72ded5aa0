/*
 * Runs the multiplayer lobby scene: a running and an open session list, a chat panel and the
 * detail of one chosen session. loadResources builds the widgets through factory hooks, then
 * registers for the lobby data, whose events drive the screen from then on. ProcessDataEvent sends
 * them to handlers that refresh the lists and the shown detail. Gestures go the other way, through
 * ProcessGesture to lobbyData requests or to a change of detail. Widgets and lobbyData may be
 * null, since hooks and lookups can yield nothing, so the methods test them before use.
 */
#include "QORMultiplayerLobbyV2.h"

#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORChatCommunicationData.h"
#include "QORCreateSessionDialog.h"
#include "QORGame.h"
#include "QORLobbyComponents.h"
#include "QORLobbyData.h"
#include "QORLobbyList.h"
#include "QORLobbyNotices.h"
#include "QOROnlineMultiplayerHelp.h"
#include "QORSessionAdapter.h"
#include "QORSessionDetail.h"
#include "QORUITextButton.h"

namespace QOR {

namespace {
// An array of its own: a plain literal may share its address with the
// game's lobby's equal name when the linker merges equal strings, and the
// game's casts would then take a framework lobby for the game's.
const char kLobbyIdentity[] = "MultiplayerLobbyV2";
} // namespace

const char* const MultiplayerLobbyV2::CLASS_NAME = kLobbyIdentity;
const char* const MultiplayerLobbyV2::LOCKED_SESSION_TEXT =
    "We are sorry, this game was locked by developers, because you or some of your fellow players reported a bug. "
    "Our programmers are examining the problem.\nOnce the game gets fixed, it will be launched again, and the timers "
    "will be reset.";
const char* const MultiplayerLobbyV2::TIMEOUT_TEXT = "You have run out of time in the game you were playing!";

namespace {

// Sizes of the fixed parts of the lobby's layout.
constexpr float kCutoutMargin = 100;
// Also the height of the header row and of the New Game row, so the open list begins at twice this
// value.
constexpr float kButtonSide = 150;
constexpr float kRunningListHeight = 375;
// Shared by the connection overlay and the close button, for drawing and animation alike.
constexpr int kTopLayer = 8;

} // namespace

// Text that matches none of the four words, the empty string included, gives OPTIONAL, so an
// unknown status from the data leaves the slot optional instead of failing.
MultiplayerLobbyV2::SlotStatus MultiplayerLobbyV2::GetSlotStatusFromString(const Brask::String& text) {
    if (text == "required")
        return REQUIRED;
    if (text == "reserved")
        return RESERVED;
    if (text == "closed")
        return CLOSED;
    if (text == "ai")
        return AI;
    return OPTIONAL;
}

// Creates no widgets; they stay null until loadResources, and lines that arrive before then are
// collected in lobbyMsgs.
MultiplayerLobbyV2::MultiplayerLobbyV2() = default;

// Reverse declaration order; the help is ours outright.
MultiplayerLobbyV2::~MultiplayerLobbyV2() {
    help.reset();
    connectionOverlay = nullptr;
    sessionDetail = nullptr;
    detailHolder = nullptr;
    chatHolder = nullptr;
    runningAdapter = nullptr;
    runningList = nullptr;
    openAdapter = nullptr;
    openList = nullptr;
    createDialog = nullptr;
    newGameButton = nullptr;
    timeoutNotif = nullptr;
    lockedSessionNotif = nullptr;
    closeButton = nullptr;
    headerArea = nullptr;
    mainArea = nullptr;
    lobbyData = nullptr;
}

// Compares addresses, not characters, so callers have to pass the CLASS_NAME constant itself; an
// equal text stored elsewhere doesn't match here and is left to Scene::Is.
bool MultiplayerLobbyV2::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

// Claims no message: the lobby's state reaches it as data events through ProcessDataEvent.
bool MultiplayerLobbyV2::ProcessNetMessage(const Brask::NetMessage&) { return false; }

// ---- building ----

void MultiplayerLobbyV2::loadResources() {
    Scene::loadResources();
    Game* game = GetQORGame();
    // The client gets a weak pointer, so this registration alone doesn't keep the lobby alive. The
    // cast picks the DataListener base that the pointer type asks for.
    if (Brask::NetClient* client = game ? game->GetNetClient() : nullptr)
        client->RegisterListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)));
    // Without a root nothing is built and the lobby data isn't listened to; the widget members
    // stay null.
    Area* root = GetRootArea();
    if (!root)
        return;
    root->SetBgType(Area::BgColor);
    root->SetBgColor(150, 150, 0, 255);

    // The member and the parent area each hold a reference, so a widget taken out of the tree
    // lives on until the member lets go of it as well.
    mainArea = new Area();
    root->Add(Brask::RefCountedPtr<Component>(mainArea.get()));

    headerArea = new Area(41, 80, 109, 255);
    mainArea->Add(Brask::RefCountedPtr<Component>(headerArea.get()));

    connectionOverlay = CreateConnectionOverlay();
    if (connectionOverlay) {
        connectionOverlay->SetDrawLayer(kTopLayer);
        connectionOverlay->SetAnimLayer(kTopLayer);
        connectionOverlay->SetVisible(false);
        // Added to the root and not to mainArea, so it can also cover the side margins that
        // mainArea leaves free.
        root->Add(Brask::RefCountedPtr<Component>(connectionOverlay.get()));
    }

    closeButton = new UITextButton("X", 18, 54, 82, 255, UITextArea::FIT_SHRINK_TEXT, nullptr);
    closeButton->SetPadding(30, 30, 30, 30);
    if (BMLabel* label = closeButton->GetTextLabel())
        label->SetVAlign(Brask::TextStyle::VerticalAlign(3));
    closeButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    closeButton->SetDrawLayer(kTopLayer);
    closeButton->SetAnimLayer(kTopLayer);
    mainArea->Add(Brask::RefCountedPtr<Component>(closeButton.get()));

    newGameButton = new UITextButton("New Game", 45, 136, 45, 255, UITextArea::FIT_NONE, nullptr);
    newGameButton->RegisterListener(UIButtonEvent::CLASS_NAME, this);
    mainArea->Add(Brask::RefCountedPtr<Component>(newGameButton.get()));

    runningList = CreateLobbyList(true);
    if (runningList) {
        runningList->SetBgColor(73, 109, 137, 255);
        runningList->SetBgType(Area::BgColor);
        runningList->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
        // Only the running list reports confirmations: confirming a row there loads the session,
        // while the open list reacts to plain selection alone.
        runningList->RegisterListener(UIOnSelectConfirmEvent::CLASS_NAME, this);
        runningList->DisableRescrollAfterChange(false);
        mainArea->Add(Brask::RefCountedPtr<Component>(runningList.get()));
    }
    runningAdapter = CreateRunningSessionAdapter();

    openList = CreateLobbyList(false);
    if (openList) {
        openList->SetBgColor(85, 170, 85, 255);
        openList->SetBgType(Area::BgColor);
        openList->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
        mainArea->Add(Brask::RefCountedPtr<Component>(openList.get()));
    }
    openAdapter = CreateOpenSessionAdapter();

    if (game) {
        // The provider's type is checked with Is before the cast; a missing or different provider
        // leaves lobbyData null. This has to come before CreateChatHolder, which passes lobbyData
        // on to the panel.
        Brask::Ptr<Brask::DataProvider> provider = game->GetDataProvider(LobbyData_ClassName);
        lobbyData = provider && provider->Is(LobbyData_ClassName) ? static_cast<LobbyData*>(provider.get()) : nullptr;
    }

    chatHolder = CreateChatHolder();
    if (chatHolder) {
        chatHolder->InitUI();
        mainArea->Add(Brask::RefCountedPtr<Component>(chatHolder.get()));
    }

    // A permanent, empty frame for the detail. PutSessionOnDetail swaps its content, so the layout
    // can place the frame while no session is shown.
    detailHolder = new Area();
    mainArea->Add(Brask::RefCountedPtr<Component>(detailHolder.get()));
    LayOut();
    // What an earlier lobby showed, unless lines came before the panel.
    if (ChatCommunicationData* chat = ChatData(); chat && lobbyMsgs.empty())
        lobbyMsgs = chat->GetLobbyLines();
    // Lines that came before the panel.
    if (chatHolder && !lobbyMsgs.empty())
        chatHolder->AddLobbyMsgs(lobbyMsgs);

    // Both adapters are attached before the data listener is registered below, so an OnListUpdate
    // delivered during that registration already fills lists that can show its sessions.
    if (openList && openAdapter)
        openList->SetAdapter(openAdapter.get());
    if (runningList && runningAdapter)
        runningList->SetAdapter(runningAdapter.get());
    if (game) {
        // Registration delivers the provider's current state at once.
        game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                                   LobbyData_ClassName);
        game->SendClientOnlineState(Brask::BraskOnlineState::IN_LOBBY, nullptr);
        game->RegisterNetMsgListener(Brask::NetMessageConfig_ClassName, this, 0);
    }

    // Comes last, when widgets, adapters and the first data are in place for the hints to refer
    // to.
    help.reset(CreateOnlineMultiplayerHelp());
    OnLobbyEnterHints();
}

// The lists, the chat and the detail share the root by its shape: the
// open list in the right column, the running list above the chat and the
// detail, which stand side by side (one above the other on a portrait one).
void MultiplayerLobbyV2::LayOut() {
    // On a 1920 x 1080 root without a margin the right column is C = 1920 / 5 = 384 wide. The
    // running list gets 1536 x 375, and detail and chat get 768 x 705 each below it. On a 1080 x
    // 1920 root C is 360, and the detail sits above the chat, each 720 x 772.5.
    Area* root = GetRootArea();
    if (!root || !mainArea)
        return;
    Game* game = GetQORGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // The margin applies only to a landscape screen with cutouts. It is taken off both sides: a
    // root 1920 wide leaves 1720 for the lobby, starting at x = 100.
    sideMargin = Brask::Utils::IsDisplayWithScreenCutouts() && screen &&
                         screen->virtualWidth > screen->virtualHeight
                     ? kCutoutMargin
                     : 0;
    areaWidth = root->GetWidth() - 2 * sideMargin;
    areaHeight = root->GetHeight();
    const float W = areaWidth, H = areaHeight;
    // The height is tested first so that a root without a size doesn't cause a division by zero.
    wide = H > 0 && W / H > 1.4f;
    portrait = H > W;
    const float C = portrait ? W / 3 : W / 5;

    mainArea->SetSize(W, H);
    mainArea->SetPosition(sideMargin, 0);
    if (headerArea) {
        headerArea->SetPosition(W - C, 0);
        headerArea->SetSize(C - kButtonSide, kButtonSide);
    }
    // Uses the root's full width, not W, because the overlay is a child of the root and ignores
    // the side margin.
    if (connectionOverlay)
        connectionOverlay->SetSize(root->GetWidth(), root->GetHeight());
    if (closeButton) {
        closeButton->SetPosition(W - kButtonSide, 0);
        closeButton->SetSize(kButtonSide, kButtonSide);
    }
    if (newGameButton) {
        newGameButton->SetPosition(W - C, kButtonSide);
        newGameButton->SetSize(C, kButtonSide);
    }
    if (runningList) {
        runningList->SetPosition(0, 0);
        runningList->SetSize(W - C, kRunningListHeight);
    }
    if (openList) {
        const float top = 2 * kButtonSide;
        openList->SetPosition(W - C, top);
        openList->SetSize(C, H - top);
    }

    const float R = kRunningListHeight;
    const float halfWidth = (W - C) / 2;
    if (chatHolder) {
        if (portrait) {
            chatHolder->SetPosition(0, R + (H - R) / 2);
            chatHolder->SetSize(W - C, (H - R) / 2);
        } else {
            chatHolder->SetPosition(halfWidth, R);
            chatHolder->SetSize(halfWidth, H - R);
        }
    }
    if (detailHolder) {
        detailHolder->SetPosition(0, R);
        if (portrait)
            detailHolder->SetSize(W - C, (H - R) / 2);
        else
            detailHolder->SetSize(halfWidth, H - R);
    }
    // Must follow the sizing of detailHolder, whose width and height it copies.
    FitSessionDetail();
}

// The detail fills its holder, laid out for the holder's size.
void MultiplayerLobbyV2::FitSessionDetail() {
    // The parent test leaves alone a detail that is not, or no longer, in the holder.
    if (sessionDetail && detailHolder && sessionDetail->GetParent() == detailHolder.get())
        sessionDetail->SetSize(detailHolder->GetWidth(), detailHolder->GetHeight());
}

// The lobby's own references are kept here and dropped in the destructor.
void MultiplayerLobbyV2::releaseResources() { Scene::releaseResources(); }

// ---- per frame ----

bool MultiplayerLobbyV2::update(float dt) {
    // The connection is polled each frame, so a loss shows the overlay without any event. Nothing
    // here hides it again after a reconnect: that happens in OnListUpdate, once fresh lists have
    // arrived.
    Game* game = GetQORGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    if (client && !client->IsConnected()) {
        // A session the lobby asked for is awaited behind the game's own
        // connection overlay: the lists' overlay would only cover it.
        if (lobbyData && lobbyData->IsSessionRequested()) {
            if (connectionOverlay)
                connectionOverlay->SetVisible(false);
        } else {
            OnListLoading();
        }
    }
    if (lobbyData && lobbyData->IsReplacedByComputer()) {
        // The flag is cleared before anything is shown, so one replacement gives one notice and
        // not one per frame. A game the player abandoned clears both flags and shows no notice.
        lobbyData->SetReplacedByComputer(false);
        if (lobbyData->IsAbandoned())
            lobbyData->SetAbandoned(false);
        else
            DisplayTimeoutNotif();
    }
    return Scene::update(dt);
}

// ---- factory hooks ----

ChatHolder* MultiplayerLobbyV2::CreateChatHolder() { return new ChatHolder(this, lobbyData.get()); }

SessionAdapter* MultiplayerLobbyV2::CreateOpenSessionAdapter() { return new OpenSessionAdapter(); }

SessionAdapter* MultiplayerLobbyV2::CreateRunningSessionAdapter() { return new RunningSessionAdapter(); }

// The flag is passed on to LobbyList, so one hook serves both lists: loadResources calls it with
// true for the running and with false for the open one.
UIScrollList* MultiplayerLobbyV2::CreateLobbyList(bool running) {
    LobbyList* list = new LobbyList(UIScrollList::LIST_SQUEEZED, true, running);
    list->DisableRescrollAfterChange(false);
    return list;
}

Area* MultiplayerLobbyV2::CreateConnectionOverlay() { return new LobbyConnectionOverlay("CONNECTING"); }

// Called by OpenNotice the first time the notice is needed; the window is then kept and reused, so
// the text is set once.
UIWindow* MultiplayerLobbyV2::CreateLockedSessionNotif() { return new TextNotif(LOCKED_SESSION_TEXT); }

UIWindow* MultiplayerLobbyV2::CreateTimeoutNotif() { return new TextNotif(TIMEOUT_TEXT); }

// ---- chat ----

ChatCommunicationData* MultiplayerLobbyV2::ChatData() const {
    // Looked up on each call and not kept. The result is null without a game, without the
    // provider, or when the provider is of another type, so callers test it.
    Game* game = GetQORGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(ChatCommunicationData::CLASS_NAME) : nullptr;
    return provider && provider->Is(ChatCommunicationData::CLASS_NAME) ? static_cast<ChatCommunicationData*>(provider.get())
                                                                       : nullptr;
}

namespace {

// A line from the server and not from a player: both ids are -1 and the time is 0.
NetChatMessage SenderlessLine(const Brask::String& text) {
    NetChatMessage line;
    line.messageId = -1;
    line.authorId = -1;
    line.text = text;
    line.timestamp = 0;
    return line;
}

} // namespace

void MultiplayerLobbyV2::KeepLobbyLines(const std::vector<NetChatMessage>& lines) {
    // The shared chat data gets the whole batch, so that a lobby opened later can start with these
    // lines; the trimming below concerns this lobby's own copy.
    if (ChatCommunicationData* chat = ChatData())
        chat->KeepLobbyLines(lines);
    // With a limit of 100, 90 lines held and 20 new ones make 110, so the 10 oldest go. With 120
    // new ones the first 20 are skipped, the total is 190, and all 90 old lines go. As at most the
    // limit is added, the erase count can't exceed the lines held.
    const size_t from = lines.size() > kChatLinesKept ? lines.size() - kChatLinesKept : 0;
    const size_t total = lobbyMsgs.size() + (lines.size() - from);
    if (total > kChatLinesKept)
        lobbyMsgs.erase(lobbyMsgs.begin(), lobbyMsgs.begin() + long(total - kChatLinesKept));
    lobbyMsgs.insert(lobbyMsgs.end(), lines.begin() + long(from), lines.end());
}

void MultiplayerLobbyV2::AddLobbyMsg(const Brask::String& text) {
    const NetChatMessage line = SenderlessLine(text);
    // Kept even without a chat panel: loadResources shows the lines in lobbyMsgs when it creates
    // one.
    KeepLobbyLines({line});
    if (chatHolder)
        chatHolder->AddLobbyMsg(line);
}

void MultiplayerLobbyV2::ProcessServerLobbyInfo(const std::vector<Brask::String>& texts) {
    if (texts.empty())
        return;
    std::vector<NetChatMessage> lines;
    lines.reserve(texts.size());
    for (const Brask::String& text : texts)
        lines.push_back(SenderlessLine(text));
    // The batch is stored and shown in one go, in the order received, so the trimming runs once
    // and not for each line.
    KeepLobbyLines(lines);
    if (chatHolder)
        chatHolder->AddLobbyMsgs(lines);
}

void MultiplayerLobbyV2::AddSessionMsg(const Brask::String& text) {
    // Unlike lobby lines, session lines are not stored here; without a chat panel the text is
    // dropped.
    if (chatHolder)
        chatHolder->AddSessionMsg(SenderlessLine(text));
}

// ---- lists ----

int MultiplayerLobbyV2::OnlineUserID() const { return lobbyData ? lobbyData->GetOnlineUserID() : -1; }

void MultiplayerLobbyV2::RefreshList(UIScrollList* list) {
    if (!list)
        return;
    // The selected index is read before the adapter announces the change and put back afterwards,
    // because the list may lose its selection while it rebuilds its rows. It is the position that
    // is restored, not a particular session.
    const int selected = list->GetSelectedIndex();
    if (UIListAdapter* adapter = list->GetAdapter())
        adapter->NotifyDataSetChanged();
    list->SetSelected(selected, false);
}

void MultiplayerLobbyV2::UpdateOpenList() { RefreshList(openList.get()); }

void MultiplayerLobbyV2::UpdateRunningList() { RefreshList(runningList.get()); }

void MultiplayerLobbyV2::RefreshByKind(const MultiplayerSession* session) {
    if (!session)
        return;
    // Finished sessions live in the running list. A null session or one of another type refreshes
    // nothing.
    const MultiplayerSession::SessionType type = session->GetSessionType();
    if (type == MultiplayerSession::RUNNING || type == MultiplayerSession::FINISHED)
        UpdateRunningList();
    else if (type == MultiplayerSession::OPEN)
        UpdateOpenList();
}

void MultiplayerLobbyV2::NotifyCorrectAdapter(MultiplayerSession* session) { RefreshByKind(session); }

void MultiplayerLobbyV2::RefreshBothLists() {
    UpdateOpenList();
    UpdateRunningList();
}

void MultiplayerLobbyV2::OnListLoading() {
    if (connectionOverlay)
        connectionOverlay->SetVisible(true);
}

void MultiplayerLobbyV2::OnListUpdate() {
    if (connectionOverlay)
        connectionOverlay->SetVisible(false);
    if (lobbyData) {
        if (openAdapter) {
            // The user id is set before the list, so rows made from the new list can already be
            // shown from that user's point of view.
            openAdapter->SetOnlineUserID(OnlineUserID());
            openAdapter->SetList(&lobbyData->GetOpenSessionsOrdered());
        }
        if (runningAdapter) {
            runningAdapter->SetOnlineUserID(OnlineUserID());
            runningAdapter->SetList(&lobbyData->GetRunningSessionsOrdered());
        }
    }
    if (MultiplayerSession* shown = ShownSession()) {
        // The id is copied because the calls below replace or close the detail it was read from.
        const Brask::SessionId id = shown->GetSessionId();
        // The detail is rebuilt from the session now stored under the id, since an update may have
        // replaced the object. A session that has gone from the data takes its detail with it.
        if (lobbyData && lobbyData->GetSession(id))
            PutSessionOnDetail(id);
        else
            PutSessionOffDetail(Brask::SessionId(-1));
    } else {
        PutSessionOffDetail(Brask::SessionId(-1));
    }
}

// The event itself must not be null here, but its session may be; RefreshByKind then does nothing.
void MultiplayerLobbyV2::OnSessionCanceled(LobbySessionEvent* event) { RefreshByKind(event->session.get()); }

void MultiplayerLobbyV2::OnSessionCreated(LobbySessionEvent* event) {
    MultiplayerSession* session = event->session.get();
    RefreshByKind(session);
    // Only the creator is taken to the new session; for other players it just appears in the list,
    // and the detail they are reading stays.
    if (session && lobbyData && session->GetOwnerId() == OnlineUserID())
        PutSessionOnDetail(session->GetSessionId());
}

void MultiplayerLobbyV2::OnSessionUpdateStatus(LobbySessionEvent* event) {
    // A status change can turn an open session into a running one, so the list it leaves needs a
    // refresh as well as the one it enters.
    RefreshBothLists();
    // A live game starts for everyone at its table: a member waiting here
    // goes to its board (the owner who pressed Start asked for it already),
    // rather than having to find Load while the game runs without them.
    MultiplayerSession* session = event ? event->session.get() : nullptr;
    Brask::BaseGame* game = Brask::GetGame();
    Brask::NetClient* net = game ? game->GetNetClient() : nullptr;
    const int me = OnlineUserID();
    // The request goes out only while this lobby is the current scene, so that a status event
    // can't pull a player out of another one. An unknown user (-1) is ruled out before membership
    // is asked.
    if (!session || !lobbyData || !net || game->getCurrentScene().get() != this || !session->IsLive() ||
        session->GetSessionType() != MultiplayerSession::RUNNING || session->GetState() != 1 || me <= 0 ||
        !session->HasOnlineUser(me))
        return;
    // Without this test a second status event would ask again for a session that is already
    // awaited or already the current one.
    if (net->IsWaitingForSession() || net->GetCurrentSessionId() == session->GetSessionId())
        return;
    lobbyData->SendLoadSession(session->GetSessionId());
}
// This handler and those down to OnSessionChatUnseenUpdate refresh just the list the session
// belongs to. The detail needs no call here, because ProcessSessionEvent passes it the same event
// afterwards.
void MultiplayerLobbyV2::OnSessionUpdateSettings(LobbySessionEvent* event) { RefreshByKind(event->session.get()); }
void MultiplayerLobbyV2::OnSessionUpdateTurn(LobbySessionEvent* event) { RefreshByKind(event->session.get()); }
void MultiplayerLobbyV2::OnSessionUpdateCancel(LobbySessionEvent* event) { RefreshByKind(event->session.get()); }
void MultiplayerLobbyV2::OnSessionUpdateStarted(LobbySessionEvent* event) { RefreshByKind(event->session.get()); }
void MultiplayerLobbyV2::OnSessionUpdateUserJoin(LobbySessionEvent* event) { RefreshByKind(event->session.get()); }
void MultiplayerLobbyV2::OnSessionUpdateUserLeft(LobbySessionEvent* event) { RefreshByKind(event->session.get()); }
void MultiplayerLobbyV2::OnSessionUpdateUserGameLeft(LobbySessionEvent* event) {
    RefreshByKind(event->session.get());
}
void MultiplayerLobbyV2::OnSessionUpdateUserExpired(LobbySessionEvent* event) { RefreshByKind(event->session.get()); }
void MultiplayerLobbyV2::OnSessionUpdateUserDecision(LobbySessionEvent* event) {
    RefreshByKind(event->session.get());
}
void MultiplayerLobbyV2::OnSessionUpdateUserSlotChange(LobbySessionEvent* event) {
    RefreshByKind(event->session.get());
}
void MultiplayerLobbyV2::OnSessionUpdateUserOwnerChange(LobbySessionEvent* event) {
    RefreshByKind(event->session.get());
}
void MultiplayerLobbyV2::OnSessionChatUnseenUpdate(LobbySessionEvent* event) { RefreshByKind(event->session.get()); }

// ---- events ----

void MultiplayerLobbyV2::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    Brask::Ptr<Brask::DataEvent> held = event; // a handler may drop the sender's reference
    if (!held)
        return;
    // The narrower event kinds are tested first, so an event that also answers to LobbyEvent still
    // reaches its own handler.
    if (held->Is(LobbySessionEvent::CLASS_NAME))
        ProcessSessionEvent(static_cast<LobbySessionEvent*>(held.get()));
    else if (held->Is(LobbyUserEvent::CLASS_NAME))
        ProcessUserEvent(static_cast<LobbyUserEvent*>(held.get()));
    else if (held->Is(LobbyEvent::CLASS_NAME)) {
        LobbyEvent* lobby = static_cast<LobbyEvent*>(held.get());
        switch (lobby->type) {
        case LobbyEvent::LIST_LOADING:
            OnListLoading();
            break;
        case LobbyEvent::LIST_UPDATE:
            OnListUpdate();
            break;
        case LobbyEvent::NUMBERS_UPDATE:
            OnLobbyNumbersUpdate(lobby);
            break;
        case LobbyEvent::LOBBY_MSG:
            OnLobbyMsg(lobby);
            break;
        default:
            break;
        }
    }
}

void MultiplayerLobbyV2::ProcessSessionEvent(LobbySessionEvent* event) {
    switch (event->type) {
    case LobbyEvent::SESSION_CREATED:
        OnSessionCreated(event);
        break;
    case LobbyEvent::SESSION_CANCELED:
        OnSessionCanceled(event);
        // Closes the detail only if it shows the cancelled session. ShownSession is then null
        // below, so the closed detail doesn't get the event.
        if (event->session)
            PutSessionOffDetail(event->session->GetSessionId());
        break;
    case LobbyEvent::SESSION_SETTINGS:
        OnSessionUpdateSettings(event);
        break;
    case LobbyEvent::SESSION_STATUS:
        OnSessionUpdateStatus(event);
        break;
    case LobbyEvent::SESSION_TURN:
        OnSessionUpdateTurn(event);
        break;
    case LobbyEvent::SESSION_USER_JOIN:
        OnSessionUpdateUserJoin(event);
        break;
    case LobbyEvent::SESSION_USER_LEFT:
        OnSessionUpdateUserLeft(event);
        break;
    case LobbyEvent::SESSION_USER_GAME_LEFT:
        OnSessionUpdateUserGameLeft(event);
        break;
    case LobbyEvent::SESSION_DECISION:
        OnSessionUpdateUserDecision(event);
        break;
    case LobbyEvent::SESSION_EXPIRED:
        OnSessionUpdateUserExpired(event);
        break;
    case LobbyEvent::SESSION_SLOT_CHANGE:
        OnSessionUpdateUserSlotChange(event);
        break;
    case LobbyEvent::SESSION_OWNER_CHANGE:
        OnSessionUpdateUserOwnerChange(event);
        break;
    case LobbyEvent::SESSION_CHAT_UNSEEN:
        OnSessionChatUnseenUpdate(event);
        break;
    default:
        break;
    }
    // Asked for after the switch, because a handler may have opened another detail: after
    // SESSION_CREATED for my own session, the new detail is the one that gets the event.
    MultiplayerSession* shown = ShownSession();
    if (shown && event->session && event->session->GetSessionId() == shown->GetSessionId() && sessionDetail)
        sessionDetail->ProcessSessionUpdate(event);
}

void MultiplayerLobbyV2::ProcessUserEvent(LobbyUserEvent* event) {
    switch (event->type) {
    case LobbyUserEvent::AVATAR_UPDATE:
        OnUserUpdateAvatar(event);
        break;
    case LobbyUserEvent::LOGIN_UPDATE:
        OnUserUpdateLogin(event);
        break;
    case LobbyUserEvent::RANK_UPDATE:
        OnUserUpdateRank(event);
        break;
    case LobbyUserEvent::STATUS_UPDATE:
        OnUserUpdateStatus(event);
        break;
    case LobbyUserEvent::SEX_UPDATE:
        OnUserUpdateSex(event);
        break;
    case LobbyUserEvent::COLOR_UPDATE:
        OnUserUpdateColor(event);
        break;
    default:
        break;
    }
    // The event names a user and not a session, and that user may sit in sessions of both lists.
    RefreshBothLists();
    MultiplayerSession* shown = ShownSession();
    // The detail is bothered only when the user belongs to its session.
    if (shown && sessionDetail && shown->HasOnlineUser(event->userId))
        sessionDetail->ProcessUserUpdate(event);
}

// ---- the detail ----

MultiplayerSession* MultiplayerLobbyV2::ShownSession() const {
    // A detail counts as shown only while it has a parent; one already taken off the screen is
    // treated as absent even if the member still holds it.
    if (!sessionDetail || !sessionDetail->GetParent())
        return nullptr;
    return sessionDetail->GetSession();
}

Brask::SessionId MultiplayerLobbyV2::GetSessionDetailID() const {
    const MultiplayerSession* shown = ShownSession();
    // The id -1 stands for no session, the same value PutSessionOffDetail takes for whichever one
    // is shown.
    return shown ? shown->GetSessionId() : Brask::SessionId(-1);
}

void MultiplayerLobbyV2::PutSessionOnDetail(const Brask::SessionId& id) {
    if (id.id == -1 || !lobbyData)
        return;
    // The strong pointer keeps the session alive until the method ends. An unknown id returns
    // before anything is touched, so the current detail stays.
    Brask::Ptr<MultiplayerSession> session = lobbyData->GetSession(id);
    if (!session)
        return;
    const MultiplayerSession::SessionType type = session->GetSessionType();
    // The list that doesn't hold the session loses its selection, so the two lists don't both mark
    // a row. For a running or finished session that is the open list, otherwise the running one.
    UIScrollList* other =
        type == MultiplayerSession::RUNNING || type == MultiplayerSession::FINISHED ? openList.get() : runningList.get();
    if (other)
        other->SetSelected(-1, false);
    // Keeps the old detail alive to the end of the method, past the assignment and
    // RemoveAllChildren that drop its other references here. This matters when the call comes from
    // one of its own events.
    Brask::Ptr<SessionDetail> previous = sessionDetail;
    sessionDetail = CreateSessionDetail(session.get());
    if (sessionDetail) {
        // Both events come back through ProcessGesture: closing ends in PutSessionOffDetail,
        // joining in OnSessionJoin. They are registered before InitUI, so nothing it raises is
        // missed.
        sessionDetail->RegisterListener(UIWindowCloseEvent::CLASS_NAME, this);
        sessionDetail->RegisterListener(OnJoinEvent::CLASS_NAME, this);
        sessionDetail->InitUI();
    }
    if (detailHolder) {
        detailHolder->RemoveAllChildren();
        if (sessionDetail)
            detailHolder->Add(Brask::RefCountedPtr<Component>(sessionDetail.get()));
    }
    // The chat follows the detail, so the session chat on view belongs to the session on view.
    if (chatHolder)
        chatHolder->ShowSessionChat(session.get());
    if (Game* game = GetQORGame())
        game->SendUserIsInLobbySession(game->GetGameID(), id, OnlineUserID());
    OnPutSessionOnDetail();
}

void MultiplayerLobbyV2::PutSessionOffDetail(const Brask::SessionId& id) {
    MultiplayerSession* shown = ShownSession();
    // An id other than -1 works as a filter: with session 7 shown, a call for 9 changes nothing,
    // while 7 or -1 closes it.
    if (!shown || (id.id != -1 && id != shown->GetSessionId()))
        return;
    if (chatHolder)
        chatHolder->CloseSessionChat();
    // The local reference keeps the detail alive through both calls. It leaves its parent before
    // it is closed, so a close event raised on the way finds no shown session and can't start this
    // method again.
    Brask::Ptr<SessionDetail> detail = sessionDetail;
    detail->RemoveFromParent();
    detail->SafelyClose();
    sessionDetail = nullptr;
}

// ---- gestures ----

namespace {

// The lobby's lists hold session adapters.
MultiplayerSession* SelectedSession(UIScrollList& list) {
    // The cast is unchecked and relies on SetAdapter being given SessionAdapter objects, as
    // loadResources does. An override that attaches another kind of adapter would break it.
    SessionAdapter* adapter = static_cast<SessionAdapter*>(list.GetAdapter());
    return adapter ? adapter->GetSessionOn(list.GetSelectedIndex()) : nullptr;
}

} // namespace

bool MultiplayerLobbyV2::ProcessListSelection(UIScrollList* list) {
    MultiplayerSession* session = SelectedSession(*list);
    // A selection without a session behind it still counts as handled, so the gesture isn't passed
    // on to the scene.
    if (!session)
        return true;
    const MultiplayerSession* shown = ShownSession();
    // Selecting a row works as a switch: with session 7 shown, choosing 7 again clears the
    // selection and closes the detail, while choosing 9 replaces it.
    if (shown && shown->GetSessionId() == session->GetSessionId()) {
        list->SetSelected(-1, false);
        PutSessionOffDetail(session->GetSessionId());
    } else {
        PutSessionOnDetail(session->GetSessionId());
    }
    return true;
}

bool MultiplayerLobbyV2::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // Event names are compared by address, like CLASS_NAME in Is. A null event gives a null name,
    // matches no branch and goes on to the base scene.
    const char* name = event ? event->GetQORClassName() : nullptr;
    if (name == UIButtonEvent::CLASS_NAME) {
        if (closeButton && accepter == static_cast<Brask::GestureAccepter*>(closeButton.get())) {
            CloseLobbyPressed();
            return true;
        }
        if (newGameButton && accepter == static_cast<Brask::GestureAccepter*>(newGameButton.get())) {
            OpenCreateDialog();
            return true;
        }
    } else if (name == UIDialogSubmitEvent::CLASS_NAME) {
        if (createDialog && accepter == static_cast<Brask::GestureAccepter*>(createDialog.get())) {
            // A dialog without a session, or a lobby without data, sends nothing, but the
            // submission still counts as handled.
            if (lobbyData && createDialog->GetSession())
                lobbyData->SendCreateSession(createDialog->GetSession());
            return true;
        }
    } else if (name == UIOnSelectEvent::CLASS_NAME) {
        // Both lists report the same event, so the sender is matched against each; a selection in
        // some other list falls through to the base scene.
        for (UIScrollList* list : {openList.get(), runningList.get()})
            if (list && accepter == static_cast<Brask::GestureAccepter*>(list))
                return ProcessListSelection(list);
    } else if (name == UIOnSelectConfirmEvent::CLASS_NAME) {
        if (runningList && accepter == static_cast<Brask::GestureAccepter*>(runningList.get())) {
            MultiplayerSession* session = SelectedSession(*runningList);
            // SendLoadSession returning false, or having no lobby data to ask, leads to the
            // locked-game notice. On success nothing is opened here.
            if (session && (!lobbyData || !lobbyData->SendLoadSession(session->GetSessionId())))
                DisplayLockedSessionNotif();
            return true;
        }
    } else if (name == UIWindowCloseEvent::CLASS_NAME) {
        if (sessionDetail && accepter == static_cast<Brask::GestureAccepter*>(sessionDetail.get()))
            PutSessionOffDetail(Brask::SessionId(-1));
        // Close events from other windows are consumed here too; just the detail's own one changes
        // anything.
        return true;
    } else if (name == OnJoinEvent::CLASS_NAME) {
        // There is no return after this call, so the base scene sees the join event as well.
        OnSessionJoin();
    }
    return Scene::ProcessGesture(accepter, event);
}

void MultiplayerLobbyV2::OpenCreateDialog() {
    // Each opening gets a new dialog. The earlier one is closed and detached before the reference
    // goes, since the root would otherwise still hold it as a child.
    if (createDialog) {
        createDialog->CloseWindow(true);
        createDialog->RemoveFromParent();
        createDialog = nullptr;
    }
    createDialog = CreateCreateDialog();
    if (!createDialog)
        return;
    // Closed first, so that InitUI runs on a closed window and OpenWindow makes a real change of
    // state.
    createDialog->CloseWindow(false);
    createDialog->RegisterListener(UIDialogSubmitEvent::CLASS_NAME, this);
    createDialog->InitUI();
    createDialog->OpenWindow(true);
    if (Area* root = GetRootArea())
        root->Add(Brask::RefCountedPtr<Component>(createDialog.get()));
    OnCreateSessionShown();
}

bool MultiplayerLobbyV2::OnBackButtonTapped() {
    // The member outlives a closed dialog, so IsShown is needed: without it a dialog closed
    // earlier would keep taking the back button.
    if (createDialog && createDialog->IsShown()) {
        if (!createDialog->ProcessBackButton())
            createDialog->CloseWindow(true);
        return true;
    }
    // The button works from the top layer down: the create dialog, then whatever the detail
    // handles itself, then the lobby. It is reported as handled in each case.
    if (!(sessionDetail && sessionDetail->ProcessBackButton()))
        CloseLobbyPressed();
    return true;
}

// ---- notices ----

void MultiplayerLobbyV2::OpenNotice(Brask::Ptr<UIWindow>& notice, UIWindow* (MultiplayerLobbyV2::*make)(),
                                    bool resize) {
    Area* root = GetRootArea();
    // The notice is a reference to the caller's member, so the window made at the first call is
    // stored there and reused. Later calls skip the set-up and don't add it to the root a second
    // time.
    if (!notice) {
        notice = (this->*make)();
        if (!notice)
            return;
        // Half of the area measured by the last LayOut: 1720 x 1080 gives 860 x 540. The size is
        // set at creation and isn't adjusted by later layouts.
        if (resize)
            notice->SetSize(areaWidth / 2, areaHeight / 2);
        notice->SetUnmovableAndCentered();
        notice->SetBackdrop(0, 0, 0, 150, true);
        notice->SetVisible(true);
        if (root)
            root->Add(Brask::RefCountedPtr<Component>(notice.get()));
    }
    // Reached by new and reused windows alike; a notice the player closed before opens again here.
    notice->OpenWindow(true);
}

void MultiplayerLobbyV2::DisplayLockedSessionNotif() {
    OpenNotice(lockedSessionNotif, &MultiplayerLobbyV2::CreateLockedSessionNotif, true);
}

void MultiplayerLobbyV2::DisplayTimeoutNotif() {
    // Passes false for resize, so the window keeps the size it was created with, unlike the longer
    // locked-game text.
    OpenNotice(timeoutNotif, &MultiplayerLobbyV2::CreateTimeoutNotif, false);
}

} // namespace QOR
