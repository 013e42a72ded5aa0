#pragma once
// A game of the shipped catalogue in its first turn (TurnFlowWorld) with
// empty event decks, on which a test puts the cards it wants revealed and
// runs the event evaluation from the reveal, frame by frame:
//
//   TEST_F(EventEval, ...) {
//       Begin({.seats = 3});
//       Put(CurrentEvents(), "RAIDERS");
//       Reveal();
//       RunToStep(EE::STEP_WAIT_FOR_CLOSE);   // the card is evaluated
//       EXPECT_EQ(Stats("E1_RAID").size(), 2u);
//       ASSERT_TRUE(Finish());
//   }
//
// A suite using it adds the eventeval folder to its include folders
// besides what TurnFlowWorld needs (see eventeval/suite.cmake).
#include "BraskGestureEvent.h"
#include "TurnFlowWorld.h"
#include "VURNEventEffects.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace EventEvalTest {

using EE = VURN::GameSession::EventEvaluation;
using PA = VURN::GameSession::PoliticsAndActions;

class EventEval : public TurnFlowTest::TurnFlowWorld {
protected:
    // A game in its first turn's politics phase, the log texts the tests
    // read given, nothing in the current or future events.
    void Begin(TurnFlowTest::GameSetup setup = {}) {
        Start(setup);
        ASSERT_TRUE(RunUntil<PA>());
        for (const char* key :
             {"future_events_are_current", "log-event-dev-warriors-noone", "log-event-lose-population-free",
              "log-colonisation-none", "log-event-vorpelius-science", "log-event-dev-mil-cards"})
            texts->SetText(key, key);
        texts->SetText("log-event-dev-warriors-noone", "noone [s]");
        Clear(CurrentEvents());
        Clear(FutureEvents());
        stats0 = session->GetStats()->GetItems().size();
    }

    VURN::Deck* CurrentEvents() const { return scene->GetEventBoard()->GetCurrentEvents(); }
    VURN::Deck* FutureEvents() const { return scene->GetEventBoard()->GetFutureEvents(); }
    static void Clear(VURN::Deck* deck) {
        while (deck->GetDeckSize() > 0)
            deck->RemoveCardFromDeck(deck->GetTopCard().get(), false);
    }
    VURN::Military* Mil(const char* id) const { return loader->TouchCertainMilitary(Brask::String(id)); }
    VURN::PlayerImage& Image(int seat) const { return *Seat(seat)->GetPlayerImage(); }

    // A card of the identifier on top of the deck.
    Brask::Ptr<VURN::MilitaryCard> Put(VURN::Deck* deck, const char* id) {
        Brask::Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(Mil(id)));
        deck->AddCardToDeck(card.get(), false);
        return card;
    }

    // An evaluation that starts at the reveal of the top current event.
    EE& Reveal() {
        state = new EE(scene.get());
        state->step = EE::STEP_REVEAL;
        session->SetSubState(Brask::Ptr<QOR::State>(state.get()), true);
        return *state;
    }
    // Frames until the state reaches the step (or leaves); the game time spent.
    float RunToStep(int target, float maxMs = 60000) {
        float spent = 0;
        while (spent <= maxMs && Current<EE>() == state.get() && state->step < target) {
            Frame();
            spent += kFrameMs;
        }
        return spent;
    }
    // Frames until the evaluation has popped; false when it never does.
    bool Finish(float maxMs = 60000) {
        for (float done = 0; done <= maxMs && Current<EE>(); done += kFrameMs)
            Frame();
        return !Current<EE>();
    }

    // The arguments of the statistics items of the code written since Begin.
    std::vector<std::string> Stats(const char* code) const {
        std::vector<std::string> lines;
        const auto& items = session->GetStats()->GetItems();
        for (size_t i = stats0; i < items.size(); ++i) {
            std::istringstream words(items[i]->GetText().c_str());
            std::string word, args;
            for (int w = 0; w < 5; ++w)
                words >> word;
            if (word != code)
                continue;
            std::getline(words, args);
            lines.push_back(args.empty() ? args : args.substr(1));
        }
        return lines;
    }
    long Logged(const std::string& text) const {
        const std::vector<std::string> lines = LogLines();
        return std::count(lines.begin(), lines.end(), text);
    }
    int Actions(int seat) const {
        int count = 0;
        for (const auto& queue : {Image(seat).unresolvedActions})
            count += (int)queue.size();
        return count;
    }
    void Tap(QOR::Component* target) {
        Brask::TapGestureEvent tap;
        state->ProcessAnimLoadingEnabledGestures(Brask::Ptr<QOR::Component>(target), &tap);
    }

    Brask::Ptr<EE> state;
    size_t stats0 = 0;
};

} // namespace EventEvalTest
