#pragma once
// The results world with a politics-and-actions state put by the test at
// the point it examines, the texts equal to their keys, and the ways a
// viewer of the board differs: this device's seat, a headless game, a game
// of computer seats only.
#include <gtest/gtest.h>

#include <functional>

#include "OpenPoliticsState.h"
#include "ResultsWorld.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSessionStates.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNKeyTexts.h"
#include "VURNShowInfoDialogState.h"
#include "VURNTransaction.h"

namespace StateScreensTest {

// The state as the politics tests open it, with the civil actions and the
// replay presentation within reach too.
class TurnState : public MilitaryEventsTest::OpenPoliticsState {
public:
    using OpenPoliticsState::OpenPoliticsState;
    EventExit ApplyCivil(VURN::BaseGameEvent& event) {
        transaction = new VURN::Transaction();
        return ApplyCivilActionEvent(&event, event.GetPlayer());
    }
    QOR::Component* GetReplayTextBox() const { return replayTextBox.get(); }
    float GetPause() const { return eventBlockTimer; }
};

// Who looks at the board.
struct Viewer {
    const char* name;
    std::function<void(ResultsTest::ResultsWorld&)> arrange;
    bool watched;
};

inline const std::vector<Viewer>& Viewers() {
    static const std::vector<Viewer> viewers = {
        {"this device's seat", [](ResultsTest::ResultsWorld&) {}, true},
        {"a headless game", [](ResultsTest::ResultsWorld& w) { w.game->SetHeadless(true); }, false},
        // A table of computer players shows them too, to whoever watches.
        {"computer seats only",
         [](ResultsTest::ResultsWorld& w) {
             w.Seat(0).CreateAI(1);
             w.Seat(1).CreateAI(1);
         },
         true},
    };
    return viewers;
}

class StateScreens : public ::testing::Test {
protected:
    void SetUp() override {
        VURNTest::UseKeysAsTexts(*world.game);
        world.session->GetSessionConfig()->gameType = VURN::GameSession::GTMultiPlayer;
        world.session->SetTurnPlayer(&world.Seat(0));
        Arrange(Viewers()[0]);
    }
    void TearDown() override {
        Reset();
        world.game->SetHeadless(true);
        world.session->ClearStates();
    }
    void Reset() {
        for (int i = 0; i < 2; ++i) {
            world.Seat(i).ClearTransactionsForUndoRedo();
            world.Seat(i).RemoveAI();
            world.Image(i).unresolvedActions.clear();
        }
    }
    // A fresh state for the viewer.
    void Arrange(const Viewer& viewer) {
        Reset();
        world.session->SetThisPlayer(&world.Seat(0));
        world.game->SetHeadless(false);
        viewer.arrange(world);
        world.session->ClearStates();
        state = new TurnState(world.scene.get());
        world.session->SetState(Brask::Ptr<QOR::State>(state.get()), false);
    }
    // The dialog of the information state now running, or null.
    template <typename T> T* Shown() const {
        auto* shown = dynamic_cast<VURN::GameSession::ShowInfoDialogState*>(world.session->GetCurrentState().get());
        return shown ? dynamic_cast<T*>(shown->GetDialog()) : nullptr;
    }
    // The turn replay of computer games at `speed`, through an active profile.
    void ReplayAt(int speed) {
        if (!world.game->GetActiveVURNProfile()) {
            profile = new VURN::Profile();
            profile->name = "Ann";
            Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
            profiles->AddProfile(profile.get(), true);
            world.game->SetProfiles(profiles);
        }
        ASSERT_NE(world.game->GetActiveVURNProfile(), nullptr);
        world.game->GetActiveVURNProfile()->turnReplaySpeedAI = (VURN::Profile::TurnReplaySpeed)speed;
        ASSERT_EQ(world.session->GetCurrentTurnReplaySpeed(), speed);
    }
    // The session's frames until the information state has gone; at a table
    // nobody attends it goes only after its own delay.
    void RunSession(int frames = 5) {
        for (int i = 0; i < frames; ++i)
            world.session->update(100);
        const int unattended = VURN::GameSession::ShowInfoDialogState::kUnattendedCloseMs / 100 + 5;
        for (int i = 0; i < unattended && Shown<VURN::Dialog>(); ++i)
            world.session->update(100);
    }

    ResultsTest::ResultsWorld world;
    Brask::Ptr<TurnState> state;
    Brask::Ptr<VURN::Profile> profile;
};

} // namespace StateScreensTest
