// The connection overlay's look and texts, what a lost connection tells the
// player where it is, and why a connection failed in the player's words.
#include "VURNGame.h"

#include "BraskNetClient.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORUIWindowScene.h"
#include "VURNSpectatorWindow.h"

namespace VURN {

namespace {

// The overlay's indicator keeps clear of the pause button in the top left.
constexpr int kIndicatorFromRight = 140;
constexpr float kIndicatorY = 40;
constexpr float kIndicatorDelayMs = 1000;
const CIwColour kDarkBrown(0x33, 0x1D, 0x0B, 0xFF);
const CIwColour kParchment(0xEC, 0xDD, 0xC0, 0xFF);

// A match at the very start has index 0, so the test must include zero.
bool Contains(const Brask::String& text, const char* part) { return text.indexOf(part) >= 0; }

} // namespace

void Game::SetUpReconnectOverlay() {
    QOR::ReconnectSceneSetting& look = GetReconnectSettings();
    // The cast keeps the subtraction signed, so a canvas narrower than the margin gives a negative
    // x instead of wrapping. A width of 1280 gives 1140. Without a virtual screen connectingX
    // keeps the value it had.
    if (const Brask::VirtualScreen* screen = GetVirtualScreen())
        look.connectingX = float((int)screen->canvasWidth - kIndicatorFromRight);
    look.connectingY = kIndicatorY;
    look.buttonImage = "common/button_debug.png";
    look.panelImage = "common/frames/fancy_window.png";
    look.panelBgType = QOR::Area::Bg9Patch;
    look.connectingDelay = kIndicatorDelayMs;
    look.titleColour = kDarkBrown;
    look.messageColour = kDarkBrown;
    look.captionColour = kParchment;
}

void Game::LocalizeReconnectSettings(QOR::ReconnectSceneSetting& settings) {
    Brask::Ptr<QOR::StringManager> texts = GetCommonTexts();
    // Without the common texts the settings keep whatever strings they already hold.
    if (!texts)
        return;
    auto commonText = [&](const char* key) { return texts->GetText(key); };
    settings.title = commonText("reconnect_title");
    settings.message = commonText("reconnect_message");
    settings.reconnectCaption = commonText("reconnect_button");
    settings.menuCaption = commonText("reconnect_menu");
}

// Picks one text key from the cause, state and message. The certificate test comes first, so it
// wins even when the state is also a client error. A status that matches no branch keeps the
// server-down key, and without the common texts the caller gets the bare key.
Brask::String Game::ConnectionProblemText(const Brask::NetClientStatus& status) {
    using S = Brask::NetClientStatus;
    const char* key = "err_reason_server_down";
    if (status.cause == S::CAUSE_CERTIFICATE_UNTRUSTED || Contains(status.message, "certificate"))
        key = "err_reason_untrusted_certificate";
    else if (status.cause == S::CAUSE_SERVER_UNREACHABLE)
        key = "err_reason_server_down";
    else if (status.state == S::FAILED_CLIENT_ERROR || status.state == S::CONNECTING_CLIENT_OFFLINE)
        key = "err_reason_network";
    Brask::Ptr<QOR::StringManager> texts = GetCommonTexts();
    return texts ? texts->GetText(key) : Brask::String(key);
}

// Watching counts as being online too: when the base class says no, an open spectator window among
// the scenes is enough.
bool Game::IsPlayerOnline() {
    if (QOR::Game::IsPlayerOnline())
        return true;
    for (unsigned i = 0; i < GetScenesCount(); ++i) {
        Brask::BaseScene* scene = GetScene(i);
        // The class check has to come before the static_cast, which verifies nothing itself.
        if (scene && scene->Is(QOR::UIWindowScene::CLASS_NAME))
            if (QOR::UIWindow* window = static_cast<QOR::UIWindowScene*>(scene)->GetWindow())
                if (window->Is(SpectatorWindow::CLASS_NAME))
                    return true;
    }
    return false;
}

Brask::String Game::LostConnectionText(const Brask::NetClientStatus& status) {
    Brask::Ptr<QOR::StringManager> texts = GetCommonTexts();
    if (!texts)
        return QOR::Game::LostConnectionText(status);
    auto commonText = [&](const char* key) { return texts->GetText(key); };
    const int64_t now = Brask::Utils::GetTimeSinceEpochMS();
    // A retry time still ahead wins over the failure states below. The milliseconds left are
    // rounded up to whole seconds: 2000 gives 2, 2001 gives 3, and 1 gives 1, so the countdown
    // does not show 0.
    if (status.time > now)
        return GetCommonTexts()->Msg("connection_lost_next_try", int((status.time - now + 999) / 1000));
    using S = Brask::NetClientStatus;
    if (status.state == S::FAILED_CLIENT_ERROR || status.state == S::FAILED_SERVER_ERROR ||
        status.state == S::FAILED_CONNECTION_REFUSED || Contains(status.message, "certificate"))
        return commonText("connection_lost") + " " + ConnectionProblemText(status);
    // This comparison depends on the order of the state enumerators: that state and those valued
    // above it get the plain text, unless handled above. Lower ones fall through to the
    // reconnecting text.
    if (status.state >= S::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT)
        return commonText("connection_lost");
    return commonText("connection_lost_reconnecting");
}

} // namespace VURN
