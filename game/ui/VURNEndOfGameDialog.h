#pragma once
// The dialog of the end of the game: the final events and the points each
// player scores from them (view 0), the final results (1), the experience
// an online game earned (2) and the rank progress (3). It keeps what each
// view shows (title, subtitle, scores per seat, the glowing winner, the
// visible buttons) and lays out its buttons; its drawing is the dialog's.
#include "BraskString.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"
#include "VURNGameSession.h"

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
