// The pause scene's construction and layout: which buttons the running game
// shows and where.
#include "VURNPauseScene.h"
#include "VURNSettingsScene.h"

#include "BraskGestureEvent.h"
#include "BraskNumberToReadableCodeConvert.h"
#include "BraskOptions.h"
#include "BraskUtils.h"
#include "QORProfile.h"
#include "QORUIEvents.h"
#include "QORUIManager.h"
#include "VURNActionMenu.h"
#include "VURNAreaDecorator.h"
#include "VURNChallenges.h"
#include "VURNFontKeys.h"
#include "VURNGameConfirmDialog.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNPauseSceneTexts.h"
#include "VURNPlayer.h"
#include "VURNSessionConfig.h"

#include <algorithm>

namespace VURN {

const char* const PauseScene::CLASS_NAME = "PauseScene";
const char* const PauseScene::SWITCH_PLAYER_OPTION = "switchPlayerOption";
const char* const PauseScene::DESCRIPTION_COLOUR = "864c1c";
const char* const PauseScene::RULES_COLOUR = "604010";

namespace {

constexpr float kBandHeight = 650;
// The separator and label heights are the sizes at full UI scale. Resize multiplies these
// constants and not the current heights, so calling it repeatedly does not shrink them further.
constexpr float kSeparatorHeight = 370;
constexpr float kLabelHeight = 110;
constexpr float kVersionInfoWidth = 820;
constexpr float kVersionInfoHeight = 130;
// The box shrinks to lie below the buttons, never below three legible lines.
constexpr float kVersionInfoLeast = 80;
constexpr float kVersionInfoMargin = 10;
// Two narrow buttons side by side take 870, about the width of one wide button, so the rows of a
// column look equally wide.
constexpr float kWideButton = 850;
constexpr float kNarrowButton = 435;
constexpr float kShareWidth = 743.75f;
constexpr float kPauseSceneButtonHeight = 150;
constexpr int kSmallCaption = 35;
constexpr uint8_t kDimAlpha = 120;
constexpr int kMenuLayer = 4;
// The developers' edit-mode button; the switch-player button lies below it.
constexpr float kEditModeX = 50, kEditModeY = 300, kEditModeSide = 90;

const char* const kSwallowed[] = {Brask::DragGestureEvent_ClassName, Brask::TapGestureEvent_ClassName,
                                  Brask::TouchGestureEvent_ClassName, Brask::SwipeGestureEvent_ClassName};

// The centred pivot means that the positions given in ArrangeButtons are button centres. With a
// null listener the button reports to nobody until one is registered; the resign button is made
// that way and gets its listener in ArrangeButtons.
Brask::Ptr<SettingsButton> MakeButton(const Brask::String& caption, const char* icon, float width,
                                      PauseScene* listener) {
    Brask::Ptr<SettingsButton> button(new SettingsButton(caption.c_str(), icon));
    button->SetSize(width, kPauseSceneButtonHeight);
    button->SetPivot(0.5f, 0.5f);
    if (listener)
        button->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, listener);
    return button;
}

// The caption starts from `size` at every layout and shrinks only when it
// overflows: the button's usual fit would set it back to the button's
// height at its next layout (a push, a new text), so two narrow buttons
// side by side would end up in different sizes.
void SetCaptionSize(SettingsButton* button, int size) {
    if (!button)
        return;
    button->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    // The size is set before the fitting, so each call starts from the full size and not from an
    // already shrunk one.
    if (QOR::BMLabel* caption = button->GetTextLabel()) {
        caption->SetFontSize2Scale(size);
        caption->ResizeTextToFitBMLabel();
    }
}

// The resume icon in the local player's colour; green for none or for a
// colour no seat of this game has.
Brask::String ResumeIcon(Player* local) {
    Brask::String colour = local ? local->GetPlayerColorAsString() : Brask::String("green");
    if (colour != "red" && colour != "blue" && colour != "yellow")
        colour = "green";
    return Brask::String("settings/resume_") + colour + ".png";
}

void SetLayers(QOR::Component* component) {
    component->SetDrawLayer(kMenuLayer);
    component->SetAnimLayer(kMenuLayer);
}

} // namespace

PauseScene::PauseScene() = default;

// Clearing the members by hand fixes the order in which the scene lets go of them; the language
// alone would destroy them in reverse order of declaration. Each adapter goes before its list. A
// new member whose release order matters belongs in this sequence.
PauseScene::~PauseScene() {
    lockedSessionNotice = nullptr;
    runningSessionsAdapter = nullptr;
    activeSession = nullptr;
    runningSessionsList = nullptr;
    sessionItemFrame = nullptr;
    notice = nullptr;
    versionInfo = nullptr;
    loadDialog = nullptr;
    tutorialChaptersAdapter = nullptr;
    tutorialChaptersList = nullptr;
    darkLayer = nullptr;
    separator = nullptr;
    sessionLabel = nullptr;
    cutoutFiller = nullptr;
    pauseButton = nullptr;
    turnsBadge = nullptr;
    switchPlayerButton = nullptr;
    editModeButton = nullptr;
    buttonPanel = nullptr;
    challengeRulesText = nullptr;
    challengeRulesWindow = nullptr;
    rulebookWeb = nullptr;
}

// The name is compared by address, not by its letters, so callers should pass CLASS_NAME itself.
bool PauseScene::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

// The base's result is dropped: this scene reports true whatever the base returns.
bool PauseScene::update(float ms) {
    QOR::Scene::update(ms);
    return true;
}

// BuildPauseButton registers the pause button and its tooltip with the manager under this scene,
// so the manager's state for the scene is reset when the resources go.
void PauseScene::releaseResources() {
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->ResetUIState(this);
}

// No session counts as not online, so callers need no null check of their own.
bool PauseScene::IsOnlineGame() const {
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    return session && session->IsOnline();
}

void PauseScene::loadResources() {
    QOR::Scene::loadResources();
    // The pause button doubles as the sign that the scene is already built, so a second load adds
    // nothing twice. The base must run first, since the parts hang on the root area.
    if (!rootArea || pauseButton)
        return;
    // The order matters here. BuildMenuLayer makes the dark band and the button panel that
    // BuildButtons fills, the session label is measured from the separator, and the final Resize
    // arranges all of them.
    BuildPauseButton();
    BuildMenuLayer();
    BuildButtons();
    Game* game = GetVURNGame();
    if (game && game->IsDebugMode())
        BuildDeveloperButtons();

    separator = QOR::Area::Create3Patch("GameScene/PauseMenu/separator.png", 0.48f, 0.52f);
    separator->SetPivot(0.5f, 0.5f);
    separator->SetSize(rootArea->GetWidth(), kSeparatorHeight);
    darkLayer->Add(separator);
    // Centred on the band's upper edge: at a height of 370 it reaches 185 above the band and 185
    // into it.
    separator->SetPosition(menuLayer->GetWidth() / 2, 0);

    Brask::Ptr<GameSession> session = PauseTexts::Session();
    SessionConfig* config = session ? session->GetSessionConfig() : nullptr;
    sessionItemFrame = new QOR::Area(QOR::Area::BgNone);
    sessionItemFrame->SetSize(1600.4f, kLabelHeight);
    // The tutorial is tested first, so it shows its chapters even to a player with an online
    // account, and the running sessions are not created for it.
    if (config && config->isTutorial) {
        CreateTutorialChapters();
    } else if (HasOnlineAccount()) {
        CreateRunningSessions();
        ListenToLobby();
    }
    // A player's own online game gets no label here. ArrangeButtons builds one later if the
    // session has turned into a watched or offline one by then.
    if (!IsOnlineGame() || IsWatching())
        BuildSessionLabel();
    BuildVersionInfo();
    Resize(game ? game->GetUIScaling() : 1.0f);
}

void PauseScene::BuildPauseButton() {
    pauseButton = new Button("GameScene/menu_button.png");
    pauseButton->SetSize(99, 112);
    pauseButton->SetName("pause");
    pauseButton->AcceptTap(false);
    // A first place at the right edge for the unscaled button; Resize works it out again with the
    // scale.
    rootArea->Add(pauseButton, rootArea->GetRight() - pauseButton->GetWidth(), 0);
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance()) {
        manager->RegisterHighlightable(pauseButton.get(), this);
        manager->SetTooltip(PauseTexts::Text("tooltips", "tooltip_pause"), pauseButton.get(), this, 1000);
    }
    // Hidden until the lobby reports other online games on this player's turn.
    turnsBadge = new QOR::NotifCircle("Friendlist/redcircle.png");
    turnsBadge->SetSize(50, 50);
    turnsBadge->SetPivot(0.5f, 0.5f);
    // As a child of the button the badge follows its moves and its scale. Its centre at (100, 110)
    // lies almost on the lower right corner of the 99 by 112 button.
    pauseButton->Add(turnsBadge, 100, 110);
}

void PauseScene::BuildMenuLayer() {
    const float width = rootArea->GetWidth(), height = rootArea->GetHeight();
    menuLayer = new QOR::Component();
    menuLayer->SetSize(width, height);
    SetLayers(menuLayer.get());
    // The whole menu hangs on this layer and is shown or hidden with it. The pause button is added
    // to the root area instead, so it does not vanish with the menu.
    menuLayer->SetVisible(false);
    rootArea->Add(menuLayer, 0, 0);

    // Behind the menu the board is dimmed, and no gesture reaches it.
    dimBackground = QOR::Area::CreateColor(0, 0, 0, kDimAlpha);
    dimBackground->SetSize(width, height);
    SetLayers(dimBackground.get());
    for (const char* name : kSwallowed)
        dimBackground->SetAcceptingEvent(name, false);
    menuLayer->Add(dimBackground, 0, 0);

    darkLayer = new QOR::Area("common/dark_layer.png", QOR::Area::BgImage);
    darkLayer->SetSize(width, kBandHeight);
    // The band keeps its height of 650 and sits at the bottom: on a root area 1440 high it starts
    // at y 790.
    menuLayer->Add(darkLayer, 0, height - kBandHeight);

    buttonPanel = new QOR::Area(QOR::Area::BgNone);
    // Only a starting size; ArrangeButtons sets the panel's size from the band at each layout.
    buttonPanel->SetSize(2550, 600);
    buttonPanel->SetPivot(0.5f, 0.5f);
    darkLayer->Add(buttonPanel);
}

// The options, share, replay and rulebook buttons go on the panel at once and stay there. The
// others are only made here; ArrangeButtons adds those that suit the session, so it has to run
// before they can be seen.
void PauseScene::BuildButtons() {
    using PauseTexts::Text;
    const bool online = IsOnlineGame();
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    const bool single = session && session->GetGameType() == GameSession::GTSinglePlayer;

    optionsButton = MakeButton(Text("gameStrings", "pausemenu-options"), "common/settings_btn.png", kNarrowButton, this);
    SetCaptionSize(optionsButton.get(), kSmallCaption);
    buttonPanel->Add(optionsButton);

    shareButton = MakeButton(Text("common", "spectate_share_btn"), "common/pause_menu_button_share_link.png",
                             kShareWidth, this);
    shareButton->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    shareButton->SetVisible(online);
    buttonPanel->Add(shareButton);

    replayButton = MakeButton(Text("common", "spectate_replay_btn"), "GameScene/pause_menu_button_replay_game.png",
                              kShareWidth, this);
    replayButton->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    buttonPanel->Add(replayButton);

    rulebookButton = MakeButton(Text("gameStrings", "pausemenu-rulebook"), "settings/rules.png", kNarrowButton, this);
    SetCaptionSize(rulebookButton.get(), kSmallCaption);
    buttonPanel->Add(rulebookButton);

    // Made without a listener, because ArrangeButtons registers one only for the kinds of game
    // that can be resigned.
    resignButton = MakeButton(Text("gameStrings", single ? "pausemenu-custom-resign" : "pausemenu-forfeit"),
                              "settings/resign.png", kWideButton, nullptr);
    resumeButton = MakeButton(Text("gameStrings", "pausemenu-resume"), "settings/resume_green.png", kWideButton, this);
    toChallengesButton =
        MakeButton(Text("gameStrings", "pausemenu-to-challenges"), "settings/challenges.png", kWideButton, this);
    lastSingleplayerButton = MakeButton(Text("gameStrings", "pausemenu-to-last-singleplayer"),
                                        "settings/singleplayer_game.png", kWideButton, this);
    lastChallengeGameButton =
        MakeButton(Text("gameStrings", "pausemenu-to-challenge-game"), "settings/chall_game.png", kWideButton, this);
    // No caption padding of its own: with it the way to the lobby was drawn
    // at twice the size of the other entries.
    leaveButton = MakeButton(Text("gameStrings", online ? "pausemenu-to-lobby" : "pausemenu-to-menu"),
                             online ? "settings/lobby.png" : "settings/main_menu.png", kWideButton, this);
}

void PauseScene::BuildDeveloperButtons() {
    // A button is as large as it is told; these take their pictures' sizes.
    // Edit mode changes the board under an online game's other players:
    // its button never exists there; the switch-player option is this
    // device's own and keeps its place below where edit mode would be.
    if (!IsOnlineGame()) {
        editModeButton = new Button("MenuScene/edit.png", "MenuScene/edit_pushed.png");
        editModeButton->SetSize(kEditModeSide, kEditModeSide);
        editModeButton->SetAlpha(32);
        editModeButton->AcceptTap(false);
        SetLayers(editModeButton.get());
        menuLayer->Add(editModeButton, kEditModeX, kEditModeY);
    }

    switchPlayerButton = new Button("MenuScene/switchPlayer.png", "MenuScene/switchPlayer_pushed.png");
    switchPlayerButton->SetSize(110, 110);
    Game* game = GetVURNGame();
    Brask::Options* options = game ? game->GetOptions() : nullptr;
    // The pushed picture stands for the option being on; without options or a stored value it
    // counts as off.
    if (options && options->GetBool(SWITCH_PLAYER_OPTION, false))
        switchPlayerButton->SetPushed();
    else
        switchPlayerButton->SetNormal();
    switchPlayerButton->AcceptTap(false);
    SetLayers(switchPlayerButton.get());
    switchPlayerButton->SetAlpha(0); // invisible, yet tappable
    // The y is 300 + 90 + 20 = 410 whether or not the edit-mode button was made.
    menuLayer->Add(switchPlayerButton, kEditModeX, kEditModeY + kEditModeSide + 20);
}

bool PauseScene::IsWatching() const {
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    return session && session->IsOnline() && session->IsSpectate();
}

// The cases are tried from the most special to the plainest, and the first match wins: a tutorial
// that also names a scenario is still titled as the tutorial. A missing session falls through to
// the custom game's title.
Brask::String PauseScene::SessionLabelText() const {
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    // A watched game is in none of the watcher's lists: its title is the
    // game's name instead of the card a player's own game shows.
    if (IsWatching())
        return PauseTexts::Text("common", "spectate_pause_title", session->GetSessionName());
    SessionConfig* config = session ? session->GetSessionConfig() : nullptr;
    if (config && config->isTutorial)
        return PauseTexts::Text("common", "tutorial");
    if (config && !config->scenario.isEmpty())
        return PauseTexts::Text("common", "challenges") + ": " +
               PauseTexts::Text("challengeStrings", PauseTexts::ChallengeKey(config->scenario, "name").c_str());
    if (session && session->GetGameType() == GameSession::GTHotSeat)
        return PauseTexts::Text("common", "pass_and_play");
    return PauseTexts::Text("common", "custom_game");
}

void PauseScene::BuildSessionLabel() {
    Brask::Ptr<QOR::UITextArea> label(new QOR::UITextArea(SessionLabelText().c_str(), "lobby/running_session.png",
                                                          QOR::UITextArea::FIT_SHRINK_TEXT, FontKeys::kTitle));
    label->SetPadding(10, 50, 23, 50);
    label->SetTextColor(66, 45, 27, 255); // dark on the light ribbon
    label->SetBgType(QOR::Area::Bg3Patch);
    label->Set3PatchU(0.45f, 0.55f);
    label->SetPivot(0.5f, 0.5f);
    // Leaves 140 free on both sides: on a separator 1920 wide the label is 1640. The separator
    // must already have its width.
    label->SetSize(separator->GetWidth() - 280, kLabelHeight);
    sessionLabel = label;
    darkLayer->Add(sessionLabel);
    PlaceSessionLabel();
}

void PauseScene::PlaceSessionLabel() {
    if (!sessionLabel || !separator)
        return;
    // Worked out from the separator's edges, so it has to be repeated whenever the separator
    // changes. With a height of 370 centred on the band's edge, the label's centre is at -185 +
    // 151.7, about 33 above that edge.
    sessionLabel->SetPosition(separator->GetLeft() + separator->GetWidth() / 2,
                              separator->GetTop() + 0.41f * separator->GetHeight());
}

void PauseScene::BuildVersionInfo() {
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    Game* game = GetVURNGame();
    // Without a session the id is -1 and the code stays empty, since a negative id must not reach
    // the conversion to unsigned.
    const int id = session ? (int)session->GetSessionId() : -1;
    const Brask::String code = id >= 0 ? Brask::NumberToReadableCodeConvert().GetCode((unsigned)id) : Brask::String();
    // One fact a line, light on its own dark plate: the board under the
    // dimming may be light, and lines squeezed into one row overlapped.
    const Brask::String line = Brask::String::Format(
        "Session code: %s Session ID: %i<br />Session Version: %i<br />Client Version: %i Client API version: %i",
        code.c_str(), id, session ? (int)session->GetVersion() : 0, game ? (int)game->version : 0,
        game ? (int)game->clientApiVersion : 0);
    versionInfo = new QOR::UITextArea(line.c_str(), QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, FontKeys::kCost);
    versionInfo->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    versionInfo->SetPadding(8, 16, 8, 16);
    versionInfo->SetSize(kVersionInfoWidth, kVersionInfoHeight);
    versionInfo->SetBgType(QOR::Area::BgColor);
    versionInfo->SetBgColor(24, 17, 12, 230);
    versionInfo->SetTextColor(214, 204, 188, 255);
    SetLayers(versionInfo.get());
    // A first place in the lower left corner; PlaceVersionInfo may move the box to the right or
    // shrink it once the buttons are arranged.
    menuLayer->Add(versionInfo, kVersionInfoMargin, rootArea->GetHeight() - kVersionInfoHeight - kVersionInfoMargin);
}

// Returns the height free for a box whose left edge is at `left`. On a root area 1440 high the box
// may span 1300 to 1430. A button in its columns that ends at 1320 pushes the top to 1330 and
// leaves 100. The result can fall below zero when a button reaches lower still, so the caller has
// to set a minimum.
float PauseScene::VersionInfoRoom(float left) const {
    // Below the lowest shown button that stands above the box's columns,
    // at most the box's full height.
    const float right = left + kVersionInfoWidth;
    const float bottom = rootArea->GetHeight() - kVersionInfoMargin;
    float top = bottom - kVersionInfoHeight;
    for (const Brask::Ptr<QOR::Component>& child : buttonPanel->GetChildren()) {
        // Hidden buttons take no room, so visibility must be settled before this is called.
        if (!child || !child->IsVisible())
            continue;
        // Two opposite corners are brought into the root area's coordinates, because the panel is
        // scaled and the button's own sizes would not fit. The minimum and maximum below make it
        // unimportant which corner comes out first.
        const CIwFVec2 a = rootArea->GetModelPos2(child->GetWorldPosCenter2(CIwFVec2(0, 0)));
        const CIwFVec2 b =
            rootArea->GetModelPos2(child->GetWorldPosCenter2(CIwFVec2(child->GetWidth(), child->GetHeight())));
        // A button that merely touches the box's side edge does not count as standing above it.
        if (std::max(a.x, b.x) <= left || std::min(a.x, b.x) >= right)
            continue;
        top = std::max(top, std::max(a.y, b.y) + kVersionInfoMargin);
    }
    return bottom - top;
}

void PauseScene::PlaceVersionInfo() {
    if (!versionInfo || !buttonPanel)
        return;
    // Hanging directly on the root area means that the box is shown over the board and not in the
    // menu, so the buttons do not matter.
    if (versionInfo->GetParent() == rootArea.get()) {
        PlaceVersionInfoOnBoard();
        return;
    }
    // The box lay over the third button on the left (an online game's
    // Resign): it takes the lower corner, left or right, with the more
    // room below the buttons, and shrinks to that room, never over a button.
    const float leftX = kVersionInfoMargin;
    const float rightX = rootArea->GetWidth() - kVersionInfoMargin - kVersionInfoWidth;
    const float leftRoom = VersionInfoRoom(leftX), rightRoom = VersionInfoRoom(rightX);
    // The right corner must offer strictly more room, so a tie stays left. The second test keeps
    // the box left on a root area too narrow for two places, 840 or less. At a width of 1920 the
    // right place starts at x 1090.
    const bool onRight = rightRoom > leftRoom && rightX > leftX;
    // With 60 free on the left and 130 on the right the box goes right at full height; with 40 on
    // both sides it stays left and is 80 high.
    const float height = std::max(onRight ? rightRoom : leftRoom, kVersionInfoLeast);
    versionInfo->SetSize(kVersionInfoWidth, height);
    versionInfo->SetPosition(onRight ? rightX : leftX, rootArea->GetHeight() - kVersionInfoMargin - height);
}

void PauseScene::PlaceVersionInfoOnBoard() {
    // Over the board, with the game log, the lower left corner keeps clear
    // of the turn's buttons on the right.
    if (!versionInfo)
        return;
    // The full size is set again because the menu's layout may have shrunk the box.
    versionInfo->SetSize(kVersionInfoWidth, kVersionInfoHeight);
    versionInfo->SetPosition(kVersionInfoMargin, rootArea->GetHeight() - kVersionInfoHeight - kVersionInfoMargin);
}

// Fits the built scene to a changed root area. Before loadResources there is nothing to fit and it
// returns. Widths and places are set here; the heights that depend on the UI scale, and the
// buttons, are left to Resize at the end.
void PauseScene::LayOut() {
    if (!pauseButton || !menuLayer)
        return;
    const float width = rootArea->GetWidth(), height = rootArea->GetHeight();
    menuLayer->SetSize(width, height);
    dimBackground->SetSize(width, height);
    darkLayer->SetSize(width, kBandHeight);
    darkLayer->SetPosition(0, height - kBandHeight);
    separator->SetSize(width, separator->GetHeight());
    separator->SetPosition(menuLayer->GetWidth() / 2, 0);
    Game* game = GetVURNGame();
    Resize(game ? game->GetUIScaling() : 1.0f);
}

void PauseScene::Resize(float s) {
    if (!pauseButton)
        return;
    // The separator, label and pause button follow only half of the scale change, while the panel
    // takes all of it: s = 0.8 gives k = 0.9.
    const float k = 1 - (1 - s) / 2;
    buttonPanel->SetScaleXY(s, s);
    separator->SetSize(separator->GetWidth(), kSeparatorHeight * k);
    if (sessionLabel) {
        sessionLabel->SetSize(sessionLabel->GetWidth(), kLabelHeight * k);
        PlaceSessionLabel();
    }
    ArrangeButtons();
    pauseButton->SetScaleXY(k, k);
    // Uses the scale set just above, so the order matters: at k = 0.9 the button is 89.1 wide and
    // its right edge still meets the root area's.
    float x = rootArea->GetRight() - pauseButton->GetWidth() * pauseButton->GetScaleX();
    if (!Brask::Utils::IsDisplayWithScreenCutouts()) {
        pauseButton->SetPosition(x, 0);
        return;
    }
    // Beside a cut-out the button moves left, a filler closes the gap.
    x -= 90;
    pauseButton->SetPosition(x, 0);
    if (!cutoutFiller)
        cutoutFiller = QOR::Area::CreateColor(53, 33, 26, 255);
    GameScene* board = GetVURNScene();
    const float boardScale = board ? board->GetUIScaling() : 1.0f;
    cutoutFiller->SetSize(102, GameScene::INFO_HEIGHT * boardScale);
    // Taken off and put back directly before the button at each call, which keeps the filler
    // behind it.
    cutoutFiller->RemoveFromParent();
    rootArea->AddBefore(cutoutFiller, pauseButton);
    // The filler starts 12 inside the button's right edge, so no seam shows. Of its width of 102
    // the other 90 fill exactly the gap left by moving the button.
    cutoutFiller->SetPosition(x + pauseButton->GetWidth() * pauseButton->GetScaleX() - 12, 0);
}

// Works out the whole menu afresh from the current session, and runs at each Resize. It expects
// BuildButtons to have run. The left column holds the settings, share, replay and resign entries,
// the right column the ways out of the menu.
void PauseScene::ArrangeButtons() {
    if (!buttonPanel)
        return;
    using PauseTexts::Text;
    // The right column is emptied first, so that an entry which no longer applies is not left over
    // from an earlier layout.
    for (SettingsButton* button : {resumeButton.get(), toChallengesButton.get(), lastSingleplayerButton.get(),
                                   leaveButton.get(), lastChallengeGameButton.get()})
        button->RemoveFromParent();

    Brask::Ptr<GameSession> session = PauseTexts::Session();
    SessionConfig* config = session ? session->GetSessionConfig() : nullptr;
    const bool online = IsOnlineGame();
    // Wider than IsWatching, which also asks for an online session: a replay in an offline session
    // counts here too.
    const bool spectating = session && session->IsSpectate();
    const bool challenge = config && !config->scenario.isEmpty();
    const int type = session ? session->GetGameType() : GameSession::GTUnknown;

    // The header bar's title follows the session as the menu opens: a
    // watched game is in none of the watcher's lists, so it takes a title.
    if (!sessionLabel && separator && (!online || IsWatching()))
        BuildSessionLabel();
    if (QOR::UITextArea* label = GetSessionLabel())
        label->SetText(SessionLabelText().c_str());

    // One button serves two purposes, so its text and icon are set at each layout. A spectator who
    // can end the replay gets "stop", an online player gets "replay", and the rest, such as a
    // watcher of a live game or an offline player, see no button.
    bool replayShown = false;
    if (spectating && session->IsAbleToEndSpectate()) {
        replayButton->SetText(Text("common", "spectate_stop_replay_btn").c_str());
        replayButton->SetIconTexture("GameScene/pause_menu_button_stop_replaying.png");
        replayShown = true;
    } else if (!spectating && online) {
        replayButton->SetText(Text("common", "spectate_replay_btn").c_str());
        replayButton->SetIconTexture("GameScene/pause_menu_button_replay_game.png");
        replayShown = true;
    }
    replayButton->SetVisible(replayShown);
    // A watcher of a live game follows it as it is played: no replay to
    // resume there, only the game.
    const bool watchingLive = spectating && !session->IsAsync() && !session->IsAbleToEndSpectate();
    resumeButton->SetText(spectating && !watchingLive ? Text("common", "spectate_resume_replaying_btn").c_str()
                                                      : Text("gameStrings", "pausemenu-resume").c_str());

    Game* game = GetVURNGame();
    const float s = game ? game->GetUIScaling() : 1.0f;
    const float w = darkLayer->GetWidth(), h = darkLayer->GetHeight();
    // The row height is divided by the scale in its last term so that 20 units between rows
    // survive the panel's scaling. With h = 650 and s = 1 a row is 146.25. With s = 0.8 it is
    // 151.25, which shows as 121: 101 for the shrunken row plus the full 20. A scale of zero is
    // not allowed.
    const float rowH = h / 5 * 1.125f - 20 + 20 / s;
    buttonPanel->SetSize(w, 4 * rowH);
    // The position is the panel's centre. At full scale its top lies at 130 + 50 - 75 = 105 in the
    // band, so the first row, at y 75 in the panel, is centred at 180.
    buttonPanel->SetPosition(buttonPanel->GetWidth() / 2, h / 5 + 50 + buttonPanel->GetHeight() / 2 - 75);

    if (challenge)
        rulebookButton->SetText(Text("gameStrings", "pausemenu-conditions").c_str());

    // Both narrow buttons share the first row and meet at the column's middle. With w = 1920 that
    // is 480, and their centres are at 262.5 and 697.5.
    float x = w / 4, y = 75;
    rulebookButton->SetPosition(x - rulebookButton->GetWidth() / 2, y);
    optionsButton->SetPosition(x + optionsButton->GetWidth() / 2, y);
    rulebookButton->SetVisible(true);
    optionsButton->SetVisible(true);
    y += rowH;

    if (online) {
        shareButton->SetVisible(true);
        shareButton->SetPosition(x, y);
        // Share and replay then split the row as narrow buttons with captions of the same size.
        // Without a replay the share button stands alone in the middle of the column.
        if (replayShown) {
            for (SettingsButton* button : {shareButton.get(), replayButton.get()}) {
                button->SetSize(kNarrowButton, kPauseSceneButtonHeight);
                SetCaptionSize(button, kSmallCaption);
            }
            replayButton->SetPosition(x - kNarrowButton / 2, y);
            shareButton->SetPosition(x + kNarrowButton / 2, y);
        }
        y += rowH;
    }

    // The resign button takes the next free row: at full scale y 367.5 in an online game, where
    // the share row comes first, and 221.25 otherwise. It is added for these kinds of game only,
    // and CheckResignButton then decides whether it shows.
    if (online || type == GameSession::GTHotSeat || type == GameSession::GTSinglePlayer) {
        resignButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
        resignButton->RemoveFromParent();
        buttonPanel->Add(resignButton, x, y);
        CheckResignButton();
    }

    x = 3 * w / 4;
    y = 75;
    // Adds a button at the current row and moves on to the next. An entry that is skipped leaves
    // no gap, and the order of the calls is the order from top to bottom.
    auto place = [&](SettingsButton* button) {
        buttonPanel->Add(Brask::Ptr<QOR::Component>(button), x, y);
        y += rowH;
    };
    resumeButton->SetIconTexture(ResumeIcon(session ? session->GetThisVURNPlayer() : nullptr).c_str());
    place(resumeButton.get());
    leaveButton->SetText(Text("gameStrings", online ? "pausemenu-to-lobby" : "pausemenu-to-menu").c_str());
    leaveButton->SetIconTexture(online ? "settings/lobby.png" : "settings/main_menu.png");
    place(leaveButton.get());
    if (challenge)
        place(toChallengesButton.get());
    if (HasLastSingleplayerBut())
        place(lastSingleplayerButton.get());
    if (HasLastChalGameBut())
        place(lastChallengeGameButton.get());
    // Has to come last, because it measures the places and the visibility of the buttons set
    // above.
    PlaceVersionInfo();
}

// Decides whether the resign button shows and can be pressed. In a single-player game it changes
// nothing, so the button stays as ArrangeButtons left it.
void PauseScene::CheckResignButton() {
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    if (!resignButton || !session || session->GetGameType() == GameSession::GTSinglePlayer)
        return;
    // A question already on the board (a decision menu, the forfeit or the
    // end-of-replay window) is answered there, not asked a second time.
    GameScene* board = GetVURNScene();
    const bool asking = board && ((board->GetDecisionMenu() && board->GetDecisionMenu()->GetParent()) ||
                                  (board->GetForfeitWindow() && board->GetForfeitWindow()->IsShown()));
    if (session->IsSpectate() || asking) {
        resignButton->SetVisible(false);
        return;
    }
    Player* local = session->GetThisVURNPlayer();
    if (session->GetGameType() == GameSession::GTHotSeat) {
        // On a shared device a player can resign only in the politics phase of their own turn.
        resignButton->SetVisible(session->IsPoliticsPhase() && local && local == session->GetTurnPlayer());
        return;
    }
    Brask::Ptr<QOR::State> state = session->GetCurrentState();
    // What is left must be a running online game with a local player; without a state, after the
    // end or without that player there is nothing to resign.
    if (!state || state->Is(GameSession::EndOfGame::CLASS_NAME) || !session->IsOnline() || !local) {
        resignButton->SetVisible(false);
        return;
    }
    resignButton->SetVisible(true);
    // Tested before loading, so a player who has already resigned can stop watching even while the
    // session loads. For the others the button stays visible but disabled until loading is done.
    if (local->resigned) {
        resignButton->SetText(PauseTexts::Text("gameStrings", "pausemenu-stop-watching").c_str());
        resignButton->Enable();
    } else if (session->IsLoading()) {
        resignButton->Disable();
    } else {
        resignButton->Enable();
    }
}

// Offers the way back to a single-player game, and only from within an online one. It shows when
// the save name found in the active profile's folder is exactly the single-player autosave.
bool PauseScene::HasLastSingleplayerBut() const {
    if (!IsOnlineGame())
        return false;
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    if (!profile)
        return false;
    const Brask::String folder = profile->GetProfileDirectory() + "saves/";
    return AreaDecorator::GetLastSaveFileNotMultipalyer(folder.c_str()) == "autosavesingleplayer.events";
}

bool PauseScene::HasLastChalGameBut() const {
    if (!IsOnlineGame())
        return false;
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    Brask::Ptr<GameSession> session = PauseTexts::Session();
    const SessionConfig* config = session ? session->GetSessionConfig() : nullptr;
    if (!profile || !config)
        return false;
    Brask::Ptr<Challenges> challenges(new Challenges());
    // The progress stored for this card set names the active challenge; an empty name means that
    // there is none to return to.
    const Brask::String active = challenges->LoadProgressFromFile(config->cardSet);
    if (active.isEmpty())
        return false;
    const Brask::String folder = profile->GetProfileDirectory() + "saves/";
    // A challenge named "abc" needs "abc.events" as the save found. HasLastSingleplayerBut
    // compares the same result with its own fixed name, so normally at most one of the two entries
    // shows.
    return AreaDecorator::GetLastSaveFileNotMultipalyer(folder.c_str()) == std::string((active + ".events").c_str());
}

} // namespace VURN
