/*
 * Runs the screen on which a new game is set up: the choices of rules, card set and hand-over, the
 * seats and the start button. SetVizStyle opens it as pass-and-play or custom game, fills the
 * seats from the saved record or from defaults, and settles the colours. The widgets themselves
 * hold the state; GetSessionConfig reads them back into a SessionConfig, which SaveSettings writes
 * and StartGame plays. Layout runs from the top down, since the seats get the room the choices
 * leave. Hiding the screen empties the seats, so saving has to come first.
 */
#include "VURNMenuGameSetting.h"

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskGestureEvent.h"
#include "BraskRandom.h"
#include "BraskTextureAtlasHelper.h"
#include "QORUIDropdown.h"
#include "QORUIEvents.h"
#include "QORUIManager.h"
#include "VURNAvatar.h"
#include "VURNButton.h"
#include "VURNCardSetAdapter.h"
#include "VURNConfirmDialog.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNLabel.h"
#include "VURNMenuPlayerSettingView.h"
#include "VURNMenuPlayerSlot.h"
#include "VURNPapTypeSettingsAdapter.h"
#include "VURNProfile.h"
#include "VURNRulesSettingsAdapter.h"
#include "VURNSessionConfig.h"
#include "VURNSounds.h"
#include "VURNStatsUploader.h"

#include <algorithm>

namespace VURN {

const char* const MenuGameSetting::CLASS_NAME = "MenuGameSetting";
const char* const MenuGameSetting::PAP_SAVE = "settings/config_PaP";
const char* const MenuGameSetting::CUSTOM_SAVE = "settings/config_custom";

namespace {

constexpr float kDropdownWidth = 700;
constexpr float kDropdownHeight = 140;
// Measured between the middles of the two rows of choices: at scale 1, 196 less a dropdown's
// height of 140 leaves a gap of 56.
constexpr float kCardSetDrop = 196;
// Share of the start button's width and height its caption may fill.
constexpr float kCaptionWidthShare = 0.8f;
constexpr float kCaptionHeightShare = 0.6f;
// The start button's caption sits this far below the button's middle.
constexpr float kCaptionDrop = 20;
// The window's frame covers this much of the window area's bottom edge:
// resting on the edge itself, the start button and seat 1's name plate ran
// under the frame. They rest on the frame instead.
constexpr float kFrameBottom = 40;
// The position of "boardgame" in the rules list built by BuildDropdowns; the two must change
// together.
constexpr int kRulesBoardGame = 1;
constexpr int kDefaultCardSet = GameSession::CS_REBALANCED;

// The order in which seats take free colours.
const Brask::Color kFreeColourOrder[] = {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_RED,
                                         Brask::COLOR_BLUE};

// Negative is upwards: on an ultra-wide screen the seats' panel and the start button stand 30
// higher, and SeatScale counts that as 30 less room.
float Lift() { return Brask::Utils::IsUltraWideScreen() ? -30.0f : 0.0f; }

// The interface scale the set-up is made at: a canvas taller than 4 : 3 is
// no wider, so the seats keep their size there.
float SetupScale() {
    Game* game = GetVURNGame();
    // A raw scale of 1.2 gives 1, one of 0.8 stays 0.8. Without a game the scale is 1.
    return std::min(game ? game->GetRawUIScaling() : 1.0f, 1.0f);
}

// Seat scale per set-up scale: at 1 the panel is made 1.8 * 1024 = 1843.2 wide and 1.8 * 405 = 729
// high, before the interface scale is applied.
constexpr float kSeatScaleShare = 1.8f;
constexpr float kTitleY = 150, kTitleYSmall = 120;
// From the title's middle to the first choices' middle at least, at scale 1:
// half the title's text, half a choice and a gap.
constexpr float kTitleToChoices = 130;
// The seats' panel and the start button at seat scale 1.
constexpr float kPanelWidth = 1024, kPanelHeight = 405;
constexpr float kStartWidth = 400, kStartHeight = 122;
constexpr int kStartFontSize = 80;
// Room kept between the lowest choice and the seats' panel.
constexpr float kChoicesGap = 20;
// The notice of the training opponent, and the share of the window it may fill.
constexpr float kNoticeWidth = 1800, kNoticeHeight = 1000;
constexpr float kNoticeWindowShare = 0.95f;

// A missing dropdown or list counts as the first item. The list's own answer is passed on
// unchanged, so GetSessionConfig still guards against a negative one.
int SelectedIndex(const QOR::UIDropdown* dropdown) {
    return dropdown && dropdown->GetList() ? dropdown->GetList()->GetSelectedIndex() : 0;
}

// Selects a stored item. A hand-over type the list no longer offers to
// pick (tabletop) is still shown when a record names it: the list keeps
// the requested index and takes it when its data is refreshed.
void SelectItem(QOR::UIDropdown& dropdown, int index) {
    QOR::UIScrollList* list = dropdown.GetList();
    if (list) {
        list->SetSelected(index, true);
        if (list->GetSelectedIndex() != index && dropdown.GetAdapter())
            dropdown.GetAdapter()->NotifyDataSetChanged();
    }
    dropdown.UpdateUIState();
}

// A picture path from a settings file is used only when it stays in the
// picture folders: no other drive, no absolute path, no ".." and no backslash.
bool IsSafePicturePath(const Brask::String& path) {
    // An empty path names no picture and passes, so a record without one is not reported as an
    // error.
    return path.isEmpty() || Brask::TextureAtlasHelper::IsAllowedPath(path.c_str());
}

// Whatever is not GENDER_MALE gives GENDER_MALE, so an unexpected number from a profile still
// yields a usable gender.
Brask::Gender OtherGender(int gender) { return gender == Brask::GENDER_MALE ? Brask::GENDER_FEMALE : Brask::GENDER_MALE; }

} // namespace

MenuGameSetting::MenuGameSetting(QOR::Scene* parent)
    : BaseScene(parent), seedClock(&Brask::Random::NextClockSeed) {}

// Releases the seats before the panel they were built on, whatever the order in which the members
// are declared; left to the language, members would go in reverse order of declaration.
MenuGameSetting::~MenuGameSetting() {
    listLayer = nullptr;
    trainingInfoDialog = nullptr;
    cardSetDropdown = nullptr;
    hotseatTypeDropdown = nullptr;
    rulesDropdown = nullptr;
    playerSettingView = nullptr;
    for (auto it = playerSlots.rbegin(); it != playerSlots.rend(); ++it)
        *it = nullptr;
    playersArea = nullptr;
    startButton = nullptr;
    titleLabel = nullptr;
}

bool MenuGameSetting::Is(const char* className) const {
    return className == CLASS_NAME || BaseScene::Is(className);
}

// Without a string table the key itself is shown, so a label is never blank for that reason.
Brask::String MenuGameSetting::Text(const char* key) const { return strings ? strings->GetText(key) : Brask::String(key); }

// Creates the widgets once, in an order the later steps rely on: the window gets its size before
// the content area is measured, and the dropdowns exist before SeatScale looks for the card set's
// lower edge. The vertical positions given here are provisional; the Resize at the end sets the
// real ones.
void MenuGameSetting::loadResources() {
    BaseScene::loadResources();
    const float rootWidth = rootArea->GetWidth();
    const float rootHeight = rootArea->GetHeight();
    SetWindowSize(rootWidth, rootHeight);
    SetWindowByCenter(true);
    SetWindowPosition(rootWidth * 0.5f, rootHeight * 0.5f);
    const float width = contentArea->GetWidth();
    const float height = contentArea->GetHeight();
    titleLabel = new Label("", width * 0.5f, TitleY(), Label::STYLE_NICE, width, 50);
    titleLabel->SetPivot(0.5f, 0.5f);
    titleLabel->SetFontSize2Scale(65);
    contentArea->Add(titleLabel, titleLabel->GetX(), titleLabel->GetY());

    BuildDropdowns(width, height);

    playersArea = QOR::Area::CreateImage("common/playersAreaSetting.png");
    playersArea->SetBgType(QOR::Area::BgImage);
    playersArea->SetPivot(0.5f, 0.5f);
    contentArea->Add(playersArea, width * 0.5f, 0);
    Game* game = GetVURNGame();
    const float a = SeatScale(game ? game->GetUIScaling() : 1.0f);
    // Seat numbers start at 1 and array places at 0, so seat n lives in playerSlots[n - 1].
    // GetPlayerByNumber relies on this.
    for (int n = 1; n <= kSeats; ++n)
        playerSlots[size_t(n - 1)] = new MenuPlayerSlot(playersArea, n, a);
    SetSlotsTapable(true);

    startButton = new Button("common/playBut_basic.png", "common/playBut_pressed.png", "common/playBut_disabled.png",
                             Text("start_game").c_str());
    if (QOR::BMLabel* label = startButton->GetLabel()) {
        label->SetPivot(0.5f, 0.5f);
        label->SetColor(CIwColour{65, 44, 33, 255});
    }
    startButton->SetPivot(0.5f, 0.5f);
    startButton->SetVisible(true);
    // False is the value that lets taps through here: update passes true when it disables the
    // button, and SetSlotsTapable passes the negation of what it wants.
    startButton->AcceptTap(false);
    contentArea->Add(startButton, width * 0.5f, 0);
    if (QOR::UIManager* ui = QOR::UIManager::GetInstance())
        ui->RegisterTapHotkey("confirm", startButton.get(), this);

    // One dark layer over the whole root serves as the list container of all three dropdowns, so
    // an open list is not bound to the content area. It has to exist before SetListContainer is
    // called.
    listLayer = QOR::Area::CreateColor(0, 0, 0, 180);
    listLayer->SetSize(rootWidth, rootHeight);
    listLayer->SetVisible(false);
    rootArea->Add(listLayer, 0, 0);
    for (QOR::UIDropdown* dropdown : {rulesDropdown.get(), hotseatTypeDropdown.get(), cardSetDropdown.get()})
        dropdown->SetListContainer(listLayer.get());

    Resize(game ? game->GetUIScaling() : 1.0f);
}

// Makes an empty dropdown in the content area; the caller gives it an adapter and a first
// selection. Its select and open events are sent to this scene and arrive in ProcessGesture.
Brask::Ptr<QOR::UIDropdown> MenuGameSetting::MakeDropdown(float x, float y) {
    Brask::Ptr<QOR::UIDropdown> dropdown(new QOR::UIDropdown(QOR::UIDropdown::ALIGN_CENTER));
    dropdown->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
    dropdown->RegisterListener(QOR::UIOpenEvent::CLASS_NAME, this);
    dropdown->SetPivot(0.5f, 0.5f);
    dropdown->SetSize(kDropdownWidth, kDropdownHeight);
    contentArea->Add(dropdown, x, y);
    return dropdown;
}

// The order of the items is part of the saved format. GetSessionConfig stores the selected index
// for the card set and the hand-over and compares the rules index with 0, so reordering a list
// would change what existing records mean.
void MenuGameSetting::BuildDropdowns(float width, float height) {
    const float y = height * 0.25f;
    rulesDropdown = MakeDropdown(width * 0.5f, y);
    const std::vector<QOR::UIBIgPreviewData> rules = {
        {"digital", Text("rules_digital").c_str(), Text("rules_digital_description").c_str(), "", ""},
        {"boardgame", Text("rules_tabletop").c_str(), Text("rules_tabletop_description").c_str(), "", ""},
    };
    rulesDropdown->SetAdapter(new RulesSettingsAdapter(rules));
    SelectItem(*rulesDropdown, 0);

    hotseatTypeDropdown = MakeDropdown(width * 0.7f, y);
    std::vector<QOR::UIBIgPreviewData> handOver;
    // Index 0 is plain, 1 car and 2 tabletop, the numbers kept in hotseatType. The name also forms
    // the text keys: "car" reads pap_type_car and pap_type_car_desc.
    for (const char* name : {"plain", "car", "tabletop"}) {
        const Brask::String key = Brask::String("pap_type_") + name;
        handOver.emplace_back(name, Text(key.c_str()).c_str(), Text((key + "_desc").c_str()).c_str(), "", "");
    }
    hotseatTypeDropdown->SetAdapter(new PapTypeSettingsAdapter(handOver));
    SelectItem(*hotseatTypeDropdown, 0);
    // Hidden until ShowPassAndPlay, as a custom game has no hand-over to choose.
    hotseatTypeDropdown->SetVisible(false);

    cardSetDropdown = MakeDropdown(width * 0.5f, y + kCardSetDrop);
    cardSetDropdown->SetAdapter(new CardSetAdapter());
    SelectItem(*cardSetDropdown, kDefaultCardSet);
}

float MenuGameSetting::TitleY() { return SetupScale() < 0.89f ? kTitleYSmall : kTitleY; }

// Gives the factor for the sizes of the panel, the seats and the start button, apart from the
// interface scale, which is applied to them as a component scale. Until the dropdowns exist, or
// for a scale of 0 or less, it returns the wanted factor without looking at the room.
float MenuGameSetting::SeatScale(float scale) const {
    const float made = SetupScale() * kSeatScaleShare;
    if (!contentArea || !cardSetDropdown || scale <= 0)
        return made;
    // A low window leaves the seats only the room under the choices.
    const float choicesBottom = cardSetDropdown->GetY() + cardSetDropdown->GetScaledHeight() / 2;
    const float room = Lift() + contentArea->GetHeight() - kFrameBottom - choicesBottom - kChoicesGap;
    // The panel is scaled again when drawn, hence the division by scale. With a room of 640 and
    // scale 1, 640 / 405 gives about 1.58, which is used; a room of 800 would give 1.98 and is
    // held to the wanted 1.8.
    return std::clamp(room / (kPanelHeight * scale), 0.1f, made);
}

// Needs the choices in their final place, because SeatScale measures from the card set's lower
// edge. The factor goes into the sizes and the interface scale into SetScaleXY; putting both into
// one would scale the panel twice.
void MenuGameSetting::LayOutSeats(float scale) {
    const float a = SeatScale(scale);
    playersArea->SetSize(a * kPanelWidth, a * kPanelHeight);
    playersArea->SetScaleXY(scale, scale);
    for (const Brask::Ptr<MenuPlayerSlot>& seat : playerSlots)
        if (seat)
            seat->LayOut(a);
    startButton->SetSize(a * kStartWidth, a * kStartHeight);
    startButton->SetScaleXY(scale, scale);
    if (QOR::BMLabel* label = startButton->GetLabel()) {
        label->SetFontSize2Scale(kStartFontSize);
        // Where a low window shrinks the seats, the drop shrinks with the
        // button: the full 20 would push the caption's box past its edge.
        const float h = startButton->GetHeight();
        // At a button height of 219.6 the limit is 219.6 * 0.4 / 2 = 43.9, so the drop stays 20.
        // At a height of 61 the limit is 12.2 and becomes the drop, which lets the caption's box
        // end exactly at the button's edge.
        label->SetPosition(startButton->GetWidth() * 0.5f,
                           h * 0.5f + std::min(kCaptionDrop, h * (1 - kCaptionHeightShare) / 2));
        // A caption longer than the button shrinks to stay on it.
        label->SetSize(startButton->GetWidth() * kCaptionWidthShare, h * kCaptionHeightShare);
        label->SetTextAutoresizing(true);
    }
    const float width = contentArea->GetWidth();
    const float bottom = contentArea->GetHeight() - kFrameBottom;
    // Both are placed by their middle, so half the scaled height is taken off: panel and button
    // end on the same line, the top of the frame.
    playersArea->SetPosition(width * 0.5f, Lift() + bottom - playersArea->GetHeight() * scale / 2);
    startButton->SetPosition(width * 0.5f, Lift() + bottom - startButton->GetHeight() * scale / 2);
}

// Follows a change of the window's size. Before loadResources has run there is nothing to place
// and it stops after the base class. The notice comes last, since its place is measured from the
// title, and is skipped once it has been taken off the screen.
void MenuGameSetting::LayOut() {
    BaseScene::LayOut();
    if (!contentArea || !titleLabel)
        return;
    const float rootWidth = rootArea->GetWidth();
    const float rootHeight = rootArea->GetHeight();
    SetWindowSize(rootWidth, rootHeight);
    SetWindowPosition(rootWidth * 0.5f, rootHeight * 0.5f);
    listLayer->SetSize(rootWidth, rootHeight);
    titleLabel->SetPosition(contentArea->GetWidth() * 0.5f, TitleY());
    Game* game = GetVURNGame();
    Resize(game ? game->GetUIScaling() : 1.0f);
    if (trainingInfoDialog && trainingInfoDialog->GetParent())
        PlaceTrainingNotice();
}

// Applies the interface scale to everything that is not scaled by a parent. The choices are scaled
// and moved before LayOutSeats runs; the other way round, the seats would be fitted to the old
// position of the card set.
void MenuGameSetting::Resize(float scale) {
    if (!contentArea)
        return;
    for (QOR::Component* each : std::initializer_list<QOR::Component*>{
             titleLabel.get(), rulesDropdown.get(), hotseatTypeDropdown.get(), cardSetDropdown.get()})
        if (each)
            each->SetScaleXY(scale, scale);
    // A quarter down the window, but clear of the title in a low one.
    const float y = std::max(contentArea->GetHeight() * 0.25f, TitleY() + kTitleToChoices * scale);
    // With a content height of 1400, the title at 150 and scale 1, y is max(350, 280) = 350. At a
    // height of 1000 it is max(250, 280) = 280, and the title's distance decides.
    for (QOR::UIDropdown* row : {rulesDropdown.get(), hotseatTypeDropdown.get()})
        if (row)
            row->SetY(y);
    if (cardSetDropdown)
        cardSetDropdown->SetY(y + kCardSetDrop);
    if (playersArea && startButton)
        LayOutSeats(scale);
    Window* shown = window.get();
    Brask::Ptr<Button> close = shown ? shown->GetCloseBtn() : nullptr;
    if (!close)
        return;
    close->SetScaleXY(scale, scale);
    const float w = close->GetWidth();
    // Keeps a margin of a quarter of the unscaled width. In a window 2000 wide, a button of 100 at
    // scale 1.5 has its middle at 2000 - 150 - 25 + 75 = 1900 and its right edge at 1975.
    close->SetPosition(shown->GetWidth() - close->GetScaledWidth() - w / 4 + close->GetScaledWidth() / 2,
                       w / 4 + close->GetScaledHeight() / 2);
}

// Reads vizStyle, so it has to be called after the style is set. In a custom game seat 1 is the
// local player and takes no taps, except in debug mode.
void MenuGameSetting::SetSlotsTapable(bool tapable) {
    Game* game = GetVURNGame();
    const bool developer = game && game->IsDebugMode();
    for (const Brask::Ptr<MenuPlayerSlot>& seat : playerSlots) {
        if (!seat)
            continue;
        const bool takes = tapable && (seat->number != 1 || vizStyle != SVSCustomGame || developer);
        seat->AcceptTap(!takes);
    }
}

// Every number other than 1, 3 and 4 leads to seat 2, so a stray order such as 0 or 7 in a record
// cannot index outside the array. Two such players land on the same seat, and the later one stays.
Brask::Ptr<MenuPlayerSlot> MenuGameSetting::GetPlayerByNumber(int slotNumber) const {
    if (slotNumber == 1 || slotNumber == 3 || slotNumber == 4)
        return playerSlots[size_t(slotNumber - 1)];
    return playerSlots[1];
}

// ---- showing ----

void MenuGameSetting::SetVizStyle(SettingVisualizationStyle style) {
    Game* game = GetVURNGame();
    // Leaving is reported for the style still in force, so this has to run before vizStyle is
    // overwritten. Hiding a screen that is already hidden reports nothing.
    if (style == SVSHidden && game) {
        if (vizStyle == SVSPassAndPlay)
            game->GetAnalytics().ExitPaPGameScene();
        else if (vizStyle == SVSCustomGame)
            game->GetAnalytics().ExitCustomGameScene();
    }
    // Set before the Show methods, which call SetSlotsTapable and depend on the new style.
    vizStyle = style;
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    const Brask::String directory = profile ? profile->GetProfileDirectory() : Brask::String();
    // A record fills just the seats it names, so the others must be emptied first or players from
    // the earlier style would remain. This happens on hiding too, after which GetSessionConfig
    // finds no seats.
    for (const Brask::Ptr<MenuPlayerSlot>& seat : playerSlots)
        seat->SetIsEmpty(true);
    if (style == SVSPassAndPlay)
        ShowPassAndPlay(directory);
    else if (style == SVSCustomGame)
        ShowCustomGame(directory);
    else
        SetSceneActive(false);
    // Runs after the seats are filled, because a clash shows only once all the colours are known.
    UpdateStartingColors();
}

void MenuGameSetting::ShowPassAndPlay(const Brask::String& directory) {
    Game* game = GetVURNGame();
    if (game)
        game->GetAnalytics().EnterPaPGameScene();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    // Without a record, seat 1 is the profile's player and seat 2 a second person of the other
    // gender. Level -1 means no computer player; seats 3 and 4 get it too but stay empty.
    if (!LoadSaved(directory + PAP_SAVE)) {
        MenuPlayerSlot& first = *playerSlots[0];
        first.SetAvatar(profile);
        if (profile)
            first.GetAvatar()->SetAvatarColor(profile->favouriteColor);
        MenuPlayerSlot& second = *playerSlots[1];
        second.SetIsEmpty(false);
        second.SetLevelAI(-1);
        second.GetAvatar()->SetSmall();
        second.SetGender(OtherGender(profile ? profile->gender : 0));
        second.GetAvatar()->SetByRankAndGender(second.gender);
        for (size_t i = 2; i < playerSlots.size(); ++i)
            playerSlots[i]->SetLevelAI(-1);
    }
    SetSlotsTapable(true);
    titleLabel->SetText(Text("pass_and_play").c_str());
    hotseatTypeDropdown->SetVisible(true);
    // The rules stand at 0.3 of the width and the hand-over at 0.7. The distance of 0.4 holds two
    // halves of 700 from a content width of 1750 at scale 1.
    rulesDropdown->SetPosition(contentArea->GetWidth() * 0.3f, rulesDropdown->GetY());
    SetSceneActive(true);
}

void MenuGameSetting::ShowCustomGame(const Brask::String& directory) {
    Game* game = GetVURNGame();
    if (game)
        game->GetAnalytics().EnterCustomGameScene();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    const Brask::Gender own = profile ? Brask::Gender(profile->gender) : Brask::GENDER_MALE;
    MenuPlayerSlot& first = *playerSlots[0];
    // The record is applied before seat 1 is set, so that the profile's values overwrite what the
    // file gave that seat.
    const bool saved = LoadSaved(directory + CUSTOM_SAVE);
    // Seat 1 is always the local player, whatever a file said.
    first.SetAvatar(profile);
    first.SetLevelAI(-1);
    if (profile)
        first.GetAvatar()->SetAvatarColor(profile->favouriteColor);
    if (saved) {
        // After a file the picture is reset from the profile's gender; the
        // first set-up keeps the picture the profile shows (its chosen one).
        first.GetAvatar()->SetByRankAndGender(own);
        // Dropping the stored colours lets UpdateStartingColors deal them out around the profile's
        // favourite. If that is green and all seats are taken, seats 2, 3 and 4 become yellow, red
        // and blue.
        for (size_t i = 1; i < playerSlots.size(); ++i)
            playerSlots[i]->GetAvatar()->SetAvatarColor(Brask::COLOR_NONE);
    } else {
        const Brask::Gender other = OtherGender(own);
        MenuPlayerSlot& second = *playerSlots[1];
        second.SetIsEmpty(false);
        // The first opponent is a computer player of level 3, with the picture of that level for
        // its gender.
        second.SetLevelAI(3);
        second.SetGender(other);
        second.GetAvatar()->SetAvatarFile(other == Brask::GENDER_FEMALE ? "avatars/ai/aif3.png" : "avatars/ai/ai3.png");
        second.useDefaultName = true;
        for (size_t i = 2; i < playerSlots.size(); ++i)
            playerSlots[i]->SetLevelAI(-1);
        // Shown when there is no saved custom game yet; once SaveSettings has written the file,
        // this branch is no longer taken.
        ShowTrainingNotice();
    }
    SetSlotsTapable(true);
    titleLabel->SetText(Text("custom_game").c_str());
    hotseatTypeDropdown->SetVisible(false);
    rulesDropdown->SetPosition(contentArea->GetWidth() * 0.5f, rulesDropdown->GetY());
    SetSceneActive(true);
}

void MenuGameSetting::ShowTrainingNotice() {
    Game* game = GetVURNGame();
    // A notice left from an earlier opening is taken out of the tree before its pointer is
    // replaced, otherwise the root would keep both.
    if (trainingInfoDialog)
        trainingInfoDialog->RemoveFromParent();
    trainingInfoDialog = new ConfirmDialog(this, kNoticeWidth, kNoticeHeight, nullptr, false);
    trainingInfoDialog->OnlyOK(true);
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    trainingInfoDialog->SetText(common ? common->GetText("training_ai_info") : Brask::String("training_ai_info"));
    trainingInfoDialog->SetPivot(0.5f, 0.5f);
    rootArea->Add(trainingInfoDialog, 0, 0);
    PlaceTrainingNotice();
    trainingInfoDialog->open = true;
    trainingInfoDialog->SetVisible(true);
    if (QOR::UIManager* ui = QOR::UIManager::GetInstance())
        ui->RegisterTapHotkey("confirm", trainingInfoDialog->GetYesButton(), this);
}

// Expects trainingInfoDialog to be set; both callers see to that.
void MenuGameSetting::PlaceTrainingNotice() {
    Game* game = GetVURNGame();
    // The notice stands in the window's room below the title: centred on
    // the whole window, a 16:10 one, it covered the title's lower half.
    float top = 0;
    if (titleLabel) {
        // The title's text may be taller than its label. With a label of 50 and a text of 90
        // centred on it, the text ends at (50 + 90) / 2 = 70 in the label's own measure.
        const float h = titleLabel->GetHeight();
        const float bottom = std::max(h, (h + titleLabel->GetTextHeight()) / 2);
        const float rootScale = rootArea->GetWorldScaleY();
        // The title is a child of the content area and the notice of the root, so the point goes
        // through world coordinates and is divided back into root units. A root scale of 0 skips
        // the division and leaves top at 0.
        if (rootScale > 0)
            top = (titleLabel->GetWorldPosCenter2(CIwFVec2(0, bottom)).y - rootArea->GetWorldPos2(CIwFVec2(0, 0)).y) /
                  rootScale;
        // The title may claim half the root's height at most, which keeps room for the notice.
        top = std::clamp(top, 0.0f, rootArea->GetHeight() / 2);
    }
    const float room = rootArea->GetHeight() - top;
    // The interface's scale, but never wider or taller than that room (a
    // portrait window scales the interface up beyond the notice's room).
    const float scale = std::min({game ? game->GetUIScaling() : 1.0f,
                                  rootArea->GetWidth() * kNoticeWindowShare / kNoticeWidth,
                                  room * kNoticeWindowShare / kNoticeHeight});
    trainingInfoDialog->SetScaleXY(scale, scale);
    // With a root height of 1536 and top at 200 the room is 1336, so the notice's middle is at 200
    // + 668 = 868.
    trainingInfoDialog->SetPosition(rootArea->GetWidth() * 0.5f, top + room * 0.5f);
}

// ---- records ----

bool MenuGameSetting::LoadSaved(const Brask::String& path) {
    // The answer tells whether the file exists, not whether it could be read: an unreadable one
    // still returns true, and the caller's defaults are not used.
    if (!Brask::ConfigLoader::FileExist(path.c_str(), "yaml"))
        return false;
    LoadFromFile(path.c_str());
    return true;
}

// A file that is there but cannot be read is told in the log and applied
// as the empty record it yields: no seat from it, the record's own rules,
// card set and hand-over.
bool MenuGameSetting::LoadFromFile(const char* path) {
    Brask::Ptr<SessionConfig> config(new SessionConfig());
    if (!config->LoadFromFile(path, false)) {
        Brask::ConsoleLog::Error("MenuGameSetting", Brask::String::Format(
                                                        "the new-game settings %s cannot be read; none applied", path));
        // A fresh record replaces the one whose reading failed, so nothing half read reaches the
        // seats.
        config = new SessionConfig();
        LoadFromSessionConfig(config);
        return false;
    }
    LoadFromSessionConfig(config);
    return true;
}

// Fills the seats named in the record and then the three choices. It does not empty the other
// seats; SetVizStyle has done that before.
void MenuGameSetting::LoadFromSessionConfig(Brask::Ptr<SessionConfig> config) {
    if (!config)
        return;
    Game* game = GetVURNGame();
    for (const Brask::Ptr<ConfigPlayer>& player : config->configPlayers) {
        if (!player)
            continue;
        MenuPlayerSlot& seat = *GetPlayerByNumber(player->order);
        int level = player->GetAILevel();
        // Outside pass-and-play, everyone but the local player must be played by the computer, so
        // a record without a level gets level 3. In pass-and-play -1 stays and means a person.
        if (level < 0 && config->gameType != GameSession::GTHotSeat && !player->isThisPlayer)
            level = 3;
        // The local player is shown from the active profile, and the name, colour and picture in
        // the record are passed over.
        if (player->isThisPlayer) {
            seat.SetAvatar(game ? game->GetActiveVURNProfile() : nullptr);
            continue;
        }
        const bool safe = IsSafePicturePath(player->avatarPath);
        seat.SetPlayerValues(safe ? player->avatarPath : Brask::String(), player->color, player->GetName(),
                             player->isDefaultName, level, false, player->gender);
        // The seat has already been given an empty path; now it gets a picture by its level, or by
        // rank and gender for a person.
        if (!safe) {
            Brask::ConsoleLog::Error("MenuGameSetting", "a seat's picture path leaves the picture folders; "
                                                        "the seat shows its default picture");
            if (level >= 0)
                seat.GetAvatar()->SetAIAvatar(level, player->gender);
            else
                seat.GetAvatar()->SetByRankAndGender(player->gender);
        }
    }
    SelectItem(*rulesDropdown, config->areEventsResolvedBeforePlayerTurn ? 0 : kRulesBoardGame);
    // The numbers come from a file and are used as list positions, so one out of range is
    // replaced: a card set by the default one, a hand-over other than 1 or 2 by 0.
    SelectItem(*cardSetDropdown, config->cardSet < CardSetAdapter::kCardSets ? int(config->cardSet) : kDefaultCardSet);
    SelectItem(*hotseatTypeDropdown, config->hotseatType == 1 || config->hotseatType == 2 ? int(config->hotseatType) : 0);
}

// Reads the set-up back from the widgets, leaving out empty seats. It changes nothing on the
// screen, and with the screen hidden the game type stays as SessionConfig sets it.
Brask::Ptr<SessionConfig> MenuGameSetting::GetSessionConfig() const {
    Brask::Ptr<SessionConfig> config(new SessionConfig());
    for (const Brask::Ptr<MenuPlayerSlot>& seat : playerSlots) {
        if (!seat || seat->isEmpty)
            continue;
        Avatar* avatar = seat->GetAvatar();
        // Seat 1 is marked as the local player in a custom game alone. In pass-and-play nobody is,
        // so on loading every player is restored from the record's own values.
        config->AddConfigPlayer(avatar->GetLoginName(), seat->useDefaultName, seat->gender, avatar->GetAvatarFile(),
                                seat->GetAvatarColor(), seat->number == 1 && vizStyle == SVSCustomGame, seat->isAIA,
                                seat->isAI0, seat->isAI1, seat->isAI2, seat->number, nullptr);
    }
    if (vizStyle == SVSPassAndPlay)
        config->gameType = GameSession::GTHotSeat;
    else if (vizStyle == SVSCustomGame)
        config->gameType = GameSession::GTSinglePlayer;
    if (Game* game = GetVURNGame())
        config->seed = int32_t(game->GetRandom().GetSeed());
    config->agesToPlay = 3;
    // Digital is also the answer when the rules list is missing. The one choice drives both rule
    // flags below.
    const bool digital = !rulesDropdown || !rulesDropdown->GetList() || SelectedIndex(rulesDropdown.get()) == 0;
    config->areEventsResolvedBeforePlayerTurn = digital;
    config->isColonizationSingleRounded = digital;
    // The index is held at 0 or more before the cast, since -1 would turn into 255 in a uint8_t.
    config->cardSet = uint8_t(std::max(0, SelectedIndex(cardSetDropdown.get())));
    config->hotseatType = uint8_t(std::max(0, SelectedIndex(hotseatTypeDropdown.get())));
    return config;
}

Brask::Ptr<SessionConfig> MenuGameSetting::SaveSettings() {
    Brask::Ptr<SessionConfig> config = GetSessionConfig();
    // A hidden screen belongs to neither file, so nothing is written and the record is just
    // returned.
    if (vizStyle == SVSHidden)
        return config;
    Game* game = GetVURNGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    const Brask::String directory = profile ? profile->GetProfileDirectory() : Brask::String();
    const Brask::String path = directory + (vizStyle == SVSPassAndPlay ? PAP_SAVE : CUSTOM_SAVE);
    // A failed write is logged and no more: the record is still returned, so StartGame can go on
    // with it.
    if (!config->SaveToFile(path.c_str()))
        Brask::ConsoleLog::Error("MenuGameSetting",
                                 Brask::String::Format("the new-game settings %s could not be written", path.c_str()));
    return config;
}

// ---- seats and colours ----

std::vector<Brask::Color> MenuGameSetting::GetUsedColors(int slotNumber) const {
    // The asking seat is left out, so its own colour does not count as taken.
    std::vector<Brask::Color> used;
    for (const Brask::Ptr<MenuPlayerSlot>& seat : playerSlots)
        if (seat && seat->number != slotNumber && !seat->isEmpty && seat->GetAvatarColor() != Brask::COLOR_NONE)
            used.push_back(seat->GetAvatarColor());
    return used;
}

// With all four colours taken it falls back to green.
Brask::Color MenuGameSetting::FirstFreeColor(const std::vector<Brask::Color>& used) {
    for (Brask::Color colour : kFreeColourOrder)
        if (std::find(used.begin(), used.end(), colour) == used.end())
            return colour;
    return Brask::COLOR_GREEN;
}

// Seat 1 keeps its colour and the later seats give way. With seat 1 red, seat 2 red and seat 3
// green, seat 2 sees red and green in use and becomes yellow; seat 3 then clashes with nobody and
// keeps green.
void MenuGameSetting::UpdateStartingColors() {
    for (size_t i = 1; i < playerSlots.size(); ++i) {
        MenuPlayerSlot& seat = *playerSlots[i];
        if (seat.isEmpty)
            continue;
        const std::vector<Brask::Color> used = GetUsedColors(seat.number);
        const Brask::Color colour = seat.GetAvatarColor();
        if (colour != Brask::COLOR_NONE && std::find(used.begin(), used.end(), colour) == used.end())
            continue;
        const Brask::Color free = FirstFreeColor(used);
        Avatar& avatar = *seat.GetAvatar();
        avatar.SetAvatarColor(free);
        const Brask::String name = avatar.GetLoginName();
        // An empty name, or the default name of one of the colours, follows the seat to its new
        // colour. A name that matches none of them was chosen and stays.
        bool defaultName = name.isEmpty();
        for (Brask::Color each : kFreeColourOrder)
            defaultName = defaultName || name == MenuPlayerSlot::DefaultName(each, seat.gender);
        if (defaultName)
            avatar.SetLoginName(MenuPlayerSlot::DefaultName(free, seat.gender));
    }
}

void MenuGameSetting::SetAvatarValues(int slotNumber, const Brask::String& avatarPath, Brask::Color color,
                                      const Brask::String& name, bool useDefaultName, int level, bool isEmpty,
                                      Brask::Gender gender) {
    MenuPlayerSlot& seat = *GetPlayerByNumber(slotNumber);
    seat.SetPlayerValues(avatarPath, color, name, useDefaultName, level, isEmpty, gender);
    seat.SetVisible(true);
}

int MenuGameSetting::OccupiedSeats() const {
    return int(std::count_if(playerSlots.begin(), playerSlots.end(),
                             [](const Brask::Ptr<MenuPlayerSlot>& seat) { return seat && !seat->isEmpty; }));
}

// ---- running ----

bool MenuGameSetting::update(float ms) {
    BaseScene::update(ms);
    if (!startButton)
        return true;
    // Checked on every update, so the button follows the seats without being told of changes. Only
    // a disabled button is set back to normal; doing it each time would wipe out the pushed look
    // StartGame gives it.
    if (OccupiedSeats() > 1) {
        if (startButton->GetState() == Button::Disabled)
            startButton->SetNormal();
        startButton->AcceptTap(false);
    } else {
        startButton->SetDisabled();
        startButton->AcceptTap(true);
    }
    return true;
}

void MenuGameSetting::Pause() {
    BaseScene::Pause();
    if (rootArea)
        rootArea->SetVisualState(QOR::Component::Faded, false);
}

void MenuGameSetting::Resume() {
    BaseScene::Resume();
    if (rootArea)
        rootArea->SetVisualState(QOR::Component::Faded, true);
}

bool MenuGameSetting::OnBackButtonTapped() {
    // False hands the press back to the caller, as there is nothing to close here.
    if (vizStyle == SVSHidden)
        return false;
    // An open list takes the press for itself; the next press leaves the screen. Unlike the close
    // button, this way out does not call SaveSettings.
    for (QOR::UIDropdown* dropdown : {rulesDropdown.get(), hotseatTypeDropdown.get(), cardSetDropdown.get()}) {
        if (dropdown && dropdown->IsOpened()) {
            dropdown->Close();
            return true;
        }
    }
    SetVizStyle(SVSHidden);
    return true;
}

bool MenuGameSetting::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // The notice is asked first, so a gesture it takes does not reach the controls under it.
    if (trainingInfoDialog && trainingInfoDialog->ProcessGesture(accepter, event))
        return true;
    if (WantClose(accepter, event)) {
        PlayClick();
        // Has to come before hiding: SetVizStyle empties the seats, and SaveSettings writes
        // nothing for a hidden screen.
        SaveSettings();
        SetVizStyle(SVSHidden);
        return true;
    }
    if (!event)
        return BaseScene::ProcessGesture(accepter, event);
    if (rulesDropdown && accepter == static_cast<Brask::GestureAccepter*>(rulesDropdown.get()) &&
        (event->Is(QOR::UIOpenEvent::CLASS_NAME) || event->Is(QOR::UIOnSelectEvent::CLASS_NAME)))
        PlayClick();
    // A tap on a seat opens its settings and still goes on to the base class; a tap on the start
    // button ends here.
    if (event->Is(Brask::TapGestureEvent_ClassName)) {
        for (const Brask::Ptr<MenuPlayerSlot>& seat : playerSlots) {
            if (seat && accepter == static_cast<Brask::GestureAccepter*>(seat.get())) {
                OpenPlayerSetting(*seat);
                return BaseScene::ProcessGesture(accepter, event);
            }
        }
        if (startButton && accepter == static_cast<Brask::GestureAccepter*>(startButton.get())) {
            StartGame();
            return true;
        }
    }
    return BaseScene::ProcessGesture(accepter, event);
}

void MenuGameSetting::OpenPlayerSetting(MenuPlayerSlot& seat) {
    PlayClick();
    Game* game = GetVURNGame();
    // The view is made at the first tap and kept; later taps fill the same one again. It is added
    // to the game once, when it is made.
    if (!playerSettingView) {
        playerSettingView = new MenuPlayerSettingView(this);
        if (game)
            game->AddScene(playerSettingView.get());
    }
    playerSettingView->vizStyle = vizStyle;
    // Colours of the other occupied seats are barred in the view, so a clash cannot be picked
    // there.
    const std::vector<Brask::Color> used = GetUsedColors(seat.number);
    playerSettingView->SetDisabledColors(used);
    // A seat without a colour takes the first free one, so that it never
    // starts out with a colour another seat has.
    if (seat.GetAvatarColor() == Brask::COLOR_NONE)
        seat.GetAvatar()->SetAvatarColor(FirstFreeColor(used));
    Brask::Ptr<MenuPlayerSlot> held(&seat);
    playerSettingView->SetAvatarNumber(held, seat.number);
    playerSettingView->SetTypePlayer(seat.isAIA, seat.isAI0, seat.isAI1, seat.isAI2, seat.isEmpty);
    const bool developer = game && game->IsDebugMode();
    // The same rule as in SetSlotsTapable: the local player's seat in a custom game can be edited
    // in debug mode only.
    playerSettingView->SetEditable(!(seat.number == 1 && vizStyle == SVSCustomGame && !developer));
    playerSettingView->SetSceneActive(true);
}

void MenuGameSetting::StartGame() {
    PlayClick();
    startButton->SetToStataAndReturnToState(Button::Pushed, Button::Normal, 1000);
    Game* game = GetVURNGame();
    if (!game)
        return;
    // The generator is seeded before SaveSettings, because GetSessionConfig copies its seed into
    // the record.
    game->GetRandom().SetSeed(seedClock ? seedClock() : Brask::Random::NextClockSeed());
    Brask::Ptr<SessionConfig> config = SaveSettings();
    // From here on the record differs from the saved file: it carries the generator's state as its
    // seed and the players in shuffled order. Shuffling before the save would move the players to
    // other seats the next time the screen opens.
    config->seed = int32_t(game->GetRandom().GetState());
    config->ShuffleConfigPlayers();
    config->version = game->version;
    Brask::Ptr<GameSession> session(new GameSession(game));
    // The new session is made the game's current one before it is started from the record.
    game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    if (!session->StartGameFromSessionConfig(config)) {
        Brask::ConsoleLog::Error("MenuGameSetting", "the set-up describes no game that can start");
        return;
    }
    // Every game begun here is a custom game of the statistics, a
    // pass-and-play one too.
    if (StatsUploader* uploader = game->GetStatsUploader())
        uploader->CustomGameStared(session.get());
    // Reached after a successful start only, so a set-up that could not start is not counted.
    if (vizStyle == SVSCustomGame)
        game->GetAnalytics().CustomGameStartedFromCGScene(session.get(), config->configPlayers);
    else
        game->GetAnalytics().PaPStartedFromCGScene(session.get(), config->configPlayers);
}

} // namespace VURN
