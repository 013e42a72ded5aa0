/*
 * Builds the main menu and keeps it current. loadResources lays a strip of three pages (0 profile,
 * 1 main, 2 extras) over the background, registers the menu as a data listener and then places
 * everything through LayOutPages. From then on update refreshes the profile views, the connection
 * status, the connecting notice and the news on each frame. profileDirty tells it to reload the
 * profile. Resize and LayOut put the strip back at the main page and rely on KeepShownPageInView
 * to return to currentPage.
 */
#include "VURNMenuScene1.h"

#include "QORGameCenter.h"
#include "QORGameSocialServices.h"
#include "QORLobbyData.h"
#include "VURNCreditsScene.h"
#include "VURNSettingsScene.h"
#include "VURNStatisticsScene.h"

#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "BraskResourceManager.h"
#include "BraskTextureAtlasHelper.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORAchievements.h"
#include "QORGameSocialServices.h"
#include "QORLoadScene.h"
#include "QORMoreGamesData.h"
#include "QORNotifCircle.h"
#include "QORUIManager.h"
#include "VURNAvatar.h"
#include "VURNButton.h"
#include "VURNButtonProfiles.h"
#include "VURNButtonRound.h"
#include "VURNConfirmDialog.h"
#include "VURNExitDialog.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNMenuGameSetting.h"
#include "VURNProfile.h"
#include "VURNProfileScene.h"
#include "VURNSimplePopupMessage.h"
#include "VURNWeb.h"
#include "VURNWindow.h"
#include "VURNUpdateNewsWindow.h"

namespace VURN {

const char* const MenuScene1::CLASS_NAME = "MenuScene1";
const char* const MenuScene1::ONLINE_INFO_MARKER = "onNotCheck.txt";

namespace {

// Light parchment text of the profile holder and the dialogs.
const CIwColour kHolderText(236, 221, 192, 255);
constexpr float kSettingsSide = 110;

// The pivot is the circle's middle, so the places given to it are centres, not corners.
Brask::Ptr<QOR::NotifCircle> NewCircle() {
    Brask::Ptr<QOR::NotifCircle> circle(new QOR::NotifCircle(Brask::String("Friendlist/redcircle.png")));
    circle->SetSize(60, 60);
    circle->SetPivot(0.5f, 0.5f);
    return circle;
}

Brask::Ptr<QOR::Area> NewPicture(const char* picture) {
    return Brask::Ptr<QOR::Area>(new QOR::Area(picture, QOR::Area::BgImage));
}

} // namespace

Brask::Ptr<MenuScene1> MenuScene1::Create() { return Brask::Ptr<MenuScene1>(new MenuScene1()); }

// The common texts are fetched once and kept. When there is no game, or it is being destroyed,
// commonStrings stays null and commonText falls back to the keys.
MenuScene1::MenuScene1() {
    Game* game = GetVURNGame();
    if (game && !game->IsDestroying())
        commonStrings = game->GetCommonTexts();
}

MenuScene1::~MenuScene1() {
    // The manager holds this object as a listener since loadResources, so it has to let go before
    // the object is gone.
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->RemoveKeyboardListener(this);
    // Scenes this menu opened leave the stack with it.
    if (Game* game = GetVURNGame(); game && !game->IsDestroying()) {
        if (profileScene)
            game->RemoveScene(profileScene.get(), true);
        if (gameSettingScene)
            game->RemoveScene(gameSettingScene.get(), true);
        if (rulebookWeb)
            game->RemoveScene(rulebookWeb.get(), true);
        if (creditsScene)
            game->RemoveScene(creditsScene.get(), true);
        if (debugLoadScene)
            game->RemoveScene(debugLoadScene.get(), true);
        if (newsWeb)
            game->RemoveScene(newsWeb.get(), true);
    }
    // Stands outside the check above, so the request is withdrawn even while the game is being
    // destroyed.
    WithdrawNewsRequest();
}

bool MenuScene1::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

// A text that cannot be looked up shows as its key, so the menu can still be built without the
// game's texts.
Brask::String MenuScene1::commonText(const char* key) const {
    return commonStrings ? commonStrings->Msg(key) : Brask::String(key);
}

void MenuScene1::loadResources() {
    Game* game = GetVURNGame();
    // The settings' low-resolution choice takes effect as the menu is built.
    if (game)
        game->SwitchResolutionToOption();
    QOR::Scene::loadResources();
    Brask::TextureAtlasHelper::LoadAtlas("Backgrounds/MenuScene.pack", "Backgrounds/MenuScene.png", true, "");
    // Every build of the menu: at the first start the hub always tries
    // (and writes its first-start marker), later only after a sign-in that
    // no sign-out has undone.
    if (game)
        game->GetGameSocialServices().SignIn();

    // The pages below are built and placed from these sizes, so they are read first. A 1920 by
    // 1080 screen has a ratio of 1.78 and counts as wide; 1024 by 768 has 1.33 and does not. The
    // height is checked first to avoid a division by zero.
    QOR::Area* root = GetRootArea();
    screenWidth = root->GetWidth();
    screenHeight = root->GetHeight();
    wideScreen = screenHeight > 0 && screenWidth / screenHeight > 1.4f;
    root->AcceptSwipe(false);

    BuildBackground();
    pageStrip = new QOR::Area();
    root->Add(pageStrip, 0, 0);
    parallaxFactors[pageStrip.get()] = 1.0f;
    titleImage = NewPicture("MenuScene/title.png");
    mainPage = new QOR::Area();
    pageStrip->Add(titleImage, 0, 0);
    pageStrip->Add(mainPage, 0, 0);
    BuildMainPage();
    BuildProfilePage();
    BuildPageArrows();
    pageStrip->SetVisible(true);
    // Without an active profile the player has to make one at once, in a form that cannot be
    // cancelled.
    if (!game || !game->GetActiveProfile())
        SetProfile(PVS_CREATE_NO_CANCEL);
    // The labels of the profile page still hold their first texts; this flag makes the first
    // update with an active profile fill them in.
    profileDirty = true;
    BuildExtrasPage();
    BuildSettingsCorner();
    CreateDebugButtons();

    popupMessage = new SimplePopupMessage(this, "", 900, 300);
    popupMessage->SetPivot(0.5f, 0.5f);
    root->Add(popupMessage, screenWidth * 0.5f, screenHeight * 0.5f);

    if (game) {
        // Friends see the player back in the game; a profile without an
        // account may find one already made on this device.
        Brask::Ptr<QOR::Profile> active = game->GetActiveProfile();
        // With an account, the online state is sent unless the profile is in offline mode; only
        // without an account is the search for a connected one started.
        if (game->GetActiveProfileOnlineAccount()) {
            if (active && !active->offlineMode)
                game->SendClientOnlineState(Brask::BraskOnlineState::IN_GAME, nullptr);
        } else {
            game->CheckForConnectedAccounts();
        }
        // The cast rests on the name used for the lookup: a provider found under this name has to
        // be a MoreGamesData.
        if (Brask::Ptr<Brask::DataProvider> moreGames = game->GetDataProvider(QOR::MoreGamesData::CLASS_NAME))
            static_cast<QOR::MoreGamesData*>(moreGames.get())->SendTimestamp();
        game->StartSong(Game::SONG_MENU, false);
    }
    AddFriendsCorner();
    // The game gets weak pointers, so these registrations do not keep the menu alive. They come
    // after the pages are built, because the data they bring changes widgets made above.
    if (game) {
        // The online button's badge follows the lobby's sessions on turn.
        game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                                   QOR::LobbyData_ClassName);
        game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                                   "Achievements");
        // Logins and the connection's changes reach the menu through the
        // game's base provider, the net client.
        game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                                   Brask::DataProvider_ClassName);
        game->GetAnalytics().EnterMainMenu();
    }
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->RegisterKeyboardListener(this);
    UpdateNotifications();
    if (game)
        game->skipNextFrameTime = true;
    // Places the widgets made above; until here most of them stand at 0, 0.
    LayOutPages();
    // Skipped while the profile form is still waiting for a first profile.
    if (game && game->GetActiveProfile())
        CheckUpdateNews();
    RefreshMoreGamesBox();
}

// The key is a common text key, not the text to show. The style comes in as a plain number and is
// cast, so it has to be a value of ButtonRound::Style.
Brask::Ptr<ButtonRound> MenuScene1::NewRoundButton(const char* key, float width, int style) {
    Brask::Ptr<ButtonRound> button(new ButtonRound(commonText(key), width, ButtonRound::Style(style)));
    button->AcceptTap(false);
    return button;
}

// Has to run before BuildProfilePage, which uses the avatar made here as the reference for placing
// the profile holder.
void MenuScene1::BuildMainPage() {
    accordion = new QOR::Accordion();
    accordion->SetHorizontalAlign(QOR::Accordion::AlignCenter);
    accordion->SetVerticalAlign(QOR::Accordion::AlignMiddle);
    avatar = new Avatar();
    Game* game = GetVURNGame();
    if (game && game->GetActiveVURNProfile())
        avatar->LoadFromProfile(game->GetActiveProfile());
    const Brask::String version = Brask::String("Version: ") + (game ? game->GetBuildVersion() : Brask::String());
    versionLabel = new QOR::UITextArea(version, QOR::UITextArea::FIT_ADJUST_WIDTH, nullptr);
    versionLabel->SetAlpha(200);
    // Light, as the other texts on the dark ground at the foot of the page.
    versionLabel->SetTextColor(236, 221, 192, 255);
    if (QOR::BMLabel* label = versionLabel->GetTextLabel())
        label->SetFontSize2Scale(16);
    pageStrip->Add(versionLabel, 0, 0);

    avatar->SetBig(1.0f);
    avatar->SetPivot(0.5f, 0.5f);
    avatar->SetVisibleOnlineStatus(true);
    avatar->AcceptTap(false);
    mainPage->Add(accordion, 0, 0);
    mainPage->Add(avatar, 0, 0);

    localGameButton = NewRoundButton("local_game", 700, ButtonRound::Standard);
    customGameButton = NewRoundButton("custom_game", 700, ButtonRound::Secondary);
    challengesButton = NewRoundButton("challenges", 700, ButtonRound::Secondary);
    tutorialButton = NewRoundButton("tutorial", 700, ButtonRound::Secondary);
    passAndPlayButton = NewRoundButton("pass_and_play", 700, ButtonRound::Secondary);
    onlineGameButton = NewRoundButton("online_game", 700, ButtonRound::Standard);
    accordion->AddMainItem(localGameButton.get());
    // These four belong to the local game button and are listed under it in this order; the online
    // button is a main item without sub-items.
    for (ButtonRound* sub : {customGameButton.get(), challengesButton.get(), tutorialButton.get(),
                             passAndPlayButton.get()})
        accordion->AddSubItem(sub, localGameButton.get());
    accordion->AddMainItem(onlineGameButton.get());

    // A child of the online button, so it moves with it when the accordion shifts its items.
    onTurnCircle = NewCircle();
    onlineGameButton->Add(onTurnCircle, 0, 0);

    profilesButton = new ButtonProfiles(commonText("profiles"));
    profilesButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    // On a device without the service socialServiceIcon stays null, so code that places or taps it
    // has to check.
    pageStrip->Add(profilesButton, 0, 0);
    // The game centre's icon, on a device that has one.
    if (Game* game = GetVURNGame(); game && game->GetGameSocialServices().GetService(QOR::GameCenter::CLASS_NAME)) {
        socialServiceIcon = NewPicture("MenuScene/gc.png");
        socialServiceIcon->AcceptTap(false);
        pageStrip->Add(socialServiceIcon, 0, 0);
    }
    // A link with no address set up would lead nowhere: its logo is not drawn.
    accountLogo = NewPicture("common/qor_account_logo.png");
    accountLogo->AcceptTap(false);
    accountLogo->SetVisible(!AccountProfileLink().isEmpty());
    pageStrip->Add(accountLogo, 0, 0);
}

// A button of the profile holder. The frame is cut at one and two thirds of its width: in a
// picture 90 pixels wide, columns 30 to 60 stretch and the two ends keep their shape. Long texts
// are shrunk to fit, unless the caller changes that as for tapToLoginButton.
Brask::Ptr<QOR::UITextButton> MenuScene1::NewHolderButton(const char* key) {
    Brask::Ptr<QOR::UITextButton> button(
        new QOR::UITextButton(commonText(key).c_str(), QOR::UITextArea::FIT_SHRINK_TEXT, nullptr));
    button->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    button->SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    button->SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    button->SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    button->SetBgType(QOR::Area::Bg3Patch);
    button->Set3PatchU(1.0f / 3.0f, 2.0f / 3.0f);
    button->SetTextColor(246, 241, 255, 255);
    button->SetPadding(20, 30, 30, 30);
    return button;
}

void MenuScene1::BuildProfilePage() {
    profileHolder = QOR::Area::Create9Patch("MenuScene/profile_holder.png", 0.48f, 0.52f, 0.627f, 0.65f);
    pageStrip->AddBefore(profileHolder, avatar);
    // Holds what makes sense only with an online account, so RefreshProfileViews can show or hide
    // it in one call. The status line and the login invitation sit on the holder itself, because
    // they are needed without an account too.
    accountPanel = new QOR::Area();
    profileHolder->Add(accountPanel, 0, 0);

    auto text = [](const Brask::String& value) {
        Brask::Ptr<QOR::UITextArea> area(new QOR::UITextArea(value, QOR::UITextArea::FIT_SHRINK_TEXT, nullptr));
        area->SetTextColor(kHolderText);
        return area;
    };
    onlineAccountLabel = text(commonText("prof_online_account"));
    onlineAccountLabel->SetPivot(0.5f, 0.5f);
    // This text and "Status" below only stand in until the first refresh: RefreshProfileViews sets
    // the login and RefreshStatus the status line.
    loginLabel = text("login");
    loginLabel->SetPivot(0.5f, 0.5f);
    rankLabel = text(commonText("prof_rank_label"));
    statusLabel = text("Status");
    accountPanel->Add(onlineAccountLabel, 0, 0);
    accountPanel->Add(loginLabel, 0, 0);
    accountPanel->Add(rankLabel, 0, 0);
    profileHolder->Add(statusLabel, 0, 0);

    manageAccountButton = NewHolderButton("prof_manage_account");
    logoutButton = NewHolderButton("prof_logout");
    linkButton = NewHolderButton("prof_link");
    // RefreshStatus shows it once the profile is known to be unlinked.
    linkButton->SetVisible(false);
    tapToLoginButton = NewHolderButton("tap_to_login_online");
    // A long invitation (German) takes two lines rather than one too small to read.
    tapToLoginButton->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    accountPanel->Add(manageAccountButton, 0, 0);
    accountPanel->Add(logoutButton, 0, 0);
    accountPanel->Add(linkButton, 0, 0);
    profileHolder->Add(tapToLoginButton, 0, 0);

    // A child of the login invitation, so it disappears with it as soon as there is an account.
    loginWarningMark = NewPicture("common/exclamation_mark.png");
    loginWarningMark->SetPivot(0.5f, 0.5f);
    loginWarningMark->SetVisualState(4, true);
    loginWarningMark->SetVisible(false);
    tapToLoginButton->Add(loginWarningMark, 0, 0);

    profileBand = new QOR::Area(218, 195, 166, 255);
    profileHolder->Add(profileBand, 0, 0);
    achievementsButton = NewRoundButton("achievements", 425, ButtonRound::Standard);
    leaderboardButton = NewRoundButton("leaderboard", 425, ButtonRound::Standard);
    statisticsButton = NewRoundButton("m_statistics", 425, ButtonRound::Standard);
    for (ButtonRound* button : {achievementsButton.get(), leaderboardButton.get(), statisticsButton.get()})
        profileHolder->Add(Brask::Ptr<QOR::Component>(button), 0, 0);
    achievementsCircle = NewCircle();
    // With its pivot in the middle, the circle is centred 10 units past the button's right edge,
    // at the height of its lower edge.
    achievementsButton->Add(achievementsCircle, achievementsButton->GetWidth() + 10, achievementsButton->GetHeight());
}

// The same picture serves for the button's three states.
Brask::Ptr<Button> MenuScene1::NewArrow(const char* picture, const char* key) {
    Brask::Ptr<Button> arrow(new Button(picture, picture, picture, commonText(key).c_str()));
    arrow->AcceptTap(false);
    pageStrip->Add(arrow, 0, 0);
    return arrow;
}

// Two pairs: each side page has one arrow that leads to it and one that leads back to the main
// page.
void MenuScene1::BuildPageArrows() {
    profileBackButton = NewArrow("MenuScene/arrow_left.png", "back");
    toProfileButton = NewArrow("MenuScene/arrow_right.png", "profile");
    toExtrasButton = NewArrow("MenuScene/arrow_left.png", "extra");
    extrasBackButton = NewArrow("MenuScene/arrow_right.png", "back");
}

void MenuScene1::BuildExtrasPage() {
    // Only links with an address set up are drawn: an icon that opens
    // nothing is a dead control.
    auto icon = [this](const char* picture, const char* linkKey) {
        Brask::Ptr<QOR::Area> area = NewPicture(picture);
        area->AcceptTap(false);
        area->SetVisible(!ConfiguredLink(linkKey).isEmpty());
        pageStrip->Add(area, 0, 0);
        return area;
    };
    discordIcon = icon("common/dc.png", "discordUrl");
    facebookIcon = icon("common/fb.png", "facebookUrl");
    twitterIcon = icon("common/twitter.png", "twitterUrl");
    makerIcon = icon("common/qor.png", "webSiteUrl");

    extrasWindow = new Window(800, 880, false);
    extrasWindow->SetPivot(0.5f, 0.5f);
    pageStrip->Add(extrasWindow, 0, 0);
    const float width = extrasWindow->GetWidth();
    // The table holds the addresses of the member pointers, so the loop can fill the members
    // themselves. The order is the order on the page.
    const std::pair<Brask::Ptr<ButtonRound>*, const char*> buttons[] = {
        {&newsButton, "news"},   {&creditsButton, "credits"},
        {&rateUsButton, "rate_us"}, {&rulesButton, "rules"},
        {&bugReportButton, "show_bug_report_btn"}, {&privacyButton, "privacypolicy_btn"},
    };
    // Centres of the six rows: 115, 245, 375, 505, 635 and 765. In a window 880 high that leaves
    // 115 below the last centre, as above the first; another row needs a higher window or a
    // smaller step.
    float y = 115;
    for (const auto& [field, key] : buttons) {
        *field = NewRoundButton(key, width - 100, ButtonRound::Standard);
        (*field)->SetPivot(0.5f, 0.5f);
        extrasWindow->Add(*field, width / 2, y);
        y += 130;
        // Asked only now, because the count belongs on newsButton, which has just been made.
        if (field == &newsButton)
            AskUnreadNewsCount();
    }
    bugReportButton->SetAcceptingEvent(Brask::HoldGestureEvent_ClassName, false);

    moreGamesBox = NewPicture("MenuScene/extras_boxes_new.png");
    // Drawn only where a cross-promotion list is kept or can be asked for
    // (RefreshMoreGamesBox): otherwise an empty panel with a button to nothing.
    moreGamesBox->SetVisible(false);
    pageStrip->Add(moreGamesBox, 0, 0);
    moreGamesImage = NewPicture("MenuScene/box.png");
    moreGamesImage->AcceptTap(false);
    moreGamesBox->Add(moreGamesImage, 0, 0);
    moreGamesButton = new Button("MenuScene/arrow_left.png", "MenuScene/arrow_left.png", "MenuScene/arrow_left.png",
                                 commonText("more_games").c_str());
    if (QOR::BMLabel* label = moreGamesButton->GetLabel())
        label->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    moreGamesButton->SetTextColor(236, 221, 192, 255);
    moreGamesBox->Add(moreGamesButton, 0, 0);
}

// Comes in two forms. On a display with cutouts the button is a circle without a backing, and
// settingsBacking stays null; otherwise a plain brown area half the button's size, 55 by 55, is
// added to the root before the button.
void MenuScene1::BuildSettingsCorner() {
    QOR::Area* root = GetRootArea();
    if (Brask::Utils::IsDisplayWithScreenCutouts()) {
        settingsButton = new Button("common/VURN_settings_circle_basic.png", "common/VURN_settings_circle_pressed.png");
    } else {
        settingsButton = new Button("common/VURN_settings_basic.png", "common/VURN_settings_pressed.png");
    }
    // The pictures' own size, known before they are loaded.
    settingsButton->SetSize(kSettingsSide, kSettingsSide);
    if (!Brask::Utils::IsDisplayWithScreenCutouts()) {
        settingsBacking = new QOR::Area(53, 33, 26, 255);
        settingsBacking->SetSize(settingsButton->GetWidth() * 0.5f, settingsButton->GetHeight() * 0.5f);
        root->Add(settingsBacking, 0, 0);
    }
    settingsButton->AcceptTap(false);
    settingsButton->SetTouchExtension(0, 0, 0, 100);
    root->Add(settingsButton, 0, 0);
    settingsCircle = NewCircle();
    settingsCircle->SetNumber(0, false);
    settingsButton->Add(settingsCircle, 0, 0);
}

// The profile goes first: a newly loaded avatar then gets its online state from RefreshStatus
// within the same frame.
bool MenuScene1::update(float dt) {
    QOR::Scene::update(dt);
    RefreshProfileViews();
    RefreshStatus();
    RefreshConnectingNotice();
    UpdateNews();
    return true;
}

void MenuScene1::RefreshProfileViews() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    // While there is no active profile the flag stays set, so the reload happens on the first
    // frame that has one.
    if (!profileDirty || !profile)
        return;
    AddFriendsCorner();
    avatar->LoadFromProfile(profile);
    Brask::Ptr<Brask::OnlineAccount> account = game->GetActiveProfileOnlineAccount();
    // Exactly one of the two is visible: the invitation without an account, the panel with one.
    tapToLoginButton->SetVisible(!account);
    accountPanel->SetVisible(account != nullptr);
    if (account) {
        // The login is shown as it stands, never as markup.
        loginLabel->SetHtml(false);
        loginLabel->SetText(account->login.c_str());
        avatar->SetRankValue(account->rank);
    }
    profileDirty = false;
}

// Online while the net client is connected; while it logs in or connects the
// line says so, with the seconds to its next try; otherwise offline, the
// failure handed to the game's notices. Only a linked account has an
// offline mode.
void MenuScene1::RefreshStatus() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (profile)
        ResizeProfileHolder();
    Brask::Ptr<Brask::OnlineAccount> account = game && profile ? game->GetActiveProfileOnlineAccount() : nullptr;
    // Also covers a missing game or profile, since account is null then; the code below may use
    // both without checking.
    if (!account) {
        statusLabel->SetText(commonText("prof_state_not_logged").c_str());
        avatar->SetOnlineState(QOR::Avatar::OnlineState(4));
        avatar->SetOnlineStatusColor();
        return;
    }
    const bool offlineMode = profile->linked && profile->offlineMode;
    // Read every frame: the online button and the profile screen change the
    // mode too, and a button naming the old mode would do the opposite.
    const Brask::String logoutText =
        commonText(!profile->linked ? "prof_logout" : offlineMode ? "prof_go_online" : "prof_go_offline");
    // This runs on each frame, so the text is set only when it differs.
    if (logoutButton->GetText() != logoutText)
        logoutButton->SetText(logoutText.c_str());
    linkButton->SetVisible(!profile->linked);
    Brask::NetClient* client = game->GetNetClient();
    avatar->SetOfflineMode(offlineMode);
    // The connection is looked at before the offline mode: a client that is still connected shows
    // as online even if the profile has been set to offline.
    if (client && client->IsConnected()) {
        statusLabel->SetText(commonText("prof_state_online").c_str());
        avatar->SetOnlineState(QOR::Avatar::IN_THIS_SESSION);
    } else if (offlineMode) {
        statusLabel->SetText(commonText("prof_state_offline_mod").c_str());
    } else {
        // Without a client a default status stands in. The range check below depends on the order
        // of the states in the enum: a new connecting state has to lie between the two bounds to
        // count as one.
        const Brask::NetClientStatus status = client ? client->AnalyzeState() : Brask::NetClientStatus();
        if (status.state >= Brask::NetClientStatus::CONNECTING &&
            status.state <= Brask::NetClientStatus::CONNECTING_HAS_ERRORS) {
            avatar->SetOnlineState(QOR::Avatar::ELSEWHERE);
            statusLabel->SetText(ConnectingText(status, Brask::Utils::GetTimeSinceEpochMS()).c_str());
        } else {
            // Reached on each frame while the client neither connects nor waits to, so the same
            // status is handed over again and again.
            game->HandleGenericError(status);
            avatar->SetOnlineState(QOR::Avatar::OFFLINE);
            statusLabel->SetText(commonText("prof_state_offline").c_str());
        }
    }
    avatar->SetOnlineStatusColor();
}

// The seconds are rounded up: 2001 ms left give 3 and 1 ms gives 1, so the countdown does not show
// 0. A time that is past or not set leaves the text without seconds.
Brask::String MenuScene1::ConnectingText(const Brask::NetClientStatus& status, int64_t nowMs) const {
    Brask::String text = commonText("reconnect_connecting");
    if (status.time > nowMs)
        text = text + Brask::String::Format(" (%d s)", int((status.time - nowMs + 999) / 1000));
    return text;
}

// Works only while connectingNoticeShown is set. It stops for good when the popup has been closed,
// the client is gone or the connection stands; the popup itself is not closed here.
void MenuScene1::RefreshConnectingNotice() {
    if (!connectingNoticeShown)
        return;
    Game* game = GetVURNGame();
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    if (!popupMessage || !popupMessage->IsShown() || !client || client->IsConnected()) {
        connectingNoticeShown = false;
        return;
    }
    using S = Brask::NetClientStatus;
    const S status = client->AnalyzeState();
    // A failed try shows as a wait for the next one (the client's first
    // retries follow at once, within a moment) or as a failure; its cause
    // stays named while the client tries again.
    if (status.time > 0 || status.cause != S::CAUSE_NONE ||
        (status.state >= S::CONNECTING_SERVER_OVERLOADED && status.state <= S::CONNECTING_HAS_ERRORS) ||
        status.state >= S::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT)
        connectingProblem = status;
    const Brask::String text = ConnectingNoticeText(status, connectingProblem, Brask::Utils::GetTimeSinceEpochMS());
    // The text changes about once a second through the countdown, while this runs on each frame;
    // the popup is touched only when there is something new to show.
    if (text == connectingNoticeText)
        return;
    connectingNoticeText = text;
    popupMessage->SetText(text);
}

// Picks one of three forms: a final failure gives its cause alone, no failed try so far gives the
// plain connecting text, and otherwise the last problem is followed by what comes next. status is
// the client's present state, problem the last failure that RefreshConnectingNotice kept.
Brask::String MenuScene1::ConnectingNoticeText(const Brask::NetClientStatus& status,
                                               const Brask::NetClientStatus& problem, int64_t nowMs) const {
    using S = Brask::NetClientStatus;
    Game* game = GetVURNGame();
    if (!game)
        return Brask::String();
    // States from this one on are taken as final, with no next try to announce; this depends on
    // their order in the enum.
    if (status.state >= S::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT)
        return game->ConnectionProblemText(status);
    // INACTIVE stands for no problem noted yet, so connectingProblem has to be in that state when
    // a new notice starts.
    if (problem.state == S::INACTIVE)
        return commonText("warn_message_connecting");
    Brask::Ptr<QOR::StringManager> texts = game->GetCommonTexts();
    // Rounded up as in ConnectingText: a try 4500 ms away is announced as 5 seconds. Once its time
    // has come, the text says that the client is connecting.
    const Brask::String next = status.time > nowMs && texts
                                   ? texts->Msg("warn_message_next_try", int((status.time - nowMs + 999) / 1000))
                                   : commonText("reconnect_connecting");
    return game->ConnectionProblemText(problem) + " " + next;
}

// The profile scene is made on the first call and reused later. The creating style is forced only
// when the scene is made without an active profile; a scene that exists takes the style as passed.
// PVS_NONE sets the style but does not open the scene.
void MenuScene1::SetProfile(ProfileVisualizationStyle style) {
    Game* game = GetVURNGame();
    if (!profileScene) {
        if (!game || !game->GetActiveProfile())
            style = PVS_CREATE_NO_CANCEL;
        profileScene = new ProfileScene(this, style);
        if (game)
            game->AddScene(profileScene.get());
    }
    profileScene->SetVisualizationStyle(style);
    if (style != PVS_NONE && !profileScene->IsActive())
        profileScene->SetSceneActive(true);
    // The player may change or switch profiles in that scene, so the menu reloads what it shows.
    profileDirty = true;
}

// The login warning takes precedence: while it is due the method returns early and the
// achievements count stays as it was. Without the mark the profile page is not built yet, and
// nothing is done.
void MenuScene1::UpdateNotifications() {
    if (!loginWarningMark)
        return;
    if (ShouldShowOnlineInfoNotif()) {
        loginWarningMark->SetVisible(true);
        return;
    }
    loginWarningMark->SetVisible(false);
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Achievements> achievements = game ? game->GetAchievements() : nullptr;
    if (achievements && achievementsCircle)
        achievementsCircle->SetNumber(achievements->GetNewCount(), true);
}

// Only makes the scene. It joins the game's stack in ShowLoadWindow, on the first call.
void MenuScene1::CreateDebugButtons() {
    debugLoadScene = new QOR::LoadScene("common/frames/fancy_window.png", "common/add.png", "common/close_default.png",
                                        FontKeys::kCost);
}

void MenuScene1::ShowLoadWindow() {
    Game* game = GetVURNGame();
    if (!game || !debugLoadScene)
        return;
    // On the stack once; shown again on every call.
    bool stacked = false;
    for (unsigned i = 0; i < game->GetScenesCount(); ++i)
        stacked = stacked || game->GetScene(i) == debugLoadScene.get();
    if (!stacked)
        game->AddScene(debugLoadScene.get());
    debugLoadScene->Show();
}

void MenuScene1::LayOutPages() {
    Game* game = GetVURNGame();
    ResizeMobilesLayout(game ? game->GetUIScaling() : 1.0f);
    // The second pass places what the first one sized.
    SetMobilesLayout();
    SetMobilesLayout();
}

// Does nothing until loadResources has made the strip. The strip's animations are stopped first,
// as a page slide still running would go on to move it away from its new place.
void MenuScene1::Resize(float scale) {
    if (!pageStrip)
        return;
    pageStrip->clearAnimations();
    ResizeMobilesLayout(scale);
    SetMobilesLayout();
    KeepShownPageInView();
}

// The layout puts the strip at the main page: on the profile or the extras
// page that would show the main page while the menu still takes it for the
// other one (its arrows and swipes would then lead off the strip), so the
// page shown is brought back into view.
void MenuScene1::KeepShownPageInView() {
    // The shift is added to the place the layout has just set: with a width of 1920, page 0 moves
    // the strip by 1920, page 1 by nothing and page 2 by -1920. A second call without a new layout
    // in between would therefore shift twice. The width is cut to a whole number, 1366.5 to 1366.
    const float W = float(int(screenWidth));
    pageStrip->SetPosition(pageStrip->GetX() + float(1 - currentPage) * W, pageStrip->GetY());
    // On the profile page the avatar stands on the profile holder.
    if (currentPage == 0 && avatar && avatar->GetParent() == profileHolder.get())
        avatar->SetPosition(profileHolder->GetWidth() * 0.5f, -30);
}

// For a change of the screen itself: unlike Resize, it reads the sizes and wideScreen anew and
// rebuilds the background before the pages are placed. The widgets are kept and only moved, so the
// state of the menu survives.
void MenuScene1::LayOut() {
    QOR::Area* root = GetRootArea();
    if (!root || !pageStrip)
        return;
    screenWidth = root->GetWidth();
    screenHeight = root->GetHeight();
    wideScreen = screenHeight > 0 && screenWidth / screenHeight > 1.4f;
    pageStrip->clearAnimations();
    RebuildBackground();
    LayOutPages();
    KeepShownPageInView();
    if (popupMessage)
        popupMessage->SetPosition(screenWidth * 0.5f, screenHeight * 0.5f);
    // A dialog may not have been made yet, or may have been closed and have no parent; only those
    // now on screen are centred.
    for (QOR::Component* dialog : std::initializer_list<QOR::Component*>{
             loadGameDialog.get(), cancelAdvancedDialog.get(), exitDialog.get()})
        if (dialog && dialog->GetParent())
            CentreOnScreen(*dialog);
}

} // namespace VURN
