// The opponent's reading of the table, answered from the game scene.
#include "VURNTableCards.h"

#include "VURNAvatar.h"
#include "VURNCardRow.h"
#include "VURNEventBoard.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"

namespace VURN::TableCards {

namespace {

Brask::Ptr<GameScene> scene() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetVURNGameScene() : nullptr;
}

// The local reference to the scene ends on return, so the plain pointer handed out stays good only
// while something else holds the scene.
EventBoard* eventBoard() {
    Brask::Ptr<GameScene> board = scene();
    return board ? board->GetEventBoard() : nullptr;
}

} // namespace

Deck* CivilDeck(int age) {
    Brask::Ptr<GameScene> board = scene();
    return board ? board->GetCivilDeck(age) : nullptr;
}

Deck* MilitaryDeck(int age) {
    Brask::Ptr<GameScene> board = scene();
    return board ? board->GetMilitaryDeck(age) : nullptr;
}

Deck* CurrentEvents() {
    EventBoard* events = eventBoard();
    return events ? events->GetCurrentEvents() : nullptr;
}

Deck* FutureEvents() {
    EventBoard* events = eventBoard();
    return events ? events->GetFutureEvents() : nullptr;
}

Brask::Ptr<CardRowImage> CardRow() {
    Brask::Ptr<GameScene> board = scene();
    // The class needs its namespace here, because this function's own name hides it.
    Brask::Ptr<VURN::CardRow> row = board ? board->GetCardRow() : nullptr;
    return row ? row->GetCardRowImage() : nullptr;
}

Military* MilitaryOf(const QOR::Card* card) {
    // The cast selects the other overload, so this is no recursion. A null card or one of another
    // type casts to null, which that overload answers with null.
    return MilitaryOf(dynamic_cast<const MilitaryCard*>(card));
}

Military* MilitaryOf(const MilitaryCard* card) { return card ? card->GetMilitary() : nullptr; }

namespace {

// A null card becomes the empty tactic, with no definition and not improved, so callers can pass
// on whatever the session's lists hold.
Tactic tacticOf(const MilitaryCard* card) {
    return card ? Tactic{card->GetMilitary(), card->IsImproved()} : Tactic{};
}

} // namespace

int CommonTacticCount() {
    GameSession* session = GetVURNGameSession();
    return session ? (int)session->GetCommonTactics().size() : 0;
}

Tactic CommonTactic(int index) {
    GameSession* session = GetVURNGameSession();
    // With three common tactics, 0 to 2 pass and -1 or 3 give the empty tactic. The negative test
    // has to stay ahead of the cast to size_t below, which would turn -1 into a huge index.
    if (!session || index < 0 || index >= (int)session->GetCommonTactics().size())
        return Tactic{};
    return tacticOf(session->GetCommonTactics()[(size_t)index].get());
}

std::vector<Tactic> ExclusiveTactics(const Player* seat) {
    std::vector<Tactic> tactics;
    if (GameSession* session = GetVURNGameSession())
        for (const Brask::Ptr<MilitaryCard>& card : session->GetExclusiveTactics(seat))
            tactics.push_back(tacticOf(card.get()));
    return tactics;
}

// Compares the card objects themselves, not their definitions: another copy of a shown card does
// not match. A null card matches nothing, even if the list holds an empty entry.
bool IsShownEvent(const Player& seat, const QOR::Card* card) {
    for (const Brask::Ptr<MilitaryCard>& shown : seat.GetKalvirandusList())
        if (card && shown.get() == card)
            return true;
    return false;
}

// The index goes to the hand manager as it is given; a null card from there passes through
// MilitaryOf and comes back as null.
Military* MilitaryInHand(const Player* seat, int index) {
    HandManager* hands = seat ? seat->GetHandManager() : nullptr;
    return hands ? MilitaryOf(hands->GetMilitaryCardOnIndex(index)) : nullptr;
}

Brask::Ptr<CivilCard> LeaderCard(const Player* seat) {
    PlayerArea* area = seat ? seat->GetPlayerArea() : nullptr;
    return area ? area->GetLeader() : nullptr;
}

Brask::Ptr<CivilCard> TechnologyCard(const Player* seat, Civil* civil) {
    PlayerArea* area = seat ? seat->GetPlayerArea() : nullptr;
    // Both the area and the technology are tested before the lookup, so a null `civil` never
    // reaches the area.
    return area && civil ? area->GetTechnologyByCivil(civil) : nullptr;
}

void ShowSearchProgress(Player* seat, float progress) {
    if (Brask::Ptr<GameScene> board = scene())
        board->ShowAIProgress(seat, progress);
}

void ShowResignationValue(const Player* seat, float value) {
    // The flag turns true at exactly 100: 99.5 is passed with false, 100 with true. The value
    // itself is handed over unchanged either way.
    if (Brask::Ptr<Avatar> avatar = seat ? seat->GetPlayerAvatar() : nullptr)
        avatar->SetDebugAiVal(value >= 100.0f, value);
}

} // namespace VURN::TableCards
