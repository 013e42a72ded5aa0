// The replay window that the spectate controls, the pause menu and the
// end-of-game dialog open over the board.
#include "VURNGameSession.h"

#include "BraskVirtualScreen.h"
#include "VURNComponentsLoader.h"
#include "VURNGame.h"
#include "VURNReplayWindow.h"

namespace VURN {

// Returns null without a parent; otherwise the window comes back already added to the parent and
// opened. Without a running game it still opens, with no texts, a scale of 1 and no backdrop size
// set.
Brask::Ptr<ReplayWindow> GameSession::ShowSpectateReplayWindow(QOR::Area* parent) {
    if (!parent)
        return nullptr;
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    const std::vector<Brask::Ptr<Brask::BaseEvent>> events = GetEventSaver().GetEvents();
    Brask::Ptr<ReplayWindow> window(
        new ReplayWindow(new ComponentsLoader(), common.get(), events, GetPlayersCount(), GetRound()));
    window->SetName("replayWindow");
    window->removeOnClose = true;
    window->closeOnTap = true;
    window->SetDrawLayerToAll(8);
    window->SetAnimLayerToAll(8);
    const float scale = game ? game->GetUIScaling() : 1.0f;
    window->SetScaleXY(scale, scale);
    // The canvas size is divided by the scale because the window that carries the backdrop is
    // itself scaled: a canvas width of 1000 at scale 2 gives 500 units, which are drawn 1000 wide
    // again.
    if (const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr)
        window->SetBackdropSize(screen->canvasWidth / scale, screen->canvasHeight / scale);
    window->SetBackdrop(20, 20, 20, 50, true);
    window->SetUnmovableAndCentered();
    parent->Add(Brask::Ptr<QOR::Component>(window.get()));
    window->SetSize(parent->GetWidth(), 650);
    window->OpenWindow(true);
    return window;
}

} // namespace VURN
