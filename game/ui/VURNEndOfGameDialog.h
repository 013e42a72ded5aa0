#pragma once
// The dialog of the end of the game: the final events and the points each
// player scores from them (view 0), the final results (1), the experience
// an online game earned (2) and the rank progress (3). It keeps what each
// view shows (title, subtitle, scores per seat, the glowing winner, the
// visible buttons) and lays out its buttons; its drawing is the dialog's.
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

class Player;

class EndOfGameDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "EndOfGameDialog"

    enum ViewType { VIEW_FINAL_EVENTS = 0, VIEW_RESULTS = 1, VIEW_EXPERIENCE = 2, VIEW_RANK = 3 };

    // One line of the experience view: its text key with what it names, and the experience.
    struct XpLine {
        Brask::String text;
        int32_t score = 0;
    };

    EndOfGameDialog();
    ~EndOfGameDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void SetViewType(int type);
    int GetViewType() const { return viewType; }
    void SetTitle(const Brask::String& text) { title = text; }
    const Brask::String& GetTitle() const { return title; }
    void SetSubtitle(const Brask::String& text) { subtitle = text; }
    const Brask::String& GetSubtitle() const { return subtitle; }

    // Every seat of the session starts with its culture as its score.
    void InitScores(GameSession& session);
    // The points a final event gave, shown as gains and added to the scores.
    void UpdateScore(const std::vector<std::pair<Player*, int>>& points);
    void AddScoreForPruvel(Player* player, int points);
    void HideGains();
    // Seats by their place among the seats as the game was built.
    int GetScore(int seat) const;
    int GetGain(int seat) const;
    bool AreGainsShown() const { return gainsShown; }
    // The seats with the highest score glow; -1 for none.
    void MakeWinnerGlow();
    const std::vector<int>& GetGlowingSeats() const { return glowingSeats; }

    void SetContinueBtnVisible(bool visible) { continueButton->SetVisible(visible); }
    void SetShareBtnVisible(bool visible) { shareButton->SetVisible(visible); }
    void SetGraphBtnVisible(bool visible) { graphButton->SetVisible(visible); }
    void SetReplayBtnVisible(bool visible) { replayButton->SetVisible(visible); }
    void SetConnectingImgVisible(bool visible) { connectingVisible = visible; }
    bool IsConnectingImgVisible() const { return connectingVisible; }
    void SetContinueText(const Brask::String& text) { continueText = text; }
    const Brask::String& GetContinueText() const { return continueText; }

    // The experience view from the ranked reply; the rank progress from it.
    void EvaluateXP(const GameSession::RankedData& ranked);
    void EvaluateRankUp();
    const std::vector<XpLine>& GetXpLines() const { return xpLines; }
    // The experience counted up to, and the rank shown next with the
    // experience it needs (-1 when the table lacks it).
    int GetShownXp() const { return shownXp; }
    int GetNextRank() const { return nextRank; }
    int GetNextRankXp() const { return nextRankXp; }

    ButtonRound* GetContinueButton() const { return continueButton.get(); }
    ButtonRound* GetShareButton() const { return shareButton.get(); }
    ButtonRound* GetGraphButton() const { return graphButton.get(); }
    ButtonRound* GetReplayButton() const { return replayButton.get(); }
    // The experience view's Back and Continue, the rank view's Back and Finish.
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
    static constexpr float kMinCountingSpeed = 0.2f;
    // The largest experience one game can bring.
    static constexpr int kMaxGainedXp = 100000;
    float GetPauseMs() const { return pauseMs; }
    float GetCountingSpeed() const { return countingSpeed; }
    int GetXpStep() const { return xpStep; }
    int GetRank() const { return rank; }
    int GetRankUps() const { return rankUps; }
    // False when the server's experience table cannot be counted through.
    bool AreRankUpsCountable() const { return rankUpsCountable; }
    QOR::Component* GetPageContainer() const { return pageContainer.get(); }
    float GetPageWidth() const { return pageWidth; }
    QOR::AnimNumLabel* GetHeaderNumber() const { return headerNumber.get(); }
    QOR::AnimNumLabel* GetXpNumber() const { return xpNumber.get(); }
    QOR::ProgressBar* GetProgressBar() const { return progressBar.get(); }
    Avatar* GetRankAvatar() const { return rankAvatar.get(); }
    Label* GetNextRankLabel() const { return nextRankLabel.get(); }
    Label* GetSuperblitzLabel() const { return superblitzLabel.get(); }
    bool AreXpButtonsMade() const { return xpButtonsMade; }
    bool AreRankButtonsMade() const { return rankButtonsMade; }

protected:
    float pauseMs = 0;
    float pageWidth = 0;
    Brask::Ptr<QOR::Component> pageContainer;
    Brask::Ptr<QOR::AnimNumLabel> headerNumber;

private:
    QOR::Component* pages();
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
    Brask::Ptr<ButtonRound> addButton(const char* text, float x, float y);
    void showViewButtons();

    int viewType = VIEW_FINAL_EVENTS;
    Brask::String title;
    Brask::String subtitle;
    Brask::String continueText;
    std::map<int, int> scores;
    std::map<int, int> gains;
    bool gainsShown = false;
    std::vector<int> glowingSeats;
    bool connectingVisible = false;
    std::vector<XpLine> xpLines;
    Brask::Ptr<const GameSession::RankedData> ranked;
    int shownXp = 0;
    int nextRank = -1;
    int nextRankXp = -1;
    Brask::Ptr<ButtonRound> continueButton;
    Brask::Ptr<ButtonRound> shareButton;
    Brask::Ptr<ButtonRound> graphButton;
    Brask::Ptr<ButtonRound> replayButton;
    Brask::Ptr<ButtonRound> xpBackButton;
    Brask::Ptr<ButtonRound> xpContinueButton;
    Brask::Ptr<ButtonRound> rankBackButton;
    Brask::Ptr<ButtonRound> finishButton;
};

} // namespace VURN
