// Taps on the cards of a hand through the gesture engine: a card shows
// enlarged unless it lies face down, and the discard check mark of a
// military card in this device's hand marks and unmarks it, never for a
// spectator.
#include "CardListWorld.h"

#include "VURNButton.h"
#include "VURNCardDetailArea.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNTokenBanksDetailDialog.h"

using Brask::Ptr;
using CardListTest::CardListWorld;

namespace {

class BoardCards : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<CardListWorld>();
        world->session->SetState(Ptr<QOR::State>(new VURN::GameSession::BaseState(world->scene.get())), false);
        world->scene->ZoomInPlayer(&world->Seat(0), true);
        world->Frame();
    }
    void TearDown() override { world.reset(); }
    VURN::HandManager& Hand() { return *world->Seat(0).GetHandManager(); }
    Ptr<VURN::MilitaryCard> MilitaryInHand() {
        Ptr<VURN::MilitaryCard> card = world->Take<VURN::MilitaryCard>(world->scene->GetMilitaryDeck(1));
        Hand().AddMilitaryCard(card.get());
        return card;
    }
    void Settle() {
        for (int i = 0; i < 40; ++i)
            world->Frame(50);
    }
    VURN::MyCard* Detailed() const {
        VURN::CardDetailArea* detail = world->scene->GetCardDetailArea();
        return detail && world->scene->IsCardDetailShown() ? detail->GetCard() : nullptr;
    }

    std::unique_ptr<CardListWorld> world;
};

TEST_F(BoardCards, ACardInTheHandShowsEnlargedUnlessItLiesFaceDown) {
    struct Case {
        const char* name;
        bool military;
        bool faceDown;
        bool shown;
    };
    const Case cases[] = {
        {"civil", false, false, true},
        {"military face up", true, false, true},
        {"military face down", true, true, false},
    };
    for (const Case& c : cases) {
        Ptr<VURN::MyCard> card;
        if (c.military) {
            Ptr<VURN::MilitaryCard> military = MilitaryInHand();
            military->SetFacing(c.faceDown ? QOR::Card::FACE_DOWN : QOR::Card::FACE_UP);
            card = military.get();
        } else {
            Ptr<VURN::CivilCard> civil = world->Take<VURN::CivilCard>(world->scene->GetCivilDeck(1));
            Hand().AddCivilCard(civil.get());
            card = civil.get();
        }
        // Lifted onto the board where the test can reach it; it stays a hand card.
        world->scene->GetRootArea()->Add(card, 800, 700);
        Settle();
        card->AcceptTap(false);
        world->TapCentreOf(*card);
        EXPECT_EQ(c.shown ? card.get() : nullptr, Detailed()) << c.name;
        if (Detailed())
            world->scene->HideCardDetail();
        Settle();
    }
}

TEST_F(BoardCards, TheDiscardCheckMarkMarksAndUnmarksOnlyForThisDevicesSeat) {
    for (bool spectating : {false, true}) {
        if (spectating) {
            world->session->SetSpectate(true);
            world->session->SetThisPlayer(nullptr);
        }
        Ptr<VURN::MilitaryCard> card = MilitaryInHand();
        Settle();
        card->ShowCheckMark();
        world->Frame();
        VURN::Button* mark = card->GetCheckMark();
        ASSERT_NE(nullptr, mark);
        mark->AcceptTap(false);
        world->TapCentreOf(*mark);
        EXPECT_EQ(!spectating, card->IsMarkedToDiscard()) << "spectating " << spectating;
        mark->AcceptTap(false);
        world->TapCentreOf(*mark);
        EXPECT_FALSE(card->IsMarkedToDiscard()) << "spectating " << spectating;
    }
}

// A full military hand fans out under the token banks: every card's check
// mark takes its own tap there, and no tap opens the banks' details.
TEST_F(BoardCards, EveryCheckMarkOfAFullHandTakesItsTapBeforeTheBanks) {
    std::vector<Ptr<VURN::MilitaryCard>> cards;
    for (int i = 0; i < 7; ++i)
        cards.push_back(MilitaryInHand());
    Settle();
    for (const auto& card : cards)
        card->ShowCheckMark();
    world->Frame();
    for (size_t i = 0; i < cards.size(); ++i) {
        VURN::Button* mark = cards[i]->GetCheckMark();
        ASSERT_NE(nullptr, mark);
        world->TapCentreOf(*mark);
        EXPECT_TRUE(cards[i]->IsMarkedToDiscard()) << "card " << i;
        VURN::TokenBanksDetailDialog* banks = world->scene->GetTokenBanksDetailDialog();
        EXPECT_FALSE(banks && banks->IsShown()) << "card " << i;
        if (banks && banks->IsShown())
            banks->Hide(false);
        Settle();
    }
}

} // namespace
