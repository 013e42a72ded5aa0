/*
 * Builds the form for a new game, turns its choices into a session and remembers them in the
 * profile's directory. InitUI fills the lists with defaults and then lets LoadSettingsLocal select
 * the remembered entries over them. On submit, ProcessGesture creates preparedSession and
 * SaveSettings writes the selected entries into it and to disk. Choices are held as list
 * positions, so the order in which a list is filled has to match the constants and conversions
 * that read it. Computer opponents take a detour through aiSelectionWindow, with aiSlotIndex
 * naming the seat being filled.
 */
#include "VURNCreateVURNSessionDialog.h"

#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskUtilsData.h"
#include "BraskVirtualScreen.h"
#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"
#include "QORProfile.h"
#include "VURNAvatar.h"
#include "VURNCardSetAdapter.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNLobbyLook.h"
#include "VURNLobbyTableTexts.h"
#include "VURNReservationDialog.h"
#include "VURNRulesSettingsAdapter.h"
#include "VURNSlotTypeAdapter.h"
#include "VURNSpeedSettingsAdapter.h"
#include "VURNStartSettingsAdapter.h"

#include <algorithm>

namespace VURN {

namespace {

// The settings value of each speed, by speed.
const char* const kSpeedSettingNames[] = {"superBlitz",  "liveBlitz",     "liveStandard",
                                          "liveRelaxed", "asyncFaster",   "asyncMedium",
                                          "asyncStandard", "asyncLong",   "unlimited"};
// Has to equal the length of kSpeedSettingNames, because SaveSettings indexes that table with a
// speed that ChosenSpeed checks against this number.
constexpr int kSpeeds = 9;
constexpr int kDefaultSpeed = GameSession::SPEED_ASYNC_STANDARD;
constexpr int kSuperBlitzRank = 10;
// These pairs are list positions, so they follow the order in which the Fill methods add the
// entries.
constexpr int kRulesDigital = 0, kRulesBoardgame = 1;
constexpr int kStartAuto = 0, kStartManual = 1;
constexpr int kSynchroLive = 0, kSynchroAsync = 1;
constexpr float kOneLiveGameNoteHeight = 90;
// Position of "AI" in the lists of the third and fourth seat. The second seat's list has only two
// entries, so the number means nothing there.
constexpr int kAISeatEntry = 3;
const CIwColour kSeatRed{128, 21, 21, 255};

const char* const kCreateLog = "Lobby";

// A widget that does not exist matches no sender, so callers need not test optional buttons first.
bool SentBy(const Brask::GestureAccepter* sender, const QOR::Component* widget) {
    return widget && sender == static_cast<const Brask::GestureAccepter*>(widget);
}

QOR::UIBIgPreviewData CommonEntry(const char* name, const Brask::String& titleKey, const Brask::String& descKey) {
    return QOR::UIBIgPreviewData(name, CommonStringsText(titleKey).c_str(), CommonStringsText(descKey).c_str(), "",
                                 "");
}

} // namespace

CreateVURNSessionDialog::CreateVURNSessionDialog(QOR::LobbyData* data, QOR::MultiplayerLobbyV2* lobby)
    : QOR::CreateSessionDialog(data, lobby, kSeats) {
    rulesDropdown = MakeGameDropdown();
    slotsBackground = QOR::Area::Create9Patch("lobby/detail_slots_bg.png", 0.4f, 0.6f, 0.4f, 0.6f);
    Add(Brask::RefCountedPtr<QOR::Component>(slotsBackground.get()));
    autostartDropdown = MakeGameDropdown();
    cardSetDropdown = MakeGameDropdown();
    cardSetDropdown->GetList()->SetSelected(1, false);

    for (int seat = 0; seat < seatCount; ++seat) {
        QOR::UIDropdown& dropdown = *seatDropdowns[size_t(seat)];
        dropdown.SetBgType(QOR::Area::BgColor);
        dropdown.SetBgColor(kSeatRed);
        dropdown.SetNormalColor(kSeatRed);
        for (QOR::Component* part : {static_cast<QOR::Component*>(&dropdown),
                                     static_cast<QOR::Component*>(seatLabels[size_t(seat)].get())}) {
            // Holds a reference during the move, so that leaving the old parent cannot release the
            // last one.
            Brask::Ptr<QOR::Component> keep(part);
            part->RemoveFromParent();
            slotsBackground->Add(Brask::RefCountedPtr<QOR::Component>(part));
        }
    }
    // The own seat never opens.
    if (!seatDropdowns.empty())
        seatDropdowns[0]->SetListContainer(nullptr);
    // The create button sits on the seats' lower edge: drawn over it.
    if (submitButton) {
        Brask::Ptr<QOR::Component> keep(submitButton.get());
        submitButton->RemoveFromParent();
        Add(Brask::RefCountedPtr<QOR::Component>(submitButton.get()));
    }
}

CreateVURNSessionDialog::~CreateVURNSessionDialog() = default;

// The returned pointer is not owned by the caller. Add hands the dropdown to the dialog before the
// local reference ends, and the constructor then stores it in a member. The backdrop for the
// opened list has to exist by then.
QOR::UIDropdown* CreateVURNSessionDialog::MakeGameDropdown() {
    Brask::Ptr<QOR::UIDropdown> dropdown(new QOR::UIDropdown(QOR::UIDropdown::ALIGN_CENTER));
    dropdown->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
    dropdown->RegisterListener(QOR::UIOpenEvent::CLASS_NAME, this);
    dropdown->SetListContainer(listBackdrop.get());
    Add(Brask::RefCountedPtr<QOR::Component>(dropdown.get()));
    return dropdown.get();
}

// ---- choices ----

bool CreateVURNSessionDialog::SuperBlitzOffered() const { return ownAccount && ownAccount->rank >= kSuperBlitzRank; }

// Without super blitz the list starts at speed 1, so entry 0 is speed 1 and entry 5 is speed 6.
// With it, position and speed are the same.
int CreateVURNSessionDialog::SpeedOfListIndex(int index) const { return SuperBlitzOffered() ? index : index + 1; }

// Inverse of SpeedOfListIndex. Speed 0 gives -1 when super blitz is not offered, which
// LoadSettingsLocal relies on to turn down a remembered speed. Both ask SuperBlitzOffered anew, so
// they fit the list only while the answer is the one FillSpeedChoices got.
int CreateVURNSessionDialog::ListIndexOfSpeed(int speed) const { return SuperBlitzOffered() ? speed : speed - 1; }

void CreateVURNSessionDialog::FillSpeedChoices() {
    std::vector<QOR::UIBIgPreviewData> entries;
    for (int speed = SuperBlitzOffered() ? 0 : 1; speed < kSpeeds; ++speed) {
        const Brask::String key = GameSession::GetLocKeyFromSpeed(speed);
        entries.push_back(CommonEntry(key.c_str(), key, key + "_desc"));
    }
    speedDropdown->SetAdapter(new SpeedSettingsAdapter(entries));
    Select(speedDropdown.get(), ListIndexOfSpeed(kDefaultSpeed));
}

// The type is part of the text key: "AI" looks up "slot_type_AI" and "slot_type_AI_desc". The
// translated title also serves as the entry's name.
void CreateVURNSessionDialog::AddToSlotData(std::vector<QOR::UIBIgPreviewData>& entries, const char* type) {
    const Brask::String key = Brask::String("slot_type_") + type;
    const Brask::String title = CommonStringsText(key);
    entries.emplace_back(title.c_str(), title.c_str(), CommonStringsText(key + "_desc").c_str(), "", "");
}

namespace {

void SetSlotChoices(QOR::UIDropdown* dropdown, const std::vector<QOR::UIBIgPreviewData>& entries, int seat,
                    QOR::UITextArea* label, int selected) {
    if (!dropdown)
        return;
    // The adapter goes in before the selection, since the position refers to its entries.
    dropdown->SetAdapter(new VURNSlotTypeAdapter(entries, seat, label, -1));
    dropdown->GetList()->SetSelected(selected, false);
    dropdown->UpdateUIState();
}

} // namespace

void CreateVURNSessionDialog::FillSlot1Choices() {
    SetSlotChoices(GetSeatDropdown(0),
                   {QOR::UIBIgPreviewData("Yourself", "Yourself", "Gotta play your own battles man!", "", "")}, 0,
                   nullptr, 0);
}

// This seat can be neither optional, computer-played nor closed. It starts at "required".
void CreateVURNSessionDialog::FIllSlot2Choices() {
    std::vector<QOR::UIBIgPreviewData> entries;
    for (const char* type : {"required", "reserved"})
        AddToSlotData(entries, type);
    SetSlotChoices(GetSeatDropdown(1), entries, 1, GetSeatLabel(1), 0);
}

// "AI" has to stay at position kAISeatEntry, because ProcessGesture selects it by number. The seat
// starts at position 1, "optional".
void CreateVURNSessionDialog::FillSlot3Choices() {
    std::vector<QOR::UIBIgPreviewData> entries;
    for (const char* type : {"required", "optional", "reserved", "AI", "closed"})
        AddToSlotData(entries, type);
    SetSlotChoices(GetSeatDropdown(2), entries, 2, GetSeatLabel(2), 1);
}

// Same entries in the same order as for the third seat, since both share kAISeatEntry.
void CreateVURNSessionDialog::FIllSlot4Choices() {
    std::vector<QOR::UIBIgPreviewData> entries;
    for (const char* type : {"required", "optional", "reserved", "AI", "closed"})
        AddToSlotData(entries, type);
    SetSlotChoices(GetSeatDropdown(3), entries, 3, GetSeatLabel(3), 1);
}

void CreateVURNSessionDialog::FillRulesChoices() {
    rulesDropdown->SetAdapter(new RulesSettingsAdapter(
        {CommonEntry("digital", "rules_digital", "rules_digital_description"),
         CommonEntry("boardgame", "rules_tabletop", "rules_tabletop_description")}));
    Select(rulesDropdown.get(), kRulesDigital);
}

void CreateVURNSessionDialog::FillAutostartChoices() {
    autostartDropdown->SetAdapter(new StartSettingsAdapter(
        {CommonEntry("auto", "start_auto", "start_auto_desc"), CommonEntry("manual", "start_manual", "start_manual_desc")}));
    Select(autostartDropdown.get(), kStartAuto);
}

void CreateVURNSessionDialog::FillExpChoices() {
    std::vector<QOR::UIBIgPreviewData> entries;
    // Entries go in by card set number, so a position in this list is itself the card set.
    // SaveSettings and LoadSettingsLocal use it without converting.
    for (int cardSet = 0; cardSet < CardSetAdapter::kCardSets; ++cardSet)
        PushChoiceToExpansionDropdown(entries, cardSet);
    cardSetDropdown->SetAdapter(new SettingsAdapter(entries));
    Select(cardSetDropdown.get(), GameSession::CS_REBALANCED);
}

VURNSlotTypeAdapter* CreateVURNSessionDialog::GetSlotAdapter(int seat) const {
    QOR::UIDropdown* dropdown = GetSeatDropdown(seat);
    // The cast is unchecked and holds because SetSlotChoices gives the seats adapters of this very
    // type. A seat without a dropdown gives null, which the callers test for.
    return dropdown ? static_cast<VURNSlotTypeAdapter*>(dropdown->GetAdapter()) : nullptr;
}

// ---- building ----

void CreateVURNSessionDialog::InitUI() {
    // The lists have to be filled before LoadSettingsLocal runs below, as it can only select
    // entries that are there.
    FillSlot1Choices();
    FIllSlot2Choices();
    FillSlot3Choices();
    FIllSlot4Choices();
    FillRulesChoices();
    FillAutostartChoices();
    FillExpChoices();

    StyleLobbyFancyPanel(*panel);
    panel->SetDrawLayer(GetDrawLayer(0) + 1);

    // Turn-based only: the live choice stays hidden at "Async".
    FillSynchroChoices();
    Select(synchroDropdown.get(), kSynchroAsync);
    synchroDropdown->Disable();
    FillSpeedChoices();
    speedDropdown->Disable();
    synchroDropdown->SetVisible(false);
    speedDropdown->SetListContainer(listBackdrop.get());
    rulesDropdown->Enable();
    speedDropdown->Enable();

    nameInput->SetTexture("common/frames/input_3patch.png");
    nameInput->SetBgType(QOR::Area::Bg3Patch);
    nameInput->Set3PatchU(1.0f / 3, 2.0f / 3);
    nameInput->SetPadding(20, 15, 25, 30);
    nameInput->SetTextColor(CIwColour{0, 0, 0, 255});
    nameInput->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    // A long login in the default name shrinks rather than runs under the
    // clear button.
    nameInput->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    nameInput->SetClearButton("", "common/close_frame.png", QOR::Area::BgImage);
    Brask::Ptr<QOR::StringManager> lobbyTexts = LobbyTable("lobbyStrings");
    const Brask::String owner = ownAccount ? ownAccount->login : Brask::String("Offline Player");
    // Without the lobby's text table the bare owner name becomes the game's name.
    nameInput->SetText((lobbyTexts ? lobbyTexts->Msg("create_default_name", owner) : owner).c_str());
    nameInput->SetMaxLength(42);
    nameInput->SetInputType(QOR::UIInputBox::TYPE_NONCHINESE);

    closeButton->SetText("");
    closeButton->SetNormalTexture(Brask::String("common/close_frame.png"));
    closeButton->SetNormalBgColor(CIwColour{255, 255, 255, 255});
    closeButton->SetBgType(QOR::Area::BgImage);

    submitButton->SetText(LobbyStringsText("create_submit").c_str());
    StyleLobbyFrameButton(*submitButton, CIwColour{246, 241, 255, 255});

    // Built once and kept closed. ResolveAISlotSelection opens this same window for either
    // computer seat, so it has to be reset on each opening.
    aiSelectionWindow = new AISelectionWindow();
    Add(Brask::RefCountedPtr<QOR::Component>(aiSelectionWindow.get()));
    aiSelectionWindow->SetPivot(0.5f, 0.5f);
    aiSelectionWindow->Center();
    aiSelectionWindow->RegisterListener(QOR::UIDialogSubmitEvent::CLASS_NAME, this);
    aiSelectionWindow->RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, this);
    aiSelectionWindow->CloseWindow(false);
    aiSelectionWindow->SetAlpha(0);

    panel->SetTouchExtension(1000, 1000, 1000, 1000);
    // Runs after the defaults are selected, so when nothing can be loaded those simply stay.
    LoadSettingsLocal();
    // Under the seats, on the strip's light ground.
    oneLiveGameNote->RemoveFromParent();
    slotsBackground->Add(Brask::RefCountedPtr<QOR::Component>(oneLiveGameNote.get()));
    oneLiveGameNote->SetTextColor(CIwColour{57, 39, 24, 255});
    ApplyOneLiveGameRule();
}

// ---- layout ----

void CreateVURNSessionDialog::SetSize(float W, float H) {
    // Goes past CreateSessionDialog to UIDialog, as the whole layout is done here. H counts only
    // for this first call, because the final height follows from the content and is set near the
    // end.
    QOR::UIDialog::SetSize(W, H);
    const float s = GameUIScaling();
    closeButton->SetPosition(W - 150, 50);
    closeButton->SetSize(100, 100);
    nameInput->SetPosition(W / 2 - 350, 100);
    nameInput->SetSize(700, 100);
    // The name ends at 200, so the four dropdowns start at 220, 330, 440 and 550, and the last one
    // ends at 650.
    float y = nameInput->GetY() + nameInput->GetHeight() + 20;
    for (QOR::UIDropdown* dropdown :
         {cardSetDropdown.get(), rulesDropdown.get(), speedDropdown.get(), autostartDropdown.get()}) {
        dropdown->SetPosition(W / 2 - 300, y);
        dropdown->SetSize(600, 100);
        y += 100 + 10;
    }
    const float B = reputationButton ? reputationButton->GetY() + reputationButton->GetHeight()
                                     : autostartDropdown->GetY() + autostartDropdown->GetHeight();
    // With W = 1300, N is 300 and the seats start at 48, 368, 688 and 1008. The last ends at 1308
    // on a strip 1356 wide, which leaves 48 on the right as on the left.
    const float N = (W - 20) / 4 - 20;
    // The note of a refused live game takes a band under the seats.
    const float note = oneLiveGameNote->IsVisible() ? kOneLiveGameNoteHeight : 0;
    slotsBackground->SetPosition(-28, B - 30);
    slotsBackground->SetSize(W + 56, N + 180 + note);
    for (int seat = 0; seat < seatCount; ++seat) {
        seatLabels[size_t(seat)]->SetVisible(false);
        QOR::UIDropdown& dropdown = *seatDropdowns[size_t(seat)];
        dropdown.SetPosition(48 + float(seat) * (N + 20), 100);
        dropdown.SetSize(N, N);
    }
    if (QOR::BMLabel* label = oneLiveGameNote->GetTextLabel())
        label->SetFontSize2Scale(34);
    oneLiveGameNote->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    // Positions here are relative to the strip. The seats end at N + 100 and the note takes N +
    // 120 to N + 210, while the button begins at N + 240 when the band is there.
    oneLiveGameNote->SetPosition(60, N + 120);
    oneLiveGameNote->SetSize(W + 56 - 120, kOneLiveGameNoteHeight);
    submitButton->SetPosition((W - 400) / 2, slotsBackground->GetY() + slotsBackground->GetHeight() - 30);
    submitButton->SetSize(400, 100);
    const float U = submitButton->GetY() + submitButton->GetHeight();
    float scale = s;
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // Shrinks the panel when it would be taller than the screen. With U + 100 = 1270, s = 1 and a
    // canvas of 1000, the scale becomes about 0.748 and the panel 950 high, 95 percent of the
    // canvas. Without a screen the usual scale stays.
    if (screen && s * (U + 100) > float(int(screen->canvasHeight)))
        scale = 0.95f * float(int(screen->canvasHeight)) / (U + 100);
    panel->SetScaleXY(scale, scale);
    QOR::UIDialog::SetSize(W, U + 100);
    // Has to follow the second SetSize, so that the backdrop gets the panel's final height.
    listBackdrop->SetSize(panel->GetWidth(), panel->GetHeight());
    if (aiSelectionWindow)
        aiSelectionWindow->Center();
}

// ---- gestures ----

bool CreateVURNSessionDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    // These three dropdowns belong to this class alone and are handled here in full. Events of the
    // speed, live and seat dropdowns go on to the base.
    const bool gameDropdown = SentBy(sender, rulesDropdown.get()) || SentBy(sender, autostartDropdown.get()) ||
                              SentBy(sender, cardSetDropdown.get());
    if (event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        PlayClick();
        if (SentBy(sender, submitButton.get())) {
            // One live game at a time: a player seated in one creates no
            // second; the note under the seats says why.
            if (RefusesLiveGame())
                return true;
            // Keeps a second tap from creating another session while the first is being handled.
            submitButton->Disable();
            // SaveSettings writes into this session, so it has to exist first, and the analytics
            // call comes last to be given the filled one.
            preparedSession = new QOR::MultiplayerSession();
            SaveSettings();
            if (Analytics* analytics = GameAnalytics())
                analytics->LobbyNewDialogSubmit(preparedSession.get());
            // Skips CreateSessionDialog's own handling of the button, since the session has
            // already been prepared here.
            return QOR::UIDialog::ProcessGesture(sender, event);
        }
        // None of these cases ends the event. After the extra work the base still gets it.
        if (SentBy(sender, closeButton.get())) {
            if (Analytics* analytics = GameAnalytics())
                analytics->LobbyNewDialogClose();
        } else if (SentBy(sender, rankButton.get())) {
            OpenRankSelect();
        } else if (SentBy(sender, reputationButton.get())) {
            OpenRepSelect();
        }
        return QOR::CreateSessionDialog::ProcessGesture(sender, event);
    }
    if (event->Is(QOR::UIOpenEvent::CLASS_NAME) || event->Is(QOR::UIOnSelectEvent::CLASS_NAME)) {
        PlayClick();
        if (gameDropdown) {
            // The lobby hides what would lie over an open list.
            TellLobby(event->Is(QOR::UIOpenEvent::CLASS_NAME));
            return true;
        }
        return QOR::CreateSessionDialog::ProcessGesture(sender, event);
    }
    const bool fromAIWindow = SentBy(sender, aiSelectionWindow.get());
    if (fromAIWindow && event->Is(QOR::UIDialogSubmitEvent::CLASS_NAME)) {
        if (VURNSlotTypeAdapter* adapter = GetSlotAdapter(aiSlotIndex)) {
            // The avatar is stored first, so the adapter already holds it when the seat changes to
            // its "AI" entry.
            adapter->aiAvatarIndex = aiSelectionWindow->GetSelectedIndex();
            Select(GetSeatDropdown(aiSlotIndex), kAISeatEntry);
        }
        return true;
    }
    if (fromAIWindow && event->Is(QOR::UIWindowCloseEvent::CLASS_NAME)) {
        // A negative index means that the window closed without a pick, so the seat goes back to
        // its remembered choice. After a pick the seat keeps it.
        if (aiSelectionWindow->GetSelectedIndex() < 0)
            RevertRememberedSlotSelection();
        return true;
    }
    return QOR::CreateSessionDialog::ProcessGesture(sender, event);
}

// Each press closes one thing: the avatar window first, then an open list, and only then whatever
// the base does.
bool CreateVURNSessionDialog::ProcessBackButton() {
    if (aiSelectionWindow && aiSelectionWindow->IsShown()) {
        // Reverts even if an avatar is already marked, a case that the close event's handler would
        // leave alone.
        RevertRememberedSlotSelection();
        aiSelectionWindow->CloseWindow(true);
        return true;
    }
    for (QOR::UIDropdown* dropdown : {rulesDropdown.get(), autostartDropdown.get(), cardSetDropdown.get()})
        if (dropdown->IsOpened()) {
            dropdown->Close();
            return true;
        }
    return QOR::CreateSessionDialog::ProcessBackButton();
}

// ---- computer opponents ----

void CreateVURNSessionDialog::ResolveAISlotSelection(int seat) {
    if (!aiSelectionWindow)
        return;
    aiSelectionWindow->OpenWindow(true);
    // ProcessGesture gets no seat with the window's submit event and reads it from here.
    aiSlotIndex = seat;
    // Only seats 2 and 3 can be computer-played, so each is the other's counterpart. If seat 2
    // plays as avatar 4, index 4 is disabled while seat 3 chooses, which keeps the two apart. The
    // -1 clears a block left from an earlier opening.
    const int other = seat == 2 ? 3 : 2;
    VURNSlotTypeAdapter* otherAdapter = GetSlotAdapter(other);
    if (otherAdapter && TranslateSlotSelection(other) == QOR::MultiplayerLobbyV2::AI)
        aiSelectionWindow->SetDisabledIndex(otherAdapter->aiAvatarIndex);
    else
        aiSelectionWindow->SetDisabledIndex(-1);
    // Clears the pick of the previous opening. A leftover index would make closing the window
    // without a choice look like a pick.
    aiSelectionWindow->SelectAvatar(-1);
    VURNSlotTypeAdapter* own = GetSlotAdapter(seat);
    if (own && own->aiAvatarIndex >= 0 && TranslateSlotSelection(seat) == QOR::MultiplayerLobbyV2::AI)
        aiSelectionWindow->SelectAvatar(own->aiAvatarIndex);
}

int CreateVURNSessionDialog::GetAIPlayerUserID(int seat) {
    VURNSlotTypeAdapter* adapter = GetSlotAdapter(seat);
    // Avatar 0 gives -1 and avatar 4 gives -5, so the picked avatars get negative numbers of their
    // own.
    return -1 - (adapter ? adapter->aiAvatarIndex : 0);
}

Brask::String CreateVURNSessionDialog::GetAIPlayerName(int seat) {
    VURNSlotTypeAdapter* adapter = GetSlotAdapter(seat);
    // A seat with no avatar yet counts as avatar 0. Two neighbouring avatars share a number and
    // differ in the letter: 4 gives "#AI2F" and 5 gives "#AI2M".
    const int index = adapter ? std::max(adapter->aiAvatarIndex, 0) : 0;
    return Brask::String::Format("#AI%d%s", index / 2, index % 2 == 0 ? "F" : "M");
}

QOR::ReservationDialog* CreateVURNSessionDialog::CreateReservationDialog() {
    return new VURNReservationDialog(lobbyData ? lobbyData->GetOnlineUserID() : -1);
}

// ---- the new session ----

int CreateVURNSessionDialog::ChosenSpeed() const {
    const int speed = SpeedOfListIndex(SelectedItem(speedDropdown.get()));
    // Whatever falls outside the table becomes the endless speed, so that SaveSettings can use the
    // result as an index.
    return speed < 0 || speed >= kSpeeds ? int(GameSession::SPEED_ENDLESS) : speed;
}

// A live speed makes a live game (else its start took nobody to the board),
// and a turn-based speed a turn-based one, whatever the hidden live choice
// remembered from the last game.
bool CreateVURNSessionDialog::IsLiveChosen() const { return ChosenSpeed() <= GameSession::SPEED_LIVE_RELAXED; }

void CreateVURNSessionDialog::SaveSettings() {
    // The base writes first, so that the values set below win where both write the same key.
    QOR::CreateSessionDialog::SaveSettings();
    QOR::MultiplayerSession* session = preparedSession.get();
    Brask::Ptr<Brask::ConfigMapping> settings = session ? session->GetSettings() : nullptr;
    if (!settings)
        return;
    // One choice drives both rule settings. LoadSettingsLocal reads back only "rules_events", so
    // the two have to stay equal.
    const char* rules = SelectedItem(rulesDropdown.get()) == kRulesBoardgame ? "boardgame" : "digital";
    settings->Set("rules_events", rules);
    settings->Set("rules_colonization", rules);
    settings->Set("age", 0);
    settings->Set("situation", 1);
    const int speed = ChosenSpeed();
    settings->Set("speed", kSpeedSettingNames[speed]);
    // The flag comes from the speed and goes into both the settings and the session, which have to
    // agree.
    const bool live = IsLiveChosen();
    settings->Set("is_live", live);
    session->SetLive(live);
    session->SetFirstTurnTime(GameSession::GetTimeForAction(1, speed, 0));
    session->SetTimeReserve(GameSession::GetTimeForAction(3, speed, 0));
    session->SetAutoStart(SelectedItem(autostartDropdown.get()) == kStartAuto);
    // The range dialog exists only once it has been opened. Until then no rank limits are written
    // here.
    if (rankSelectDialog) {
        const int minRank = rankSelectDialog->GetFromSelect()->GetNumber();
        const int maxRank = rankSelectDialog->GetToSelect()->GetNumber();
        session->SetMinRank(minRank);
        session->SetMaxRank(maxRank);
        settings->Set("minRank", minRank);
        settings->Set("maxRank", maxRank);
    }
    settings->Set("card_set", GameSession::GetStringFromCardSet(SelectedItem(cardSetDropdown.get())));
    // Comes last, so that the file holds everything set above. A failed save is only logged and
    // does not stop the new game.
    SaveSettingsLocal();
}

// ---- the remembered choices ----

Brask::String CreateVURNSessionDialog::GetSavePath() const {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    // An empty path means that there is no game or no active profile. Saving and loading both give
    // up quietly on it.
    return profile ? profile->GetProfileDirectory() + kSaveFileName : Brask::String();
}

bool CreateVURNSessionDialog::SaveSettingsLocal() {
    const Brask::String path = GetSavePath();
    Brask::Ptr<Brask::ConfigMapping> settings = preparedSession ? preparedSession->GetSettings() : nullptr;
    if (path.isEmpty() || !settings)
        return false;
    Brask::Utils::CreateDirectories(path.c_str());
    if (settings->SaveAsJsonFile(path.c_str(), false))
        return true;
    Brask::ConsoleLog::Error(kCreateLog, "the new game's choices could not be remembered");
    return false;
}

bool CreateVURNSessionDialog::LoadSettingsLocal() {
    const Brask::String path = GetSavePath();
    if (path.isEmpty() || !Brask::File::fileExists(path.c_str()))
        return false;
    long size = 0;
    {
        // The block ends the file object's life before LoadFromFile opens the same path. A failed
        // open leaves the size at 0 and is turned down below like an empty file.
        Brask::File file;
        if (file.open(path.c_str(), "rb", false))
            size = file.getFileSize();
    }
    // The size is checked before parsing, so an oversized file is never read into memory.
    if (size <= 0 || size > kMaxSaveFileBytes) {
        Brask::ConsoleLog::Error(kCreateLog, "the remembered choices of a new game are empty or too large; ignored");
        return false;
    }
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromFile(path.c_str(), Brask::Config::COMPRESSION_NONE);
    if (!tree || !tree->IsMap()) {
        Brask::ConsoleLog::Error(kCreateLog, "the remembered choices of a new game are no JSON object; ignored");
        return false;
    }
    const Brask::ConfigMapping& saved = tree->AsMapping();
    Select(synchroDropdown.get(), saved.GetValueAsBool("is_live", false) ? kSynchroLive : kSynchroAsync);
    // A remembered super blitz is speed 0. For a player who is not offered it, the list position
    // is -1, and the default speed is taken instead.
    int speed = GameSession::GetSpeedFromString(saved.GetValueAsString("speed", ""));
    // A speed this player may no longer pick gives the usual one.
    if (ListIndexOfSpeed(speed) < 0 || ListIndexOfSpeed(speed) >= (speedDropdown->GetAdapter() ? speedDropdown->GetAdapter()->GetCount() : 0))
        speed = kDefaultSpeed;
    Select(speedDropdown.get(), ListIndexOfSpeed(speed));
    // A missing entry counts as "digital", while any other text selects the board game rules.
    Select(rulesDropdown.get(),
           saved.GetValueAsString("rules_events", "digital") == "digital" ? kRulesDigital : kRulesBoardgame);
    const int cardSet = GameSession::GetCardSetFromString(saved.GetValueAsString("card_set", "original"));
    // Clamped because the number is used directly as a list position: a result of -1 would select
    // entry 0.
    Select(cardSetDropdown.get(), std::clamp(cardSet, 0, CardSetAdapter::kCardSets - 1));
    Select(autostartDropdown.get(), saved.GetValueAsBool("autostart", true) ? kStartAuto : kStartManual);
    if (saved.HasScalar("minRank") && rankSelectDialog) {
        rankSelectDialog->SetFrom(saved.GetValueAsInt("minRank", 0));
        rankSelectDialog->SetTo(saved.GetValueAsInt("maxRank", 0));
    }
    return true;
}

// ---- rank and reputation ranges ----

void CreateVURNSessionDialog::OpenRangeDialog(Brask::Ptr<RangeSelectionDialog>& held, const char* prefix, int from,
                                              int to, int player) {
    // The dialog is built on the first call and reused afterwards, so from, to and player count
    // only that first time. Later openings show what the player last left in it.
    if (!held) {
        // Joins prefix and ending, so "rank_select" and "_title" give "rank_select_title". The
        // temporary strings live until the constructor call is complete, which keeps their c_str
        // pointers valid for it.
        auto key = [prefix](const char* rest) { return Brask::String(prefix) + rest; };
        held = new RangeSelectionDialog(key("_title").c_str(), key("_from").c_str(), key("_to").c_str(),
                                        key("_any").c_str(), key("_player_info").c_str(), key("_desc_any").c_str(),
                                        key("_desc_higher").c_str(), key("_desc_lower").c_str(),
                                        key("_desc_range").c_str(), from, to, player);
        held->CloseWindow(false);
        held->SetUnmovableAndCentered();
        held->closeOnTap = true;
        held->CloseOnInsideGesture(false);
        held->SetSize(1300, 400);
        held->SetBackdrop(0, 0, 0, 120, true);
        held->RegisterListener(QOR::UIDialogSubmitEvent::CLASS_NAME, this);
        // The dialog hangs on the lobby's root area and not on this panel, so the scale that
        // SetSize gives the panel does not reach it.
        QOR::MultiplayerLobbyV2* scene = lobby.get();
        if (scene && scene->GetRootArea())
            scene->GetRootArea()->Add(Brask::RefCountedPtr<QOR::Component>(held.get()));
    }
    held->OpenWindow(true);
}

void CreateVURNSessionDialog::OpenRankSelect() {
    Game* game = GetVURNGame();
    Brask::Ptr<Brask::OnlineAccount> account = game ? game->GetActiveProfileOnlineAccount() : nullptr;
    // Without an online account the player's own rank is given as 0.
    OpenRangeDialog(rankSelectDialog, "rank_select", rankRange[0], rankRange[1], account ? account->rank : 0);
}

void CreateVURNSessionDialog::OpenRepSelect() {
    OpenRangeDialog(reputationSelectDialog, "rep_select", reputationRange[0], reputationRange[1], 13);
}

} // namespace VURN
