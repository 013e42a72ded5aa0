#include "VURNPauseScene.h"

#include "BraskGestureEvent.h"

namespace VURN {

const char* const PauseScene::CLASS_NAME = "PauseScene";

PauseScene::PauseScene() = default;
PauseScene::~PauseScene() = default;

bool PauseScene::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

void PauseScene::loadResources() {
    QOR::Scene::loadResources();
    if (!rootArea)
        return;
    pauseButton = new Button("GameScene/menu_button.png");
    pauseButton->SetSize(99, 112);
    pauseButton->AcceptTap(false);
    rootArea->Add(pauseButton, rootArea->GetRight() - pauseButton->GetWidth(), 0);

    menuLayer = new QOR::Component();
    menuLayer->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    menuLayer->SetVisible(false);
    rootArea->Add(menuLayer);
    // Behind the menu: the board dimmed, and no gesture reaches it.
    dimBackground = new QOR::Area(0, 0, 0, 160);
    dimBackground->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    dimBackground->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    menuLayer->Add(dimBackground);
}

void PauseScene::ShowPauseMenu() {
    if (menuLayer)
        menuLayer->SetVisible(true);
}

void PauseScene::HidePauseMenu() {
    if (menuLayer)
        menuLayer->SetVisible(false);
}

} // namespace VURN
