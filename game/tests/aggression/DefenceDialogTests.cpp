// The defender's dialog: slots by the defence-card limit, the defence sum
// (a defence card twice its age, any other card 1), the defend button
// following the sum, the indices sent in hand order, the answer equal to
// the computer opponent's for the same cards, and only for the seat this
// device drives.
#include <gtest/gtest.h>

#include "AggressionWorld.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNTutorial.h"

using AggressionTest::AggressionWorld;
using Brask::Ptr;
using Ids = std::vector<std::string>;

namespace {

constexpr const char* kBonusII = "{id: BONUS_II, age: 2, type: B}";
// The visual state expected on the defend button exactly while the defence holds.
constexpr uint8_t kPulsing = 4;

class DefenceDialog : public ::testing::Test {
protected:
    // Seat 1 attacks and seat 0, which this device plays, defends. The hand, strength and actions
    // are set up before the dialog is created, because its slots and first sum depend on them. The
    // action pointer is a bare one: the defender's queue holds the reference, so it is not to be
    // used after that queue is cleared.
    void Open(int attack, int defence, int actions, std::initializer_list<const char*> hand) {
        action = world.Aggression("RAID_I", 1, 0, attack, defence, actions, hand);
        dialog = new VURN::PlayDefenseCardsDialog(action, world.scene.get());
        world.scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        world.Settle();
    }
    // True means only that the card was found in the row and dragged, not that the drop was
    // accepted. Tests must look at the rows or the sum to learn the outcome.
    bool Choose(const char* id) { return world.DragBy(dialog->GetMyHand(), id, 0, -400); }
    bool GiveBack(const char* id) { return world.DragBy(dialog->GetChosenHand(), id, 0, 400); }
    // The button's look and the dialog's own flag must agree, so a button that is enabled without
    // a complete choice counts as unusable.
    bool DefendUsable() const {
        return dialog->GetDefendButton()->GetState() == VURN::Button::Normal && dialog->choiceComplete;
    }
    // This collects the answers sent since the capture was last cleared, so a count includes
    // earlier taps of the same test.
    std::vector<VURN::EventAggresionDefense*> Answers() const { return world.Sent<VURN::EventAggresionDefense>(); }

    AggressionWorld world;
    VURN::UnresolvedAction* action = nullptr;
    Ptr<VURN::PlayDefenseCardsDialog> dialog;
};

TEST_F(DefenceDialog, WithoutSlotsNothingCanBeChosenAndOnlyConcedeUnlessTheDefenceHolds) {
    struct Case {
        int attack, defence;
        bool defendUsable;
    };
    // A defence equal to the attack holds: 5 against 5 can be defended without a card, 3 against 5
    // can only be conceded.
    for (const Case& c : {Case{5, 3, false}, Case{5, 5, true}}) {
        SCOPED_TRACE(c.defence);
        Open(c.attack, c.defence, 0, {"BONUS_I", "RAID_I"});
        EXPECT_EQ(dialog->GetSlotHand()->GetCards().size(), 0u);
        EXPECT_EQ(dialog->GetSlot(0), nullptr);
        // The drag itself succeeds, but with no military actions there is no slot, so the card
        // must not stay in the chosen row.
        ASSERT_TRUE(Choose("BONUS_I"));
        EXPECT_TRUE(world.Row(dialog->GetChosenHand()).empty());
        EXPECT_EQ(DefendUsable(), c.defendUsable);
        EXPECT_EQ(dialog->GetDefendButton()->HasVisualState(kPulsing), c.defendUsable);
        // The tap is made in both cases: on the unusable button it must send nothing, which leaves
        // the concession as the first and only answer.
        world.Tap(*dialog->GetDefendButton());
        EXPECT_EQ(Answers().size(), c.defendUsable ? 1u : 0u);
        if (c.defendUsable) {
            EXPECT_TRUE(Answers().back()->defend);
            EXPECT_TRUE(Answers().back()->defenceCardIndexes.empty());
        } else {
            world.Tap(*dialog->GetConcedeButton());
            ASSERT_EQ(Answers().size(), 1u);
            EXPECT_FALSE(Answers().back()->defend);
        }
        // Both cases share one world, so everything the first left is removed: the captured
        // answers, the cards and the queued aggression.
        world.capture->sent.clear();
        world.Image(0).militaryHand.clear();
        // Dealing puts a card into the hand manager as well as the player's image, so both have to
        // be emptied or the second hand would hold four cards.
        while (world.Seat(0).GetHandManager()->GetMilitaryCardsCount() > 0)
            world.Seat(0).GetHandManager()->TakeMilitaryCardOnIndex(0);
        world.Image(0).unresolvedActions.clear();
    }
}

TEST_F(DefenceDialog, ADefenceCardAddsTwiceItsAgeAnyOtherCardOneAndBothComeOffAgain) {
    Open(9, 3, 3, {"RAID_I", kBonusII, "BONUS_I"});
    EXPECT_EQ(dialog->GetSlotHand()->GetCards().size(), 3u);
    // Starting from 3: +4 = 7, +1 = 8, -4 = 4, +2 = 6, -1 = 5, +4 = 9. Only the last sum reaches
    // the attack of 9, and the mixed order shows that a card takes off exactly what it added.
    const struct {
        bool choose;
        const char* id;
        int defence;
    } steps[] = {{true, "BONUS_II", 7}, {true, "RAID_I", 8}, {false, "BONUS_II", 4},
                 {true, "BONUS_I", 6},  {false, "RAID_I", 5}, {true, "BONUS_II", 9}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.id);
        ASSERT_TRUE(step.choose ? Choose(step.id) : GiveBack(step.id));
        EXPECT_EQ(dialog->GetDefenceStrength(), step.defence);
        EXPECT_STREQ(dialog->GetDefenceLabel()->GetText(), std::to_string(step.defence).c_str());
        EXPECT_EQ(DefendUsable(), step.defence >= 9);
    }
    // Falling below the attack again disables the button and stops its pulse.
    ASSERT_TRUE(GiveBack("BONUS_I"));
    EXPECT_FALSE(DefendUsable());
    EXPECT_FALSE(dialog->GetDefendButton()->HasVisualState(kPulsing));
    world.Tap(*dialog->GetDefendButton());
    EXPECT_TRUE(Answers().empty());
}

TEST_F(DefenceDialog, AFourthCardOnThreeSlotsFlashesRedAndGoesBackToTheHand) {
    // The attack of 20 is out of reach, so the test is about the number of slots alone: three
    // actions, four cards.
    Open(20, 0, 3, {"RAIDERS", "COLONY_I", "BONUS_I", "RAID_I"});
    for (const char* id : {"RAIDERS", "COLONY_I", "BONUS_I"})
        ASSERT_TRUE(Choose(id));
    // Only one settling tick instead of the usual 20, so that the flash is still running when its
    // colour is read.
    ASSERT_TRUE(world.DragBy(dialog->GetMyHand(), "RAID_I", 0, -400, 1));
    const CIwColour flash = dialog->GetChosenHand()->GetAnimatedColorInTime(0, true);
    // Full red with little green tells the refusal flash from the row's normal colour.
    EXPECT_EQ(flash.r, 255);
    EXPECT_LT(flash.g, 128);
    world.Ticks(40, 20);
    EXPECT_EQ(world.Row(dialog->GetMyHand()), (Ids{"RAID_I"}));
    // The refused raid must not be counted: 1 + 1 + 2 = 4 from the three cards in the slots.
    EXPECT_EQ(dialog->GetDefenceStrength(), 4);
}

TEST_F(DefenceDialog, CardsChosenOutOfOrderAreSentInHandOrderAsTheComputerWouldSendThem) {
    // Deficit 3: the computer plays the age I defence card (2) and then the
    // raid (1), indices 0 and 2 of the hand.
    Open(5, 2, 2, {"BONUS_I", kBonusII, "RAID_I"});
    // The raid is chosen first although it is last in the hand. Sent in the order of choosing, the
    // indices would be 2, 0 instead of 0, 2. The age II card at index 1 stays in the hand.
    ASSERT_TRUE(Choose("RAID_I"));
    ASSERT_TRUE(Choose("BONUS_I"));
    world.session->SetOnline(true);
    world.Tap(*dialog->GetDefendButton());
    // Sent at once (committed), not queued.
    ASSERT_EQ(Answers().size(), 1u);
    EXPECT_TRUE(world.session->GetEventQueue().empty());
    VURN::EventAggresionDefense* mine = Answers().front();
    EXPECT_EQ(mine->defenceCardIndexes, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(mine->GetActingPlayerID(), world.Seat(0).GetID());
    EXPECT_EQ(mine->GetType(), VURN::VURNGEvent::VURNETEventAggresionDefense);
    // The dialog is gone and answers once only.
    world.Tap(*dialog->GetDefendButton());
    EXPECT_EQ(Answers().size(), 1u);

    // The computer decides for the same seat with the same hand and aggression. AIAnswer returns
    // only what was sent after it started, so the dialog's own answer is not among its events.
    std::vector<VURN::EventAggresionDefense*> ai =
        world.AIAnswer<VURN::EventAggresionDefense>(0, &VURN::AI::ResolveAggresionDefense);
    ASSERT_EQ(ai.size(), 1u);
    EXPECT_EQ(ai[0]->defend, mine->defend);
    EXPECT_EQ(ai[0]->defenceCardIndexes, mine->defenceCardIndexes);
    EXPECT_EQ(ai[0]->GetActingPlayerID(), mine->GetActingPlayerID());
    world.session->SetOnline(false);
}

TEST_F(DefenceDialog, AConcessionEqualsTheComputersWhenNoCardCanHold) {
    // Even with both cards the defence is 2 + 2 + 1 = 5 against 9, so conceding is the only answer
    // for the player and the computer alike.
    Open(9, 2, 2, {"BONUS_I", "RAID_I"});
    world.session->SetOnline(true);
    world.Tap(*dialog->GetConcedeButton());
    ASSERT_EQ(Answers().size(), 1u);
    VURN::EventAggresionDefense* mine = Answers().front();
    EXPECT_FALSE(mine->defend);
    EXPECT_TRUE(mine->defenceCardIndexes.empty());
    std::vector<VURN::EventAggresionDefense*> ai =
        world.AIAnswer<VURN::EventAggresionDefense>(0, &VURN::AI::ResolveAggresionDefense);
    ASSERT_EQ(ai.size(), 1u);
    EXPECT_EQ(ai[0]->defend, mine->defend);
    EXPECT_EQ(ai[0]->defenceCardIndexes, mine->defenceCardIndexes);
    world.session->SetOnline(false);
}

TEST_F(DefenceDialog, OnlyTheSeatThisDeviceDrivesAnswersAndForTheStoredSeat) {
    // 5 against 5 makes both buttons usable from the start, so only the seat check can hold the
    // answer back.
    Open(5, 5, 2, {"BONUS_I"});
    // The device switches to another seat: the dialog of seat 0 sends nothing.
    world.session->SetThisPlayer(&world.Seat(1));
    dialog->SetAcceptingEvents();
    world.Tap(*dialog->GetDefendButton());
    world.Tap(*dialog->GetConcedeButton());
    EXPECT_TRUE(Answers().empty());
    world.session->SetThisPlayer(&world.Seat(0));
    // Once the device plays seat 0 again the same dialog must still answer: the blocked taps may
    // not have used up its single answer.
    dialog->SetAcceptingEvents();
    world.Tap(*dialog->GetDefendButton());
    ASSERT_EQ(Answers().size(), 1u);
    EXPECT_EQ(Answers().front()->GetActingPlayerID(), world.Seat(0).GetID());
}

// A tutorial that refuses one action.
class RefusingTutorial : public DialogTest::GateTutorial {
public:
    using GateTutorial::GateTutorial;
    // A result of 1 refuses the action and 0 lets it pass. Each request is recorded, whether
    // refused or not.
    int CheckAction(Brask::String action, QOR::Component*) override {
        checked.push_back(action.c_str());
        return action == refused ? 1 : 0;
    }
    Brask::String refused;
    std::vector<std::string> checked;
};

TEST_F(DefenceDialog, TheTutorialCanHoldBothButtons) {
    Ptr<RefusingTutorial> tutorial(new RefusingTutorial(world.scene.get(), world.session.get()));
    // The tutorial is attached before the dialog opens and detached at the end, while the local
    // pointer still holds it.
    world.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
    Open(5, 5, 2, {"BONUS_I"});
    tutorial->refused = "defense-confirm";
    world.Tap(*dialog->GetDefendButton());
    tutorial->refused = "defense-concede";
    world.Tap(*dialog->GetConcedeButton());
    // One check covers both refused taps, each made while the tutorial refused that button's own
    // action name.
    EXPECT_TRUE(Answers().empty());
    tutorial->refused = "";
    // The concession now goes through, which shows that a refused tap neither closes the dialog
    // nor disables its buttons.
    world.Tap(*dialog->GetConcedeButton());
    EXPECT_EQ(Answers().size(), 1u);
    world.session->SetTutorial(nullptr);
}

} // namespace
