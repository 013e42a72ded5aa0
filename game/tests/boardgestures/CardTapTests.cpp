// Taps on the cards of a hand through the gesture engine: a card shows
// enlarged unless it lies face down, and the discard check mark of a
// military card in this device's hand marks and unmarks it, never for a
// spectator.
#include "CardListWorld.h"

#include "VURNButton.h"
#include "VURNCardDetailArea.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"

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

} // namespace
