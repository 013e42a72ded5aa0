/*
 * Runs a first-in, first-out queue of popups, one on screen at a time. AddComponent queues a box
 * and, when nothing is shown or blocked, hands the front one to ShowComponent, which scripts the
 * animation and calls NextPopupHandle to start the hide timer and drop the box. The timer calls
 * OnComponentHidden, which tells the listeners, detaches the popup and shows the next box.
 * AllowShowPopup holds this chain back through a counter.
 */
#include "QORPopupScene.h"

#include "BraskBaseGame.h"
#include "BraskGameSession.h"
#include "BraskSoundSystem.h"
#include "BraskVirtualScreen.h"
#include "QORGame.h"

#include <algorithm>

namespace QOR {

const char* const PopupDataProvider::CLASS_NAME = "PopupDataProvider";
const char* const PopupTapedEvent::CLASS_NAME = "PopupTapedEvent";
const char* const PopupHiddenEvent::CLASS_NAME = "PopupHiddenEvent";
const char* const PopupScene::CLASS_NAME = "PopupScene";

// Addresses are compared, not text, so a caller has to pass CLASS_NAME itself; an equal string
// stored elsewhere need not match.
bool PopupDataProvider::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataProvider::Is(className);
}

bool PopupTapedEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

bool PopupHiddenEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

PopupScene::PopupScene() : provider(new PopupDataProvider()) {
    hideTimer.callback = fastdelegate::MakeDelegate(this, &PopupScene::OnComponentHidden);
}

PopupScene::~PopupScene() = default;

bool PopupScene::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

bool PopupScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (currentPopup && accepter == static_cast<Brask::GestureAccepter*>(currentPopup.get())) {
        Brask::Ptr<PopupTapedEvent> tapped(new PopupTapedEvent(currentConfig));
        provider->InvokeListeners(tapped.get());
    }
    return Scene::ProcessGesture(accepter, event);
}

void PopupScene::AddComponent(Brask::Ptr<Component> popup, int displayTimeMs, const Brask::String& soundName,
                              Brask::Config* config) {
    if (!popup)
        return;
    popup->AcceptTap(false);
    // New boxes join at the back and the front one is shown, so popups queued during a block keep
    // their order. The box stays in the queue while ShowComponent works on the reference to it.
    queue.push_back({popup, displayTimeMs, soundName, Brask::Ptr<Brask::Config>(config)});
    if (!currentPopup && blockCounter == 0)
        ShowComponent(queue.front());
}

void PopupScene::ShowComponent(PopupBox& box) {
    currentPopup = box.component;
    currentConfig = box.config;

    // A popup about the session the player is in says nothing new.
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::GameSession> session = game ? game->getGameSession() : nullptr;
    if (currentConfig && currentConfig->HasScalar("sessionID") && session &&
        int32_t(session->GetSessionId()) == (*currentConfig)["sessionID"].AsInt()) {
        // The box has to leave the queue first: OnComponentHidden shows the front box, and with
        // this one still there it would come straight back here without end. The pop destroys
        // `box`, so nothing may read it afterwards.
        NextPopupHandle(float(box.displayTime));
        OnComponentHidden();
        return;
    }

    if (rootArea)
        rootArea->Add(currentPopup);
    if (box.displayTime <= 0)
        box.displayTime = 1000;
    const int displayTime = box.displayTime;
    const Brask::String sound = box.soundName;

    Game* qorGame = GetQORGame();
    float u = qorGame ? qorGame->GetUIScaling() : 1.0f;
    Component& popup = *currentPopup;
    if (qorGame)
        u = PlaceClearOfFriendPanel(*qorGame, popup, u);
    // Where the notice rests when no dialog's title is in its way.
    placedY = popup.GetY();
    // Values are written first and then fixed by a keyframe, so the order of these calls is the
    // script: flat, full size, hold, then flat and transparent. The delay is in seconds: a display
    // time of 2500 gives 2.5.
    popup.SetScaleXY(u, 0.01f);
    popup.BeginAnimation();
    popup.SetScaleXY(u, u);
    popup.AddAnimationKeyframe(Component::ANIM_DURATION, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    popup.AddAnimationDelay(float(displayTime) / 1000.0f);
    popup.AddAnimationKeyframe(Component::ANIM_DURATION, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    popup.SetScaleXY(u, 0.01f);
    popup.SetAlpha(0);
    popup.AddAnimationKeyframe(Component::ANIM_DURATION, Brask::AnimEaseType(0), Brask::AnimEaseType(0));

    if (!sound.isEmpty()) {
        float volume = -1;
        if (currentConfig && currentConfig->HasKey("volume"))
            volume = (*currentConfig)["volume"].AsFloat();
        if (Brask::SoundSystem* sounds = Brask::SoundSystem::GetInstance())
            sounds->GetPlayer().Play(sound, false, 0, 0, volume, false, nullptr);
    }
    // `box` is the queue's front: it goes here.
    NextPopupHandle(float(displayTime));
}

float PopupScene::PlaceClearOfFriendPanel(Game& game, Component& popup, float scale) {
    // A notice of the panel's own (a friend request sent) lay under or over
    // the open panel: it takes the middle of the width the panel leaves,
    // smaller where that is narrower than the notice, its top edge kept.
    constexpr float kGap = 20;
    const Brask::VirtualScreen* screen = game.GetVirtualScreen();
    float panelLeft = 0, panelRight = 0;
    if (!screen || !game.FriendPanelSpan(panelLeft, panelRight))
        return scale;
    const float width = screen->canvasWidth;
    // The wider side of the panel is used. On a canvas 1000 wide, a panel from 600 to 1000 leaves
    // 0 to 600, so room is 560 after the gaps; a notice 700 wide at scale 1 is then fitted at 0.8.
    const bool panelOnRight = panelLeft > width - panelRight;
    const float freeLeft = panelOnRight ? 0.0f : std::max(panelRight, 0.0f);
    const float freeRight = panelOnRight ? std::min(panelLeft, width) : width;
    const float room = freeRight - freeLeft - 2 * kGap;
    if (room <= 0 || popup.GetWidth() <= 0)
        return scale;
    const float fitted = std::min(scale, room / popup.GetWidth());
    const CIwFVec2 pivot = popup.GetPivot();
    // The position is that of the pivot, so the top edge is worked out at the old scale and the
    // pivot put back at the new one. With pivot 0.5, height 100 and y 100, the top is 50, and a
    // scale going from 1 to 0.8 gives y 90.
    const float top = popup.GetY() - pivot.y * popup.GetHeight() * scale;
    const float left = (freeLeft + freeRight - popup.GetWidth() * fitted) * 0.5f;
    popup.SetPosition(left + pivot.x * popup.GetWidth() * fitted, top + pivot.y * popup.GetHeight() * fitted);
    return fitted;
}

bool PopupScene::update(float dt) {
    if (currentPopup) {
        Game* game = GetQORGame();
        // placedY goes in rather than the current y, so one frame's shift does not feed into the
        // next.
        const float y = game ? game->PopupCentreY(*currentPopup, placedY) : placedY;
        if (y != currentPopup->GetY())
            currentPopup->SetY(y);
    }
    return Scene::update(dt);
}

void PopupScene::NextPopupHandle(float displayTimeMs) {
    // The extra second leaves time for growing and shrinking around the hold: 2500 runs for 3500.
    hideTimer.duration = displayTimeMs + 1000.0f;
    hideTimer.Reset();
    hideTimer.Start();
    if (!queue.empty())
        queue.pop_front();
}

void PopupScene::OnComponentHidden() {
    // Listeners are told while currentPopup is still set, so the size and position getters still
    // answer for it, and a popup they add is only queued; the check at the end can then show it.
    Brask::Ptr<PopupHiddenEvent> hidden(new PopupHiddenEvent(currentConfig));
    provider->InvokeListeners(hidden.get());
    if (currentPopup) {
        currentPopup->SafeRemoveFromParent();
        currentPopup = nullptr;
    }
    if (blockCounter == 0 && !queue.empty())
        ShowComponent(queue.front());
}

// Blocks nest: after two calls with false it takes two with true before the next popup can show.
void PopupScene::AllowShowPopup(bool allow) {
    if (!allow)
        ++blockCounter;
    else if (blockCounter > 0)
        --blockCounter;
    if (blockCounter == 0 && !queue.empty())
        OnComponentHidden();
}

CIwFVec2 PopupScene::GetPopupSize() const {
    return currentPopup ? CIwFVec2(currentPopup->GetWidth(), currentPopup->GetHeight()) : CIwFVec2(0, 0);
}

CIwFVec2 PopupScene::GetPopupWorldPosOfCenter2() const {
    return currentPopup ? currentPopup->GetWorldPosOfCenter2() : CIwFVec2(0, 0);
}

} // namespace QOR
