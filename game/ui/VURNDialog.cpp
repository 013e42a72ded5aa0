/*
 * Opens, closes, scales and places a dialog on the board, and gives it a title, a text, a card
 * picture and a close button. Show animates from the closed position to a size and place worked
 * out from the surface, its insets and the extent of the children, so size and children must be
 * set beforehand; Hide animates back. The shown flag ties the two together, so that the scene and
 * the session are told once per opening and once per closing. Gestures go to a waiting tutorial
 * first and only then to the close button.
 */
#include "VURNDialog.h"

#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameShortcuts.h"
#include "VURNLabel.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNReminder.h"
#include "VURNSounds.h"
#include "VURNTutorial.h"
#include "s3eScreenInsets.h"
#include "s3eSurface.h"

#include <algorithm>

namespace VURN {

const char* const Dialog::CLASS_NAME = "Dialog";

namespace {

constexpr float kShowSeconds = 0.6f;

// The surface in pixels: the game's screen when there is one (the same on
// a device), else the platform's surface. False when there is no surface
// to measure (a headless run may report a height of 0).
bool SurfaceSize(float& width, float& height) {
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    if (screen && screen->surfaceWidth > 0 && screen->surfaceHeight > 0) {
        width = (float)screen->surfaceWidth;
        height = (float)screen->surfaceHeight;
        return true;
    }
    width = (float)s3eSurfaceGetWidth();
    height = (float)s3eSurfaceGetHeight();
    return width > 0 && height > 0;
}

} // namespace

// Returns left, top, right and bottom in surface pixels. Negative values become 0 and each is
// capped at a quarter of its side, so two opposite insets never take more than half: on a height
// of 1080 an inset of 400 counts as 270.
std::array<unsigned, 4> GetSanitizedInsets() {
    const s3eScreenInsetsValues insets = s3eScreenInsetsGet().screenInsets;
    float width = 0, height = 0;
    if (!SurfaceSize(width, height))
        return {0, 0, 0, 0};
    const unsigned w4 = (unsigned)width / 4, h4 = (unsigned)height / 4;
    auto cut = [](int32 value, unsigned limit) { return std::min(value > 0 ? (unsigned)value : 0u, limit); };
    return {cut(insets.left, w4), cut(insets.top, h4), cut(insets.right, w4), cut(insets.bottom, h4)};
}

// Starts out closed, with scale 0 and invisible, so that the first Show has something to grow
// from. The close button is made here because Show and SetAcceptingEvents use it without a check.
Dialog::Dialog() : Window(false) {
    SetScaleXY(0, 0);
    SetDrawLayer(6);
    SetAnimLayer(6);
    SetPivot(0.5f, 0.5f);
    SetVisible(false);
    minimizeButton = new Button("GameScene/minimize.png", "GameScene/minimize_pushed.png");
    minimizeButton->SetSize(100, 100);
    Add(minimizeButton);
    for (float& margin : touchExtension)
        margin = 1024;
}

Dialog::~Dialog() = default;

bool Dialog::Is(const char* className) const { return className == CLASS_NAME || Window::Is(className); }

// Show and Hide both ask here, so the dialog shrinks towards the kind of place it grew from.
// Without a scene or a root area it stays where it is.
CIwFVec2 Dialog::GetClosedPosition() {
    GameScene* scene = GetVURNScene();
    if (!scene)
        return CIwFVec2(GetX(), GetY());
    // The dialog of the action being resolved grows out of that action's reminder.
    Player* zoomed = scene->GetZoomedPlayer();
    Reminder* reminder = zoomed ? zoomed->GetCurrentReminder() : nullptr;
    if (reminder && scene->GetDialogForCurrentUnresolvedAction().get() == this)
        return reminder->GetWorldPosOfCenter2();
    QOR::Component* root = scene->GetRootArea();
    return root ? root->GetWorldPosOfCenter2() : CIwFVec2(GetX(), GetY());
}

void Dialog::Show() {
    // Placed on every Show, since the width may have been changed after construction.
    minimizeButton->SetPosition(GetWidth() - 130, 30);
    // A dialog that is already open keeps its position, so showing it again animates from where it
    // stands.
    if (!shown) {
        const CIwFVec2 closed = GetClosedPosition();
        SetPosition(closed.x, closed.y);
    }
    SetAcceptingEvents();
    // The visibility, scale and position set between this call and the keyframe are the goal of
    // the 0.6 second animation.
    BeginAnimation();
    SetVisible(true);
    const float scale = CalculateScaleByScreenHeight();
    SetScaleXY(scale, scale);
    CenterDialog();
    AddAnimationKeyframe(kShowSeconds, Brask::AnimEaseType(1), Brask::AnimEaseType(1));
    GameScene* scene = GetVURNScene();
    // Entered only on the change from closed to open, which is why shown is set further down. A
    // repeated Show would otherwise register the dialog twice against the single removal in Hide.
    if (!shown) {
        if (scene)
            scene->SetCurrentlyShownDialog(this);
        GameSession* session = GetVURNGameSession();
        if (closedWithEsc && session)
            session->AddHideable(this);
    }
    SetAcceptingEvents();
    shown = true;
    if (scene)
        scene->ClearOpenedWindows(!closesZoomArea, this);
}

// Hiding a dialog that is not shown still animates and refreshes the session's look, but skips the
// deregistration.
void Dialog::Hide(bool removeWhenDone) {
    BeginAnimation();
    const CIwFVec2 closed = GetClosedPosition();
    SetPosition(closed.x, closed.y);
    SetScaleXY(0, 0);
    SetVisible(false);
    AddAnimationKeyframe(kShowSeconds, Brask::AnimEaseType(1), Brask::AnimEaseType(1));
    if (removeWhenDone)
        SetAnimationAutoRemoveCallback();
    GameScene* scene = GetVURNScene();
    GameSession* session = GetVURNGameSession();
    if (shown) {
        if (scene)
            scene->CloseShownDialog(this);
        if (closedWithEsc && session)
            session->RemoveHideable(this);
    }
    shown = false;
    // The game session's own refresh: it also puts back the tutorial's
    // pulsing and the thinking icons, which the reset of the board's look
    // alone would leave out.
    if (session)
        session->SetUI();
}

void Dialog::SetClosedWithEsc(bool closable) {
    closedWithEsc = closable;
    GameSession* session = GetVURNGameSession();
    // Withdrawn at once, because Hide checks the flag and would no longer remove the entry.
    // Switching the flag on registers nothing until the next opening.
    if (!closable && session)
        session->RemoveHideable(this);
}

// Show calls this, so an override that also prepares its own buttons has them ready at each
// opening; it should call this version too, for the close button and the dialog's own gestures.
void Dialog::SetAcceptingEvents() {
    SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    SetAcceptingEvent(Brask::SwipeGestureEvent_ClassName, false);
    SetAcceptingEvent(Brask::TouchGestureEvent_ClassName, false);
    AcceptDoubleTap(false);
    AcceptMouseover(false);
    minimizeButton->AcceptTap(false);
}

// Returns how far children stand out above the dialog, and the height of the whole block, at least
// 600. A dialog 600 high with a title from -152 and a button down to 650 gives 152 and 802.
std::array<float, 2> Dialog::GetDialogTopOffsetAndHeight() {
    float top = 0, bottom = GetHeight();
    for (const auto& child : GetChildren()) {
        top = std::min(top, child->GetTop());
        bottom = std::max(bottom, child->GetBottom());
    }
    return {-top, std::max(600.0f, bottom - top)};
}

float Dialog::CalculateScaleByScreenHeight() {
    if (fixedScale)
        return 1;
    float surfaceWidth = 0, surfaceHeight = 0;
    if (!SurfaceSize(surfaceWidth, surfaceHeight))
        return 1;
    const float content = GetDialogTopOffsetAndHeight()[1];
    const std::array<unsigned, 4> insets = GetSanitizedInsets();
    // Cannot wrap below zero, as the two insets together are at most half the height.
    const unsigned pixels = (unsigned)surfaceHeight - insets[1] - insets[3];
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    const float canvas = screen && screen->canvasHeight > 0 ? (float)(int)screen->canvasHeight : surfaceHeight;
    // The free height is converted from pixels to canvas units, less a margin of 160, but never
    // under 70 percent of the canvas. With 1080 for both and no insets it is 920, so at a UI scale
    // of 1 a block of 1000 is shown at 0.92 and one of 800 keeps 1.
    const float available = std::max((float)pixels / surfaceHeight * canvas - 160, 0.7f * canvas);
    const float u = GameUIScaling();
    const float scale = content * u > available ? available / content : u;
    return std::clamp(scale, 0.5f, 2.0f);
}

void Dialog::CenterDialog() {
    QOR::Component* parent = GetParent();
    if (!parent)
        return;
    float surfaceWidth = 0, surfaceHeight = 0;
    if (!SurfaceSize(surfaceWidth, surfaceHeight)) {
        // Nothing to measure the safe area by: the middle of the parent.
        SetPosition(parent->GetWidth() / 2, parent->GetHeight() / 2);
        return;
    }
    // Factors from surface pixels to the parent's units, in which everything below is reckoned.
    const float sx = parent->GetWidth() / surfaceWidth, sy = parent->GetHeight() / surfaceHeight;
    const std::array<unsigned, 4> insets = GetSanitizedInsets();
    GameScene* scene = GetVURNScene();
    const float sceneScale = scene ? scene->GetUIScaling() : 1.0f;
    const float left = sx * (float)insets[0], right = sx * (float)insets[2], bottom = sy * (float)insets[3];
    // The inset and the scene's info strip overlap at the top, so the larger one counts and not
    // their sum.
    const float top = std::max(sy * (float)insets[1], GameScene::INFO_HEIGHT * sceneScale);
    const float availableWidth = parent->GetWidth() - left - right;
    const float availableHeight = parent->GetHeight() - top - bottom;
    const std::array<float, 2> block = GetDialogTopOffsetAndHeight();
    const float s = CalculateScaleByScreenHeight();
    const float w = GetWidth() * s, h = block[1] * s;
    const CIwFVec2 pivot = GetPivot();
    // A pivot of 0.5 gives the middle of the free width; another pivot moves x by its share of the
    // scaled width.
    const float x = left + 0.5f * availableWidth + w * (pivot.x - 0.5f);
    // The block (the dialog and what stands out of it: its title above, a
    // button on its bottom edge) a third down the free height, or centred
    // when it is taller than the room. The pivot is a point of the block
    // less what stands out below the dialog: counted in, a button on the
    // bottom edge pushed the dialog down by its own overhang.
    float below = 0;
    for (const auto& child : GetChildren())
        below = std::max(below, child->GetBottom() - GetHeight());
    // With 1000 free and a block of 600 the top gap is 120. A block of 1200 gets -100 and so
    // overruns equally above and below.
    const float blockTop = availableHeight > h ? 0.3f * (availableHeight - h) : 0.5f * (availableHeight - h);
    // For the block of 152 and 802 with 50 standing out below, a middle pivot lies at 152 + 600 *
    // 0.5 = 452, the centre of the dialog itself.
    const float pivotInBlock = block[0] + (block[1] - block[0] - below) * pivot.y;
    SetPosition(x, top + blockTop + pivotInBlock * s);
}

bool Dialog::IsTapGesture(const Brask::GestureEvent* event) { return event && event->Is(Brask::TapGestureEvent_ClassName); }

// While the tutorial waits for a tap every gesture is swallowed, but only a tap moves it on.
bool Dialog::TutorialTakesGesture(const Brask::GestureEvent* event) {
    GameSession* session = GetVURNGameSession();
    Tutorial* tutorial = session ? session->GetTutorial() : nullptr;
    if (!tutorial || !tutorial->WaitsForTap())
        return false;
    if (IsTapGesture(event))
        session->TutorialTakesTap();
    return true;
}

// Any result other than 0 refuses the closing; without a session nothing is refused.
bool Dialog::TutorialRefusesClose() {
    GameSession* session = GetVURNGameSession();
    return session && session->TutorialCheckAction("close-dialog") != 0;
}

bool Dialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (TutorialTakesGesture(event))
        return true;
    if (target == minimizeButton.get() && IsTapGesture(event)) {
        // A refused tap still counts as handled. Apart from these cases only gestures aimed at the
        // dialog itself do; other children are reported as not handled.
        if (TutorialRefusesClose())
            return true;
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        minimizeButton->SetPushedWithReturnToState(Button::Normal, 400);
        Hide(false);
        return true;
    }
    return target == this;
}

// Uses the dialog's width, so the size has to be set first. The bar is centred over the dialog: at
// a width of 1400 it is 1800 wide and starts at -200, unless it is fitted to the text.
void Dialog::CreateTitle(const char* text, bool fitToText) {
    titleText = text ? text : "";
    Brask::Ptr<Label> title(new Label(text, 80, 80, Label::STYLE_DIALOG_TITLE, GetWidth() - 160, 100));
    // An earlier bar leaves the dialog: a kept child would still be drawn.
    if (titleBar)
        titleBar->RemoveFromParent();
    titleBar = QOR::Area::Create3Patch("GameScene/dialogs/title.png", 0.3333f, 0.6667f);
    float width = GetWidth() + 400;
    if (fitToText) {
        // The label has to be measured before its text width can set the bar's.
        title->CheckMinimalRealHeight();
        width = title->GetTextWidth() + 600;
    }
    titleBar->SetSize(width, 212);
    Add(titleBar);
    titleBar->SetY(-152);
    titleBar->SetX((GetWidth() - width) / 2);
    titleBar->SetDrawLayer(7);
    titleBar->SetAnimLayer(7);
    titleBar->Add(title);
    title->SetPosition((width - title->GetWidth()) / 2, (212 - title->GetHeight()) / 2);
}

void Dialog::ChangeCloseButtonImageToX() {
    minimizeButton->SetImages("common/close_frame.png", "common/close_frame_pushed.png", "");
    minimizeButton->SetNormal();
    closeImageIsX = true;
}

void Dialog::PutTextLabel(const Brask::String& text) {
    if (textLabel)
        textLabel->RemoveFromParent();
    // The bright player colours would not read on the light frame.
    Brask::String darkened = text;
    // Works on a copy, so the caller's text keeps its bright colours.
    Player::DarkenPlayerColors(darkened);
    textLabel = new Label(darkened.c_str(), 80, 80, Label::STYLE_BASIC, GetWidth() - 180, 50);
    textLabel->SetSize(textLabel->GetWidth(), GetHeight() - 160);
    textLabel->SetTextAutoresizing(true);
    textLabel->SetLinesOffset(17);
    Add(textLabel);
}

// Marks the linked owner state as closed; without a linked state nothing happens.
void Dialog::FinishOwnerState() {
    if (DialogOwnerState* owner = stateLink.get())
        owner->closed = true;
}

// Replaces the earlier picture. A null card just removes it, since ArrangeCardImage then returns
// at once.
void Dialog::SetCardImage(Brask::Ptr<MyCard> card, float x, float y, float height) {
    if (cardImage)
        cardImage->RemoveFromParent();
    cardImage = card;
    ArrangeCardImage(x, y, height);
}

void Dialog::ArrangeCardImage(float x, float y, float height) {
    if (!cardImage)
        return;
    // The big form has to be set before measuring, as the scale comes from its height: a card 800
    // high asked to be 600 gets 0.75. A height of 0 falls back to 1.
    cardImage->SetBig();
    const float scale = cardImage->GetHeight() > 0 ? height / cardImage->GetHeight() : 1.0f;
    cardImage->SetScaleXY(scale, scale);
    cardImage->SetFacing(QOR::Card::FACE_UP);
    Add(cardImage, x, y);
}

// Returns the new card so that the caller can set it up further. For null the earlier picture
// stays in place.
Brask::Ptr<MilitaryCard> Dialog::PlaceMilitaryCard(Military* military, float x, float y, float height) {
    if (!military)
        return nullptr;
    Brask::Ptr<MilitaryCard> card(new MilitaryCard(military));
    SetCardImage(Brask::Ptr<MyCard>(card.get()), x, y, height);
    return card;
}

void Dialog::PlaceCivilCard(Civil* civil, float x, float y, float height) {
    if (civil)
        SetCardImage(Brask::Ptr<MyCard>(new CivilCard(Brask::Ptr<Civil>(civil))), x, y, height);
}

void Dialog::UpdateCardImageByMilitryCard(MilitaryCard* card, float x, float y, float height) {
    if (!card || !card->GetMilitary())
        return;
    // A new card is built from the same model, so the one passed in stays where it is; its extra
    // text and pact colours are not part of the model's constructor argument and are carried over
    // by hand.
    Brask::Ptr<MilitaryCard> copy(new MilitaryCard(card->GetMilitary()));
    copy->SetExtraText(card->GetExtraText());
    copy->SetPactProperties(card->GetHolderColor(), card->GetSideAColor(), card->GetSideBColor());
    SetCardImage(Brask::Ptr<MyCard>(copy.get()), x, y, height);
}

Brask::Ptr<QOR::Area> Dialog::CreateLogStyleTextBox(const Brask::String& text, float width) {
    // The box is added without a position, so placing it is left to the caller.
    Brask::Ptr<QOR::Area> box = GameSession::CreateLogStyleTextBox(text, width, true, false, nullptr, 0);
    Add(box);
    return box;
}

} // namespace VURN
