// What a seat knows of the military cards and the coming events, and its
// small records: the sure next event, the unseen and known-discard lists,
// the colonies achievement and the order of resignation.
#include "SeatMilitaryWorld.h"

#include "QORAchievements.h"
#include "VURNAvatar.h"
#include "VURNEventBoard.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"

namespace SeatMilitaryTest {
namespace {

// Certainty comes either from preparing the top event while no other current event shares its age,
// or from the leader's look. RATS and PESTILENCE are of one age, so having prepared PESTILENCE
// does not tell the seat which of the two is next. With ICONOCLASM on top, alone in its age,
// having prepared it is enough, whoever prepared the two below.
TEST(SeatKnowledge, SureEventNeedsTheOnlyEventOfItsAgeOrTheLeadersLook) {
    struct Case {
        const char* name;
        Ids current;     // bottom first, the last is evaluated next
        bool prepareTop; // the seat prepared the top event
        bool look;       // "SAVETTE_OF_VELLOR" looked at the next event
        bool sure;
    };
    const Case cases[] = {
        {"two of one age, one mine", {"RATS", "PESTILENCE"}, true, false, false},
        {"the only one of its age, older ones not mine", {"RATS", "PESTILENCE", "ICONOCLASM"}, true, false, true},
        {"the only one of its age, not mine", {"RATS", "ICONOCLASM"}, false, false, false},
        {"not mine, but the leader looked", {"RATS", "PESTILENCE"}, false, true, true},
        {"no current event", {}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatMilitaryWorld w;
        // The stack keeps the listed order, so back() is the event evaluated next. The row without
        // events must keep both prepareTop and sure false, because back() on an empty vector is
        // undefined.
        auto events = w.Stack(w.scene->GetEventBoard()->GetCurrentEvents(), c.current);
        if (c.prepareTop)
            w.A().AddToMyMilEventsInPreparedDecks(events.back());
        if (c.look) {
            // The row for the look sets both the leader in the rules image and the flag for the
            // event seen, while the prepared list stays empty, so the answer cannot come from
            // preparation.
            w.A().GetPlayerImage()->leader = w.Civ("SAVETTE_OF_VELLOR");
            w.A().GetPlayerImage()->savetteEventKnown = true;
        }
        Ptr<VURN::MilitaryCard> sure = w.A().GetSureEvent();
        EXPECT_EQ(sure.get(), c.sure ? events.back().get() : nullptr);
        EXPECT_EQ(w.B().GetSureEvent(), nullptr) << "the other seat knows nothing";
    }
}

// The Kalvirandus list is kept apart from the prepared events. An event entered there answers only
// GetSureEventKalvirandus and adds nothing to KnowledgeOfEvent, which would otherwise count it as
// prepared.
TEST(SeatKnowledge, RevealedFutureEventsMakeTheKalvirandusSureEvent) {
    SeatMilitaryWorld w;
    auto events = w.Stack(w.scene->GetEventBoard()->GetCurrentEvents(), {"RATS", "ICONOCLASM"});
    w.A().AddToKalvirandusList(events.back());
    EXPECT_EQ(w.A().GetSureEventKalvirandus().get(), events.back().get());
    EXPECT_EQ(w.A().GetSureEvent(), nullptr) << "a revealed event is not a prepared one";
    EXPECT_EQ(w.A().KnowledgeOfEvent(events.back()->GetMilitary()), 0);
}

TEST(SeatKnowledge, PreparedEventsGiveTheKnowledgeAndTheLastPrepared) {
    SeatMilitaryWorld w;
    // Two cards of the same event tell the two kinds of comparison apart: knowledge is asked by
    // the event's definition, while removal goes by the card object.
    Ptr<VURN::MilitaryCard> rats = w.MilCard("RATS");
    Ptr<VURN::MilitaryCard> otherRats = w.MilCard("RATS");
    EXPECT_EQ(w.A().GetMyLastPreparedEvent(), nullptr);
    w.A().AddToMyMilEventsInPreparedDecks(rats);
    w.A().AddToMyMilEventsInPreparedDecks(w.MilCard("PESTILENCE"));
    EXPECT_EQ(w.A().KnowledgeOfEvent(w.Mil("RATS")), 1);
    EXPECT_EQ(w.A().KnowledgeOfEvent(w.Mil("BARBARIANS")), 0);
    EXPECT_EQ(w.A().GetMyLastPreparedEvent(), w.Mil("PESTILENCE"));

    // Only that very card leaves the list.
    w.A().RemoveFromMyMilEventsInPreparedDecks(otherRats);
    // Still two entries: otherRats was never added, and its shared definition with the listed card
    // must not be enough to remove that one.
    EXPECT_EQ(w.A().GetMyMilEventsInPreparedDecks().size(), 2u);
    w.A().RemoveFromMyMilEventsInPreparedDecks(rats);
    EXPECT_EQ(w.IdsOf(w.A().GetMyMilEventsInPreparedDecks()), Ids{"PESTILENCE"});
    EXPECT_FALSE(w.A().IsMyPreparedEvent(w.Mil("RATS")));
}

// What the statistics record of a seat's knowledge of an event: 1 for an
// event it prepared, 2 for the event it knows in advance, both added.
TEST(SeatKnowledge, KnowledgeAddsAPreparedEventAndTheEventKnownInAdvance) {
    struct Case {
        bool prepared;
        const char* known; // the event the seat knows in advance, or none
        int knowledge;
    };
    // The parts add up per event asked about, here RATS: prepared and known gives 1 + 2 = 3.
    // Knowing PESTILENCE in advance adds nothing for RATS, so the last row stays at 1.
    const Case cases[] = {
        {false, nullptr, 0}, {true, nullptr, 1}, {false, "RATS", 2}, {true, "RATS", 3}, {true, "PESTILENCE", 1},
    };
    for (const Case& c : cases) {
        // The null of a row without a known event is replaced by a word, since appending a null
        // pointer to a std::string is undefined.
        SCOPED_TRACE(std::string(c.prepared ? "prepared" : "not prepared") + ", known: " + (c.known ? c.known : "none"));
        SeatMilitaryWorld w;
        if (c.prepared)
            w.A().AddToMyMilEventsInPreparedDecks(w.MilCard("RATS"));
        if (c.known)
            w.A().SetKnownEvent(w.Mil(c.known));
        EXPECT_EQ(w.A().KnowledgeOfEvent(w.Mil("RATS")), c.knowledge);
        EXPECT_EQ(w.B().KnowledgeOfEvent(w.Mil("RATS")), 0) << "the other seat knows nothing";
    }
}

TEST(SeatKnowledge, UnseenAndKnownDiscardsKeepTheirArrivalOrder) {
    SeatMilitaryWorld w;
    auto deck = w.Stack(w.scene->GetMilitaryDeck(2), {"SPY", "RAID_2", "SPY", "LEGION"});
    w.A().InitUnseenMilitaries(2, w.scene->GetMilitaryDeck(2));
    // The unseen list holds card definitions and not card objects, so two SPY cards are two equal
    // pointers in it.
    std::vector<VURN::Military*> expected;
    for (const auto& card : deck)
        expected.push_back(card->GetMilitary());
    EXPECT_EQ(w.A().GetUnseenMilitaries(2), expected) << "deck order";

    // From SPY, RAID_2, SPY, LEGION one removal must leave RAID_2, SPY, LEGION. Taking the last
    // match would leave SPY, RAID_2, LEGION, and taking every match would lose the second SPY.
    w.A().RemoveUnseenMilitary(w.Mil("SPY"));
    EXPECT_EQ(w.A().GetUnseenMilitaries(2),
              (std::vector<VURN::Military*>{w.Mil("RAID_2"), w.Mil("SPY"), w.Mil("LEGION")}))
        << "the first equal entry goes";
    w.A().AddUnseenMilitary(w.Mil("SPY"));
    EXPECT_EQ(w.A().GetUnseenMilitaries(2).back(), w.Mil("SPY"));

    // Known discards of the current age are forgotten, the others keep their order.
    for (const char* id : {"RAID_2", "LEGION", "SPY", "RAID_1"})
        w.A().AddToMyMilitaryDiscard(w.MilCard(id));
    // The age has to be set before the clearing, which goes by the current age: at 2 it drops
    // RAID_2 and SPY and keeps the two cards of age 1.
    w.SetAge(2);
    w.A().ClearMyMilitaryDiscard();
    EXPECT_EQ(w.IdsOf(w.A().GetMyMilitaryDiscard()), (Ids{"LEGION", "RAID_1"}));
}

TEST(SeatKnowledge, TheReshuffleRefillsTheUnseenCardsOfEverySeat) {
    SeatMilitaryWorld w;
    w.Stack(w.scene->GetMilitaryDiscard(1), {"RATS", "LEGION"});
    // B remembers RATS as discarded. Once the pile is back in the deck that memory is stale, so
    // the reshuffle has to clear it as well as list both cards as unseen for each seat.
    w.B().AddToMyMilitaryDiscard(w.MilCard("RATS"));
    w.scene->ReshuffleActualMilitary();
    for (VURN::Player* seat : {&w.A(), &w.B()}) {
        EXPECT_EQ(seat->GetUnseenMilitaries(1).size(), 2u);
        EXPECT_TRUE(seat->GetMyMilitaryDiscard().empty());
    }
}

TEST(SeatKnowledge, ColoniesFeatCapsEachCounterAtFifty) {
    SeatMilitaryWorld w;
    Ptr<QOR::Achievements> achievements(new QOR::Achievements());
    Ptr<QOR::Achievement> feat(new QOR::Achievement(Brask::String("feat_colonies"), 100));
    achievements->AddAchievement(feat);
    w.game->AddDataProvider(achievements.get());
    // This makes A the seat of this device, which is what separates it from B further down.
    w.session->SetThisPlayer(&w.A());

    // The cap applies to each counter before the sum: 70 counts as 50, plus 10 gives 60. Without a
    // cap the progress would be 80, and a cap on the sum would give 50.
    w.A().ChangeColonyCounters(70, 10);
    w.A().CheckColoniesAchievement();
    EXPECT_EQ(feat->GetBestProgress(), 60);

    // Another seat's counters never reach this device's achievements.
    w.B().ChangeColonyCounters(100, 100);
    // B's counters would be worth 50 + 50 = 100, so a progress that stays at 60 shows that they
    // were not reported.
    w.B().CheckColoniesAchievement();
    EXPECT_EQ(feat->GetBestProgress(), 60);
}

TEST(SeatKnowledge, ResignationOrderFollowsTheSession) {
    SeatMilitaryWorld w;
    // A copy of the session's list, so the indices below keep meaning the same seats while players
    // resign.
    const std::vector<Brask::Ptr<VURN::Player>> seats = w.session->GetAllPlayers();
    ASSERT_GE(seats.size(), 3u);
    // The age is set before anyone resigns, because the resignation records it and the last check
    // reads it back.
    w.session->SetCurrentAge(2);
    // A seat that has not resigned reports -1, and the order itself counts from 1: seats[0] gets 1
    // and seats[2] gets 3.
    for (const Brask::Ptr<VURN::Player>& seat : seats)
        EXPECT_EQ(seat->GetResignedOrder(), -1);
    for (size_t i = 0; i < 3; ++i)
        w.session->ResignPlayer(seats[i].get());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(seats[i]->GetResignedOrder(), (int)i + 1);
    EXPECT_EQ(seats[0]->GetResignedAge(), 2);
}

TEST(SeatKnowledge, FeatsRegisterOnceAndUnregisterKeepsTheOrder) {
    SeatMilitaryWorld w;
    for (const char* name : {"a", "b", "a", "c"})
        w.A().RegisterFeat(name);
    w.A().UnregisterFeat("b");
    // Unregistering a name that was never registered must leave the other feats alone.
    w.A().UnregisterFeat("missing");
    EXPECT_TRUE(w.A().HasFeat("a"));
    EXPECT_FALSE(w.A().HasFeat("b"));
    EXPECT_TRUE(w.A().HasFeat("c"));
}

TEST(SeatKnowledge, ResigningWithThePrizeLeaderLeavesTheMedalOnlyUnderOlderRules) {
    struct Case {
        int version;
        bool medal;
    };
    // The rule changes between versions 290 and 291, so the rows sit on both sides of that border.
    // The version goes into the world's constructor, hence a new world for each row.
    for (const Case& c : {Case{290, true}, Case{291, false}}) {
        SCOPED_TRACE(c.version);
        SeatMilitaryWorld w(c.version);
        Ptr<VURN::CivilCard> leader = w.Card("VORNESK");
        // The leader is placed twice, as a card on the board and as a definition in the rules
        // image. The medal is compared with this very board card, so a copy would not pass.
        w.A().GetPlayerArea()->DoAddCivilCard(leader);
        w.A().GetPlayerImage()->leader = leader->GetCivil();
        w.session->ResignPlayer(&w.A());
        EXPECT_EQ(w.scene->GetVorneskMedalCard(), c.medal ? leader.get() : nullptr);
    }
}

TEST(SeatKnowledge, RavagingAWonderSwapsItForItsRavagedFormAndBack) {
    SeatMilitaryWorld w;
    VURN::Civil* pyramids = w.Civ("PYRAMIDS");
    VURN::Civil* ravaged = w.Civ("PYRAMIDS_RAVAGED");
    w.A().GetPlayerImage()->finishedWonders.push_back(pyramids);
    w.A().GetPlayerArea()->DoAddCivilCard(w.Card("PYRAMIDS"));
    w.A().GetPlayerArea()->DoFinishWonder();

    // Both directions take the intact wonder as the argument; the flag alone says whether to
    // ravage or restore. The rules image and the board have to change together, so both are
    // checked after each call.
    w.A().DoRavageWonder(pyramids, true);
    EXPECT_EQ(w.A().GetPlayerImage()->finishedWonders, std::vector<VURN::Civil*>{ravaged});
    EXPECT_NE(w.A().GetPlayerArea()->GetMapObjectByCivil(ravaged), nullptr);

    w.A().DoRavageWonder(pyramids, false);
    EXPECT_EQ(w.A().GetPlayerImage()->finishedWonders, std::vector<VURN::Civil*>{pyramids});
    EXPECT_NE(w.A().GetPlayerArea()->GetMapObjectByCivil(pyramids), nullptr);

    // A wonder without a ravaged form stays as it is.
    VURN::Civil* tower = w.Civ("EIFFEL_TOWER");
    w.A().GetPlayerImage()->finishedWonders.push_back(tower);
    w.A().DoRavageWonder(tower, true);
    EXPECT_EQ(w.A().GetPlayerImage()->finishedWonders.back(), tower);
}

TEST(SeatKnowledge, RavagingTheCastleHidesTheAvatarsReminderUntilUndone) {
    SeatMilitaryWorld w;
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    w.A().SetPlayerAvatar(avatar);
    // The reminder starts out visible, so that hiding it can only come from the ravaging and
    // showing it again only from the undo.
    avatar->SetHimejiReminderVisible(true);
    VURN::Civil* himeji = w.Civ("HIMEJI_CASTLE");
    w.A().GetPlayerImage()->finishedWonders.push_back(himeji);

    w.A().DoRavageWonder(himeji, true);
    EXPECT_FALSE(avatar->IsHimejiReminderVisible());
    EXPECT_EQ(w.A().GetPlayerImage()->finishedWonders.back(), w.Civ("HIMEJI_CASTLE_RAVAGED"));
    w.A().DoRavageWonder(himeji, false);
    EXPECT_TRUE(avatar->IsHimejiReminderVisible());
    EXPECT_EQ(w.A().GetPlayerImage()->finishedWonders.back(), himeji);
}

TEST(SeatKnowledge, AWonColonyIsPlayedAndNothingBeforeItCanBeUndone) {
    SeatMilitaryWorld w;
    Ptr<VURN::Transaction> earlier(new VURN::Transaction());
    earlier->AddChangeCulture(1);
    w.A().PerformTransaction(earlier.get());
    // Without something to undo at this point, the later check that nothing can be undone would
    // pass even if colonizing left the history alone.
    ASSERT_TRUE(w.A().CanUndo());
    Ptr<VURN::MilitaryCard> territory = w.MilCard("FERTILE_TERRITORY_1");

    w.A().ColonizeColony(territory.get());

    ASSERT_EQ(w.A().GetPlayerArea()->GetColonies().size(), 1u);
    EXPECT_EQ(w.A().GetPlayerArea()->GetColonies()[0].get(), territory.get());
    EXPECT_EQ(w.A().GetPlayerImage()->colonies, std::vector<VURN::Military*>{territory->GetMilitary()});
    EXPECT_FALSE(w.A().CanUndo());
    EXPECT_FALSE(w.A().CanRedo());
}

} // namespace
} // namespace SeatMilitaryTest
