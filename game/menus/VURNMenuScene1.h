#pragma once
// The main menu: three pages side by side on a strip three screens wide
// (profile page on the left, the title with the round menu buttons in the
// middle, the extras on the right) over a layered landscape that moves with
// parallax when the page changes. From here a game against the computer, a
// pass-and-play game or the tutorial starts, a saved game is continued, and
// the exit question is asked.
#include "BraskDataModules.h"
#include "BraskHttpRequest.h"
#include "BraskNetClientStatus.h"
#include "QORAccordion.h"
#include "QORArea.h"
#include "QORMoreGamesWindow.h"
#include "QORScene.h"
#include "QORStringManager.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNProfileSceneRules.h"

#include <initializer_list>
#include <map>
#include <vector>

namespace Brask {
class ResParticleLib;
}
namespace QOR {
class LoadScene;
class NotifCircle;
}

namespace VURN {

class AchievSyncDialog;
class Avatar;
class Button;
class ButtonProfiles;
class ButtonRound;
class ConfirmDialog;
class ConnectedAccountsDialog;
class UpdateNewsWindow;
class ExitDialog;
class MenuGameSetting;
class ProfileScene;
class SimplePopupMessage;
class SettingsScene;
class StatisticsScene;
class CreditsScene;
class Web;
class Window;

class MenuScene1 : public QOR::Scene, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "MenuScene1"
    // The marker file of the seen invitation to log in online.
    static const char* const ONLINE_INFO_MARKER; // "onNotCheck.txt"

    // The texts of the not-implemented notice.
    enum NotImplMsgType : int32_t {
        NIM_INTERNET = 0,
        NIM_SOON = 1,
        NIM_NOT_IN_VERSION = 2,
        NIM_NO_ACCOUNT = 3,
        NIM_OLD_VERSION = 4,
    };

    // The opener: a new menu (the caller takes the reference).
    static Brask::Ptr<MenuScene1> Create();
    ~MenuScene1() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Builds the background, the three pages, the dialogs' holders, then
    // lays everything out twice.
    void loadResources() override;
    // The profile views from the active profile, the status line.
    bool update(float dt) override;
    void Resume() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool OnBackButtonTapped() override;
    // The exit dialog's "confirm" key.
    int ProcessKeyboardEvent(s3eKeyboardEvent* event) override;
    // The back key while the profile creation without cancel shows.
    bool ProcessKeyEvent(s3eKeyboardEvent event) override;
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;

    // Opens the profile screen in a style (made on first use).
    void SetProfile(ProfileVisualizationStyle style);
    // The login warning mark and the new achievements' count.
    void UpdateNotifications();
    void CreateDebugButtons();
    // The landscape, the pages and the dialogs for the root's shape, the
    // page shown staying in view.
    void LayOut() override;
    // The pages for another interface scale on the same shape, the page
    // shown staying in view.
    void Resize(float scale);

    // ---- layout ----
    void ResizeMobilesLayout(float scale);
    void SetMobilesLayout();
    void SetProfileComponents();
    // The avatar's place and scale on the main page: left of the round
    // buttons, shrunk and moved on a low canvas so that the picture and the
    // name plate fit between the title and the page arrows.
    void PlaceAvatarOnMainPage();
    void ResizeProfileHolder();
    void ResetAvatarIcons(float duration, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    void MoveAvatarRankToProfile(float duration, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);
    void MoveAvatarStatusToProfile(float duration, Brask::AnimEaseType easeIn, Brask::AnimEaseType easeOut);

    // ---- background ----
    void AddBgPicture(const Brask::String& name, float x, float y, float w, float h, float factor);
    void AddBgSpine(const Brask::String& name, const Brask::String& folder, float skeletonScale,
                    const Brask::String& animation, float x, float y, float w, float h, float factor,
                    float timeScale);
    void AddBgParticle(Brask::ResParticleLib* lib, const Brask::String& effect, float x, float y, float w, float h,
                       float factor, float scale);
    void AddBgMaskedParticle(Brask::ResParticleLib* lib, const Brask::String& effect, float x, float y, float w,
                             float h, const Brask::String& maskName, float maskX, float maskY, float maskW,
                             float maskH, float factor, float scale);

    // ---- navigation and actions ----
    void MoveLeft();
    void MoveRight();
    bool MainMenuTap(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event, ButtonRound* item);
    // Offers to continue the autosave of a game type (0 pass and play, 1
    // against the computer, 3 tutorial), else opens the set-up.
    void DialogLoadLastGame(int type);
    void ShowGameSettings();
    void StartGameOverAnalytics();
    void ToOnline();
    bool IsOffline() const;
    void ShowNotImplementedMessage(NotImplMsgType type);
    // The menu's message window with the "common" text of `key`.
    void ShowNotice(const char* key);
    bool ShouldShowOnlineInfoNotif() const;
    // The background's big pictures (the atlas page, the layers and masks),
    // which start-up decodes ahead while the splash is up.
    static std::vector<Brask::String> LargeBackgroundPictures();
    static void SetOnlineInfoNotifAsSeen();
    void SetSettingsNotif(int count);
    // After a profile change: the statistics scene of the old profile leaves
    // the scene stack at the end of the frame; the next tap builds a new one.
    void OnProfileChanged();
    void SwitchToChallenges();
    void ShowExitDialog();
    // Shows the what's-new window when the shipped news are newer than the
    // version last seen.
    void CheckUpdateNews();
    // The developer window listing the saved games; made and put on the
    // scene stack on first use.
    void ShowLoadWindow();
    QOR::LoadScene* GetLoadWindow() const { return debugLoadScene.get(); }

    // ---- read by tests and the lead's wiring ----
    int GetCurrentPage() const { return currentPage; }
    QOR::Area* GetPageStrip() const { return pageStrip.get(); }
    QOR::Area* GetTitleImage() const { return titleImage.get(); }
    QOR::Area* GetMainPage() const { return mainPage.get(); }
    QOR::Accordion* GetAccordion() const { return accordion.get(); }
    ButtonRound* GetLocalGameButton() const { return localGameButton.get(); }
    ButtonRound* GetCustomGameButton() const { return customGameButton.get(); }
    ButtonRound* GetChallengesButton() const { return challengesButton.get(); }
    ButtonRound* GetTutorialButton() const { return tutorialButton.get(); }
    ButtonRound* GetPassAndPlayButton() const { return passAndPlayButton.get(); }
    ButtonRound* GetOnlineGameButton() const { return onlineGameButton.get(); }
    Avatar* GetAvatar() const { return avatar.get(); }
    QOR::UITextArea* GetVersionLabel() const { return versionLabel.get(); }
    QOR::Area* GetProfileHolder() const { return profileHolder.get(); }
    QOR::UITextArea* GetStatusLabel() const { return statusLabel.get(); }
    QOR::UITextButton* GetTapToLoginButton() const { return tapToLoginButton.get(); }
    QOR::Area* GetLoginWarningMark() const { return loginWarningMark.get(); }
    Button* GetToProfileButton() const { return toProfileButton.get(); }
    Button* GetToExtrasButton() const { return toExtrasButton.get(); }
    Button* GetProfileBackButton() const { return profileBackButton.get(); }
    Button* GetExtrasBackButton() const { return extrasBackButton.get(); }
    Button* GetSettingsButton() const { return settingsButton.get(); }
    ButtonProfiles* GetProfilesButton() const { return profilesButton.get(); }
    ButtonRound* GetAchievementsButton() const { return achievementsButton.get(); }
    ButtonRound* GetLeaderboardButton() const { return leaderboardButton.get(); }
    ButtonRound* GetStatisticsButton() const { return statisticsButton.get(); }
    Window* GetExtrasWindow() const { return extrasWindow.get(); }
    ButtonRound* GetRulesButton() const { return rulesButton.get(); }
    ButtonRound* GetCreditsButton() const { return creditsButton.get(); }
    ButtonRound* GetNewsButton() const { return newsButton.get(); }
    ButtonRound* GetRateUsButton() const { return rateUsButton.get(); }
    ButtonRound* GetPrivacyButton() const { return privacyButton.get(); }
    // The links to the makers' pages: chat, social pages, web site, account.
    std::vector<QOR::Area*> GetLinkIcons() const {
        return {discordIcon.get(), facebookIcon.get(), twitterIcon.get(), makerIcon.get(), accountLogo.get()};
    }
    // The platform's game-centre icon; null without a game centre.
    QOR::Area* GetSocialServiceIcon() const { return socialServiceIcon.get(); }
    // developer tools
    ButtonRound* GetBugReportButton() const { return bugReportButton.get(); }
    SimplePopupMessage* GetPopupMessage() const { return popupMessage.get(); }
    ConfirmDialog* GetLoadGameDialog() const { return loadGameDialog.get(); }
    ConfirmDialog* GetCancelAdvancedDialog() const { return cancelAdvancedDialog.get(); }
    ExitDialog* GetExitDialog() const { return exitDialog.get(); }
    MenuGameSetting* GetGameSettingScene() const { return gameSettingScene.get(); }
    ProfileScene* GetProfileScene() const { return profileScene.get(); }
    CreditsScene* GetCreditsScene() const { return creditsScene.get(); }
    // The online button's count of running sessions on turn.
    QOR::NotifCircle* GetOnTurnCircle() const { return onTurnCircle.get(); }
    QOR::NotifCircle* GetSettingsCircle() const { return settingsCircle.get(); }
    QOR::NotifCircle* GetAchievementsCircle() const { return achievementsCircle.get(); }
    // Every component that moves when the page changes, with its factor.
    const std::map<QOR::Component*, float>& GetParallaxFactors() const { return parallaxFactors; }
    bool IsWideScreenLayout() const { return wideScreen; }

private:
    MenuScene1();

    // Builders of loadResources.
    void BuildBackground();
    void BuildMainPage();
    void BuildProfilePage();
    void BuildPageArrows();
    void BuildExtrasPage();
    void BuildSettingsCorner();
    Brask::String commonText(const char* key) const;
    Brask::Ptr<ButtonRound> NewRoundButton(const char* key, float width, int style);
    Brask::Ptr<QOR::UITextButton> NewHolderButton(const char* key);
    Brask::Ptr<Button> NewArrow(const char* picture, const char* key);
    void AddLayer(const Brask::Ptr<QOR::Component>& layer, float factor);
    // Drops the landscape and builds it for the root's size, moved to the page shown.
    void RebuildBackground();
    void LayOutPages();
    void KeepShownPageInView();

    // Steps of update.
    void RefreshProfileViews();
    void RefreshStatus();
    // "reconnect_connecting", with " (N s)" while the next try is to come.
    Brask::String ConnectingText(const Brask::NetClientStatus& status, int64_t nowMs) const;
    // The "Play online" notice while the client connects: once a try has
    // failed, its cause as the login form tells it, and the countdown to
    // the next try.
    void RefreshConnectingNotice();
    Brask::String ConnectingNoticeText(const Brask::NetClientStatus& status, const Brask::NetClientStatus& problem,
                                       int64_t nowMs) const;

    // Gesture handling.
    bool ProcessSwipe(const Brask::GestureEvent* event);
    bool ProcessDialogAnswers(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    bool ProcessTap(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event, bool& thenBase);
    bool ProcessButtonEvent(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event, bool& thenBase);
    bool ProcessExitAnswer(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    void MovePages(float direction);
    void StartNewGameOver();
    void LoadAutosave();
    void DeleteAutosave(int type) const;
    void CentreOnScreen(QOR::Component& dialog) const;
    void PushButton(Button& button) const;
    void CloseExitDialog();
    // The address of a link of the engine configuration; empty when none
    // is set up or when it is no web address.
    static Brask::String ConfiguredLink(const char* configKey);
    // The account's profile page: "/profile/" on the account host of the
    // engine configuration ("accountHost"); empty without a host.
    static Brask::String AccountProfileLink();
    // Opens the address in the system browser and says so (or that no
    // browser started); false when there is no address. An application's
    // link, when given, is tried first and the address opened only when
    // the system cannot open that link.
    bool OpenLink(const Brask::String& url, const Brask::String& appLink = Brask::String());
    bool OpenConfiguredLink(const char* configKey) { return OpenLink(ConfiguredLink(configKey)); }
    // A social page: its application's page first ("facebookAppUrl",
    // "twitterAppUrl"), except on the desktops named, then the web page.
    void OpenSocialLink(const char* webKey, const char* appKey, std::initializer_list<int> webOnlyDevices);

    Brask::Ptr<QOR::StringManager> commonStrings;
    std::map<QOR::Component*, float> parallaxFactors;
    // The landscape's layers and fills, back to front.
    std::vector<Brask::Ptr<QOR::Component>> backgroundLayers;
    int currentPage = 1;
    Brask::Ptr<QOR::Area> pageStrip;
    Brask::Ptr<QOR::Area> titleImage;
    Brask::Ptr<QOR::Area> mainPage;
    Brask::Ptr<QOR::Accordion> accordion;
    Brask::Ptr<ButtonRound> localGameButton, customGameButton, challengesButton, tutorialButton, passAndPlayButton,
        onlineGameButton;
    Brask::Ptr<QOR::NotifCircle> onTurnCircle;
    Brask::Ptr<Avatar> avatar;
    // Where PlaceAvatarOnMainPage put the avatar, for its way back from the profile page.
    CIwFVec2 avatarHome{0, 0};
    float avatarHomeScale = 1;
    Brask::Ptr<QOR::UITextArea> versionLabel;
    Brask::Ptr<ButtonProfiles> profilesButton;
    Brask::Ptr<QOR::Area> loginWarningMark;
    Brask::Ptr<Button> profileBackButton, toProfileButton, toExtrasButton, extrasBackButton;
    Brask::Ptr<QOR::Area> settingsBacking;
    Brask::Ptr<Button> settingsButton;
    Brask::Ptr<QOR::NotifCircle> settingsCircle;
    Brask::Ptr<QOR::LoadScene> debugLoadScene;
    Brask::Ptr<ProfileScene> profileScene;
    bool profileDirty = false;
    Brask::Ptr<QOR::Area> profileHolder;
    Brask::Ptr<QOR::Area> accountPanel;
    Brask::Ptr<QOR::UITextArea> onlineAccountLabel, loginLabel, rankLabel, statusLabel;
    Brask::Ptr<QOR::UITextButton> logoutButton, manageAccountButton, linkButton, tapToLoginButton;
    Brask::Ptr<ButtonRound> achievementsButton;
    Brask::Ptr<QOR::NotifCircle> achievementsCircle;
    Brask::Ptr<QOR::Area> profileBand;
    Brask::Ptr<ButtonRound> leaderboardButton, statisticsButton;
    Brask::Ptr<QOR::Area> facebookIcon, twitterIcon, makerIcon, discordIcon;
    Brask::Ptr<QOR::Area> accountLogo;
    Brask::Ptr<QOR::Area> socialServiceIcon;
    Brask::Ptr<Window> extrasWindow;
    Brask::Ptr<ButtonRound> newsButton, creditsButton, rateUsButton, rulesButton, bugReportButton, privacyButton;
    Brask::Ptr<QOR::Area> moreGamesBox, moreGamesImage;
    Brask::Ptr<Button> moreGamesButton;
    Brask::Ptr<SimplePopupMessage> popupMessage;
    float screenWidth = 0, screenHeight = 0;
    bool wideScreen = false;

    bool goOnlineAfterLogin = false;
    // "Play online" was tapped while the client was connecting: the lobby
    // opens once the connection is there.
    bool goOnlineWhenConnected = false;
    // The notice of that wait is up, the text it shows, and the last status
    // of the wait that told of a failed try (INACTIVE before one).
    bool connectingNoticeShown = false;
    Brask::String connectingNoticeText;
    Brask::NetClientStatus connectingProblem;
    Brask::Ptr<MenuGameSetting> gameSettingScene;
    Brask::Ptr<StatisticsScene> statisticsScene;
    Brask::Ptr<CreditsScene> creditsScene;
    Brask::Ptr<SettingsScene> settingsScene;
    Brask::Ptr<Web> rulebookWeb;
    Brask::Ptr<ConfirmDialog> loadGameDialog;
    Brask::String savedGameName;
    int loadGameType = 5;
    Brask::Ptr<ConfirmDialog> cancelAdvancedDialog;
    Brask::Ptr<ExitDialog> exitDialog;
    // The tutorial asked for from a handler starts on the next update.

    // ---- online: sign-in, link and consent dialogs ----
public:
    // The question whether the active profile is linked to its account.
    void ShowAchievSyncDialog();
    // The accounts the server knows for this device (at least one).
    void ShowConnectedAccountsDialog(Brask::ConfigSequence* logins);
    void ShowGDPRWindow();
    AchievSyncDialog* GetAchievSyncDialog() const { return achievSyncDialog.get(); }
    ConnectedAccountsDialog* GetConnectedAccountsDialog() const { return connectedAccountsDialog.get(); }
    Web* GetLeaderboardWeb() const { return leaderboardWeb.get(); }
    QOR::UITextButton* GetLogoutButton() const { return logoutButton.get(); }
    QOR::UITextButton* GetLinkButton() const { return linkButton.get(); }
    QOR::UITextButton* GetManageAccountButton() const { return manageAccountButton.get(); }
    bool IsGoOnlineAfterLogin() const { return goOnlineAfterLogin; }
    bool IsGoOnlineWhenConnected() const { return goOnlineWhenConnected; }

private:
    // The dialogs' closing, the consent window's sign-out and the friends'
    // requests; true when consumed.
    bool ProcessOnlineEvents(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    void OnSuccessfulLogin(Brask::DataEvent& event);
    void OnAchievSyncClosed();
    void OnConnectedAccountsClosed();
    void OnOnlineButton();
    void OnLogoutButton();
    void OpenLeaderboard();
    Brask::Ptr<AchievSyncDialog> achievSyncDialog;
    Brask::Ptr<ConnectedAccountsDialog> connectedAccountsDialog;
    Brask::Ptr<UpdateNewsWindow> updateNews; // the what's-new window once shown
    Brask::Ptr<Web> leaderboardWeb;
    bool gdprAfterSync = false;

    // ---- news badge and page, more games ----
public:
    // The count script's and news page's addresses: the configuration's
    // "newsCountApi" and "newsPageUrl" (empty or not http(s): never asked).
    static Brask::String NewsCountAddress();
    static Brask::String NewsPageAddress();
    // Asks the count script unless a request is pending.
    void AskUnreadNewsCount();
    void OnRecieveUnreadNewsCount(Brask::HttpRequest* request, void* userData);
    // The seven values joined by "&", each URL-encoded: time stamp, language,
    // device type, "380", surface width and height, "appstore".
    static Brask::String GetNewsParams();
    // Stores the current UTC time in "last_seen_news_time"; false (logged)
    // when it cannot be written.
    static bool MarkNewsReadTime();
    // Shows unreadNewsCount on the badge, or fades the badge out.
    void SetNewsCount();
    void CreateNewsNotification();
    // The badge's place in the page strip: the news button's upper right on
    // the extras page, the arrow to the extras elsewhere.
    CIwFVec2 GetNewsNotificationPosition();
    void MoveNewsNotification();
    // Opens (a new page replacing the last one) or closes the news page.
    void ShowNews(bool show);
    // The cross-promotion window over the menu, in a window scene.
    void ShowMoreGames();
    void AnalOpenMoreGames(bool animated);
    void AnalCloseMoreGames(bool animated);
    void AnalTapMoreGames(const Brask::String& product);

    int GetUnreadNewsCount() const { return unreadNewsCount; }
    bool IsNewsRequestPending() const { return unreadNewsRequest.get() != nullptr; }
    QOR::NotifCircle* GetNewsCircle() const { return newsCircle.get(); }
    Web* GetNewsWeb() const { return newsWeb.get(); }
    QOR::Area* GetMoreGamesImage() const { return moreGamesImage.get(); }
    QOR::Area* GetMoreGamesBox() const { return moreGamesBox.get(); }
    QOR::MoreGamesWindow* GetMoreGamesWindow() const { return moreGamesWindow.get(); }

private:
    // The what's-new window's "more" event opens the news page; the event
    // goes on to the menu's other steps.
    void ProcessNewsEvents(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    // The poll on the first frame and whenever its time has passed, then
    // ten minutes on by the clock (also while the menu was paused under
    // another screen); the badge follows the page strip's page.
    void UpdateNews();
    void WithdrawNewsRequest();
    // Shown when a list is on the device or can be asked for.
    void RefreshMoreGamesBox();
    Brask::Ptr<Brask::HttpRequest> unreadNewsRequest;
    int unreadNewsCount = 0;
    Brask::Ptr<QOR::NotifCircle> newsCircle;
    Brask::Ptr<Web> newsWeb;
    int64_t nextNewsPoll = 0; // ms since 1970 (UTC) of the next ask; 0: on the next frame
    int newsCirclePage = -1;
    Brask::Ptr<QOR::MoreGamesWindow> moreGamesWindow;

    // ---- the friends corner (VURNMenuScene1Friends.cpp) ----
public:
    // The friends corner over the menu when the game makes one; the menu
    // hears its no-account dialog.
    void AddFriendsCorner();

private:
    // True while the friends panel is open over the menu: the menu rests.
    bool IsFriendWindowOpen() const;
    // The no-account dialog's answers open the profile screen to sign in
    // or to make an account; the gesture goes on.
    void ProcessFriendlistDialogEvent(const Brask::GestureEvent* event);
};

} // namespace VURN
