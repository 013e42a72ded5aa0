// The seat's civil card operations on the rules image and the board
// together: the card row, the hand and the civil discard, technologies,
// leaders and wonders, each with its reverse.
#include "SeatCivilWorld.h"

#include "BraskCamera3D.h"
#include "VURNCardRow.h"
#include "VURNGameScene.h"
#include "VURNInvisibleDeck.h"

#include <functional>

using Brask::Ptr;
using SeatCivilTest::SeatCivilWorld;

namespace {

// Each search resumes one character after the last match, not after its end, so overlapping
// matches count separately: "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

VURN::InvisibleDeck& Discard(SeatCivilWorld& world) { return *world.scene->GetCivilDiscard(); }

// The cast is unchecked and relies on the discard holding only cards; a null top stays null. The
// raw pointer owns nothing, so the card has to be held elsewhere while it is used.
VURN::MyCard* Top(SeatCivilWorld& world) { return static_cast<VURN::MyCard*>(Discard(world).GetTopCard().get()); }

TEST(SeatCivilCards, AtTheChangeToAgeTwoOnlyTheCardTwoAgesOldLeavesTheHand) {
    SeatCivilWorld world;
    VURN::Civil* ageA = world.Civ("PYRAMIDS");
    world.GiveToHand(ageA);
    world.GiveToHand(world.Civ("IRRIGATION"));
    world.GiveToHand(world.Civ("CROP_ROTATION"));
    std::vector<Brask::String> texts;

    // Adds one message name to texts for each card dropped. Here that is the age A card alone; the
    // other two stay and keep their order.
    world.Seat().DoDiscardOldCivilCardsWhenChangingAge(2, texts);

    EXPECT_EQ((std::vector<std::string>{"IRRIGATION", "CROP_ROTATION"}), world.HandIds());
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(ageA->GetMsgName(), texts[0]);
    ASSERT_NE(nullptr, Top(world));
    EXPECT_EQ("PYRAMIDS", std::string(Top(world)->GetIdentifier().c_str()));
    const std::string item = " EOA_CC 1 " + std::to_string(ageA->GetStatId());
    // The two counts work together: the first shows that there is only one such entry in the log,
    // the second that it is the entry of the dropped card.
    EXPECT_EQ(1, Count(world.StatsLog(), " EOA_CC ")) << world.StatsLog();
    EXPECT_EQ(1, Count(world.StatsLog(), item)) << world.StatsLog();
    world.ExpectConsistent();
}

TEST(SeatCivilCards, ACardTakenFromTheRowGoesBackToItsSlot) {
    SeatCivilWorld world;
    VURN::CardRow& row = *world.scene->GetCardRow();
    VURN::Civil* civil = world.Civ("IRRIGATION");
    Ptr<VURN::CivilCard> card = world.PutInRow(civil, 2);

    // The result is the card's position in the hand, 0 because the hand was empty. It is kept
    // because the reverse operation below needs it to find the card.
    const int index = world.Seat().DoTakeCivilCard(2);

    EXPECT_EQ(0, index);
    // The row on the board and the row's image are separate records of the same slot, and both
    // have to be emptied.
    EXPECT_EQ(nullptr, row.GetCardBySlotIndex(2));
    EXPECT_EQ(nullptr, row.GetCardRowImage()->GetCivil(2));
    EXPECT_EQ(card.get(), world.Hand().GetCivilCardOnIndex(0));
    EXPECT_TRUE(card->IsNewlyTaken());
    EXPECT_EQ(VURN::MyCard::CSInHand, card->GetStatus());
    ASSERT_EQ(1u, world.Image().civilHand.size());
    // The mark is held twice, on the card and on the image's hand entry; the reverse has to clear
    // it from the card as well.
    EXPECT_TRUE(world.Image().civilHand[0]->newlyTaken);
    world.ExpectConsistent();

    world.Seat().DoReturnCivilCard(index, 2, civil);

    EXPECT_EQ(card.get(), row.GetCardBySlotIndex(2).get());
    EXPECT_EQ(civil, row.GetCardRowImage()->GetCivil(2));
    EXPECT_FALSE(card->IsNewlyTaken());
    EXPECT_EQ(VURN::MyCard::CSInCardRow, card->GetStatus());
    EXPECT_TRUE(world.HandIds().empty());
    world.ExpectConsistent();

    // An empty slot gives nothing and is no fault.
    EXPECT_EQ(0, world.Seat().DoTakeCivilCard(7));
    // An index of 0 is also what taking a first card returns, so only the empty hand shows that
    // nothing was taken.
    EXPECT_TRUE(world.HandIds().empty());
    EXPECT_EQ(0, world.Reports());
}

TEST(SeatCivilCards, ATechnologyGoesIntoPlayTiltedAndBackToItsPlaceInTheHand) {
    SeatCivilWorld world;
    world.GiveToHand(world.Civ("RICH_LAND"));
    VURN::Civil* irrigation = world.Civ("IRRIGATION");
    // The card goes between two others, so a return to the wrong end of the hand would change the
    // order checked below.
    Ptr<VURN::CivilCard> card = world.GiveToHand(irrigation);
    world.GiveToHand(world.Civ("CROP_ROTATION"));

    world.Seat().DoPlayTech(irrigation);

    EXPECT_EQ(card, world.Area().GetCardByCivil(irrigation));
    EXPECT_EQ(VURN::MyCard::CSInPlay, card->GetStatus());
    EXPECT_TRUE(world.Image().GetTechSlotForTech(irrigation)->developed);
    EXPECT_EQ((std::vector<std::string>{"RICH_LAND", "CROP_ROTATION"}), world.HandIds());
    auto* camera = static_cast<Brask::Camera3D*>(card->GetCamera());
    ASSERT_NE(nullptr, camera);
    // A card in play is tilted like the seat's 3D view; a card in the hand has an angle of 0,
    // which is checked after the return.
    EXPECT_FLOAT_EQ(world.Seat().Get3DCam()->logical.theta, camera->logical.theta);
    world.ExpectConsistent();

    // Position 1 puts the card back between RICH_LAND and CROP_ROTATION rather than at the end.
    world.Seat().DoReturnTechToHand(irrigation, 1);

    EXPECT_EQ(nullptr, world.Area().GetCardByCivil(irrigation));
    EXPECT_FALSE(world.Image().GetTechSlotForTech(irrigation)->developed);
    EXPECT_EQ((std::vector<std::string>{"RICH_LAND", "IRRIGATION", "CROP_ROTATION"}), world.HandIds());
    // This reads the camera fetched while the card was in play, so the check relies on the card
    // keeping the same camera object on its way back to the hand.
    EXPECT_FLOAT_EQ(0, camera->logical.theta);
    world.ExpectConsistent();

    // Out of play onto the civil discard, and back.
    world.Seat().DoPlayTech(irrigation);
    // Removal hands back the card that was in play and also lays it on top of the discard, where
    // the reverse expects to find it.
    EXPECT_EQ(card, world.Seat().DoRemoveTechFromPlay(irrigation, true));
    EXPECT_EQ(card.get(), Top(world));
    EXPECT_FALSE(world.Image().GetTechSlotForTech(irrigation)->developed);
    world.Seat().DoReturnTechToPlay(irrigation);
    EXPECT_EQ(0, Discard(world).GetDeckSize());
    EXPECT_EQ(card, world.Area().GetCardByCivil(irrigation));
    world.ExpectConsistent();
}

TEST(SeatCivilCards, PlayingAndUndoingALeaderTwiceLeavesTheLeadersEverInPlayAsTheyWere) {
    SeatCivilWorld world;
    VURN::Civil* leader = world.Civ("MENISTRAL");
    Ptr<VURN::CivilCard> card = world.GiveToHand(leader);
    // The second round starts from whatever the first undo left behind, so a leftover on the
    // board, in the image or in the list of past leaders would show.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        world.Seat().DoPlayLeader(card.get());
        EXPECT_EQ(card, world.Area().GetLeader());
        EXPECT_EQ(leader, world.Image().leader);
        EXPECT_TRUE(world.Seat().HadOnceALeader("MENISTRAL"));
        world.ExpectConsistent();

        world.Seat().DoReturnLeaderToHand(0);
        EXPECT_EQ(nullptr, world.Area().GetLeader());
        EXPECT_EQ(nullptr, world.Image().leader);
        EXPECT_EQ((std::vector<std::string>{"MENISTRAL"}), world.HandIds());
        // Clearing the current leader is not enough: the undo also has to strike the name from the
        // leaders the seat once had, as if the card had never been played.
        EXPECT_FALSE(world.Seat().HadOnceALeader("MENISTRAL"));
        world.ExpectConsistent();
    }
}

TEST(SeatCivilCards, TheSciencePrizeLeaderLeavesItsMedalOnlyUnderTheRulesThatHadIt) {
    // These two versions sit on either side of the rule change: 285 is the last with the medal,
    // 286 the first without it.
    for (int version : {285, 286}) {
        SCOPED_TRACE(version);
        SeatCivilWorld world(version);
        Ptr<VURN::CivilCard> card = world.GiveToHand(world.Civ("VORNESK"));
        world.Seat().DoPlayLeader(card.get());

        world.Seat().DoRemoveLeaderFromPlay();

        // Comparing two truth values checks both directions: under 285 the medal has to be this
        // card, under 286 it must not be. The card lies on the discard in both cases.
        EXPECT_EQ(version <= 285, world.scene->GetVorneskMedalCard() == card.get());
        EXPECT_EQ(card.get(), Top(world));
        EXPECT_EQ(nullptr, world.Image().leader);
        world.Seat().DoReturnLeaderToPlay();
        EXPECT_EQ(card, world.Area().GetLeader());
        EXPECT_EQ(card->GetCivil(), world.Image().leader);
        EXPECT_EQ(0, Discard(world).GetDeckSize());
        world.ExpectConsistent();
    }
    // Leaving for the medal keeps the card off the discard; coming back takes it off the medal.
    SeatCivilWorld world;
    Ptr<VURN::CivilCard> card = world.GiveToHand(world.Civ("VORNESK"));
    world.Seat().DoPlayLeader(card.get());
    // This way of leaving is separate from DoRemoveLeaderFromPlay and has its own reverse: the
    // card becomes the medal and never reaches the discard.
    world.Seat().DoLeaveVornesk();
    EXPECT_EQ(card.get(), world.scene->GetVorneskMedalCard());
    EXPECT_EQ(0, Discard(world).GetDeckSize());
    world.Seat().DoReturnVorneskToPlay();
    EXPECT_EQ(nullptr, world.scene->GetVorneskMedalCard());
    EXPECT_EQ(card, world.Area().GetLeader());
    world.ExpectConsistent();
}

TEST(SeatCivilCards, AFinishedLouvreKeepsItsTokensAndGivesOnePerUse) {
    struct Case {
        const char* wonder;
        int leftOnCard;
    };
    // Both wonders get three tokens, so the bank first drops by 3. Finishing PYRAMIDS brings all 3
    // back, while LOUVRE keeps them and the bank stays 3 lower.
    for (const Case& c : {Case{"LOUVRE", 3}, Case{"PYRAMIDS", 0}}) {
        SCOPED_TRACE(c.wonder);
        SeatCivilWorld world;
        world.PutInRow(world.Civ(c.wonder), 0);
        world.Seat().DoStartWonder(0);
        Ptr<VURN::CivilCard> wonder = world.Area().GetUnfinishedWonder();
        ASSERT_TRUE(wonder);
        // Read before the stages are built, so both later comparisons measure from the same full
        // bank.
        const int bank = world.Banks().GetBlueTokensCount();
        world.Seat().DoBuildWonderPhases(3);
        EXPECT_EQ(bank - 3, world.Banks().GetBlueTokensCount());
        world.ExpectConsistent();

        world.Seat().DoFinishWonder();

        EXPECT_EQ(c.leftOnCard, wonder->GetBlueTokensCount());
        EXPECT_EQ(bank - c.leftOnCard, world.Banks().GetBlueTokensCount());
        EXPECT_EQ(nullptr, world.Area().GetUnfinishedWonder());
        world.ExpectConsistent();
    }
    SeatCivilWorld world;
    world.PutInRow(world.Civ("LOUVRE"), 0);
    world.Seat().DoStartWonder(0);
    Ptr<VURN::CivilCard> louvre = world.Area().GetUnfinishedWonder();
    world.Seat().DoBuildWonderPhases(3);
    world.Seat().DoFinishWonder();
    // Read after finishing, when the three tokens already lie on the card; from here on only the
    // uses move tokens.
    const int bank = world.Banks().GetBlueTokensCount();
    // Each use moves one token from the card to the bank: the first leaves 2 and the bank one
    // higher, the second leaves 1 and the bank two higher. The image's own count has to follow.
    for (int use = 1; use <= 2; ++use) {
        world.Seat().DoUseLouvre();
        EXPECT_EQ(3 - use, louvre->GetBlueTokensCount());
        EXPECT_EQ(bank + use, world.Banks().GetBlueTokensCount());
        EXPECT_EQ(3 - use, world.Image().louvreTokens);
        world.ExpectConsistent();
    }
    // Takes back only the latest of the two uses, so the count goes from 1 to 2 and not to the
    // full 3.
    world.Seat().UndoUseLouvre();
    EXPECT_EQ(2, louvre->GetBlueTokensCount());
    EXPECT_EQ(2, world.Image().louvreTokens);
    world.ExpectConsistent();
}

TEST(SeatCivilCards, AnUnfinishedWonderReturnsItsStageTokensAsItsRulesVersionSays) {
    struct Case {
        int version;
        int returned;
    };
    // The rule changes between 278 and 279. Five tokens are placed each time; from 279 on all 5
    // return to the bank, under 278 only 3 do.
    for (const Case& c : {Case{279, 5}, Case{300, 5}, Case{278, 3}}) {
        SCOPED_TRACE(c.version);
        SeatCivilWorld world(c.version);
        world.PutInRow(world.Civ("PYRAMIDS"), 4);
        world.Seat().DoStartWonder(4);
        Ptr<VURN::CivilCard> wonder = world.Area().GetUnfinishedWonder();
        world.Seat().DoBuildWonderPhases(5);
        // Taken after the five tokens have left for the wonder, so the difference below is exactly
        // what the discarding gives back.
        const int bank = world.Banks().GetBlueTokensCount();

        world.Seat().DoDiscardUnfinishedWonder();

        EXPECT_EQ(bank + c.returned, world.Banks().GetBlueTokensCount());
        // Board and image each count the bank, and they have to agree even when only some of the
        // tokens come back.
        EXPECT_EQ(world.Banks().GetBlueTokensCount(), world.Image().blueBank);
        EXPECT_EQ(nullptr, world.Area().GetUnfinishedWonder());
        EXPECT_EQ(nullptr, world.Image().wonderUnderConstruction);
        EXPECT_EQ(wonder.get(), Top(world));
        // The reverse is told how many stages to restore and takes that many tokens from the bank:
        // 5 came back and 5 leave again, which gives the count from before the discarding. It is
        // tried only where all five were returned.
        if (c.returned == 5) {
            world.Seat().UndoDiscardUnfinishedWonder(5);
            EXPECT_EQ(wonder, world.Area().GetUnfinishedWonder());
            EXPECT_EQ(5, wonder->GetBlueTokensCount());
            EXPECT_EQ(5, world.Image().wonderStagesBuilt);
            EXPECT_EQ(bank, world.Banks().GetBlueTokensCount());
        }
        world.ExpectConsistent();
    }
}

TEST(SeatCivilCards, AWonderFromTheHandOrTheRowGoesBackWhereItCameFrom) {
    SeatCivilWorld world;
    VURN::Civil* pyramids = world.Civ("PYRAMIDS");
    Ptr<VURN::CivilCard> card = world.GiveToHand(pyramids);
    // Starting from the hand and starting from the row are separate operations, each with its own
    // reverse, because the card has to return to a different place.
    world.Seat().DoStartWonderFromHand(pyramids, 0);
    EXPECT_EQ(card, world.Area().GetUnfinishedWonder());
    EXPECT_EQ(pyramids, world.Image().wonderUnderConstruction);
    EXPECT_TRUE(world.HandIds().empty());
    world.ExpectConsistent();
    world.Seat().DoReturnWonderToHand(pyramids, 0);
    EXPECT_EQ((std::vector<std::string>{"PYRAMIDS"}), world.HandIds());
    EXPECT_EQ(nullptr, world.Image().wonderUnderConstruction);
    world.ExpectConsistent();

    VURN::Civil* colossus = world.Civ("COLOSSUS");
    Ptr<VURN::CivilCard> fromRow = world.PutInRow(colossus, 6);
    world.Seat().DoStartWonder(6);
    EXPECT_EQ(fromRow, world.Area().GetUnfinishedWonder());
    // Starting the wonder must also clear the slot in the row's image; otherwise the rules would
    // still offer a card that the board no longer shows.
    EXPECT_EQ(nullptr, world.scene->GetCardRow()->GetCardRowImage()->GetCivil(6));
    world.Seat().DoReturnWonder(6, colossus);
    EXPECT_EQ(fromRow, world.scene->GetCardRow()->GetCardBySlotIndex(6));
    EXPECT_EQ(colossus, world.scene->GetCardRow()->GetCardRowImage()->GetCivil(6));
    EXPECT_EQ(VURN::MyCard::CSInCardRow, fromRow->GetStatus());
    world.ExpectConsistent();
}

TEST(SeatCivilCards, AnotherCardOnTopOfTheCivilDiscardStaysThereAndIsReported) {
    struct Case {
        const char* name;
        std::function<void(SeatCivilWorld&)> reverse;
    };
    // Each of these operations takes a card back from the top of the discard, and none of them is
    // meant for the RICH_LAND card that will lie there.
    const Case cases[] = {
        {"technology", [](SeatCivilWorld& w) { w.Seat().DoReturnTechToPlay(w.Civ("IRRIGATION")); }},
        {"leader", [](SeatCivilWorld& w) { w.Seat().DoReturnLeaderToPlay(); }},
        {"wonder", [](SeatCivilWorld& w) { w.Seat().UndoDiscardUnfinishedWonder(2); }},
        {"hand card", [](SeatCivilWorld& w) { w.Seat().DoReturnCivilCardFromDiscardToHand(0, w.Civ("IRRIGATION")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatCivilWorld world;
        Ptr<VURN::CivilCard> other = world.Card(world.Civ("RICH_LAND"));
        Discard(world).AddCardToDeck(other.get(), true);
        // The number of cards in play is compared with its starting value, so the test does not
        // depend on what a new seat begins with.
        const size_t tableau = world.Area().GetCivilCards().size();

        c.reverse(world);

        EXPECT_EQ(1, Discard(world).GetDeckSize());
        EXPECT_EQ(other.get(), Top(world));
        // One failed operation gives exactly one report, so a fault must not be reported again
        // further down the same call.
        EXPECT_EQ(1, world.Reports());
        EXPECT_EQ(tableau, world.Area().GetCivilCards().size());
        EXPECT_TRUE(world.HandIds().empty());
        // The hand is checked on the board and in the image, because an operation that gives up
        // halfway could have changed just one of them.
        EXPECT_TRUE(world.ImageHandIds().empty());
        EXPECT_EQ(nullptr, world.Image().leader);
        EXPECT_EQ(nullptr, world.Image().wonderUnderConstruction);
    }
}

TEST(SeatCivilCards, AMissingCardSlotOrTokenIsReportedAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(SeatCivilWorld&)> operation;
    };
    // What counts as a fault depends on the operation. Taking a card from an empty slot inside the
    // row is silent, as tested above, but starting a wonder from one is reported, and so is slot
    // 13, which lies outside the row.
    const Case cases[] = {
        {"leader without a card", [](SeatCivilWorld& w) { w.Seat().DoPlayLeader(nullptr); }},
        {"leader not in the hand",
         [](SeatCivilWorld& w) { w.Seat().DoPlayLeader(w.Card(w.Civ("MENISTRAL")).get()); }},
        {"return to an empty hand", [](SeatCivilWorld& w) { w.Seat().DoReturnCivilCard(3, 1, w.Civ("IRRIGATION")); }},
        {"wonder from an empty slot", [](SeatCivilWorld& w) { w.Seat().DoStartWonder(4); }},
        {"slot out of the row", [](SeatCivilWorld& w) { w.Seat().DoTakeCivilCard(13); }},
        {"no wonder to finish", [](SeatCivilWorld& w) { w.Seat().DoFinishWonder(); }},
        {"no wonder to build", [](SeatCivilWorld& w) { w.Seat().DoBuildWonderPhases(2); }},
        {"no leader to remove", [](SeatCivilWorld& w) { w.Seat().DoRemoveLeaderFromPlay(); }},
        {"no LOUVRE", [](SeatCivilWorld& w) { w.Seat().DoUseLouvre(); }},
        {"no medal", [](SeatCivilWorld& w) { w.Seat().DoReturnVorneskToPlay(); }},
        {"technology not in the hand", [](SeatCivilWorld& w) { w.Seat().DoPlayTech(w.Civ("IRRIGATION")); }},
        {"technology not in play",
         [](SeatCivilWorld& w) { EXPECT_EQ(nullptr, w.Seat().DoRemoveTechFromPlay(w.Civ("IRRIGATION"), true)); }},
        {"technology to return not in play", [](SeatCivilWorld& w) { w.Seat().DoReturnTechToHand(w.Civ("IRRIGATION"), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case starts the report count afresh and keeps one operation's
        // effects away from the next.
        SeatCivilWorld world;
        // One starting value serves for both checks below, since the image and the board begin
        // with the same number of blue tokens.
        const int bank = world.Image().blueBank;
        const size_t tableau = world.Area().GetCivilCards().size();

        c.operation(world);

        EXPECT_EQ(1, world.Reports());
        EXPECT_EQ(bank, world.Image().blueBank);
        EXPECT_EQ(bank, world.Banks().GetBlueTokensCount());
        EXPECT_EQ(tableau, world.Area().GetCivilCards().size());
        EXPECT_TRUE(world.ImageHandIds().empty());
        EXPECT_EQ(nullptr, world.Image().leader);
        EXPECT_EQ(nullptr, world.Image().wonderUnderConstruction);
    }
}

TEST(SeatCivilCards, WhileTheExecutorKeepsTheRulesTheOperationsMoveOnlyTheBoard) {
    SeatCivilWorld world;
    VURN::Civil* irrigation = world.Civ("IRRIGATION");
    Ptr<VURN::CivilCard> card = world.GiveToHand(irrigation);
    {
        // The mode lasts as long as this object lives, so the enclosing block decides which
        // operations leave the rules image alone. Any call that has to move only the board belongs
        // inside the block.
        VURN::Player::BoardOnly scope(world.Seat());
        EXPECT_TRUE(world.Seat().IsBoardOnly());
        world.Seat().DoPlayTech(irrigation);
    }
    // The end of the block has switched the mode off without an explicit call.
    EXPECT_FALSE(world.Seat().IsBoardOnly());
    EXPECT_EQ(card, world.Area().GetCardByCivil(irrigation));
    // The card is in play on the board, while the image still has it undeveloped and in the hand.
    // The two differ on purpose here, so the usual consistency check would not fit.
    EXPECT_FALSE(world.Image().GetTechSlotForTech(irrigation)->developed);
    EXPECT_EQ((std::vector<std::string>{"IRRIGATION"}), world.ImageHandIds());
}

} // namespace
