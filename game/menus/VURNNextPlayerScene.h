#pragma once
// The pass-and-play hand-over screen: between the turns of two people who
// share the device it covers the board with black and a window naming the
// player whose turn comes, so that nobody sees the other's hand; the next
// player taps OK to reveal the board. A player given before the scene is
// loaded is shown once it is.
#include "QORScene.h"
#include "VURNAvatar.h"
#include "VURNButtonRound.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "VURNWindow.h"

namespace VURN {

class NextPlayerScene : public QOR::Scene {
public:
    static constexpr float kFadeSeconds = 0.4f;

    NextPlayerScene() = default;
    ~NextPlayerScene() override;

    // The black root (transparent until shown), the window with avatar,
    // text and OK button; then the pending player, if any.
    void loadResources() override;
    void releaseResources() override;
    // The hand-over never reports its input as paused.
    bool IsInputPaused() const override { return false; }
    // OK (not while loading) reveals the board and lets the session go on.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // The back key on the hand-over stays here: the board behind it waits
    // for the next player and must not open its pause menu for him.
    bool OnBackButtonTapped() override { return shown; }

    // Shows the hand-over for the player; a computer player covers nothing
    // and only sets the main scene playing again.
    void ShowNextPlayerScene(Player* player);
    // "next_player_turn" for the player, with colours readable on the window.
    Brask::String GetText(Player* player) const;
    // Disabled with the loading text while loading, else "ok" and tappable.
    void UpdateOKButton();
    // While the game behind still loads the screen cannot be dismissed.
    void SetLoadingMode(bool on);
    bool IsLoadingMode() const { return loadingMode; }
    bool IsShown() const { return shown; }
    Player* GetPendingPlayer() const { return pendingPlayer.get(); }
    Window* GetWindow() const { return window.get(); }
    Avatar* GetAvatar() const { return avatar.get(); }
    Label* GetTextLabel() const { return text.get(); }
    ButtonRound* GetOKButton() const { return okButton.get(); }
    // A leader card whose picture stands in for the player's avatar.
    Brask::String leaderId;

private:
    // The window hides, the black fades out and the session goes on.
    void Dismiss();

    // Under the window: the black that hides the board while shown.
    Brask::Ptr<QOR::Component> cover;
    Brask::Ptr<Window> window;
    Brask::Ptr<Avatar> avatar;
    bool shown = false;
    Brask::Ptr<Label> text;
    Brask::Ptr<Player> pendingPlayer;
    Brask::Ptr<ButtonRound> okButton;
    bool loadingMode = false;
};

} // namespace VURN
