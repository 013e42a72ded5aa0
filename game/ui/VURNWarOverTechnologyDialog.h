#pragma once
// The winner of a war over technology chooses which of the loser's special
// technologies to take; what the winner does not spend on them comes as
// science points. One row per technology that can be taken, a round button
// moving its card between the two columns. OK sends the choice as one event.
#include "VURNBaseWarDialog.h"
#include "VURNButtonRound.h"

#include <vector>

namespace VURN {

class CivilCard;
class LootAnimation;

class WarOverTechnologyDialog : public BaseWarDialog {
public:
    static const char* const CLASS_NAME; // "WarOverTechnologyDialog"

    explicit WarOverTechnologyDialog(UnresolvedAction* war);
    ~WarOverTechnologyDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // A taken card's button stays usable; another is disabled while its
    // card costs more than the points left.
    void UpdateButtons();
    // Moves the row's card to the other column and counts its cost.
    void StealOrReturnTech(int row);
    void SetAcceptingEvents() override;
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    int GetSciencePoints() const { return sciencePoints; }
    bool IsAttackerWinner() const { return attackerWon; }
    Player* GetWinner() const { return winner.get(); }
    size_t GetRowCount() const { return techCards.size(); }
    CivilCard* GetTechCard(size_t row) const { return techCards[row].get(); }
    ButtonRound* GetRowButton(size_t row) const { return rowButtons[row].get(); }
    bool IsTaken(size_t row) const { return taken[row]; }
    float GetWinnerX() const { return winnerX; }
    float GetLoserX() const { return loserX; }
    LootAnimation* GetLootAnimation() const { return lootAnimation.get(); }

private:
    void AddRow(Civil* loserTech, Civil* winnerTech, float y);
    Brask::Ptr<CivilCard> MakeTechCard(Civil* tech, float x, float y);
    // Sends the choice for the winner when this device plays that seat.
    void SendChoice();

    bool attackerWon = false;
    std::vector<Brask::Ptr<CivilCard>> techCards;
    std::vector<bool> taken;
    std::vector<Brask::Ptr<ButtonRound>> rowButtons;
    float winnerX = 0;
    float loserX = 0;
    int sciencePoints = 0;
    Brask::Ptr<LootAnimation> lootAnimation;
    // The seat that chooses, fixed when the war was resolved: a hand-over
    // on this device does not change whose choice this is.
    Brask::Ptr<Player> winner;
    bool sent = false;
};

} // namespace VURN
