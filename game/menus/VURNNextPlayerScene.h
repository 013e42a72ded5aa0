#pragma once
// The pass-and-play hand-over screen: between the turns of two people who
// share the device it covers the board and names the player whose turn
// comes. Here: which player it shows, whether it is shown, the leader
// picture a reloaded game asks for and the loading mode; a player given
// before the scene is loaded is shown once it is.
#include "QORScene.h"
#include "VURNPlayer.h"

namespace VURN {

class NextPlayerScene : public QOR::Scene {
public:
    NextPlayerScene() = default;
    ~NextPlayerScene() override = default;

    void loadResources() override;
    // Shows the hand-over for the player; a computer player covers nothing.
    void ShowNextPlayerScene(Player* player);
    // While the game behind still loads the screen cannot be dismissed.
    void SetLoadingMode(bool on) { loadingMode = on; }
    bool IsLoadingMode() const { return loadingMode; }
    bool IsShown() const { return shown; }
    // The player shown, or waiting to be shown once the scene is loaded.
    Player* GetShownPlayer() const { return shownPlayer.get(); }
    Player* GetPendingPlayer() const { return pendingPlayer.get(); }
    // A leader card whose picture stands in for the player's avatar.
    Brask::String leaderId;

private:
    bool loaded = false;
    bool shown = false;
    bool loadingMode = false;
    Brask::Ptr<Player> pendingPlayer;
    Brask::Ptr<Player> shownPlayer;
};

} // namespace VURN
