#pragma once
// The two hands of a seat along the bottom of its board: civil cards (face
// up) on the left, military cards (seen by their owner only) on the right.
// The manager shares the width between them by what the current phase puts
// forward and wraps every card that enters or leaves a hand in one
// animation: the other cards slide while the card tips forwards and fades.
#include "QORComponent.h"
#include "QORPlayerHand.h"

namespace VURN {

class CivilCard;
class Civil;
class MilitaryCard;
class MyCard;
class Player;

class HandManager : public QOR::Component {
public:
    // Which hand the layout favours.
    enum EmphasizeType : int32_t {
        EmphasizeCivil = 0,      // the actions phase
        EmphasizeMilitary = 1,   // the politics phases
        EmphasizeMilitaryTilted = 2, // the discard: military cards also tilted
        EmphasizeNone = 3,       // shares by card counts (end of turn, hand-over)
    };

    HandManager();
    ~HandManager() override;

    // Creates both hands inside the manager's current size; the seat places
    // and sizes the manager first.
    void Init(Player* player);

    // ---- civil hand ----
    // Null for a negative or out-of-range index, or before Init.
    CivilCard* GetCivilCardOnIndex(int index) const;
    // Null when the index holds no card.
    Brask::Ptr<CivilCard> TakeCivilCardOnIndex(int index);
    void AddCivilCard(CivilCard* card);
    void AddCivilCardOnIndex(CivilCard* card, int index);
    int GetCivilCardsCount() const;
    // The first card of that definition; null when none.
    CivilCard* GetCivilCardByCivil(const Civil* civil) const;
    void DiscardCivilCard(CivilCard* card);
    // Every civil card rebuilds its small face with its current cost.
    void RefreshCivilCardsCost();
    void MakeCivilCardsAcceptTap();

    // ---- military hand ----
    MilitaryCard* GetMilitaryCardOnIndex(int index) const;
    Brask::Ptr<MilitaryCard> TakeMilitaryCardOnIndex(int index);
    void AddMilitaryCard(MilitaryCard* card);
    void AddMilitaryCardOnIndex(MilitaryCard* card, int index);
    int GetMilitaryCardsCount() const;
    // Onto the discard pile of the card's age.
    void DiscardMilitaryCard(MilitaryCard* card);
    void DiscardMilitaryCardToSpecialDiscard(MilitaryCard* card);
    // Bracket a redraw of the military cards: the commit animates them over 0.9 s.
    void BeginAnimationOnMilCards();
    void CommitAnimationOnMilCards();
    void MakeMilitaryCardsAcceptTap();

    // ---- either hand (a civil card by its class, any other card military) ----
    // -1 when the card is not in its hand.
    int GetCardIndex(MyCard* card) const;
    void RemoveCardFromHand(MyCard* card);
    // Before and after a card enters or leaves its hand.
    void BeginCardsAnimation(MyCard* card);
    void CommitCardsAnimation(MyCard* card);
    // Shares the width between the hands and lays both out; the flags
    // animate the cards of the civil and of the military hand.
    void ArrangeHands(bool animateCivil, bool animateMilitary);
    // Nothing when the value is already set.
    void SetEmphasizeType(EmphasizeType type);
    EmphasizeType GetEmphasizeType() const { return emphasis; }

    QOR::PlayerHand* GetCivilHand() const { return civilHand.get(); }
    QOR::PlayerHand* GetMilitaryHand() const { return militaryHand.get(); }

private:
    void addCard(MyCard* card, int index, bool civil);
    QOR::PlayerHand* handOf(const MyCard* card) const;
    void discardTo(MyCard* card, QOR::CardDeck* pile, bool military);

    Brask::Ptr<QOR::PlayerHand> civilHand;
    Brask::Ptr<QOR::PlayerHand> militaryHand;
    EmphasizeType emphasis = EmphasizeCivil;
};

} // namespace VURN
