/*
 * Turns a position in a borrowed list of sessions into a filled list item. GetComponent looks the
 * session up, takes the view it is given or has CreateArea make one, lays it out from the width of
 * the parent and writes the session's name and state into it. The item classes at the end build
 * their children without sizes or texts, which come with the bind. LobbyDefaultFont, used for the
 * labels here, also serves the lobby's other session windows.
 */
#include "QORSessionAdapter.h"

#include "BraskOnlineAccount.h"
#include "QORBMLabel.h"
#include "QORUIManager.h"

namespace QOR {

namespace {

// Item heights, list units.
constexpr float kOpenItemHeight = 200;
constexpr float kRunningItemHeight = 100;
constexpr float kItemInset = 20;

const CIwColour kOpenItemColour{45, 136, 45, 255};
const CIwColour kOpenItemSelectedColour{136, 204, 136, 255};

// The item spans the list's width; its card sits inset by 20 on the left
// and top and by 20 on the right.
void LayOutItemCard(Area& item, Area& background, Component* list, float height) {
    item.SetSize(list ? list->GetWidth() : 0.0f, height);
    background.SetPosition(kItemInset, kItemInset);
    // The width loses the inset twice, the height once, so the card reaches the item's bottom
    // edge. A list 600 wide and an item 200 high give a card of 560 by 180.
    background.SetSize(item.GetWidth() - 2 * kItemInset, item.GetHeight() - kItemInset);
}

// The font size follows the label's height; the text shrinks to fit.
void SizeNameLabel(BMLabel& label, float x, float y, float width, float height) {
    label.SetPosition(x, y);
    label.SetSize(width, height);
    label.SetFontSize2Scale(int(label.GetHeight()));
    label.SetTextAutoresizing(true);
}

Brask::Ptr<BMLabel> MakeItemLabel() { return Brask::Ptr<BMLabel>(new BMLabel(LobbyDefaultFont(), "", true)); }

} // namespace

const char* LobbyDefaultFont() {
    UIManager* ui = UIManager::GetInstance();
    // Never null: a manager without a default font gives "" too.
    return ui && ui->GetDefaultFont() ? ui->GetDefaultFont() : "";
}

// ---- the adapters ----

void SessionAdapter::SetList(const SessionList* sessions) {
    list = sessions;
    SetReady(true);
    NotifyDataSetChanged();
}

int SessionAdapter::GetCount() { return Count(); }

MultiplayerSession* SessionAdapter::GetSessionOn(int position) const {
    if (position < 0 || position >= Count())
        return nullptr;
    return (*list)[size_t(position)].get();
}

int SessionAdapter::GetSessionPos(const Brask::Ptr<MultiplayerSession>& session) const {
    for (int i = 0; i < Count(); ++i)
        if ((*list)[size_t(i)].get() == session.get())
            return i;
    return -1;
}

int SessionAdapter::GetOldPosition(int position) const {
    const MultiplayerSession* session = GetSessionOn(position);
    return session ? session->GetOldPosition() : -1;
}

// The inverse of GetOldPosition: for a session recorded at 3 that now stands at 1,
// GetOldPosition(1) is 3 and GetNewPosition(3) is 1. The result -1 means that no session now in
// the list was recorded at that place.
int SessionAdapter::GetNewPosition(int oldPosition) const {
    for (int i = 0; i < Count(); ++i)
        if ((*list)[size_t(i)]->GetOldPosition() == oldPosition)
            return i;
    return -1;
}

// GetComponent casts the result without a check, so a view passed in must be an item of this
// adapter's own type.
Component* OpenSessionAdapter::CreateArea(Component* view) { return view ? view : new OpenSessionArea(); }

Component* RunningSessionAdapter::CreateArea(Component* view) {
    if (view)
        return view;
    RunningSessionArea* item = new RunningSessionArea();
    // Mirrored vertically once, at creation; a reused view keeps the scale it already has.
    item->SetScaleXY(1, -1);
    return item;
}

// The first match wins, so seat 0 keeps its colour even when reserved, and a reservation outranks
// REQUIRED. With at most two players, a plain seat 1 gets 73, 109, 137, and a plain seat 2 falls
// through to the last colour, whose alpha 0 makes the frame's own background transparent.
CIwColour OpenSeatFrameColour(const MultiplayerSession& session, const LobbySlot& seat, int index) {
    if (index == 0)
        return CIwColour{41, 80, 109, 255};
    if (!seat.reservedLogin.isEmpty())
        return CIwColour{170, 121, 57, 255};
    if (seat.status == LobbySlot::REQUIRED)
        return CIwColour{41, 80, 109, 255};
    if (index < session.GetMaxPlayers())
        return CIwColour{73, 109, 137, 255};
    return CIwColour{128, 21, 21, 0};
}

CIwColour OnlineMarkerColour(int onlineState) {
    if (onlineState == Brask::BraskOnlineState::IN_LOBBY)
        return CIwColour{17, 102, 17, 255};
    if (onlineState == Brask::BraskOnlineState::OFFLINE)
        return CIwColour{128, 21, 21, 255};
    return CIwColour{128, 82, 21, 255};
}

Brask::Ptr<Component> OpenSessionAdapter::GetComponent(int position, Component* view, Component* parent,
                                                       bool selected) {
    MultiplayerSession* session = GetSessionOn(position);
    if (!session)
        return nullptr;
    OpenSessionArea* item = static_cast<OpenSessionArea*>(CreateArea(view));
    // Takes a reference before the item is filled: a new item has no other owner yet, and this
    // pointer is also the result.
    Brask::Ptr<Component> held(item);
    item->SetSelected(selected);
    item->session = session;
    Area& background = *item->background;
    LayOutItemCard(*item, background, parent, kOpenItemHeight);
    const float bw = background.GetWidth(), bh = background.GetHeight();

    BMLabel& name = *item->nameLabel;
    SizeNameLabel(name, 10, 10, bw - 20, bh * 0.5f - 10);
    name.SetText(Brask::String::escapeHTML(session->GetName().c_str()), Brask::TEXT_MODE_RICH);
    name.CheckMinimalRealHeight();
    if (name.GetTextWidth() > name.GetWidth())
        name.ResizeTextToFitBMLabel();

    const std::vector<LobbySlot> seats = session->GetSlots();
    const int n = std::min(int(seats.size()), OpenSessionArea::kSeats);
    // Each seat has a quarter of the card's width and stands at its middle. On a card of 560 by
    // 180 the frames are 60 wide, centred at x 70, 210, 350 and 490 and at y 135, clear of the
    // name, which ends at y 90.
    const float side = bh / 3;
    for (int i = 0; i < n; ++i) {
        Area& frame = *item->seatFrames[size_t(i)];
        frame.SetPivot(0.5f, 0.5f);
        frame.SetPosition(bw * 0.25f * float(i) + bw * 0.125f, bh * 0.75f);
        frame.SetSize(side, side);
        frame.SetBgColor(OpenSeatFrameColour(*session, seats[size_t(i)], i));
        Area& marker = *item->seatMarkers[size_t(i)];
        marker.SetPivot(0.5f, 0.5f);
        // Relative to the frame: bh / 6 is half the frame's side, so the marker sits in its
        // middle.
        marker.SetPosition(bh / 6, bh / 6);
        marker.SetSize(side * 0.8f, side * 0.8f);
        const LobbySlot& seat = seats[size_t(i)];
        if (seat.user) {
            marker.SetVisible(true);
            const int state = seat.user->account ? seat.user->account->onlineState : Brask::BraskOnlineState::OFFLINE;
            marker.SetBgColor(OnlineMarkerColour(state));
        }
    }
    return held;
}

Brask::Ptr<Component> RunningSessionAdapter::GetComponent(int position, Component* view, Component* parent, bool) {
    MultiplayerSession* session = GetSessionOn(position);
    if (!session)
        return nullptr;
    RunningSessionArea* item = static_cast<RunningSessionArea*>(CreateArea(view));
    Brask::Ptr<Component> held(item);
    item->SetPivot(0.5f, 0.5f);
    item->session = session;
    Area& background = *item->background;
    LayOutItemCard(*item, background, parent, kRunningItemHeight);
    const float bw = background.GetWidth(), bh = background.GetHeight();

    BMLabel& name = *item->nameLabel;
    // Leaves room for a square count label. A card of 560 by 80 gives the name x 10 to 450 and the
    // count 460 to 520. The count is placed from the name's right edge, so the name must be sized
    // first.
    SizeNameLabel(name, 10, 10, bw - 40 - bh, bh - 20);
    // Rich text of the escaped name: the name shows as it was typed.
    name.SetText(Brask::String::escapeHTML(session->GetName().c_str()), Brask::TEXT_MODE_RICH);

    BMLabel& count = *item->chatCountLabel;
    SizeNameLabel(count, name.GetRight() + 10, 10, bh - 20, bh - 20);
    const int unseen = session->GetUnseenChatCount();
    count.SetText(Brask::String::Format("%d", unseen).c_str());
    // Set either way on each bind, as a reused item may have shown a session with another count.
    count.SetVisible(unseen != 0);
    return held;
}

// ---- the items ----

const char* const OpenSessionArea::CLASS_NAME = "OpenSessionArea";

OpenSessionArea::OpenSessionArea() {
    background = new Area(kOpenItemColour.r, kOpenItemColour.g, kOpenItemColour.b, kOpenItemColour.a);
    Add(Brask::RefCountedPtr<Component>(background.get()));
    nameLabel = MakeItemLabel();
    background->Add(Brask::RefCountedPtr<Component>(nameLabel.get()));
    for (int i = 0; i < kSeats; ++i) {
        Brask::Ptr<Area> frame(new Area(0, 68, 0, 255));
        background->Add(Brask::RefCountedPtr<Component>(frame.get()));
        Brask::Ptr<Area> marker(new Area(0, 0, 0, 255));
        marker->SetVisible(false);
        // The marker is a child of its frame and is placed relative to it; both vectors grow
        // together, so an index means the same seat in each.
        frame->Add(Brask::RefCountedPtr<Component>(marker.get()));
        seatFrames.push_back(frame);
        seatMarkers.push_back(marker);
    }
}

// Compares the pointer, not the text: pass CLASS_NAME itself, as an equal string stored elsewhere
// is left to Area::Is.
bool OpenSessionArea::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

void OpenSessionArea::SetSelected(bool selected) {
    background->SetBgColor(selected ? kOpenItemSelectedColour : kOpenItemColour);
}

const char* const RunningSessionArea::CLASS_NAME = "RunningSessionArea";

RunningSessionArea::RunningSessionArea() {
    background = new Area(41, 80, 109, 255);
    Add(Brask::RefCountedPtr<Component>(background.get()));
    nameLabel = MakeItemLabel();
    background->Add(Brask::RefCountedPtr<Component>(nameLabel.get()));
    chatCountLabel = MakeItemLabel();
    background->Add(Brask::RefCountedPtr<Component>(chatCountLabel.get()));
}

bool RunningSessionArea::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

} // namespace QOR
