#pragma once
// The dialog that closes every game: one scoring panel per player on the
// first of three side-by-side pages, the panels gliding into score order
// while points count into them, the winners glowing, the statistics graph
// and replay buttons; after a ranked online game the experience (page 2)
// and rank (page 3) pages. The end-of-game state drives it; the dialog
// decides nothing about the game. It reads the session and the profile
// when it needs them and keeps neither.
#include "BraskString.h"
#include "QORAnimNumLabel.h"
#include "QORProgressBar.h"
#include "VURNAvatar.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"

#include <map>
#include <utility>
#include <vector>

namespace VURN {

class GraphStatsArea;
class Label;
class Player;

class EndOfGameDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "EndOfGameDialog"
    class PlayerScoringPanel;

    enum ViewType { VIEW_FINAL_EVENTS = 0, VIEW_RESULTS = 1, VIEW_EXPERIENCE = 2, VIEW_RANK = 3 };

    static constexpr float kWidth = 1484;
    static constexpr float kMinHeight = 1200;
    static constexpr float kPanelPitch = 254;
    static constexpr float kHeaderHeight = 361;
    static constexpr float kFooterHeight = 123;
    // The title's width before it widens, its steps and their limit.
    static constexpr float kTitleWidth = 250;
    static constexpr float kTitleStep = 20;
    static constexpr int kTitleSteps = 11;

    // One line of the experience view: its text key with what it names, and the experience.
    struct XpLine {
        Brask::String text;
        int32_t score = 0;
    };

    // One panel per player of the current session.
    EndOfGameDialog();
    ~EndOfGameDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Every frame: the clip, the pause, the panels' order and glide, the page steps.
    bool Update(float ms) override;
    bool HasFrameWork() const override { return true; }
    void Show() override;
    void Hide(bool removeWhenDone) override;
    void SetAcceptingEvents() override;
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    // Slides the page container to the view's page; nothing for the current view.
    void SetViewType(int type);
    int GetViewType() const { return viewType; }
    // Widens title and header until the text fits at a readable size.
    void SetTitle(const Brask::String& text);
    const Brask::String& GetTitle() const { return title; }
    void SetSubtitle(const Brask::String& text);
    const Brask::String& GetSubtitle() const { return subtitle; }

    // Each panel in display order gets its player's points (0 when missing)
    // with staggered delays; the last delay in seconds.
    float UpdateScore(std::map<Player*, int> points);
    // The leader bonus counted into that player's panel with a pulse of
    // the leader; nothing without a panel of the player.
    void AddScoreForPruvel(Player* player, int points);
    void HideGains();
    // The first panel and the following ones with its score glow.
    void MakeWinnerGlow();
    // Panels by score, highest first; equal scores keep the seat order.
    void SortPlayerPanelsByScore();
    static bool ComparePanels(const PlayerScoringPanel& a, const PlayerScoringPanel& b);

    void SetContinueBtnVisible(bool visible);
    // The dialog has no share button: nothing changes.
    void SetShareBtnVisible(bool visible);
    void SetGraphBtnVisible(bool visible);
    void SetReplayBtnVisible(bool visible);
    // True while the active profile has not yet seen the graphs (the replay).
    bool IsGraphBtnToBePulsing() const;
    bool IsReplayBtnToBePulsing() const;
    void MarkGraphsAsSeen();
    void MarkReplaysAsSeen();
    void SetConnectingImgVisible(bool visible);
    bool IsConnectingImgVisible() const;
    void SetContinueText(const Brask::String& text);

    // The experience view from the ranked reply; the rank progress from it.
    void EvaluateXP(const GameSession::RankedData& ranked);
    void EvaluateRankUp();
    const std::vector<XpLine>& GetXpLines() const { return xpLines; }
    // The experience counted up to, and the rank shown next with the
    // experience it needs (-1 when the table lacks it).
    int GetShownXp() const { return shownXp; }
    int GetNextRank() const { return nextRank; }
    int GetNextRankXp() const { return nextRankXp; }

    // Panels in display order.
    const std::vector<Brask::Ptr<PlayerScoringPanel>>& GetPanels() const { return panels; }
    float GetVerticalSlack() const { return verticalSlack; }
    float GetPageWidth() const { return pageWidth; }
    QOR::Component* GetPageContainer() const { return pageContainer.get(); }
    QOR::Area* GetHeader() const { return header.get(); }
    Label* GetTitleLabel() const { return titleLabel.get(); }
    Label* GetSubtitleLabel() const { return subtitleLabel.get(); }
    GraphStatsArea* GetGraphScene() const { return graphScene.get(); }
    ButtonRound* GetContinueButton() const { return continueButton.get(); }
    Button* GetGraphButton() const { return graphButton.get(); }
    Button* GetReplayButton() const { return replayButton.get(); }
    // The experience view's Back and Continue, the rank view's Back and
    // Finish; each null until its page's count has ended.
    ButtonRound* GetXpBackButton() const { return xpBackButton.get(); }
    ButtonRound* GetXpContinueButton() const { return xpContinueButton.get(); }
    ButtonRound* GetRankBackButton() const { return rankBackButton.get(); }
    ButtonRound* GetFinishButton() const { return finishButton.get(); }

    // experience and rank pages
    // The experience page's next line (view 2) and the rank page's next
    // count or rank-up (view 3); each runs once the pause has run out.
    void RunExperienceStep();
    void RunRankStep();
    // A "+value" figure at the right of the experience page, counted into
    // the header number; the pause lasts while it counts.
    void CreateEvalXpNumLabel(int value, float y);
    static constexpr float kInitialCountingSpeed = 1.4f;
    // The largest experience one game can bring.
    static constexpr int kMaxGainedXp = 100000;
    float GetPauseMs() const { return pauseMs; }
    float GetCountingSpeed() const { return countingSpeed; }
    int GetXpStep() const { return xpStep; }
    int GetRank() const { return rank; }
    int GetRankUps() const { return rankUps; }
    // False when the server's experience table cannot be counted through.
    bool AreRankUpsCountable() const { return rankUpsCountable; }
    QOR::AnimNumLabel* GetHeaderNumber() const { return headerNumber.get(); }
    QOR::AnimNumLabel* GetXpNumber() const { return xpNumber.get(); }
    QOR::ProgressBar* GetProgressBar() const { return progressBar.get(); }
    Avatar* GetRankAvatar() const { return rankAvatar.get(); }
    Label* GetNextRankLabel() const { return nextRankLabel.get(); }
    Label* GetSuperblitzLabel() const { return superblitzLabel.get(); }
    bool AreXpButtonsMade() const { return xpButtonsMade; }
    bool AreRankButtonsMade() const { return rankButtonsMade; }

private:
    int threshold(int forRank) const;
    bool checkThresholds(const GameSession::RankedData& data) const;
    int64_t finalXp() const;
    void addXpLine(const XpLine& line, float y);
    void addOpponentAvatar(int seat, float y);
    void makeXpButtons();
    void makeRankButtons();
    void rankUp(int next);
    void showSuperblitz();
    void countTowards(int next);
    void fileSessionAsFinished();
    float countingSpeed = kInitialCountingSpeed;
    int xpStep = -1;
    int rank = 0;
    int lastRank = 0;
    int rankUps = 0;
    bool rankUpsCountable = false;
    bool xpButtonsMade = false;
    bool rankButtonsMade = false;
    Brask::Ptr<QOR::AnimNumLabel> xpNumber;
    Brask::Ptr<QOR::ProgressBar> progressBar;
    Brask::Ptr<Avatar> rankAvatar;
    Brask::Ptr<Label> nextRankLabel;
    Brask::Ptr<Label> superblitzLabel;

private:
    void BuildHeader();
    void CreateReplayButton();
    // The replay window over the current scene's root area.
    void OpenReplay();
    void CreateGraphButton();
    void BuildPanels();
    PlayerScoringPanel* FindPanel(const Player* player) const;
    void GlidePanels(float ms);
    void OpenGraphs();
    void MarkSeen(bool graphs);
    static bool IsToBePulsing(bool graphs);

    float scale = 1.0f;
    std::vector<Brask::Ptr<PlayerScoringPanel>> panels;
    Brask::Ptr<ButtonRound> continueButton;
    Brask::Ptr<ButtonRound> xpBackButton;
    Brask::Ptr<ButtonRound> xpContinueButton;
    Brask::Ptr<ButtonRound> rankBackButton;
    Brask::Ptr<ButtonRound> finishButton;
    // The three pages side by side; page i spans x from i * pageWidth.
    Brask::Ptr<QOR::Component> pageContainer;
    float pageWidth = 0;
    Brask::Ptr<Button> graphButton;
    Brask::Ptr<Button> replayButton;
    Brask::Ptr<QOR::Area> connectingImg;
    Brask::Ptr<QOR::Area> header;
    Brask::Ptr<Label> titleLabel;
    Brask::Ptr<Label> subtitleLabel;
    Brask::Ptr<QOR::AnimNumLabel> headerNumber;
    int viewType = VIEW_RESULTS;
    float verticalSlack = 0;
    // Milliseconds still to wait before Update takes the next page step.
    float pauseMs = 0;
    Brask::Ptr<GraphStatsArea> graphScene;
    Brask::String title;
    Brask::String subtitle;

    std::vector<XpLine> xpLines;
    Brask::Ptr<const GameSession::RankedData> ranked;
    int shownXp = 0;
    int nextRank = -1;
    int nextRankXp = -1;
};

} // namespace VURN
