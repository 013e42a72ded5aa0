// Every event card of ages A to II revealed through the evaluation state in
// games of computer players only: each evaluation runs its timed steps,
// ends in time and leaves the state stack as it found it.
#include "TurnFlowWorld.h"

#include "VURNCardsTestWorld.h"
#include "VURNDataLoader.h"
#include "VURNEventBoard.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNTransaction.h"

#include <string>
#include <vector>

namespace {

using Brask::Ptr;
using VURN::GameSession;

// The longest an evaluation may take with computer players only: the
// played card (1 s), the reveal (1 s), the card on show (3.5 s), its
// discard (0.5 s), the shift of the future events (1 s) and a dialog of
// the card's own left up for 7 s, then hidden; plus a few frames.
constexpr float kLongestEvaluationMs = 1000 + 1000 + 3500 + 500 + 1000 + 7000 + 500;
constexpr float kFrameMs = 50;

class AllEventCards : public TurnFlowTest::TurnFlowWorld {
protected:
    // The event cards of ages A to II of the catalogue, in catalogue order.
    std::vector<VURN::Military*> CatalogueEvents() const {
        std::vector<VURN::Military*> events;
        for (const Ptr<VURN::Military>& card : loader->GetMilitaries())
            if (card && card->IsEvent() && card->GetAge() <= 2)
                events.push_back(card.get());
        return events;
    }

    // The turn player plays an age A event as the politics phase does,
    // with `revealed` on top of the current events.
    void PlayEventRevealing(VURN::Military* revealed) {
        VURN::Player* turn = session->GetTurnPlayer();
        VURN::EventBoard* board = scene->GetEventBoard();
        board->GetCurrentEvents()->AddCardToDeck(new VURN::MilitaryCard(revealed), false);

        VURN::Military* played = VURNTest::CertainMilitary(*loader, "DEVELOPMENT_OF_SCIENCE");
        Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(played));
        turn->GetHandManager()->AddMilitaryCard(card.get());
        VURN::PlayerImage* image = turn->GetPlayerImage();
        image->AddMilToHand(played, -1);
        Ptr<VURN::Transaction> transaction(new VURN::Transaction());
        image->PlayEventTransactionPI(transaction.get(), played, (int)image->militaryHand.size() - 1, true);
        turn->PerformTransaction(transaction.get());
        turn->ClearTransactionsForUndoRedo();
        session->SetSubState(Ptr<QOR::State>(new GameSession::EventEvaluation(scene.get())), true);
    }
};

TEST_F(AllEventCards, EachEndsInTimeAndLeavesNoStateBehind) {
    // Computer players only: two, three and four seats take turns with the cards.
    for (int seats = 2; seats <= 4; ++seats) {
        SCOPED_TRACE(testing::Message() << seats << " seats");
        Start({.seats = seats});
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
        for (int i = 0; i < seats; ++i)
            Seat(i)->CreateAI(1);
        // The catalogue is loaded anew with each game.
        const std::vector<VURN::Military*> events = CatalogueEvents();
        ASSERT_GE(events.size(), 40u) << "ages A to II hold dozens of events";

        QOR::State* politics = session->GetCurrentState().get();
        const size_t suspended = session->GetSuspendedStates().size();
        for (size_t i = (size_t)seats - 2; i < events.size(); i += 3) {
            VURN::Military* revealed = events[i];
            SCOPED_TRACE(revealed->GetIdentifier().c_str());
            const int failures = session->GetConsistencyFailureCount();
            const size_t items = session->GetStats()->GetItems().size();
            PlayEventRevealing(revealed);
            ASSERT_NE(Current<GameSession::EventEvaluation>(), nullptr);
            float elapsed = 0;
            while (Current<GameSession::EventEvaluation>() && elapsed <= kLongestEvaluationMs) {
                Frame(kFrameMs);
                elapsed += kFrameMs;
            }
            ASSERT_EQ(Current<GameSession::EventEvaluation>(), nullptr) << "still evaluating after " << elapsed;
            EXPECT_EQ(session->GetCurrentState().get(), politics);
            EXPECT_EQ(session->GetSuspendedStates().size(), suspended);
            EXPECT_GE(elapsed, 1000 + 1000 + 3500) << "the revealed card was shown for its time";
            EXPECT_EQ(session->GetConsistencyFailureCount(), failures) << session->GetConsistencyMessageText().c_str();
            EXPECT_GT(session->GetStats()->GetItems().size(), items) << "the card was evaluated";
        }
        TearDown();
        SetUp();
    }
}

} // namespace
