// A resignation on the running board: the players overview is built again
// for the seats left, and the card texts that count players are written
// again, civil cards included.
#include <gtest/gtest.h>

#include "TurnFlowWorld.h"

#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNLabel.h"
#include "VURNPlayersOverview.h"

#include <string>
#include <vector>

namespace {

class ResignationWiring : public TurnFlowTest::TurnFlowWorld {};

// Marks the card's effect text as stale; false for a card without one.
bool markStale(VURN::CivilCard* card) {
    if (!card || !card->GetTextLabel())
        return false;
    card->GetTextLabel()->SetText("stale");
    return true;
}

bool stale(VURN::CivilCard* card) { return std::string(card->GetTextLabel()->GetText()) == "stale"; }

} // namespace

TEST_F(ResignationWiring, TheOverviewIsRebuiltAndCivilTextsAreWrittenAgain) {
    Start({.seats = 3});
    ASSERT_TRUE(RunUntil<VURN::GameSession::PoliticsAndActions>());
    Brask::Ptr<VURN::PlayersOverview> before(scene->GetPlayersOverview());
    ASSERT_TRUE(before);

    std::vector<VURN::CivilCard*> marked;
    for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot)
        if (VURN::CivilCard* card = scene->GetCardRow()->GetCardBySlotIndex(slot).get(); markStale(card))
            marked.push_back(card);
    VURN::HandManager* hand = Seat(0)->GetHandManager();
    for (int i = 0; i < hand->GetCivilCardsCount(); ++i)
        if (markStale(hand->GetCivilCardOnIndex(i)))
            marked.push_back(hand->GetCivilCardOnIndex(i));
    ASSERT_FALSE(marked.empty());

    Brask::Ptr<VURN::Player> leaving(Seat(2));
    session->ResignPlayer(leaving.get());

    EXPECT_EQ(session->GetPlayersCount(), 2);
    EXPECT_NE(scene->GetPlayersOverview(), before.get()) << "a new overview for the seats left";
    EXPECT_EQ(before->GetParent(), nullptr);
    EXPECT_EQ(scene->GetPlayersOverview()->GetParent(), scene->GetRootArea());
    for (VURN::CivilCard* card : marked)
        EXPECT_FALSE(stale(card)) << card->GetCivil()->GetIdentifier().c_str();
}
