#pragma once
// One of the card row's 13 places: a card slot that also shows, under
// itself, the civil actions taking its card costs, a band in the colour of
// the player who has just taken its card along its foot (the slot fades), and
// a red cross in its corner when its card leaves before the next turn.
#include "QORCardSlot.h"

namespace VURN {

class Player;

class CardRowSlot : public QOR::CardSlot {
public:
    static constexpr const char* kBallPicture = "GameScene/action_ball_civil.png";
    static constexpr const char* kCrossPicture = "GameScene/card_row_cross.png";

    CardRowSlot();
    explicit CardRowSlot(Brask::Texture* texture);
    CardRowSlot(Brask::Texture* texture, int cost);
    ~CardRowSlot() override;

    // Stores the cost and rebuilds the balls: one ball an action, an
    // eighth of the slot's width each, centred under the slot.
    void SetCivilActionCost(int cost);
    int GetCivilActionCost() const { return cost; }
    Brask::Ptr<QOR::Area> GetCostArea() const { return costArea; }

    // Lays a band in the player's colour along the slot's foot and fades
    // the slot; again for another player only recolours the band.
    void SetPlayerImage(const Player* player);
    // Removes the tint and the fade; nothing without a tint.
    void ForgetPlayerImage();
    Brask::Ptr<QOR::Area> GetTint() const { return tint; }

    // Shows the cross above everything else in the slot; made once.
    void AddRedCross();
    Brask::Ptr<QOR::Area> GetCross() const { return cross; }

private:
    int cost = 0;
    Brask::Ptr<QOR::Area> costArea;
    Brask::Ptr<QOR::Area> tint;
    Brask::Ptr<QOR::Area> cross;
};

} // namespace VURN
