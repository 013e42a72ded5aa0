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
    const float u = GetUIScaling();
    decisionMenu->SetScaleXY(u, u);
    decisionMenu->SetLayersToAll(7);
    GameSession* session = Session();
    const float share = session && session->IsTutorial() ? 0.65f : 0.5f;
    const float x = (rootArea->GetWidth() - decisionMenu->GetWidth() * u) / 2;
    const float y = (rootArea->GetHeight() - decisionMenu->GetHeight() * u) * share;
    decisionMenu->SetPosition(x, y);
    // Taps beside the menu still reach it, never the board behind it.
    for (float& margin : decisionMenu->touchExtension)
        margin = 2048;
    decisionMenu->SetGenericUI();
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
