#pragma once
// A game of the shipped catalogue on the game scene's headless world with
// two seats whose components (tableau, hands, token banks, board camera)
// are built as at the start of a game; seat 0 is this device's and zoomed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BraskResourceManager.h"
#include "SceneWorld.h"
#include "VURNCivilCard.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"
#include "VURNPlayerArea.h"
#include "VURNRulesTestWorld.h"
#include "VURNTokenBanks.h"

namespace SeatCivilTest {

using Brask::Ptr;

// A session whose game scene the test builds.
class Session : public VURN::GameSession {
public:
    using VURN::GameSession::GameSession;
    void UseScene(VURN::GameScene* scene) { gameScene = scene; }
};

class SeatCivilWorld : public VURNTest::GameWorld<SceneTest::ScreenGame, Session> {
public:
    explicit SeatCivilWorld(int version = 300) {
        game = SceneTest::ScreenGame::Headless();
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        Start(new Session(game.get()), VURNTest::NewSessionConfig(version, 7));
        for (int i = 0; i < 2; ++i)
            Join(new VURN::Player(i, nullptr, session.get()), i, true, [this, i](VURN::Player& seat) {
                if (i == 0)
                    session->SetThisPlayer(&seat);
            });
        scene = new VURN::GameScene(false);
        for (int age = 0; age < 4; ++age) {
            scene->SetCivilDeck(age, Ptr<VURN::Deck>(new VURN::Deck()));
            scene->SetMilitaryDeck(age, Ptr<VURN::Deck>(new VURN::Deck()));
        }
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        session->UseScene(scene.get());
        session->SetZoomedPlayer(players[0].get());
        for (auto& seat : players)
            seat->CreateComponents();
    }

    ~SeatCivilWorld() {
        ClearUndoLists();
        session->UseScene(nullptr);
        scene = nullptr;
        Close();
    }

    VURN::Player& Seat(int i = 0) { return *players[(size_t)i]; }
    VURN::PlayerImage& Image(int i = 0) { return *players[(size_t)i]->GetPlayerImage(); }
    VURN::PlayerArea& Area(int i = 0) { return *players[(size_t)i]->GetPlayerArea(); }
    VURN::HandManager& Hand(int i = 0) { return *players[(size_t)i]->GetHandManager(); }
    VURN::TokenBanks& Banks(int i = 0) { return *players[(size_t)i]->GetPlayerArea()->GetTokenBanks(); }

    VURN::Civil* Civ(const char* id) const { return VURNTest::CertainCivil(*loader, id); }
    // The first civil card of the age for which `pick` answers true.
    template <typename Pick> VURN::Civil* CivOfAge(int age, Pick pick) const {
        for (const Ptr<VURN::Civil>& civil : loader->GetCivils())
            if (civil->GetAge() == age && pick(*civil))
                return civil.get();
        ADD_FAILURE() << "no such card of age " << age;
        return nullptr;
    }
    Ptr<VURN::CivilCard> Card(VURN::Civil* civil) const { return loader->CreateCivilCard(civil); }

    // A card dealt into the seat's hand, on the board and in the rules.
    Ptr<VURN::CivilCard> GiveToHand(VURN::Civil* civil, int seat = 0) {
        Ptr<VURN::CivilCard> card = Card(civil);
        Hand(seat).AddCivilCard(card.get());
        Image(seat).AddCivilToHand(civil, false, -1);
        return card;
    }
    // A card dealt into a slot of the card row.
    Ptr<VURN::CivilCard> PutInRow(VURN::Civil* civil, int slot) {
        Ptr<VURN::CivilCard> card = Card(civil);
        scene->GetCardRow()->PutCardToSlotByIndex(card, slot);
        return card;
    }

    std::vector<std::string> HandIds(int seat = 0) {
        std::vector<std::string> ids;
        for (int i = 0; i < Hand(seat).GetCivilCardsCount(); ++i)
            ids.push_back(Hand(seat).GetCivilCardOnIndex(i)->GetIdentifier().c_str());
        return ids;
    }
    std::vector<std::string> ImageHandIds(int seat = 0) {
        std::vector<std::string> ids;
        for (const Brask::Ptr<VURN::CivInHand>& entry : Image(seat).civilHand)
            ids.push_back(entry->civil->GetIdentifier().c_str());
        return ids;
    }
    // The rules image agrees with the board, and nothing was reported.
    void ExpectConsistent(int seat = 0) {
        EXPECT_TRUE(Image(seat).CheckState(*Seat(seat).GetSeatBoard()));
        EXPECT_EQ(HandIds(seat), ImageHandIds(seat));
        EXPECT_EQ(0, session->GetConsistencyFailureCount()) << session->GetConsistencyMessageText().c_str();
    }
    int Reports() const { return session->GetConsistencyFailureCount(); }
    std::string StatsLog() const { return session->GetStats()->GetAsStr().c_str(); }

    Brask::ResourceManager resources;
    Ptr<VURN::GameScene> scene;
};

} // namespace SeatCivilTest
