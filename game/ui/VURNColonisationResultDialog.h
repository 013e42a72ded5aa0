#pragma once
// The result of a colonisation: who took the territory, the bid and what
// he gave up, and the extra line of a leader's bought strength. Closing it
// (OK or the close button) finishes the state that shows it.
#include "VURNResultDialog.h"

namespace VURN {

class EventSacrificeUnits;
class Military;
class Player;

class ColonisationResultDialog : public ResultDialog {
public:
    static const char* const CLASS_NAME; // "ColonisationResultDialog"

    ColonisationResultDialog(EventSacrificeUnits* event, Player* player, Military* territory, int bid,
                             const char* extraLine);
    ~ColonisationResultDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    Player* GetPlayer() const { return player.get(); }
    Military* GetTerritory() const { return territory; }
    int GetBid() const { return bid; }
    size_t GetUnitCount() const { return unitCount; }
    size_t GetCardCount() const { return cardCount; }

private:
    Brask::SoftLinkPtr<Player> player;
    Military* territory;
    int bid;
    size_t unitCount = 0;
    size_t cardCount = 0;
};

} // namespace VURN
