#pragma once
// The culture one card scores for several players (an age III event, or a
// finished wonder of age III): the card, then one row per seated player
// with points, in seating order: avatar, culture total, culture icon and
// the points gained, in the ink of figures on paper. The rows reveal
// themselves one after another and each total counts to its new value. For
// the Red Cross a paragraph tells how its points were shared. OK closes it
// and finishes the waiting state.
#include "QORAnimNumLabel.h"
#include "VURNBasicInfoDialog.h"

#include <map>
#include <utility>
#include <vector>

namespace VURN {

class Civil;
class Military;
class Player;

class ScoringDialog : public BasicInfoDialog {
public:
    static constexpr float kFirstRevealMs = 500;

    // `points` per player; rows follow the seating order, whatever the
    // order here. With `countUp` the totals start below the current culture
    // by the points and count up to it.
    ScoringDialog(Military* card, const std::map<Player*, int>& points, bool countUp);
    ScoringDialog(Civil* card, const std::map<Player*, int>& points, bool countUp);
    ~ScoringDialog() override;

    void Init(const std::map<Player*, int>& points, bool countUp);
    // The sharing of the Red Cross's points; nothing for any other card.
    void AddRedCrossDetails(Civil* card, Player* finisher);
    // Reveals the rows one by one.
    bool Update(float ms) override;
    bool HasFrameWork() const override { return true; }

    Military* GetMilitary() const { return military; }
    Civil* GetCivil() const { return civil; }
    // The points of a player; 0 for one not listed.
    int GetPoints(const Player* player) const;
    const std::map<Player*, int>& GetAllPoints() const { return points; }
    bool CountsUp() const { return countUp; }
    const std::vector<Brask::Ptr<QOR::AnimNumLabel>>& GetTotalLabels() const { return totalLabels; }
    const std::vector<Brask::Ptr<QOR::AnimNumLabel>>& GetGainLabels() const { return gainLabels; }
    // The players of the rows, in row order.
    const std::vector<Player*>& GetRowPlayers() const { return rowPlayers; }
    int GetNextRow() const { return nextRow; }
    float GetRevealDelay() const { return revealDelay; }
    Label* GetRedCrossLabel() const { return redCrossLabel.get(); }

private:
    void AddRow(Player* player, int gain, float y, float size);

    Military* military = nullptr;
    Civil* civil = nullptr;
    std::map<Player*, int> points;
    bool countUp = false;
    std::vector<Brask::Ptr<QOR::AnimNumLabel>> totalLabels;
    std::vector<Brask::Ptr<QOR::AnimNumLabel>> gainLabels;
    std::vector<Player*> rowPlayers;
    int nextRow = 0;
    float revealDelay = kFirstRevealMs;
    Brask::Ptr<Label> redCrossLabel;
};

} // namespace VURN
