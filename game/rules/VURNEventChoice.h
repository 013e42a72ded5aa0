#pragma once
// One answer option of a decision a player owes the game. Choice lists are
// positional: an answer is the index of its option, so options that cannot
// be taken stay in the list, disabled. A plain value record; the texts of
// its button are built by CreateButton and shown by the dialogs.
#include "BraskSoftLink.h"
#include "BraskString.h"

#include <cstdint>

namespace VURN {

class Civil;
class Military;
class Player;

class EventChoice {
public:
    enum CivilLifeActionType : int32_t {
        RaisePopulation = 0,
        DevelopTech = 1,
        DevelopTechRevolution = 2,
        Build = 3,
        NoCivilLifeAction = 4,
    };

    EventChoice() = default;
    // A null text gives an empty one.
    EventChoice(int foodAmount, int resourceAmount, bool isEnabled, const char* label);
    EventChoice(CivilLifeActionType kind, bool isEnabled, Civil* card);
    EventChoice(bool isPositive, bool isEnabled, const char* label);
    EventChoice(Military* card, const char* label, bool isEnabled);
    EventChoice(Civil* card, const char* label, bool isEnabled);
    EventChoice(Player* player, const char* label);

    bool IsEnabled() const { return enabled; }
    bool IsPositive() const { return positive; }
    int GetResourcesGained() const { return resources; }
    int GetFoodGained() const { return food; }
    int GetScienceGained() const { return science; }
    int GetCultureGained() const { return culture; }
    void SetResources(int value) { resources = value; }
    void SetFood(int value) { food = value; }
    void SetScience(int value) { science = value; }
    void SetCulture(int value) { culture = value; }
    Civil* GetTargetCivil() const { return targetCivil; }
    Military* GetTargetMilitary() const { return targetMilitary; }
    Player* GetTargetPlayer() const { return targetPlayer.get(); }
    const Brask::String& GetText() const { return text; }
    CivilLifeActionType GetCivilLifeActionType() const { return kind; }

    // Builds the button's cost and label from the text, the kind and the
    // numbers; false (and no button) for a choice that is no civil-life
    // action yet carries numbers. The choice keeps only the cost and label,
    // and the event-choice dialog makes its ButtonWithCost from them: the
    // rules and the computer opponent include no header of the screens
    // (the include-direction check guards it), so that the same model
    // serves the board, the search and headless games.
    bool CreateButton();
    void CreateButton(Brask::String cost, Brask::String label);
    bool HasButton() const { return hasButton; }
    const Brask::String& GetButtonCost() const { return buttonCost; }
    const Brask::String& GetButtonText() const { return buttonText; }

    bool enabled = false;
    bool positive = false;
    int32_t resources = 0;
    int32_t food = 0;
    int32_t science = 0;
    int32_t culture = 0;
    Civil* targetCivil = nullptr;
    Military* targetMilitary = nullptr;
    Brask::WeakPtr<Player> targetPlayer;
    // A finished, localised label; empty: the label is built from kind and numbers.
    Brask::String text;
    CivilLifeActionType kind = NoCivilLifeAction;

private:
    bool hasButton = false;
    Brask::String buttonCost;
    Brask::String buttonText;
};

} // namespace VURN
