#pragma once
// The culture a card scored for each player (an age III event, a finished
// wonder): the card's name as title, one line per player with the points,
// and an OK button. A tap on OK closes it and finishes the state that
// waits for it.
#include "VURNButtonRound.h"
#include "VURNDialog.h"

#include <utility>
#include <vector>

namespace VURN {

class Military;
class Player;

class ScoringDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "ScoringDialog"

    // `points` per seat in seat order; `countUp` lets the numbers count up
    // when shown.
    ScoringDialog(Military* card, const std::vector<std::pair<Player*, int>>& points, bool countUp);
    ~ScoringDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Only the OK button closes it; every gesture on the dialog is consumed.
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    // Finishes the waiting state and hides.
    void Close();

    Military* GetMilitary() const { return card; }
    // The points of a seat; 0 for a seat not listed.
    int GetPoints(const Player* player) const;
    const std::vector<std::pair<Player*, int>>& GetAllPoints() const { return points; }
    bool CountsUp() const { return countUp; }
    ButtonRound* GetOkButton() const { return okButton.get(); }

private:
    Military* card;
    std::vector<std::pair<Player*, int>> points;
    bool countUp;
    Brask::Ptr<ButtonRound> okButton;
};

} // namespace VURN
