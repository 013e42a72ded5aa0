/*
 * Runs the panel in which one seat of the new-game set-up is edited: human, computer level or
 * nobody, plus avatar, colour and name. SetAvatarNumber copies a seat in and hides it, the
 * controls change the view's own state, and only OK writes the result back through
 * MenuGameSetting::SetAvatarValues. The selected type is not held in a field: it is the glowing
 * type button, which SelectedLevel turns into a number and SetSelected turns into what is shown.
 * Two flags, nameTyped and useDefaultName, decide whether a colour or type change may overwrite
 * the name. loadResources must have run before seats are loaded or the view is opened, since those
 * paths use the controls unchecked.
 */
#include "VURNMenuPlayerSettingView.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskResourceManager.h"
#include "BraskVirtualScreen.h"
#include "QORUIEvents.h"
#include "QORUIManager.h"
#include "QORUITextArea.h"
#include "VURNAvatar.h"
#include "VURNAvatarChooser.h"
#include "VURNButton.h"
#include "VURNButtonRound.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "VURNMenuPlayerSlot.h"
#include "VURNSounds.h"

#include <algorithm>
#include <vector>

namespace VURN {

const char* const MenuPlayerSettingView::CLASS_NAME = "MenuPlayerSettingView";

namespace {

constexpr float kWideWidth = 1833.33f;
constexpr float kNarrowWidth = 1100;
constexpr float kMenuPlayerSettingViewWindowHeight = 1100;
constexpr float kNarrowHeight = 850;
constexpr float kTypeButtonSide = 100;
constexpr float kWideButtonScale = 1.42f;
constexpr int kMaxNameLength = 20;
// The training opponent is level 3 in the data, although its button stands before those of levels
// 0 to 2.
constexpr int kTrainingLevel = 3;

const Brask::Color kNamedColours[] = {Brask::COLOR_RED, Brask::COLOR_BLUE, Brask::COLOR_GREEN, Brask::COLOR_YELLOW};

Brask::Ptr<QOR::StringManager> CommonTexts() {
    Game* game = GetVURNGame();
    return game ? game->GetCommonTexts() : nullptr;
}

// Without a game or its common texts the key itself is returned, so a label then shows the key
// instead of staying blank.
Brask::String Common(const Brask::String& key) {
    Brask::Ptr<QOR::StringManager> common = CommonTexts();
    return common ? common->GetText(key) : key;
}

// The middle of the canvas, where FitWindow puts the window. With no game or screen it answers for
// a canvas of 2048 by 1536.
CIwFVec2 HalfCanvas() {
    Brask::BaseGame* game = Brask::GetGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    if (!screen)
        return CIwFVec2(1024, 768);
    return CIwFVec2(float(int(screen->canvasWidth)) / 2, float(int(screen->canvasHeight)) / 2);
}

// The width leaves equal margins when the label is added at x 110: on the 916.67 wide panel it is
// 696.67, so it ends at 806.67, again 110 from the edge. The caller adds the label to the panel.
Brask::Ptr<Label> PanelLabel(QOR::Area& panel, Label::Style style, float x, float y, float height) {
    Brask::Ptr<Label> label(new Label("", x, y, style, panel.GetWidth() - 220, height));
    label->SetPivot(0, 0);
    return label;
}

} // namespace

MenuPlayerSettingView::MenuPlayerSettingView(QOR::Scene* parent) : BaseScene(parent) {}

MenuPlayerSettingView::~MenuPlayerSettingView() {
    aiNoteLabel = nullptr;
    aiTextLabel = nullptr;
    aiTitleLabel = nullptr;
    aiInfoPanel = nullptr;
    noPlayerArea = nullptr;
    humanButton = nullptr;
    aiLevel2Button = nullptr;
    aiLevel1Button = nullptr;
    aiLevel0Button = nullptr;
    trainingAIButton = nullptr;
    noneButton = nullptr;
    okButton = nullptr;
    avatarChooser = nullptr;
    nameInput = nullptr;
    background = nullptr;
}

bool MenuPlayerSettingView::Is(const char* className) const {
    // The first test compares addresses, not letters, so callers should pass the CLASS_NAME
    // constant itself.
    return className == CLASS_NAME || BaseScene::Is(className);
}

// Null when the parent is not the set-up scene. The type is checked before the cast, and callers
// must test the result.
MenuGameSetting* MenuPlayerSettingView::GetMainMenuScene() const {
    QOR::Scene* parent = parentScene.get();
    return parent && parent->Is(MenuGameSetting::CLASS_NAME) ? static_cast<MenuGameSetting*>(parent) : nullptr;
}

// The order is that of the row on screen, left to right. LayoutWide pairs it index by index with
// its offsets, so a change here moves buttons there. Entries are null until loadResources has made
// them.
std::array<Button*, 6> MenuPlayerSettingView::TypeButtons() const {
    return {humanButton.get(),    trainingAIButton.get(), aiLevel0Button.get(),
            aiLevel1Button.get(), aiLevel2Button.get(),   noneButton.get()};
}

// A null label picks the constructor for a picture alone. The glow texture is what later marks the
// selected type.
Brask::Ptr<Button> MenuPlayerSettingView::MakeTypeButton(const char* image, const char* label, const char* glow) {
    Brask::Ptr<Button> button(label ? new Button(image, image, image, label) : new Button(image));
    button->SetSize(kTypeButtonSide, kTypeButtonSide);
    button->SetPivot(0.5f, 0.5f);
    button->GetVisualStateParams().SetGlowTexture(Brask::ResourceManager::GetInstance()->GetTexture(glow, true));
    return button;
}

// The marks stand inside the buttons' discs (92 of the picture's 128
// pixels, inside a dark rim), all at the size the widest one fits: at the
// title size "III" ran out over both sides of its button.
void MenuPlayerSettingView::FitLevelMarks() {
    const float inner = kTypeButtonSide * MenuPlayerSlot::kLevelMarkShare;
    int size = 0;
    std::vector<QOR::BMLabel*> marks;
    // The first pass fits each mark on its own and keeps the smallest font size; the second gives
    // that size to all of them. The first mark has to set the size outright, because a minimum
    // taken against the initial 0 would stay 0.
    for (Button* each : {trainingAIButton.get(), aiLevel0Button.get(), aiLevel1Button.get(), aiLevel2Button.get()}) {
        QOR::BMLabel* mark = each ? each->GetLabel() : nullptr;
        if (!mark)
            continue;
        mark->SetSize(inner, inner);
        mark->SetPosition((kTypeButtonSide - inner) / 2, (kTypeButtonSide - inner) / 2);
        mark->ResizeTextToFitBMLabel();
        size = marks.empty() ? mark->GetFontSize2Scale() : std::min(size, mark->GetFontSize2Scale());
        marks.push_back(mark);
    }
    for (QOR::BMLabel* mark : marks)
        mark->SetFontSize2Scale(size);
}

void MenuPlayerSettingView::loadResources() {
    BaseScene::loadResources();
    // The kind of game is read here for the first layout, so vizStyle has to be set before
    // loading. The chooser's column is then a quarter of the wide window (458.33), leaving the
    // right side to the level panel, or the middle of the narrow one (550).
    const bool custom = vizStyle == SVSCustomGame;
    const float width = custom ? kWideWidth : kNarrowWidth;
    const float column = custom ? width / 4 : width / 2;
    SetWindowSize(width, kMenuPlayerSettingViewWindowHeight);
    // FitWindow passes the canvas's middle as the window's position, which is right only for a
    // window placed by its centre.
    SetWindowByCenter(true);
    FitWindow();

    // The controls are stacked downwards from here: the chooser is placed from the background's
    // bottom, the name from the chooser's and OK from the name's. Keep this order of creation.
    // SetSceneActive lays them out again when the view opens or closes.
    background = QOR::Area::Create3Patch("MenuScene/who_play_bg.png", 0.8f, 0.85f);
    background->SetPivot(0.5f, 0.5f);
    background->SetSize(700, 200);
    contentArea->Add(background, width * 0.5f, background->GetHeight() * 0.5f + 70);
    const float rowY = background->GetY() - 40;
    const float middle = background->GetX();

    noneButton = MakeTypeButton("avatars/none.png", nullptr, "avatars/none_selected.png");
    contentArea->Add(noneButton, background->GetRight() - 50, rowY);
    humanButton = MakeTypeButton("avatars/human_avatar.png", nullptr, "avatars/void_avatar_selected.png");
    humanButton->SetScaleXY(1.4f, 1.4f);
    contentArea->Add(humanButton, middle - 450, rowY);
    // Paired by index with the buttons below. With the human at -450 and nobody at +300 from the
    // middle, these four at -300, -150, 0 and 150 complete a row of six spaced 150 apart.
    const int levels[] = {kTrainingLevel, 0, 1, 2};
    Brask::Ptr<Button>* computers[] = {&trainingAIButton, &aiLevel0Button, &aiLevel1Button, &aiLevel2Button};
    for (int i = 0; i < 4; ++i) {
        *computers[i] = MakeTypeButton("avatars/ai_avatar.png", MenuPlayerSlot::LevelMark(levels[i]),
                                       "avatars/ai_avatar_selected.png");
        contentArea->Add(*computers[i], middle - 300 + 150 * float(i), rowY);
    }
    FitLevelMarks();

    avatarChooser = new AvatarChooser(nullptr, {});
    avatarChooser->SetPivot(0.5f, 0.5f);
    contentArea->Add(avatarChooser, column, background->GetBottom() + avatarChooser->GetHeight() * 0.5f + 10);

    const float side = avatarChooser->GetHeight();
    // Stands in the chooser's place when nobody is to sit on the seat; SetSelected shows one of
    // the two and hides the other.
    noPlayerArea = QOR::Area::CreateImage("avatars/none.png");
    noPlayerArea->SetBgType(QOR::Area::BgImage);
    noPlayerArea->SetSize(side, side);
    noPlayerArea->SetPivot(0.5f, 0.5f);
    contentArea->Add(noPlayerArea, width * 0.5f, avatarChooser->GetY());
    Brask::Ptr<QOR::UITextArea> nobody(
        new QOR::UITextArea(Common("custom_no_player"), QOR::UITextArea::FIT_SHRINK_TEXT, nullptr));
    nobody->SetPivot(0.5f, 0.5f);
    nobody->SetSize(side, 90);
    noPlayerArea->Add(nobody, side * 0.5f, side);

    nameInput = new LabelInput("", column, avatarChooser->GetBottom() + 80, 800, 110);
    nameInput->SetPivot(0.5f, 0.5f);
    nameInput->SetMaxLength(kMaxNameLength);
    nameInput->SetInputType(QOR::UIInputBox::TYPE_ASCII);
    // Edits of the name arrive in ProcessGesture as change events, where the two name flags are
    // updated.
    nameInput->RegisterListener(QOR::UIInputChangeEvent::CLASS_NAME, this);
    contentArea->Add(nameInput, nameInput->GetX(), nameInput->GetY());

    okButton = new ButtonRound(strings ? strings->GetText("ok") : Brask::String("ok"), ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    contentArea->Add(okButton, width * 0.5f, nameInput->GetBottom() + okButton->GetHeight() * 0.5f + 10);
    if (QOR::UIManager* ui = QOR::UIManager::GetInstance())
        ui->RegisterTapHotkey("confirm", okButton.get(), this);

    // Must follow the creation of the controls above, as SetSelected uses the chooser, the name
    // and the empty-seat picture without checks. It also builds the level panel, hidden at first.
    SetSelected(noneButton.get());
    avatarChooser->SetEditable(true);
    SetEditable(true);
}

// ---- a seat ----

void MenuPlayerSettingView::SetAvatarNumber(Brask::Ptr<MenuPlayerSlot> seat, int number) {
    if (!seat)
        return;
    // Cleared first, so that a name typed for the seat edited before cannot keep SetDefaultName
    // from filling in this one's.
    nameTyped = false;
    editedSeat.AssignPtr(seat.get());
    // The seat is hidden while it is edited; SetSceneActive(false) shows it again by slotNumber.
    seat->SetVisible(false);
    avatarChooser->GetAvatar()->ClearAvatar();
    avatarChooser->ChangeColor(seat->GetAvatarColor());
    avatarChooser->SetGender(seat->gender);
    const Brask::String name = seat->GetAvatar()->GetLoginName();
    nameInput->SetText(name.c_str());
    // Only a non-empty name that the seat does not mark as a default counts as typed and is
    // protected from later colour changes. Otherwise the default name for the seat's colour and
    // gender is written.
    if (!name.isEmpty() && !seat->useDefaultName) {
        nameTyped = true;
        useDefaultName = false;
    } else {
        SetDefaultName(seat->GetAvatarColor(), avatarChooser->GetGender());
    }
    slotNumber = number;
    SetTypePlayer(seat->isAIA, seat->isAI0, seat->isAI1, seat->isAI2, seat->isEmpty);
    // SetTypePlayer also changes the chooser's level and sets its gender again, so the seat's own
    // gender and picture are put in after it.
    avatarChooser->SetGender(seat->gender);
    avatarChooser->SetAvatar(seat->GetAvatar());
}

// The first flag that is true wins, with the computer levels tested before the empty seat. With no
// flag set the seat is human.
void MenuPlayerSettingView::SetTypePlayer(bool isAIA, bool isAI0, bool isAI1, bool isAI2, bool isEmpty) {
    if (isAIA)
        SetSelected(trainingAIButton.get());
    else if (isAI0)
        SetSelected(aiLevel0Button.get());
    else if (isAI1)
        SetSelected(aiLevel1Button.get());
    else if (isAI2)
        SetSelected(aiLevel2Button.get());
    else if (isEmpty)
        SetSelected(noneButton.get());
    else
        SetSelected(humanButton.get());
}

void MenuPlayerSettingView::SetSelected(Button* button) {
    if (!button)
        return;
    // Leaving "nobody" needs a name again, because choosing it emptied the field. The old
    // selection is read from the glow, so this test must come before the glows are cleared.
    if (noneButton->HasVisualState(QOR::Component::Glowing) && button != noneButton.get())
        SetDefaultName(avatarChooser->GetColor(), avatarChooser->GetGender());
    // The second argument takes the state away when true: the glow is removed from the whole row,
    // then given to the one button.
    for (Button* each : TypeButtons())
        each->SetVisualState(QOR::Component::Glowing, true);
    button->SetVisualState(QOR::Component::Glowing, false);

    int level = -1;
    float divisor = 4;
    if (button == noneButton.get()) {
        noPlayerArea->SetVisible(true);
        avatarChooser->SetVisible(false);
        nameInput->SetVisible(false);
        nameInput->SetText("");
        nameTyped = false;
        useDefaultName = true;
    } else {
        noPlayerArea->SetVisible(false);
        avatarChooser->SetVisible(true);
        // Reads the glow just set above, so it cannot move before it. A human gives -1 and is
        // centred, as no level panel is shown beside the chooser.
        level = SelectedLevel();
        if (level < 0)
            divisor = 2;
        avatarChooser->aiNumber = level;
        avatarChooser->SetGender(avatarChooser->GetGender());
        nameInput->SetVisible(true);
    }
    AiLabelUpdate(level);
    const float width = contentArea->GetWidth();
    // In the wide window a computer's chooser is centred at 1833.33 / 4 = 458.33. The 800 wide
    // name field then ends at 858.33, just short of the level panel's left edge at 870.83. The
    // name follows the chooser's bottom, so callers must set the chooser's height on the page
    // before selecting.
    avatarChooser->SetPosition(width / divisor, avatarChooser->GetY());
    nameInput->SetPosition(width / divisor, avatarChooser->GetBottom() + 80);
}

Button* MenuPlayerSettingView::GetSelectedButton() const {
    for (Button* each : TypeButtons())
        if (each && each->HasVisualState(QOR::Component::Glowing))
            return each;
    return nullptr;
}

// Returns -1 for a human, for nobody and for no selection alike. Where human and nobody must be
// told apart, ApplyToSetup looks at noPlayerArea instead.
int MenuPlayerSettingView::SelectedLevel() const {
    const Button* selected = GetSelectedButton();
    if (selected == trainingAIButton.get())
        return kTrainingLevel;
    if (selected == aiLevel0Button.get())
        return 0;
    if (selected == aiLevel1Button.get())
        return 1;
    if (selected == aiLevel2Button.get())
        return 2;
    return -1;
}

void MenuPlayerSettingView::SetDisabledColors(const std::vector<Brask::Color>& colours) {
    avatarChooser->SetEnabledColors(colours, false);
}

// AcceptTap is given the opposite of editable throughout. OK is hidden as well when nothing may be
// edited.
void MenuPlayerSettingView::SetEditable(bool editable) {
    avatarChooser->SetEditable(editable);
    nameInput->AcceptTap(!editable);
    for (Button* each : TypeButtons())
        each->AcceptTap(!editable);
    okButton->SetVisible(editable);
    okButton->AcceptTap(!editable);
}

// ---- names ----

bool MenuPlayerSettingView::IsColor(const Brask::String& text) {
    Brask::Ptr<QOR::StringManager> common = CommonTexts();
    if (!common)
        return false;
    for (Brask::Color colour : kNamedColours) {
        const Brask::String name = Brask::Utils::GetColorAsString(colour);
        for (Brask::Gender gender : {Brask::GENDER_MALE, Brask::GENDER_FEMALE})
            if (text == common->Msg(name + "_ai", gender) || text == common->Msg(name, gender))
                return true;
    }
    return false;
}

void MenuPlayerSettingView::SetDefaultName(Brask::Color colour, Brask::Gender gender) {
    const Brask::String typed = nameInput->GetText();
    // A name is kept only if all four hold: it was typed, is not empty, is not a colour name and
    // is not flagged as default. "Anna" typed on a red seat survives a change to blue, while the
    // default name for red is replaced by that for blue.
    if (nameTyped && !typed.isEmpty() && !IsColor(typed) && !useDefaultName)
        return;
    nameInput->SetText(MenuPlayerSlot::DefaultName(colour, gender).c_str());
    // The flags are set after the text, so they end up right even if writing the text reports a
    // change. Clearing the chooser's mark ends the request that update acts on.
    nameTyped = false;
    useDefaultName = true;
    avatarChooser->changed = false;
}

// ---- the computer level panel ----

void MenuPlayerSettingView::AiLabelUpdate(int level) {
    // Built on first use and then kept; a level of -1 only hides it and leaves the old texts in
    // place.
    if (!aiInfoPanel) {
        aiInfoPanel = QOR::Area::Create3Patch("common/TipScroll.png", 0.33f, 0.34f);
        aiInfoPanel->SetSize(916.6666f, 611.1111f);
        aiInfoPanel->SetPivot(0.5f, 0.5f);
        aiInfoPanel->SetPosition(1329.1666f, 610);
        Brask::Ptr<QOR::Area> paper(QOR::Area::CreateImage("common/frames/beige_middle.png"));
        paper->SetBgType(QOR::Area::BgImage);
        paper->SetSize(aiInfoPanel->GetWidth() - 20, aiInfoPanel->GetHeight() - 20);
        paper->SetAlpha(102);
        aiInfoPanel->Add(paper, 0, 0);
    }
    if (level >= 0) {
        // The level forms the text keys: level 3 reads "ai3_title", "ai3_text" and "ai3_note".
        const Brask::String prefix = Brask::String::Format("ai%d", level);
        if (!aiTitleLabel) {
            aiTitleLabel = PanelLabel(*aiInfoPanel, Label::STYLE_AI_TITLE, 100, 30, 60);
            aiInfoPanel->Add(aiTitleLabel, 110, 100);
        }
        aiTitleLabel->SetText(Common(prefix + "_title").c_str());
        if (!aiTextLabel) {
            aiTextLabel = PanelLabel(*aiInfoPanel, Label::STYLE_AI_TEXT, 50, 130, 110);
            aiInfoPanel->Add(aiTextLabel, 110, 200);
        }
        aiTextLabel->SetText(Common(prefix + "_text").c_str());
        // The note is taken off on each change to a level and put back only for the training
        // opponent. The member still holds the label meanwhile, so it can be added again.
        if (aiNoteLabel)
            aiNoteLabel->RemoveFromParent();
        if (level == kTrainingLevel) {
            if (!aiNoteLabel)
                aiNoteLabel = PanelLabel(*aiInfoPanel, Label::STYLE_AI_NOTE, 50, 200, 300);
            aiNoteLabel->SetText(Common(prefix + "_note").c_str());
            aiInfoPanel->Add(aiNoteLabel, 110, 320);
        }
    }
    if (!aiInfoPanel->GetParent())
        contentArea->Add(aiInfoPanel, aiInfoPanel->GetX(), aiInfoPanel->GetY());
    aiInfoPanel->SetVisible(level != -1);
}

// ---- running ----

bool MenuPlayerSettingView::update(float ms) {
    // The chooser only raises a mark when something in it changes; the name is brought into line
    // here on the next frame.
    if (avatarChooser && avatarChooser->changed)
        SetDefaultName(avatarChooser->GetColor(), avatarChooser->GetGender());
    return BaseScene::update(ms);
}

bool MenuPlayerSettingView::OnBackButtonTapped() {
    // Closed, it stays on the stack over the set-up: the key is the set-up's.
    if (!active)
        return false;
    // Closes without ApplyToSetup, so the seat keeps the values it had before it was opened.
    SetSceneActive(false);
    return true;
}

void MenuPlayerSettingView::ApplyToSetup() {
    MenuGameSetting* setup = GetMainMenuScene();
    if (!setup)
        return;
    // The visible empty-seat picture means nobody was chosen. Level -1 goes out for both an empty
    // seat and a human, so the isEmpty argument is what separates them.
    if (noPlayerArea->IsVisible())
        setup->SetAvatarValues(slotNumber, "", Brask::COLOR_NONE, "", false, -1, true, avatarChooser->GetGender());
    else
        setup->SetAvatarValues(slotNumber, avatarChooser->GetAvatar()->GetAvatarFile(), avatarChooser->GetColor(),
                               nameInput->GetText(), useDefaultName, SelectedLevel(), false,
                               avatarChooser->GetGender());
    // The confirm key was bound to this view's OK on loading; from here it presses the set-up's
    // start button.
    if (QOR::UIManager* ui = QOR::UIManager::GetInstance())
        ui->RegisterTapHotkey("confirm", setup->GetStartButton(), setup);
}

bool MenuPlayerSettingView::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // The chooser gets the gesture first, so what it handles never reaches the buttons below.
    if (avatarChooser && avatarChooser->ProcessGesture(accepter, event)) {
        PlayClick();
        return true;
    }
    for (Button* each : TypeButtons()) {
        if (each && accepter == static_cast<Brask::GestureAccepter*>(each) && event &&
            event->Is(Brask::TapGestureEvent_ClassName)) {
            PlayClick();
            SetSelected(each);
            return true;
        }
    }
    // Closing by this way drops the edits, unlike OK.
    if (WantClose(accepter, event)) {
        PlayClick();
        SetSceneActive(false);
        return true;
    }
    if (okButton && accepter == static_cast<Brask::GestureAccepter*>(okButton.get()) && event &&
        event->Is(Brask::TapGestureEvent_ClassName)) {
        PlayClick();
        // The values must be handed over before closing: SetSceneActive lays the view out again
        // and selects a type anew, which would turn "nobody" into a human or a computer before it
        // was read.
        ApplyToSetup();
        SetSceneActive(false);
        return true;
    }
    if (nameInput && accepter == static_cast<Brask::GestureAccepter*>(nameInput.get()) && event &&
        event->Is(QOR::UIInputChangeEvent::CLASS_NAME)) {
        // An emptied field counts as wanting the default name, and the next colour, gender or type
        // change may fill it in. The event is still passed on to the base scene.
        nameTyped = !nameInput->GetText().isEmpty();
        useDefaultName = nameInput->GetText().isEmpty();
    }
    return BaseScene::ProcessGesture(accepter, event);
}

void MenuPlayerSettingView::SetSceneActive(bool value) {
    BaseScene::SetSceneActive(value);
    if (!value) {
        if (QOR::UIManager* ui = QOR::UIManager::GetInstance())
            ui->ClearFocused(nullptr, false);
        if (MenuGameSetting* setup = GetMainMenuScene())
            setup->GetPlayerByNumber(slotNumber)->SetVisible(true);
    }
    // In pass-and-play, seats 1 and 2 get the narrow 1100 by 850 form without a type choice, while
    // seats 3 and 4 get the wide 1833.33 by 1100 one. In a custom game the window is big for any
    // seat, but closing seat 1 or 2 applies the narrow arrangement within it.
    const bool wide = (value && vizStyle == SVSCustomGame) || slotNumber >= 3;
    const bool big = vizStyle == SVSCustomGame || slotNumber >= 3;
    const float width = big ? kWideWidth : kNarrowWidth;
    const float height = big ? kMenuPlayerSettingViewWindowHeight : kNarrowHeight;
    SetWindowSize(width, height);
    if (wide)
        LayoutWide(width);
    else
        LayoutNarrow();
    // Done after the layout, which has just moved the chooser to its new height.
    noPlayerArea->SetPosition(width * 0.5f, avatarChooser->GetY());
    // With its pivot in the middle, OK ends half its own height above the window's bottom.
    okButton->SetPosition(width * 0.5f, height - okButton->GetHeight());
    FitWindow();
}

// A new window shape changes only the scale and position; the arrangement inside and the selection
// stay.
void MenuPlayerSettingView::LayOut() {
    BaseScene::LayOut();
    FitWindow();
}

void MenuPlayerSettingView::FitWindow() {
    Window* shown = window.get();
    if (!shown)
        return;
    // The interface's scale, but never taller than the canvas: a low wide
    // window cut off the level buttons and OK.
    shown->SetAppropriateScale();
    const CIwFVec2 centre = HalfCanvas();
    SetWindowPosition(centre.x, centre.y);
}

void MenuPlayerSettingView::LayoutWide(float width) {
    const bool custom = vizStyle == SVSCustomGame;
    for (Button* each : {trainingAIButton.get(), aiLevel0Button.get(), aiLevel1Button.get(), aiLevel2Button.get(),
                         noneButton.get()}) {
        each->SetVisible(true);
        each->SetScaleXY(kWideButtonScale, kWideButtonScale);
    }
    humanButton->SetVisible(vizStyle == SVSPassAndPlay);
    background->SetBgType(QOR::Area::Bg3Patch);
    background->SetTexture("MenuScene/who_play_bg.png");
    background->SetPivot(0.5f, 0.5f);
    background->SetSize(994, 260);
    background->SetPosition(width * 0.5f, background->GetHeight() * 0.5f + 50);
    background->SetVisible(true);
    const float y = background->GetTop() + background->GetHeight() * 0.5f - 72;
    // A custom game shows five buttons, as the human is hidden, and pass-and-play six. Five are
    // 994 / 5 = 198.8 apart, from 519.1 to 1314.3. Six are 165.7 apart and shifted right by half a
    // step, from 502.5 to 1330.8. Both rows are centred on 916.67.
    const float spacing = background->GetWidth() / (custom ? 5.0f : 6.0f);
    const float x0 = background->GetX() + (vizStyle == SVSPassAndPlay ? spacing / 2 : 0);
    const float offsets[] = {-3, -2, -1, 0, 1, 2};
    const std::array<Button*, 6> row = TypeButtons();
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->SetPosition(x0 + offsets[i] * spacing, y);
    avatarChooser->SetPosition(avatarChooser->GetX(), background->GetBottom() + avatarChooser->GetHeight() * 0.5f + 10);
    // The selection is rebuilt from the chooser's level. SetSelected does not change that level
    // for "nobody", so an empty selection is not restored here; a level of -1 falls back to the
    // training opponent in a custom game and to the human otherwise.
    Button* selected = custom ? trainingAIButton.get() : humanButton.get();
    switch (avatarChooser->aiNumber) {
    case 0: selected = aiLevel0Button.get(); break;
    case 1: selected = aiLevel1Button.get(); break;
    case 2: selected = aiLevel2Button.get(); break;
    case kTrainingLevel: selected = trainingAIButton.get(); break;
    default: break;
    }
    // Comes last because it places the name field from the chooser's bottom, which was moved
    // above.
    SetSelected(selected);
}

// The form for a seat that has to be human: with the type buttons hidden, the human is selected
// here and the chooser moves up into the row's place.
void MenuPlayerSettingView::LayoutNarrow() {
    for (Button* each : TypeButtons())
        each->SetVisible(false);
    background->SetVisible(false);
    avatarChooser->SetPosition(avatarChooser->GetX(), avatarChooser->GetHeight() * 0.5f + 70);
    SetSelected(humanButton.get());
}

} // namespace VURN
