// Atomic changes whose effect on a seat is more than a round trip: draws
// that stay drawn, a played political card that an undo keeps, the reveal
// log's round line, achievement objectives held by the provider and the
// olympic games token on the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORAchievements.h"
#include "QORLog.h"
#include "SeatCivilWorld.h"
#include "VURNGameScene.h"
#include "VURNMilitaryCard.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Transaction;

namespace {

using World = SeatCivilTest::SeatCivilWorld;

// Builds a transaction through the callback, performs it on the given seat and hands it back. The
// callback has finished before the seat starts, so whatever it looks up in the world is read in
// the state before the change.
Ptr<Transaction> Perform(World& w, const std::function<void(Transaction&)>& build, int seat = 0) {
    Ptr<Transaction> t(new Transaction());
    build(*t);
    w.Seat(seat).PerformTransaction(t.get());
    return t;
}

VURN::Military* Mil(World& w, const char* id) { return w.loader->TouchCertainMilitary(Brask::String(id)); }

// Puts the leader in the hand and plays it from place 0, so the seat's civil hand must be empty
// beforehand. Clearing the history afterwards leaves a test's own transaction as the one its undo
// reaches.
void PlayLeader(World& w, const char* id, int seat) {
    w.GiveToHand(w.Civ(id), seat);
    Perform(w, [&](Transaction& t) { t.AddPlayLeader(w.Civ(id), 0); }, seat);
    w.Seat(seat).ClearTransactionsForUndoRedo();
}

// Copies the texts out in log order, so a list taken now can still be compared after an undo has
// removed entries from the log.
std::vector<std::string> Entries(const QOR::Log& log) {
    std::vector<std::string> texts;
    for (const auto& entry : log.entries)
        texts.push_back(entry->text.c_str());
    return texts;
}

TEST(SeatAtomicEffects, DrawnMilitaryCardsStayDrawnWhenTheDrawIsUndone) {
    World w;
    VURN::Deck* deck = w.scene->GetActMilitaryDeck();
    ASSERT_NE(deck, nullptr);
    for (const char* id : {"RAID_1", "RATS", "LEGION"})
        deck->AddCardToDeck(w.loader->CreateMilitaryCard(Mil(w, id)).get(), false);

    Perform(w, [](Transaction& t) { t.AddDrawMilitaryCards(2); });
    ASSERT_EQ(w.Hand(0).GetMilitaryCardsCount(), 2);
    EXPECT_EQ(w.Image(0).militaryHand.size(), 2u);

    // What was drawn was seen: the reverse of a draw changes nothing.
    w.Seat(0).UndoLastTransaction();
    EXPECT_EQ(w.Hand(0).GetMilitaryCardsCount(), 2);
    EXPECT_EQ(w.Image(0).militaryHand.size(), 2u);
    // Three cards went into the deck and two were drawn, so one is left. Had the undo put the
    // drawn ones back, the deck would count 3 and the hand 0.
    EXPECT_EQ(deck->GetCards().size(), 1u);
    w.ExpectConsistent(0);
}

TEST(SeatAtomicEffects, APoliticalCardUndoneStaysPlayedAndKnownToTheFutureEventsLeader) {
    World w;
    PlayLeader(w, "KALVIRANDUS", 1);
    Ptr<VURN::MilitaryCard> raid = w.loader->CreateMilitaryCard(Mil(w, "RAID_1"));
    // The hand on the board and the hand in the image are filled separately; with one left out,
    // the two would disagree before the card is even played.
    w.Hand(0).AddMilitaryCard(raid.get());
    w.Image(0).AddMilToHand(raid->GetMilitary(), -1);

    Perform(w, [&](Transaction& t) { t.AddSetPlayedPolitic(raid->GetMilitary(), 0); });
    // Compares the card object, not its identifier: the seat must hold the very card that lay in
    // the hand, not another one made for "RAID_1".
    EXPECT_EQ(w.Seat(0).GetPlayedPoliticalCard(), raid.get());
    ASSERT_EQ(w.Seat(1).GetKalvirandusList().size(), 1u);
    EXPECT_TRUE(w.Seat(0).GetKalvirandusList().empty()) << "the player's own card is no future event to him";

    w.Seat(0).UndoLastTransaction();
    EXPECT_EQ(w.Seat(0).GetPlayedPoliticalCard(), raid.get());
    // Still exactly one entry: the undo neither strikes the card off seat 1's list nor adds it a
    // second time.
    ASSERT_EQ(w.Seat(1).GetKalvirandusList().size(), 1u);
    EXPECT_EQ(w.Seat(1).GetKalvirandusList()[0].get(), raid.get());
    w.ExpectConsistent(0);
}

TEST(SeatAtomicEffects, AnUndoneRevealLogEntryGivesTheNextEntryOfTheRoundItsRoundLine) {
    World w;
    w.session->SetRound(3);
    VURN::Player& seat = w.Seat(0);
    seat.CreateZorrickLog();
    const QOR::Log& log = *seat.GetZorrickLog();

    // The first entry of the round goes under the round's line; undone, both go.
    Perform(w, [](Transaction& t) { t.LogZorrickMsg("first"); });
    // One message makes two entries, the round's line at 0 and "first" at 1. The line's text is
    // read from the log itself, so the later checks do not depend on its wording.
    ASSERT_EQ(log.entries.size(), 2u);
    const std::string roundLine = Entries(log)[0];
    seat.UndoLastTransaction();
    EXPECT_TRUE(log.entries.empty());
    // At 0 the round counts as unmarked again. Had the mark stayed at 3, "second" would be logged
    // without a round line above it.
    EXPECT_EQ(seat.GetZorrickLastMarkedRound(), 0);

    Perform(w, [](Transaction& t) { t.LogZorrickMsg("second"); });
    EXPECT_EQ(Entries(log), (std::vector<std::string>{roundLine, "second"}));

    // An undone later entry of the round leaves the round's line to the earlier one.
    Perform(w, [](Transaction& t) { t.LogZorrickMsgIndented("third"); });
    seat.UndoLastTransaction();
    // "third" did not bring the round's line, so its undo must leave the mark at 3. Otherwise
    // "fourth" would come with a second line for the same round.
    EXPECT_EQ(seat.GetZorrickLastMarkedRound(), 3);
    Perform(w, [](Transaction& t) { t.LogZorrickMsg("fourth"); });
    EXPECT_EQ(Entries(log), (std::vector<std::string>{roundLine, "second", "fourth"}));
    EXPECT_EQ(w.Reports(), 0);
}

TEST(SeatAtomicEffects, AchievementObjectivesAreHeldByTheProviderAndUndoneThere) {
    World w;
    Ptr<QOR::Achievements> achievements(new QOR::Achievements());
    w.game->AddDataProvider(achievements.get());

    // Both objectives sit in one transaction, so the single undo below has to clear both and the
    // single redo has to restore both.
    Perform(w, [](Transaction& t) {
        t.AddAchievement("ach_count", "", 2);
        t.AddAchievement("ach_named", "ROME", 1);
    });
    EXPECT_EQ(achievements->GetStoredObjectives("ach_count"), 2);
    EXPECT_EQ(achievements->GetStoredObjectives("ach_named", "ROME"), 1);
    EXPECT_EQ(achievements->GetStoredObjectives("ach_named"), 0) << "a named objective is kept under its name";

    w.Seat(0).UndoLastTransaction();
    EXPECT_EQ(achievements->GetStoredObjectives("ach_count"), 0);
    EXPECT_EQ(achievements->GetStoredObjectives("ach_named", "ROME"), 0);
    w.Seat(0).RedoTransaction();
    EXPECT_EQ(achievements->GetStoredObjectives("ach_count"), 2);
    EXPECT_EQ(achievements->GetStoredObjectives("ach_named", "ROME"), 1);
    w.game->EraseDataProvider(achievements.get());
}

TEST(SeatAtomicEffects, TheOlympicGamesTokenShowsWhileTheGamesAreOn) {
    World w;
    VURN::GameScene& scene = *w.scene;
    // The token stands beside the ratings strip, which the board makes first.
    scene.CreatePlayersOverview();
    scene.ShowOlympicGamesIcon(false);
    EXPECT_EQ(scene.GetOlympicGamesIcon(), nullptr) << "hiding before any showing makes nothing";
    PlayLeader(w, "VITRAMOND", 0);

    Perform(w, [](Transaction& t) { t.AddUsedVitramond(); });
    // Asserted rather than expected, because the token is dereferenced just below.
    ASSERT_TRUE(scene.IsOlympicGamesIconShown());
    QOR::Area* token = scene.GetOlympicGamesIcon();
    EXPECT_EQ(token->GetWidth(), 70);
    EXPECT_EQ(token->GetHeight(), 70);

    w.Seat(0).UndoLastTransaction();
    EXPECT_FALSE(scene.IsOlympicGamesIconShown());
    EXPECT_EQ(scene.GetOlympicGamesIcon(), token) << "the token is kept for a later showing";
    w.Seat(0).RedoTransaction();
    EXPECT_TRUE(scene.IsOlympicGamesIconShown());
    // Drops the history but leaves the games on, which is the starting state the next transaction
    // needs.
    w.Seat(0).ClearTransactionsForUndoRedo();

    // Games already on before the change stay on when it is undone.
    Perform(w, [](Transaction& t) { t.AddUsedVitramond(); });
    w.Seat(0).UndoLastTransaction();
    EXPECT_TRUE(w.Image(0).vitramondActive);
    EXPECT_TRUE(scene.IsOlympicGamesIconShown());
    w.ExpectConsistent(0);
}

// Improving a tactic reaches the other seats that use that very card, not
// a seat using another card of the same tactic; an undo takes both back.
TEST(SeatAtomicEffects, AnImprovedTacticReachesOnlyTheSeatsUsingThatCard) {
    // The two rows differ in which card seat 0 uses. With its own card, seat 1 on the common one
    // stays unimproved; with the common card, both seats share it and both improve.
    struct Case {
        const char* name;
        bool ownCard; // seat 0 plays its own card rather than the common one
        bool otherImproved;
    };
    for (const Case& c : {Case{"own card", true, false}, Case{"common card", false, true}}) {
        SCOPED_TRACE(c.name);
        World w;
        VURN::Military* legion = Mil(w, "LEGION");
        w.session->PutTacticCardToCommonPool(w.loader->CreateMilitaryCard(legion));
        Perform(w, [&](Transaction& t) { t.AddAdoptTactic(legion, false, false); }, 1);
        if (c.ownCard) {
            Ptr<VURN::MilitaryCard> own = w.loader->CreateMilitaryCard(legion);
            w.Hand(0).AddMilitaryCard(own.get());
            w.Image(0).AddMilToHand(legion, -1);
            Perform(w, [&](Transaction& t) {
                t.AddPlayTactic(legion, 0);
                t.AddAdoptTactic(legion, true, false);
            });
        } else {
            Perform(w, [&](Transaction& t) { t.AddAdoptTactic(legion, false, false); });
        }
        w.Seat(0).ClearTransactionsForUndoRedo();
        // Both images name the same tactic in either case, so the image's tactic alone cannot tell
        // the cards apart. What differs is the card each seat holds.
        ASSERT_EQ(w.Image(0).tactic, legion);
        ASSERT_EQ(w.Image(1).tactic, legion);

        Perform(w, [](Transaction& t) { t.AddSimpleAction(VURN::Atomic::AImproveTactic); });
        EXPECT_TRUE(w.Image(0).tacticImproved);
        EXPECT_EQ(w.Image(1).tacticImproved, c.otherImproved);
        ASSERT_NE(w.Seat(1).GetTactic(), nullptr);
        EXPECT_EQ(w.Seat(1).GetTactic()->IsImproved(), c.otherImproved);
        w.Seat(0).UndoLastTransaction();
        EXPECT_FALSE(w.Image(0).tacticImproved);
        // The undo runs on seat 0 alone, yet it must also take the mark off seat 1 when the common
        // card was improved.
        EXPECT_FALSE(w.Image(1).tacticImproved);
        w.ExpectConsistent(0);
        w.ExpectConsistent(1);
    }
}

} // namespace
