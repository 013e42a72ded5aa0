// The decision menu: the question asked in the middle of the board before an
// action is sent (which discount card, how many stages, ...).
#include "VURNGameScene.h"
#include "VURNGameSession.h"

namespace VURN {

void GameScene::ShowDecisionMenu() {
    if (!decisionMenu || !rootArea)
        return;
    rootArea->Add(decisionMenu);
    decisionMenu->ArrangeAndShow(true);
    decisionMenu->SetLayersToAll(7);
    PlaceDecisionMenu();
    // Taps beside the menu still reach it, never the board behind it.
    for (float& margin : decisionMenu->touchExtension)
        margin = 2048;
    decisionMenu->SetGenericUI();
}

// At the interface scale, centred across the board; in the tutorial lower
// down. Laid out again when the screen changes shape.
void GameScene::PlaceDecisionMenu() {
    if (!decisionMenu || !rootArea)
        return;
    const float u = GetUIScaling();
    decisionMenu->SetScaleXY(u, u);
    GameSession* session = Session();
    const float share = session && session->IsTutorial() ? 0.65f : 0.5f;
    const float x = (rootArea->GetWidth() - decisionMenu->GetWidth() * u) / 2;
    const float y = (rootArea->GetHeight() - decisionMenu->GetHeight() * u) * share;
    decisionMenu->SetPosition(x, y);
}

void GameScene::HideDecisionMenu() {
    if (!decisionMenu)
        return;
    decisionMenu->RemoveFromParent();
    decisionMenu = nullptr;
    if (GameSession* session = Session())
        session->SetUI();
}

} // namespace VURN
