// What the main menu does with taps, swipes, button events, the back key
// and data events: page changes, the local-game choices (continue or start
// over a saved game, the set-up, the tutorial), the exit question, and the
// notices for what needs a server or another screen.
#include "VURNMenuScene1.h"
#include "VURNGameShortcuts.h"
#include "VURNProfile.h"
#include "VURNSettingsScene.h"
#include "VURNStatisticsScene.h"

#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskGestureEvent.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QOREventSaver.h"
#include "QORGameCenter.h"
#include "QORGameSocialServices.h"
#include "QORLanguageDownloader.h"
#include "QORLobbyData.h"
#include "QORNotifCircle.h"
#include "QORUIEvents.h"
#include "VURNAchievementsScene.h"
#include "VURNAvatar.h"
#include "VURNBugReport.h"
#include "VURNButton.h"
#include "VURNButtonProfiles.h"
#include "VURNButtonRound.h"
#include "BraskNetClientEvents.h"
#include "VURNAchievSyncDialog.h"
#include "VURNConfirmDialog.h"
#include "VURNConnectedAccountsDialog.h"
#include "VURNCreditsScene.h"
#include "VURNExitDialog.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNMenuGameSetting.h"
#include "VURNProfileScene.h"
#include "VURNSimplePopupMessage.h"
#include "VURNSounds.h"
#include "VURNTutorialContinueDialog.h"
#include "VURNUpdateNewsWindow.h"
#include "VURNWeb.h"
#include "s3eOSExec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace VURN {

namespace {

// One length for everything that moves with a page change: the parallax layers, the avatar on its
// way to a new parent, and the wait before the news badge fades in. Giving one of them its own
// value would let it arrive before or after the pages.
constexpr float kPageSeconds = 0.5f;
constexpr float kNewsFadeSeconds = 0.4f;
// A swipe changes the page only when it is longer than this horizontally.
constexpr float kSwipeDistance = 80;
// Device types of the desktops that open social pages on the web.
constexpr int kWindowsDesktop = 8;
// Listed for the Twitter link but not for the Facebook one, so on this device type a Facebook tap
// still tries the application's address first.
constexpr int kMacDesktop = 9;
// The "start over" of a game against the computer asks again above this.
constexpr int kSinglePlayer = GameSession::GTSinglePlayer;

// The field is tested first, so a control that was not built matches nothing, not even a null
// accepter. The cast makes both sides pointers to the same base part of the object, which is what
// a gesture carries.
template <class T>
bool IsAccepter(Brask::GestureAccepter* accepter, const Brask::Ptr<T>& field) {
    return field && accepter == static_cast<Brask::GestureAccepter*>(field.get());
}

bool IsTap(const Brask::GestureEvent* event) { return event->Is(Brask::TapGestureEvent_ClassName); }
bool IsButtonEvent(const Brask::GestureEvent* event) { return event->Is(QOR::UIButtonEvent::CLASS_NAME); }

// Null when there is no game, so callers test the result before sending a tag.
Analytics* Tags() {
    Game* game = GetVURNGame();
    return game ? &game->GetAnalytics() : nullptr;
}

} // namespace

// Works as a chain in which the first handler to return true ends the gesture. Windows that lie
// over the menu are asked before the menu's own controls, so moving a step up or down changes
// which of them wins a tap. What nobody takes goes to the base scene.
bool MenuScene1::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // The steps below dereference the event, so a null one goes straight to the base class.
    if (!event)
        return QOR::Scene::ProcessGesture(accepter, event);
    // While the friend window is open each gesture ends here, before the click sound and before
    // any control of the menu can react.
    if (IsFriendWindowOpen())
        return true;
    const bool tap = IsTap(event);
    // The click is played before it is known whether a handler takes the gesture. Controls that
    // are not a Button and send no button event, such as the social service icon and the account
    // logo, play it themselves in ProcessTap.
    if ((tap && accepter && accepter->Is(Button::CLASS_NAME)) || IsButtonEvent(event))
        PlayClick();
    ProcessFriendlistDialogEvent(event);
    if (ProcessOnlineEvents(accepter, event))
        return true;
    // Unlike its neighbours, this call does not end the gesture: its result is not looked at and
    // the later steps still run.
    ProcessNewsEvents(accepter, event);
    if (popupMessage && popupMessage->ProcessGesture(accepter, event))
        return true;
    if (ProcessDialogAnswers(accepter, event))
        return true;
    // Any other choice on the menu withdraws a "Play online" that waits for
    // the connection: the lobby would open later over wherever the player went.
    if (((tap && accepter && accepter->Is(Button::CLASS_NAME)) || IsButtonEvent(event)) &&
        !IsAccepter(accepter, onlineGameButton))
        goOnlineWhenConnected = false;
    // A swipe on the root area ends in this block, turned into a page change or passed to the base
    // scene, so it cannot reach the tap and button steps. A swipe that lands on another accepter
    // goes on down the chain.
    if (event->Is(Brask::SwipeGestureEvent_ClassName) && accepter == GetRootArea()) {
        if (ProcessSwipe(event))
            return true;
        return QOR::Scene::ProcessGesture(accepter, event);
    }
    if (MainMenuTap(accepter, event, localGameButton.get()))
        return true;
    if (ProcessExitAnswer(accepter, event))
        return true;
    // A hold on the bug report button copies the report instead of opening it.
    if (event->Is(Brask::HoldGestureEvent_ClassName) && IsAccepter(accepter, bugReportButton)) {
        if (Game* game = GetVURNGame())
            game->CopyBugReportToClipboard();
        return true;
    }
    // A handler sets this beside returning true when the base scene must see the gesture as well.
    // A tap on extrasBackButton, for example, moves the page, skips the early return and the
    // button step, and ends in the base call at the bottom. A handler that returns true and leaves
    // it false ends the gesture at once.
    bool thenBase = false;
    if (tap && ProcessTap(accepter, event, thenBase) && !thenBase)
        return true;
    if (!thenBase && IsButtonEvent(event) && ProcessButtonEvent(accepter, event, thenBase) && !thenBase)
        return true;
    if (event->Is(QOR::UIWindowCloseEvent::CLASS_NAME)) {
        // The cross-promotion window clicks as its button closes it; closed
        // by a tap on the window it stays silent.
        if (IsAccepter(accepter, moreGamesWindow) &&
            !static_cast<const QOR::UIWindowCloseEvent*>(event)->closedByTap)
            PlayClick();
        return true;
    }
    return QOR::Scene::ProcessGesture(accepter, event);
}

// Returns true when the swipe is used up, even if no page moves. With dx 120 and dy 40 the swipe
// goes left through the pages; with dx 60 and dy 10 it is too short and returns false; with dx 100
// and dy 100 it is not clearly horizontal and also returns false. On false the caller hands the
// swipe to the base scene.
bool MenuScene1::ProcessSwipe(const Brask::GestureEvent* event) {
    const auto* swipe = static_cast<const Brask::SwipeGestureEvent*>(event);
    const float dx = swipe->endX - swipe->startX;
    const float dy = swipe->endY - swipe->startY;
    if (std::fabs(dx) <= std::fabs(dy))
        return false;
    Analytics* tags = Tags();
    // A finger moving right brings in the page on the left, so the pages go from 2 to 1 to 0. The
    // tags are chosen before MoveLeft, since that call changes currentPage. On page 0 the swipe is
    // taken but nothing moves, because MoveLeft must not be called there.
    if (dx > kSwipeDistance) {
        if (tags && currentPage == 2)
            tags->MLExitSwipe();
        if (tags && currentPage == 1)
            tags->MCProfileSwipe();
        if (currentPage != 0)
            MoveLeft();
        return true;
    }
    // The mirror case: the pages go from 0 to 1 to 2, and page 2 takes the swipe without moving.
    if (dx < -kSwipeDistance) {
        if (tags && currentPage == 0)
            tags->MRExitSwipe();
        if (tags && currentPage == 1)
            tags->MCExtrasSwipe();
        if (currentPage != 2)
            MoveRight();
        return true;
    }
    return false;
}

// Reads the answers of the two saved-game questions. A dialog counts only while its open flag is
// set and it takes the gesture itself; then its answer field tells what was chosen. The second
// question is tested first because it follows the first one, which StartNewGameOver has closed by
// then.
bool MenuScene1::ProcessDialogAnswers(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    Analytics* tags = Tags();
    if (cancelAdvancedDialog && cancelAdvancedDialog->open && cancelAdvancedDialog->ProcessGesture(accepter, event)) {
        switch (cancelAdvancedDialog->answer) {
        // In this second question No means giving up the saved game. The files are deleted here
        // and not when the first dialog is answered, so until this choice the game can still be
        // continued.
        case ConfirmDialog::No:
            cancelAdvancedDialog->open = false;
            cancelAdvancedDialog->SetVisible(false);
            DeleteAutosave(loadGameType);
            StartGameOverAnalytics();
            ShowGameSettings();
            return true;
        case ConfirmDialog::Yes:
            cancelAdvancedDialog->open = false;
            cancelAdvancedDialog->SetVisible(false);
            LoadAutosave();
            return true;
        // No choice was made, so control drops to the test of loadGameDialog. StartNewGameOver
        // cleared its open flag before showing this question, so that test returns false and the
        // gesture goes on in ProcessGesture.
        default:
            break;
        }
    }
    // The tutorial's chapter button, its load button and its list take no
    // gesture: the dialog acts on them itself and stays open.
    if (!loadGameDialog || !loadGameDialog->open || !loadGameDialog->ProcessGesture(accepter, event))
        return false;
    switch (loadGameDialog->answer) {
    case ConfirmDialog::Closed:
        if (tags && loadGameType == GameSession::GTHotSeat)
            tags->PaPDialogClosed();
        if (tags && loadGameType == GameSession::GTTutorial)
            tags->TutorialDialogClosed();
        if (tags && loadGameType == kSinglePlayer)
            tags->CustomGameDialogClosed();
        // Closed by its own button; the gesture goes on to the steps below.
        return false;
    case ConfirmDialog::No:
        StartNewGameOver();
        return true;
    case ConfirmDialog::Yes:
        if (tags && loadGameType == GameSession::GTHotSeat) {
            tags->PaPDialogContinue();
            tags->MMEPassPlayInG();
        }
        if (tags && loadGameType == GameSession::GTTutorial) {
            tags->TutorialDialogContinue();
            tags->MMETutorial();
        }
        if (tags && loadGameType == kSinglePlayer) {
            tags->CustomGameDialogContinue();
            tags->MMECustomGameInG();
        }
        // The dialog is closed before the load starts, so a load that fails does not leave it open
        // to take further gestures.
        loadGameDialog->open = false;
        loadGameDialog->SetVisible(false);
        LoadAutosave();
        return true;
    }
    return false;
}

// "Start over": an advanced game against the computer asks once more; the
// second question's first button keeps the saved game.
void MenuScene1::StartNewGameOver() {
    // Two ways out: the advanced game only swaps the first dialog for the second and deletes
    // nothing, leaving the rest to ProcessDialogAnswers; in the other cases the start over is done
    // here at once. Both rely on loadGameType, set by DialogLoadLastGame.
    Game* game = GetVURNGame();
    if (loadGameType == kSinglePlayer && game && game->IsGameInAdvancedState(kSinglePlayer)) {
        loadGameDialog->open = false;
        loadGameDialog->SetVisible(false);
        // Built on the first use and then kept, so its text, scale and position are set once while
        // its state is reset below on each showing.
        if (!cancelAdvancedDialog) {
            cancelAdvancedDialog = new ConfirmDialog(this, 1400, 800, "continue_advanced_cancelling_", true);
            cancelAdvancedDialog->SetText(commonText("continue_advanced_cancelling"));
            const float scale = game->GetUIScaling();
            cancelAdvancedDialog->SetScaleXY(scale, scale);
            cancelAdvancedDialog->SetPivot(0.5f, 0.5f);
            GetRootArea()->Add(cancelAdvancedDialog, 0, 0);
            CentreOnScreen(*cancelAdvancedDialog);
        }
        // The dialog is reused, so the answer of an earlier round would still be in it. Without
        // this reset the next gesture it takes could be read as that old Yes or No, and the No
        // deletes the saved game.
        cancelAdvancedDialog->answer = ConfirmDialog::Closed;
        cancelAdvancedDialog->open = true;
        cancelAdvancedDialog->SetVisible(true);
        return;
    }
    // The tutorial is left out: starting it over does not delete its autosave here.
    if (loadGameType == GameSession::GTHotSeat || loadGameType == kSinglePlayer)
        DeleteAutosave(loadGameType);
    // A pass-and-play game has one more file beside the autosave pair, and it goes with them so
    // that the next set-up does not begin beside the settings of the discarded game. An empty path
    // means there is nothing to delete.
    if (loadGameType == GameSession::GTHotSeat && game) {
        const Brask::String reload = game->GetPapReloadConfigPath();
        if (!reload.isEmpty())
            Brask::File::fileDelete(reload.c_str());
    }
    StartGameOverAnalytics();
    loadGameDialog->open = false;
    loadGameDialog->SetVisible(false);
    ShowGameSettings();
}

// Needs savedGameName, which DialogLoadLastGame sets from the game type, so it may run only after
// that method. A failed load is written to the log and shows no notice; both callers have already
// hidden their dialog.
void MenuScene1::LoadAutosave() {
    Game* game = GetVURNGame();
    const Brask::String name = Brask::String("autosave") + savedGameName;
    if (game && !game->LoadGameFromFile(name))
        Brask::ConsoleLog::Error("MenuScene1", Brask::String("the saved game ") + name + " cannot be loaded");
}

// An autosave is a pair of files, the events (true) and the game's info (false).
// DialogLoadLastGame offers a game only when both exist, so both are removed together. A type
// without a path is skipped.
void MenuScene1::DeleteAutosave(int type) const {
    Game* game = GetVURNGame();
    if (!game)
        return;
    for (bool events : {true, false}) {
        const Brask::String path = game->GetSaveFilePath(type, events);
        if (!path.isEmpty())
            Brask::File::fileDelete(path.c_str());
    }
}

// Sets the position to the middle of the canvas, so the dialog's pivot decides which of its points
// lands there. Sizes and halves are cut to whole units: a canvas width of 1921.7 becomes 1921, its
// half 960.5, and x is 960. Without a virtual screen the scene's own size is used.
void MenuScene1::CentreOnScreen(QOR::Component& dialog) const {
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    const float w = screen ? float(int(screen->canvasWidth)) : screenWidth;
    const float h = screen ? float(int(screen->canvasHeight)) : screenHeight;
    dialog.SetPosition(float(int(w * 0.5f)), float(int(h * 0.5f)));
}

// Makes the item open or close its part of the accordion. Only a tap is taken; another event on
// the item still resets the buttons and returns false, so the caller goes on with it.
bool MenuScene1::MainMenuTap(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event, ButtonRound* item) {
    if (!item || accepter != static_cast<Brask::GestureAccepter*>(item))
        return false;
    // All five go back to normal first, so the pushed look set below belongs to the expanded item
    // alone, and collapsing leaves none pushed. They are dereferenced without a test: whenever the
    // item exists, the other four must exist too.
    for (ButtonRound* each : {localGameButton.get(), customGameButton.get(), challengesButton.get(),
                              tutorialButton.get(), passAndPlayButton.get()})
        each->SetNormal();
    if (!IsTap(event))
        return false;
    if (accordion->IsExpanded(item)) {
        accordion->Collapse(nullptr);
    } else {
        accordion->Expand(item);
        item->SetPushed();
    }
    return true;
}

// The state held at the moment of the call is the one the button comes back to, so call this
// before giving the button a new state.
void MenuScene1::PushButton(Button& button) const { button.SetPushedWithReturnToState(button.GetState(), 400); }

// Finds the tapped control by comparing the accepter with each field in turn and returns true for
// the one that matches. The caller has already checked that the event is a tap. Controls that were
// not built are null and are passed over.
bool MenuScene1::ProcessTap(Brask::GestureAccepter* accepter, const Brask::GestureEvent*, bool& thenBase) {
    Analytics* tags = Tags();
    Game* game = GetVURNGame();
    if (IsAccepter(accepter, socialServiceIcon)) {
        PlayClick();
        if (tags)
            tags->MLGC();
        // The icon exists only beside a game centre.
        if (auto* centre = game ? static_cast<QOR::GameCenter*>(
                                      game->GetGameSocialServices().GetService(QOR::GameCenter::CLASS_NAME))
                                : nullptr) {
            // A tap while signed out only starts the sign-in; the achievements are not queued to
            // open after it, so seeing them takes another tap.
            if (centre->IsAuthenticated())
                centre->ShowAchievementsGui();
            else
                centre->SignIn();
        }
        return true;
    }
    if (IsAccepter(accepter, accountLogo)) {
        PlayClick();
        if (tags)
            tags->GoToQORAccWeb();
        OpenLink(AccountProfileLink());
        return true;
    }
    // Each button stands for one game type. The type goes to DialogLoadLastGame, which keeps it in
    // loadGameType, and the later steps (dialogs, deletion, set-up, tags) read it there. A new
    // kind of local game needs a row here and a case in those steps.
    const std::pair<ButtonRound*, int> localGames[] = {{tutorialButton.get(), GameSession::GTTutorial},
                                                       {customGameButton.get(), kSinglePlayer},
                                                       {passAndPlayButton.get(), GameSession::GTHotSeat}};
    for (const auto& [button, type] : localGames) {
        if (button && accepter == static_cast<Brask::GestureAccepter*>(button)) {
            PushButton(*button);
            button->SetSwitchState();
            DialogLoadLastGame(type);
            return true;
        }
    }
    if (IsAccepter(accepter, challengesButton)) {
        PushButton(*challengesButton);
        challengesButton->SetSwitchState();
        SwitchToChallenges();
        return true;
    }
    if (IsAccepter(accepter, onlineGameButton)) {
        PushButton(*onlineGameButton);
        OnOnlineButton();
        thenBase = true;
        return true;
    }
    // The avatar does what its place suggests: on page 0 it opens the profile for editing, on page
    // 1 it leads to page 0. On page 2 a tap on it is taken without effect.
    if (IsAccepter(accepter, avatar)) {
        if (currentPage == 0) {
            SetProfile(PVS_UPDATE);
        } else if (currentPage == 1) {
            if (tags)
                tags->MCAvatarTap();
            MoveLeft();
        }
        return true;
    }
    // The two buttons sit on different pages but go the same way, from 1 to 0 and from 2 to 1.
    // MoveLeft works out the target from currentPage, so one call serves both.
    if (IsAccepter(accepter, toProfileButton) || IsAccepter(accepter, extrasBackButton)) {
        if (tags)
            IsAccepter(accepter, toProfileButton) ? tags->MCExtrasTap() : tags->MRExitBtn();
        MoveLeft();
        thenBase = true;
        return true;
    }
    if (IsAccepter(accepter, profileBackButton) || IsAccepter(accepter, toExtrasButton)) {
        if (tags)
            IsAccepter(accepter, toExtrasButton) ? tags->MLExitBtn() : tags->MCProfileTap();
        MoveRight();
        thenBase = true;
        return true;
    }
    if (IsAccepter(accepter, facebookIcon)) {
        if (tags)
            tags->MRFB();
        OpenSocialLink("facebookUrl", "facebookAppUrl", {kWindowsDesktop});
        thenBase = true;
        return true;
    }
    if (IsAccepter(accepter, discordIcon)) {
        if (tags)
            tags->MRDC();
        OpenConfiguredLink("discordUrl");
        thenBase = true;
        return true;
    }
    if (IsAccepter(accepter, twitterIcon)) {
        if (tags)
            tags->MRTwitter();
        OpenSocialLink("twitterUrl", "twitterAppUrl", {kWindowsDesktop, kMacDesktop});
        thenBase = true;
        return true;
    }
    if (IsAccepter(accepter, makerIcon)) {
        if (tags)
            tags->MRQOR();
        OpenConfiguredLink("webSiteUrl");
        return true;
    }
    if (IsAccepter(accepter, rulesButton)) {
        PushButton(*rulesButton);
        if (tags)
            tags->Rulebook();
        // The new page replaces the previous one on the stack.
        if (rulebookWeb && game)
            game->RemoveScene(rulebookWeb.get(), true);
        rulebookWeb = new Web(this, WebViewInset{10, 10, 10, 10});
        if (game) {
            game->AddScene(rulebookWeb.get());
            rulebookWeb->SetActive(game->GetRulebookPath());
        }
        return true;
    }
    if (IsAccepter(accepter, rateUsButton)) {
        if (tags)
            tags->MRRateUs();
        PushButton(*rateUsButton);
        if (game && !game->RateUsExecLink())
            ShowNotice("rate_us_no_store");
        return true;
    }
    if (IsAccepter(accepter, privacyButton)) {
        if (tags)
            tags->PrivacyPolicy();
        if (!OpenConfiguredLink("privacyUrl"))
            ShowNotice("privacy_no_page");
        return true;
    }
    if (IsAccepter(accepter, leaderboardButton)) {
        PushButton(*leaderboardButton);
        OpenLeaderboard();
        return true;
    }
    if (IsAccepter(accepter, statisticsButton)) {
        PushButton(*statisticsButton);
        // Kept between visits and built again only after OnProfileChanged has dropped it, so a
        // scene made for one profile is not shown to the next.
        if (!statisticsScene)
            statisticsScene = new StatisticsScene();
        StatisticsScene::Open(statisticsScene, this);
        return true;
    }
    if (IsAccepter(accepter, achievementsButton)) {
        PushButton(*achievementsButton);
        AchievementsScene::Open(this);
        // Opening the list counts as having seen the new achievements, so the badge is set to zero
        // at once.
        if (achievementsCircle)
            achievementsCircle->SetNumber(0, false);
        return true;
    }
    if (IsAccepter(accepter, bugReportButton)) {
        if (tags)
            tags->ReportWindowOpenFromMenu();
        BugReport::Show();
        return true;
    }
    if (IsAccepter(accepter, creditsButton)) {
        PushButton(*creditsButton);
        // Built once, when the stack loads its resources; opened again later.
        if (!creditsScene) {
            creditsScene = new CreditsScene(this);
            if (game)
                game->AddScene(creditsScene.get());
        }
        creditsScene->ShowCredits(true);
        return true;
    }
    if (IsAccepter(accepter, newsButton)) {
        PushButton(*newsButton);
        ShowNews(true);
        return true;
    }
    if (IsAccepter(accepter, settingsButton)) {
        PushButton(*settingsButton);
        // The first tap builds the scene and later taps wake the same one, so its object lives on
        // between visits.
        if (!settingsScene)
            settingsScene = SettingsScene::Show(this, true);
        else
            settingsScene->SetSceneActive(true, false);
        if (tags)
            tags->MOptions(currentPage);
        return true;
    }
    if (IsAccepter(accepter, moreGamesImage)) {
        ShowMoreGames();
        return true;
    }
    return false;
}

// Handles the controls that report through a button event instead of a tap. The result and
// thenBase follow the same contract as in ProcessTap.
bool MenuScene1::ProcessButtonEvent(Brask::GestureAccepter* accepter, const Brask::GestureEvent*, bool& thenBase) {
    Game* game = GetVURNGame();
    Analytics* tags = Tags();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (IsAccepter(accepter, tapToLoginButton)) {
        if (!game || !game->GetActiveProfileOnlineAccount()) {
            // This login was not asked for by "Play online", so a wish left over from an earlier
            // ToOnline is cleared; otherwise the flag would still ask for the lobby after this
            // login.
            goOnlineAfterLogin = false;
            SetProfile(PVS_LOGIN);
        }
        // The marker file is written before the badges are refreshed, so the refresh can already
        // find it. This happens even when the user has an online account and no login screen
        // opens.
        SetOnlineInfoNotifAsSeen();
        UpdateNotifications();
        return true;
    }
    if (IsAccepter(accepter, logoutButton)) {
        OnLogoutButton();
        return true;
    }
    if (IsAccepter(accepter, linkButton)) {
        // A profile that is already linked takes the press without opening the dialog.
        if (profile && !profile->linked)
            ShowAchievSyncDialog();
        return true;
    }
    if (IsAccepter(accepter, manageAccountButton)) {
        if (tags)
            tags->MLManageAccount();
        OpenLink(AccountProfileLink());
        return true;
    }
    if (IsAccepter(accepter, profilesButton)) {
        goOnlineAfterLogin = false;
        SetProfile(PVS_LIST);
        thenBase = true;
        return true;
    }
    return false;
}

// Takes the submit event of the current exit question; once exitDialog is null, a late event from
// an old dialog no longer matches. A yes only raises quitRequested for the game to act on, so
// nothing is torn down inside this handler.
bool MenuScene1::ProcessExitAnswer(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event->Is(QOR::UIDialogSubmitEvent::CLASS_NAME) || !IsAccepter(accepter, exitDialog))
        return false;
    Game* game = GetVURNGame();
    Analytics* tags = Tags();
    if (exitDialog->confirmed) {
        if (tags)
            tags->ExitGameYes();
        if (game)
            game->quitRequested = true;
    } else {
        if (tags)
            tags->ExitGameNo();
        // Without an active profile the menu cannot be used yet, so a no brings back the creation
        // screen that ShowExitDialog put away.
        if (game && !game->GetActiveProfile())
            SetProfile(PVS_CREATE_NO_CANCEL);
    }
    exitDialog = nullptr;
    return true;
}

// Shifts each layer by a screen width times its own factor, +1 to the right and -1 to the left.
// With a width of 1920, a layer of factor 1 moves 1920 and one of factor 0.5 moves 960, which
// gives the depth. The shift is relative and nothing here resets it, so each call must go with
// exactly one change of currentPage.
void MenuScene1::MovePages(float direction) {
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    const float W = float(int(screen ? screen->canvasWidth : screenWidth));
    for (const auto& [component, factor] : parallaxFactors) {
        component->BeginAnimation();
        component->SetPosition(component->GetX() + direction * W * factor, component->GetY());
        component->AddAnimationKeyframe(kPageSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    }
}

// Goes one page to the left and may be called only on page 1 or 2. The layers move before the page
// is tested, so a call on page 0 would slide them while currentPage stayed 0, and the two would no
// longer agree.
void MenuScene1::MoveLeft() {
    // A second call during a slide is dropped, not queued, so quick taps cannot pile up relative
    // shifts.
    if (pageStrip->IsAnimating())
        return;
    MovePages(1);
    const Brask::AnimEaseType linear = Brask::AnimEaseType(0);
    if (currentPage == 1) {
        if (Analytics* tags = Tags())
            tags->MLOpened();
        currentPage = 0;
        // The avatar changes parent first because the position below is in the holder's
        // coordinates: for a holder 600 wide the target is 300, -30. It travels only between pages
        // 0 and 1; on the way to page 2 it stays a child of mainPage.
        avatar->ChangeParent(profileHolder, true);
        avatar->BeginAnimation();
        avatar->SetPosition(profileHolder->GetWidth() * 0.5f, -30);
        avatar->SetScaleXY(1, 1);
        avatar->AddAnimationKeyframe(kPageSeconds, linear, linear);
        MoveAvatarRankToProfile(kPageSeconds, linear, linear);
        MoveAvatarStatusToProfile(kPageSeconds, linear, linear);
    } else if (currentPage == 2) {
        // Set before the badge is moved, since MoveNewsNotification stores currentPage as the
        // badge's page.
        currentPage = 1;
        MoveNewsNotification();
    }
    UpdateNotifications();
}

// The counterpart of MoveLeft, for pages 0 and 1 only: a call on page 2 would slide the layers
// with no page to show.
void MenuScene1::MoveRight() {
    if (pageStrip->IsAnimating())
        return;
    MovePages(-1);
    const Brask::AnimEaseType linear = Brask::AnimEaseType(0);
    if (currentPage == 0) {
        currentPage = 1;
        // Back under mainPage the avatar returns to avatarHome and avatarHomeScale, the place and
        // scale kept for this page, which undoes what MoveLeft changed.
        avatar->ChangeParent(mainPage, true);
        avatar->BeginAnimation();
        avatar->SetPosition(avatarHome.x, avatarHome.y);
        avatar->SetScaleXY(avatarHomeScale, avatarHomeScale);
        avatar->AddAnimationKeyframe(kPageSeconds, linear, linear);
        ResetAvatarIcons(kPageSeconds, linear, linear);
    } else if (currentPage == 1) {
        if (Analytics* tags = Tags())
            tags->MROpened();
        currentPage = 2;
        MoveNewsNotification();
    }
    UpdateNotifications();
}

// A shown unread-news badge goes transparent to its place on the new page
// and fades in once the pages have slid.
void MenuScene1::MoveNewsNotification() {
    // A badge that is hidden or fully transparent has nothing to fade, so it is left where it is
    // and newsCirclePage keeps its old value.
    if (!newsCircle || !newsCircle->IsVisible() || newsCircle->GetColor().a == 0)
        return;
    // An unfinished fade from the last page change is dropped first, or it would run on over the
    // new values. Position and zero alpha are set before BeginAnimation, so the badge jumps to its
    // place unseen and only the alpha is animated: 0.5 seconds of waiting, then 0.4 of fading,
    // full after 0.9.
    newsCircle->clearAnimations();
    const CIwFVec2 at = GetNewsNotificationPosition();
    newsCircle->SetPosition(at.x, at.y);
    newsCircle->SetAlpha(0);
    newsCircle->WarpAnimation();
    newsCirclePage = currentPage;
    newsCircle->BeginAnimation();
    newsCircle->AddAnimationDelay(QOR::Component::ANIM_COLOR_HASH, kPageSeconds);
    newsCircle->SetAlpha(255);
    newsCircle->AddAnimationKeyframe(QOR::Component::ANIM_COLOR_HASH, kNewsFadeSeconds, Brask::ANIM_EASE_LINEAR,
                                     Brask::ANIM_EASE_LINEAR, true);
}

// Decides whether there is a game to continue. If not, it goes straight to ShowGameSettings; if
// so, it opens the question, whose answer ProcessDialogAnswers picks up. The name and the type are
// stored before that choice because both paths read them.
void MenuScene1::DialogLoadLastGame(int type) {
    Game* game = GetVURNGame();
    savedGameName = GameSession::GetNameOfTypeGame(type);
    loadGameType = type;
    bool chapterSaved = false;
    // The tutorial can also be continued from a saved chapter, which has a file of its own. That
    // file alone is enough to open the dialog, even with no autosave.
    if (type == GameSession::GTTutorial) {
        const Brask::String chapter =
            QOR::EventSaver().GetSaveFolderPath() + Game::GetTutorialChapterSaveFile(2) + ".events";
        chapterSaved = Brask::File::fileExists(chapter.c_str());
    }
    const Brask::String events = game ? game->GetSaveFilePath(type, true) : Brask::String();
    const Brask::String info = game ? game->GetSaveFilePath(type, false) : Brask::String();
    // Both files of the pair must be there. If only the events or only the info exists, the game
    // cannot be offered and counts as not saved.
    const bool autosaved = !events.isEmpty() && !info.isEmpty() && Brask::File::fileExists(events.c_str()) &&
                           Brask::File::fileExists(info.c_str());
    if (!chapterSaved && !autosaved) {
        ShowGameSettings();
        return;
    }
    if (Analytics* tags = Tags()) {
        if (type == GameSession::GTHotSeat)
            tags->PaPDialogOpened();
        else if (type == kSinglePlayer)
            tags->CustomGameDialogOpened();
        else if (type == GameSession::GTTutorial)
            tags->TutorialDialogOpened();
    }
    // The dialog's class, size and text depend on the game type, so it is built anew each time.
    // The old one is taken off the screen before the pointer is replaced, since afterwards this
    // scene could no longer reach it.
    if (loadGameDialog)
        loadGameDialog->RemoveFromParent();
    if (type == GameSession::GTTutorial) {
        loadGameDialog = new TutorialContinueDialog(this, 1800, 480, "continue_", true);
    } else {
        loadGameDialog = new ConfirmDialog(this, 1400, 480, "continue_", true);
        loadGameDialog->SetTextIdentifier(Brask::String("continue_last_game_") + savedGameName);
    }
    const float scale = game ? game->GetUIScaling() : 1.0f;
    loadGameDialog->SetScaleXY(scale, scale);
    GetRootArea()->Add(loadGameDialog, 0, 0);
    CentreOnScreen(*loadGameDialog);
    loadGameDialog->answer = ConfirmDialog::Closed;
    loadGameDialog->open = true;
    loadGameDialog->SetVisible(true);
}

// The step that follows when no saved game is continued. The tutorial has no set-up and begins
// right away; the other two types share one set-up scene, created once, and the style chosen below
// decides which form it shows.
void MenuScene1::ShowGameSettings() {
    Game* game = GetVURNGame();
    Analytics* tags = Tags();
    if (loadGameType == GameSession::GTTutorial) {
        if (tags)
            tags->MMETutorial();
        if (game)
            game->StartTutorial(1);
        return;
    }
    if (!gameSettingScene) {
        gameSettingScene = new MenuGameSetting(this);
        if (game)
            game->AddScene(gameSettingScene.get());
    }
    if (loadGameType == kSinglePlayer) {
        if (tags)
            tags->MMECustomGame();
        gameSettingScene->SetVizStyle(SVSCustomGame);
    } else if (loadGameType == GameSession::GTHotSeat) {
        if (tags)
            tags->MMEPassPlay();
        gameSettingScene->SetVizStyle(SVSPassAndPlay);
    }
}

void MenuScene1::StartGameOverAnalytics() {
    Analytics* tags = Tags();
    if (!tags)
        return;
    if (loadGameType == GameSession::GTHotSeat) {
        tags->PaPDialogStartOver();
    } else if (loadGameType == GameSession::GTTutorial) {
        tags->TutorialDialogStartOver();
        tags->MMETutorial();
    } else if (loadGameType == kSinglePlayer) {
        tags->CustomGameDialogStartOver();
    }
}

// With an account the lobby comes next; without one the login comes first.
void MenuScene1::ToOnline() {
    Game* game = GetVURNGame();
    if (game && game->GetActiveProfileOnlineAccount()) {
        goOnlineAfterLogin = false;
        game->GetAnalytics().MMEOnlineGame();
        game->GoToLobby();
        return;
    }
    // Remembers, before the login screen opens, that the lobby was the goal. The other ways to the
    // login clear this flag, so only a login begun from here carries the wish.
    goOnlineAfterLogin = true;
    SetProfile(PVS_LOGIN);
}

// Without an avatar the answer is false, so an unknown state is not treated as offline.
bool MenuScene1::IsOffline() const { return avatar && avatar->GetOnlineState() == QOR::Avatar::OFFLINE; }

// The challenges of the card set the profile last looked at; the change
// happens at the end of the frame, never inside this tap.
void MenuScene1::SwitchToChallenges() {
    if (Analytics* tags = Tags())
        tags->MMEChallenges();
    Game* game = GetVURNGame();
    if (!game)
        return;
    Brask::Ptr<Profile> profile = game->GetActiveVURNProfile();
    // Without a profile, or with a type not named below, the original set is opened.
    const Profile::ScenarioType type = profile ? profile->scenarioType : Profile::ST_ORIGINAL;
    if (type == Profile::ST_EXPANSION)
        game->GoToChallengesExp();
    else if (type == Profile::ST_MIX)
        game->GoToChallengesMix();
    else
        game->GoToChallenges();
}

// The statistics scene is taken off the game's stack and forgotten, and the next tap on its button
// builds one for the new profile. The pointer is cleared last, because the removal still needs it.
void MenuScene1::OnProfileChanged() {
    // The badge counts the new profile's achievements.
    UpdateNotifications();
    if (!statisticsScene)
        return;
    if (Game* game = GetVURNGame())
        game->RemoveSceneSafely(statisticsScene.get());
    statisticsScene = nullptr;
}

// The enum value is the index into the table, so the keys must stand in the order of
// NotImplMsgType. A new type needs its key at the same place and the upper bound moved along.
// Values outside the range show nothing.
void MenuScene1::ShowNotImplementedMessage(NotImplMsgType type) {
    static const char* const keys[] = {"warn_message_internet", "warn_message_soon", "warn_message_not_in_version",
                                       "warn_message_no_acc", "err_connection_old_version"};
    if (type >= 0 && type <= NIM_OLD_VERSION)
        ShowNotice(keys[type]);
}

// One popup serves all notices: a new one replaces the text of the one still showing. Before the
// popup exists the call does nothing.
void MenuScene1::ShowNotice(const char* key) {
    if (!popupMessage)
        return;
    popupMessage->SetText(commonText(key));
    popupMessage->Show();
}

// True for a user with a profile but no online account who has not seen the hint yet. The memory
// of it is an empty file, not a field of the profile, so once one profile has seen the hint it is
// gone for the others too.
bool MenuScene1::ShouldShowOnlineInfoNotif() const {
    Game* game = GetVURNGame();
    if (!game || !game->GetActiveProfile() || game->GetActiveProfileOnlineAccount())
        return false;
    return !Brask::File::fileExists(ONLINE_INFO_MARKER);
}

void MenuScene1::SetOnlineInfoNotifAsSeen() {
    if (!Brask::File::fileExists(ONLINE_INFO_MARKER))
        Brask::File::fileCreateEmpty(ONLINE_INFO_MARKER);
}

void MenuScene1::SetSettingsNotif(int count) {
    if (settingsCircle)
        settingsCircle->SetNumber(count, true);
}

// Opens the question and leaves the answer to two paths: the submit event, for which this scene is
// registered as listener, ends in ProcessExitAnswer, and the back key ends in CloseExitDialog.
// With removeOnClose set, those paths only need to drop their pointer.
void MenuScene1::ShowExitDialog() {
    Game* game = GetVURNGame();
    if (exitDialog)
        exitDialog->RemoveFromParent();
    exitDialog = new ExitDialog();
    exitDialog->SetBackdrop(0, 0, 0, 120, true);
    exitDialog->SetSize(900, 600);
    const float scale = game ? game->GetUIScaling() : 1.0f;
    exitDialog->GetPanel()->SetScaleXY(scale, scale);
    exitDialog->removeOnClose = true;
    exitDialog->RegisterListener(QOR::UIDialogSubmitEvent::CLASS_NAME, this);
    GetRootArea()->Add(exitDialog, 0, 0);
    exitDialog->SetDrawLayer(7);
    exitDialog->SetAnimLayer(7);
    exitDialog->Center();
    exitDialog->OpenWindow(true);
    // The creation screen lies above the menu and would cover the question, so it is put away.
    // Both ways of answering no open it again while there is still no active profile.
    if (profileScene && profileScene->GetVisualizationStyle() == PVS_CREATE_NO_CANCEL)
        profileScene->SetVisualizationStyle(PVS_NONE);
}

// The back key's form of answering no, with the same tag and the same return to profile creation
// as in ProcessExitAnswer. exitDialog must not be null here; the caller checks it.
void MenuScene1::CloseExitDialog() {
    if (Analytics* tags = Tags())
        tags->ExitGameNo();
    exitDialog->CloseWindow(true);
    exitDialog = nullptr;
    Game* game = GetVURNGame();
    if (game && !game->GetActiveProfile())
        SetProfile(PVS_CREATE_NO_CANCEL);
}

// Each press closes one thing, from the top down, and returns true when the key was used. The
// order of the tests is the order in which the windows cover each other, so a new window must be
// placed by its height on the screen.
bool MenuScene1::OnBackButtonTapped() {
    // The topmost window closes first: the what's-new window opens over the menu.
    if (updateNews && updateNews->IsShown()) {
        updateNews->CloseWindow(true);
        updateNews = nullptr;
        return true;
    }
    // The dialogs' closing is handled as their close event arrives.
    if (connectedAccountsDialog) {
        connectedAccountsDialog->CloseWindow(true);
        return true;
    }
    if (achievSyncDialog) {
        achievSyncDialog->CloseWindow(true);
        return true;
    }
    if (exitDialog && exitDialog->IsShown()) {
        CloseExitDialog();
        return true;
    }
    // A notice lies over the page it was opened from: the key closes the
    // notice and leaves the page (and the exit question) alone.
    if (popupMessage && popupMessage->IsShown()) {
        popupMessage->Hide();
        return true;
    }
    // A profile screen closed by its own close button or back key keeps its
    // style: only a shown one is closed here.
    if (profileScene && profileScene->IsActive() && profileScene->GetVisualizationStyle() != PVS_NONE) {
        // This screen may not be dismissed while a profile is required, so the key asks about
        // leaving the game. The other styles are simply closed.
        if (profileScene->GetVisualizationStyle() == PVS_CREATE_NO_CANCEL)
            ShowExitDialog();
        else
            profileScene->SetVisualizationStyle(PVS_NONE);
        return true;
    }
    if (gameSettingScene && gameSettingScene->GetVizStyle() != SVSHidden) {
        gameSettingScene->SetVizStyle(SVSHidden);
        return true;
    }
    // Both side pages lead back to the middle one, and only there does the key ask about leaving:
    // from page 2 the first press moves to page 1 and the second opens the question.
    switch (currentPage) {
    case 2:
        MoveLeft();
        return true;
    case 1:
        ShowExitDialog();
        return true;
    case 0:
        MoveRight();
        return true;
    default:
        return false;
    }
}

int MenuScene1::ProcessKeyboardEvent(s3eKeyboardEvent* event) {
    // A shown exit question gets the key before the base scene, so its confirm key cannot trigger
    // something in the menu behind it.
    if (event && exitDialog && exitDialog->IsShown() && exitDialog->ProcessConfirmKey(*event))
        return Brask::KEY_HANDLED;

    return QOR::Scene::ProcessKeyboardEvent(event);
}

// The profile creation that cannot be cancelled lies above the menu (which
// it pauses) and keeps the back key to itself; as a keyboard listener the
// menu hears the key first and asks whether to leave instead.
bool MenuScene1::ProcessKeyEvent(s3eKeyboardEvent event) {
    // Only the press counts; reacting to the release as well would open the question twice for one
    // stroke. All other keys and states return false and stay with their usual handlers.
    const bool back = event.m_Key == s3eKeyBack || event.m_Key == s3eKeyEsc;
    if (!back || !event.m_Pressed || !profileScene || !profileScene->IsActive() ||
        profileScene->GetVisualizationStyle() != PVS_CREATE_NO_CANCEL)
        return false;
    ShowExitDialog();
    return true;
}

void MenuScene1::Resume() {
    QOR::Scene::Resume();
    AskUnreadNewsCount();
}

namespace {

// A session list, a new session, a turn or an expiry can change the number
// of running sessions the user is on turn in.
bool changesTurnsCount(const Brask::DataEvent& event) {
    // The special lobby events are sorted out before the general one. User and live-join events
    // are refused by class, so a number in their own type field cannot be mistaken for
    // LIST_UPDATE.
    if (event.Is(QOR::LobbySessionEvent::CLASS_NAME)) {
        const int type = static_cast<const QOR::LobbySessionEvent&>(event).type;
        return type == QOR::LobbyEvent::LIST_UPDATE || type == QOR::LobbyEvent::SESSION_CREATED ||
               type == QOR::LobbyEvent::SESSION_TURN || type == QOR::LobbyEvent::SESSION_EXPIRED;
    }
    if (event.Is(QOR::LobbyUserEvent::CLASS_NAME) || event.Is(QOR::LobbyLiveSessionJoinEvent::CLASS_NAME))
        return false;
    return event.Is(QOR::LobbyEvent::CLASS_NAME) &&
           static_cast<const QOR::LobbyEvent&>(event).type == QOR::LobbyEvent::LIST_UPDATE;
}

} // namespace

void MenuScene1::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) {
    if (!event)
        return;
    // The event only says that something changed; the number itself is asked from the provider
    // again, so missed or repeated events cannot make the badge drift. Lobby events that do not
    // affect it go on to the tests below.
    if (provider && provider->Is(QOR::LobbyData_ClassName) && changesTurnsCount(*event)) {
        if (onTurnCircle)
            onTurnCircle->SetNumber(static_cast<QOR::LobbyData*>(provider)->GetMyTurnsCount(-1), true);
        return;
    }
    const char* name = event->GetQORClassName();
    if (!name)
        return;
    if (std::strcmp(name, "AchievEvent") == 0) {
        UpdateNotifications();
    } else if (std::strcmp(name, "LangListDownloadEvent") == 0) {
        // A language the downloader no longer offers: the menu is built
        // again, by the game on its next frame and never inside this handler.
        Game* game = GetVURNGame();
        // The cast is made only after the provider has named its class. Any other sender, or no
        // game, gives null, and the event is dropped.
        auto* downloader = game && provider && provider->Is(QOR::LanguageDownloader::CLASS_NAME)
                               ? static_cast<QOR::LanguageDownloader*>(provider)
                               : nullptr;
        if (!downloader)
            return;
        if (!downloader->HasLanguage(game->GetCurrentLanguage()))
            game->KickThisPlayerFromSession();
        // A newer pack of the language in use is waiting in the settings.
        if (settingsCircle)
            settingsCircle->SetNumber(downloader->HasUpdateFor(game->GetCurrentLanguage()) ? 1 : 0, true);
    } else if (std::strcmp(name, "ConnectionEstablishedEvent") == 0) {
        profileDirty = true;
        if (goOnlineWhenConnected) {
            // Cleared before the lobby is opened, so a connection that is lost and made again does
            // not send the player there a second time.
            goOnlineWhenConnected = false;
            ToOnline();
        }
    } else if (event->Is(Brask::SuccessfulLoginEvent_ClassName)) {
        OnSuccessfulLogin(*event);
    }
}

// Addresses come from the engine configuration; the repository ships them
// empty, and only http and https addresses are opened.
Brask::String MenuScene1::ConfiguredLink(const char* configKey) {
    // A missing setting and a refused address both come back as an empty string, which OpenLink
    // rejects. The comparison is case-sensitive, so a scheme in capital letters is refused too.
    // The log names the setting, not the address.
    Game* game = GetVURNGame();
    const Brask::Config* config = game ? game->GetConfig() : nullptr;
    const Brask::String url =
        config && config->IsMap() ? config->AsMapping().GetValueAsString(configKey, "") : Brask::String();
    if (url.isEmpty())
        return url;
    const char* text = url.c_str();
    if (std::strncmp(text, "https://", 8) != 0 && std::strncmp(text, "http://", 7) != 0) {
        Brask::ConsoleLog::Error("MenuScene1", Brask::String("a link that is not http or https is not opened: ") +
                                                   configKey);
        return Brask::String();
    }
    return url;
}

// The configuration holds only the host; scheme and path are added here. An empty host stays empty
// instead of becoming an address without a host, so OpenLink can refuse it.
Brask::String MenuScene1::AccountProfileLink() {
    Game* game = GetVURNGame();
    const Brask::Config* config = game ? game->GetConfig() : nullptr;
    const Brask::String host =
        config && config->IsMap() ? config->AsMapping().GetValueAsString("accountHost", "") : Brask::String();
    return host.isEmpty() ? host : Brask::String::Format("https://%s/profile/", host.c_str());
}

// False means there was no address to open. True means an attempt was made, even if the system
// could not open the page, because the player has been told by then. A caller that shows its own
// notice on false therefore does not show a second one.
bool MenuScene1::OpenLink(const Brask::String& url, const Brask::String& appLink) {
    if (url.isEmpty())
        return false;
    // The system opens web addresses only: an application's link it cannot
    // open gives way to the web page.
    const s3eResult result = appLink.isEmpty()
                                 ? s3eOSExecExecute(url.c_str(), S3E_FALSE)
                                 : s3eOSExecExecuteWithFallbackURL(appLink.c_str(), url.c_str(), S3E_FALSE);
    // The player is told where the page went, or that nothing could open it
    // here: a tap on a link must never seem to do nothing.
    ShowNotice(result == S3E_RESULT_SUCCESS ? "web_opened_in_browser" : "web_no_browser");
    return true;
}

// Devices in the list get the web page directly, since their appLink stays empty. On the others
// the application's address is tried with the page as fallback. It is read straight from the
// configuration, because ConfiguredLink would refuse a scheme other than http or https. Without a
// web address nothing opens, even if the application's address is set.
void MenuScene1::OpenSocialLink(const char* webKey, const char* appKey, std::initializer_list<int> webOnlyDevices) {
    const int device = Brask::Utils::getDeviceType();
    const bool webOnly = std::find(webOnlyDevices.begin(), webOnlyDevices.end(), device) != webOnlyDevices.end();
    Brask::String appLink;
    if (!webOnly) {
        Game* game = GetVURNGame();
        const Brask::Config* config = game ? game->GetConfig() : nullptr;
        if (config && config->IsMap())
            appLink = config->AsMapping().GetValueAsString(appKey, "");
    }
    OpenLink(ConfiguredLink(webKey), appLink);
}

// With no game or no unseen news the result is null, and both the window pointer and the unread
// count stay as they were.
void MenuScene1::CheckUpdateNews() {
    Game* game = GetVURNGame();
    Brask::Ptr<UpdateNewsWindow> shown =
        game ? UpdateNewsWindow::ShowUnseenNews(GetRootArea(), this, game->version, UpdateNewsWindow::NEWS_FILE,
                                                &game->NewsShownThisRun())
             : nullptr;
    if (shown) {
        // Kept so that OnBackButtonTapped can close the window before anything below it.
        updateNews = shown;
        // The window tells the news: everything counts as read.
        unreadNewsCount = 0;
        SetNewsCount();
        MarkNewsReadTime();
    }
}

} // namespace VURN
