// The online profile window of another user: its settings in the current
// language and the operation that shows it over whatever runs.
#include "VURNGame.h"

#include "QORFriendList.h"
#include "QORUIWindowScene.h"
#include "VURNAvatar.h"
#include "VURNFriendList.h"
#include "VURNFriendSessionsWindow.h"
#include "VURNProfileWindow.h"

namespace VURN {

namespace {

constexpr float kProfileWidth = 1500;
constexpr float kProfileHeight = 1300;

} // namespace

void Game::InitProfileDetailSettings() {
    Brask::Ptr<QOR::StringManager> common = GetCommonTexts();
    auto text = [&common](const char* key) { return common ? common->Msg(key) : Brask::String(); };
    QOR::UIOnlineProfileWindow::Settings& settings = profileWindowSettings;
    settings.addFriendText = text("onlineprof_add_friend");
    settings.removeFriendText = text("onlineprof_remove_friend");
    settings.ignoreText = text("onlineprof_ignore");
    settings.unignoreText = text("onlineprof_unignore");
    settings.detailsText = text("onlineprof_details");
    settings.friendsText = text("onlineprof_friends");
    settings.loadingText = text("onlineprof_loading");
    settings.commonTexts = common;
    settings.achievementTexts = GetStringManager("achievementsStrings");
    settings.avatarMaker = fastdelegate::MakeDelegate(this, &Game::ProfileGenerateUserAvatar);
    // Through the game: the panel may be made anew while a window is open.
    settings.appIconMaker = fastdelegate::MakeDelegate(this, &Game::ProfileAppIcon);
}

Brask::Ptr<QOR::Area> Game::ProfileAppIcon(Brask::QORApp app) {
    return friendList ? friendList->CreateAppIcon(app) : nullptr;
}

Brask::Ptr<QOR::Component> Game::ProfileGenerateUserAvatar(Brask::OnlineAccount* account) {
    // The game's friend panel draws avatars in its own look.
    if (auto* panel = dynamic_cast<FriendList*>(friendList.get()))
        if (Brask::Ptr<QOR::Avatar> made = panel->ProfileGenerateUserAvatar(account))
            return Brask::Ptr<QOR::Component>(made.get());
    Brask::Ptr<Avatar> avatar(new Avatar());
    avatar->SetSize(Avatar::kSmallWidth, Avatar::kSmallHeight);
    if (account)
        avatar->LoadFromOnlineAccount(account, Brask::SessionId());
    return Brask::Ptr<QOR::Component>(avatar.get());
}

void Game::ShowProfileWindow(int userId) {
    // Filled when the friend panel is made; a window opened before that
    // takes the texts as they stand now.
    if (!profileWindowSettings.commonTexts)
        InitProfileDetailSettings();
    Brask::Ptr<VURNProfileWindow> window(new VURNProfileWindow(userId, profileWindowSettings));
    window->SetName("profileWindow");
    window->CreateComponents();
    window->removeOnClose = true;
    window->SetSize(kProfileWidth, kProfileHeight);
    window->SetUnmovableAndCentered();
    window->SetBackdrop(100, 100, 100, 100, true);
    window->closeOnTap = true;
    window->InitProfile();
    AddScene(new QOR::UIWindowScene(window.get(), false));
}

void Game::ShowFriendSessionsWindow(int userId, float width, float height) {
    Brask::Ptr<FriendSessionsWindow> window(new FriendSessionsWindow(userId));
    window->SetName("friendSessionsWindow");
    window->removeOnClose = true;
    window->SetUnmovableAndCentered();
    window->closeOnTap = true;
    window->SetBackdrop(100, 100, 100, 100, true);
    window->SetSize(width, height);
    AddScene(new QOR::UIWindowScene(window.get(), false));
}

} // namespace VURN
