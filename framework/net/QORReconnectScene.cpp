/*
 * Builds the overlay's panel, strip and turning indicator, and switches between them.
 * loadResources creates all three once the root area exists; the Show and Hide calls afterwards
 * change little more than visibility, and without the built parts they have nothing to show. Two
 * waiting flags steer the rest: both bring blocking with them and hold back the back key, and the
 * one for events makes ShowInfo raise the panel. ProcessGesture tests the four buttons before
 * anything else and leads to the game's QuitGame or ReconnectNow, while update counts frame time
 * for a delayed indicator.
 */
#include "QORReconnectScene.h"

#include "BraskGestureEvent.h"
#include "BraskNetClient.h"
#include "BraskResourceManager.h"
#include "QOREventSession.h"
#include "QORGame.h"
#include "QORUIManager.h"

#include <cstring>
#include <numbers>

namespace QOR {

const char* const ReconnectScene::CLASS_NAME = "ReconnectScene";
// External linkage despite the const, because the header declares it extern.
const Brask::ResourceGroup RG_RECONNECTSCENE("reconnectscene");

namespace {

// Taken as left edges, the button positions are symmetrical: 50 to 450 and 550 to 950 on a panel
// 1000 wide. A change to one width or x means reworking the others.
constexpr float kPanelWidth = 1000;
constexpr float kPanelHeight = 700;
constexpr float kButtonWidth = 400;
constexpr float kButtonHeight = 115;
constexpr float kButtonBottomGap = 190;
constexpr float kMenuButtonX = 50;
constexpr float kReconnectButtonX = 550;
// The strip of a lost connection: the status over the two buttons.
constexpr float kStripWidth = 1400;
constexpr float kStripHeight = 260;
constexpr float kStripTop = 20;
constexpr float kStripButtonY = 125;

// SetRootCatching switches these four together, so a gesture added here is both blocked and
// released.
const char* const kBlockedGestures[] = {Brask::TouchGestureEvent_ClassName, Brask::TapGestureEvent_ClassName,
                                        Brask::DragGestureEvent_ClassName, Brask::SwipeGestureEvent_ClassName};

Brask::String FontOrDefault(const Brask::String& font) {
    if (!font.isEmpty())
        return font;
    // Without a manager, or without a default font in it, the result is an empty string, which
    // callers pass on as the font name.
    UIManager* manager = UIManager::GetInstance();
    return manager && manager->GetDefaultFont() ? Brask::String(manager->GetDefaultFont()) : Brask::String();
}

// A centred single-line label whose text shrinks to fit.
Brask::Ptr<BMLabel> OverlayLabel(const Brask::String& font, float x, float y, float width, float height,
                                 const Brask::String& text, const CIwColour& colour, int size) {
    Brask::Ptr<BMLabel> label(new BMLabel(font.c_str(), x, y, width, height, text.c_str(), false));
    // With the pivot in the middle, x and y name the label's centre and not its corner.
    label->SetPivot(0.5f, 0.5f);
    label->SetFontSize2Scale(size);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetColor(colour);
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    label->SetTextAutoresizing(true);
    return label;
}

} // namespace

// The settings are copied, so a later change to the game's own set does not reach this scene. The
// game is held by reference and must outlive it.
ReconnectScene::ReconnectScene(Game& game, const ReconnectSceneSetting& settings) : game(game), settings(settings) {}

// Compares addresses, not text: CLASS_NAME itself matches here, while an equal string stored
// elsewhere is left to Scene::Is.
bool ReconnectScene::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

void ReconnectScene::SetRootCatching(bool catching) {
    // There may be no root before loading. A wait set that early keeps its flag, and loadResources
    // applies the blocking then.
    if (!rootArea)
        return;
    // False is the value that makes an area catch a gesture; MakeButton passes it too for the taps
    // and drags its buttons take. Hence the negation.
    for (const char* name : kBlockedGestures)
        rootArea->SetAcceptingEvent(name, !catching);
}

void ReconnectScene::DisableBGGestures() {
    // When blocking is not allowed this leaves the current state alone; it does not lift blocking
    // that is already on.
    if (!blockingAllowed)
        return;
    blocking = true;
    SetRootCatching(true);
}

void ReconnectScene::EnableBGGestures() {
    // The waiting flags stay as they are, so gestures can pass while a wait still counts for
    // ShowInfo and the back key.
    blocking = false;
    SetRootCatching(false);
}

void ReconnectScene::SetWaitingForEvent() {
    DisableBGGestures();
    // Set even when blocking is not allowed. No method of this class clears it, so it holds for
    // the rest of the scene's life.
    waitingForEvent = true;
}

void ReconnectScene::SetWaitingForSessionLoad() {
    DisableBGGestures();
    waitingForSessionLoad = true;
}

Brask::Ptr<Area> ReconnectScene::MakeButton(Area& parent, const Brask::String& font, const Brask::String& caption,
                                            float x, float y, Brask::Ptr<BMLabel>& label) {
    Brask::Ptr<Area> button(new Area(settings.buttonImage.c_str(), Area::BgImage));
    button->SetSize(kButtonWidth, kButtonHeight);
    button->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    button->SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    // Parent and caller both end up holding the button through pointers made from the raw one,
    // which relies on the count being kept in the object itself.
    parent.Add(Brask::Ptr<Component>(button.get()), x, y);
    // The caption is 340 wide in the 400 wide button, leaving 30 on each side, and its centre lies
    // at y 47.5 instead of the exact middle, 57.5.
    label = OverlayLabel(font, kButtonWidth / 2, kButtonHeight / 2 - 10, kButtonWidth - 60, kButtonHeight, caption,
                         settings.captionColour, settings.captionSize);
    button->Add(Brask::Ptr<Component>(label.get()));
    return button;
}

void ReconnectScene::loadResources() {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    // Made current before any area names a picture. The end of the method sets the default group,
    // not whichever group was current before.
    if (resources)
        resources->SetCurrentGroup(RG_RECONNECTSCENE);
    Scene::loadResources();
    if (rootArea) {
        // Repeats the blocking for a wait that was set before the root existed.
        if (waitingForEvent || waitingForSessionLoad)
            DisableBGGestures();
        const Brask::String titleFont = FontOrDefault(settings.titleFont);
        const Brask::String textFont = FontOrDefault(settings.textFont);

        panel = new Area(settings.panelImage.c_str(), Area::BgImage);
        panel->SetBgType(settings.panelBgType);
        panel->SetSize(kPanelWidth, kPanelHeight);
        panel->SetPivot(0.5f, 0.5f);
        rootArea->Add(Brask::Ptr<Component>(panel.get()), rootArea->GetWidth() / 2, rootArea->GetHeight() / 2);
        panel->SetDrawLayer(7);
        panel->SetAnimLayer(7);
        const float scale = game.GetUIScaling();
        panel->SetScaleXY(scale, scale);

        titleLabel = OverlayLabel(titleFont, kPanelWidth / 2, 100, 800, 100, settings.title, settings.titleColour,
                                  settings.titleSize);
        panel->Add(Brask::Ptr<Component>(titleLabel.get()));
        // The message shrinks to fit as the other labels do: at its set size
        // a translated message ("The connection to the game server was
        // lost.") runs out of the panel on both sides.
        messageLabel = OverlayLabel(textFont, kPanelWidth / 2, 300, 900, 130, settings.message,
                                    settings.messageColour, settings.messageSize);
        panel->Add(Brask::Ptr<Component>(messageLabel.get()));

        // 700 - 190 gives 510; with a height of 115 the buttons end at 625, 75 short of the
        // panel's edge.
        const float buttonY = panel->GetHeight() - kButtonBottomGap;
        menuButton = MakeButton(*panel, textFont, settings.menuCaption, kMenuButtonX, buttonY, menuCaption);
        if (!settings.showReconnectButton)
            menuButton->CenterX();
        // Built even when it is not wanted and then hidden, so the pointer is set after loading
        // whatever the settings say.
        reconnectButton =
            MakeButton(*panel, textFont, settings.reconnectCaption, kReconnectButtonX, buttonY, reconnectCaption);
        reconnectButton->SetVisible(settings.showReconnectButton);
        // Stays hidden until ShowInfo finds an event being awaited.
        panel->SetVisible(false);
        BuildStatusStrip(textFont);

        // On the root, not the panel, so the panel's scale leaves it alone.
        connectingIndicator = new Area(settings.connectingImage.c_str(), Area::BgImage);
        connectingIndicator->SetSize(settings.connectingWidth, settings.connectingHeight);
        connectingIndicator->SetPivot(0.5f, 0.5f);
        rootArea->Add(Brask::Ptr<Component>(connectingIndicator.get()), settings.connectingX, settings.connectingY);
        connectingIndicator->SetVisible(true);
        // One full turn every 4 seconds, without end.
        connectingIndicator->BeginAnimation();
        // Two half turns of 2 seconds each. The last angle, minus a full turn, looks the same as
        // the starting one, so the repeat shows no jump.
        connectingIndicator->SetAngle(-std::numbers::pi_v<float>);
        connectingIndicator->AddAnimationKeyframe(2.0f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        connectingIndicator->SetAngle(-2 * std::numbers::pi_v<float>);
        connectingIndicator->AddAnimationKeyframe(2.0f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
        connectingIndicator->SetAnimationRepeatCount(Component::ANIM_ANGLE_HASH, 0);

        connectingDelay = settings.connectingDelay;
        // With a delay the indicator stays hidden until ShowConnecting starts the count and update
        // finishes it.
        connectingIndicator->SetVisible(connectingDelay == 0);
        elapsed = 0;
    }
    if (resources)
        resources->SetCurrentGroup(Brask::RG_DEFAULT);
}

void ReconnectScene::BuildStatusStrip(const Brask::String& font) {
    statusStrip = new Area(settings.panelImage.c_str(), Area::BgImage);
    statusStrip->SetBgType(settings.panelBgType);
    statusStrip->SetSize(kStripWidth, kStripHeight);
    // The pivot is at the middle of the top edge, so kStripTop is the distance from the root's top
    // to the strip.
    statusStrip->SetPivot(0.5f, 0);
    rootArea->Add(Brask::Ptr<Component>(statusStrip.get()), rootArea->GetWidth() / 2, kStripTop);
    statusStrip->SetDrawLayer(7);
    statusStrip->SetAnimLayer(7);
    const float scale = game.GetUIScaling();
    statusStrip->SetScaleXY(scale, scale);
    // Centre 70 and height 90 put the text between 25 and 115, just above the buttons at 125. It
    // stays empty until ShowLostConnection fills it.
    statusLabel = OverlayLabel(font, kStripWidth / 2, 70, kStripWidth - 80, 90, Brask::String(),
                               settings.messageColour, settings.captionSize);
    statusStrip->Add(Brask::Ptr<Component>(statusLabel.get()));
    const float middle = kStripWidth / 2;
    // The middle is 700, so the buttons start at 280 and 720: the first ends at 680 and a gap of
    // 40 remains.
    statusMenuButton = MakeButton(*statusStrip, font, settings.menuCaption, middle - kButtonWidth - 20,
                                  kStripButtonY, statusMenuCaption);
    if (!settings.showReconnectButton)
        statusMenuButton->CenterX();
    statusReconnectButton = MakeButton(*statusStrip, font, settings.reconnectCaption, middle + 20, kStripButtonY,
                                       statusReconnectCaption);
    statusReconnectButton->SetVisible(settings.showReconnectButton);
    statusStrip->SetVisible(false);
}

void ReconnectScene::ShowLostConnection(const Brask::String& status) {
    // Before loading the status is dropped, not remembered, so the caller has to pass it again
    // later.
    if (!statusStrip)
        return;
    // An unchanged status leaves the label untouched, so repeated calls with the same text do not
    // set it anew.
    if (std::strcmp(statusLabel->GetText(), status.c_str()) != 0)
        statusLabel->SetText(status.c_str());
    statusStrip->SetVisible(true);
}

void ReconnectScene::HideLostConnection() {
    if (statusStrip)
        statusStrip->SetVisible(false);
}

bool ReconnectScene::OnBackButtonTapped() {
    // Up only for the lost-connection strip, the game below goes on, and
    // its back key with it.
    if (!waitingForEvent && !waitingForSessionLoad && statusStrip && statusStrip->IsVisible())
        return false;
    return true;
}

void ReconnectScene::releaseResources() {
    if (UIManager* manager = UIManager::GetInstance())
        manager->ResetUIState(this);
}

bool ReconnectScene::update(float ms) {
    // Counts once ShowConnecting has asked. The test is strict: with a delay of 1000 and frames of
    // 100 ms, the tenth frame reaches 1000 and shows nothing, the eleventh does. The request stays
    // pending until ShowInfo.
    if (connectingPending && connectingDelay > 0) {
        elapsed += ms;
        if (elapsed > connectingDelay) {
            elapsed = 0;
            if (connectingIndicator)
                connectingIndicator->SetVisible(true);
        }
    }
    return Scene::update(ms);
}

void ReconnectScene::ShowConnecting() {
    // Does not reset elapsed, so asking again during the delay does not postpone the indicator.
    if (connectingDelay > 0)
        connectingPending = true;
    else if (connectingIndicator)
        connectingIndicator->SetVisible(true);
}

void ReconnectScene::ShowInfo() {
    // Cancels a delayed indicator too; otherwise update could bring it back over the panel.
    connectingPending = false;
    elapsed = 0;
    if (connectingIndicator)
        connectingIndicator->SetVisible(false);
    if (waitingForEvent) {
        if (panel)
            panel->SetVisible(true);
        // The panel has the same two buttons, so the strip would repeat them.
        HideLostConnection();
        DisableBGGestures();
        return;
    }
    // Reached when no event is awaited. It ends the session-load wait but leaves blocking as it
    // was.
    waitingForSessionLoad = false;
}

bool ReconnectScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // The null check matters: before loading the button pointers are null as well, and a null
    // accepter would match them and quit the game.
    if (accepter && (accepter == menuButton.get() || accepter == statusMenuButton.get())) {
        game.QuitGame(); // removes this scene at once
        // Nothing between QuitGame and this return may touch a member, as the scene may already be
        // gone.
        return true;
    }
    if (accepter && (accepter == reconnectButton.get() || accepter == statusReconnectButton.get())) {
        // Shown at once, without the configured delay, as direct feedback to the tap.
        if (connectingIndicator)
            connectingIndicator->SetVisible(true);
        if (panel)
            panel->SetVisible(false);
        HideLostConnection();
        Reconnect();
        return true;
    }
    // Tested after the buttons, since blocking would otherwise swallow their taps too.
    if (blocking)
        return true;
    return Scene::ProcessGesture(accepter, event);
}

void ReconnectScene::Reconnect() { game.ReconnectNow(); }

bool ReconnectScene::InOnlineSession() const {
    Brask::Ptr<EventSession> session = GetEventSession();
    // No session at all counts as not online.
    return session && session->IsOnline();
}

} // namespace QOR
