/*
 * Builds and drives the panel for one multiplayer session: it reads the session's state, shows the
 * widgets that fit it, and turns taps into requests. InitUI must run first, since it makes the
 * widgets that the other methods work on; SetSize and UpdateUIState return early without them.
 * Lobby events enter through ProcessSessionUpdate and ProcessUserUpdate and end in UpdateUIState,
 * which recomputes the player's flags before the seat rows are redrawn from them. Taps enter
 * through ProcessGesture, which answers the shade and the dialogs itself and passes button presses
 * to ProcessAction. What a tap requests appears on the panel when a later event triggers a
 * refresh.
 */
#include "QORSessionDetail.h"

#include "BraskBaseGame.h"
#include "QORGame.h"
#include "QORLobbyData.h"
#include "QORLobbyNotices.h"
#include "QORLobbyPaint.h"
#include "QORScene.h"
#include "QORSessionEventAdaper.h"

namespace QOR {

using LobbyPaint::Caption;
using LobbyPaint::Paint;

const char* const OnJoinEvent::CLASS_NAME = "OnJoinEvent";
const char* const OnSendSessionLoadEvent::CLASS_NAME = "OnSendSessionLoadEvent";

namespace {

const CIwColour kPanelRed(170, 57, 57, 255);
const CIwColour kButtonRed(128, 21, 21, 255);
// Used for the seats' Join buttons and the one in the column. "Join Game" starts in kButtonRed and
// is repainted with this colour when UpdatePlayersSlots moves it into the column.
const CIwColour kJoinRed(200, 0, 0, 255);
const CIwColour kOverlayRose(200, 100, 100, 255);
const CIwColour kUnassignedBlue(64, 108, 128, 255);
// Shared by the shade, the profile and kick buttons and the event list, for drawing and animation
// alike. The two buttons must stay on the shade's layer or above it to be seen while a tooltip is
// open.
constexpr int kOverlayLayer = 8;
constexpr uint8_t kOthersReservation = 125; // opacity of seats reserved for others
// User ids up to this one belong to the server's own players, who are never kicked.
constexpr int kFirstKickableUserId = 21;

// The widget is converted to its GestureAccepter base before the pointers are compared, as that
// base may lie at another address inside the object. A widget not built yet is null and matches no
// sender, not even a null one.
bool IsAcceptedBy(const Brask::GestureAccepter* sender, const Component* widget) {
    return widget && sender == static_cast<const Brask::GestureAccepter*>(widget);
}

// The seat's user, or none.
const LobbyOnlineAccount* SeatUser(const LobbySlot& seat) { return seat.user.get(); }

} // namespace

// The scene is kept as a soft link, so it is asked for again at each use, and RootArea and Lobby
// both allow for it being null.
SessionDetail::SessionDetail(Scene* scene, LobbyData* data, MultiplayerSession* session)
    : session(session), lobbyData(data), scene(scene) {}

// Defined here because the header only forward-declares LobbyData and SessionEventAdaper, and
// releasing the pointers held to them needs the complete types.
SessionDetail::~SessionDetail() = default;

// ---- reading the world ----

Brask::Ptr<Brask::OnlineAccount> SessionDetail::Account() const {
    // A non-null result also proves that lobbyData is set. The kick confirmation in ProcessGesture
    // relies on this when it uses lobbyData without a test of its own.
    return lobbyData ? lobbyData->GetOnlineAccont() : nullptr;
}

int SessionDetail::OwnUserId() const { return lobbyData ? lobbyData->GetOnlineUserID() : -1; }

Area* SessionDetail::RootArea() const {
    Scene* owner = scene.get();
    return owner ? owner->GetRootArea() : nullptr;
}

MultiplayerLobbyV2* SessionDetail::Lobby() const {
    Scene* owner = scene.get();
    // The class name is compared before the cast, so a panel living in some other scene gets null
    // here. Callers must test the result and skip the lobby's part.
    return owner && owner->Is(MultiplayerLobbyV2::CLASS_NAME) ? static_cast<MultiplayerLobbyV2*>(owner) : nullptr;
}

// ---- building ----

void SessionDetail::InitUI() {
    SetBgType(BgColor);
    SetBgColor(kPanelRed);
    margin = 20;
    auto listen = [this](UIComponent& widget) { widget.RegisterListener(UIButtonEvent::CLASS_NAME, this); };
    auto add = [this](Component* child) { Add(Brask::RefCountedPtr<Component>(child)); };

    // Session names come from outside: escaped before they enter markup.
    titleButton = new UITextButton(Brask::String::escapeHTML(session ? session->GetName().c_str() : "").c_str(),
                                   UITextArea::FIT_SHRINK_TEXT, nullptr);
    titleButton->SetPadding(0, 30, 0, 30);
    listen(*titleButton);
    add(titleButton.get());

    closeButton = new UITextButton("X", UITextArea::FIT_SHRINK_TEXT, nullptr);
    Paint(*closeButton, kButtonRed);
    Caption(*closeButton, 10, UITextArea::FIT_SHRINK_TEXT);
    listen(*closeButton);
    add(closeButton.get());

    // The six action buttons are built together, whatever the session's state; UpdateUIState picks
    // the ones to show. They stay pressed after a tap, so each path that keeps the panel open has
    // to call ReleaseHold.
    const std::pair<Brask::Ptr<UITextButton>*, const char*> actions[] = {
        {&deleteButton, "Delete Game"}, {&startButton, "Start Game"}, {&joinButton, "Join Game"},
        {&leaveButton, "Leave Game"},   {&dropButton, "Drop Game"},   {&loadButton, "Load Game"}};
    for (const auto& [button, caption] : actions) {
        *button = new UITextButton(caption, UITextArea::FIT_SHRINK_TEXT, nullptr);
        Paint(**button, kButtonRed);
        Caption(**button, 10, UITextArea::FIT_SHRINK_TEXT);
        (*button)->GetTextLabel()->SetVAlign(Brask::TextStyle::V_MIDDLE);
        (*button)->stayPressed = true;
        listen(**button);
        add(button->get());
    }

    const Brask::Ptr<Brask::OnlineAccount> account = Account();
    // Without a session there are no seat rows and no event adapter, but the remaining widgets are
    // still made, so SetSize can place them without further null checks.
    if (session) {
        const int me = account ? account->userId : -1;
        // The account is tested as well as the id, because "me" is -1 for a signed-out player and
        // must not pass for an owner id by chance.
        isOwner = account && me == session->GetOwnerId();
        isRunning = session->GetSessionType() == MultiplayerSession::RUNNING;
        isFinished = session->GetSessionType() == MultiplayerSession::FINISHED;
        isMember = account && session->HasOnlineUser(me);
        ReadJoinRule();
        for (const LobbySlot& seat : session->GetSlots()) {
            // Once slots are known, a seat with a negative id gets no row here; UpdatePlayersSlots
            // lists its player in the unassigned column instead.
            if (session->AreSlotsKnown() && seat.id < 0)
                continue;
            // Each pass adds one entry to avatars, seatButtons, seatNames and seatJoinButtons, so
            // one row index is valid for the four vectors. Code that adds or removes a row must
            // keep them in step.
            Brask::Ptr<Avatar> avatar(GetAvatar());
            add(avatar.get());
            avatars.push_back(avatar);
            // A button without caption that SetSize lays exactly over the avatar, so that a tap on
            // the picture reaches ProcessAction.
            Brask::Ptr<UITextButton> seatButton(new UITextButton("", UITextArea::FIT_NONE, nullptr));
            listen(*seatButton);
            add(seatButton.get());
            seatButtons.push_back(seatButton);
            Brask::Ptr<UITextArea> name(new UITextArea("", UITextArea::FIT_NONE, nullptr));
            name->SetHtml(false); // seat names come from the server
            name->GetTextLabel()->SetHAlign(Brask::TextStyle::H_RIGHT);
            add(name.get());
            seatNames.push_back(name);
            name->SetText(seat.name.c_str());
            name->SetVisible(!seat.name.isEmpty());
            Brask::Ptr<UITextButton> join(new UITextButton("Join", UITextArea::FIT_NONE, nullptr));
            Paint(*join, kJoinRed);
            join->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
            listen(*join);
            add(join.get());
            seatJoinButtons.push_back(join);
        }
    }

    // Holds the players without a numbered seat. It stays hidden until UpdatePlayersSlots finds
    // the session open.
    unassignedArea = new Area(BgNone);
    unassignedArea->SetVisible(false);
    add(unassignedArea.get());

    // The lobby words it, as where a live game is created.
    MultiplayerLobbyV2* lobby = Lobby();
    // In a scene that is not the multiplayer lobby the note is built with an empty text, so the
    // pointer is still valid for SetSize and UpdateUIState.
    oneLiveGameNote = new UITextArea(lobby ? lobby->GetOneLiveGameText().c_str() : "", UITextArea::FIT_SHRINK_TEXT,
                                     nullptr);
    oneLiveGameNote->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    oneLiveGameNote->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    oneLiveGameNote->GetTextLabel()->SetVAlign(Brask::TextStyle::V_MIDDLE);
    oneLiveGameNote->SetVisible(false);
    add(oneLiveGameNote.get());

    // Not added to a parent yet: UpdatePlayersSlots puts it into the column when a seated member
    // may give up his seat, and takes it out again otherwise.
    unassignedJoinButton = new UITextButton("Join", UITextArea::FIT_NONE, nullptr);
    Paint(*unassignedJoinButton, kJoinRed);
    unassignedJoinButton->SetVisible(false);
    listen(*unassignedJoinButton);

    // The shade and the two buttons below go into the scene's root area, not into the panel, so
    // that they can cover the whole screen. Removing the panel does not remove them; SafelyClose
    // has to.
    Area* root = RootArea();
    shadeList = new UIScrollList(0, 0, 0, 150, UIScrollList::LIST_PLAIN, true, false);
    shadeList->SetVisible(false);
    shadeList->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
    shadeList->RegisterListener(UIOnSelectConfirmEvent::CLASS_NAME, this);
    shadeList->SetDrawLayer(kOverlayLayer);
    shadeList->SetAnimLayer(kOverlayLayer);
    shadeList->SetValignCenter(true);
    // A tap anywhere on the shade answers, beside the tooltip too.
    shadeList->announceSelectionOnEmptyTap = true;
    if (root) {
        shadeList->SetSize(root->GetWidth(), root->GetHeight());
        root->Add(Brask::RefCountedPtr<Component>(shadeList.get()), 0, 0);
    }

    // Without a root area the sizes count as 0 and the widgets stay without a parent, but they
    // exist and can be shown or hidden harmlessly.
    const float rootWidth = root ? root->GetWidth() : 0, rootHeight = root ? root->GetHeight() : 0;
    for (auto [button, caption] : {std::pair<Brask::Ptr<UITextButton>*, const char*>{&profileButton,
                                                                                      "Show Player Profile..."},
                                   {&kickButton, "Kick Player!"}}) {
        *button = new UITextButton(caption, UITextArea::FIT_SHRINK_TEXT, nullptr);
        (*button)->GetTextLabel()->SetFontSize2Scale(30);
        (*button)->SetVisible(false);
        Paint(**button, kOverlayRose);
        (*button)->SetSize(350, 100);
        listen(**button);
        (*button)->SetDrawLayer(kOverlayLayer);
        (*button)->SetAnimLayer(kOverlayLayer);
        if (root)
            root->Add(Brask::RefCountedPtr<Component>(button->get()), 0, 0.75f * rootHeight);
    }
    // Centres the button: in a root 1000 wide, a width of 350 gives x = 325. DisplayTooltip sets x
    // anew each time a tooltip opens.
    profileButton->SetX((rootWidth - profileButton->GetWidth()) / 2);

    eventList = new UIScrollList(0, 0, 0, 255, UIScrollList::LIST_PLAIN, true, false);
    eventList->SetVisible(false);
    eventList->SetDrawLayer(kOverlayLayer);
    eventList->SetAnimLayer(kOverlayLayer);
    add(eventList.get());
    if (session) {
        // The adapter is given a plain pointer to the session; the panel's own reference keeps the
        // session alive beside it.
        eventAdapter = new SessionEventAdaper(session.get());
        eventList->SetAdapter(eventAdapter.get());
    }

    Enable();
}

// ---- the player's buttons ----

void SessionDetail::UpdateUIState() {
    // A missing deleteButton means InitUI has not run, so there is nothing to update yet.
    if (!session || !deleteButton)
        return;
    if (eventAdapter)
        eventAdapter->NotifyDataSetChanged();
    const Brask::Ptr<Brask::OnlineAccount> account = Account();
    const int me = OwnUserId();
    // Membership, join rule and reservation are read anew on each refresh. isOwner, isRunning and
    // isFinished are not: they change only in InitUI and in ProcessSessionUpdate, on the matching
    // event.
    isMember = account && session->HasOnlineUser(me);
    ReadJoinRule();
    hasReservation = account && session->GetReservation(me) != nullptr;
    // Starting from six hidden and released buttons means the branches below need only name what
    // to show, and a button pressed before the last change does not come back looking pressed.
    for (UITextButton* button : {deleteButton.get(), startButton.get(), joinButton.get(), leaveButton.get(),
                                 dropButton.get(), loadButton.get()}) {
        button->SetVisible(false);
        button->ReleaseHold();
    }
    if (account) {
        // The order decides. A running or finished session offers Drop and Load even to its owner,
        // and an owner who is also a member gets Delete rather than Leave.
        if (isRunning || isFinished) {
            dropButton->SetVisible(true);
            loadButton->SetVisible(true);
        } else if (isOwner) {
            deleteButton->SetVisible(true);
            // Start appears once enough players are in: with three required it is hidden at two
            // online users and shown at three. The size is cast to int to compare signed with
            // signed.
            startButton->SetVisible(int(session->GetOnlineUsers().size()) >= session->GetRequiredPlayers());
        } else if (isMember) {
            leaveButton->SetVisible(true);
        } else if (canJoin) {
            joinButton->SetVisible(true);
        }
    }
    // A player seated in a live game can play no second one; the note tells
    // them why this one offers no Join.
    if (oneLiveGameNote)
        oneLiveGameNote->SetVisible(inOtherLiveGame && !isRunning && !isFinished && !isOwner && !isMember);
    if (session->AreSlotsKnown())
        UpdatePlayersSlots();
    else
        UpdatePlayersDefault();
}

// Needs a session; both callers test for one first. A signed-out player gets false for both flags.
void SessionDetail::ReadJoinRule() {
    const int me = OwnUserId();
    canJoin = Account() && session->CanJoinSession(me);
    // One live game at a time.
    inOtherLiveGame = canJoin && session->IsLive() && lobbyData && lobbyData->IsOnlineUserInLiveGame();
    canJoin = canJoin && !inOtherLiveGame;
}

// ---- seat rows ----

void SessionDetail::ShowSeatUser(size_t row, const LobbySlot& seat) {
    // The row must exist; UpdatePlayersDefault and UpdatePlayersSlots check that before they call.
    ShowSeatAccount(*avatars[row], seat);
}

void SessionDetail::ShowSeatAccount(Avatar& avatar, const LobbySlot& seat) const {
    // seat.user must be set, which callers check with SeatUser. The account inside it may still be
    // null; then "own" and "inLobby" are both false and no online state is forced.
    Brask::OnlineAccount* account = seat.user->account.get();
    avatar.LoadFromOnlineAccount(account, session->GetSessionId());
    // This device's player looks at the lobby, whatever state the lobby's
    // list last held for them.
    const bool own = account && account->userId > 0 && account->userId == OwnUserId();
    const bool inLobby = own || (account && account->onlineState == Brask::BraskOnlineState::IN_LOBBY);
    // Applied after loading, to override the state taken from the account. In an open session,
    // players in the lobby are marked as being in this session; otherwise only this device's
    // player is forced to IN_LOBBY, and others keep what was loaded.
    if (session->GetSessionType() == MultiplayerSession::OPEN && inLobby)
        avatar.SetOnlineState(Avatar::IN_THIS_SESSION);
    else if (own)
        avatar.SetOnlineState(Avatar::IN_LOBBY);
}

// Used while the session's slots are not known: rows show their users and seat kinds, and the Join
// buttons of the rows stay hidden.
void SessionDetail::UpdatePlayersDefault() {
    const std::vector<LobbySlot>& seats = session->GetSlots();
    // Rows are built once, in InitUI, while the seat list can change later, so the loop stops at
    // the shorter of the two.
    for (size_t i = 0; i < seats.size() && i < seatJoinButtons.size(); ++i) {
        const LobbySlot& seat = seats[i];
        seatJoinButtons[i]->SetVisible(false);
        if (SeatUser(seat)) {
            // An occupied seat takes the REQUIRED colour whatever its own status says; the status
            // counts only for empty seats.
            SetSlotType(int(i), MultiplayerLobbyV2::REQUIRED);
            ShowSeatUser(i, seat);
        } else {
            SetSlotType(int(i), SlotStatus(seat.status));
            // Cleared first so that nothing of a former player remains; the reserved login must be
            // set after that or it would be wiped too.
            avatars[i]->ClearAvatar();
            if (!seat.reservedLogin.isEmpty())
                avatars[i]->SetLoginName(seat.reservedLogin);
        }
    }
}

// Adds one line to the unassigned column. With a margin of 20 the lines are 120 apart, so row 2
// starts at y = 240. The returned pointer is held by unassignedAvatars and is good until the next
// UpdatePlayersSlots clears that list.
Avatar* SessionDetail::NewUnassignedAvatar(int row, float width) {
    Brask::Ptr<Avatar> avatar(GetAvatar());
    Paint(*avatar, kUnassignedBlue);
    avatar->SetPosition(0, (margin + 100) * float(row));
    avatar->SetSize(width, 100);
    unassignedArea->Add(Brask::RefCountedPtr<Component>(avatar.get()));
    unassignedAvatars.push_back(avatar);
    return avatar.get();
}

void SessionDetail::UpdatePlayersSlots() {
    // The column is rebuilt from nothing on each refresh. Clearing the vector alone would leave
    // the old avatars among the area's children, beneath the new ones.
    for (const Brask::Ptr<Avatar>& avatar : unassignedAvatars)
        avatar->RemoveFromParent();
    unassignedAvatars.clear();
    const bool open = session->GetSessionType() == MultiplayerSession::OPEN;
    unassignedArea->SetVisible(open);
    const float width = unassignedArea->GetWidth();
    const Brask::Ptr<Brask::OnlineAccount> account = Account();
    const bool ownReservation = account && session->GetReservation(account->userId);
    // A player seated in a live game can play no second one, so a seat's
    // Join is withheld too.
    const bool seatJoinShown = open && !(inOtherLiveGame && !isMember);
    // Counts the lines used in the column; after the loop it is the first free line, where the
    // Join button goes.
    int k = 0;
    const std::vector<LobbySlot>& seats = session->GetSlots();
    for (size_t i = 0; i < seats.size(); ++i) {
        const LobbySlot& seat = seats[i];
        const bool hasRow = i < avatars.size();
        // Undoes the fading that an earlier refresh may have given this row while its seat was
        // reserved.
        if (hasRow)
            avatars[i]->SetAlpha(255);
        if (seat.id >= 0) {
            if (!hasRow)
                continue; // a seat that came after the rows were built
            Avatar& avatar = *avatars[i];
            UITextButton& join = *seatJoinButtons[i];
            // Also makes the avatar visible again, so it has to come before the branch that hides
            // an unnamed seat.
            SetSlotType(int(i), MultiplayerLobbyV2::REQUIRED);
            if (SeatUser(seat)) {
                ShowSeatUser(i, seat);
                // A taken seat keeps its Join button in an open session, but disabled, so it
                // cannot be pressed.
                join.SetVisible(open);
                join.Disable();
            } else if (seat.name.isEmpty()) {
                avatar.SetVisible(false);
                join.SetVisible(false);
            } else if (!seat.reservedLogin.isEmpty() || ownReservation) {
                // Reached for a reserved seat, and also for a free one when this player holds a
                // reservation elsewhere: with his name on seat 2, an unreserved seat 3 is faded
                // too and its Join disabled. Only the seat bearing his own login gets an enabled
                // Join.
                avatar.SetAlpha(kOthersReservation);
                if (account && account->login == seat.reservedLogin) {
                    join.SetVisible(seatJoinShown);
                    join.Enable();
                    avatar.LoadFromOnlineAccount(account.get(), Brask::SessionId(0));
                } else {
                    join.Disable();
                }
            } else {
                join.SetVisible(seatJoinShown);
                join.Enable();
                avatar.ClearAvatar();
            }
        } else if (SeatUser(seat)) {
            // A player without a numbered seat takes the next line of the column, and k moves on
            // for whoever follows.
            ShowSeatAccount(*NewUnassignedAvatar(k++, width), seat);
        } else if (!seat.reservedLogin.isEmpty()) {
            NewUnassignedAvatar(k++, width)->ClearAvatar();
        } else if (hasRow) {
            avatars[i]->ClearAvatar();
        }
    }
    if (!open) {
        // In a session that is no longer open the area itself was hidden above, and "Join Game"
        // stays as UpdateUIState left it.
        unassignedJoinButton->SetVisible(false);
        return;
    }
    // The Join Game button moves into the column; a seated member may
    // leave his numbered seat through the column's own Join button.
    unassignedArea->Add(Brask::RefCountedPtr<Component>(joinButton.get()));
    joinButton->SetText("Join");
    // The first line after the listed players: with three of them and a margin of 20, y = 360.
    // Only the place changes here; whether the button shows was decided in UpdateUIState.
    joinButton->SetPosition(0, (margin + 100) * float(k));
    joinButton->SetSize(width, 100);
    Paint(*joinButton, kJoinRed);
    const Brask::Ptr<LobbyOnlineAccount> me = account ? session->GetOnlineUserByID(account->userId) : nullptr;
    // Both buttons can share one spot because they exclude each other: this one needs a member,
    // while "Join Game" is shown only to players who are not members. A player with a reservation
    // is not offered to leave his seat.
    if (isMember && me && me->hasSlot && !hasReservation) {
        unassignedJoinButton->SetVisible(true);
        unassignedJoinButton->SetPosition(joinButton->GetX(), joinButton->GetY());
        unassignedJoinButton->SetSize(joinButton->GetWidth(), joinButton->GetHeight());
        if (unassignedJoinButton->GetParent() != unassignedArea.get())
            unassignedArea->Add(Brask::RefCountedPtr<Component>(unassignedJoinButton.get()));
    } else {
        unassignedJoinButton->SetVisible(false);
        // Hiding is not enough: SetSize lays out the area's children by index, so a button left
        // inside would still use up a line.
        unassignedJoinButton->RemoveFromParent();
    }
}

void SessionDetail::SetSlotType(int row, SlotStatus status) {
    // Rows outside the list are ignored, so a seat without a row does no harm.
    if (row < 0 || size_t(row) >= avatars.size())
        return;
    Avatar& avatar = *avatars[size_t(row)];
    // Shown first, since an earlier CLOSED status may have hidden the avatar; a seat that is
    // closed now is hidden again below.
    avatar.SetVisible(true);
    switch (status) {
    case MultiplayerLobbyV2::REQUIRED: Paint(avatar, CIwColour(41, 80, 109, 255)); break;
    case MultiplayerLobbyV2::RESERVED: Paint(avatar, CIwColour(73, 109, 137, 255)); break;
    case MultiplayerLobbyV2::OPTIONAL: Paint(avatar, CIwColour(64, 108, 128, 255)); break;
    case MultiplayerLobbyV2::CLOSED: avatar.SetVisible(false); break;
    default: avatar.SetBgType(BgColor); break;
    }
}

// ---- layout ----

void SessionDetail::SetSize(float w, float h) {
    UIComponent::SetSize(w, h);
    // The panel can be given a parent, and so a size, before InitUI; then only the base class
    // records the size.
    if (!titleButton)
        return;
    const float m = margin;
    closeButton->SetPosition(w - 100 - m, m);
    closeButton->SetSize(100, 100);
    titleButton->SetPosition(m + 100, m);
    titleButton->SetSize(w - 200 - 2 * m, 100);
    deleteButton->SetPosition(m, h - 100 - m);
    // Two equal buttons with three margins: for a width of 1000 and a margin of 20 each is 470
    // wide, the left one at 20 and the right one at 510. The left one must be placed first, as the
    // right one reads its edge.
    deleteButton->SetSize((w - 3 * m) / 2, 100);
    startButton->SetPosition(deleteButton->GetRight() + m, deleteButton->GetY());
    startButton->SetSize(deleteButton->GetWidth(), 100);
    // These share Start's place, as UpdateUIState shows at most one of the four. A "Join Game"
    // button already moved into the column is placed again with the area's children below.
    for (UITextButton* button : {joinButton.get(), leaveButton.get(), loadButton.get()}) {
        button->SetPosition(startButton->GetX(), startButton->GetY());
        button->SetSize(startButton->GetWidth(), startButton->GetHeight());
    }
    dropButton->SetPosition(deleteButton->GetX(), deleteButton->GetY());
    dropButton->SetSize(deleteButton->GetWidth(), deleteButton->GetHeight());
    // Where Join would be.
    oneLiveGameNote->SetPosition(deleteButton->GetX(), deleteButton->GetY());
    oneLiveGameNote->SetSize(w - 2 * m, deleteButton->GetHeight());

    const float titleBottom = titleButton->GetBottom();
    const size_t rows = avatars.size();
    // Side of a square seat cell. With the title ending at 120, the lower buttons at 680 and four
    // rows, each gets 140, less two margins of 20: r = 100. The rows then start at 140, 280, 420
    // and 560, and the last ends one margin above the buttons. No rows give 0 instead of a
    // division by zero.
    const float r = rows ? (loadButton->GetY() - titleBottom) / float(rows) - 2 * m : 0;
    unassignedArea->SetPosition(m, titleBottom + m);
    unassignedArea->SetSize(2 * r + m, deleteButton->GetY() - titleBottom - 2 * m);
    const auto& children = unassignedArea->GetChildren();
    for (size_t j = 0; j < children.size(); ++j) {
        children[j]->SetPosition(0, (r + m) * float(j));
        children[j]->SetSize(r, r);
    }
    float y = titleBottom + m;
    const float x = w - r - m;
    for (size_t i = 0; i < rows; ++i) {
        avatars[i]->SetPosition(x, y);
        avatars[i]->SetSize(r, r);
        seatButtons[i]->SetPosition(x, y);
        seatButtons[i]->SetSize(r, r);
        seatNames[i]->SetPivot(0.5f, 0.5f);
        seatNames[i]->SetPosition(x - r / 2 - 20, y + r / 2);
        seatNames[i]->SetSize(r, r);
        seatJoinButtons[i]->SetPosition(x + 10, y + 10);
        seatJoinButtons[i]->SetSize(r - 20, r - 20);
        y += r + 2 * m;
    }
    // A visible column uses full-width lines instead of the squares set above. The step of m + 100
    // has to match NewUnassignedAvatar and the Join button's place in UpdatePlayersSlots.
    if (unassignedArea->IsVisible())
        for (size_t j = 0; j < children.size(); ++j) {
            children[j]->SetPosition(0, (m + 100) * float(j));
            children[j]->SetSize(unassignedArea->GetWidth(), 100);
        }
    // Covers the panel from the title down, leaving the title free for the tap that closes the
    // list again.
    eventList->SetPosition(0, titleBottom);
    eventList->SetSize(w, h - titleBottom);
}

void SessionDetail::OnParentChange() {
    UIComponent::OnParentChange();
    // Being put into a holder fills it; being taken out clears what the panel left in the scene's
    // root, which would otherwise stay on screen.
    if (Component* parent = GetParent())
        SetSize(parent->GetWidth(), parent->GetHeight());
    else
        SafelyClose();
}

// ---- actions ----

void SessionDetail::CloseMe() { InvokeListeners(UIWindowCloseEvent::CLASS_NAME, &closeEvent); }

void SessionDetail::StartSession() {
    if (!session || !lobbyData || !Account())
        return;
    lobbyData->SendStartSession(session->GetSessionId());
    // A live session is loaded right after the start request, without a second tap; other sessions
    // are only started.
    if (session->IsLive())
        lobbyData->SendLoadSession(session->GetSessionId());
}

// slotId is a seat's row, or -1 to go back among the players without a seat. pendingMove holds the
// player's id while a move is under way and -1 otherwise; ProcessSessionUpdate resets it on a slot
// change. Without a game object nothing is marked, so a later tap can try again.
void SessionDetail::RequestMove(int slotId) {
    if (pendingMove != -1)
        return; // the server has not answered the last move yet
    Game* game = GetQORGame();
    if (!game)
        return;
    pendingMove = OwnUserId();
    game->SendMoveToSlot(session->GetSessionId(), pendingMove, slotId);
}

bool SessionDetail::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event || !session)
        return false;
    // The scene may drop the panel while it hears the close event: what the
    // requests need is read first and held.
    Brask::Ptr<UIComponent> self(this);
    // The shade reports a selection and its confirmation as separate events; either one closes the
    // tooltip.
    if ((event->Is(UIOnSelectEvent::CLASS_NAME) || event->Is(UIOnSelectConfirmEvent::CLASS_NAME)) &&
        IsAcceptedBy(sender, shadeList.get())) {
        HideTooltip();
        return true;
    }
    if (event->Is(UIDialogSubmitEvent::CLASS_NAME)) {
        if (dropDialog && IsAcceptedBy(sender, dropDialog.get())) {
            // Released for both answers, since the button has stayed pressed from the moment the
            // question was opened.
            dropButton->ReleaseHold();
            if (dropDialog->confirmed && Account())
                if (Game* game = GetQORGame()) {
                    game->SendDroppSession(session->GetSessionId(), OwnUserId());
                    CloseMe();
                }
            return true;
        }
        if (kickDialog && IsAcceptedBy(sender, kickDialog.get())) {
            // Nobody is kicked who has left meanwhile.
            if (kickDialog->confirmed && Account() && session->HasOnlineUser(kickUserId))
                lobbyData->SendKickUserFromSession(session->GetSessionId(), kickUserId);
            return true;
        }
        return false;
    }
    // Closing one of the panel's own dialogs needs no action, but the event is claimed here; close
    // events from elsewhere are refused.
    if (event->Is(UIWindowCloseEvent::CLASS_NAME))
        return (dropDialog && IsAcceptedBy(sender, dropDialog.get())) ||
               (kickDialog && IsAcceptedBy(sender, kickDialog.get()));
    if (!event->Is(UIButtonEvent::CLASS_NAME))
        return false;
    return ProcessAction(sender);
}

// Expects a session, which ProcessGesture has checked. The buttons tested before the signed-in
// check work without an account, except that a kick needs one.
bool SessionDetail::ProcessAction(Brask::GestureAccepter* sender) {
    const Brask::SessionId id = session->GetSessionId();
    if (IsAcceptedBy(sender, closeButton.get())) {
        CloseMe();
        return true;
    }
    if (IsAcceptedBy(sender, titleButton.get())) {
        Brask::BaseGame* game = Brask::GetGame();
        // The title shows and hides the event list in debug mode only; at other times the tap is
        // taken without effect.
        if (game && game->IsDebugMode())
            eventList->SetVisible(!eventList->IsVisible());
        return true;
    }
    if (IsAcceptedBy(sender, profileButton.get())) {
        Game* game = GetQORGame();
        if (tooltipUserId > 0 && game)
            game->ShowProfileWindow(tooltipUserId);
        return true;
    }
    const bool signedIn = Account() != nullptr;
    if (IsAcceptedBy(sender, kickButton.get())) {
        // The lobby hears of this end of the overlay too: it was told of its
        // start, and the game's lobby would keep its friends corner hidden.
        HideTooltip();
        // Must be set before CreateKickConfirmDialog runs in the next statement, as the question
        // takes the player's name from kickUserId.
        kickUserId = tooltipUserId;
        if (tooltipUserId > 0 && signedIn)
            OpenConfirmation(kickDialog, CreateKickConfirmDialog());
        return true;
    }
    for (size_t k = 0; k < seatButtons.size(); ++k) {
        if (!IsAcceptedBy(sender, seatButtons[k].get()))
            continue;
        // While the session is open a seat's tap explains the seat in a tooltip; later it goes
        // straight to the player's profile, and an empty seat does nothing.
        if (session->GetSessionType() != MultiplayerSession::OPEN) {
            const auto& seats = session->GetSlots();
            if (k < seats.size() && seats[k].user)
                ShowProfileWindow(seats[k].user->GetUserId());
        } else {
            ShowSeatTooltip(k);
        }
        return true;
    }
    // Everything below sends a request: only for a signed-in player.
    if (!signedIn || !lobbyData)
        return false;
    for (size_t k = 0; k < seatJoinButtons.size(); ++k) {
        if (!IsAcceptedBy(sender, seatJoinButtons[k].get()))
            continue;
        // A newcomer joins with the chosen row as his seat, while someone already in the session
        // only asks to be moved there.
        if (!session->HasOnlineUser(OwnUserId()))
            lobbyData->SendJoinSession(id, int(k));
        else
            RequestMove(int(k));
        return true;
    }
    if (IsAcceptedBy(sender, unassignedJoinButton.get())) {
        RequestMove(-1);
        return true;
    }
    if (IsAcceptedBy(sender, deleteButton.get())) {
        // The listeners may let go of the panel during CloseMe, so the cancel request uses this
        // local reference and the id copied at the top.
        Brask::Ptr<LobbyData> data = lobbyData;
        CloseMe();
        data->SendCancelSession(id);
        return true;
    }
    if (IsAcceptedBy(sender, startButton.get())) {
        StartSession();
        return true;
    }
    if (IsAcceptedBy(sender, joinButton.get())) {
        // A subclass can refuse in OnJoin; then neither the request nor the event goes out.
        if (!OnJoin())
            return false;
        // Sends -1 where the seat buttons send their row: no particular seat is asked for.
        lobbyData->SendJoinSession(id, -1);
        InvokeListeners(OnJoinEvent::CLASS_NAME, &joinEvent);
        return true;
    }
    if (IsAcceptedBy(sender, leaveButton.get())) {
        lobbyData->SendLeaveSession(id);
        return false;
    }
    if (IsAcceptedBy(sender, dropButton.get())) {
        OpenConfirmation(dropDialog, CreateDropConfirmDialog());
        return true;
    }
    if (IsAcceptedBy(sender, loadButton.get())) {
        Brask::Ptr<LobbyData> data = lobbyData;
        InvokeListeners(OnSendSessionLoadEvent::CLASS_NAME, &loadEvent);
        // When the request is not accepted the panel stays usable: the button is released for
        // another try and the lobby shows its notice.
        if (!data->SendLoadSession(id)) {
            loadButton->ReleaseHold();
            if (MultiplayerLobbyV2* lobby = Lobby())
                lobby->DisplayLockedSessionNotif();
        }
        return true;
    }
    return false;
}

// ---- tooltips ----

void SessionDetail::ShowSeatTooltip(size_t k) {
    const auto& seats = session->GetSlots();
    // A row whose seat has vanished from the list is explained as an optional seat with no player,
    // so neither profile nor kick is offered.
    if (k >= seats.size()) {
        tooltipUserId = -1;
        DisplayOptionalTooltip();
        return;
    }
    const LobbySlot& seat = seats[k];
    // Checked before the status, so the owner's seat gets the owner's text whatever kind of seat
    // it is. tooltipUserId is set before any Display method, because DisplayTooltip chooses its
    // buttons by it.
    if (seat.user && seat.user->GetUserId() == session->GetOwnerId()) {
        tooltipUserId = session->GetOwnerId();
        DisplayOwnerTooltip();
        return;
    }
    tooltipUserId = seat.user ? seat.user->GetUserId() : -1;
    switch (seat.status) {
    case MultiplayerLobbyV2::REQUIRED: DisplayRequiredTooltip(); break;
    case MultiplayerLobbyV2::RESERVED: DisplayReservedTooltip(); break;
    case MultiplayerLobbyV2::OPTIONAL: DisplayOptionalTooltip(); break;
    default: DisplayClosedTooltip(); break;
    }
}

namespace {

UIBigPreviewDropdown* OneItemTooltip(const char* name, const char* title, const char* text) {
    return new UIBigPreviewDropdown({UIBIgPreviewData(name, title, text, "", "")}, nullptr);
}

} // namespace

void SessionDetail::DisplayOwnerTooltip() {
    DisplayTooltip(OneItemTooltip("Owner", "Session Owner", "The one that created all ... of this session."));
}
void SessionDetail::DisplayRequiredTooltip() {
    DisplayTooltip(
        OneItemTooltip("Required", "Required Player", "Which means, no fun & games until someone shows up."));
}
void SessionDetail::DisplayOptionalTooltip() {
    DisplayTooltip(OneItemTooltip("Optional", "Optional Player", "With or Without? That is the question!"));
}
void SessionDetail::DisplayReservedTooltip() {
    DisplayTooltip(OneItemTooltip("Reserved", "Reserved Player",
                                  "Ye who were named, come come come! Trice I summon thee!"));
}
void SessionDetail::DisplayClosedTooltip() {
    DisplayTooltip(OneItemTooltip("Closed", "Closed slot", "No one can join to this slot."));
}

void SessionDetail::DisplayTooltip(UIBigPreviewDropdown* adapter) {
    // Stored before the check below, so the new adapter has a holder even if there is no shade to
    // show it.
    tooltipAdapter = adapter;
    if (!shadeList)
        return;
    shadeList->SetAdapter(adapter);
    shadeList->SetSelected(0, false);
    shadeList->SetVisible(true);
    profileButton->SetVisible(tooltipUserId > 0);
    // A kick is offered only to the owner, for someone other than himself, without a reservation,
    // and with an id of at least kFirstKickableUserId: 21 passes, 20 does not. An empty seat has
    // -1 and fails at once.
    const bool kickable = tooltipUserId >= kFirstKickableUserId && tooltipUserId != session->GetOwnerId() &&
                          Account() && OwnUserId() == session->GetOwnerId() &&
                          session->GetReservation(tooltipUserId) == nullptr;
    kickButton->SetVisible(kickable);
    Area* root = RootArea();
    const float rootWidth = root ? root->GetWidth() : 0;
    if (kickable) {
        // The two buttons stand either side of the middle: in a root 1000 wide, a 350 wide profile
        // button goes to 100 and the kick button to 550, which leaves a gap of 100.
        profileButton->SetX(rootWidth / 2 - profileButton->GetWidth() - 50);
        kickButton->SetX(rootWidth / 2 + 50);
    } else {
        profileButton->SetX((rootWidth - profileButton->GetWidth()) / 2);
        kickButton->SetX((rootWidth - kickButton->GetWidth()) / 2);
    }
    // HideTooltip sends the matching call, so a tooltip should be closed through it and not by
    // hiding the widgets directly.
    if (MultiplayerLobbyV2* lobby = Lobby())
        lobby->OnOverlayDisplayed();
}

void SessionDetail::HideTooltip() {
    for (Component* widget : {static_cast<Component*>(shadeList.get()), static_cast<Component*>(profileButton.get()),
                              static_cast<Component*>(kickButton.get())})
        if (widget)
            widget->SetVisible(false);
    if (MultiplayerLobbyV2* lobby = Lobby())
        lobby->OnOverlayHide();
}

bool SessionDetail::ProcessBackButton() {
    // False when no tooltip is open, so that the caller can use the back button for something
    // else.
    if (!shadeList || !shadeList->IsVisible())
        return false;
    HideTooltip();
    return true;
}

void SessionDetail::ShowProfileWindow(int userId) {
    if (Game* game = GetQORGame())
        game->ShowProfileWindow(userId);
}

// ---- confirmations ----

ConfirmDialog* SessionDetail::CreateDropConfirmDialog() {
    return new ConfirmDialog("Do you really want to drop the beat?");
}

ConfirmDialog* SessionDetail::CreateKickConfirmDialog() {
    // The user may have left by now; the question then shows an empty login. Both names are
    // escaped because the dialog's text is markup.
    const Brask::Ptr<LobbyOnlineAccount> user = session->GetOnlineUserByID(kickUserId);
    const Brask::String login = user && user->account ? user->account->login : Brask::String();
    const Brask::String text = "Do you really want to kick " + Brask::String::escapeHTML(login.c_str()) + " from " +
                               Brask::String::escapeHTML(session->GetName().c_str()) + "?";
    return new ConfirmDialog(text.c_str());
}

void SessionDetail::OpenConfirmation(Brask::Ptr<ConfirmDialog>& held, ConfirmDialog* dialog) {
    Area* root = RootArea();
    // "held" is the caller's own member, dropDialog or kickDialog. The former dialog leaves the
    // screen before its reference is replaced, so two questions of one kind never stack up.
    if (held)
        held->RemoveFromParent();
    held = dialog;
    // Without a root the new dialog is held but not opened.
    if (!held || !root)
        return;
    held->InitUI();
    held->SetBackdrop(0, 0, 0, 120, true);
    held->SetSize(root->GetWidth() / 3, root->GetHeight() / 3);
    // ProcessGesture tells the two dialogs apart by sender, so both can share these listeners. A
    // third of the root each way: 1200 by 900 gives 400 by 300.
    held->RegisterListener(UIDialogSubmitEvent::CLASS_NAME, this);
    held->RegisterListener(UIWindowCloseEvent::CLASS_NAME, this);
    held->removeOnClose = true;
    root->Add(Brask::RefCountedPtr<Component>(held.get()));
    held->OpenWindow(true);
}

// ---- following the session ----

void SessionDetail::ProcessSessionUpdate(LobbySessionEvent* event) {
    if (!event || !session)
        return;
    switch (event->type) {
    case LobbyEvent::SESSION_STATUS:
        isRunning = session->GetSessionType() == MultiplayerSession::RUNNING;
        isFinished = session->GetSessionType() == MultiplayerSession::FINISHED;
        break;
    // Any slot change ends the wait, whichever player moved, and lets RequestMove send again.
    case LobbyEvent::SESSION_SLOT_CHANGE: pendingMove = -1; break;
    case LobbyEvent::SESSION_OWNER_CHANGE: {
        const Brask::Ptr<Brask::OnlineAccount> account = Account();
        isOwner = account && account->userId == session->GetOwnerId();
        break;
    }
    case LobbyEvent::SESSION_SETTINGS:
    case LobbyEvent::SESSION_USER_JOIN:
    case LobbyEvent::SESSION_USER_LEFT: break;
    // Other event types leave the panel as it is, without a refresh.
    default: return;
    }
    UpdateUIState();
}

void SessionDetail::ProcessUserUpdate(LobbyUserEvent* event) {
    // A range test: it relies on the enum keeping the types that alter a player's look between
    // AVATAR_UPDATE and COLOR_UPDATE.
    if (event && event->type >= LobbyUserEvent::AVATAR_UPDATE && event->type <= LobbyUserEvent::COLOR_UPDATE)
        UpdateUIState();
}

void SessionDetail::SafelyClose() {
    // The shade is created in InitUI together with the two buttons, so this one test covers all
    // three, and the method can be called before InitUI.
    if (shadeList) {
        shadeList->RemoveFromParent();
        profileButton->RemoveFromParent();
        kickButton->RemoveFromParent();
    }
    if (kickDialog && kickDialog->IsShown())
        kickDialog->CloseWindow(true);
}

} // namespace QOR
