#pragma once
// The first state of every game: the scene makes it current when the board
// is built. It builds the decks of all four ages, prepares every seat's
// board, deals the opening card row and the opening current events one by
// one, makes the first seat the turn player and hands over to the start of
// the first turn. It takes no game event: everything follows from the
// session's configuration and the decks.
#include "VURNGameSessionStates.h"

namespace VURN {

class GameScene;

class GameSession::InitGameState : public GameSession::BaseState {
public:
    // The steps of the dealing, in the order they run (3 repeats once per card).
    enum Step { STEP_DEAL_ROW = 3, STEP_OPENING_EVENTS = 4, STEP_IDLE = 5, STEP_HAND_OVER = 6 };
    static constexpr int kStartDelayMs = 1000;
    static constexpr int kDealGapMs = 100;
    static constexpr int kAfterRowDelayMs = 1000;

    explicit InitGameState(GameScene* scene);
    ~InitGameState() override;

    // Builds the decks and boards; the dealing starts after kStartDelayMs.
    void Init() override;
    void OneStep(float ms) override;
    // Set-up takes no event and no gesture and shows no interface of its own.
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent>) override {}
    void SetStateUI(bool) override {}
    bool AllowsHotSeatChange() override { return false; }
    bool ProcessStateSpecificGestures(Target, Gesture) override { return true; }

    bool WasEntered() const { return entered; }
    GameScene* GetScene() const { return scene; }

private:
    // Whether the scene is the board of the session's own game; the set-up
    // deals nothing for a scene the session did not build.
    bool SetsUpSessionGame() const;
    void BuildDecks();
    void PrepareBoards();
    void DealRowCard();
    void DealOpeningEvents();
    void HandOver();

    bool entered = false;
    bool songStarted = false;
};

} // namespace VURN
