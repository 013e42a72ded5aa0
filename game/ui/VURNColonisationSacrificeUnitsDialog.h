#pragma once
// The colonisation winner's choice of what he gives up for the territory:
// units of his military slots, bonus cards from his military hand and uses
// of the leader "KORDANNE". The choice is kept as the marks of the player's
// rules image (units marked for sacrifice, cards marked used), so that the
// strength counts as the rules count it; Confirm is the state's to handle.
#include "BraskSoftLink.h"
#include "QORBMLabel.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"

#include <vector>

namespace VURN {

class Civil;
class EventSacrificeUnits;
class GameScene;
class Military;
class Player;
class PlayerImage;

// The strength a sacrifice gives, as the rules count it from the image's
// marks: the marked units, the armies the current tactic forms of them,
// the cards given up (a defence card its age, any other card 1), the uses
// of the leader's bought strength and the colonisation bonus.
struct SacrificeStrength {
    int units = 0;
    int tactic = 0;
    int armies = 0;
    int cards = 0;
    int leaderUses = 0;
    int bonus = 0;
    int Total() const { return units + tactic + cards + leaderUses + bonus; }
};
SacrificeStrength CountSacrificeStrength(PlayerImage& image, int cardSum, int leaderUses);
// What a card given up for a colony adds: a defence card its age, any other 1.
int SacrificedCardStrength(const Military* card);

class ColonisationSacrificeUnitsDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "ColonisationSacrificeUnitsDialog"

    ColonisationSacrificeUnitsDialog(GameScene* scene, Player* player, int bid, Military* territory);
    ~ColonisationSacrificeUnitsDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // ---- the choice ----
    // One more unit of that unit card given up; false when the player has
    // no further one on the slot.
    bool MarkUnit(const Civil* unit);
    bool UnmarkUnit(const Civil* unit);
    // A card of the military hand given up (or taken back); false when the
    // card is not in the hand, already chosen or may not be given up.
    bool MarkCard(const Military* card);
    bool UnmarkCard(const Military* card);
    // One more use of the leader's bought strength, up to three; false
    // without the leader.
    bool AddLeaderUse();
    bool RemoveLeaderUse();
    int GetLeaderUses() const { return leaderUses; }
    // The strength the choice makes, the rules' count of a sacrifice.
    int GetChosenStrength() const;
    // Units are chosen: a colony is never paid with cards alone.
    bool HasUnits() const;
    // The chosen units (one entry per unit, the leader once per use) and cards.
    void FillEventSacrificeUnits(EventSacrificeUnits* event) const;

    bool IsConfirmButton(const QOR::Component* component) const;
    ButtonRound* GetConfirmButton() const { return confirmButton.get(); }
    Player* GetPlayer() const { return player.get(); }
    int GetBid() const { return bid; }
    Military* GetTerritory() const { return territory; }
    // Redraws the strength line and the Confirm button's look.
    void UpdateData();

private:
    Brask::SoftLinkPtr<Player> player;
    int bid;
    Military* territory;
    int leaderUses = 0;
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<QOR::BMLabel> strengthLabel;
};

} // namespace VURN
