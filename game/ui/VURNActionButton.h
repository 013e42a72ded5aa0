#pragma once
// One row of an action menu: a cost column and a text, the action's id and
// the fields the session's state reads when the row is tapped, and the
// reasons why the action is not possible now.
#include "QORArea.h"
#include "QORBMLabel.h"

#include <vector>

namespace VURN {

class ActionMenu;
class Civil;
class CivilCard;
class Military;
class MilitaryCard;
class Player;

class ActionButton : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "ActionButton"

    // A normal button: 300 x 150 on the action button picture.
    ActionButton();
    // `compact`: 150 x 80 without a background.
    explicit ActionButton(bool compact);
    ~ActionButton() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Builds the cost label from `cost`; nothing for an empty cost.
    void PrepareCost(bool compact);
    // The width of the laid-out cost text; 0 without a cost label.
    float GetCostWidth();
    // Builds the text label right of a cost column of the given width.
    void PrepareText(float costWidth);
    // Marks the action impossible: alpha 96 until the menu is arranged.
    void SetDisabled();
    void AddDisableReason(const Brask::String& reason);
    // The reasons as one rich text, each further one introduced by "abdr-also".
    Brask::String GetAllDisableReasons() const;
    // The action card the button plays along: `actionCard`, else the civil
    // card at `actionHandIndex` of the player's hand; null for neither.
    CivilCard* GetActionCard(Player* player) const;
    Civil* GetAction(Player* player) const;
    // The military card at `militaryHandIndex` of the player's hand, or null.
    MilitaryCard* GetHandMilitaryCard(Player* player) const;
    // The menu this button lies in, or null.
    ActionMenu* GetMenu() const;

    bool IsDisabled() const { return disabled; }
    const std::vector<Brask::String>& GetDisableReasons() const { return disableReasons; }
    QOR::BMLabel* GetCostLabel() const { return costLabel.get(); }
    QOR::BMLabel* GetTextLabel() const { return textLabel.get(); }

    Brask::Ptr<QOR::BMLabel> costLabel;
    Brask::Ptr<QOR::BMLabel> textLabel;
    int32_t value = 0;
    Civil* card = nullptr;
    Civil* secondCard = nullptr;
    Military* military = nullptr;
    int32_t militaryHandIndex = -1;
    CivilCard* actionCard = nullptr;
    int32_t actionHandIndex = -1;
    Player* otherPlayer = nullptr;
    bool option = false;
    int32_t fontSize = 40;
    Brask::String id;
    Brask::String text;
    Brask::String cost;

private:
    Brask::Ptr<QOR::BMLabel> NewLabel(int size) const;

    std::vector<Brask::String> disableReasons;
    bool disabled = false;
};

} // namespace VURN
