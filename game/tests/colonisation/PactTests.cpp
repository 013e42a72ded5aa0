// A pact offer waiting for the partner's answer: the pact coming into
// force, a refusal, and answers the state refuses.
#include "ColonisationWorld.h"

#include "BraskGestureEvent.h"
#include "VURNConcludedPact.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPactResultDialog.h"
#include "VURNHandManager.h"
#include "VURNInvisibleDeck.h"
#include "VURNUnresolvedAction.h"

namespace ColonisationTest {
namespace {

using Proposal = GameSession::PactProposalState;

// The turn player offers a pact from his hand to the next seat, as the
// politics phase does.
class PactTest : public ColonisationWorld {
protected:
    // Starts a three-seat game and leaves the offer as the current substate. The card in the
    // offerer's hand and the unresolved action queued at the partner are both in place before the
    // state is pushed, since the state is built from them. The action's last argument is side A of
    // the pact: the offerer when offererIsSideA is true, otherwise the partner.
    Proposal* Offer(const char* id, bool offererIsSideA, int version = 300) {
        Begin(3, version);
        offerer = Turn();
        partner = After(1);
        if (replayed) {
            // The partner plays here; the offer comes back with a saved game.
            session->SetThisPlayer(partner);
            session->SetIsLoading(true);
        }
        pact = Card(id);
        offerer->CreateMilitaryCardInHand(pact);
        VURN::HandManager* hand = offerer->GetHandManager();
        // The card just created is taken from the last index of the hand. Holding it in a Ptr lets
        // a test still ask for its index after the pact has left the hand.
        handCard = hand->GetMilitaryCardOnIndex(hand->GetMilitaryCardsCount() - 1);
        offer = new VURN::UnresolvedAction(pact, offerer, partner, offererIsSideA ? offerer : partner);
        partner->AddUnresolvedAction(offer.get(), false);
        proposal = new Proposal(scene.get(), handCard.get(), offer.get());
        session->SetSubState(Brask::Ptr<QOR::State>(proposal.get()), true);
        // Loading ends after the push, so the state is entered while the session still counts as
        // loading.
        if (replayed)
            session->SetIsLoading(false);
        return proposal.get();
    }
    // The seat is the one the event names as answering, the sender the one it arrives from. With
    // neither given both are the partner; with a seat alone, that seat also sends.
    void Answer(bool accept, VURN::Player* seat = nullptr, VURN::Player* sender = nullptr) {
        seat = seat ? seat : partner;
        Deliver(new VURN::EventRespondPact(seat, accept), sender ? sender : seat);
    }
    // Looks at the offerer's side alone, and for the pact given to Offer, so after a second pact
    // it still tells about the first.
    bool InForce() const { return offerer->GetPlayerImage()->GetPact(pact->GetIdentifier().c_str()) != nullptr; }
    // Null when the current state is not an info dialog state or shows another kind of dialog, so
    // the tests assert it before reading the result.
    VURN::PactResultDialog* Result() const {
        auto* shown = Current<GameSession::ShowInfoDialogState>();
        return shown ? dynamic_cast<VURN::PactResultDialog*>(shown->GetDialog()) : nullptr;
    }

    VURN::Player* offerer = nullptr;
    VURN::Player* partner = nullptr;
    VURN::Military* pact = nullptr;
    Brask::Ptr<VURN::MilitaryCard> handCard;
    Brask::Ptr<VURN::UnresolvedAction> offer;
    Brask::Ptr<Proposal> proposal;
    // The offer is made while a saved game replays, to this device's partner.
    bool replayed = false;
};

TEST_F(PactTest, AcceptedPactComesIntoForceBetweenTheTwo) {
    Proposal* state = Offer("OPEN_BORDERS_AGREEMENT", true);
    EXPECT_EQ(state->GetPactAcceptor(), partner);
    Answer(true);
    EXPECT_TRUE(InForce());
    EXPECT_NE(partner->GetPlayerImage()->GetPact("OPEN_BORDERS_AGREEMENT"), nullptr);
    EXPECT_FALSE(offerer->GetPlayerImage()->HasMilInHand(pact));
    EXPECT_EQ(state->GetSideB(), partner);
    // Stats puts the item's seat in front of its arguments, so the line starts with the offerer
    // and names the partner as the second argument. The last argument is 1 here and 0 in the
    // refusal test.
    EXPECT_EQ(Stats("P_PACT"), (std::vector<std::string>{SeatNo(offerer) + " 1116 " + SeatNo(partner) + " 0 1"}));
    EXPECT_TRUE(Logged("log-pact-concluded"));
    EXPECT_EQ(partner->GetPlayerImage()->GetCurrentUnresolvedAction(), nullptr);
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->IsAccepted());
    // Nobody closes the result dialog here; 200 ms past its unattended limit it has gone by itself
    // and the politics state is current again.
    Advance(GameSession::ShowInfoDialogState::kUnattendedCloseMs + 200);
    EXPECT_NE(Current<GameSession::PoliticsAndActions>(), nullptr);
}

// Before rules version 221 the card went through the offerer's discard pile.
TEST_F(PactTest, OlderRulesTakeTheAcceptedCardThroughTheDiscard) {
    for (int version : {220, 221}) {
        SCOPED_TRACE(version);
        // The first pass runs in the world the framework set up. The second needs a fresh one,
        // because Offer starts a game of its own; the framework tears that one down.
        if (version == 221) {
            TearDown();
            SetUp();
        }
        Offer("OPEN_BORDERS_AGREEMENT", true, version);
        VURN::InvisibleDeck* discard = scene->GetMilitaryDiscard(pact->GetAge());
        ASSERT_NE(discard, nullptr);
        const int before = discard->GetDeckSize();
        Answer(true);
        EXPECT_TRUE(InForce());
        EXPECT_FALSE(offerer->GetPlayerImage()->HasMilInHand(pact));
        EXPECT_EQ(offerer->GetHandManager()->GetCardIndex(handCard.get()), -1);
        // With 220 the pile of the pact's age grows by one, with 221 it keeps its size. The card
        // has left the hand both times, so the pile alone tells the two paths apart.
        EXPECT_EQ(discard->GetDeckSize(), before + (version < 221 ? 1 : 0));
    }
}

TEST_F(PactTest, NavalTradeAgreementMovesBlueTokensInOneTransaction) {
    Offer("NAVAL_TRADE_AGREEMENT", true);
    VURN::PlayerImage* a = offerer->GetPlayerImage();
    VURN::PlayerImage* b = partner->GetPlayerImage();
    // Banks and transaction count are read before the answer because the checks are on
    // differences: side A, here the offerer, ends 1 lower and side B 2 higher.
    const int blueA = a->blueBank, blueB = b->blueBank;
    const int doneA = offerer->DoneTransactionsCount();
    Answer(true);
    EXPECT_EQ(a->blueBank, blueA - 1);
    EXPECT_EQ(b->blueBank, blueB + 2);
    EXPECT_EQ(offerer->DoneTransactionsCount(), doneA + 1) << "one transaction of side A";
    EXPECT_EQ(Stats("P_PACT"), (std::vector<std::string>{SeatNo(offerer) + " 1119 " + SeatNo(partner) + " 1 1"}));
}

TEST_F(PactTest, RefusedOfferLeavesTheCardInHand) {
    Offer("OPEN_BORDERS_AGREEMENT", true);
    Answer(false);
    EXPECT_FALSE(InForce());
    EXPECT_TRUE(offerer->GetPlayerImage()->HasMilInHand(pact));
    EXPECT_NE(offerer->GetHandManager()->GetCardIndex(handCard.get()), -1);
    EXPECT_EQ(Stats("P_PACT"), (std::vector<std::string>{SeatNo(offerer) + " 1116 " + SeatNo(partner) + " 0 0"}));
    EXPECT_TRUE(Logged("log-pact-rejected"));
    ASSERT_NE(Result(), nullptr);
    EXPECT_FALSE(Result()->IsAccepted());
}

TEST_F(PactTest, ANewPactCancelsTheOffererEarlierOne) {
    Offer("OPEN_BORDERS_AGREEMENT", true);
    Answer(true);
    // The first result dialog has to close, so that the second offer is pushed on the politics
    // state and not on the dialog.
    Advance(GameSession::ShowInfoDialogState::kUnattendedCloseMs + 200);
    // The second offer is built by hand, since Offer would start a new game and replace the pact
    // that InForce looks for.
    VURN::Military* second = Card("SCIENTIFIC_COOPERATION");
    offerer->CreateMilitaryCardInHand(second);
    VURN::HandManager* hand = offerer->GetHandManager();
    Brask::Ptr<VURN::MilitaryCard> card(hand->GetMilitaryCardOnIndex(hand->GetMilitaryCardsCount() - 1));
    Brask::Ptr<VURN::UnresolvedAction> again(new VURN::UnresolvedAction(second, offerer, After(2), offerer));
    After(2)->AddUnresolvedAction(again.get(), false);
    session->SetSubState(Brask::Ptr<QOR::State>(new Proposal(scene.get(), card.get(), again.get())), true);
    Answer(true, After(2));
    EXPECT_FALSE(InForce());
    EXPECT_NE(offerer->GetPlayerImage()->GetPact("SCIENTIFIC_COOPERATION"), nullptr);
    const std::vector<std::string> lines = LogLines();
    // Index of the first log line with the key, or the number of lines when there is none.
    auto at = [&](const char* key) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(key) != std::string::npos; }) -
               lines.begin();
    };
    EXPECT_LT(at("log-pact-concluded"), at("log-resign-pact-canceled"));
    // A missing cancel line would get the index lines.size() and still pass the order check above,
    // so its presence is checked apart.
    EXPECT_LT(at("log-resign-pact-canceled"), (long)lines.size());
}

// A game loaded while its offer waits for the partner here: his window is
// open once the load ends, and "deal" in it brings the pact into force.
TEST_F(PactTest, AnOfferReplayedWhileAGameLoadsIsAnsweredInItsWindowOnceLoaded) {
    // Has to be set before Offer, which reads it to choose the seat of this device and the loading
    // flag.
    replayed = true;
    Proposal* state = Offer("OPEN_BORDERS_AGREEMENT", true);
    ASSERT_EQ(Current<Proposal>(), state);
    ASSERT_FALSE(partner->HasAI());
    Brask::Ptr<VURN::Dialog> shown = scene->GetDialogForCurrentUnresolvedAction();
    auto* window = dynamic_cast<VURN::PactNegotiationArea*>(shown.get());
    ASSERT_NE(window, nullptr) << "the partner has a window to answer in";
    EXPECT_EQ(window, scene->GetPactNegotiationArea()) << "the board's pact window";
    EXPECT_TRUE(window->IsShown());
    Brask::TapGestureEvent tap;
    EXPECT_TRUE(state->ProcessEvent(Brask::Ptr<QOR::Component>(window->GetDealButton()), &tap));
    // The tap need not take effect at once, so up to ten frames are run, stopping as soon as the
    // pact is in force.
    for (int i = 0; i < 10 && !InForce(); ++i)
        Frame();
    EXPECT_TRUE(InForce());
    EXPECT_EQ(partner->GetPlayerImage()->GetCurrentUnresolvedAction(), nullptr);
    EXPECT_EQ(scene->GetDialogForCurrentUnresolvedAction(), nullptr);
    EXPECT_EQ(scene->GetPactNegotiationArea(), nullptr) << "answered, the window leaves the board's slot";
}

// Only the partner answers, from the device that drives his seat.
TEST_F(PactTest, AnswersFromAnyoneButThePartnerAreRefused) {
    Proposal* state = Offer("OPEN_BORDERS_AGREEMENT", true);
    Answer(true, After(2));                     // a third seat
    Answer(true, offerer);                      // the offerer himself
    After(2)->local = false;                    // a seat of another device
    Answer(true, partner, /*sender=*/After(2)); // answers for the partner
    // One failure is counted for each of the three refused answers, and the offer stays current,
    // so the partner's own answer below still works.
    EXPECT_EQ(session->GetConsistencyFailureCount(), 3);
    EXPECT_EQ(Current<Proposal>(), state);
    EXPECT_FALSE(InForce());
    Answer(true);
    EXPECT_TRUE(InForce());
}

} // namespace
} // namespace ColonisationTest
