// The pause menu's behaviour: opening and closing, the taps on its buttons,
// the version line and the back key.
#include "VURNPauseScene.h"
#include "VURNGameShortcuts.h"
#include "VURNSettingsScene.h"

#include "BraskGestureEvent.h"
#include "BraskOptions.h"
#include "QORUIEvents.h"
#include "VURNAnalytics.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPauseSceneTexts.h"
#include "VURNPlayer.h"
#include "VURNSessionConfig.h"
#include "VURNSounds.h"
#include "VURNTutorial.h"

namespace VURN {

namespace {

// Handed to the pause button together with the Normal state when a tap opens the menu.
constexpr float kReturnMs = 400;
// The closing fade starts from this alpha instead of 255, so the menu dims at once and then runs
// down to 0.
constexpr uint8_t kClosingAlpha = 150;
constexpr int kNoticeLayer = 5;

// The pointer is borrowed from the game and null without a game or a current scene, so callers
// test it, use it at once and keep no copy.
Brask::BaseScene* MainScene() {
    Brask::BaseGame* game = Brask::GetGame();
    return game ? game->getCurrentScene().get() : nullptr;
}

// The cast comes before the comparison because a component's address and that of its
// GestureAccepter base may differ. A null component never matches, so a button that was not built
// simply counts as not tapped.
bool IsFrom(Brask::GestureAccepter* accepter, QOR::Component* component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component);
}

} // namespace

// Pauses the game's scene, fades the menu in and refreshes what it shows. Without a menu layer
// nothing happens, so the game is never paused behind a menu that cannot appear.
void PauseScene::ShowPauseMenu() {
    if (!menuLayer)
        return;
    if (Brask::BaseScene* main = MainScene())
        main->Pause();
    // Visibility and the alpha of 0 are set before BeginAnimation, which leaves only the rise to
    // 255 inside the animated block.
    menuLayer->SetVisible(true);
    menuLayer->SetAlpha(0);
    menuLayer->BeginAnimation();
    menuLayer->SetAlpha(255);
    menuLayer->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    ArrangeButtons();
    if (tutorialChaptersAdapter) {
        // The list is refreshed before an entry is selected in it. Chapters count from 1 and
        // entries from 0, so chapter 3 selects entry 2; outside a tutorial the selection is left
        // alone.
        tutorialChaptersAdapter->UpdateData();
        Brask::Ptr<GameSession> session = PauseTexts::Session();
        if (Tutorial* tutorial = session ? session->GetTutorial() : nullptr)
            tutorialChaptersList->SetSelected(tutorial->GetCurrentChapter() - 1, false);
    }
    // While the menu is closed, ProcessDataEvent handles the list events only, so the card of the
    // current game is brought up to date here. It comes before the rows' refresh because it also
    // sets which session the adapter leaves out.
    UpdateActiveSesssion();
    if (runningSessionsAdapter)
        runningSessionsAdapter->NotifyDataSetChanged();
    if (Analytics* analytics = GameAnalytics())
        analytics->PauseMenuShow();
}

// The counterpart of ShowPauseMenu, for every close that returns to the running game. The session
// is told before the scene resumes.
void PauseScene::HidePauseMenu() {
    if (!menuLayer)
        return;
    menuLayer->SetVisible(true);
    menuLayer->SetAlpha(kClosingAlpha);
    menuLayer->BeginAnimation();
    // Hiding is part of the animated block, unlike the showing in ShowPauseMenu, so that it goes
    // with the fade.
    menuLayer->SetVisible(false);
    menuLayer->SetAlpha(0);
    menuLayer->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    if (Brask::Ptr<GameSession> session = PauseTexts::Session())
        session->OnPauseMenuClosed();
    if (Brask::BaseScene* main = MainScene())
        main->Resume();
    if (Analytics* analytics = GameAnalytics())
        analytics->PauseMenuResume();
}

// For buttons that take the player out of the game: the menu goes without a fade, the scene is not
// resumed and the session gets no OnPauseMenuClosed.
void PauseScene::LeaveMenu() {
    if (menuLayer)
        menuLayer->SetVisible(false);
}

void PauseScene::ShowNotice(const char* key) {
    if (!notice) {
        notice = new SimplePopupMessage(this, PauseTexts::Text("common", key), 1200, 500);
        notice->SetDrawLayer(kNoticeLayer);
        notice->SetAnimLayer(kNoticeLayer);
        rootArea->Add(notice, rootArea->GetWidth() / 2, rootArea->GetHeight() / 2);
    }
    // The popup is built once and kept, so its text is set on every call; otherwise a second key
    // would still show the words of the first.
    notice->SetText(PauseTexts::Text("common", key));
    notice->Show();
}

void PauseScene::ShowOptions() {
    // A handler set in onOptions replaces the settings scene altogether.
    if (onOptions) {
        onOptions();
        return;
    }
    // The settings without the language tab: a language change would rebuild
    // the running game's texts.
    if (!settingsScene)
        settingsScene = SettingsScene::Show(this, false);
    else
        settingsScene->SetSceneActive(true, false);
}

// The order of the checks is the order of precedence: a shown notice takes every gesture, then an
// open share dialog, and only then the menu's own controls get their turn.
bool PauseScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!accepter || !event)
        return QOR::Scene::ProcessGesture(accepter, event);
    if (notice && notice->IsShown())
        return notice->ProcessGesture(accepter, event);
    if (shareDialog && shareDialog->open)
        return OfferToShareDialog(accepter, event);
    const bool tap = event->Is(Brask::TapGestureEvent_ClassName);
    if (tap && IsFrom(accepter, pauseButton.get()) && !IsPauseMenuShown()) {
        PlayClick();
        pauseButton->SetPushedWithReturnToState(Button::Normal, kReturnMs);
        ShowPauseMenu();
        return true;
    }
    // The click sounds for any button event, before it is known whose button it was; one that
    // OnMenuButton does not claim goes on to the base scene.
    if (event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        PlayClick();
        if (OnMenuButton(accepter))
            return true;
        return QOR::Scene::ProcessGesture(accepter, event);
    }
    if (tap && OnDeveloperTap(accepter))
        return true;
    // This returns false for the load dialog's close and load events even after acting on them, so
    // they still travel on to the base scene.
    if (OnRunningSessionEvent(accepter, event))
        return true;
    if (OnChapterEvent(accepter, event))
        return true;
    // Gestures on the dimmed background stop here and do not reach the base scene.
    if (IsFrom(accepter, dimBackground.get()))
        return true;
    return QOR::Scene::ProcessGesture(accepter, event);
}

bool PauseScene::OnMenuButton(Brask::GestureAccepter* source) {
    Game* game = GetVURNGame();
    Analytics* analytics = GameAnalytics();
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    if (IsFrom(source, resumeButton.get())) {
        HidePauseMenu();
        pauseButton->SetNormal();
    } else if (IsFrom(source, leaveButton.get())) {
        LeaveMenu();
        if (game && IsOnlineGame())
            game->GoToLobby();
        else if (game)
            game->KickThisPlayerFromSession();
        if (analytics)
            analytics->PauseMenuQuit();
    } else if (IsFrom(source, toChallengesButton.get())) {
        LeaveMenu();
        SessionConfig* config = session ? session->GetSessionConfig() : nullptr;
        // Without a session or its configuration the original card set is assumed, which leads to
        // the plain challenges, as does any set other than expansion or mix.
        const int cardSet = config ? int(config->cardSet) : int(GameSession::CS_ORIGINAL);
        if (game && cardSet == GameSession::CS_EXPANSION)
            game->GoToChallengesExp();
        else if (game && cardSet == GameSession::CS_MIX)
            game->GoToChallengesMix();
        else if (game)
            game->GoToChallenges();
        if (analytics)
            analytics->PauseMenuScenarioBtn();
    } else if (IsFrom(source, lastSingleplayerButton.get())) {
        LeaveMenu();
        if (game)
            game->GoToStartLastSingleplayer();
        if (analytics)
            analytics->PauseMenuToSingle();
    } else if (IsFrom(source, lastChallengeGameButton.get())) {
        LeaveMenu();
        if (game)
            game->GoToStartLastChallenge();
        if (analytics)
            analytics->PauseMenuToChallenge();
    } else if (IsFrom(source, optionsButton.get())) {
        ShowOptions();
    } else if (IsFrom(source, resignButton.get())) {
        // A click on the disabled button does nothing but still counts as handled.
        if (resignButton->IsEnabled())
            Resign();
    } else if (IsFrom(source, rulebookButton.get())) {
        ShowRules(true);
        if (analytics)
            analytics->PauseMenuRulesBtn();
    } else if (IsFrom(source, moreRulesButton.get())) {
        if (challengeRulesWindow)
            challengeRulesWindow->SetSceneActive(false);
        ShowMoreRules();
        if (analytics)
            analytics->PauseMenuMoreRulesBtn();
    } else {
        return OnSpectateButton(source);
    }
    return true;
}

void PauseScene::Resign() {
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    Player* local = session ? session->GetThisVURNPlayer() : nullptr;
    // While the session loads, resigning waits, unless the local player is known and has already
    // resigned.
    if (session && session->IsLoading() && !(local && local->resigned))
        return;
    HidePauseMenu();
    pauseButton->SetNormal();
    if (Brask::BaseScene* main = MainScene())
        main->Resume();
    // The first that exists takes the forfeit: the handler, then the board, and failing both a
    // notice tells the player.
    if (onForfeit)
        onForfeit();
    else if (GameScene* board = GetVURNScene())
        board->ForfeitMenu();
    else
        ShowNotice("warn_message_soon");
}

bool PauseScene::OnDeveloperTap(Brask::GestureAccepter* accepter) {
    Game* game = GetVURNGame();
    if (IsFrom(accepter, editModeButton.get())) {
        PlayClick();
        // Online sessions have no edit-mode button; the check stays in
        // case one is ever built there.
        if (!game || IsOnlineGame())
            return true;
        game->SetEditMode(!game->GetEditMode());
        // The mode is read back from the game, so the button shows the mode the game really has.
        if (game->GetEditMode())
            editModeButton->SetPushed();
        else
            editModeButton->SetNormal();
        if (Brask::Ptr<GameSession> session = PauseTexts::Session())
            session->SetUI();
        return true;
    }
    if (IsFrom(accepter, switchPlayerButton.get())) {
        PlayClick();
        // The button's own state is the memory of the switch: if it is not pushed now, the new
        // value is true, and that value is saved as the option.
        const bool pushed = switchPlayerButton->GetState() != Button::Pushed;
        if (pushed)
            switchPlayerButton->SetPushed();
        else
            switchPlayerButton->SetNormal();
        if (Brask::Options* options = game ? game->GetOptions() : nullptr) {
            options->SetBool(SWITCH_PLAYER_OPTION, pushed);
            options->Save();
        }
        return true;
    }
    return false;
}

void PauseScene::CloseForResult() {
    if (IsPauseMenuShown())
        HidePauseMenu();
    DisplayVersionInfo(false);
    if (pauseButton)
        pauseButton->SetVisible(false);
}

// One label moves between the board and the menu. Its present parent decides whether there is
// anything to do, so repeated calls with the same value change nothing.
void PauseScene::DisplayVersionInfo(bool show) {
    if (!versionInfo)
        return;
    if (show && versionInfo->GetParent() == menuLayer.get()) {
        versionInfo->RemoveFromParent();
        rootArea->Add(versionInfo);
        PlaceVersionInfoOnBoard();
    } else if (!show && versionInfo->GetParent() == rootArea.get()) {
        versionInfo->RemoveFromParent();
        menuLayer->Add(versionInfo);
        PlaceVersionInfo();
    }
}

// Closes one thing per press, the rules window before the menu beneath it. False tells the caller
// that the key was not used.
bool PauseScene::OnBackButtonTapped() {
    if (challengeRulesWindow && challengeRulesWindow->IsActive()) {
        challengeRulesWindow->SetSceneActive(false);
        return true;
    }
    if (IsPauseMenuShown()) {
        HidePauseMenu();
        return true;
    }
    return false;
}

} // namespace VURN
