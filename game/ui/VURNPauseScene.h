#pragma once
// The in-game pause menu, a scene above the game scene. The pause button
// always stands in the top-right corner; its tap opens the menu over the
// dimmed board: a dark band with two columns of buttons (rules, options,
// resign, resume, leave, to the challenges), a label naming the running
// game, the tutorial's chapter list in a tutorial, the version line and,
// in developer mode, the edit-mode and switch-player buttons. Each button
// changes the game, opens a window over the menu, or asks the application
// for a scene change carried out on the next frame.
#include "BraskDataModules.h"
#include "QORLobbyList.h"
#include "QORMultiplayerSession.h"
#include "QORNotifCircle.h"
#include "QORScene.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "VURNBaseScene.h"
#include "VURNButton.h"
#include "VURNConfirmDialog.h"
#include "VURNLoadTutorialDialog.h"
#include "VURNLoadingSessionDialog.h"
#include "VURNRunningVURNSessionAdapter.h"
#include "VURNSettingsButton.h"
#include "VURNTextNotif.h"
#include "VURNSimplePopupMessage.h"
#include "VURNTutorialChaptersAdapter.h"
#include "VURNWeb.h"

#include <functional>

namespace QOR {
class LobbyData;
}

namespace VURN {

class GameSession;
class SessionConfig;
class SettingsScene;

class PauseScene : public QOR::Scene, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "PauseScene"
    // The developer's option that the switch-player button toggles.
    static const char* const SWITCH_PLAYER_OPTION; // "switchPlayerOption"
    // The rich-text colours of a challenge's description and special rules.
    // The description takes the challenge page's darker brown, 5.2 : 1 on
    // the window's cream paper (the lighter a06030 read below 4.5 : 1).
    static const char* const DESCRIPTION_COLOUR; // "864c1c"
    static const char* const RULES_COLOUR;       // "604010"

    PauseScene();
    ~PauseScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool update(float ms) override;
    void loadResources() override;
    void releaseResources() override;
    // The pause scene never reports its input as paused.
    bool IsInputPaused() const override { return false; }
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // Closes the challenge rules window first, then the menu; with neither
    // open the key is not consumed.
    bool OnBackButtonTapped() override;
    void OnButtonTapped(int) override {}

    // ---- layout ----
    // Re-lays the scene out for an interface scale.
    void Resize(float uiScale);
    // The menu's layers for the root's shape, then Resize at the game's scale.
    void LayOut() override;
    // Decides which buttons are shown and places them.
    void ArrangeButtons();
    // Shown in pass-and-play only in the politics phase of the local turn
    // player; single-player games keep the button as it is.
    void CheckResignButton();
    // Only online games offer the shortcuts to the last saved games: the
    // newest non-multiplayer save must be the single-player autosave, or
    // the current challenge (which needs the challenge catalogue).
    bool HasLastSingleplayerBut() const;
    bool HasLastChalGameBut() const;
    bool IsOnlineGame() const;

    // ---- the menu ----
    void ShowPauseMenu();
    void HidePauseMenu();
    bool IsPauseMenuShown() const { return menuLayer && menuLayer->IsVisible(); }
    // With the game log shown the version line stays on screen without the
    // menu; hidden again it goes back into the menu.
    void DisplayVersionInfo(bool show);
    // A finished game keeps no control of its own: the pause button and the
    // board's session box go while its result shows.
    void CloseForResult();

    // ---- rules ----
    // The challenge's rules in an offline challenge game, else the rulebook.
    void ShowRules(bool show);
    void ChallengeRules(SessionConfig* config);
    void ShowMoreRules();

    // ---- tutorial chapters ----
    void CreateTutorialChapters();
    void ShowLoadTutorialDialog();

    // The options button's tap: the settings screen (made on first use), or
    // `onOptions` when a caller replaces it.
    void ShowOptions();
    std::function<void()> onOptions;
    // The resign button's tap once the menu is closed: the game scene's
    // forfeit menu opens here; until it exists the notice is shown.
    std::function<void()> onForfeit;

    // ---- parts, for the game scene and for tests ----
    Button* GetPauseButton() const { return pauseButton.get(); }
    // The badge on the pause button counting online games waiting for this player.
    QOR::NotifCircle* GetTurnsBadge() const { return turnsBadge.get(); }
    QOR::Component* GetMenuLayer() const { return menuLayer.get(); }
    QOR::Area* GetDimBackground() const { return dimBackground.get(); }
    QOR::Area* GetDarkLayer() const { return darkLayer.get(); }
    QOR::Area* GetButtonPanel() const { return buttonPanel.get(); }
    QOR::Area* GetSeparator() const { return separator.get(); }
    // The offline game's label; null online, where the session's item stands there.
    QOR::UITextArea* GetSessionLabel() const {
        return sessionLabel && sessionLabel->Is(QOR::UITextArea::CLASS_NAME)
                   ? static_cast<QOR::UITextArea*>(sessionLabel.get())
                   : nullptr;
    }
    QOR::UITextArea* GetVersionInfo() const { return versionInfo.get(); }
    SettingsButton* GetOptionsButton() const { return optionsButton.get(); }
    SettingsButton* GetShareButton() const { return shareButton.get(); }
    SettingsButton* GetReplayButton() const { return replayButton.get(); }
    SettingsButton* GetRulebookButton() const { return rulebookButton.get(); }
    SettingsButton* GetMoreRulesButton() const { return moreRulesButton.get(); }
    SettingsButton* GetResignButton() const { return resignButton.get(); }
    SettingsButton* GetResumeButton() const { return resumeButton.get(); }
    SettingsButton* GetLeaveButton() const { return leaveButton.get(); }
    SettingsButton* GetToChallengesButton() const { return toChallengesButton.get(); }
    SettingsButton* GetLastSingleplayerButton() const { return lastSingleplayerButton.get(); }
    SettingsButton* GetLastChallengeGameButton() const { return lastChallengeGameButton.get(); }
    Button* GetEditModeButton() const { return editModeButton.get(); }
    Button* GetSwitchPlayerButton() const { return switchPlayerButton.get(); }
    QOR::Area* GetCutoutFiller() const { return cutoutFiller.get(); }
    VURN::BaseScene* GetChallengeRulesWindow() const { return challengeRulesWindow.get(); }
    QOR::BMLabel* GetChallengeRulesText() const { return challengeRulesText.get(); }
    QOR::Area* GetChallengeRulesPicture() const { return challengeRulesPicture.get(); }
    Web* GetRulebookWeb() const { return rulebookWeb.get(); }
    QOR::UIScrollList* GetTutorialChaptersList() const { return tutorialChaptersList.get(); }
    TutorialChaptersAdapter* GetTutorialChaptersAdapter() const { return tutorialChaptersAdapter.get(); }
    LoadTutorialDialog* GetLoadDialog() const { return dynamic_cast<LoadTutorialDialog*>(loadDialog.get()); }
    SimplePopupMessage* GetNotice() const { return notice.get(); }

private:
    // ---- building ----
    void BuildPauseButton();
    void BuildMenuLayer();
    void BuildButtons();
    void BuildDeveloperButtons();
    void BuildSessionLabel();
    void BuildVersionInfo();
    void PlaceSessionLabel();
    // The session and version box in a lower corner of the open menu, below
    // the buttons; on the board (the game log open) in the lower left one.
    void PlaceVersionInfo();
    void PlaceVersionInfoOnBoard();
    // The height the box may take with its left edge at `left`.
    float VersionInfoRoom(float left) const;
    // An online game this device only watches.
    bool IsWatching() const;
    // The text naming an offline game: tutorial, challenge, pass-and-play
    // or a custom game.
    Brask::String SessionLabelText() const;

    // ---- actions ----
    // One of the scene's own buttons sent its button event; false for
    // any other source.
    bool OnMenuButton(Brask::GestureAccepter* source);
    bool OnDeveloperTap(Brask::GestureAccepter* accepter);
    // The chapter list and the load dialog's answer.
    bool OnChapterEvent(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    void Resign();
    // A notice of the common table over everything of the scene.
    void ShowNotice(const char* key);
    // Closes the menu without the fade: a scene change follows.
    void LeaveMenu();
    // The rich text of a challenge's description and special rules.
    static Brask::String ChallengeRulesMarkup(const Brask::String& scenario);
    // Takes a replaced window or page off the scene stack.
    void DropSubScene(QOR::Scene* scene);

    Brask::Ptr<QOR::Component> menuLayer;
    Brask::Ptr<QOR::Area> dimBackground;
    Brask::Ptr<SettingsButton> lastSingleplayerButton;
    Brask::Ptr<SettingsButton> lastChallengeGameButton;
    Brask::Ptr<SettingsButton> toChallengesButton;
    Brask::Ptr<SettingsButton> optionsButton;
    Brask::Ptr<SettingsButton> shareButton;
    Brask::Ptr<SettingsButton> replayButton;
    Brask::Ptr<SettingsButton> rulebookButton;
    Brask::Ptr<SettingsButton> moreRulesButton;
    Brask::Ptr<SettingsButton> resignButton;
    Brask::Ptr<SettingsButton> resumeButton;
    Brask::Ptr<SettingsButton> leaveButton;
    Brask::Ptr<Web> rulebookWeb;
    Brask::Ptr<VURN::BaseScene> challengeRulesWindow;
    Brask::Ptr<QOR::BMLabel> challengeRulesText;
    Brask::Ptr<QOR::Area> challengeRulesPicture;
    Brask::Ptr<QOR::Area> buttonPanel;
    Brask::Ptr<Button> editModeButton;
    Brask::Ptr<Button> switchPlayerButton;
    Brask::Ptr<Button> pauseButton;
    Brask::Ptr<QOR::NotifCircle> turnsBadge;
    Brask::Ptr<QOR::Area> cutoutFiller;
    Brask::Ptr<QOR::Component> sessionLabel;
    Brask::Ptr<QOR::Area> separator;
    Brask::Ptr<QOR::Area> darkLayer;
    Brask::Ptr<QOR::UIScrollList> tutorialChaptersList;
    Brask::Ptr<TutorialChaptersAdapter> tutorialChaptersAdapter;
    // A tutorial chapter's or a running session's, whichever opened last.
    Brask::Ptr<QOR::UIDialog> loadDialog;
    Brask::Ptr<QOR::UITextArea> versionInfo;
    Brask::Ptr<SimplePopupMessage> notice;
    Brask::Ptr<SettingsScene> settingsScene;

    // ---- sharing and replaying an online game (VURNPauseSceneShare.cpp) ----
public:
    // The session's code on the clipboard when it may be watched (now or
    // once finished), and the share dialog saying so or that it may not.
    void ShareSpectateCode();
    ConfirmDialog* GetShareDialog() const { return shareDialog.get(); }

private:
    // The share and replay buttons; false for any other source.
    bool OnSpectateButton(Brask::GestureAccepter* source);
    // While the share dialog is shown it takes every gesture first.
    bool OfferToShareDialog(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    Brask::Ptr<ConfirmDialog> shareDialog;

    // ---- the player's other online games (VURNPauseSceneOnline.cpp) ----
public:
    // The lobby's list of the running sessions, the game being played left out.
    void CreateRunningSessions();
    // Lobby events: the list, the game on the separator and the turns badge.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;
    // The item of the game being played, on the separator.
    void UpdateActiveSesssion();
    // The detail of the session chosen in the list, with its "Load Game".
    void ShowLoadSessionDialog();
    // The session detail's load was refused: the session is locked.
    void DisplayLockedSessionNotif();

    QOR::LobbyList* GetRunningSessionsList() const { return runningSessionsList.get(); }
    RunningVURNSessionAdapter* GetRunningSessionsAdapter() const { return runningSessionsAdapter.get(); }
    QOR::MultiplayerSession* GetActiveSession() const { return activeSession.get(); }
    // Online, the item of the game being played; offline the text label.
    QOR::Component* GetSessionItem() const { return sessionLabel.get(); }
    LoadingSessionDialog* GetLoadingSessionDialog() const {
        return dynamic_cast<LoadingSessionDialog*>(loadDialog.get());
    }
    VURNTextNotif* GetLockedSessionNotice() const { return lockedSessionNotice.get(); }

private:
    // Signed in with an online account on the active profile.
    static bool HasOnlineAccount();
    void ListenToLobby();
    void RefreshTurnsBadge(const QOR::LobbyData& lobby);
    // Selections of the running list and the load dialog's events.
    bool OnRunningSessionEvent(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);

    Brask::Ptr<QOR::Area> sessionItemFrame;
    Brask::Ptr<QOR::LobbyList> runningSessionsList;
    Brask::Ptr<QOR::MultiplayerSession> activeSession;
    Brask::Ptr<RunningVURNSessionAdapter> runningSessionsAdapter;
    Brask::Ptr<VURNTextNotif> lockedSessionNotice;
};

} // namespace VURN
