#pragma once
// Another user's online profile: avatar, login and status, badges, the
// publisher's games he plays, achievements, finished and running online
// games, favourite speeds and numbers of players, with buttons to befriend
// or drop him, to ignore him and to open his account page. The form is the
// layout "ComponentsConf/online_profile.yaml"; the detail comes from the
// profile-details provider, relations from the relations provider and the
// status from the users cache. Main thread only.
#include "BraskBaseEvent.h"
#include "BraskDataModules.h"
#include "BraskOnlineAccount.h"
#include "FastDelegate.h"
#include "QORComponentsLoader.h"
#include "QORUIWindow.h"

#include <memory>
#include <vector>

namespace QOR {

struct BadgeInfo;
class LayoutBox;
class OnlineProfileDetail;
class StringManager;
class UIDropdownAdapter;
class UITextArea;
class UITextButton;
class UserRelations;
class UsersData;

class UIOnlineProfileWindow : public UIWindow, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "UIOnlineProfileWindow"
    static const char* const LAYOUT;     // "ComponentsConf/online_profile.yaml"
    // What a detail may put on screen at most: a server's longer lists are cut.
    static constexpr size_t kMaxBadges = 50;
    static constexpr size_t kMaxSuperBadges = 50;
    static constexpr size_t kMaxGames = 20;
    static constexpr size_t kMaxPlayerCounts = 20;
    static constexpr int kMaxPlayersInCount = 8;

    using AvatarMaker = fastdelegate::FastDelegate1<Brask::OnlineAccount*, Brask::Ptr<Component>>;
    using AppIconMaker = fastdelegate::FastDelegate1<Brask::QORApp, Brask::Ptr<Area>>;

    struct Settings {
        Brask::String addFriendText;
        Brask::String removeFriendText;
        Brask::String ignoreText;
        Brask::String unignoreText;
        Brask::String detailsText;
        Brask::String friendsText; // carried, not shown
        Brask::String loadingText;
        // Drawn over the last achievement's picture; may be empty.
        Brask::String achievementFrameImage = "achievements/img_frame.png";
        Brask::Ptr<StringManager> commonTexts;
        Brask::Ptr<StringManager> achievementTexts;
        AvatarMaker avatarMaker;
        AppIconMaker appIconMaker;
    };

    UIOnlineProfileWindow(int userId, const Settings& settings);
    ~UIOnlineProfileWindow() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The window's size, the layout laid out again, then the positions.
    // The ignore button keeps what the last update decided.
    void SetSize(float width, float height) override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;

    // Only details of the shown user count.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;
    virtual void CreateExtraComponents() {}
    virtual void UpdateData();
    virtual Brask::String GetSpeedText() { return Brask::String(); }
    // None: badges show as plain pictures.
    virtual Brask::Ptr<UIDropdownAdapter> GetBadgeAdapter(const BadgeInfo&) { return nullptr; }

    void CreateComponents();
    // A fresh detail answers at once; otherwise the server is asked.
    void InitProfile();
    // Also disables the friend and "more" buttons while shown.
    void ShowLoading(bool show);
    void UpdateComponentPositions(float width, float height);

    static Brask::String GetBadgesPath(const Brask::String& name);
    Brask::String GetGameLocalization(Brask::QORApp app) const;
    Brask::String GetThisGameLocalization() const;
    // 48 high; the entries' icons from the right end leftwards.
    static Brask::Ptr<Component> CreatePlayersCountComponent(const std::vector<int32_t>& counts);

    int GetUserId() const { return userId; }
    bool IsFriendFlag() const { return isFriend; }
    bool IsIgnoredFlag() const { return isIgnored; }
    const OnlineProfileDetail* GetDetail() const { return detail; }
    Component* GetPart(const char* name) const { return loader.GetComponent(name); }
    UITextArea* GetLoadingLabel() const { return loadingLabel.get(); }
    Component* GetAvatar() const { return avatar.get(); }
    Brask::OnlineAccount* GetAccount() const { return account.get(); }

protected:
    // The signed-in user's own profile shows neither relation button.
    bool IsOwnProfile() const;
    bool IsButton(Brask::GestureAccepter* accepter, const Brask::Ptr<UITextButton>& button) const;
    // "accountUrl" only when it is a web address (http or https).
    void OpenAccountPage();
    Component* MakeBadge(const BadgeInfo& badge);
    void FillBadges();
    void FillGames();
    void FillAchievements();
    void FillFavourites();

    int userId;
    bool isFriend = false;
    bool isIgnored = false;
    Settings settings;
    Brask::Ptr<Brask::DataProvider> detailsProvider;
    Brask::Ptr<UsersData> usersData;
    Brask::Ptr<UserRelations> relations;
    Brask::Ptr<Brask::OnlineAccount> account;
    const OnlineProfileDetail* detail = nullptr;
    ComponentsLoader loader;
    Brask::Ptr<Area> veil;
    Brask::Ptr<Component> avatar;
    Brask::Ptr<Area> currentGameIcon;
    Brask::Ptr<Component> playersCount;
    Brask::Ptr<Area> lastAchievementImage;
    Brask::Ptr<UITextArea> loadingLabel;

    Brask::Ptr<UITextButton> friendBtn;
    Brask::Ptr<UITextButton> ignoreBtn;
    Brask::Ptr<UITextButton> moreBtn;
    Brask::Ptr<UITextArea> loginLbl;
    Brask::Ptr<UITextArea> statusLbl;
    Brask::Ptr<UITextArea> gameTitle;
    Brask::Ptr<Area> iconArea;
    Brask::Ptr<UITextArea> achValue;
    Brask::Ptr<UITextArea> achLastLbl;
    Brask::Ptr<UITextArea> achLastVal;
    Brask::Ptr<UITextArea> finishedVal;
    Brask::Ptr<UITextArea> playingVal;
    Brask::Ptr<UITextArea> favSpeedLbl;
    Brask::Ptr<UITextArea> favSpeedVal;
    Brask::Ptr<UITextArea> plrNumLbl;
};

} // namespace QOR
