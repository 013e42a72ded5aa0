#pragma once
// Two built seats of the seat tests' world with the end-of-turn state: seat
// A has the turn and plays on this device; helpers step the state by game
// time and shape A's civilisation for one upkeep rule.
#include "SeatMilitaryWorld.h"

#include "BraskGestureEvent.h"
#include "BraskStringManager.h"
#include "VURNGame.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayerImage.h"

#include <string>

namespace ProductionTest {

using Brask::Ptr;
using VURN::GameSession;
using Ids = SeatMilitaryTest::Ids;
using Upkeep = GameSession::EconomyAndUpdate;

// A text of the game texts, the table made on first use.
inline void SetGameText(VURN::Game& game, const char* key, const char* text) {
    game.GetGTexts()->SetText(key, text);
}

class ProductionWorld : public SeatMilitaryTest::SeatMilitaryWorld {
public:
    explicit ProductionWorld(int version = 300) : SeatMilitaryWorld(version) {
        session->GetSessionConfig()->agesToPlay = 3;
        session->SetRound(3);
        session->SetThisPlayer(&A());
        session->SetTurnPlayer(&A());
        Stack(scene->GetMilitaryDeck(1), {"RAID_1", "LEGION", "RAID_1", "LEGION", "RAID_1", "LEGION"});
        // Texts that show their arguments, so that tests can read them; the
        // other keys stand for themselves.
        const char* const texts[][2] = {
            {"log-upkeep-food-famine", "famine [s] [s1]"},
            {"log-upkeep-drawing-skipped-IV", "skipped-IV [n] [s] [s1]"},
            {"log-upkeep-revolt", "revolt [n]"},
            {"log-upkeep-revolt-forbidden-city", "forbidden-city [n] [s]"},
            {"log-upkeep-cards", "cards [n] [s]"},
            {"log-upkeep-corruption-res", "corruption-res [n]"},
            {"log-upkeep-corruption-food", "corruption-food [n]"},
            {"log-upkeep-corruption-res+food", "corruption-res+food [n] [n1]"},
        };
        for (const auto& text : texts)
            SetGameText(*game, text[0], text[1]);
    }

    VURN::PlayerImage& ImageA() { return *A().GetPlayerImage(); }

    // Makes the state current, as the end of A's turn does.
    Ptr<Upkeep> Start() {
        state = new Upkeep(scene.get());
        session->SetState(Ptr<QOR::State>(state.get()), false);
        return state;
    }

    // Frames of `frameMs` until the state reaches the step (or hands the
    // turn over); the game time that took, -1 when it did not within the limit.
    int RunUntil(int step, int limitMs = 120000, float frameMs = 100) {
        for (int elapsed = 0; elapsed <= limitMs; elapsed += (int)frameMs) {
            if (Handed() || state->step >= step)
                return elapsed;
            session->update(frameMs);
        }
        return -1;
    }
    int RunToEnd(int limitMs = 120000) { return RunUntil(Upkeep::kNextPlayer + 1, limitMs); }

    // The turn went on to the next player's round.
    bool Handed() const { return session->GetCurrentState().get() != state.get(); }

    // Taps the component as the board offers the gesture to the state.
    bool Tap(QOR::Component* component) {
        Brask::TapGestureEvent tap;
        return state->ProcessAnimLoadingEnabledGestures(Ptr<QOR::Component>(component), &tap);
    }

    // The population leaves exactly `missing` happy faces missing: an
    // empty yellow bank needs the most, the free workers make up the rest.
    void MissingFaces(int missing) {
        VURN::PlayerImage& im = ImageA();
        im.yellowBank = 0;
        A().UpdateInfo(false, false);
        im.freeWorkers = im.GetSmilesNeededByPopulation() - im.happyFaces - missing;
    }

    // Index of the first log entry that holds the text (a key without a
    // text shows the key); -1 when none.
    int LogIndex(const std::string& text) {
        const Ids lines = Log();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos)
                return (int)i;
        return -1;
    }
    bool HasLog(const std::string& text) { return LogIndex(text) >= 0; }
    bool InfoHas(const char* text) const { return std::string(state->GetInfo().c_str()).find(text) != std::string::npos; }

    Ptr<Upkeep> state;
};

} // namespace ProductionTest
