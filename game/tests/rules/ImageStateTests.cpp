// The state of a civilisation: a fresh image, slot binding, copies made by
// the copying constructor and by the pool, the start-of-turn reset, the
// save levels of the blue tokens and the rebuilding from a board.
#include <gtest/gtest.h>

#include <functional>

#include "VURNMilitary.h"
#include "VURNPlayerImagePool.h"
#include "VURNRulesTestWorld.h"
#include "VURNSeatBoard.h"

using Brask::Ptr;
using VURN::PlayerImage;

namespace {

// A mid-game civilisation with something in every part of the record.
void FillMidGame(const VURNTest::RulesWorld& w, PlayerImage& im) {
    // The cards are developed for seat 0 by number, while the later lines write to im directly, so
    // im has to be seat 0's image in w. Both callers pass world.Image(0). With another image the
    // record would be split over two seats and the comparisons of the copy would read half-filled
    // data.
    w.Develop(0, "AGRICULTURE", 2, 1);
    w.Develop(0, "IRRIGATION", 1, 2);
    w.Develop(0, "BRONZE", 2, 3);
    w.Develop(0, "WARRIORS", 3, 0);
    im.DevelopTech(w.Civ("MONARCHY"));
    im.DevelopTech(w.Civ("CARTOGRAPHY"));
    im.GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).markedWorkers = 1;
    im.AddCivilToHand(w.Civ("RICH_LAND"), true, -1);
    im.AddCivilToHand(w.Civ("PYRAMIDS"), false, -1);
    // At least two cards are needed here, because the next step marks the entry at index 1 and the
    // copy test reads the mark back from the same index.
    for (const char* id : {"RAID_1", "DEFENCE_COLONISATION_2", "KIDNAPPING"})
        im.AddMilToHand(w.Mil(id), -1);
    im.militaryHand[1].used = true;
    im.PlayLeader(w.Civ("KALVIRANDUS"));
    im.StartBuildingWonder(w.Civ("COLOSSUS"));
    im.wonderStagesBuilt = 1;
    im.finishedWonders.push_back(w.Civ("SILK_ROAD"));
    im.PlayTactic(w.Mil("LEGION"), true);
    im.colonies.push_back(w.Mil("FERTILE_TERRITORY_1"));
    im.AddPact(w.Mil("OPEN_BORDERS_AGREEMENT"), w.Seat(0), w.Seat(1), w.Seat(0));
    // The text matters to the copy test: it expects "CODE" to remain on the source's action and to
    // be empty on the copy's.
    im.AddUnresolvedAction(new VURN::UnresolvedAction(VURN::UnresolvedAction::Shortage, w.Mil("RAID_1"), "CODE"));
    // Added after the shortage but queued in front of it, so the copy test finds the aggression at
    // index 0 and the shortage at index 1. The 300 is the strength it reads back with
    // GetFirstNumber.
    im.AddUnresolvedAction(
        new VURN::UnresolvedAction(VURN::UnresolvedAction::Aggression, w.Mil("RAID_2"), w.Seat(1), w.Seat(0), 300));
    // Wars stand in a list of their own and are appended directly, so they do not take part in the
    // ordering that AddUnresolvedAction applies to the queue.
    im.wars.emplace_back(
        new VURN::UnresolvedAction(VURN::UnresolvedAction::War, w.Mil("WAR_OVER_CULTURE"), w.Seat(0), w.Seat(1), 0));
    im.AddEventChoice(VURN::EventChoice(2, 1, true, "take"));
    im.blueBank = 9;
    im.yellowBank = 12;
    im.freeWorkers = 2;
    im.sciencePoints = 7;
    im.culturePoints = 31;
    im.civilActions = 3;
    im.civilActionsSpent = 2;
    im.ulmaridMode = 2;
    im.louvreTokens = 1;
    im.zorrickPlayer = w.Seat(1);
    // Values a copy does not take.
    im.superStoredBlueBank = 5;
    // The values in this group have to differ from those of a fresh image. Otherwise a copy that
    // wrongly took them would look the same as one that left them out. A fresh index is 0, so 1 is
    // enough here.
    im.nextUnresolvedIndex = 1;
    im.kidnappedCivil = w.Civ("IRON");
    im.totalProducedResources = 40;
    im.totalProducedScience = 50;
    im.shortageCreated = true;
    im.armyCountScratch = 3;
    im.pandroApplicable = true;
    // The second save level is spread over the image and its slots, so the slot part needs a value
    // of its own beside superStoredBlueBank.
    im.GetSlot(0, 0).superStoredBlueTokens = 4;
}

// The image is made with the default constructor, outside any seat, so the values come from the
// rules alone and not from a game in progress. That is also why GetPlayer gives null at the end.
TEST(ImageState, AFreshImageStartsAtTheRulesStartingValues) {
    VURNTest::RulesWorld world;
    PlayerImage fresh;
    // The values are widened to long so that one loop can compare fields of different types, and
    // the name tells which row failed. The row named leaderBits reads leadersTakenCount.
    struct Expect {
        const char* field;
        long value, expected;
    } table[] = {
        {"civilActions", fresh.civilActions, 4},         {"militaryActions", fresh.militaryActions, 2},
        {"scienceRating", fresh.scienceRating, 1},       {"foodProduction", fresh.foodProduction, 2},
        {"resourceProduction", fresh.resourceProduction, 2}, {"tradeRoutesAllowed", fresh.tradeRoutesAllowed, 1},
        {"leaderBits", fresh.leadersTakenCount, 4},      {"sciencePoints", fresh.sciencePoints, 0},
        {"culturePoints", fresh.culturePoints, 0},       {"nextUnresolvedIndex", fresh.nextUnresolvedIndex, 0},
        {"blueBank", fresh.blueBank, 0},                 {"strengthRating", fresh.strengthRating, 0},
    };
    for (const Expect& e : table)
        EXPECT_EQ(e.value, e.expected) << e.field;
    // Slots exist from the start but are undeveloped, so the presence of a slot says nothing about
    // whether its technology is in play.
    for (const auto& slot : fresh.techSlots)
        EXPECT_FALSE(slot.developed);
    for (const auto* card : fresh.specialTechs)
        EXPECT_EQ(card, nullptr);
    EXPECT_EQ(fresh.GetPlayer(), nullptr);

    // No session is handed to the image, yet its starting count follows the options of the world
    // just built: 8 with leadersMixRule 1, against 4 in the table above. The second world decides
    // although the first is still alive, so the order in which worlds and images are created
    // matters.
    VURNTest::RulesWorld mixed(300, "{leadersMixRule: 1}");
    EXPECT_EQ(PlayerImage().leadersTakenCount, 8);
}

// The binding is there as soon as the world is built: no technology is developed in this test, and
// the slots still name their cards.
TEST(ImageState, SlotsAreBoundToTheCardOfTheirTypeAndAge) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    EXPECT_EQ(im.GetSlot(VURN::CivilConsts::TT_FARM, 0).civil, world.Civ("AGRICULTURE"));
    // The second index is the age, counted from 0 for age A, so IRRIGATION sits one place after
    // AGRICULTURE within the farm type.
    EXPECT_EQ(im.GetSlot(VURN::CivilConsts::TT_FARM, 1).civil, world.Civ("IRRIGATION"));
    // No arena of age A in the catalogue: the slot stays unbound and counts as empty.
    VURN::TechSlot& arenaA = im.GetSlot(VURN::CivilConsts::TT_ARENA, 0);
    // Code that walks the slots must expect a null card and not only an undeveloped slot.
    EXPECT_EQ(arenaA.civil, nullptr);
    VURN::Civil* arenaI = world.Civ("GAMES_AND_FESTIVALS");
    // The addresses are compared, since the lookup must return the image's own slot for callers to
    // change and not an equal copy of it.
    EXPECT_EQ(im.GetTechSlotForTech(arenaI), &im.GetSlot(VURN::CivilConsts::TT_ARENA, arenaI->GetAge()));
    // A wonder belongs to no technology slot. Both lookups answer with null instead of a default
    // slot, so callers with an arbitrary civil card have to test the result.
    EXPECT_EQ(im.GetTechSlotForTech(world.Civ("PYRAMIDS")), nullptr);
    EXPECT_EQ(im.GetCorrespondingSlots(world.Civ("PYRAMIDS")), nullptr);
}

// A slot can be used without an image or a card, because the counting depends just on its
// developed flag and its two worker numbers.
TEST(ImageState, PeopleOfASlotByCountingMode) {
    VURN::TechSlot slot;
    slot.workers = 3;
    slot.markedWorkers = 1;
    // The slot already has 3 workers, but being undeveloped outweighs them in the tested modes,
    // the unknown mode 7 included.
    for (int mode : {0, 1, 2, 7})
        EXPECT_EQ(slot.GetNPeople(mode), 0) << "undeveloped, mode " << mode;
    slot.developed = true;
    EXPECT_EQ(slot.GetNPeople(VURN::UCM_MARKED), 1);
    // Unmarked people are derived as workers minus marked ones, here 3 - 1 = 2. Marked workers are
    // therefore a part of workers and not an addition to them.
    EXPECT_EQ(slot.GetNPeople(VURN::UCM_UNMARKED), 2);
    EXPECT_EQ(slot.GetNPeople(VURN::UCM_ALL), 3);
    // A mode without a meaning of its own counts like UCM_ALL and gives 3, not 0.
    EXPECT_EQ(slot.GetNPeople(7), 3);
}

// Two ways of copying are compared field by field. A newly constructed copy has the source's value
// in the copied fields and a fresh image's value in the rest. An existing image that is copied
// onto takes the same copied fields but keeps what it had in the rest.
TEST(ImageState, CopiesTakeEveryValueButTheOwnOnesWhichTheTargetKeeps) {
    VURNTest::RulesWorld world;
    PlayerImage& source = world.Image(0);
    FillMidGame(world, source);
    // FillMidGame leaves the first save level alone, so it gets recognisable values here. Unlike
    // the second level it travels with a copy, which is checked after the loop.
    source.storedBlueBank = 4;
    source.GetSlot(0, 0).storedBlueTokens = 3;
    VURN::PlayerImagePool& pool = *world.session->GetPlayerImagePool();

    Ptr<PlayerImage> constructed = pool.GetPlayerImageCopy(&source);
    // An image with values of its own is copied onto: it keeps them.
    Ptr<PlayerImage> target(new PlayerImage(source));
    // The target's own values differ from the source's as well as from a fresh image's. For
    // totalProducedScience these are 999, 50 and the starting value, so a failure shows whether
    // the field was taken over, cleared or kept.
    target->kidnappedCivil = world.Civ("PETROLEUM");
    target->totalProducedScience = 999;
    target->nextUnresolvedIndex = 2;
    target->superStoredBlueBank = 17;
    target->kalvirandusValue = 6;
    target->GetSlot(0, 0).superStoredBlueTokens = 9;
    // The slot is bound to a card of another age on purpose. If copying also copied or renewed the
    // binding, the slotCard row would no longer find IRRIGATION here.
    target->GetSlot(0, 0).civil = world.Civ("IRRIGATION");
    // The extra action and the extra hand card make the target's lists longer than the source's.
    // Copying has to replace the lists, because appending to them would leave the sizes wrong.
    target->AddUnresolvedAction(new VURN::UnresolvedAction(VURN::UnresolvedAction::EndOfGame, nullptr));
    target->AddCivilToHand(world.Civ("IRON"), true, -1);
    // Releasing leaves the pool's list alone.
    Ptr<PlayerImage> released = target;
    // The pointer is passed by reference and comes back null. The image itself lives on because
    // target still holds it, and the test goes on using it.
    pool.ReleasePlayerImage(released);
    EXPECT_EQ(released, nullptr);
    // A count of 0 means that the released image was not put aside for reuse. Otherwise a later
    // request to the pool could hand out an image that target still uses.
    EXPECT_EQ(pool.GetKeptCount(), 0u);

    using Get = std::function<long(const PlayerImage&)>;
    // To cover a further field, add a row with a getter and state whether copying takes it.
    // Pointers are turned into numbers, so those rows compare identity and not content.
    struct Field {
        const char* name;
        Get get;
        bool copied;
    } fields[] = {
        {"civilHand", [](const PlayerImage& i) { return (long)i.civilHand.size(); }, true},
        {"militaryHand", [](const PlayerImage& i) { return (long)i.militaryHand.size(); }, true},
        {"usedMark", [](const PlayerImage& i) { return (long)i.militaryHand[1].used; }, true},
        {"leader", [](const PlayerImage& i) { return (long)(intptr_t)i.leader; }, true},
        {"wonder", [](const PlayerImage& i) { return (long)i.wonderStagesBuilt; }, true},
        {"slotWorkers", [](const PlayerImage& i) { return (long)i.GetSlot(0, 0).workers; }, true},
        {"slotMarked", [](const PlayerImage& i) { return (long)i.GetSlot(7, 0).markedWorkers; }, true},
        {"blueBank", [](const PlayerImage& i) { return (long)i.blueBank; }, true},
        {"culture", [](const PlayerImage& i) { return (long)i.culturePoints; }, true},
        {"ulmarid", [](const PlayerImage& i) { return (long)i.ulmaridMode; }, true},
        {"pacts", [](const PlayerImage& i) { return (long)i.pacts.size(); }, true},
        {"queue", [](const PlayerImage& i) { return (long)i.unresolvedActions.size(); }, true},
        {"wars", [](const PlayerImage& i) { return (long)i.wars.size(); }, true},
        {"choices", [](const PlayerImage& i) { return (long)i.eventChoices.size(); }, true},
        {"zorrick", [](const PlayerImage& i) { return (long)(intptr_t)i.zorrickPlayer.get(); }, true},
        {"superStoredBlueBank", [](const PlayerImage& i) { return (long)i.superStoredBlueBank; }, false},
        {"superStoredSlot", [](const PlayerImage& i) { return (long)i.GetSlot(0, 0).superStoredBlueTokens; }, false},
        {"kalvirandusValue", [](const PlayerImage& i) { return (long)i.kalvirandusValue; }, false},
        {"pandroApplicable", [](const PlayerImage& i) { return (long)i.pandroApplicable; }, false},
        {"shortageCreated", [](const PlayerImage& i) { return (long)i.shortageCreated; }, false},
        {"nextUnresolvedIndex", [](const PlayerImage& i) { return (long)i.nextUnresolvedIndex; }, false},
        {"armyCountScratch", [](const PlayerImage& i) { return (long)i.armyCountScratch; }, false},
        {"kidnappedCivil", [](const PlayerImage& i) { return (long)(intptr_t)i.kidnappedCivil; }, false},
        {"totalProducedResources", [](const PlayerImage& i) { return (long)i.totalProducedResources; }, false},
        {"totalProducedScience", [](const PlayerImage& i) { return (long)i.totalProducedScience; }, false},
        {"slotCard", [](const PlayerImage& i) { return (long)(intptr_t)i.GetSlot(0, 0).civil; }, false},
    };
    // The own values must be read before the copy, which changes target in place and leaves
    // nothing to compare with afterwards.
    std::vector<long> targetOwn;
    for (const Field& f : fields)
        targetOwn.push_back(f.get(*target));
    target->CopyFromPlayerImage(source);
    // This image is made while the world exists, so its slots are bound too and it can serve as
    // the reference for the slotCard row as well.
    const PlayerImage fresh;
    for (size_t k = 0; k < std::size(fields); ++k) {
        const Field& f = fields[k];
        // For totalProducedResources the source has 40, but the new copy must show the fresh
        // image's value: running totals do not carry over.
        EXPECT_EQ(f.get(*constructed), f.copied ? f.get(source) : f.get(fresh)) << "new copy, " << f.name;
        // For superStoredBlueBank the source has 5 and the target had 17, and 17 must remain. For
        // civilHand the target had one card more than the source and must end with the source's
        // number.
        EXPECT_EQ(f.get(*target), f.copied ? f.get(source) : targetOwn[k]) << "copied onto, " << f.name;
    }
    // The first save level is copied; the target's card stays, its state is the source's.
    EXPECT_EQ(target->storedBlueBank, source.storedBlueBank);
    EXPECT_EQ(target->GetSlot(0, 0).storedBlueTokens, source.GetSlot(0, 0).storedBlueTokens);
    EXPECT_EQ(target->GetSlot(0, 0).blueTokens, source.GetSlot(0, 0).blueTokens);

    // Decisions are the copy's own objects with the same content (but no text); pacts are shared.
    EXPECT_NE(constructed->unresolvedActions[0], source.unresolvedActions[0]);
    EXPECT_EQ(constructed->unresolvedActions[0]->GetType(), source.unresolvedActions[0]->GetType());
    // The aggression (priority 0) stands before the shortage, its strength whole.
    EXPECT_EQ(constructed->unresolvedActions[0]->GetFirstNumber(), 300);
    // Index 1 is the shortage, although it was added first. Code that needs the text of a decision
    // has to read it from the original, since the copy's is empty.
    EXPECT_EQ(source.unresolvedActions[1]->GetText(), Brask::String("CODE"));
    EXPECT_TRUE(constructed->unresolvedActions[1]->GetText().isEmpty());
    // The same pact object stands in both lists, so a change made to it through one image is seen
    // through the other.
    EXPECT_EQ(constructed->pacts[0], source.pacts[0]);

    // Copying onto itself changes nothing.
    const std::string before = VURNTest::Describe(source);
    // A copy that emptied its lists before reading the source would lose them here, where both are
    // the same object. The description taken before serves to show that nothing was lost.
    source.CopyFromPlayerImage(source);
    EXPECT_EQ(VURNTest::Describe(source), before);
}

// A copy holds the source's civil entries themselves, so the start-of-turn
// reset on either clears "newly taken" for both; its list and its military
// entries are its own.
TEST(ImageState, ACopySharesItsCivilEntriesAndOwnsItsMilitaryOnes) {
    // Two entries of each kind are used so that one can be removed from the live image while the
    // copy must still show both.
    VURNTest::RulesWorld world;
    PlayerImage& live = world.Image(0);
    live.AddCivilToHand(world.Civ("RICH_LAND"), true, -1);
    live.AddCivilToHand(world.Civ("PYRAMIDS"), true, -1);
    live.AddMilToHand(world.Mil("RAID_1"), -1);
    live.AddMilToHand(world.Mil("RAID_2"), -1);
    Ptr<PlayerImage> copy = world.session->GetPlayerImagePool()->GetPlayerImageCopy(&live);
    ASSERT_EQ(copy->civilHand.size(), 2u);
    // The lists hold pointers, and equal pointers mean one shared entry, not two with equal
    // content.
    EXPECT_EQ(copy->civilHand[0], live.civilHand[0]);
    EXPECT_EQ(copy->civilHand[1], live.civilHand[1]);
    // The reset runs on the copy, but the flags are then read on the live image. Whoever tries out
    // a turn on a copy has to reckon with this effect on the real hand.
    copy->InitActionPhase();
    EXPECT_FALSE(live.civilHand[0]->newlyTaken);
    EXPECT_FALSE(live.civilHand[1]->newlyTaken);
    // Removal takes the pointer out of the live list and does not touch the shared entry, so the
    // copy keeps its size of 2 and can still read the card.
    live.RemoveCivilFromHand(0);
    ASSERT_EQ(copy->civilHand.size(), 2u);
    EXPECT_EQ(copy->civilHand[0]->civil, world.Civ("RICH_LAND"));

    // Military entries are stored in the list by value, so copying the list has already duplicated
    // them and a removal on one side cannot reach the other.
    live.RemoveMilFromHand(0);
    ASSERT_EQ(copy->militaryHand.size(), 2u);
    EXPECT_EQ(copy->militaryHand[0].military, world.Mil("RAID_1"));
    copy->militaryHand[0].used = true;
    EXPECT_FALSE(live.militaryHand[0].used);
}

// A new copy's slots hold the cards a fresh binding gives, also where the
// source has put technologies into play.
TEST(ImageState, ANewCopysSlotsHoldTheCardsOfTheBinding) {
    VURNTest::RulesWorld world;
    PlayerImage& source = world.Image(0);
    // The source is filled first so that its slots have been through real development. A binding
    // that survived just in untouched images would not be noticed otherwise.
    FillMidGame(world, source);
    Ptr<PlayerImage> copy(new PlayerImage(source));
    // A fresh image made in the same world gives the reference binding, since both take their
    // cards from the same catalogue.
    PlayerImage bound;
    // Slots without a card are compared too: there both sides must be null, as for the arena of
    // age A.
    for (size_t i = 0; i < bound.techSlots.size(); ++i)
        EXPECT_EQ(copy->techSlots[i].civil, bound.techSlots[i].civil) << "slot " << i;
}

// The version rows stand on both sides of the change: at 265 the reset clears ulmaridMode from 2
// to 0, from 266 on it leaves the 2. The leader rows show that the two applicable flags are worked
// out anew from the leader in play.
TEST(ImageState, TheStartOfTheTurnResetsTheTurnMarks) {
    struct Case {
        int version;
        const char* leader;
        int ulmaridAfter;
        bool pandro, miranthe;
    } cases[] = {
        {265, nullptr, 0, false, false},
        {266, nullptr, 2, false, false},
        {300, "PANDRO", 2, true, false},
        {300, "MIRANTHE", 2, false, true},
    };
    for (const Case& c : cases) {
        // A world is built for a fixed version, so the cases cannot share one, and no mark is
        // carried from case to case.
        VURNTest::RulesWorld world(c.version);
        PlayerImage& im = world.Image(0);
        im.AddCivilToHand(world.Civ("RICH_LAND"), true, -1);
        // The leader has to be in play before InitActionPhase, which derives the applicable flags
        // from it. A null name stands for a civilisation without a leader.
        if (c.leader)
            im.PlayLeader(world.Civ(c.leader));
        im.ulmaridMode = 2;
        // Set to true even where the leader is someone else, so that the expected false proves
        // that the reset clears an old flag and does not merely leave it unset.
        im.mirantheApplicable = true;
        im.extraMilitaryActions = 2;
        im.militaryScience = 3;
        im.tradeRoutesUsed = im.selivorusUsed = im.silkRoadUsed = im.tacticAdopted = im.leaderDiscarded = true;
        im.haldeckUsed = 4;
        im.techsPlayedThisTurn = 2;
        im.quarvinUsed = true;
        im.militaryResources = 5;
        // The fields above were given nonzero or true values beforehand, so a zero or false
        // afterwards can come from this call alone.
        im.InitActionPhase();
        EXPECT_EQ(im.ulmaridMode, c.ulmaridAfter) << c.version;
        EXPECT_EQ(im.pandroApplicable, c.pandro);
        EXPECT_EQ(im.mirantheApplicable, c.miranthe);
        EXPECT_FALSE(im.civilHand[0]->newlyTaken);
        // The four counters went in as 2, 3, 4 and 2, a sum of 11, and one forgotten counter would
        // keep the sum above 0.
        EXPECT_EQ(im.extraMilitaryActions + im.militaryScience + im.haldeckUsed + im.techsPlayedThisTurn, 0);
        EXPECT_FALSE(im.tradeRoutesUsed || im.selivorusUsed || im.silkRoadUsed || im.tacticAdopted ||
                     im.leaderDiscarded);
        // Not the seat's to refresh here.
        EXPECT_TRUE(im.quarvinUsed);
        EXPECT_EQ(im.militaryResources, 5);
    }
}

// A save level holds one set of values and not a stack. The numbers below differ at every step, so
// the value that comes back shows which store it belongs to.
TEST(ImageState, EveryStoreOverwritesItsSaveLevel) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 2);
    im.blueBank = 5;
    // Nothing stored yet: a restore gives the initial zeros.
    im.RestoreFood();
    // The restore without a store has replaced the developed tokens and the bank of 5 by zeros. A
    // restore is therefore not harmless when nothing was saved: the store has to come first.
    EXPECT_EQ(im.GetSlot(0, 0).blueTokens, 0);
    EXPECT_EQ(im.blueBank, 0);
    im.GetSlot(0, 0).blueTokens = 2;
    im.blueBank = 5;
    // Saves 2 tokens on the farm and a bank of 5. These two numbers do not come back later,
    // because the next store replaces them.
    im.StoreFood();
    im.GetSlot(0, 0).blueTokens = 4;
    im.blueBank = 3;
    // A second store while the first is still outstanding overwrites it, unreported.
    im.StoreResourcesAndFood();
    // At this point the first level holds 4 and 3 from the second store, while the live values
    // become 6 and 1.
    im.GetSlot(0, 0).blueTokens = 6;
    im.blueBank = 1;
    {
        // The constructor saves 6 and 1 in the second level, and leaving the block restores them.
        // The braces are therefore part of the test: without them the restore would come too late
        // for the checks that follow.
        VURN::ScopedTokenSave second(im, VURN::ScopedTokenSave::SuperResourcesAndFood);
        // The second level is independent of the first.
        im.GetSlot(0, 0).blueTokens = 7;
        im.blueBank = 8;
    }
    // The 7 and 8 written inside the block are gone, and the first level has not been used yet.
    EXPECT_EQ(im.GetSlot(0, 0).blueTokens, 6);
    EXPECT_EQ(im.blueBank, 1);
    // StoreResourcesAndFood and StoreFood share the food part of the first level, so RestoreFood
    // brings back 4 and 3 from the combined store and not 2 and 5 from the first.
    im.RestoreFood();
    EXPECT_EQ(im.GetSlot(0, 0).blueTokens, 4);
    EXPECT_EQ(im.blueBank, 3);
    // Overwriting an outstanding save is not counted as a consistency failure, so callers get no
    // warning when they nest two stores of the same level.
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0);
    EXPECT_TRUE(world.session->GetConsistencyMessages().empty());
}

// A board filled by hand that answers the questions CopyState asks. Cards and places are set by
// the test, while the counts are fixed numbers, so each value found in the image can be traced to
// its source.
class FakeBoard : public VURN::SeatBoard {
public:
    // The two output numbers are written on both paths. A place without a card gives null with 0
    // workers and 0 tokens, so the caller does not go on with old values.
    VURN::Civil* GetTechCard(int type, int age, int& workers, int& blueTokens) const override {
        for (const Place& p : places) {
            // A card is found by its own type and age, so a test lists cards without giving slot
            // positions. With two cards of the same type and age the first one wins.
            if (p.card->GetTechType() == type && p.card->GetAge() == age) {
                workers = p.workers;
                blueTokens = p.tokens;
                return p.card;
            }
        }
        workers = blueTokens = 0;
        return nullptr;
    }
    // Type 0 alone has a card; the other special types answer null and stand for empty places.
    VURN::Civil* GetSpecTech(int type) const override { return type == 0 ? specialTech : nullptr; }
    VURN::Civil* GetGovernment() const override { return government; }
    VURN::Civil* GetLeader() const override { return leader; }
    // The 2 is reported even without a wonder. In the test it has to reappear as the number of
    // stages built, since a token on the wonder stands for a finished stage.
    VURN::Civil* GetUnfinishedWonder(int& blueTokens) const override {
        blueTokens = 2;
        return wonder;
    }
    std::vector<VURN::Civil*> GetFinishedWonders() const override { return finished; }
    int GetBlueTokensCount() const override { return 11; }
    int GetYellowTokensCount() const override { return 14; }
    int GetFreeWorkersCount() const override { return 1; }
    // The board shows no civil cards while the image holds one, which lets the test see whether
    // the hand is taken from the board.
    std::vector<VURN::Civil*> GetCivilHand() const override { return {}; }
    std::vector<VURN::Military*> GetMilitaryHand() const override { return {}; }
    std::vector<VURN::Military*> GetPacts() const override { return {}; }
    VURN::Military* GetTactic() const override { return nullptr; }

    struct Place {
        VURN::Civil* card;
        int workers, tokens;
    };
    std::vector<Place> places;
    // Null means that the place on the board is empty, so a test sets just what it needs.
    VURN::Civil *specialTech = nullptr, *government = nullptr, *leader = nullptr, *wonder = nullptr;
    std::vector<VURN::Civil*> finished;
};

TEST(ImageState, CopyStateRebuildsTheImageFromTheBoard) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // Puts a technology into the image that the board below does not have, to see that CopyState
    // also takes away what is gone and does not merely add what it finds.
    world.Develop(0, "IRON", 2, 2);
    // The mark has no counterpart on the board: none of its questions returns marked workers.
    im.GetSlot(1, 1).markedWorkers = 1;
    im.civilActionsSpent = 2;
    im.AddCivilToHand(world.Civ("RICH_LAND"), false, -1);
    FakeBoard board;
    board.places = {{world.Civ("AGRICULTURE"), 2, 4}, {world.Civ("BRONZE"), 1, 0}};
    board.specialTech = world.Civ("CARTOGRAPHY");
    board.government = world.Civ("DESPOTISM");
    board.leader = world.Civ("PANDRO");
    board.wonder = world.Civ("PYRAMIDS");
    board.finished = {world.Civ("SILK_ROAD"), world.Civ("COLOSSUS")};
    im.CopyState(board);
    EXPECT_TRUE(im.GetSlot(0, 0).developed);
    EXPECT_EQ(im.GetSlot(0, 0).workers, 2);
    EXPECT_EQ(im.GetSlot(0, 0).blueTokens, 4);
    // The iron mine is no longer on the board; its marks stay.
    EXPECT_FALSE(im.GetSlot(1, 1).developed);
    EXPECT_EQ(im.GetSlot(1, 1).workers, 0);
    EXPECT_EQ(im.GetSlot(1, 1).markedWorkers, 1);
    // Position 0 matches type 0, the one type for which the fake returns a card.
    EXPECT_EQ(im.specialTechs[0], board.specialTech);
    EXPECT_EQ(im.government, board.government);
    EXPECT_EQ(im.leader, board.leader);
    EXPECT_EQ(im.wonderUnderConstruction, board.wonder);
    EXPECT_EQ(im.wonderStagesBuilt, 2);
    // The lists are compared as a whole, so the order on the board must be kept too.
    EXPECT_EQ(im.finishedWonders, board.finished);
    // One sum covers the three counts, 26 in total.
    EXPECT_EQ(im.blueBank + im.yellowBank + im.freeWorkers, 11 + 14 + 1);
    // The 2 spent actions set before the call are cleared, so rebuilding also starts the count of
    // spent civil actions again.
    EXPECT_EQ(im.civilActionsSpent, 0);
    // The fake's civil hand is empty, yet RICH_LAND is still held: CopyState leaves the civil hand
    // as it was.
    EXPECT_EQ(im.civilHand.size(), 1u);
}

} // namespace
