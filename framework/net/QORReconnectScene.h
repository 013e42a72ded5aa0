#pragma once
// The overlay an online game shows while it waits for the server: a
// turning indicator while a sent event or a session load is awaited, and,
// when the connection is lost meanwhile, a panel with "Go to menu" and
// "Reconnect". While it waits it keeps touches from the scenes below.
// Wherever the player is online, a lost connection shows as a strip at
// the top with the connection's status and the same two buttons; the
// strip keeps nothing from the scenes below.
#include "BraskResource.h"
#include "IwColour.h"
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORScene.h"

namespace QOR {

class Game;

// The resource group of the overlay's pictures ("reconnectscene").
extern const Brask::ResourceGroup RG_RECONNECTSCENE;

// Everything the overlay shows; the game may change it before first use.
struct ReconnectSceneSetting {
    Brask::String title = "Connection problems";
    Brask::String message = "You were disconnected!";
    Brask::String reconnectCaption = "Reconnect";
    Brask::String menuCaption = "Go to menu";
    // Empty: the interface manager's default font.
    Brask::String titleFont;
    CIwColour titleColour{0, 0, 0, 255};
    Brask::String textFont;
    CIwColour messageColour{255, 255, 255, 255};
    CIwColour captionColour{255, 255, 255, 255};
    int32_t titleSize = 90;
    int32_t messageSize = 60;
    int32_t captionSize = 50;
    Brask::String panelImage = "common/window_bg.png";
    Area::BgType panelBgType = Area::BgImage;
    Brask::String buttonImage = "common/button.png";
    Brask::String connectingImage = "common/connecting.png";
    // The indicator's centre in the scene, and its size.
    float connectingX = 40;
    float connectingY = 40;
    float connectingWidth = 70;
    float connectingHeight = 70;
    // False leaves only the menu button, centred.
    bool showReconnectButton = true;
    // Milliseconds of frame time before the indicator shows; 0 at once.
    float connectingDelay = 0;
    // Milliseconds of frame time a wait for an event lasts without a
    // connection before the panel shows.
    float lostAfter = 10000;
};

class ReconnectScene : public Scene {
public:
    static const char* const CLASS_NAME; // "ReconnectScene"

    // Nothing is built before loadResources.
    ReconnectScene(Game& game, const ReconnectSceneSetting& settings);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool update(float ms) override;
    void loadResources() override;
    void releaseResources() override;
    // The buttons act on every gesture they take (taps and drags);
    // everything else is consumed while blocking.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // The key goes no further while the overlay is up, except when it is
    // up only for the lost-connection strip.
    bool OnBackButtonTapped() override;

    // The indicator at once, or when the delay has run out.
    void ShowConnecting();
    // The connection was lost: the panel while an event is awaited, else
    // the indicator goes away.
    void ShowInfo();
    // The strip with the connection's status (text as markup), built when
    // the resources are; HideLostConnection takes it away.
    void ShowLostConnection(const Brask::String& status);
    void HideLostConnection();
    bool IsLostConnectionShown() const { return statusStrip && statusStrip->IsVisible(); }
    bool IsInfoShown() const { return panel && panel->IsVisible(); }
    void SetWaitingForEvent();
    void SetWaitingForSessionLoad();
    // Blocking on (when allowed) or off for touch, tap, drag and swipe.
    void DisableBGGestures();
    void EnableBGGestures();
    bool InOnlineSession() const;

    void SetBlockingAllowed(bool allowed) { blockingAllowed = allowed; }
    bool IsBlocking() const { return blocking; }
    bool IsWaitingForEvent() const { return waitingForEvent; }
    bool IsWaitingForSessionLoad() const { return waitingForSessionLoad; }
    const ReconnectSceneSetting& GetSettings() const { return settings; }
    Area* GetPanel() const { return panel.get(); }
    Area* GetMenuButton() const { return menuButton.get(); }
    Area* GetReconnectButton() const { return reconnectButton.get(); }
    Area* GetConnectingIndicator() const { return connectingIndicator.get(); }
    BMLabel* GetTitleLabel() const { return titleLabel.get(); }
    BMLabel* GetMessageLabel() const { return messageLabel.get(); }
    Area* GetStatusStrip() const { return statusStrip.get(); }
    BMLabel* GetStatusLabel() const { return statusLabel.get(); }
    Area* GetStatusMenuButton() const { return statusMenuButton.get(); }
    Area* GetStatusReconnectButton() const { return statusReconnectButton.get(); }

private:
    void SetRootCatching(bool catching);
    Brask::Ptr<Area> MakeButton(Area& parent, const Brask::String& font, const Brask::String& caption, float x,
                                float y, Brask::Ptr<BMLabel>& label);
    void BuildStatusStrip(const Brask::String& font);
    void Reconnect();

    Game& game;
    bool blocking = false;
    bool blockingAllowed = true;
    ReconnectSceneSetting settings;
    Brask::Ptr<Area> panel;
    Brask::Ptr<BMLabel> titleLabel;
    Brask::Ptr<BMLabel> messageLabel;
    Brask::Ptr<Area> menuButton;
    Brask::Ptr<BMLabel> menuCaption;
    Brask::Ptr<Area> reconnectButton;
    Brask::Ptr<BMLabel> reconnectCaption;
    Brask::Ptr<Area> connectingIndicator;
    Brask::Ptr<Area> statusStrip;
    Brask::Ptr<BMLabel> statusLabel;
    Brask::Ptr<Area> statusMenuButton;
    Brask::Ptr<BMLabel> statusMenuCaption;
    Brask::Ptr<Area> statusReconnectButton;
    Brask::Ptr<BMLabel> statusReconnectCaption;
    bool waitingForEvent = false;
    bool waitingForSessionLoad = false;
    float connectingDelay = 0;
    float elapsed = 0;
    bool connectingPending = false;
};

} // namespace QOR
