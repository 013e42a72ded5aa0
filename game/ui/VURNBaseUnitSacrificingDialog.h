#pragma once
// The base of the dialogs in which a player gives up military units (and
// perhaps cards of his military hand) for strength: an upper frame with a
// landscape and the units chosen for sacrifice, a lower frame with the units
// that remain and, optionally, the military hand, and for the colonisation
// leader four bonus buttons. Units are dragged between the two displays;
// every move marks the player's rules image (units marked for sacrifice,
// cards marked used) and recounts. The base decides nothing and sends
// nothing: derived dialogs read the choice when the player confirms.
// Marks never outlive the dialog: they are cleared when it is removed.
#include "QORArea.h"
#include "QORBMLabel.h"
#include "VURNDialogWithMilitaryHand.h"

#include <array>

namespace VURN {

class Civil;
class MilitaryArmyVisSlot;
class PlayerMilitaryVis;
class UnitSlot;

class BaseUnitSacrificingDialog : public DialogWithMilitaryHand {
public:
    static const char* const CLASS_NAME; // "BaseUnitSacrificingDialog"

    // One bonus button of the colonisation leader: costs resources, adds
    // its number to the colonisation strength.
    class KordaneButton : public QOR::Area {
    public:
        KordaneButton(int number, bool enabled);
        void SetSelected(bool value);
        bool IsEnabled() const { return enabled; }
        bool IsSelected() const { return selected; }
        QOR::BMLabel* GetLabel() const { return label.get(); }

    private:
        bool enabled;
        bool selected = false;
        Brask::Ptr<QOR::BMLabel> label;
    };

    ~BaseUnitSacrificingDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Removed, the dialog clears the player's marks (unless told to keep them).
    void Hide(bool removeWhenDone) override;
    void SetAcceptingEvents() override;
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    void OnChosenCardAdded(Military* card, int handIndex) override;
    void OnChosenCardRemoved(Military* card, int handIndex) override;

    // One unit of the card into the sacrificed display, marked; recounts.
    virtual void AddColonisingUnitAndCheckAndResolveArmies(Civil* unit);
    // Called after every change of the choice; nothing here.
    virtual void OnSacrificedStateChanged();
    virtual bool IsHimejiDialog() const;

    // One unit of the card out of the sacrificed display, unmarked;
    // recounts. The unit's picture (null when there was none).
    Brask::Ptr<QOR::Component> RemoveColonisingUnitAndCheckAndResolveArmies(Civil* unit);
    void RecountArmiesAndUpdateStrength();
    void UpdateRemainingStrength();
    void DeselectAllKordaneButtons();
    // The first selected button's number; 0 without buttons or selection.
    int GetSelectedKordaneButton() const;
    // Undoes every choice.
    void ResetSacrificedUnitsAndCards();
    // Builds the frames, displays, hands and buttons into the container.
    void PrepareUnitSacrificingUI(QOR::Component* container, float x, float y, float width, float height,
                                  bool withHand, bool onlyDefenceCards, bool withKordaneButtons);

    static Brask::Ptr<QOR::Area> CreateFrame();
    static Brask::Ptr<QOR::PlayerHand> CreateHandWithFrame(QOR::Component* container, QOR::Component* anchor,
                                                           float scale);
    static Brask::Ptr<QOR::Component> CreateLandscapeBg(QOR::Component* frame, Player* player, float from, float to,
                                                        bool castle);

    Player* GetPlayer() const { return player.get(); }
    int GetRemainingStrength() const { return remainingStrength; }
    PlayerMilitaryVis* GetSacrificedDisplay() const { return sacrificedDisplay.get(); }
    PlayerMilitaryVis* GetRemainingDisplay() const { return remainingDisplay.get(); }
    MilitaryArmyVisSlot* GetSacrificedArmySlot() const { return sacrificedArmySlot.get(); }
    KordaneButton* GetKordaneButton(int i) const { return i >= 0 && i < 4 ? kordaneButtons[size_t(i)].get() : nullptr; }
    QOR::Component* GetLowerFrame() const { return lowerFrame.get(); }

protected:
    explicit BaseUnitSacrificingDialog(GameScene* scene);

    Brask::SoftLinkPtr<Player> player;
    Brask::Ptr<PlayerMilitaryVis> sacrificedDisplay;
    // The landscape seen through the upper frame, behind the units chosen.
    Brask::Ptr<QOR::Component> upperLandscape;
    Brask::Ptr<MilitaryArmyVisSlot> sacrificedArmySlot;
    Brask::Ptr<PlayerMilitaryVis> remainingDisplay;
    int remainingStrength = 0;
    Civil* draggedUnit = nullptr;
    float bidLayoutValue = 0;
    std::array<Brask::Ptr<KordaneButton>, 4> kordaneButtons;
    Brask::Ptr<QOR::Area> lowerFrame;
    // Set by a dialog whose marks must reach a later dialog.
    bool keepMarksOnClose = false;

private:
    bool processUnitGesture(QOR::Component* target, const Brask::GestureEvent* event);
    void startUnitDrag(UnitSlot* slot, float x, float y);
    void endUnitDrag(float x, float y);
    void showMarksAgain();
    void changeMark(Civil* unit, int by);
    // The armies both displays show, formed by the player's tactic; only
    // while this device's seat (or the seat it watches) has a tactic.
    void recountArmies();
    Brask::Ptr<QOR::Component> draggedVisual;
};

} // namespace VURN
