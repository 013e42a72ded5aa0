#pragma once
// A game scene on the Noop renderer: the game object with a screen of a
// chosen surface, a seeded session of the test catalogue with recording
// seats, and the decks of every age dealt from the catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BraskAnimTimeline.h"
#include "BraskCamera2D.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "VURNCardsTestWorld.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNKeyTexts.h"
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
    // A headless game object with a screen of the size, its texts the keys.
    static ScreenGame* Headless(int width = 2048, int height = 1536) {
        ScreenGame* game = new ScreenGame();
        game->SetHeadless(true);
        game->UseSurface(width, height);
        VURNTest::UseKeysAsTexts(*game);
        return game;
    }
    void UseSurface(int width, int height) {
        virtualScreen = new Brask::VirtualScreen();
        InitVirtualScreen(*virtualScreen);
        virtualScreen->update(width, height, s3eScreenInsetsCallbackData{}, true);
        OnScreenChanged(*virtualScreen);
        // Taps find their components through the camera.
        camera = new Brask::Camera2D(virtualScreen.get());
    }
};

struct Surface {
    int width = 2048;
    int height = 1536;
};

// The session, with the replay of a loaded game switchable.
class SceneSession : public VURN::GameSession {
public:
    explicit SceneSession(Brask::BaseGame* game) : VURN::GameSession(game) {}
    void SetLoadingState(int state) { loadingState = state; }
    // Makes the scene the session's own board (its log, its overview).
    void UseScene(VURN::GameScene* value) { gameScene = value; }
    // Sent events go to this manager (none by default).
    void SetEventManager(Brask::Ptr<Brask::BaseEventManager> manager) { eventManager = manager; }
    // The state becomes current as it stands: nothing is laid out again.
    void SetCurrentState(Brask::Ptr<QOR::State> state) { currentState = state; }
};

class SceneWorld : public VURNTest::GameWorld<ScreenGame, SceneSession, RecordingSeat> {
public:
    explicit SceneWorld(Surface surface = {}, bool tutorial = false, int seed = 1234, const char* flags = nullptr,
                        int seats = 2) {
        game = ScreenGame::Headless(surface.width, surface.height);
        LoadCatalogue(VURNTest::ReadFixture("CivilCards.yaml"), VURNTest::ReadFixture("MilitaryCards.yaml"));
        Start(new SceneSession(game.get()), VURNTest::NewSessionConfig(300, seed, flags, tutorial));
        for (int i = 0; i < seats; ++i)
            Join(new RecordingSeat(session.get()), i, false);
        scene = new VURN::GameScene(tutorial);
        Deal(seats);
        // Adding the scene loads it, as the game does.
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
    }

    ~SceneWorld() {
        ClearUndoLists();
        scene = nullptr;
        Close();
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

    Brask::Ptr<VURN::GameScene> scene;
};

} // namespace SceneTest
