/*
 * Adds the game's own buttons, pictures and analytics to the framework's profile window.
 * UpdateData gives the ignore button one of three meanings, and ProcessGesture must read the same
 * flags to act on a tap the way the caption promised. Taps are reported before the framework
 * handles them. Without a game object the window keeps working and just reports nothing.
 */
#include "VURNProfileWindow.h"

#include "QOROnlineProfileDetail.h"
#include "QORStringManager.h"
#include "QORUIEvents.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNBadgeAdapter.h"
#include "VURNGame.h"
#include "VURNGameSession.h"

namespace VURN {

VURNProfileWindow::VURNProfileWindow(int userId, const Settings& settings)
    : QOR::UIOnlineProfileWindow(userId, settings) {}

VURNProfileWindow::~VURNProfileWindow() = default;

void VURNProfileWindow::OpenWindow(bool animated) {
    if (Game* game = GetVURNGame())
        game->GetAnalytics().ProfileOpen(userId);
    QOR::UIWindow::OpenWindow(animated);
}

void VURNProfileWindow::CloseWindow(bool animated) {
    if (Game* game = GetVURNGame())
        game->GetAnalytics().ProfileClose();
    QOR::UIWindow::CloseWindow(animated);
}

void VURNProfileWindow::UpdateData() {
    // The base refreshes first, so the caption and visibility set below have the last word. The
    // own profile keeps what the base did.
    QOR::UIOnlineProfileWindow::UpdateData();
    if (!ignoreBtn || IsOwnProfile())
        return;
    ignoreBtn->SetVisible(true);
    ignoreBtn->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    // Friendship is tested before ignoring, so a friend's button always offers spectating. Without
    // the common texts the raw key is shown.
    if (isFriend)
        ignoreBtn->SetText(settings.commonTexts ? settings.commonTexts->Msg("spec_btn").c_str() : "spec_btn");
    else
        ignoreBtn->SetText(isIgnored ? settings.unignoreText.c_str() : settings.ignoreText.c_str());
}

bool VURNProfileWindow::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event || !event->Is(QOR::UIButtonEvent::CLASS_NAME))
        return QOR::UIOnlineProfileWindow::ProcessGesture(accepter, event);
    Game* game = GetVURNGame();
    Analytics* analytics = game ? &game->GetAnalytics() : nullptr;
    // The flags still describe the state before the tap, so a tap while isFriend is set means
    // removal. Reporting after the base call could read a flag that has already changed.
    if (IsButton(accepter, friendBtn) && analytics) {
        if (isFriend)
            analytics->ProfileRemoveFriend();
        else
            analytics->ProfileAddFriend();
    } else if (IsButton(accepter, ignoreBtn) && analytics) {
        // A friend who is not ignored produces no report here, because the button then opens the
        // sessions.
        if (isIgnored)
            analytics->ProfileRemoveIgnore();
        else if (!isFriend)
            analytics->ProfileIgnore();
    } else if (IsButton(accepter, moreBtn) && analytics && detail) {
        analytics->ProfileMore();
    }
    // Returning true ends the handling here even when there is no game; passed on, the tap would
    // reach the base as one on its ignore button.
    if (isFriend && IsButton(accepter, ignoreBtn)) {
        if (game)
            game->ShowFriendSessionsWindow(userId, panel->GetWidth(), GetHeight());
        return true;
    }
    return QOR::UIOnlineProfileWindow::ProcessGesture(accepter, event);
}

// Returns an empty text unless the details and account are loaded, the account's game is this one
// and the speed field is visible.
Brask::String VURNProfileWindow::GetSpeedText() {
    Game* game = GetVURNGame();
    if (!game || !detail || !account || account->gameId != int32_t(game->GetGameID()) || !favSpeedVal ||
        !favSpeedVal->IsVisible())
        return Brask::String();
    Brask::String text;
    for (size_t i = 0; i < detail->favoriteSpeeds.size(); ++i) {
        const char* key = GameSession::GetLocKeyFromSpeed(GameSession::GetSpeedFromString(detail->favoriteSpeeds[i]));
        // Dividers go between pictures, not around them: two speeds give picture, divider,
        // picture, and none give an empty text.
        if (i > 0)
            text.Append("<n/><img src='Friendlist/profile_speed_divider_light.png' h='120' /><n/>");
        text = text + "<img src='settings/" + key + ".png' h='120' />";
    }
    return text;
}

Brask::Ptr<QOR::UIDropdownAdapter> VURNProfileWindow::GetBadgeAdapter(const QOR::BadgeInfo& badge) {
    return Brask::Ptr<QOR::UIDropdownAdapter>(new BadgeAdapter(badge));
}

} // namespace VURN
