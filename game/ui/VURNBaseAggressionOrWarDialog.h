#pragma once
// The frame of the dialogs that report one aggression or one war: the card
// played on the left, the attacker and the defender as avatars with their
// strength badges, a conflict icon between them, and helpers that lay out
// what was taken or lost below the avatars. An information dialog: OK hides
// and removes it.
#include "QORBMLabel.h"
#include "VURNBasicInfoDialog.h"

namespace VURN {

class Avatar;
class Civil;
class CivilCard;
class Military;
class Player;

// The colour word of a seat for picture names ("red", "blue", "green",
// "yellow"); null for any other colour and for no seat, so that nothing
// from outside the four colours reaches a picture path.
const char* SeatColourName(const Player* player);

class BaseAggressionOrWarDialog : public BasicInfoDialog {
public:
    static const char* const CLASS_NAME; // "BaseAggressionOrWarDialog"

    // `title` is the shown text (already looked up).
    BaseAggressionOrWarDialog(Military* card, Player* attacker, Player* defender, const Brask::String& title);
    ~BaseAggressionOrWarDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The icon `prefix` + colour + ".png" between the avatars; without a
    // seat the name has no colour. A seat of another colour logs and adds
    // nothing. Returns the icon (null when none).
    QOR::Area* PlaceConflictIcon(const char* prefix, Player* player);
    // One building of the civil card, owned by `owner`, centred at (x, y);
    // scaled 0.7 when small, crossed out when crossed.
    void PlaceBuildingImage(Civil* civil, Player* owner, float x, float y, bool small, bool crossed);
    void PlaceBuildingImage(CivilCard* card, float x, float y, bool small, bool crossed);
    // A rich-text line right of the card picture from y: 100 high, or down
    // to 80 above the bottom with `toBottom`. The text is a finished
    // template (player names already escaped); only the colour attributes
    // it wrote are darkened for the light background.
    QOR::BMLabel* AddInfoText(float y, const Brask::String& text, bool toBottom);

    Avatar* GetAttackerAvatar() const { return attackerAvatar.get(); }
    Avatar* GetDefenderAvatar() const { return defenderAvatar.get(); }
    float GetContentLeft() const { return contentLeft; }
    float GetContentRight() const { return contentRight; }
    float GetContentTop() const { return contentTop; }

protected:
    Brask::Ptr<Avatar> attackerAvatar;
    Brask::Ptr<Avatar> defenderAvatar;
    float contentLeft = 0;
    float contentRight = 0;
    float contentTop = 0;
};

// Darkens the player colours of the colour attributes of rich text
// (color='…' and c='…'); text outside the attributes stays as it is.
void DarkenColourAttributes(Brask::String& text);

} // namespace VURN
