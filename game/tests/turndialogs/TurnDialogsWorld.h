#pragma once
// A game scene on the Noop renderer over the shipped card catalogue, its
// texts the keys, seat 0 the device's own player in a single-player game
// that reports achievements. `Slots` gives a key a text that shows its
// arguments, so a test reads both the key chosen and the numbers.
#include "SceneWorld.h"

#include "MilitaryVisWorld.h"

#include "QORAchievements.h"
#include "VURNGameSession.h"
#include "VURNPlayerImage.h"

#include <string>

namespace TurnDialogsTest {

using MilitaryVisTest::CapturingManager;

class TurnDialogsWorld : public VURNTest::GameWorld<SceneTest::ScreenGame, SceneTest::SceneSession, SceneTest::RecordingSeat> {
public:
    explicit TurnDialogsWorld(int version = 300, int seats = 2, int surfaceHeight = 1536) {
        game = SceneTest::ScreenGame::Headless(2048, surfaceHeight);
        LoadCatalogue(VURNTest::ReadCatalogue("CivilCards.yaml"), VURNTest::ReadCatalogue("MilitaryCards.yaml"));
        Start(new SceneTest::SceneSession(game.get()), VURNTest::NewSessionConfig(version, 1234));
        for (int i = 0; i < seats; ++i)
            Join(new SceneTest::RecordingSeat(session.get()), i, false);
        session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
        session->SetThisPlayer(players[0].get());
        scene = new VURN::GameScene(false);
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        achievements = new QOR::Achievements();
        achievements->AddAchievement(Brask::Ptr<QOR::Achievement>(new QOR::Achievement("first_warnings", 9)));
        game->AddDataProvider(achievements.get());
        session->SetEventManager(Brask::Ptr<Brask::BaseEventManager>(capture.get()));
    }
    ~TurnDialogsWorld() {
        game->EraseDataProvider(achievements.get());
        session->SetEventManager(nullptr);
        ClearUndoLists();
        scene = nullptr;
        Close();
    }

    // The key's text becomes "key" followed by the slots given, e.g.
    // Slots("warning-famine", "[n] [n1]") reads "warning-famine 3 12".
    void Slots(const char* key, const char* slots) {
        game->GetGTexts()->SetText(key, (std::string(key) + " " + slots).c_str());
    }
    VURN::PlayerImage& Image(int seat) { return *players[(size_t)seat]->GetPlayerImage(); }
    void Frame(float ms) {
        Brask::AnimTimeline::updateRunCount();
        scene->update(ms);
    }

    // The captured events of that class.
    template <typename Event> std::vector<Event*> Sent() const {
        std::vector<Event*> out;
        for (const Brask::Ptr<Brask::BaseEvent>& event : capture->sent)
            if (auto* typed = dynamic_cast<Event*>(event.get()))
                out.push_back(typed);
        return out;
    }

    Brask::Ptr<VURN::GameScene> scene;
    Brask::Ptr<QOR::Achievements> achievements;
    Brask::Ptr<CapturingManager> capture{new CapturingManager()};
};

} // namespace TurnDialogsTest
