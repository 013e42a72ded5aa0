// The set-up of a game: the decks of every age, the seats' boards, the
// opening card row and current events dealt in timed steps, and the
// hand-over to the first turn of seat 0.
#include "TurnFlowWorld.h"
#include "VURNCivilCard.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"

using TurnFlowTest::GameSetup;
using TurnFlowTest::TurnFlowWorld;
using VURN::GameSession;

namespace {

// The parameter is the number of seats, which the test hands to Start.
class SetUpOfSeats : public TurnFlowWorld, public ::testing::WithParamInterface<int> {};

// Gives -1 for a null pointer, a card of another kind or one without civil data, so such a card
// can't pass for age 0.
int CivilAge(const Brask::Ptr<VURN::MyCard>& card) {
    auto* civil = dynamic_cast<VURN::CivilCard*>(card.get());
    return civil && civil->GetCivil() ? civil->GetCivil()->GetAge() : -1;
}

int MilitaryAge(const Brask::Ptr<VURN::MyCard>& card) {
    auto* military = dynamic_cast<VURN::MilitaryCard*>(card.get());
    return military && military->GetMilitary() ? military->GetMilitary()->GetAge() : -1;
}

// The checks follow game time: first what stands right after Start, then the still empty row, then
// the table once seat 0 may act. Moving a check across Advance or RunUntil changes what it proves.
TEST_P(SetUpOfSeats, DealsTheDecksRowAndEventsThenSeatZeroTakesTheFirstTurn) {
    const int seats = GetParam();
    Start({.seats = seats});
    VURN::CardRow& row = *session->GetCardRow();

    // The decks and boards stand at once; the dealing waits a second.
    for (int age = 1; age <= 3; ++age) {
        SCOPED_TRACE(age);
        // Stops the test on an empty deck, since the loop below would pass without checking a
        // card.
        ASSERT_GT(scene->GetCivilDeck(age)->GetCardsCount(), 0);
        for (const auto& card : scene->GetCivilDeck(age)->GetCards())
            EXPECT_EQ(CivilAge(card), age);
        EXPECT_GT(scene->GetMilitaryDeck(age)->GetCardsCount(), 0);
    }
    EXPECT_EQ(session->GetActCivilDeck(), scene->GetCivilDeck(0));
    EXPECT_EQ(session->GetActMilitaryDeck(), scene->GetActMilitaryDeck());
    EXPECT_EQ(session->GetActMilitaryDeck()->GetCardsCount(), 0) << "age A has no military cards to draw";
    for (int k = 0; k < seats; ++k) {
        ASSERT_NE(Seat(k)->GetPlayerDesk(), nullptr);
        EXPECT_EQ(Seat(k)->GetPlayerDesk()->GetParent(), scene->GetRootArea());
        EXPECT_EQ(Seat(k)->GetSeatIndex(), k);
        // The first seat keeps one civil action in its first turn, the next two, ...
        EXPECT_EQ(Seat(k)->GetPlayerImage()->GetCivilActions(), k + 1) << k;
    }
    EXPECT_EQ(scene->GetZoomedPlayer(), Seat(0));
    // Frames last 16 ms, so this runs 57 of them, 912 ms in all, and stays short of the one-second
    // wait.
    Advance(900);
    EXPECT_EQ(row.GetNumOfEmptySlots(), VURN::CardRow::GetSlotCount());

    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    EXPECT_EQ(row.GetNumOfEmptySlots(), 0);
    for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot)
        EXPECT_EQ(CivilAge(Brask::Ptr<VURN::MyCard>(row.GetCardBySlotIndex(slot).get())), 0) << slot;
    EXPECT_TRUE(row.GetCardRowImage()->CheckState());

    VURN::Deck* events = scene->GetEventBoard()->GetCurrentEvents();
    // Two seats get 4 events and four seats get 6.
    EXPECT_EQ(events->GetCardsCount(), seats + 2);
    for (const auto& card : events->GetCards())
        EXPECT_EQ(MilitaryAge(card), 0);
    // The cards left in the age-0 deck and those dealt as events must add up to the catalogue's
    // deck for this seat count, so none is lost or added by the deal.
    EXPECT_EQ(scene->GetMilitaryDeck(0)->GetCardsCount() + events->GetCardsCount(),
              loader->GetMilDeck(0, (short)seats, GameSession::CS_ORIGINAL)->GetCardsCount());

    EXPECT_EQ(session->GetTurnPlayer(), Seat(0));
    EXPECT_EQ(session->GetStartingPlayer(), Seat(0));
    EXPECT_EQ(session->GetRecordedPlayerCount(), seats);
    EXPECT_EQ(session->GetRound(), 1);
}

INSTANTIATE_TEST_SUITE_P(TwoAndFourSeats, SetUpOfSeats, ::testing::Values(2, 4));

TEST_F(TurnFlowWorld, TheMixCardSetAloneBuildsTheDeckOfWondersAndLeaders) {
    Start({.cardSet = GameSession::CS_MIX});
    EXPECT_GT(scene->GetWondersLeadersDeck()->GetCardsCount(), 0);
}

TEST_F(TurnFlowWorld, TheOriginalCardSetHasNoDeckOfWondersAndLeaders) {
    Start();
    EXPECT_EQ(scene->GetWondersLeadersDeck()->GetCardsCount(), 0);
}

// Compares identifiers in order, row slots first and then events, so the same cards in another
// order would fail.
TEST_F(TurnFlowWorld, TheSameSeedDealsTheSameRowAndEvents) {
    auto dealt = [this]() {
        std::vector<std::string> ids;
        // Each slot is read without a null check, so call this only once the row is full.
        for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot)
            ids.push_back(session->GetCardRow()->GetCardBySlotIndex(slot)->GetCivil()->GetIdentifier().c_str());
        for (const auto& card : scene->GetEventBoard()->GetCurrentEvents()->GetCards())
            ids.push_back(dynamic_cast<VURN::MilitaryCard*>(card.get())->GetMilitary()->GetIdentifier().c_str());
        return ids;
    };
    Start({.seed = 77});
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    const std::vector<std::string> first = dealt();
    // Replaces the whole world within one test. The lambda captures this and so reads the new
    // session, while first holds its own string copies and outlives the old one. The fixture's
    // closing TearDown then matches this second SetUp.
    TearDown();
    SetUp();
    Start({.seed = 77});
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    EXPECT_EQ(dealt(), first);
}

} // namespace
