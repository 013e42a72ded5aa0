#pragma once
// The colonisation winner's choice of what he gives up for the territory:
// units dragged into the sacrificed display, bonus cards of his military
// hand and, with the leader "KORDANNE", strength bought with resources.
// The choice lives in the marks of the player's rules image (the base keeps
// them); the dialog shows the sacrificed strength against the winning bid
// and fills the sacrifice event. Confirm is the state's to handle.
#include "QORBMLabel.h"
#include "VURNBaseUnitSacrificingDialog.h"
#include "VURNButtonRound.h"

namespace VURN {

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

class ColonisationSacrificeUnitsDialog : public BaseUnitSacrificingDialog {
public:
    static const char* const CLASS_NAME; // "ColonisationSacrificeUnitsDialog"

    ColonisationSacrificeUnitsDialog(GameScene* scene, Player* player, int requiredStrength, Military* colony);
    ~ColonisationSacrificeUnitsDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void SetAcceptingEvents() override;
    bool CanCardBeChosen(Military* card) override;
    void OnSacrificedStateChanged() override;
    bool IsHimejiDialog() const override { return false; }

    // The display of the units given up.
    PlayerMilitaryVis* GetColonisingSlot() const { return GetSacrificedDisplay(); }
    bool IsConfirmButton(const QOR::Component* component) const;
    // Units (once per unit, the leader once per bought point), then cards.
    void FillEventSacrificeUnits(EventSacrificeUnits* event) const;

    int GetRequiredStrength() const { return requiredStrength; }
    int GetSacrificedStrength() const { return sacrificedStrength; }
    Military* GetColony() const { return colony; }
    ButtonRound* GetConfirmButton() const { return confirmButton.get(); }
    // The strength picture that carries the sacrificed strength label.
    QOR::Area* GetSacrificedStrengthIcon() const { return sacrificedStrengthIcon.get(); }
    QOR::BMLabel* GetSacrificedStrengthLabel() const { return sacrificedStrengthLabel.get(); }
    QOR::BMLabel* GetRemainingStrengthLabel() const { return remainingStrengthLabel.get(); }

private:
    int requiredStrength;
    int sacrificedStrength = 0;
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<QOR::Area> sacrificedStrengthIcon;
    Brask::Ptr<QOR::BMLabel> sacrificedStrengthLabel;
    Brask::Ptr<QOR::BMLabel> remainingStrengthLabel;
    Military* colony;
};

} // namespace VURN
