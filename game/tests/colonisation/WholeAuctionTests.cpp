// A seeded three-seat game: a colony comes up, this device's seat bids,
// wins and sacrifices through the dialogs, and the events it sends equal
// those the computer opponent sends for the same bid and sacrifice.
#include "ColonisationWorld.h"

#include "BraskGestureEvent.h"
#include "VURNColonisationSacrificeUnitsDialog.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNUnitSlot.h"

namespace ColonisationTest {
namespace {

using Sacrifice = GameSession::ColonisationUnitSacrificingState;

// The fields of the bid and the sacrifice, by seat index.
struct Sent {
    int bidType = 0, bidSeat = -1, bid = -1;
    bool pass = true;
    int sacrificeType = 0, sacrificeSeat = -1;
    std::vector<Brask::String> units, cards;
};

class WholeAuction : public ColonisationWorld, public ::testing::WithParamInterface<bool> {
protected:
    // Seat 0 on turn with `warriors` warriors; the others, on other
    // devices, hold units but will pass.
    void SetUpGame(int warriors) {
        Begin(3);
        config->isColonizationSingleRounded = GetParam();
        VURN::Civil* unit = VURNTest::CertainCivil(*loader, "WARRIORS");
        VURN::Player* seat = Seat(0);
        ASSERT_EQ(seat, Turn());
        VURN::TechSlot* slot = seat->GetPlayerImage()->GetTechSlotForTech(unit);
        const int more = warriors - slot->workers;
        if (more > seat->GetPlayerImage()->freeWorkers)
            seat->DoChangePopulation(more - seat->GetPlayerImage()->freeWorkers);
        seat->DoChangeYellowTokens(unit, more);
        ASSERT_EQ(slot->workers, warriors);
        for (int i : {1, 2}) {
            SetUnits(Seat(i), 2);
            Seat(i)->local = false;
        }
    }

    // The others pass in turn order; then the result of the auction is up.
    void OthersPass() {
        Pass(After(1));
        Pass(After(2));
    }

    Sent Collect() const {
        Sent out;
        for (const auto& event : session->GetEventSaver().GetEvents()) {
            if (auto* bid = dynamic_cast<VURN::EventColonisationBid*>(event.get());
                bid && bid->GetBiddingPlayer() == Seat(0)) {
                out.bidType = bid->GetType();
                out.bidSeat = session->GetPlayerIndex(bid->GetBiddingPlayer());
                out.bid = bid->bid;
                out.pass = bid->pass;
            }
            if (auto* given = dynamic_cast<VURN::EventSacrificeUnits*>(event.get())) {
                out.sacrificeType = given->GetType();
                out.sacrificeSeat = session->GetPlayerIndex(given->GetPlayer());
                out.units = given->sacrificedCardIDs;
                out.cards = given->bonusCardIDs;
            }
        }
        return out;
    }

    bool HasColony(VURN::Player* seat) const {
        for (VURN::Military* colony : seat->GetPlayerImage()->colonies)
            if (colony && colony->GetIdentifier() == "FERTILE_TERRITORY_1")
                return true;
        return false;
    }

    // The computer opponent on seat 0 plays the whole auction.
    Sent ComputerPlays() {
        SetUpGame(kWarriors);
        Seat(0)->CreateAI(1);
        Auction();
        for (int i = 0; i < 200 && auction->GetBid(Seat(0)) == 0; ++i)
            Frame();
        EXPECT_GT(auction->GetBid(Seat(0)), 0) << "the computer bids";
        OthersPass();
        for (int i = 0; i < 2000 && !HasColony(Seat(0)); ++i)
            Frame();
        EXPECT_TRUE(HasColony(Seat(0)));
        return Collect();
    }

    // A drag of one unit from the kept units up into the sacrifice.
    void DragUnitUp(VURN::ColonisationSacrificeUnitsDialog& dialog, VURN::Civil* unit) {
        VURN::UnitSlot* slot = dialog.GetRemainingDisplay()->GetSlotByCivil(unit);
        ASSERT_NE(slot, nullptr);
        const CIwFVec2 at = slot->GetWorldPosOfCenter2();
        Brask::DragStartGestureEvent start;
        start.x = at.x;
        start.y = at.y;
        dialog.ProcessGesture(slot, &start);
        Brask::DragEndGestureEvent end;
        end.x = at.x;
        end.y = at.y - 300;
        dialog.ProcessGesture(slot, &end);
    }

    static constexpr int kWarriors = 4;
};

TEST_P(WholeAuction, ThisDevicesSeatBidsWinsAndSacrificesAsTheComputerWould) {
    const Sent computer = ComputerPlays();
    ASSERT_FALSE(computer.units.empty());
    TearDown();
    SetUp();

    SetUpGame(kWarriors);
    Auction();
    Brask::Ptr<VURN::ColonisationDialog> dialog = auction->GetColonisationDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->IsShown());
    ASSERT_TRUE(dialog->IsBiddingEnabled());
    Brask::TapGestureEvent tap;
    for (int i = 0; i < computer.bid; ++i)
        EXPECT_TRUE(dialog->ProcessGesture(dialog->GetUpButton(), &tap));
    EXPECT_EQ(dialog->GetSelectedBid(), computer.bid);
    EXPECT_TRUE(auction->ProcessStateSpecificGestures(Brask::Ptr<QOR::Component>(dialog->GetConfirmButton()), &tap));
    for (int i = 0; i < 5 && auction->GetBid(Seat(0)) == 0; ++i)
        Frame();
    ASSERT_EQ(auction->GetBid(Seat(0)), computer.bid);
    OthersPass();

    // The auction has ended: its result is shown until OK.
    ASSERT_TRUE(dialog->IsShowingResults());
    auto* result = Current<GameSession::ShowInfoDialogState>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(dialog->ProcessGesture(dialog->GetOkButton(), &tap));
    ASSERT_TRUE(RunUntil<Sacrifice>(1000));
    VURN::ColonisationSacrificeUnitsDialog* sacrifice = Current<Sacrifice>()->GetDialog();
    ASSERT_NE(sacrifice, nullptr);
    for (const Brask::String& id : computer.units)
        DragUnitUp(*sacrifice, VURN::BaseGameEvent::GetCivilByID(id));
    // The price: the bid itself round the table, the least winning bid in the sealed round.
    EXPECT_GE(sacrifice->GetSacrificedStrength(), Current<Sacrifice>()->GetBid());
    EXPECT_EQ(sacrifice->GetRequiredStrength(), Current<Sacrifice>()->GetBid());
    const Brask::Ptr<QOR::Component> confirm(sacrifice->GetConfirmButton());
    EXPECT_TRUE(Current<Sacrifice>()->ProcessStateSpecificGestures(confirm, &tap));
    for (int i = 0; i < 20 && !HasColony(Seat(0)); ++i)
        Frame();
    EXPECT_TRUE(HasColony(Seat(0)));

    const Sent person = Collect();
    EXPECT_EQ(person.bidType, computer.bidType);
    EXPECT_EQ(person.bidSeat, computer.bidSeat);
    EXPECT_EQ(person.bid, computer.bid);
    EXPECT_EQ(person.pass, computer.pass);
    EXPECT_EQ(person.sacrificeType, computer.sacrificeType);
    EXPECT_EQ(person.sacrificeSeat, computer.sacrificeSeat);
    EXPECT_EQ(person.units, computer.units);
    EXPECT_EQ(person.cards, computer.cards);
    // The auction is over: play goes on in the politics.
    EXPECT_NE(Current<GameSession::PoliticsAndActions>(), nullptr);
}

// Round the table, and the sealed round of the digital rules.
INSTANTIATE_TEST_SUITE_P(Rules, WholeAuction, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Digital" : "Tabletop"; });

} // namespace
} // namespace ColonisationTest
