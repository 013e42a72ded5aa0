#pragma once
// The base of the dialogs in which a player picks military cards by
// dragging them: a row of copies of the player's military hand and a row
// of chosen cards. Dragging a card up, or onto the chosen row's drop area,
// chooses it; down, or onto the own row's drop area, gives it back. Both
// rows always keep the order of the player's hand. Derived dialogs decide
// what may be chosen and react to each move through the hooks.
#include "QORPlayerHand.h"
#include "VURNDialog.h"

#include <map>
#include <vector>

namespace VURN {

class GameScene;
class Military;
class MilitaryCard;
class Player;

class DialogWithMilitaryHand : public Dialog {
public:
    static const char* const CLASS_NAME; // "DialogWithMilitaryHand"

    explicit DialogWithMilitaryHand(GameScene* scene);
    ~DialogWithMilitaryHand() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    // Called after a card was chosen / given back; nothing here.
    virtual void OnChosenCardAdded(Military* card, int handIndex);
    virtual void OnChosenCardRemoved(Military* card, int handIndex);
    // Asked before a card is chosen; true here.
    virtual bool CanCardBeChosen(Military* card);

    // Moves the card between the rows to its place by hand order.
    void PutCardToDifferentHand(MilitaryCard* card, QOR::PlayerHand* to, QOR::PlayerHand* from);
    // The new own row; the caller places it.
    void ReplaceMyHand(QOR::PlayerHand* hand);
    // Fills the own row with copies of the player's military cards.
    void CopyPlayersMilitaryHand(Player* player, bool onlyBonusCards);
    // The hand positions of the chosen cards, in row order.
    std::vector<int> GetChosenCardsHandIndices() const;
    void SetCardDraggingEnabled();
    // The card's position in the player's hand; -1 for a card of no row,
    // never 0, which would make it stand for the hand's first card in an event.
    int GetHandIndex(const MilitaryCard* card) const;

    QOR::PlayerHand* GetMyHand() const { return myHand.get(); }
    QOR::PlayerHand* GetChosenHand() const { return chosenHand.get(); }

    bool choiceComplete = false;

protected:
    Brask::Ptr<QOR::PlayerHand> myHand;
    Brask::Ptr<QOR::PlayerHand> chosenHand;
    // Where a dropped card is given back / chosen; the rows by default.
    QOR::Component* myDropArea = nullptr;
    QOR::Component* chosenDropArea = nullptr;
    Brask::SoftLinkPtr<GameScene> scene;

private:
    bool inRows(const QOR::Card* card) const;
    bool endDrag(float x, float y);
    void flashRefusal();

    std::map<const MilitaryCard*, int> handIndex;
};

} // namespace VURN
