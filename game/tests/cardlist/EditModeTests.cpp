// Edit mode of the card detail area: which controls a shown card gets and
// the edit events the controls send as this device's player.
#include "CardListWorld.h"

#include "VURNButton.h"
#include "VURNCardDetailArea.h"
#include "VURNCardRow.h"
#include "VURNGameEventsMilitary.h"
#include "VURNHandManager.h"
#include "VURNPlayerImage.h"

#include <string>

namespace {

using CardListTest::CardListWorld;
using VURN::CardDetailArea;

// The values are used as indices for GetEditButton and follow the letters in Controls: PrevFar is
// 0 and 'p', BlueMinus is 7 and 'B'. A change of order here has to be made there too.
enum Control { PrevFar, Prev, Next, NextFar, YellowPlus, YellowMinus, BluePlus, BlueMinus };

// A world in which the controls can appear: edit mode is on and the game is played on one device.
// Tests that want them gone change one of these conditions at a time.
class EditWorld : public CardListWorld {
public:
    EditWorld() {
        game->SetEditMode(true);
        session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    }
    CardDetailArea& Area() { return *scene->GetCardDetailArea(); }

    // A starting card of the kind on seat 0's board.
    Brask::Ptr<VURN::CivilCard> OnBoard(bool (VURN::Civil::*kind)() const) {
        // The first starting card that answers true to `kind` is taken. The loader's own card
        // stays untouched: a new card is made from the same definition and given its owner and
        // in-play status.
        for (const auto& card : loader->GetStartingCivilCards()->GetCards()) {
            auto* civil = static_cast<VURN::CivilCard*>(card.get())->GetCivil();
            if (!(civil->*kind)())
                continue;
            Brask::Ptr<VURN::CivilCard> made(new VURN::CivilCard(civil));
            made->SetOwner(&Seat(0));
            made->SetStatus(VURN::MyCard::CSInPlay);
            return made;
        }
        // A function that returns a value can't use the ASSERT macros, so the failure is recorded
        // and the caller gets null.
        ADD_FAILURE() << "no such starting card";
        return nullptr;
    }
    void Show(VURN::MyCard* card) {
        // One test shows several cards in a row, so the card shown before is taken down first.
        Area().Hide(false);
        Area().Show(card, false, nullptr);
    }
    // The controls now in the area, as a string of their letters.
    std::string Controls() {
        // A control counts as present when the area is its parent; the others give a dot. An area
        // with only the two yellow buttons reads "....yY..".
        std::string in;
        for (int i = 0; i < 8; ++i)
            in += Area().GetEditButton(i)->GetParent() == &Area() ? "pPnNyYbB"[i] : '.';
        return in;
    }
    // The tap goes straight to the area's gesture handler, so it reaches a control even while that
    // control is not in the area. The online check depends on this.
    void TapControl(Control control) {
        Brask::TapGestureEvent tap;
        Area().ProcessGesture(Brask::Ptr<QOR::Component>(Area().GetEditButton(control)), &tap);
    }
};

TEST(EditMode, ControlsFollowTheCardAndTheGame) {
    EditWorld world;
    Brask::Ptr<VURN::CivilCard> hand = world.Take<VURN::CivilCard>(world.scene->GetActCivilDeck());
    // The card is put into the hand and also given its status by hand; the browsing arrows are
    // expected for a card in that state.
    world.Seat(0).GetHandManager()->AddCivilCard(hand.get());
    hand->SetStatus(VURN::MyCard::CSInHand);
    struct Case {
        const char* what;
        Brask::Ptr<VURN::MyCard> card;
        std::string controls;
    } cases[] = {
        {"hand card", hand, "pPnN...."},
        {"production building", world.OnBoard(&VURN::Civil::IsProdBuilding), "....yYbB"},
        {"urban building", world.OnBoard(&VURN::Civil::IsUrbanBuilding), "....yY.."},
        {"unit", world.OnBoard(&VURN::Civil::IsUnit), "....yY.."},
        {"government", world.OnBoard(&VURN::Civil::IsGovernment), "........"},
    };
    for (const Case& c : cases) {
        world.Show(c.card.get());
        EXPECT_EQ(world.Controls(), c.controls) << c.what;
    }
    // Edit mode off, an online game or a spectating device: nothing at the next refresh.
    world.Show(hand.get());
    // The same hand card stays up from here on. SetGenericUI is the refresh that applies the new
    // setting.
    world.game->SetEditMode(false);
    world.Area().SetGenericUI();
    EXPECT_EQ(world.Controls(), "........");
    // Edit mode is turned on again before the game type changes, so that the empty area can only
    // come from the online game. The game type is restored in the same way before the spectator
    // check.
    world.game->SetEditMode(true);
    world.session->GetSessionConfig()->gameType = VURN::GameSession::GTMultiPlayer;
    world.Area().SetGenericUI();
    EXPECT_EQ(world.Controls(), "........") << "online";
    world.TapControl(Next);
    EXPECT_TRUE(world.session->sent.empty()) << "an online tap sends nothing";
    world.session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    world.session->SetThisPlayer(nullptr);
    world.Area().SetGenericUI();
    EXPECT_EQ(world.Controls(), "........") << "spectating";
}

TEST(EditMode, ArrowsSendTheCardsPlaceAndStep) {
    EditWorld world;
    Brask::Ptr<VURN::CivilCard> rowCard = world.Take<VURN::CivilCard>(world.scene->GetActCivilDeck());
    // Slot 4 is the cardIndex that the first event must carry.
    world.scene->GetCardRow()->PutCardToSlotByIndex(rowCard, 4);
    rowCard->SetStatus(VURN::MyCard::CSInCardRow);
    world.Show(rowCard.get());
    world.TapControl(Next);
    Brask::Ptr<VURN::MilitaryCard> military = world.Take<VURN::MilitaryCard>(world.scene->GetActMilitaryDeck());
    world.Seat(1).GetHandManager()->AddMilitaryCard(military.get());
    military->SetStatus(VURN::MyCard::CSInHand);
    world.Show(military.get());
    world.TapControl(PrevFar);
    ASSERT_EQ(world.session->sent.size(), 2u);
    // The first row is the card from the row: slot 4, no owner (-1), one step forward for Next.
    // The second is the military card: place 0 in the hand of seat 1, two steps back for PrevFar.
    struct Expected {
        int index, status, owner, step;
        char kind;
    } expected[] = {{4, 1, -1, 1, 'c'}, {0, 0, 1, -2, 'm'}};
    for (size_t i = 0; i < 2; ++i) {
        auto* event = dynamic_cast<VURN::EventEditCard*>(world.session->sent[i].get());
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->cardIndex, expected[i].index);
        EXPECT_EQ(event->status, expected[i].status);
        EXPECT_EQ((int32_t)event->ownerID, expected[i].owner);
        EXPECT_EQ(event->operation, expected[i].step);
        EXPECT_EQ(event->kind, expected[i].kind);
        // The military card belongs to seat 1, yet both events are sent by seat 0: the owner
        // travels in the event and does not change the sender.
        EXPECT_EQ((int32_t)world.session->senders[i], 0) << "sent as this device's player";
    }
}

TEST(EditMode, TokenButtonsSendOnlyWhatCanMove) {
    EditWorld world;
    Brask::Ptr<VURN::CivilCard> mine = world.OnBoard(&VURN::Civil::IsProdBuilding);
    VURN::PlayerImage& image = *world.Seat(0).GetPlayerImage();
    world.Show(mine.get());
    // The banks decide which taps can work: with no yellow token YellowPlus has nothing to move,
    // while three blue ones let BluePlus through.
    image.yellowBank = 0;
    image.blueBank = 3;
    world.TapControl(BlueMinus);   // no blue token on the card
    world.TapControl(YellowPlus);  // the yellow bank is empty
    world.TapControl(YellowMinus); // no worker on the card
    EXPECT_TRUE(world.session->sent.empty());
    world.TapControl(BluePlus);
    // The three refused taps left nothing behind, so the only event is the one from BluePlus: kind
    // 'b', amount 1.
    ASSERT_EQ(world.session->sent.size(), 1u);
    auto* event = dynamic_cast<VURN::EventEditCubes*>(world.session->sent[0].get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->kind, 'b');
    EXPECT_EQ(event->amount, 1);
    EXPECT_EQ(std::string(event->cardID.c_str()), mine->GetIDString().c_str());
}

} // namespace
