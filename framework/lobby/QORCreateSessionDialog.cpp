/*
 * Builds the dialog's controls, fills its choice lists, and turns the chosen items into a
 * MultiplayerSession. The constructor creates and wires the controls, InitUI fills and paints
 * them, and SetSize places them, so InitUI has to run before the lists hold anything. After that
 * ProcessGesture drives everything: it reacts to name edits, list openings, selections, the
 * reservation dialog and the submit button. A seat's state is spread over its dropdown item, its
 * label and the reservations map, which is keyed by the label's text, so these have to change
 * together. Item numbers get their meaning from the Translate functions alone, so list order and
 * those switches must agree.
 */
#include "QORCreateSessionDialog.h"

#include "QORLobbyData.h"
#include "QORLobbyPaint.h"
#include "QORMultiplayerSession.h"
#include "QORReservationDialog.h"

namespace QOR {

using LobbyPaint::Caption;
using LobbyPaint::Paint;

// Shared by every dialog, and it changes what item numbers mean: for the third seat onwards item 3
// is a computer player when this is set and a closed seat when it is not.
bool CreateSessionDialog::_aiAllowed = false;

namespace {

const CIwColour kDialogRed(170, 57, 57, 255);
const CIwColour kDarkRed(128, 21, 21, 255);
const CIwColour kInputRed(212, 106, 106, 255);
const CIwColour kBlack(0, 0, 0, 255);

// The seat colours by kind; closed and computer seats are see-through.
CIwColour SeatKindColour(MultiplayerLobbyV2::SlotStatus kind) {
    switch (kind) {
    case MultiplayerLobbyV2::REQUIRED: return CIwColour(41, 80, 109, 255);
    case MultiplayerLobbyV2::RESERVED: return CIwColour(170, 121, 57, 255);
    case MultiplayerLobbyV2::OPTIONAL: return CIwColour(73, 109, 137, 255);
    default: return CIwColour(128, 21, 21, 0);
    }
}

using ChoiceItem = UIBIgPreviewData;

} // namespace

// ---- seat adapter ----

SlotTypeAdapter::SlotTypeAdapter(const std::vector<UIBIgPreviewData>& items, int positionKind)
    : UIBigPreviewDropdown(items, nullptr), positionKind(positionKind) {}

// The base class builds the face and this override only repaints it. The item is translated with
// the adapter's own seat position, because the same number differs by seat: item 1 is reserved at
// position 1 but optional at position 2.
Brask::Ptr<Component> SlotTypeAdapter::GetPreviewComponent(int position, Component* view, UIComponent* parent,
                                                           bool selected) {
    Brask::Ptr<Component> preview = UIBigPreviewDropdown::GetPreviewComponent(position, view, parent, selected);
    // The type check guards the cast below, so a missing face or one that is not an Area is
    // returned unpainted.
    if (preview && preview->Is(Area::CLASS_NAME))
        Paint(static_cast<Area&>(*preview),
              SeatKindColour(CreateSessionDialog::TranslateSlotSelection(positionKind, position)));
    return preview;
}

// ---- dialog ----

CreateSessionDialog::CreateSessionDialog(LobbyData* data, MultiplayerLobbyV2* scene, int seatPositions)
    : seatCount(seatPositions < 0 ? 0 : seatPositions), lobbyData(data), lobby(scene) {
    // Stays null without lobby data or without a signed-in account. The offline texts and the
    // refusal to apply reservations depend on that null.
    ownAccount = data ? data->GetOnlineAccont() : nullptr;

    nameInput = new UIInputBox("", UITextArea::FIT_NONE, nullptr);
    nameInput->SetHtml(false); // the name is the player's own text, sent as typed
    nameInput->RegisterListener(UIInputChangeEvent::CLASS_NAME, this);
    Add(Brask::RefCountedPtr<Component>(nameInput.get()));

    // Every dropdown goes through here, so each one reports both its opening and its selection to
    // ProcessGesture. The opening matters because the seat's previous item is remembered at that
    // moment.
    auto makeDropdown = [this]() {
        Brask::Ptr<UIDropdown> dropdown(new UIDropdown(UIDropdown::ALIGN_CENTER));
        dropdown->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
        dropdown->RegisterListener(UIOpenEvent::CLASS_NAME, this);
        Add(Brask::RefCountedPtr<Component>(dropdown.get()));
        return dropdown;
    };
    synchroDropdown = makeDropdown();
    speedDropdown = makeDropdown();
    // Dropdowns and labels are pushed in pairs, so one seat index is valid in both vectors and
    // SetSize can index them without a check.
    for (int seat = 0; seat < seatCount; ++seat) {
        seatDropdowns.push_back(makeDropdown());
        Brask::Ptr<UITextArea> label(new UITextArea("", UITextArea::FIT_NONE, nullptr));
        label->SetHtml(false); // logins come from outside
        seatLabels.push_back(label);
        Add(Brask::RefCountedPtr<Component>(label.get()));
    }
    // The first seat belongs to the player. Its label is a plain caption with no entry in the
    // reservations map.
    if (!seatLabels.empty())
        seatLabels[0]->SetText(ownAccount ? ownAccount->login.c_str() : "Offline");

    oneLiveGameNote = new UITextArea("", UITextArea::FIT_SHRINK_TEXT, nullptr);
    oneLiveGameNote->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    oneLiveGameNote->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    oneLiveGameNote->GetTextLabel()->SetVAlign(Brask::TextStyle::V_MIDDLE);
    oneLiveGameNote->SetVisible(false);
    Add(Brask::RefCountedPtr<Component>(oneLiveGameNote.get()));

    // One backdrop is shared as the list container of all dropdowns. It starts hidden, and its
    // size has to be kept equal to the panel's, which SetSize and OnParentChange do.
    listBackdrop = new Area(Area::BgColor);
    listBackdrop->SetBgColor(0, 0, 0, 200);
    listBackdrop->SetSize(GetWidth(), GetHeight());
    listBackdrop->SetVisible(false);
    listBackdrop->SetDrawLayer(8);
    listBackdrop->SetAnimLayer(8);
    Add(Brask::RefCountedPtr<Component>(listBackdrop.get()), 0, 0);
    for (UIDropdown* dropdown : {speedDropdown.get(), synchroDropdown.get()})
        dropdown->SetListContainer(listBackdrop.get());
    for (const auto& dropdown : seatDropdowns)
        dropdown->SetListContainer(listBackdrop.get());
}

CreateSessionDialog::~CreateSessionDialog() = default;

// Answers null for a seat outside the dialog, including -1 from SeatOf. SetSeatChoices, Select and
// SelectedItem all accept that null, so callers need not check the seat count first.
UIDropdown* CreateSessionDialog::GetSeatDropdown(int seat) const {
    return seat >= 0 && seat < int(seatDropdowns.size()) ? seatDropdowns[size_t(seat)].get() : nullptr;
}

UITextArea* CreateSessionDialog::GetSeatLabel(int seat) const {
    return seat >= 0 && seat < int(seatLabels.size()) ? seatLabels[size_t(seat)].get() : nullptr;
}

// Kept apart from the constructor because the Fill methods are virtual: called during
// construction, they would not reach a derived class's overrides. All four seat lists are filled
// whatever the seat count, and those for seats the dialog lacks do nothing.
void CreateSessionDialog::InitUI() {
    // Has to come before the speed list, whose contents depend on the item selected here.
    FillSynchroChoices();
    FillSpeedChoices();
    FillSlot1Choices();
    FIllSlot2Choices();
    FillSlot3Choices();
    FIllSlot4Choices();

    Paint(*panel, kDialogRed);
    closeButton->SetText("X");
    Paint(*closeButton, kDarkRed);
    closeButton->SetTextColor(kBlack);
    Caption(*closeButton, 10, closeButton->GetTextfitType());

    nameInput->SetBgType(Area::BgColor);
    nameInput->SetBgColor(kInputRed.r, kInputRed.g, kInputRed.b, kInputRed.a);
    Caption(*nameInput, 15, UITextArea::FIT_SHRINK_TEXT);
    nameInput->SetTextColor(kBlack);
    nameInput->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    nameInput->SetClearButton("X", kDarkRed.r, kDarkRed.g, kDarkRed.b, kDarkRed.a);
    nameInput->clearButtonOnlyWhenFocused = true;
    nameInput->SetMaxLength(50);
    const Brask::String owner = ownAccount ? ownAccount->login : Brask::String("Offline Player");
    nameInput->SetText((owner + "'s game").c_str());

    Paint(*speedDropdown, kDarkRed);
    Paint(*synchroDropdown, kDarkRed);

    submitButton->SetText("Create Game");
    Paint(*submitButton, kDarkRed);
    Caption(*submitButton, 15, UITextArea::FIT_SHRINK_TEXT);
    submitButton->SetTextColor(kBlack);

    for (const auto& dropdown : seatDropdowns)
        Paint(*dropdown, kDarkRed);
    oneLiveGameNote->SetTextColor(kBlack);
    // Comes last because the rule reads both the chosen items and the name. Earlier, with the name
    // still empty, it would disable the submit button.
    ApplyOneLiveGameRule();
}

// ---- one live game at a time ----

bool CreateSessionDialog::IsLiveChosen() const { return SelectedItem(synchroDropdown.get()) == 0; }

// Without lobby data no game is refused. ProcessGesture asks again when the button is pressed, so
// a player who was seated in a live game after the last change to the dialog is still stopped.
bool CreateSessionDialog::RefusesLiveGame() const {
    return IsLiveChosen() && lobbyData && lobbyData->IsOnlineUserInLiveGame();
}

void CreateSessionDialog::ApplyOneLiveGameRule() {
    const bool refused = RefusesLiveGame();
    // Compared before the visibility is set below, so the layout is redone only when the note
    // appears or disappears and not on each typed letter.
    const bool changed = oneLiveGameNote->IsVisible() != refused;
    if (refused) {
        // The scene is held through a soft link and may be gone, in which case the note stays
        // blank but the refusal still holds.
        MultiplayerLobbyV2* scene = lobby.get();
        oneLiveGameNote->SetText(scene ? scene->GetOneLiveGameText().c_str() : "");
    }
    oneLiveGameNote->SetVisible(refused);
    // Two independent reasons keep the button disabled, a refused live game and an empty name.
    // Both are tested here together, so curing one cannot enable the button while the other
    // remains.
    if (refused || nameInput->GetText().isEmpty())
        submitButton->Disable();
    else
        submitButton->Enable();
    // The note may need room of its own: the panel's size is the one laid
    // out (with a backdrop the dialog's own is the screen's).
    if (changed && panel->GetWidth() > 0)
        SetSize(panel->GetWidth(), panel->GetHeight());
}

// ---- choice lists ----

int CreateSessionDialog::SelectedItem(const UIDropdown* dropdown) {
    // Before InitUI no adapter is set and the answer is 0, which reads as "Live" for the
    // synchronisation list and as "Required" for a seat.
    if (!dropdown || !dropdown->GetAdapter())
        return 0;
    return dropdown->GetList()->GetSelectedIndex();
}

void CreateSessionDialog::Select(UIDropdown* dropdown, int item) {
    if (!dropdown)
        return;
    dropdown->GetList()->SetSelected(item, false);
    dropdown->UpdateUIState();
}

void CreateSessionDialog::SetChoices(UIDropdown* dropdown, const std::vector<UIBIgPreviewData>& items) {
    dropdown->SetAdapter(new UIBigPreviewDropdown(items, nullptr));
}

void CreateSessionDialog::SetSeatChoices(int seat, const std::vector<UIBIgPreviewData>& items, int selected) {
    UIDropdown* dropdown = GetSeatDropdown(seat);
    if (!dropdown)
        return; // the dialog has fewer seat positions
    // The seat number goes into the adapter as its position, which gives the face its colour. The
    // adapter must be in place before the selection, since the item number refers to the new list.
    dropdown->SetAdapter(new SlotTypeAdapter(items, seat));
    Select(dropdown, selected);
}

void CreateSessionDialog::FillSynchroChoices() {
    SetChoices(synchroDropdown.get(),
               {ChoiceItem("Live", "Live", "Like in person, but not. Can have only one live game!", "", ""),
                ChoiceItem("Async", "Asynchronous", "Just go away, come back later, I don't care.", "", "")});
}

// Runs at InitUI and again after every selection in the synchronisation list, so an earlier speed
// choice is lost then. The two lists differ in length and order, and an old item number would mean
// another speed.
void CreateSessionDialog::FillSpeedChoices() {
    if (SelectedItem(synchroDropdown.get()) == 0)
        SetChoices(speedDropdown.get(),
                   {ChoiceItem("SuperFastLive", "Super fast live game", "Super like in SUPERman!!", "", ""),
                    ChoiceItem("FastLive", "Fast live game", "Wheeeeeeeeeeeeeee!", "", ""),
                    ChoiceItem("NormalLive", "Normal live game", "Who decided what's normal?! Not me!", "", ""),
                    ChoiceItem("RelaxLive", "Relaxing live game", "Siesta, senior!", "", "")});
    else
        SetChoices(speedDropdown.get(),
                   {ChoiceItem("SuperFast", "Super fast turn game", "Super like in SUPERman!!", "", ""),
                    ChoiceItem("Fast", "Fast turn game", "Wheeeeeeeeeeeeeee!", "", ""),
                    ChoiceItem("Slow Fast", "Slow fast turn game", "Faster than normal, but slower then fast!", "", ""),
                    ChoiceItem("Normal", "Normal turn game", "Who decided what's normal?! Not me!", "", ""),
                    ChoiceItem("Relax", "Relaxing turn game", "Siesta, senior!", "", ""),
                    ChoiceItem("Unlimited", "Neverending story", "Falco! Fly!!", "", "")});
    // Item 2 is "NormalLive" in the live list and "Slow Fast" in the turn-based one.
    Select(speedDropdown.get(), 2);
}

void CreateSessionDialog::FillSlot1Choices() {
    SetSeatChoices(0, {ChoiceItem("Yourself", "Yourself", "Gotta play your own battles man!", "", "")}, 0);
}

// The second seat can be neither optional nor closed, so a game keeps at least two players.
// TranslateSlotSelection has a branch of its own for this shorter list.
void CreateSessionDialog::FIllSlot2Choices() {
    SetSeatChoices(1,
                   {ChoiceItem("Required", "Required", "This is no singleplayer fool!", "", ""),
                    ChoiceItem("Reserved", "Reserved", "Got someone specific to kick your ass?", "", "")},
                   0);
}

// The order is fixed by TranslateSlotSelection: 0 required, 1 optional, 2 reserved, 3 closed while
// computer players are not allowed. Moving an entry here without changing the switch would save
// another kind than the one shown.
void CreateSessionDialog::FillSlot3Choices() {
    SetSeatChoices(2,
                   {ChoiceItem("Required", "Required", "Think you can handle this?", "", ""),
                    ChoiceItem("Optional", "Optional", "Not so sure anymore?", "", ""),
                    ChoiceItem("Reserved", "Reserved", "Knowing the name in advance won't help you win.", "", ""),
                    ChoiceItem("Closed", "Closed", "Can't handle more than one? Pfff!", "", "")},
                   1);
}

void CreateSessionDialog::FIllSlot4Choices() {
    SetSeatChoices(3,
                   {ChoiceItem("Required", "Required", "So you're some big shot now?", "", ""),
                    ChoiceItem("Optional", "Optional", "You just can't decide, can you?", "", ""),
                    ChoiceItem("Reserved", "Reserved", "Hold your friends close, but enemies closer?", "", ""),
                    ChoiceItem("Closed", "Closed", "Haha! chicken!", "", "")},
                   1);
}

// ---- seat kinds ----

CreateSessionDialog::SlotStatus CreateSessionDialog::TranslateSlotSelection(int seat) const {
    return TranslateSlotSelection(seat, SelectedItem(GetSeatDropdown(seat)));
}

// Static, so that SlotTypeAdapter can colour an item without having a dialog. Unknown items count
// as required. The first seat is required whatever the item.
CreateSessionDialog::SlotStatus CreateSessionDialog::TranslateSlotSelection(int seat, int item) {
    if (seat <= 0)
        return MultiplayerLobbyV2::REQUIRED;
    if (seat == 1)
        return item == 0 ? MultiplayerLobbyV2::REQUIRED : MultiplayerLobbyV2::RESERVED;
    switch (item) {
    case 1: return MultiplayerLobbyV2::OPTIONAL;
    case 2: return MultiplayerLobbyV2::RESERVED;
    // Allowing computer players inserts them at item 3 and moves closed to item 4; the reverse
    // translation below shifts in the same way.
    case 3: return _aiAllowed ? MultiplayerLobbyV2::AI : MultiplayerLobbyV2::CLOSED;
    case 4: return MultiplayerLobbyV2::CLOSED;
    default: return MultiplayerLobbyV2::REQUIRED;
    }
}

// The inverse of TranslateSlotSelection and to be changed along with it. For seat 2, closed gives
// 3 without computer players and 4 with them, and both translate back to closed. At seat 1 any
// kind but required becomes item 1, reserved.
int CreateSessionDialog::TranslateSlotStatusToSelection(int seat, SlotStatus status) {
    if (seat <= 0)
        return 0;
    if (seat == 1)
        return status == MultiplayerLobbyV2::REQUIRED ? 0 : 1;
    switch (status) {
    case MultiplayerLobbyV2::RESERVED: return 2;
    case MultiplayerLobbyV2::OPTIONAL: return 1;
    case MultiplayerLobbyV2::CLOSED: return _aiAllowed ? 4 : 3;
    case MultiplayerLobbyV2::AI: return 3;
    default: return 0;
    }
}

// These words are saved in the session's settings. A computer player is written as "reserved"
// because SaveSettings also adds a reservation for it.
Brask::String CreateSessionDialog::TranslateSlotStatusToName(SlotStatus status) {
    switch (status) {
    case MultiplayerLobbyV2::REQUIRED: return "required";
    case MultiplayerLobbyV2::RESERVED: return "reserved";
    case MultiplayerLobbyV2::CLOSED: return "closed";
    case MultiplayerLobbyV2::AI: return "reserved";
    default: return "optional";
    }
}

// ---- layout ----

void CreateSessionDialog::SetSize(float w, float h) {
    UIDialog::SetSize(w, h);
    closeButton->SetPosition(w - 120, 20);
    closeButton->SetSize(100, 100);
    nameInput->SetPosition(w / 2 - 400, 20);
    nameInput->SetSize(800, 100);
    submitButton->SetPosition(w - 420, h - 120);
    submitButton->SetSize(400, 100);
    // Each row is placed from the bottom edge of the one above, so position and size must be set
    // from the top row down.
    synchroDropdown->SetPosition(w / 2 - 400, nameInput->GetBottom() + 20);
    synchroDropdown->SetSize(800, 100);
    speedDropdown->SetPosition(w / 2 - 400, synchroDropdown->GetBottom() + 20);
    speedDropdown->SetSize(800, 100);
    oneLiveGameNote->SetPosition(w / 2 - 400, speedDropdown->GetBottom() + 10);
    oneLiveGameNote->SetSize(800, 80);
    if (seatCount > 0) {
        // The seats share the middle two thirds of the width with gaps of 20. For w = 1200 and
        // four seats, used is 799.2, side is 799.2 - 20 = 779.2, / 4 - 20 = 174.8, and x starts at
        // 220.4. The last seat ends at 979.6, which leaves the same 220.4 on the right.
        const float used = 0.666f * w;
        const float side = (used - 20) / float(seatCount) - 20;
        float x = (w - used) / 2 + 20;
        for (int seat = 0; seat < seatCount; ++seat) {
            UITextArea& label = *seatLabels[size_t(seat)];
            // Seats are stacked upwards from the submit button: the label starts 100 above it and
            // is 80 high, leaving a gap of 20, and the square dropdown stands directly on the
            // label.
            label.SetPosition(x, submitButton->GetY() - 100);
            label.SetSize(side, 80);
            label.SetTextfitType(UITextArea::FIT_SHRINK_TEXT);
            label.UpdateUIState();
            seatDropdowns[size_t(seat)]->SetPosition(x, label.GetY() - side);
            seatDropdowns[size_t(seat)]->SetSize(side, side);
            x += side + 20;
        }
    }
    // Uses the panel's size rather than w and h, after the base class has laid the panel out.
    listBackdrop->SetSize(panel->GetWidth(), panel->GetHeight());
}

void CreateSessionDialog::OnParentChange() {
    UIDialog::OnParentChange();
    listBackdrop->SetSize(panel->GetWidth(), panel->GetHeight());
}

// ---- gestures ----

int CreateSessionDialog::SeatOf(const Brask::GestureAccepter* sender) const {
    for (size_t seat = 0; seat < seatDropdowns.size(); ++seat)
        if (sender == static_cast<const Brask::GestureAccepter*>(seatDropdowns[seat].get()))
            return int(seat);
    return -1;
}

bool CreateSessionDialog::IsOwnDropdown(const Brask::GestureAccepter* sender) const {
    return SeatOf(sender) >= 0 || sender == static_cast<const Brask::GestureAccepter*>(speedDropdown.get()) ||
           sender == static_cast<const Brask::GestureAccepter*>(synchroDropdown.get());
}

void CreateSessionDialog::TellLobby(bool overlayShown) {
    if (MultiplayerLobbyV2* scene = lobby.get()) {
        if (overlayShown)
            scene->OnOverlayDisplayed();
        else
            scene->OnOverlayHide();
    }
}

// Returns true for events handled here and leaves the rest to the base class. The event type is
// tested together with the sender where several controls send the same event.
bool CreateSessionDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    const Brask::GestureAccepter* reservation = reservationDialog.get();
    if (event->Is(UIInputChangeEvent::CLASS_NAME) && sender == nameInput.get()) {
        ApplyOneLiveGameRule();
        return true;
    }
    // A close also follows a successful submit, so the submitted flag decides whether the seat
    // goes back to its earlier kind.
    if (event->Is(UIWindowCloseEvent::CLASS_NAME) && reservation && sender == reservation) {
        if (!reservationDialog->submitted)
            RevertRememberedSlotSelection(); // the reservation was abandoned
        return true;
    }
    if (event->Is(UIDialogSubmitEvent::CLASS_NAME)) {
        // ApplyReservation reads the account's login without a check, so the account is tested
        // here.
        if (reservation && sender == reservation && ownAccount)
            ApplyReservation();
        return true;
    }
    if (event->Is(UIButtonEvent::CLASS_NAME) && sender == submitButton.get()) {
        // No second live game for a player seated in one; the note says why.
        if (RefusesLiveGame())
            return true;
        // Stops a second press from preparing another session. The next change of the name, the
        // speed or the synchronisation enables the button again through ApplyOneLiveGameRule.
        submitButton->Disable();
        preparedSession = new MultiplayerSession();
        // The session has to be filled before the press goes on to the base class, so that
        // GetSession already has the complete settings when the submit is handled there.
        SaveSettings();
        return UIDialog::ProcessGesture(sender, event);
    }
    if (event->Is(UIOnSelectEvent::CLASS_NAME) && IsOwnDropdown(sender)) {
        TellLobby(false);
        const int seat = SeatOf(sender);
        if (sender == synchroDropdown.get()) {
            FillSpeedChoices();
            ApplyOneLiveGameRule();
        } else if (sender == speedDropdown.get()) {
            ApplyOneLiveGameRule();
        } else if (seat >= 0) {
            // The dropdown already holds the new item here; the old one survives only in
            // rememberedSelection. Required, optional and closed seats drop their reservation,
            // except the first seat, whose label shows the player's own name.
            const SlotStatus kind = TranslateSlotSelection(seat);
            if (kind == MultiplayerLobbyV2::AI)
                ResolveAISlotSelection(seat);
            else if (kind == MultiplayerLobbyV2::RESERVED)
                OpenReservationDialog();
            else if (seat > 0)
                ForgetSeatReservation(seat);
        }
        return true;
    }
    if (event->Is(UIOpenEvent::CLASS_NAME)) {
        const int seat = SeatOf(sender);
        if (seat >= 0) {
            // Remembered before the player picks anything. Both an abandoned and a refused
            // reservation need this item to restore the seat, and the reservation dialog itself
            // does not know which seat it serves.
            openedSeat = seat;
            rememberedSelection = SelectedItem(seatDropdowns[size_t(seat)].get());
        } else if (IsOwnDropdown(sender)) {
            TellLobby(true);
        }
        return true;
    }
    return UIDialog::ProcessGesture(sender, event);
}

void CreateSessionDialog::ForgetSeatReservation(int seat) {
    UITextArea* label = GetSeatLabel(seat);
    if (!label)
        return;
    // The label's text is the map key, so it must be used before it is cleared. For a seat without
    // a reservation the key is absent and the erase does nothing.
    reservations.erase(label->GetText());
    label->SetText("");
}

void CreateSessionDialog::RevertRememberedSlotSelection() {
    Select(GetSeatDropdown(openedSeat), rememberedSelection);
}

// ---- reservations ----

ReservationDialog* CreateSessionDialog::CreateReservationDialog() {
    // Without lobby data the user id passed on is -1.
    return new ReservationDialog(lobbyData ? lobbyData->GetOnlineUserID() : -1);
}

void CreateSessionDialog::OpenReservationDialog() {
    // An earlier dialog may still be attached, so it is removed before the pointer is overwritten
    // and two are never shown by this dialog at once.
    if (reservationDialog)
        reservationDialog->RemoveFromParent();
    reservationDialog = CreateReservationDialog();
    // The factory is virtual and may return null; the seat then keeps its "Reserved" item without
    // a login.
    if (!reservationDialog)
        return;
    reservationDialog->InitUI();
    reservationDialog->SetBackdrop(0, 0, 0, 120, true);
    reservationDialog->SetSize(panel->GetWidth() / 3, 400);
    reservationDialog->RegisterListener(UIDialogSubmitEvent::CLASS_NAME, this);
    reservationDialog->RegisterListener(UIWindowCloseEvent::CLASS_NAME, this);
    Add(Brask::RefCountedPtr<Component>(reservationDialog.get()));
    reservationDialog->OpenWindow(true);
}

void CreateSessionDialog::ApplyReservation() {
    UIDropdown* dropdown = GetSeatDropdown(openedSeat);
    UITextArea* label = GetSeatLabel(openedSeat);
    UserFindAutocomplete* input = reservationDialog->GetAutocomplete();
    if (!dropdown || !label || !input)
        return;
    const Brask::String login = input->GetText();
    const int pickedId = input->GetSelectedUserId();
    // Looked up before anything is erased. Submitting the login this seat already holds therefore
    // counts as taken, and the seat keeps its reservation unchanged.
    const bool taken = reservations.count(login) != 0;
    // Replacing one login by another must first remove the old entry, because the map is keyed by
    // login and would otherwise keep both for a single seat.
    if (login != label->GetText() && !label->GetText().isEmpty() && !taken) {
        reservations.erase(label->GetText());
        label->SetText("");
    }
    // The number of the "Reserved" item at this seat: 1 for the second seat, 2 for the third and
    // fourth.
    const int reservedItem = openedSeat <= 1 ? openedSeat : 2;
    // A login found by a picked suggestion only: a user id of 0 or less
    // names nobody.
    if (!taken && login != ownAccount->login && pickedId > 0) {
        reservations[login] = pickedId;
        label->SetText(login.c_str());
        Select(dropdown, reservedItem);
    } else if (reservedItem != rememberedSelection) {
        // The login was not accepted and the seat was not reserved before, so its former kind
        // returns. If seat 2 was opened on optional, reservedItem is 2 and rememberedSelection is
        // 1, and item 1 is selected again. A seat that was already reserved keeps its item.
        label->SetText("");
        Select(dropdown, rememberedSelection);
    }
    dropdown->UpdateUIState();
}

// ---- the prepared session ----

void CreateSessionDialog::SaveSettings() {
    MultiplayerSession* session = preparedSession.get();
    if (!session)
        return;
    session->SetName(nameInput->GetText());
    Brask::Ptr<Brask::ConfigMapping> settings = session->GetSettings();
    // Settings the session already has are extended; a new mapping is made only when there are
    // none.
    if (!settings)
        settings = new Brask::ConfigMapping();
    settings->Set("speed", speedDropdown->GetAdapter() ? SelectedItem(speedDropdown.get()) : 0);
    const bool live = SelectedItem(synchroDropdown.get()) == 0;
    settings->Set("is_live", live);
    session->SetLive(live);
    // Closed seats are skipped before counting, so the "user_" numbers have no gaps. With
    // required, reserved, closed and optional seats the keys are user_1 "required", user_2
    // "reserved" and user_3 "optional", open is 3 and required is 2.
    int open = 0, required = 0;
    for (int seat = 0; seat < seatCount; ++seat) {
        const SlotStatus kind = TranslateSlotSelection(seat);
        if (kind == MultiplayerLobbyV2::CLOSED)
            continue;
        ++open;
        settings->Set(("user_" + std::to_string(open)).c_str(), TranslateSlotStatusToName(kind));
        if (kind == MultiplayerLobbyV2::AI) {
            session->AddReservation(GetAIPlayerUserID(seat), GetAIPlayerName(seat), -1);
            // A computer player counts as required, as does a reserved second seat; a reserved
            // third or fourth seat does not.
            ++required;
        } else if (kind == MultiplayerLobbyV2::REQUIRED || (kind == MultiplayerLobbyV2::RESERVED && seat < 2)) {
            ++required;
        }
    }
    // Never below 2, even when fewer seats were counted.
    settings->Set("required_players", required > 2 ? required : 2);
    settings->Set("maxPlayers", open);
    session->SetSettings(settings);
    session->SetMaxPlayers(open);
    // Named players are added once, after the seats, in the map's order of logins and not in seat
    // order. Computer players are not in this map; they were added in the loop above.
    for (const auto& [login, userId] : reservations)
        session->AddReservation(userId, login, -1);
}

// ---- back button ----

bool CreateSessionDialog::ProcessBackButton() {
    // One press closes one thing: the reservation dialog first, otherwise the first open list,
    // searched as speed, synchronisation, then the seats in order.
    if (reservationDialog && reservationDialog->IsShown()) {
        reservationDialog->RemoveFromParent();
        reservationDialog = nullptr;
        return true;
    }
    std::vector<UIDropdown*> order = {speedDropdown.get(), synchroDropdown.get()};
    for (const auto& dropdown : seatDropdowns)
        order.push_back(dropdown.get());
    for (UIDropdown* dropdown : order)
        if (dropdown->IsOpened()) {
            dropdown->Close();
            return true;
        }
    return false;
}

} // namespace QOR
