// The seat's set-up flags and start of a game, its coloured name, the
// spending of actions, culture and scored science, feats, what the player
// ever had in play, and the refresh of the shown values.
#include <gtest/gtest.h>

#include "SeatWorld.h"
#include "VURNAvatar.h"
#include "VURNCivilCard.h"
#include "VURNHandManager.h"
#include "VURNNationRatingsArea.h"
#include "VURNTokenBanks.h"

#include <string>

namespace {

using Brask::Ptr;
using SeatTest::SeatWorld;

// When both strength flags are set the result is 3, not the sum of 5, and either flag works
// without the other. Science may start below zero: the -1 is kept as it is. A seat without flags
// gets zero for all three.
TEST(SeatSetup, BonusFlagsAreReadAtTheStart) {
    struct Case {
        const char* flags;
        int strength, culture, science;
    };
    const Case cases[] = {
        {"{bonusStrength: 2, geometricStrength: 3}", 3, 0, 0},
        {"{bonusStrength: 2}", 2, 0, 0},
        {"{geometricStrength: 4, bonusCulture: 1, bonusScience: -1}", 4, 1, -1},
        {nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SeatWorld world;
        VURN::Player& seat = world.AddSeat(0, c.flags);
        // The bonuses are checked after InitGame, the call that starts the seat's game; adding the
        // seat with its flags is just the preparation.
        seat.InitGame(0);
        EXPECT_EQ(seat.GetStrengthBonus(), c.strength) << (c.flags ? c.flags : "none");
        EXPECT_EQ(seat.GetCultureBonus(), c.culture);
        EXPECT_EQ(seat.GetScienceBonus(), c.science);
    }
}

TEST(SeatSetup, PlaceInStartingOrderDecidesCivilActionsLeft) {
    for (int place = 0; place < 4; ++place) {
        SeatWorld world;
        VURN::Player& seat = world.AddSeat(place);
        const VURN::PlayerImage& image = *seat.GetPlayerImage();
        // Makes sure that the seat begins with all 4 actions, so that the lower number found below
        // is the work of InitGame.
        ASSERT_EQ(image.GetCivilActions(), 4);
        seat.InitGame(place);
        // The first place keeps 1 action, the second 2, the third 3 and the fourth all 4. The
        // total stays at 4 because the missing actions count as spent, not as lost; in the same
        // way both military actions start out spent.
        EXPECT_EQ(image.GetCivilActions(), place + 1) << place;
        EXPECT_EQ(image.GetCivilActionsTotal(), 4);
        EXPECT_EQ(image.GetMilitaryActions(), 0);
        EXPECT_EQ(image.GetMilitaryActionsTotal(), 2);
        EXPECT_EQ(seat.GetSeatIndex(), place);
        // InitGame registers this feat itself, so a seat whose game has started does not have an
        // empty list of feats.
        EXPECT_TRUE(seat.HasFeat("noCult"));
    }
}

TEST(SeatSetup, FlagsGiveCultureActionsWorkersAndTokens) {
    SeatWorld world;
    VURN::Player& seat =
        world.AddSeat(0, "{startingCulture: -7, extraMilActions: 2, extraFreeWorker: 2, extraYellowToken: 3}");
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    // Gives the culture flag something to take from: 4 - 7 would be -3, and the result has to stop
    // at 0.
    image.culturePoints = 4;
    // The values are read before ApplyFlags and compared as differences, so the test does not
    // depend on how many workers and tokens a seat starts with.
    const int workers = seat.GetFreeWorkersCount();
    const int yellow = seat.GetTokenBanks()->GetYellowTokensCount();
    const int imageWorkers = image.freeWorkers, imageYellow = image.yellowBank;
    const int spent = image.militaryActionsSpent;
    seat.ApplyFlags();
    EXPECT_EQ(image.culturePoints, 0);
    // Extra military actions are added to the spent ones. They raise the total at once but cannot
    // be used until spent actions are given back.
    EXPECT_EQ(image.militaryActionsSpent, spent + 2);
    EXPECT_EQ(seat.GetFreeWorkersCount(), workers + 2);
    // Workers and yellow tokens are counted both in the shown components and in the player image.
    // The flags have to raise both by the same amount, or the board and the rules would disagree.
    EXPECT_EQ(image.freeWorkers, imageWorkers + 2);
    EXPECT_EQ(seat.GetTokenBanks()->GetYellowTokensCount(), yellow + 3);
    EXPECT_EQ(image.yellowBank, imageYellow + 3);
}

TEST(SeatSetup, StartingLeaderIsInPlayAndRemembered) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0, "{startingLeader: NOLVENNE}");
    VURN::Civil* leader = world.Civ("NOLVENNE");
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    seat.InitGame(0);
    // Comes after InitGame, and the leader's military actions must still not be free for use: the
    // unspent count stays at 0 while the total rises from 2 by whatever the leader grants.
    seat.ApplyFlags();
    EXPECT_EQ(image.leader, leader);
    EXPECT_EQ(image.GetMilitaryActions(), 0);
    EXPECT_EQ(image.GetMilitaryActionsTotal(), 2 + leader->GetMilitaryActions());
    EXPECT_EQ(image.GetCivilActionsTotal(), 4 + leader->GetCivilActions());
    Ptr<VURN::CivilCard> card = seat.GetPlayerArea()->GetLeader();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetCivil(), leader);
    EXPECT_EQ(card->GetStatus(), VURN::MyCard::CSInPlay);
    EXPECT_EQ(card->GetOwner(), &seat);
    EXPECT_TRUE(seat.HadOnceALeader("NOLVENNE"));
    EXPECT_FALSE(seat.HadOnceALeader("VITRAMOND"));
    // Leaders of its age and of every earlier age count as taken.
    for (int age = 0; age < 4; ++age)
        EXPECT_EQ(image.GetLeaderTakenBit(age), age <= leader->GetAge()) << age;
}

TEST(SeatSetup, StringFlagMatchesItsText) {
    SeatWorld world;
    // Flags can be read as soon as the seat is configured; the components are left out here
    // because no query needs them.
    VURN::Player& seat = world.AddSeat(0, "{startingLeader: NOLVENNE, bonusCulture: 2}", false);
    EXPECT_TRUE(seat.HasStringFlag("startingLeader", "NOLVENNE"));
    EXPECT_FALSE(seat.HasStringFlag("startingLeader", "VITRAMOND"));
    // This flag is not in the seat's configuration, and a flag that is absent must not count as a
    // match.
    EXPECT_FALSE(seat.HasStringFlag("startingCulture", ""));
    EXPECT_EQ(seat.GetFlagIntValue("bonusCulture"), 2);
}

TEST(SeatActions, SpendingAndGivingBackOneAtATime) {
    struct Case {
        int unspent, spent;
        bool eventEvaluation;
        int eventCounter;
        int change;
        int unspentAfter, spentAfter, eventCounterAfter;
    };
    // Outside an event the sum of unspent and spent actions stays the same: 1 and 3 become 0 and
    // 4, and the second action asked for is dropped. During an event the separate counter moves
    // instead, between 0 and 5, and the ordinary pair stays at 4 and 0.
    const Case cases[] = {
        {1, 3, false, 0, 2, 0, 4, 0},   // only one there to spend
        {3, 1, false, 0, -2, 4, 0, 0},  // only one spent to give back
        {4, 0, false, 0, -1, 4, 0, 0},  // nothing spent, nothing given
        {4, 0, true, 5, -1, 4, 0, 5},   // the event's five are all there
        {4, 0, true, 3, -1, 4, 0, 4},   // one of the event's actions given back
        {4, 0, true, 2, 3, 4, 0, 0},    // spending stops at none left
    };
    for (const Case& c : cases) {
        SeatWorld world;
        VURN::Player& seat = world.AddSeat(0);
        VURN::PlayerImage& image = *seat.GetPlayerImage();
        // The fields are written directly, so each case starts from exactly its own numbers,
        // whatever AddSeat left there.
        image.civilActions = c.unspent;
        image.civilActionsSpent = c.spent;
        image.useEventCivilActions = c.eventEvaluation;
        image.eventCivilActions = c.eventCounter;
        // A positive change spends and a negative one gives back. With the event's counter at 3, a
        // change of -1 raises it to 4; with the counter at 2, a change of 3 empties it and the
        // third action has no effect.
        seat.DoSpendCivilActions(c.change);
        EXPECT_EQ(image.civilActions, c.unspentAfter) << c.change << " from " << c.unspent;
        EXPECT_EQ(image.civilActionsSpent, c.spentAfter) << c.change << " from " << c.unspent;
        EXPECT_EQ(image.eventCivilActions, c.eventCounterAfter) << c.change << " from " << c.unspent;
    }
}

TEST(SeatActions, MilitaryActionsMoveBothWays) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0);
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    image.militaryActions = 2;
    image.militaryActionsSpent = 1;
    // Asks for more than there is: of the 5 just 2 can move, which leaves 0 unspent and 3 spent.
    // Giving 2 back then restores the starting numbers, and the sum is 3 throughout.
    seat.DoSpendMilitaryActions(5);
    EXPECT_EQ(image.militaryActions, 0);
    EXPECT_EQ(image.militaryActionsSpent, 3);
    seat.DoSpendMilitaryActions(-2);
    EXPECT_EQ(image.militaryActions, 2);
    EXPECT_EQ(image.militaryActionsSpent, 1);
}

TEST(SeatPoints, CultureAndScienceNeverDropBelowZero) {
    struct Case {
        bool science;
        int before, change, after, producedChange;
    };
    const Case cases[] = {{false, 4, -10, 0, 0}, {false, 4, 3, 7, 0}, {true, 3, -5, 0, -5}, {true, 3, 4, 7, 4}};
    for (const Case& c : cases) {
        SeatWorld world;
        VURN::Player& seat = world.AddSeat(0);
        VURN::PlayerImage& image = *seat.GetPlayerImage();
        // A reference into the image, not a copy, so the same variable shows the value after the
        // call for either kind of points.
        int& points = c.science ? image.sciencePoints : image.culturePoints;
        points = c.before;
        image.totalProducedScience = 10;
        if (c.science)
            seat.DoScoreScience(c.change);
        else
            seat.DoChangeCulture(c.change);
        EXPECT_EQ(points, c.after) << c.science << c.change;
        // The points stop at zero but the running total takes the full change: 3 points less 5
        // leave 0, while the total drops from 10 to 5. Culture changes leave the total at 10.
        EXPECT_EQ(image.totalProducedScience, 10 + c.producedChange);
    }
}

TEST(SeatIdentity, MessageNameIsTheEscapedNameInTheColourRun) {
    struct Case {
        Brask::Color colour;
        const char* name;
        const char* expected;
    };
    // Orange has no text colour of its own, so its run carries an empty one. In the last case the
    // name itself contains markup; it must come out escaped, so that it is shown as text and
    // cannot open or close a run.
    const Case cases[] = {
        {Brask::COLOR_GREEN, "Ada", "<div color='80e040'>Ada</div>"},
        {Brask::COLOR_RED, "Ada", "<div color='f06040'>Ada</div>"},
        {Brask::COLOR_ORANGE, "Ada", "<div color=''>Ada</div>"},
        {Brask::COLOR_BLUE, "<div color='000000'>X</div>", "<div color='60a0f0'>&lt;div color=&apos;000000&apos;&gt;X&lt;/div&gt;</div>"},
    };
    // One seat serves all the cases, which shows that the message name follows the current name
    // and colour instead of being fixed when first asked for.
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0, nullptr, false);
    for (const Case& c : cases) {
        seat.SetPlayerColor(c.colour);
        seat.SetName(c.name);
        EXPECT_EQ(seat.GetMsgName(), c.expected) << c.name;
    }
    // Darkened for light card faces.
    Brask::String text = seat.GetMsgName();
    // Changes the string in place. The seat is still blue from the last case above, so its 60a0f0
    // has to become 0a5080.
    VURN::Player::DarkenPlayerColors(text);
    EXPECT_TRUE(text.StartsWith("<div color='0a5080'>"));
}

TEST(SeatFeats, RegisteredOnceAndListedInOrder) {
    SeatWorld world;
    // InitGame is not called here, because it would register noCult by itself and the list could
    // not start out empty.
    VURN::Player& seat = world.AddSeat(0, nullptr, false);
    EXPECT_TRUE(seat.GetFeatsDesc().isEmpty());
    seat.RegisterFeat("noCult");
    seat.RegisterFeat("feat_manhattan_project");
    // The repeated feat is neither added again nor moved to the end: noCult keeps its first place
    // in the description.
    seat.RegisterFeat("noCult");
    EXPECT_EQ(seat.GetFeatsDesc(), "Seat0's feats: noCult, feat_manhattan_project");
}

TEST(SeatHistory, RavagedWonderCountsUnderItsPlainIdentifier) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0, nullptr, false);
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    EXPECT_FALSE(seat.HadOnceAWonder("COLOSSUS"));
    // Only the ravaged form is put among the finished wonders, yet the question for plain COLOSSUS
    // has to find it. A comparison of whole identifiers would miss it.
    image.finishedWonders.push_back(world.Civ("COLOSSUS_RAVAGED"));
    image.finishedWonders.push_back(world.Civ("PYRAMIDS"));
    EXPECT_TRUE(seat.HadOnceAWonder("COLOSSUS"));
    EXPECT_TRUE(seat.HadOnceAWonder("PYRAMIDS"));
    EXPECT_FALSE(seat.HadOnceAWonder("ACROPOLIS"));
}

// The avatar's reminders of used leaders and of the castle.
TEST(SeatShownValues, AvatarRemindersFollowTheLeaders) {
    struct Case {
        const char* leader;
        bool used;
        const char* wonder;
        int ulmaridMode;
        bool usedShown;
        bool ulmaridShown;
        bool himejiShown;
    };
    // The castle's reminder shows when no leader is in play, and beside the second form once that
    // has been used. With the first form, or with the second still unused, it stays hidden.
    // ULMARID's reminder belongs to mode 1 and is gone in mode 2.
    const Case cases[] = {
        {"VITRAMOND", true, nullptr, 0, true, false, false},
        {"VITRAMOND", false, nullptr, 0, false, false, false},
        {"CORVAN_QUARVIN", true, "HIMEJI_CASTLE", 0, true, false, false},
        {"CORVAN_QUARVIN_2", false, "HIMEJI_CASTLE", 0, false, false, false},
        // A use of the second form shows no reminder of its own: the castle's shows.
        {"CORVAN_QUARVIN_2", true, "HIMEJI_CASTLE", 0, false, false, true},
        {"ULMARID", false, nullptr, 1, false, true, false},
        {"ULMARID", false, nullptr, 2, false, false, false},
        {nullptr, false, "HIMEJI_CASTLE", 0, false, false, true},
        {nullptr, false, nullptr, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SeatWorld world;
        VURN::Player& seat = world.AddSeat(0);
        Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        seat.SetPlayerAvatar(avatar);
        VURN::PlayerImage& image = *seat.GetPlayerImage();
        image.leader = c.leader ? world.Civ(c.leader) : nullptr;
        // The used flag of the leader in play (the two forms share one).
        const bool quarvin = c.leader && std::string(c.leader).starts_with("CORVAN_QUARVIN");
        // Sets at most one of the two used flags, the one that belongs to the leader in play, so a
        // reminder cannot come from a flag left over from another leader.
        image.vitramondUsed = c.used && !quarvin;
        image.quarvinUsed = c.used && quarvin;
        image.ulmaridMode = c.ulmaridMode;
        if (c.wonder)
            image.finishedWonders.push_back(world.Civ(c.wonder));
        // The image was changed directly, which the avatar does not notice by itself; the refresh
        // carries the new state over to it.
        seat.UpdateInfo(false, false);
        const char* what = c.leader ? c.leader : (c.wonder ? c.wonder : "none");
        EXPECT_EQ(avatar->IsUsedLeaderReminderVisible(), c.usedShown) << what;
        EXPECT_EQ(avatar->IsUlmaridReminderVisible(), c.ulmaridShown) << what;
        EXPECT_EQ(avatar->IsHimejiReminderVisible(), c.himejiShown) << what;
        EXPECT_EQ(avatar->GetAvatarColor(), Brask::COLOR_RED);
    }
}

TEST(SeatShownValues, UsedLeaderLeavingPlayRemovesItsReminder) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0);
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    seat.SetPlayerAvatar(avatar);
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    image.leader = world.Civ("NOLVENNE");
    image.nolvenneUsed = true;
    seat.UpdateInfo(false, false);
    EXPECT_EQ(avatar->GetUsedLeaderId(), "NOLVENNE");
    // The used flag stays set on purpose. With the leader gone the flag alone must not keep the
    // reminder, and the avatar has to forget the leader's identifier as well.
    image.leader = nullptr;
    seat.UpdateInfo(false, false);
    EXPECT_FALSE(avatar->IsUsedLeaderReminderVisible());
    EXPECT_TRUE(avatar->GetUsedLeaderId().isEmpty());
}

TEST(SeatShownValues, RefreshReachesRatingsAreaAndZoomedActionSlots) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0);
    Ptr<VURN::NationRatingsArea> ratings(new VURN::NationRatingsArea(nullptr, true, false));
    seat.SetExtraNationRatingsArea(ratings);
    // The scene's action slots are expected to show the zoomed player, so this seat is made that
    // player before the refresh.
    world.session->SetZoomedPlayer(&seat);
    VURN::PlayerImage& image = *seat.GetPlayerImage();
    seat.DoChangeCulture(9);
    // DoChangeCulture reaches the ratings area without a separate UpdateInfo. The action fields
    // below are written directly and do need one.
    EXPECT_STREQ(ratings->GetCultureValue()->GetText(), "9");
    image.civilActions = 2;
    image.civilActionsSpent = 3;
    seat.UpdateInfo(false, false);
    VURN::InGameActionSlots* slots = world.scene->GetActionSlots();
    ASSERT_NE(slots, nullptr);
    // The overall number is unspent and spent together, 2 + 3 = 5, and the unused number is the 2
    // alone.
    EXPECT_EQ(slots->GetCivilOverall(), 5u);
    EXPECT_EQ(slots->GetCivilUnused(), 2u);

    seat.ClearExtraNationRatingsArea();
    seat.DoChangeCulture(1);
    // The seat has 10 culture by now, but the area was detached and keeps showing 9. The local
    // pointer keeps it alive, so it can still be read.
    EXPECT_STREQ(ratings->GetCultureValue()->GetText(), "9");
}

TEST(SeatIdentity, ActiveSeatThinksOutOfTurn) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0);
    Ptr<VURN::Avatar> avatar(new VURN::Avatar());
    seat.SetPlayerAvatar(avatar);
    // Establishes that it is not this seat's turn, so the thinking mark below can come from
    // SetActive alone.
    EXPECT_FALSE(seat.IsTurnPlayer());
    seat.SetActive(true);
    EXPECT_TRUE(seat.active);
    EXPECT_TRUE(avatar->IsThinking());
    seat.SetActive(false);
    EXPECT_FALSE(seat.active);
    EXPECT_FALSE(avatar->IsThinking());

    world.session->SetThisPlayer(&seat);
    EXPECT_TRUE(seat.IsThisPlayer());
    EXPECT_TRUE(seat.IsThisPlayerWithSpectate());
    // Another player of the same world has to answer no, as the session names one seat as this
    // player.
    EXPECT_FALSE(world.players[0]->IsThisPlayerWithSpectate());
}

TEST(SeatHands, ActionPhaseClearsNewlyTakenMarks) {
    SeatWorld world;
    VURN::Player& seat = world.AddSeat(0);
    Ptr<VURN::CivilCard> card = world.Card("IRON");
    // The mark is kept twice, on the card in the hand and on the entry in the image's civil hand.
    // Both have to be cleared, otherwise the shown hand and the image would differ.
    card->SetNewlyTaken(true);
    seat.GetHandManager()->AddCivilCard(card.get());
    seat.GetPlayerImage()->AddCivilToHand(card->GetCivil(), true, -1);
    seat.InitActionPhase();
    EXPECT_FALSE(card->IsNewlyTaken());
    EXPECT_FALSE(seat.GetPlayerImage()->civilHand[0]->newlyTaken);

    // InitActionPhase has cleared both marks, so they are set again to show that
    // SetAllCardsAsNotNewlyTaken clears them by itself.
    card->SetNewlyTaken(true);
    seat.GetPlayerImage()->civilHand[0]->newlyTaken = true;
    seat.SetAllCardsAsNotNewlyTaken();
    EXPECT_FALSE(card->IsNewlyTaken());
    EXPECT_FALSE(seat.GetPlayerImage()->civilHand[0]->newlyTaken);
}

} // namespace
