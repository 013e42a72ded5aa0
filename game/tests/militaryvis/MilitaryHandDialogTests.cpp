// The dialog with a military hand: cards dragged through the gesture
// engine between the own row and the chosen row, both rows kept in the
// player's hand order, refusals by the dialog and by the tutorial.
#include <gtest/gtest.h>

#include "MilitaryVisWorld.h"
#include "VURNDialogWithMilitaryHand.h"
#include "VURNMilitary.h"
#include "VURNTutorial.h"

#include <string>

using Brask::Ptr;
using MilitaryVisTest::MilitaryVisWorld;

namespace {

// Records the hooks; refuses the identifiers it is told to.
class RecordingHandDialog : public VURN::DialogWithMilitaryHand {
public:
    using DialogWithMilitaryHand::DialogWithMilitaryHand;
    void OnChosenCardAdded(VURN::Military* card, int index) override {
        calls.push_back("+" + std::string(card->GetIdentifier().c_str()) + std::to_string(index));
    }
    void OnChosenCardRemoved(VURN::Military* card, int index) override {
        calls.push_back("-" + std::string(card->GetIdentifier().c_str()) + std::to_string(index));
    }
    bool CanCardBeChosen(VURN::Military* card) override { return card->GetIdentifier() != refused; }
    QOR::Component* ChosenDropArea() const { return chosenDropArea; }

    std::vector<std::string> calls;
    Brask::String refused;
};

// A tutorial that refuses one action.
class RefusingTutorial : public DialogTest::GateTutorial {
public:
    using GateTutorial::GateTutorial;
    int CheckAction(Brask::String action, QOR::Component*) override { return action == refusedAction ? 1 : 0; }
    Brask::String refusedAction;
};

const char* const kHand[] = {"RAIDERS", "COLONY_I", "BONUS_I", "RAID_I"};

class MilitaryHandDialog : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : kHand)
            world.Deal(world.Seat(0), id);
        dialog = new RecordingHandDialog(world.scene.get());
        dialog->SetSize(1400, 880);
        dialog->GetChosenHand()->SetSize(1100, 250);
        dialog->GetChosenHand()->SetPosition(150, 100);
        dialog->GetMyHand()->SetSize(1100, 250);
        dialog->GetMyHand()->SetPosition(150, 560);
        dialog->CopyPlayersMilitaryHand(&world.Seat(0), false);
        dialog->SetCardDraggingEnabled();
        world.scene->GetRootArea()->Add(dialog);
        dialog->Show();
        world.Settle();
    }
    void TearDown() override { world.session->SetTutorial(nullptr); }

    // The identifiers of a row, left to right.
    static std::vector<std::string> Row(QOR::PlayerHand* row) {
        std::vector<std::string> ids;
        for (const auto& card : row->GetCards())
            ids.push_back(static_cast<VURN::MilitaryCard*>(card.get())->GetMilitary()->GetIdentifier().c_str());
        return ids;
    }
    VURN::MilitaryCard* Card(QOR::PlayerHand* row, const char* id) {
        for (const auto& card : row->GetCards())
            if (static_cast<VURN::MilitaryCard*>(card.get())->GetMilitary()->GetIdentifier() == id)
                return static_cast<VURN::MilitaryCard*>(card.get());
        return nullptr;
    }
    // Drags the card of that row by (dx, dy) surface pixels.
    void DragBy(QOR::PlayerHand* row, const char* id, float dx, float dy, int settle = 20) {
        VURN::MilitaryCard* card = Card(row, id);
        ASSERT_NE(card, nullptr) << id;
        const CIwFVec2 from = card->GetWorldPosOfCenter2();
        world.Drag(from, CIwFVec2(from.x + dx, from.y + dy), settle);
    }
    QOR::PlayerHand* Mine() const { return dialog->GetMyHand(); }
    QOR::PlayerHand* Chosen() const { return dialog->GetChosenHand(); }

    MilitaryVisWorld world;
    Ptr<RecordingHandDialog> dialog;
};

using Ids = std::vector<std::string>;

TEST_F(MilitaryHandDialog, CardsMoveUpToChooseAndDownToGiveBackKeepingTheHandOrder) {
    ASSERT_EQ(Row(Mine()), (Ids{"RAIDERS", "COLONY_I", "BONUS_I", "RAID_I"}));
    DragBy(Mine(), "RAID_I", 0, -300);
    DragBy(Mine(), "RAIDERS", 0, -300);
    DragBy(Mine(), "BONUS_I", 0, -300);
    EXPECT_EQ(Row(Chosen()), (Ids{"RAIDERS", "BONUS_I", "RAID_I"}));
    EXPECT_EQ(Row(Mine()), (Ids{"COLONY_I"}));
    EXPECT_EQ(dialog->GetChosenCardsHandIndices(), (std::vector<int>{0, 2, 3}));

    DragBy(Chosen(), "BONUS_I", 0, 300);
    EXPECT_EQ(Row(Chosen()), (Ids{"RAIDERS", "RAID_I"}));
    EXPECT_EQ(Row(Mine()), (Ids{"COLONY_I", "BONUS_I"}));
    EXPECT_EQ(dialog->calls, (std::vector<std::string>{"+RAID_I3", "+RAIDERS0", "+BONUS_I2", "-BONUS_I2"}));
    EXPECT_FALSE(world.scene->IsDragging());
}

TEST_F(MilitaryHandDialog, ADropAtTheStartHeightOutsideBothRowsMovesNothing) {
    VURN::MilitaryCard* card = Card(Mine(), "COLONY_I");
    const CIwFVec2 before = card->GetWorldPosOfCenter2();
    // Sideways out of both rows, at the height where the drag began.
    const CIwFVec2 outside(2040, before.y);
    world.Drag(before, outside);
    EXPECT_EQ(Row(Mine()), (Ids{"RAIDERS", "COLONY_I", "BONUS_I", "RAID_I"}));
    EXPECT_TRUE(Row(Chosen()).empty());
    EXPECT_TRUE(dialog->calls.empty());
    EXPECT_NEAR(card->GetWorldPosOfCenter2().x, before.x, 1);
    EXPECT_NEAR(card->GetWorldPosOfCenter2().y, before.y, 1);
}

TEST_F(MilitaryHandDialog, ACardThatMayNotBeChosenFlashesTheDropAreaRedAndStays) {
    dialog->refused = "BONUS_I";
    // Red at once, white again after the framework's animation time.
    DragBy(Mine(), "BONUS_I", 0, -300, 1);
    const CIwColour flash = dialog->ChosenDropArea()->GetAnimatedColorInTime(0, true);
    EXPECT_EQ(flash.r, 255);
    EXPECT_LT(flash.g, 128);
    world.Ticks(40, 20);
    EXPECT_EQ(Row(Mine()), (Ids{"RAIDERS", "COLONY_I", "BONUS_I", "RAID_I"}));
    EXPECT_TRUE(dialog->calls.empty());
    const CIwColour after = dialog->ChosenDropArea()->GetColor();
    EXPECT_EQ(after.r, 255);
    EXPECT_EQ(after.g, 255);
    EXPECT_EQ(after.b, 255);
}

TEST_F(MilitaryHandDialog, ATutorialRefusalEndsTheDragSoLaterDragsStillWork) {
    Ptr<RefusingTutorial> tutorial(new RefusingTutorial(world.scene.get(), world.session.get()));
    tutorial->refusedAction = "dialog-card-dragged";
    world.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
    DragBy(Mine(), "RAIDERS", 0, -300);
    EXPECT_TRUE(Row(Chosen()).empty());
    EXPECT_FALSE(world.scene->IsDragging());
    tutorial->refusedAction = "";
    DragBy(Mine(), "RAIDERS", 0, -300);
    EXPECT_EQ(Row(Chosen()), (Ids{"RAIDERS"}));
}

TEST_F(MilitaryHandDialog, ACardOfNoRowHasNoHandIndex) {
    Ptr<VURN::MilitaryCard> stranger(new VURN::MilitaryCard(Card(Mine(), "RAIDERS")->GetMilitary()));
    EXPECT_EQ(dialog->GetHandIndex(stranger.get()), -1);
    dialog->PutCardToDifferentHand(stranger.get(), Chosen(), Mine());
    EXPECT_TRUE(Row(Chosen()).empty());
    EXPECT_EQ(dialog->GetHandIndex(Card(Mine(), "RAID_I")), 3);
}

TEST_F(MilitaryHandDialog, CopyingAgainReplacesTheRowAndItsIndices) {
    const Ptr<VURN::MilitaryCard> old(Card(Mine(), "BONUS_I"));
    dialog->CopyPlayersMilitaryHand(&world.Seat(0), true);
    EXPECT_EQ(Row(Mine()), (Ids{"BONUS_I"}));
    EXPECT_EQ(dialog->GetHandIndex(old.get()), -1) << "the first copy's visuals are forgotten";
    EXPECT_EQ(dialog->GetHandIndex(Card(Mine(), "BONUS_I")), 2);
    dialog->CopyPlayersMilitaryHand(&world.Seat(0), false);
    EXPECT_EQ(Row(Mine()), (Ids{"RAIDERS", "COLONY_I", "BONUS_I", "RAID_I"}));
    EXPECT_TRUE(Row(Chosen()).empty());
    for (const auto& card : Mine()->GetCards()) {
        auto* copy = static_cast<VURN::MilitaryCard*>(card.get());
        EXPECT_TRUE(copy->IsSmall()) << copy->GetMilitary()->GetIdentifier().c_str();
        EXPECT_TRUE(copy->IsFaceUp()) << "the player picks by the face";
    }
}

} // namespace
