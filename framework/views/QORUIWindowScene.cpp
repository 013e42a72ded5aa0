/*
 * Ties a scene to the closing of its window. loadResources puts the window into the root area,
 * opens it and registers for its close event; that event and the back button both end in
 * CloseScene, which hands the scene to the game for removal.
 */
#include "QORUIWindowScene.h"

#include "BraskBaseGame.h"
#include "QORUIManager.h"
#include "s3eDebug.h"

namespace QOR {

const char* const UIWindowScene::CLASS_NAME = "UIWindowScene";

UIWindowScene::UIWindowScene(UIWindow* shown, bool animatedOpen) : animated(animatedOpen), window(shown) {}

UIWindowScene::~UIWindowScene() { window = nullptr; }

bool UIWindowScene::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

void UIWindowScene::loadResources() {
    Scene::loadResources();
    if (!window) {
        IwTraceChannel("UI", "UIWindowScene: no window to show, the scene removes itself");
        CloseScene();
        return;
    }
    window->Enable();
    rootArea->Add(Brask::RefCountedPtr<Component>(window.get()));
    window->OpenWindow(animated);
    window->RegisterListener(UIWindowCloseEvent::CLASS_NAME, this);
}

void UIWindowScene::releaseResources() {
    if (UIManager* manager = UIManager::GetInstance())
        manager->ResetUIState(this);
}

bool UIWindowScene::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (window && event && event->Is(UIWindowCloseEvent::CLASS_NAME) &&
        sender == static_cast<Brask::GestureAccepter*>(window.get())) {
        CloseScene();
        return true;
    }
    return Scene::ProcessGesture(sender, event);
}

bool UIWindowScene::OnBackButtonTapped() {
    CloseScene();
    return true;
}

void UIWindowScene::CloseScene() {
    // Done first, so that a window closing later does not ask for a second removal. The close
    // event arrives at the start of CloseWindow, which still has work to do after this returns, so
    // the removal must not happen on the spot.
    if (window)
        window->RemoveListener(UIWindowCloseEvent::CLASS_NAME, this);
    if (Brask::BaseGame* game = Brask::GetGame())
        game->RemoveSceneSafely(this);
}

} // namespace QOR
