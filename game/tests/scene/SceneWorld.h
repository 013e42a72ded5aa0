#pragma once
// A game scene on the Noop renderer: the game object with a screen of a
// chosen surface, a seeded session of the test catalogue with recording
// seats, and the decks of every age dealt from the catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BraskAnimTimeline.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "VURNCardsTestWorld.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNPlayer.h"

namespace SceneTest {

// A seat that records what the change of age asks of its board.
class RecordingSeat : public VURN::Player {
public:
    explicit RecordingSeat(Brask::GameSession* session) : VURN::Player(session) {}
    Brask::Ptr<QOR::Token> TakeLastYellowToken() override {
        ++yellowTaken;
        return Brask::Ptr<QOR::Token>(new QOR::Token());
    }
    void DoDiscardOldCivilCardsWhenChangingAge(int age, std::vector<Brask::String>&) override {
        civilDiscardAges.push_back(age);
    }
    void InitUnseenMilitaries(int, VURN::Deck* deck) override { unseenFrom = deck; }
    void ClearMyMilitaryDiscard() override { ++discardCleared; }
    Brask::Ptr<VURN::MilitaryCard> GetSureEvent() const override { return sureEvent; }

    Brask::Ptr<VURN::MilitaryCard> sureEvent;
    int yellowTaken = 0;
    std::vector<int> civilDiscardAges;
    VURN::Deck* unseenFrom = nullptr;
    int discardCleared = 0;
};

class ScreenGame : public VURN::Game {
public:
    void UseSurface(int width, int height) {
        virtualScreen = new Brask::VirtualScreen();
        InitVirtualScreen(*virtualScreen);
        virtualScreen->update(width, height, s3eScreenInsetsCallbackData{}, true);
        OnScreenChanged(*virtualScreen);
    }
};

struct Surface {
    int width = 2048;
    int height = 1536;
};

class SceneWorld {
public:
    explicit SceneWorld(Surface surface = {}, bool tutorial = false, int seed = 1234, const char* flags = nullptr,
                        int seats = 2) {
        game = new ScreenGame();
        game->SetHeadless(true);
        game->UseSurface(surface.width, surface.height);
        loader = new VURN::DataLoader();
        VURN::DataLoader::_instance = loader.get();
        loader->AddCivilsFromConfig(*VURNTest::YamlTree(VURNTest::ReadFixture("CivilCards.yaml")));
        loader->AddMilitaryFromConfig(*VURNTest::YamlTree(VURNTest::ReadFixture("MilitaryCards.yaml")));
        Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        config->version = 300;
        config->seed = seed;
        config->isTutorial = tutorial;
        if (flags)
            config->flags = VURNTest::YamlTree(flags);
        session = new VURN::GameSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        session->StartFromConfig(config);
        for (int i = 0; i < seats; ++i) {
            Brask::Ptr<RecordingSeat> seat(new RecordingSeat(session.get()));
            seat->SetID(Brask::PlayerID(i));
            session->AddPlayer(seat.get());
            seat->GetPlayerImage()->InitData();
            players.push_back(seat);
        }
        scene = new VURN::GameScene(tutorial);
        Deal(seats);
        // Adding the scene loads it, as the game does.
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
    }

    ~SceneWorld() {
        for (auto& seat : players)
            seat->ClearTransactionsForUndoRedo();
        scene = nullptr;
        session->RemoveAllPlayers();
        players.clear();
        game->changeGameSession(nullptr, true);
        session = nullptr;
        VURN::DataLoader::_instance = nullptr;
        loader = nullptr;
        game = nullptr;
    }

    // One game frame of the board: its timelines advance once.
    void Frame(float ms) {
        Brask::AnimTimeline::updateRunCount();
        scene->update(ms);
    }

    // The decks every age deals from, as the game's set-up would give them.
    void Deal(int seats) {
        // The catalogue has no age-A civil cards; its starting cards stand in.
        for (int age = 0; age < 4; ++age) {
            scene->SetCivilDeck(age, age == 0 ? loader->GetStartingCivilCards()
                                              : loader->GetCivDeck(age, (short)seats, VURN::GameSession::CS_ORIGINAL,
                                                                   nullptr));
            scene->SetMilitaryDeck(age, loader->GetMilDeck(age, (short)seats, VURN::GameSession::CS_ORIGINAL));
        }
    }

    Brask::Ptr<ScreenGame> game;
    Brask::Ptr<VURN::DataLoader> loader;
    Brask::Ptr<VURN::GameSession> session;
    std::vector<Brask::Ptr<RecordingSeat>> players;
    Brask::Ptr<VURN::GameScene> scene;
};

} // namespace SceneTest
