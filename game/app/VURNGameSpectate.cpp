// Opening the code input for watching an online game.
#include "VURNGame.h"

#include "BraskVirtualScreen.h"
#include "QORScene.h"
#include "VURNSpectateInputWindow.h"

namespace VURN {

// Null comes back when the current scene is no QOR::Scene or has no root area. Otherwise the
// window becomes a child of that root area, not a scene of its own like the profile window.
Brask::Ptr<SpectateInputWindow> Game::ShowSpectateInputWindow() {
    Brask::Ptr<Brask::BaseScene> current = getCurrentScene();
    QOR::Scene* scene = current && current->Is(QOR::Scene::CLASS_NAME) ? static_cast<QOR::Scene*>(current.get())
                                                                      : nullptr;
    if (!scene || !scene->GetRootArea())
        return nullptr;
    const float scale = GetUIScaling();
    const Brask::VirtualScreen* screen = GetVirtualScreen();
    Brask::Ptr<SpectateInputWindow> window(new SpectateInputWindow());
    window->SetName("spectateInput");
    window->AcceptTouch(false);
    window->removeOnClose = true;
    window->closeOnTap = true;
    window->SetDrawLayerToAll(8);
    window->SetAnimLayerToAll(8);
    // The window's own scale enlarges its backdrop too, so the canvas size is divided by it first:
    // at scale 1.25 a canvas 2048 wide gives 1638.4, which is drawn 2048 wide again.
    if (screen)
        window->SetBackdropSize(screen->canvasWidth / scale, screen->canvasHeight / scale);
    window->SetBackdrop(20, 20, 20, 50, true);
    window->SetUnmovableAndCentered();
    scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(window.get()));
    window->SetSize(1500, 750);
    window->SetScaleXY(scale, scale);
    window->OpenWindow(true);
    return window;
}

} // namespace VURN
