// The executor of a search node: transactions carried out on the node's
// images, copy-on-write against the parent, the hand marks of cards played
// together, decisions aimed at opponents, left-out changes, the changes
// the search skips, the rows it carries out its own way and the undo of
// a trial payment.
#include <gtest/gtest.h>

#include "AIWorld.h"
#include "VURNAIAtomicExecutor.h"
#include "VURNGameStats.h"
#include "VURNTransaction.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Brask::Ptr;
using VURN::PlayerImage;
using VURN::Transaction;

// The tests set up a position by editing images of the root or of the node, carry a transaction
// out on the node, then compare both sides. The root stands for the parent: what a test writes
// into it before the transaction is the state the node starts from, and afterwards it must read
// the same as before.
class NodeExecutor : public AITest::AIWorld {
protected:
    void SetUp() override {
        AIWorld::SetUp();
        StartPosition({.seats = 3, .age = 1, .difficulty = 1});
        root = BuildRoot();
        ASSERT_NE(root, nullptr);
        // A node that shares every object of the root, as a child does
        // before its own move copies what it changes.
        node = new TreeNode(ai, nullptr, 0, Action::PASS_POLITIC, -1, -1, false);
        // From here the node and the root point at the same images, so a later edit through the
        // root is also seen by the node, until the node copies that image for itself.
        node->ShareParentView(root->GetImages().data(), root->GetCardRow(), root->GetPreparedEvents());
    }

    void TearDown() override {
        // The node was built with the world's AI, so it is released while that world still stands;
        // the base class takes the world down afterwards.
        node = nullptr;
        AIWorld::TearDown();
    }

    // Accepts the identifier with or without the age as a suffix: for BREAKTHROUGH and 1 both
    // BREAKTHROUGH and BREAKTHROUGH_1 match, but only on a card whose own age is 1. A miss records
    // a failure and returns null without ending the test, so a caller that goes on to use the card
    // has to check it.
    VURN::Civil* Card(const char* id, int age) {
        const Brask::String suffixed = Brask::String::Format("%s_%d", id, age);
        for (const Ptr<VURN::Civil>& civil : loader->GetCivils())
            if ((civil->GetIdentifier() == id || civil->GetIdentifier() == suffixed) && civil->GetAge() == age)
                return civil.get();
        ADD_FAILURE() << id << " of age " << age;
        return nullptr;
    }

    // Keeps the order of the hand, because the tests compare positions as well as contents; an
    // entry without a card becomes "-".
    std::vector<std::string> HandIds(const PlayerImage& image) {
        std::vector<std::string> ids;
        for (const Brask::Ptr<VURN::CivInHand>& entry : image.civilHand)
            ids.push_back(entry->civil ? entry->civil->GetIdentifier().c_str() : "-");
        return ids;
    }

    // A plain pointer that the fixture never releases, unlike the node below, which it holds a
    // reference to.
    TreeNode* root = nullptr;
    Ptr<TreeNode> node;
};

// BREAKTHROUGH and the technology it pays for leave the hand after the
// last change, the higher index first, so the cards between them stay.
TEST_F(NodeExecutor, CardsPlayedTogetherLeaveTheHandHigherIndexFirst) {
    PlayerImage& parent = *root->GetActingImage();
    VURN::Civil* breakthrough = Card("BREAKTHROUGH", 1);
    VURN::Civil* tech = CivilCard("NATURAL_SCIENCE");
    ASSERT_TRUE(breakthrough && tech);
    // The hand is rebuilt so that the indices are known: BREAKTHROUGH at 1, the technology at 3,
    // and a wonder before, between and after them. Taking out 3 and then 1 leaves the three
    // wonders. Taking out 1 first would shift the technology to 2, and index 3 would then remove
    // HANGING_GARDENS instead.
    parent.civilHand.clear();
    for (VURN::Civil* card : {CivilCard("PYRAMIDS"), breakthrough, CivilCard("COLOSSUS"), tech, CivilCard("HANGING_GARDENS")})
        parent.AddCivilToHand(card, false, -1);
    parent.sciencePoints = 10;
    // Taken after the last edit of the set-up, so that any later difference in the parent can only
    // come from building or performing the transaction.
    const std::string before = VURNTest::Describe(parent);

    Ptr<Transaction> play(new Transaction());
    parent.TechPlayingTransactionPI(play.get(), tech, false, breakthrough, 1, false, false);
    // Guards the premise of the test: with only one of the two cards in the transaction, the order
    // of removal would not matter and the hand check would prove nothing about it.
    int played = 0;
    for (const auto& atomic : play->atomics)
        played += atomic->type == VURN::Atomic::APlayActionCard || atomic->type == VURN::Atomic::APlayTech;
    ASSERT_EQ(played, 2) << "the action card and the technology";

    node->PerformTransaction(play, false);
    // Fetched only after the transaction, since performing it replaces the shared image by a copy.
    // A reference taken earlier would still name the parent's image.
    PlayerImage& own = *node->GetActingImage();
    EXPECT_EQ(HandIds(own), (std::vector<std::string>{"PYRAMIDS", "COLOSSUS", "HANGING_GARDENS"}));
    EXPECT_TRUE(own.HasDevelopedTech(tech));
    EXPECT_NE(&own, &parent) << "the node copied the image it changed";
    EXPECT_EQ(VURNTest::Describe(parent), before) << "the parent's image is untouched";
}

// The opponent does not model another player's decisions: one aimed at an
// opponent takes a worker off that player's cheapest occupied building; at
// its own seat the decision is queued with its choices.
TEST_F(NodeExecutor, ADecisionAimedAtAnOpponentTakesAWorkerInstead) {
    // The node still shares this image, so these edits through the root are the position the
    // transaction meets.
    PlayerImage& parentOpponent = *root->GetImageAt(1);
    // Emptying the slots leaves the two buildings filled below as the only candidates for losing a
    // worker.
    for (VURN::TechSlot& slot : parentOpponent.techSlots)
        slot.workers = 0;
    // The cheaper building lies in the later slot.
    VURN::Civil* lab = CivilCard("NATURAL_SCIENCE");
    VURN::Civil* warriors = CivilCard("WARRIORS");
    ASSERT_TRUE(lab && warriors);
    parentOpponent.DevelopTech(lab);
    parentOpponent.GetTechSlotForTech(lab)->workers = 1;
    parentOpponent.GetTechSlotForTech(warriors)->workers = 2;
    // Without this price difference the test could not tell a choice by cost from a choice of the
    // first occupied slot.
    ASSERT_LT(parentOpponent.GetBuildingCost(warriors), parentOpponent.GetBuildingCost(lab));
    const int free = parentOpponent.freeWorkers;
    const std::string before = VURNTest::Describe(parentOpponent);
    VURN::Military* event = MilitaryDefinition("INTERNATIONAL_AGREEMENT");

    Ptr<Transaction> t(new Transaction());
    // The target applies to the changes added after it, until it is reset. The same decision is
    // added twice, once for seat 1 and once for the acting seat, so the different outcomes below
    // can only come from whom it is aimed at.
    t->SetTargetPlayer(Seat(1));
    t->AddCreateUnresolvedAction(event, VURN::UnresolvedAction::MilitaryCardDecision, -1, false);
    t->ResetTargetPlayer();
    t->AddCreateUnresolvedAction(event, VURN::UnresolvedAction::MilitaryCardDecision, -1, false);
    node->PerformTransaction(t, false);

    PlayerImage& opponent = *node->GetImageAt(1);
    ASSERT_NE(&opponent, &parentOpponent) << "the target switch copied the shared image";
    // WARRIORS goes from 2 workers to 1, the dearer building keeps its 1, and the worker taken off
    // joins the free ones.
    EXPECT_EQ(opponent.GetTechSlotForTech(warriors)->workers, 1);
    EXPECT_EQ(opponent.GetTechSlotForTech(lab)->workers, 1);
    EXPECT_EQ(opponent.freeWorkers, free + 1);
    EXPECT_FALSE(opponent.HasUnresolvedActions());
    EXPECT_EQ(VURNTest::Describe(parentOpponent), before);
    EXPECT_EQ(node->GetImageAt(2), root->GetImageAt(2)) << "an untouched seat stays shared";

    PlayerImage& own = *node->GetActingImage();
    ASSERT_TRUE(own.HasUnresolvedActions());
    EXPECT_EQ(own.GetCurrentUnresolvedAction()->GetMilitary(), event);
    EXPECT_EQ(own.GetEventChoices().size(), 2u) << "the choices of the decision are offered to the search";
}

// Calls the helper directly on an image, without a node or a transaction: with no worker on any
// slot it answers false and changes nothing, not even the count of free workers.
TEST_F(NodeExecutor, WithoutAnOccupiedBuildingNoWorkerIsTaken) {
    PlayerImage& image = *root->GetImageAt(1);
    for (VURN::TechSlot& slot : image.techSlots)
        slot.workers = 0;
    const std::string before = VURNTest::Describe(image);
    EXPECT_FALSE(VURN::AIAtomicExecutor::TakeWorkerFromCheapestBuilding(image));
    EXPECT_EQ(VURNTest::Describe(image), before);
}

// A change that does not fit the node's images is left out and counted;
// the live game hears nothing of it, and the rest is carried out.
TEST_F(NodeExecutor, AChangeThatDoesNotFitIsLeftOutQuietly) {
    // The session's count is compared with this starting value, so the test does not depend on it
    // being zero.
    const int failures = session->GetConsistencyFailureCount();
    const int culture = root->GetActingImage()->culturePoints;
    Ptr<Transaction> t(new Transaction());
    t->AddPlayActionCard(Card("BREAKTHROUGH", 1), 40);
    t->AddStealCivFromHand(Seat(2), 12);
    t->AddDestroyColony(3);
    // Placed last on purpose: the culture only rises if the executor carries on after the three
    // changes before it were left out.
    t->AddChangeCulture(3);
    // The executor is built here instead of going through the node, because the number of left-out
    // changes is read from it afterwards.
    VURN::AIAtomicExecutor executor(*node);
    executor.Perform(*t, false);
    EXPECT_EQ(executor.GetFaultCount(), 3);
    EXPECT_EQ(node->GetActingImage()->culturePoints, culture + 3);
    EXPECT_EQ(session->GetConsistencyFailureCount(), failures);
}

// A trial payment is carried out and given back: only spent civil and
// military actions and the extra civil action's mark honour the undo; every
// other change is carried out forwards again.
TEST_F(NodeExecutor, UndoGivesBackOnlySpentActionsAndTheExtraActionMark) {
    // Asking for the own image makes the copy at once. The transactions below then change this
    // same object, so the reference stays good for all the checks.
    PlayerImage& own = *node->GetOwnImage(node->GetActingSeat());
    own.militaryActions = 2;
    own.militaryActionsSpent = 0;
    const int civil = own.GetCivilActions();
    const int culture = own.culturePoints;
    ASSERT_GE(civil, 1);

    // What move generation gives back: the civil actions of a taking.
    Ptr<Transaction> payment(new Transaction());
    own.AddPayingCivilActions(payment.get(), 1, false);
    // Taken after the payment is built but before it is performed, which makes it the state the
    // undo has to restore exactly.
    const std::string before = VURNTest::Describe(own);
    node->PerformTransaction(payment, false);
    EXPECT_EQ(own.GetCivilActions(), civil - 1);
    // The second argument asks for the undo: the same transaction is handed in again, and nothing
    // has to be rebuilt in reverse.
    node->PerformTransaction(payment, true);
    EXPECT_EQ(VURNTest::Describe(own), before);

    Ptr<Transaction> mixed(new Transaction());
    mixed->AddSpendMilitaryActions(1);
    mixed->AddUsedSelivorus();
    mixed->AddChangeCulture(3);
    node->PerformTransaction(mixed, false);
    EXPECT_EQ(own.militaryActions, 1);
    EXPECT_TRUE(own.selivorusUsed);
    node->PerformTransaction(mixed, true);
    EXPECT_EQ(own.militaryActions, 2);
    EXPECT_EQ(own.militaryActionsSpent, 0);
    EXPECT_FALSE(own.selivorusUsed);
    // Culture gains 3 in the first pass and 3 again in the undo pass, hence 6. A transaction meant
    // to be given back must therefore not contain changes of this kind.
    EXPECT_EQ(own.culturePoints, culture + 6) << "culture does not honour the undo";
}

// The changes only the board, the log or the records need leave the
// node's copies, its card row and the session's statistics as they were.
TEST_F(NodeExecutor, ChangesTheSearchSkipsLeaveTheCopiesAsTheyWere) {
    using Prepare = std::function<void(PlayerImage&)>;
    using Build = std::function<void(Transaction&)>;
    VURN::Civil* wonder = CivilCard("COLOSSUS");
    VURN::Military* war = MilitaryDefinition("WAR_OVER_CULTURE");
    // One row of the table: the expected number of the change type, an optional step that readies
    // the acting image, and the builder that adds the change. The number is checked against the
    // last change built, so a row cannot silently test another type.
    struct Case {
        int type;
        Prepare prepare;
        Build build;
    };
    // Rows 37, 71, 91 and 93 first give the image the card or the war their change refers to, so
    // that the skip is tested with something there to act on.
    const std::vector<Case> cases = {
        {2, nullptr, [](Transaction& t) { t.AddDrawMilitaryCards(2); }},
        {6, nullptr, [&](Transaction& t) { t.AddRemoveTechFromPlay(CivilCard("BRONZE")); }},
        {11, nullptr, [](Transaction& t) { t.AddSimpleAction(VURN::Atomic::AReserved11); }},
        {12, nullptr, [](Transaction& t) { t.AddSimpleAction(VURN::Atomic::AReserved12); }},
        {13, nullptr, [](Transaction& t) { t.AddSimpleAction(VURN::Atomic::AReserved13); }},
        {37, [&](PlayerImage& im) { im.AddMilToHand(MilitaryDefinition("RAID_1"), -1); },
         [&](Transaction& t) { t.AddSetPlayedPolitic(MilitaryDefinition("RAID_1"), 0); }},
        {39, nullptr, [](Transaction& t) { t.AddSetPhase(11, false); }},
        {41, nullptr, [&](Transaction& t) { t.AddMolvedariBuildUnit(CivilCard("WARRIORS")); }},
        {47, nullptr, [](Transaction& t) { t.AddAppliedPandro(); }},
        {55, nullptr, [&](Transaction& t) { t.AddSetZorrickPlayer(Seat(1)); }},
        {71,
         [&](PlayerImage& im) {
             im.AddUnresolvedAction(new VURN::UnresolvedAction(VURN::UnresolvedAction::War, war, Seat(0), Seat(1), 0));
         },
         [](Transaction& t) { t.AddChangePowerInWar(3); }},
        {72, nullptr, [&](Transaction& t) { t.AddRevealMilitaryToOpponents(war); }},
        {73, nullptr, [](Transaction& t) { t.AddAchievement("ach_wonders", "", 1); }},
        {74, nullptr, [](Transaction& t) { t.AddFeat("uskavelCult"); }},
        {75, nullptr, [](Transaction& t) { t.AddAchManhattan(2); }},
        {76, nullptr, [](Transaction& t) { t.AddAchColonies(1, 1); }},
        {77, nullptr, [&](Transaction& t) { t.AddGameStat(session->GetStats()->Get("A_BLD", 1)); }},
        {78, nullptr, [](Transaction& t) { t.AddChangeTotalProducedResources(5); }},
        {79, nullptr, [](Transaction& t) { t.AddChangeTotalProducedScience(4); }},
        {84, nullptr, [](Transaction& t) { t.AddSimpleAction(VURN::Atomic::AReserved84); }},
        {89, nullptr, [](Transaction& t) { t.AddSkipsNextPolitics(true); }},
        {90, nullptr, [](Transaction& t) { t.LogZorrickMsg("seen"); }},
        {91, [&](PlayerImage& im) { im.AddCivilToHand(wonder, false, -1); },
         [&](Transaction& t) { t.AddPlayWonderFromHand(wonder); }},
        {92, nullptr, [](Transaction& t) { t.AddSimpleAction(VURN::Atomic::ACreateKidnappingCard); }},
        {93, [&](PlayerImage& im) { im.AddMilToHand(MilitaryDefinition("KIDNAPPING"), -1); },
         [](Transaction& t) { t.AddSimpleAction(VURN::Atomic::ARemoveKidnappingCard); }},
    };
    // Covers every seat that has an image and every slot of the row, with "-" for an empty slot,
    // so a change that lands on a seat other than the acting one shows too.
    auto describeAll = [](TreeNode& on) {
        std::string text;
        for (int seat = 0; seat < TreeNode::kSeats; ++seat)
            if (const PlayerImage* image = on.GetImageAt(seat))
                text += VURNTest::Describe(*image) + "\n";
        for (int slot = 0; slot < VURN::CardRowImage::kSlotCount; ++slot)
            text += on.GetCardRow()->GetCivil(slot) ? on.GetCardRow()->GetCivil(slot)->GetIdentifier().c_str() : "-";
        return text;
    };
    for (const Case& c : cases) {
        // Each row gets a node of its own, so what one row prepares cannot reach the next; the
        // preparation goes into the node's copy and leaves the root as it was.
        Ptr<TreeNode> fresh(new TreeNode(ai, nullptr, 0, Action::PASS_POLITIC, -1, -1, false));
        fresh->ShareParentView(root->GetImages().data(), root->GetCardRow(), root->GetPreparedEvents());
        if (c.prepare)
            c.prepare(*fresh->GetOwnImage(fresh->GetActingSeat()));
        const std::string before = describeAll(*fresh);
        const size_t records = session->GetStats()->GetItems().size();
        Ptr<Transaction> t(new Transaction());
        c.build(*t);
        ASSERT_EQ((int)t->atomics.back()->type, c.type);
        VURN::AIAtomicExecutor executor(*fresh);
        executor.Perform(*t, false);
        EXPECT_EQ(describeAll(*fresh), before) << "type " << c.type;
        EXPECT_EQ(session->GetStats()->GetItems().size(), records) << "type " << c.type;
        // Zero faults tells a deliberate skip from a change left out because it did not fit; both
        // would leave the images alike.
        EXPECT_EQ(executor.GetFaultCount(), 0) << "type " << c.type;
    }
}

// Rows the search carries out its own way: what the rules state needs and
// nothing the board or the statistics keep.
TEST_F(NodeExecutor, RowsTheSearchCarriesOutItsOwnWay) {
    // The blocks below share these two images and run in order, so each one clears the queue or
    // the choices it leaves behind where a later block would trip over them.
    PlayerImage& own = *node->GetOwnImage(node->GetActingSeat());
    PlayerImage& other = *node->GetOwnImage(1);

    {
        SCOPED_TRACE("33: the blue bank changes, the tokens on the buildings stay");
        own.blueBank = 2;
        VURN::TechSlot& mine = *own.GetTechSlotForTech(CivilCard("BRONZE"));
        mine.blueTokens = 3;
        Ptr<Transaction> t(new Transaction());
        t->AddChangeBlueTokensTotal(-5);
        node->PerformTransaction(t, false);
        // 2 - 5 = -3: the bank is allowed to go below zero, and the 3 tokens on BRONZE are not
        // drawn on to cover the gap.
        EXPECT_EQ(own.blueBank, -3);
        EXPECT_EQ(mine.blueTokens, 3);
    }
    {
        SCOPED_TRACE("58: only the target's tactic is marked improved");
        VURN::Military* tactic = MilitaryDefinition("LEGION");
        // Both seats play the same card, so a mark kept with the card instead of the player would
        // show up on the other seat.
        own.PlayTactic(tactic, false);
        other.PlayTactic(tactic, false);
        Ptr<Transaction> t(new Transaction());
        t->AddSimpleAction(VURN::Atomic::AImproveTactic);
        node->PerformTransaction(t, false);
        EXPECT_TRUE(own.tacticImproved);
        EXPECT_FALSE(other.tacticImproved);
    }
    {
        SCOPED_TRACE("67: the shortage is queued, no mark of a created shortage");
        own.shortageCreated = false;
        // A decision answered first, so the shortage's choices are not built yet.
        Ptr<VURN::UnresolvedAction> first(new VURN::UnresolvedAction(
            VURN::UnresolvedAction::MilitaryCardDecision, MilitaryDefinition("INTERNATIONAL_AGREEMENT")));
        own.AddUnresolvedAction(first.get());
        Ptr<Transaction> t(new Transaction());
        t->AddCreateShortageUnresolvedAction(MilitaryDefinition("RATS"), 2, 1);
        node->PerformTransaction(t, false);
        EXPECT_EQ(own.unresolvedActions.size(), 2u);
        // The shortage joined behind the decision already waiting, which stays the current one.
        EXPECT_EQ(own.GetCurrentUnresolvedAction(), first.get());
        EXPECT_FALSE(own.shortageCreated);
        own.unresolvedActions.clear();
        own.ClearEventChoices();
    }
    {
        SCOPED_TRACE("69: the next war leaves the queue; the offered choices stay");
        VURN::Military* war = MilitaryDefinition("WAR_OVER_CULTURE");
        own.AddUnresolvedAction(new VURN::UnresolvedAction(VURN::UnresolvedAction::War, war, Seat(0), Seat(1), 0));
        // A blank choice serves as a marker: if resolving the war cleared or rebuilt the list, the
        // count of 1 checked below would be lost.
        own.AddEventChoice(VURN::EventChoice());
        Ptr<Transaction> t(new Transaction());
        t->AddSimpleAction(VURN::Atomic::AResolveWar);
        node->PerformTransaction(t, false);
        EXPECT_TRUE(own.wars.empty());
        EXPECT_EQ(own.GetEventChoices().size(), 1u);
        own.ClearEventChoices();
    }
    {
        SCOPED_TRACE("7 and 26: no produced science is moved or counted");
        VURN::Civil* tech = CivilCard("BRONZE");
        own.RemoveTech(tech);
        own.totalProducedScience = other.totalProducedScience = 10;
        Ptr<Transaction> t(new Transaction());
        t->AddStealTech(tech, Seat(1));
        t->AddChangeScience(4, false);
        // Seat 1 only has to own the technology when the transaction is performed, not when it is
        // built.
        other.DevelopTech(tech);
        node->PerformTransaction(t, false);
        EXPECT_TRUE(own.HasDevelopedTech(tech));
        EXPECT_FALSE(other.HasDevelopedTech(tech));
        // The 4 science added by the transaction would make this 14 if the search counted it as
        // produced.
        EXPECT_EQ(own.totalProducedScience, 10);
        EXPECT_EQ(other.totalProducedScience, 10);
    }
    {
        // Its builder leaves the second number 0, which is no player here.
        SCOPED_TRACE("65: a decision queued after the current one has no other party");
        Ptr<Transaction> t(new Transaction());
        t->AddCreateUnresolvedActionAsNext(MilitaryDefinition("INTERNATIONAL_AGREEMENT"),
                                           VURN::UnresolvedAction::MilitaryCardDecision);
        node->PerformTransaction(t, false);
        // Nothing is waiting at this point, so a decision queued as the next one becomes the
        // current one and can be read directly.
        ASSERT_TRUE(own.HasUnresolvedActions());
        EXPECT_EQ(own.GetCurrentUnresolvedAction()->GetTargetPlayer(), nullptr);
        EXPECT_EQ(own.GetCurrentUnresolvedAction()->GetInitiatior(), Seat(0));
    }
}

// A card the transaction itself put into the hand and then discards
// leaves the hand with the others after the last change.
TEST_F(NodeExecutor, ACardTakenAndDiscardedInOneTransactionLeavesTheHand) {
    PlayerImage& own = *node->GetOwnImage(node->GetActingSeat());
    VURN::Civil* card = root->GetCardRow()->GetCivil(1);
    ASSERT_NE(card, nullptr);
    own.civilHand.clear();
    own.AddCivilToHand(CivilCard("PYRAMIDS"), false, -1);
    own.AddCivilToHand(CivilCard("COLOSSUS"), false, -1);
    VURN::AIAtomicExecutor executor(*node);
    Ptr<Transaction> t(new Transaction());
    t->AddTakeCard(card, 1);
    // Index 2 does not exist yet when the transaction is built: the hand holds only 0 and 1, and
    // the taking before it adds the card at 2. After both removals, 2 and 0, only COLOSSUS is
    // left.
    t->AddDiscardCivilCard(card, 2);
    t->AddDiscardCivilCard(CivilCard("PYRAMIDS"), 0);
    executor.Perform(*t, false);
    EXPECT_EQ(HandIds(own), (std::vector<std::string>{"COLOSSUS"}));
    EXPECT_EQ(node->GetCardRow()->GetCivil(1), nullptr);
    EXPECT_EQ(executor.GetFaultCount(), 0);
}

} // namespace
