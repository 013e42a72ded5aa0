/*
 * Lays out the header, the panels and the buttons, and runs the dialog frame by frame. The
 * constructor sizes everything from the player count and the visible canvas width; afterwards the
 * view, the texts, the scores and the button visibility are set from outside. Update is the clock:
 * it first runs down pauseMs, then either sorts and glides the panels or takes the next step of
 * the experience or rank page, and those steps set pauseMs to hold back their successor. The
 * panels vector is the display order, so the rows, the staggered counting and the winners' glow
 * depend on its sorting.
 */
#include "VURNEndOfGameDialog.h"

#include "BraskGestureEvent.h"
#include "QORProfiles.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSessionRankedData.h"
#include "VURNGraphStatsArea.h"
#include "VURNLabel.h"
#include "VURNPlayer.h"
#include "VURNPlayerScoringPanel.h"
#include "VURNProfile.h"
#include "VURNRulesText.h"
#include "VURNSounds.h"
#include "VURNStrings.h"
#include "VURNReplayWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VURN {

const char* const EndOfGameDialog::CLASS_NAME = "EndOfGameDialog";

namespace {

constexpr float kTitleFontSize = 65;
// The title's fitted font size at which it widens.
constexpr int kSmallTitleFont = 44;
// The panel picture's width: panels stand centred on their page.
constexpr float kPanelWidth = 1000;
// Container x of view types 0 to 3, in page widths (view 0 leaves room on
// the left for the event card).
constexpr float kFinalEventsX = 411;
// The graph and replay buttons left of the header: their size, height and
// distances (the replay button from the header, the graph button from it).
constexpr float kHeaderButtonSize = 100;
constexpr float kHeaderButtonY = 30;
constexpr float kReplayLeftOfHeader = 250;
constexpr float kGraphLeftOfReplay = 150;

// Without a game, a screen or a positive canvas width the answer is 2048, so the pages still get a
// usable width. A fraction of a unit is cut off.
float VisibleWidth() {
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    return screen && screen->canvasWidth > 0 ? std::trunc(screen->canvasWidth) : 2048.0f;
}

} // namespace

EndOfGameDialog::EndOfGameDialog() {
    SetBgVisible(false);
    SetDrawLayer(7);
    SetAnimLayer(7);

    GameSession* session = GetVURNGameSession();
    const size_t players = session ? session->GetAllPlayers().size() : 0;
    // Two players give 2 * 254 + 361 + 123 = 992, which is below the minimum: the height becomes
    // 1200 and 104 units of slack go above the first panel. Three players give 1246 and no slack.
    float height = kPanelPitch * float(players) + kHeaderHeight + kFooterHeight;
    if (height < kMinHeight) {
        verticalSlack = (kMinHeight - height) / 2;
        height = kMinHeight;
    }
    SetSize(kWidth, height);
    scale = CalculateScaleByScreenHeight();

    BuildHeader();
    // The canvas width is divided by the dialog's scale because the pages are laid out in the
    // dialog's own units. A canvas of 2048 at a scale of 0.8 makes pages of 2560, so one page
    // fills the canvas after scaling.
    pageWidth = VisibleWidth() / scale;
    pageContainer = new QOR::Component();
    pageContainer->SetSize(3 * pageWidth, height - header->GetHeight());
    Add(pageContainer, 0, header->GetHeight());
    minimizeButton->SetPosition(header->GetRight(), minimizeButton->GetY());
    // The replay button has to exist before the graph button, which takes its place from the
    // replay button's left edge. Both need the header's final position from BuildHeader.
    CreateReplayButton();
    CreateGraphButton();
    BuildPanels();

    continueButton = new ButtonRound(commonText("continue"), 400, ButtonRound::Standard);
    continueButton->SetPivot(0.5f, 0.5f);
    pageContainer->Add(Brask::Ptr<QOR::Component>(continueButton.get()), kWidth / 2,
                       pageContainer->GetHeight() - continueButton->GetHeight() / 2);
    continueButton->SetVisible(false);
    // The experience and rank pages make their buttons when their counts end.
    SetClip(true, false);
}

// Defined here because the header only declares GraphStatsArea and PlayerScoringPanel, while
// destroying the Ptr members can need the complete types.
EndOfGameDialog::~EndOfGameDialog() = default;

// This compares addresses, not text: callers have to pass a CLASS_NAME constant, as a string with
// equal letters at another address need not match.
bool EndOfGameDialog::Is(const char* className) const { return className == CLASS_NAME || Dialog::Is(className); }

void EndOfGameDialog::BuildHeader() {
    header = QOR::Area::Create3Patch("GameScene/dialogs/end_of_age/EoA-header.png", 0.3955f, 0.6113f);
    Add(Brask::Ptr<QOR::Component>(header.get()));
    header->SetSize(1024, kHeaderHeight);
    header->SetPivot(0.5f, 0.5f);
    header->SetPosition(header->GetX(), 180);
    header->CenterX();

    titleLabel = new Label("", 512, 130, Label::STYLE_DIALOG_TITLE, kTitleWidth, 170);
    titleLabel->SetFontSize2Scale((int)kTitleFontSize);
    titleLabel->SetPivot(0.5f, 0.5f);
    header->Add(Brask::Ptr<QOR::Component>(titleLabel.get()));

    subtitleLabel = new Label("", 512, 282, Label::STYLE_LIGHT_TEXT, 310, 60);
    subtitleLabel->SetPivot(0.5f, 0.5f);
    subtitleLabel->SetMultiline(Brask::TextStyle::Multiline(0));
    subtitleLabel->SetTextAutoresizing(true);
    header->Add(Brask::Ptr<QOR::Component>(subtitleLabel.get()));

    // Takes over the place, size and colour of the subtitle, so it has to be made after it. The
    // two share one spot: the number stays hidden until EvaluateXP hides the subtitle and shows it
    // instead.
    headerNumber = new QOR::AnimNumLabel("#merri", subtitleLabel->GetX(), subtitleLabel->GetY(),
                                         subtitleLabel->GetWidth(), subtitleLabel->GetHeight(), 1.4f, true, 0,
                                         QOR::AnimNumLabel::STYLE_PLAIN);
    headerNumber->SetPivot(0.5f, 0.5f);
    headerNumber->SetFontSize2Scale(40);
    headerNumber->SetColor(subtitleLabel->GetTextColor());
    headerNumber->SetHAlign(Brask::TextStyle::H_CENTER);
    headerNumber->SetVAlign(Brask::TextStyle::V_MIDDLE);
    header->Add(Brask::Ptr<QOR::Component>(headerNumber.get()));
    headerNumber->SetVisible(false);
}

// Left of the header, the graph button further left (a share button would
// stand between them; the dialog has none).
void EndOfGameDialog::CreateReplayButton() {
    replayButton = new Button("GameScene/button_replay.png", "GameScene/button_replay_pushed.png");
    replayButton->SetSize(kHeaderButtonSize, kHeaderButtonSize);
    Add(Brask::Ptr<QOR::Component>(replayButton.get()), header->GetLeft() - kReplayLeftOfHeader, kHeaderButtonY);
    replayButton->SetVisible(false);
}

void EndOfGameDialog::CreateGraphButton() {
    graphButton = new Button("GameScene/statsGraph/buttons/button_graphs.png",
                             "GameScene/statsGraph/buttons/button_graphs_pushed.png");
    graphButton->SetSize(kHeaderButtonSize, kHeaderButtonSize);
    Add(Brask::Ptr<QOR::Component>(graphButton.get()), replayButton->GetLeft() - kGraphLeftOfReplay, kHeaderButtonY);
    graphButton->SetVisible(false);
}

// Seated players first, then the resigned ones in the order they left,
// each at its place of that order until the scores move them.
void EndOfGameDialog::BuildPanels() {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return;
    for (const Brask::Ptr<Player>& player : session->GetAllPlayers()) {
        Brask::Ptr<PlayerScoringPanel> panel(new PlayerScoringPanel(player.get()));
        // Panels stand at x = (1484 - 1000) / 2 = 242. The row comes from panels.size() before the
        // push, so the first panel gets row 0 and the third lies 2 * 254 = 508 below it; pushing
        // first would move every panel down a row.
        pageContainer->Add(Brask::Ptr<QOR::Component>(panel.get()), (kWidth - kPanelWidth) / 2,
                           verticalSlack + kPanelPitch * float(panels.size()));
        panels.push_back(panel);
    }
}

// ---- showing ----

void EndOfGameDialog::Show() {
    ShowDarkening(6, 0.8f, 0.4f);
    Dialog::Show();
}

void EndOfGameDialog::Hide(bool removeWhenDone) {
    HideDarkening(0.3f);
    Dialog::Hide(removeWhenDone);
}

void EndOfGameDialog::SetAcceptingEvents() {
    // The buttons of the experience and rank pages are null until their counts end, hence the
    // check. Buttons made later than this call are set to take taps by PageButton itself.
    for (Button* button : {(Button*)continueButton.get(), (Button*)xpBackButton.get(), (Button*)rankBackButton.get(),
                           (Button*)xpContinueButton.get(), (Button*)finishButton.get(), graphButton.get(),
                           replayButton.get()})
        if (button)
            button->AcceptTap(false);
    Dialog::SetAcceptingEvents();
}

// ---- frames ----

bool EndOfGameDialog::Update(float ms) {
    // Page contents are centred on half the dialog's width, so the clip is one page wide around
    // that middle. With pages of 2560 it runs from (1484 - 2560) / 2 = -538 to 2022, which keeps
    // the neighbouring pages out of sight.
    clipRect = {(GetWidth() - pageWidth) / 2, 0, pageWidth, GetHeight()};
    // The frame that uses up the pause still returns here, so the next step comes one frame later
    // and any time left over is dropped. At 16 ms a frame, a pause of 500 ends in the 32nd frame
    // and the step runs in the 33rd. Sorting and gliding wait as well.
    if (pauseMs > 0) {
        pauseMs -= ms;
        return true;
    }
    if (viewType == VIEW_FINAL_EVENTS || viewType == VIEW_RESULTS) {
        // Sorting comes before gliding because a panel's index in the vector is the row it glides
        // to.
        SortPlayerPanelsByScore();
        GlidePanels(ms);
    } else if (viewType == VIEW_EXPERIENCE) {
        RunExperienceStep();
    } else if (viewType == VIEW_RANK) {
        RunRankStep();
    }
    return true;
}

// Each panel moves towards its row by a step that grows with the distance
// (a fifth of a unit per ms from afar, a tenth near the end) and stops
// exactly on the row instead of passing it.
void EndOfGameDialog::GlidePanels(float ms) {
    for (size_t i = 0; i < panels.size(); ++i) {
        PlayerScoringPanel& panel = *panels[i];
        const float target = verticalSlack + kPanelPitch * float(i);
        const float d = target - panel.GetY();
        // The exact comparison works because the last move assigns the target itself rather than a
        // sum that may miss it by a rounding error.
        if (d == 0)
            continue;
        // The constant 0.1 keeps the speed from fading out near the row, where d / 500 alone would
        // approach it without arriving. One row away, d = 254 gives 0.608 units per ms, about 9.7
        // in a frame of 16 ms. At d = 1 the step would be about 1.6, more than the distance, so
        // the panel lands on the row.
        const float step = (d / 500 + (d > 0 ? 0.1f : -0.1f)) * ms;
        panel.SetPosition(panel.GetX(), std::fabs(step) < std::fabs(d) ? panel.GetY() + step : target);
    }
}

bool EndOfGameDialog::ComparePanels(const PlayerScoringPanel& a, const PlayerScoringPanel& b) {
    const int left = a.GetScore(), right = b.GetScore();
    // Equal scores keep the seats' order, so that tied panels stay put.
    return left != right ? left > right : a.GetSeat() < b.GetSeat();
}

void EndOfGameDialog::SortPlayerPanelsByScore() {
    // std::sort does not keep the order of equal elements, and this runs every frame. The seat
    // comparison in ComparePanels is what stops tied panels from trading places.
    std::sort(panels.begin(), panels.end(),
              [](const Brask::Ptr<PlayerScoringPanel>& a, const Brask::Ptr<PlayerScoringPanel>& b) {
                  return ComparePanels(*a, *b);
              });
}

// ---- pages and header ----

void EndOfGameDialog::SetViewType(int type) {
    if (type == viewType)
        return;
    // A type outside 0 to 3 is recorded too, but moves nothing, and Update then does no work for
    // it beyond the clip and the pause.
    viewType = type;
    if (type < VIEW_FINAL_EVENTS || type > VIEW_RANK)
        return;
    // With pages of 2560, views 1, 2 and 3 put the container at 0, -2560 and -5120. View 0 shows
    // the same page as view 1, only shifted to the right.
    const float x = type == VIEW_FINAL_EVENTS ? kFinalEventsX : -float(type - 1) * pageWidth;
    pageContainer->BeginAnimation();
    pageContainer->SetPosition(x, pageContainer->GetY());
    pageContainer->CommitAnimation(1.0f, Brask::ANIM_EASE_CUB_INOUT);
}

void EndOfGameDialog::SetTitle(const Brask::String& text) {
    title = text;
    // An earlier, longer title may have left the label wider, so each text starts again from the
    // base width.
    titleLabel->SetSize(kTitleWidth, titleLabel->GetHeight());
    titleLabel->SetText(text.c_str());
    // Every pass widens the label and asks for the full font size again, so that the text is
    // fitted anew to the greater width. Eleven steps of 20 end at 250 + 220 = 470; a title that is
    // still small then stays so.
    for (int i = 0; i < kTitleSteps && titleLabel->GetFontSize2Scale() <= kSmallTitleFont; ++i) {
        titleLabel->SetSize(titleLabel->GetWidth() + kTitleStep, titleLabel->GetHeight());
        titleLabel->SetFontSize2Scale((int)kTitleFontSize);
    }
    // The header grows by as much as the title: a title of 470 makes it 1024 + 220 = 1244 wide.
    // The labels are centred only afterwards, since their middle depends on the new width.
    header->SetSize(titleLabel->GetWidth() + 1024 - kTitleWidth, header->GetHeight());
    titleLabel->CenterX();
    subtitleLabel->SetSize(titleLabel->GetWidth() + 60, subtitleLabel->GetHeight());
    subtitleLabel->SetFontSize2Scale(40);
    subtitleLabel->CenterX();
}

void EndOfGameDialog::SetSubtitle(const Brask::String& text) {
    subtitle = text;
    subtitleLabel->SetText(text.c_str());
}

void EndOfGameDialog::SetContinueText(const Brask::String& text) { continueButton->SetText(text.c_str()); }

// ---- scores ----

EndOfGameDialog::PlayerScoringPanel* EndOfGameDialog::FindPanel(const Player* player) const {
    for (const Brask::Ptr<PlayerScoringPanel>& panel : panels)
        if (player && panel->GetPlayer() == player)
            return panel.get();
    return nullptr;
}

float EndOfGameDialog::UpdateScore(std::map<Player*, int> points) {
    // Each panel starts 0.3 s after the previous one's points, which are given 0.1 s each. Gains
    // of 5 and 3 start at 0.5 and 1.3 s, and the result is 1.6 s, the end of the last panel's
    // share rather than its start.
    float delay = 0.2f;
    for (const Brask::Ptr<PlayerScoringPanel>& panel : panels) {
        const auto found = points.find(panel->GetPlayer());
        const int gained = found == points.end() ? 0 : found->second;
        delay += 0.3f;
        panel->AddScore(gained, delay);
        delay += 0.1f * float(gained);
    }
    return delay;
}

void EndOfGameDialog::AddScoreForPruvel(Player* player, int points) {
    PlayerScoringPanel* panel = FindPanel(player);
    if (!panel)
        return;
    panel->AddScore(points, 0);
    panel->AnimatePruvel();
}

void EndOfGameDialog::HideGains() {
    for (const Brask::Ptr<PlayerScoringPanel>& panel : panels)
        panel->HideGains();
}

void EndOfGameDialog::MakeWinnerGlow() {
    if (panels.empty())
        return;
    // This relies on the panels being sorted with the highest score in front and stops at the
    // first lower one. Scores of 40, 40 and 35 make two panels glow.
    const int best = panels.front()->GetScore();
    for (const Brask::Ptr<PlayerScoringPanel>& panel : panels) {
        if (panel->GetScore() != best)
            break;
        panel->CreateGlow();
    }
}

// ---- buttons ----

void EndOfGameDialog::SetContinueBtnVisible(bool visible) { continueButton->SetVisible(visible); }

void EndOfGameDialog::SetShareBtnVisible(bool) {}

void EndOfGameDialog::SetGraphBtnVisible(bool visible) {
    graphButton->SetVisible(visible);
    if (visible && IsGraphBtnToBePulsing())
        graphButton->SetVisualState(QOR::Component::Pulsing, false);
}

void EndOfGameDialog::SetReplayBtnVisible(bool visible) {
    replayButton->SetVisible(visible);
    if (visible && IsReplayBtnToBePulsing())
        replayButton->SetVisualState(QOR::Component::Pulsing, false);
}

// Without a game or an active profile the answer is false for both buttons, so neither of them
// pulses.
bool EndOfGameDialog::IsToBePulsing(bool graphs) {
    Game* game = GetVURNGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    return profile && (graphs ? profile->IsGraphsShown() : profile->IsReplayShown());
}

bool EndOfGameDialog::IsGraphBtnToBePulsing() const { return IsToBePulsing(true); }
bool EndOfGameDialog::IsReplayBtnToBePulsing() const { return IsToBePulsing(false); }

void EndOfGameDialog::MarkSeen(bool graphs) {
    Game* game = GetVURNGame();
    Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    if (!profile)
        return;
    if (graphs)
        profile->SetGraphsShown();
    else
        profile->SetReplayShown();
    // The profiles are saved within the same tap that sets the mark, before the graphs or the
    // replay open.
    Brask::Ptr<QOR::Profiles> store = static_cast<QOR::Game*>(game)->GetProfiles();
    if (store)
        store->SaveProfilesToMemory();
}

void EndOfGameDialog::MarkGraphsAsSeen() { MarkSeen(true); }
void EndOfGameDialog::MarkReplaysAsSeen() { MarkSeen(false); }

// A spinning wheel in the middle of page 2, made on first use.
void EndOfGameDialog::SetConnectingImgVisible(bool visible) {
    if (!visible) {
        if (connectingImg)
            connectingImg->SetVisible(false);
        return;
    }
    if (!connectingImg) {
        connectingImg = new QOR::Area("common/connecting.png", QOR::Area::BgImage);
        connectingImg->SetSize(128, 128);
        connectingImg->SetPivot(0.5f, 0.5f);
        pageContainer->Add(Brask::Ptr<QOR::Component>(connectingImg.get()), pageWidth + kWidth / 2, 0);
        connectingImg->CenterY();
        // Two linear halves of equal length make one full turn. The turn ends at -2 pi, which
        // looks the same as the start, so repeating it shows no jump.
        connectingImg->BeginAnimation();
        connectingImg->SetAngle(-std::numbers::pi_v<float>);
        connectingImg->AddAnimationKeyframe(2, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        connectingImg->SetAngle(-2 * std::numbers::pi_v<float>);
        connectingImg->AddAnimationKeyframe(2, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        connectingImg->SetAnimationRepeatCount(QOR::Component::ANIM_ANGLE_HASH, 0);
    }
    connectingImg->SetVisible(true);
}

bool EndOfGameDialog::IsConnectingImgVisible() const { return connectingImg && connectingImg->IsVisible(); }

// ---- gestures ----

bool EndOfGameDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (target && target == graphButton.get() && IsTapGesture(event)) {
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        graphButton->SetPushedWithReturnToState(graphButton->GetState(), 400);
        graphButton->SetVisualState(QOR::Component::Pulsing, true);
        MarkGraphsAsSeen();
        OpenGraphs();
        return true;
    }
    if (target && target == replayButton.get() && IsTapGesture(event)) {
        replayButton->SetVisualState(QOR::Component::Pulsing, true);
        MarkReplaysAsSeen();
        OpenReplay();
        return true;
    }
    return Dialog::ProcessGesture(target, event);
}

void EndOfGameDialog::OpenReplay() {
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<Brask::BaseScene> current = Brask::GetGame() ? Brask::GetGame()->getCurrentScene() : nullptr;
    // The cast itself checks nothing, so the class is asked for first. A current scene of another
    // kind leaves the pointer null and no replay window opens.
    QOR::Scene* scene = current && current->Is(QOR::Scene::CLASS_NAME) ? static_cast<QOR::Scene*>(current.get())
                                                                      : nullptr;
    if (session && scene)
        session->ShowSpectateReplayWindow(scene->GetRootArea());
}

// The graphs window is made on the first tap and kept for later ones.
void EndOfGameDialog::OpenGraphs() {
    GameSession* session = GetVURNGameSession();
    // The statistics are handed over once, when the window is made, and may be null without a
    // session. The scene is looked up again for every opening.
    if (!graphScene)
        graphScene = new GraphStatsArea(Brask::Ptr<GraphStats>(session ? session->GetGraphStats() : nullptr));
    Brask::Ptr<GameScene> scene = session ? session->GetVURNGameScene() : nullptr;
    graphScene->Open(scene.get());
}

} // namespace VURN
