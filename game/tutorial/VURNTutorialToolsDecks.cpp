// The deck helpers of the tutorial game: each card is made from its
// definition, registered with the session and put at the bottom of the
// deck being filled, so that the lists read in draw order.
#include "QORCardDeck.h"
#include "VURNCardManager.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNTutorialTools.h"
#include "s3eDebug.h"

namespace VURN {

namespace {
// Gives null when there is no loader or no definition. The text in what goes only into the trace,
// so it should let a reader find the faulty deck entry.
Brask::Ptr<CivilCard> MakeCivil(Civil* civil, const char* what) {
    DataLoader* loader = DataLoader::GetInstance();
    if (!loader || !civil) {
        IwTrace(TUTORIAL, ("the tutorial deck names a civil card the catalogue lacks: %s", what));
        return nullptr;
    }
    return loader->CreateCivilCard(civil);
}

// The type of the enum picks the catalogue lookup, so one template serves action cards,
// technologies and special technologies. A missing loader gives null, which MakeCivil reports.
template <typename Type> Civil* Definition(Type type, int age) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainCivil(type, age) : nullptr;
}
} // namespace

Brask::Ptr<CivilCard> TutorialTools::AddCard(const char* id) {
    DataLoader* loader = DataLoader::GetInstance();
    return AddCardOf(loader ? loader->TouchCertainCivil(Brask::String(id)) : nullptr, id);
}

Brask::Ptr<CivilCard> TutorialTools::AddCard(CivilConsts::ActionType type, int age) {
    return AddCardOf(Definition(type, age), "an action card");
}

Brask::Ptr<CivilCard> TutorialTools::AddCard(CivilConsts::TechType type, int age) {
    return AddCardOf(Definition(type, age), "a technology");
}

Brask::Ptr<CivilCard> TutorialTools::AddCard(CivilConsts::SpecTechType type, int age) {
    return AddCardOf(Definition(type, age), "a special technology");
}

// The AddCard forms all end here. A null card passes through harmlessly, since AddToUsedCivils
// ignores it, and the caller gets the null back.
Brask::Ptr<CivilCard> TutorialTools::AddCardOf(Civil* civil, const char* what) {
    Brask::Ptr<CivilCard> card = MakeCivil(civil, what);
    AddToUsedCivils(card);
    return card;
}

void TutorialTools::AddToUsedCivils(Brask::Ptr<CivilCard> card) {
    if (!card)
        return;
    // Registration and deck filling don't depend on each other: without a session the card still
    // goes into the deck, and without a deck it is still registered.
    if (GameSession* gameSession = session.get()) {
        if (CardManager* manager = gameSession->GetCardManager())
            manager->AddCard(Brask::Ptr<MyCard>(card.get()));
        gameSession->AddCivilToGame(card->GetCivil());
    }
    if (civilDeckToFill)
        civilDeckToFill->AddCardToDeckBottom(card.get(), true);
}

// Does for a military card in one place what MakeCivil and AddToUsedCivils share for civil ones,
// and also sets the card small.
Brask::Ptr<MilitaryCard> TutorialTools::AddMilit(const char* id) {
    DataLoader* loader = DataLoader::GetInstance();
    Military* military = loader ? loader->TouchCertainMilitary(Brask::String(id)) : nullptr;
    if (!military) {
        IwTrace(TUTORIAL, ("the tutorial deck names a military card the catalogue lacks: %s", id));
        return nullptr;
    }
    // The loader can't be null here, because a definition was found through it.
    Brask::Ptr<MilitaryCard> card = loader->CreateMilitaryCard(military);
    if (!card)
        return nullptr;
    card->SetSmall();
    if (GameSession* gameSession = session.get()) {
        if (CardManager* manager = gameSession->GetCardManager())
            manager->AddCard(Brask::Ptr<MyCard>(card.get()));
        gameSession->AddMilitaryToGame(military);
    }
    if (militaryDeckToFill)
        militaryDeckToFill->AddCardToDeckBottom(card.get(), true);
    return card;
}

} // namespace VURN
