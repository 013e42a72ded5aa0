// The end of a turn: production and upkeep step by step, what each rule of
// it writes into the game log and the statistics, the military draw, the
// wait before a pass-and-play hand-over and the hand-over itself.
#include "ProductionWorld.h"

#include "QORProfiles.h"
#include "VURNButtonRound.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNProfile.h"
#include "VURNTutorial.h"

namespace {

using namespace ProductionTest;

// What the upkeep may change of A's civilisation.
struct Civilisation {
    // Of() fills these by position and all six are plain ints, so the order here must match the
    // order there: swapping two would still compile and mix up the values.
    int food, resources, science, culture, blueBank, yellowBank;
    // The comparison covers every field. A field added to the struct but not to Of() would be zero
    // on both sides and so compare equal.
    bool operator==(const Civilisation&) const = default;
};

// Copies the numbers out, so a snapshot taken before the turn stays as it was while the image goes
// on changing.
Civilisation Of(const VURN::PlayerImage& im) {
    return {im.food, im.resources, im.sciencePoints, im.culturePoints, im.blueBank, im.yellowBank};
}

TEST(Production, AnUprisingSkipsProductionAndGoesStraightToTheDraw) {
    ProductionWorld w;
    w.MissingFaces(2);
    // The rest of the test relies on this precondition: exactly 2 missing faces are what later
    // gives the "revolt 2" line and the statistics item starting with 2.
    ASSERT_EQ(w.ImageA().PredictUprising(), 2);
    const Civilisation before = Of(w.ImageA());
    // Counted before Start, because the draw happens during the run and only the growth of the
    // hand shows it.
    const size_t hand = w.RulesHand(w.A()).size();
    w.Start();
    w.RunUntil(Upkeep::kNewActions);

    const int production = w.LogIndex("log-phase-production");
    const int revolt = w.LogIndex("revolt 2");
    const int drawing = w.LogIndex("log-upkeep-card-drawing");
    // A line that is not in the log has index -1. With production known to be found, the two
    // comparisons below prove both the order and that the revolt and drawing lines exist.
    ASSERT_GE(production, 0);
    EXPECT_GT(revolt, production);
    EXPECT_GT(drawing, revolt);
    EXPECT_FALSE(w.HasLog("log-upkeep-res-prod"));
    EXPECT_FALSE(w.HasLog("log-upkeep-science"));
    EXPECT_FALSE(w.HasLog("log-upkeep-culture"));
    EXPECT_EQ(Of(w.ImageA()), before) << "nothing produced, nothing paid";
    EXPECT_GT(w.RulesHand(w.A()).size(), hand) << "the draw still happens";
    EXPECT_TRUE(w.A().HasFeat("lastUprising"));
    ASSERT_EQ(w.Stats("UPRISING").size(), 1u);
    // Only the leading count is compared. The space after it keeps a number such as 20 from
    // matching.
    EXPECT_EQ(w.Stats("UPRISING")[0].substr(0, 2), "2 ");
    EXPECT_TRUE(w.Stats("PR_FOOD").empty());
}

TEST(Production, TheForbiddenCityToleratesUpToThreeMissingFacesUnderTheOlderRules) {
    // The two versions lie on either side of the rule change. With the same 2 missing faces, 259
    // logs the wonder's line and goes on to produce, while 260 logs the revolt and skips
    // production.
    const struct {
        int version;
        bool uprising;
    } cases[] = {{259, false}, {260, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ProductionWorld w(c.version);
        w.ImageA().finishedWonders.push_back(w.Civ("FORBIDDEN_CITY"));
        w.MissingFaces(2);
        w.Start();
        w.RunUntil(Upkeep::kNewActions);
        // The wonder's line and the revolt line exclude each other, so each case checks that one
        // is present and the other absent.
        EXPECT_EQ(w.HasLog("forbidden-city 2"), !c.uprising);
        EXPECT_EQ(w.HasLog("revolt 2"), c.uprising);
        EXPECT_EQ(w.HasLog("log-upkeep-science"), !c.uprising) << "production runs without the uprising";
        EXPECT_EQ(w.A().HasFeat("lastUprising"), c.uprising);
    }
}

TEST(Production, WithoutConsumptionOnlyTheHarvestIsLogged) {
    ProductionWorld w;
    // A yellow bank of 18 leaves nothing to eat, which the assertion below confirms before the
    // turn starts.
    w.ImageA().yellowBank = 18;
    ASSERT_EQ(w.ImageA().GetCurrentConsumption(), 0);
    w.Start();
    w.RunUntil(Upkeep::kScience);

    EXPECT_TRUE(w.HasLog("log-upkeep-food-prod"));
    for (const char* key : {"log-upkeep-food-gained", "log-upkeep-food-unchanged", "log-upkeep-food-lost"})
        EXPECT_FALSE(w.HasLog(key)) << key;
    const Ids food = w.Stats("PR_FOOD");
    ASSERT_EQ(food.size(), 1u);
    // Only the last three of the item's five numbers are compared. The first two, production and
    // harvest, depend on the world's starting farms and are left open.
    EXPECT_EQ(food[0].substr(food[0].size() - 6), " 0 0 0") << "consumption, paid and famine all 0: " << food[0];
}

// Worked through: 2 food harvested against 4 to eat leaves 2 missing, which costs 2 x 4 = 8
// culture. The player has 5, so the total stops at 0 instead of going to -3.
TEST(Production, FamineCostsFourCulturePerMissingFoodButNeverBelowZero) {
    ProductionWorld w;
    VURN::PlayerImage& im = w.ImageA();
    // Two workers on the age-A farm harvest 2 food; three tokens left in
    // the yellow bank eat 4; enough free workers keep everyone content.
    VURN::TechSlot& farm = im.GetSlot(VURN::Civil::TT_FARM, 0);
    farm.workers = 2;
    farm.blueTokens = 0;
    // The slot was changed directly, so the image's food total has to be recounted to agree with
    // the tokens on the farm.
    im.RecountFood();
    im.yellowBank = 3;
    im.freeWorkers = 8;
    // Deliberately less than the 8 the famine will cost, since with 8 or more the lower limit of
    // zero would not come into play.
    im.culturePoints = 5;
    ASSERT_EQ(im.GetCurrentConsumption(), 4);
    w.Start();
    // Stops once the food step is over, so the culture checked below is what the famine left,
    // before later steps can add to it.
    w.RunUntil(Upkeep::kResources);

    EXPECT_EQ(im.consumptionShortfall, 2);
    EXPECT_EQ(im.culturePoints, 0);
    const int line = w.LogIndex("famine ");
    ASSERT_GE(line, 0);
    const std::string text = w.Log()[(size_t)line];
    EXPECT_NE(text.find("-2"), std::string::npos) << text;
    // The line names the full price of 8, although only 5 culture was there to lose.
    EXPECT_NE(text.find("-8"), std::string::npos) << text;
    EXPECT_TRUE(w.HasLog("log-upkeep-food-unchanged")) << "2 harvested, 2 eaten";

    w.RunUntil(Upkeep::kScience);
    const Ids food = w.Stats("PR_FOOD");
    ASSERT_EQ(food.size(), 1u);
    EXPECT_EQ(food[0], "2 2 4 2 2") << "production, harvest, consumption, paid, famine";
}

TEST(Production, CorruptionIsLoggedOnlyWhenSomethingWasPaid) {
    const struct {
        // Serves only as the trace message that names the failing row.
        const char* what;
        int blueBank;
        // Null also means that no statistics item and no hint about corruption may appear.
        const char* line; // null: nothing about corruption
        const char* item;
    } cases[] = {
        {"eleven tokens left", 11, nullptr, nullptr},
        {"four tokens left, resources at hand", 4, "corruption-res 4", "4 4 4 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProductionWorld w;
        VURN::PlayerImage& im = w.ImageA();
        im.blueBank = c.blueBank;
        VURN::TechSlot& mine = im.GetSlot(VURN::Civil::TT_MINE, 0);
        // Five tokens on the mine cover the 4 resources due in the second case, so nothing has to
        // be paid in food and the item ends in 0.
        mine.blueTokens = 5;
        im.RecountResources();
        w.Start();
        // Corruption is settled before food is produced, so at this stop its log line and
        // statistics item are already written.
        w.RunUntil(Upkeep::kFood);
        const Ids items = w.Stats("PR_COR");
        if (!c.line) {
            EXPECT_TRUE(items.empty());
            EXPECT_FALSE(w.HasLog("corruption"));
            EXPECT_FALSE(w.InfoHas("hint-upkeep-corruption"));
        } else {
            EXPECT_TRUE(w.HasLog(c.line));
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0], c.item) << "blue bank, corruption, resources, food";
        }
    }
}

TEST(Production, TheMilitaryDraw) {
    // The mark past the last age takes culture instead of cards, at most 3 and not more than the
    // player has: 2 becomes 0 with "skipped-IV 2", and 7 becomes 4 with "skipped-IV 3". In a
    // normal age the mark costs the cards but no culture.
    const struct {
        const char* what;
        int round;
        int age;
        bool skipMark;
        int culture;
        const char* line; // the first line under the drawing, or null for no drawing at all
        // -1 stands for the number the image works out itself through GetMilCardsCountToDraw; any
        // other value is the exact count expected.
        int cardsDrawn;
        int cultureAfter;
        const char* item; // "E2_PSTR_LP", or null
    } cases[] = {
        {"the first round draws nothing", 1, 1, false, 4, nullptr, 0, 4, nullptr},
        {"a normal age draws", 3, 1, false, 4, "cards ", -1, 4, nullptr},
        {"the skip mark in a normal age", 3, 1, true, 4, "log-upkeep-drawing-skipped", 0, 4, "0 2 0"},
        {"past the last age", 3, 4, false, 4, "log-upkeep-cards-no-age", 0, 4, nullptr},
        {"past the last age with the skip mark", 3, 4, true, 2, "skipped-IV 2", 0, 0, "0 0 2"},
        {"the skip mark takes at most 3 culture", 3, 4, true, 7, "skipped-IV 3", 0, 4, "0 0 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProductionWorld w;
        w.session->SetRound(c.round);
        w.session->SetCurrentAge(c.age);
        // Unused military actions are what cards are drawn for, so the rows that expect no cards
        // would prove nothing without them.
        w.ImageA().militaryActions = 2;
        w.A().SetSkipNextMilitaryDraw(c.skipMark);
        const size_t hand = w.RulesHand(w.A()).size();
        w.Start();
        w.RunUntil(Upkeep::kMilitaryCards);
        // The culture the draw sees, whatever the turn produced.
        w.ImageA().culturePoints = c.culture;
        w.RunUntil(Upkeep::kNewActions);

        const int drawing = w.LogIndex("log-upkeep-card-drawing");
        if (!c.line) {
            EXPECT_EQ(drawing, -1);
        } else {
            ASSERT_GE(drawing, 0);
            // The result must stand directly under the drawing's heading, so another line logged
            // between the two fails the test.
            EXPECT_EQ(w.LogIndex(c.line), drawing + 1);
        }
        const size_t drawn = w.RulesHand(w.A()).size() - hand;
        if (c.cardsDrawn < 0)
            EXPECT_EQ((int)drawn, w.ImageA().GetMilCardsCountToDraw());
        else
            EXPECT_EQ((int)drawn, c.cardsDrawn);
        EXPECT_EQ(w.ImageA().culturePoints, c.cultureAfter);
        // The expected value comes out false in every row: the rows that start with a mark all
        // reach the drawing, which uses it up, and the row without a drawing starts unmarked.
        EXPECT_EQ(w.A().MustSkipNextMilitaryDraw(), c.skipMark && !c.line) << "a draw clears the mark";
        const Ids items = w.Stats("E2_PSTR_LP");
        if (c.item) {
            ASSERT_EQ(items.size(), 1u);
            // The last number of the item is the culture taken, so it matches the fall from
            // culture to cultureAfter: 0, 2 and 3.
            EXPECT_EQ(items[0], c.item);
        } else {
            EXPECT_TRUE(items.empty());
        }
    }
}

TEST(Production, ActionsComeBackAndTheTurnPassesToTheNextSeat) {
    ProductionWorld w;
    VURN::PlayerImage& im = w.ImageA();
    // Resources granted for one purpose do not carry over. Both are set above zero so that
    // clearing them can be seen at the end.
    im.militaryResources = 2;
    im.urbanResources = 1;
    w.A().DoSpendCivilActions(2);
    // The full allowance, not what is left after spending 2, so it is the figure the actions must
    // return to.
    const int total = im.GetCivilActionsTotal();
    w.Start();
    // RunToEnd gives -1 when the hand-over is not reached in time, so this check has to come
    // before the state after the turn is looked at.
    ASSERT_GE(w.RunToEnd(), 0);

    EXPECT_EQ(im.GetCivilActions(), total);
    EXPECT_EQ(im.militaryResources + im.urbanResources, 0);
    EXPECT_EQ(w.session->GetTurnPlayer(), &w.B());
    // The overview keeps its own turn player, which must follow the session's at the hand-over.
    EXPECT_EQ(w.scene->GetPlayersOverview()->GetTurnPlayer(), &w.B());
    EXPECT_TRUE(w.Handed());
    EXPECT_EQ(w.state->GetInfo(), "");
}

TEST(Production, PassAndPlayWaitsForTheContinueButtonAfterThePlayersOwnUpkeep) {
    // The wait needs all three conditions: a pass-and-play game, a round after the first and a
    // game that is not headless. The second and third rows each take away one of them.
    const struct {
        const char* what;
        int round;
        bool headless;
        bool waits;
    } cases[] = {
        {"a later round", 3, false, true},
        {"the first round", 1, false, false},
        {"a headless game", 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProductionWorld w;
        w.game->SetHeadless(c.headless);
        w.session->GetSessionConfig()->gameType = GameSession::GTHotSeat;
        w.session->SetRound(c.round);
        w.Start();
        w.RunUntil(Upkeep::kWaitForContinue);
        if (!c.waits) {
            // Without the wait the turn must finish by itself, with no tap on any button.
            EXPECT_GE(w.RunToEnd(10000), 0);
            EXPECT_TRUE(w.Handed());
            continue;
        }
        VURN::ButtonRound* button = w.scene->GetControlArea()->GetContinueButton().get();
        EXPECT_TRUE(w.state->IsWaitingForContinue());
        EXPECT_TRUE(button->IsVisible());
        EXPECT_TRUE(w.InfoHas("hint-hotseat-continue"));
        EXPECT_EQ(w.RunToEnd(30000), -1) << "half a minute later it still waits";

        // This wait refuses a tap on the root area, whereas the wait after a computer player's
        // upkeep accepts a tap there.
        EXPECT_FALSE(w.Tap(w.scene->GetRootArea())) << "only the continue button counts";
        EXPECT_TRUE(w.Tap(button));
        EXPECT_FALSE(button->IsVisible());
        // The hand-over has to follow the tap within 600 ms. A result of -1 would also pass this
        // limit, so the turn player checked next is what shows that the hand-over took place.
        EXPECT_LE(w.RunToEnd(2000), 600);
        EXPECT_EQ(w.session->GetTurnPlayer(), &w.B());
    }
}

TEST(Production, AReplayWithoutAnimationRunsEveryStepAtOnce) {
    ProductionWorld w;
    w.game->SetHeadless(false);
    // Not headless and pass-and-play are the settings under which the continue button can hold up
    // a turn, so the replay is tested where a wait could occur.
    w.session->GetSessionConfig()->gameType = GameSession::GTHotSeat;
    w.session->SetLoadingState(QOR::EventSession::LOADING_REPLAY);
    w.Start();
    int frames = 0;
    // The limit of 50 frames makes a step that never finishes fail the check below instead of
    // hanging the test.
    while (!w.Handed() && frames < 50) {
        // No time passes in these updates, so a step that waited for a delay to run out could not
        // go on.
        w.session->update(0);
        EXPECT_FALSE(w.state->IsDelayed()) << "step " << w.state->step;
        ++frames;
    }
    EXPECT_TRUE(w.Handed());
    EXPECT_FALSE(w.state->IsWaitingForContinue());
}

TEST(Production, ATapCutsThePauseOfAnotherPlayersUpkeepShort) {
    ProductionWorld w;
    // The person at the screen keeps seat A while B's turn ends, which makes this another player's
    // upkeep.
    w.session->SetTurnPlayer(&w.B());
    w.Start();
    w.RunUntil(Upkeep::kCorruption, 120000, 10);
    // Without a pause running at this point, the last check would hold even if the tap did
    // nothing.
    ASSERT_TRUE(w.state->IsDelayed());
    EXPECT_TRUE(w.Tap(w.scene->GetRootArea()));
    EXPECT_FALSE(w.state->IsDelayed());
}

} // namespace

namespace {

using namespace ProductionTest;

TEST(Production, LeadersCultureComesFirst) {
    // Haldeck gives 3 culture while the ability is unused and nothing once it is used. Temric
    // gives 3, or 1 when the player's flags carry cultureThirded.
    const struct {
        const char* leader;
        int abilityUsed;
        const char* flags; // of the turn player
        int gain;
        const char* code;
        // A gain of 0 writes no item at all, not an item of "0".
        const char* item; // null: no item of the code
    } cases[] = {
        {"ORVEL_HALDECK", 0, nullptr, 3, "HALD_CULT", "3"},
        {"ORVEL_HALDECK", 1, nullptr, 0, "HALD_CULT", nullptr},
        {"WELMAR_TEMRIC", 0, nullptr, 3, "WELM_CULT", "3"},
        {"WELMAR_TEMRIC", 0, "{cultureThirded: 1}", 1, "WELM_CULT", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.leader) + (c.flags ? c.flags : ""));
        ProductionWorld w;
        // The rows without flags keep the player record the world gave them; a new one is attached
        // only to carry the flags, and before the turn starts.
        if (c.flags) {
            Ptr<VURN::ConfigPlayer> record(new VURN::ConfigPlayer());
            record->flags = VURNTest::YamlTree(c.flags);
            w.A().SetConfigPlayer(record);
        }
        VURN::PlayerImage& im = w.ImageA();
        im.leader = w.Civ(c.leader);
        im.haldeckUsed = c.abilityUsed;
        // Starting from zero makes the total at the stop equal to the leader's gain.
        im.culturePoints = 0;
        w.Start();
        // Stops before the uprising is looked at, and so before ordinary culture production could
        // be added to the leader's share.
        w.RunUntil(Upkeep::kUprising);
        EXPECT_EQ(im.culturePoints, c.gain);
        const Ids items = w.Stats(c.code);
        if (c.item) {
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0], c.item);
        } else {
            EXPECT_TRUE(items.empty());
        }
    }
}

TEST(Production, TheStateOfTheCivilisationEarnsItsFeats) {
    ProductionWorld w;
    VURN::PlayerImage& im = w.ImageA();
    im.leader = w.Civ("TELMARO");
    // Level 3 is the age-III building of each type. One worker on each makes all five count as
    // manned.
    for (int type : {VURN::Civil::TT_LAB, VURN::Civil::TT_TEMPLE, VURN::Civil::TT_LIBRARY, VURN::Civil::TT_THEATER,
                     VURN::Civil::TT_ARENA}) {
        VURN::TechSlot& slot = im.GetSlot(type, 3);
        slot.developed = true;
        slot.workers = 1;
    }
    // Registered by hand beforehand, so that the check below can show the feat being taken away
    // again.
    w.A().RegisterFeat("noCult");
    w.Start();
    // Checked right after Start with no step run, since these feats are settled as the end of the
    // turn begins.
    EXPECT_TRUE(w.A().HasFeat("telmaro5"));
    EXPECT_TRUE(w.A().HasFeat("hadMovies")) << "an age-III theater is manned";
    EXPECT_FALSE(w.A().HasFeat("noCult")) << "the buildings give culture";
    EXPECT_FALSE(w.A().HasFeat("musketeers"));
}

} // namespace

namespace {

using namespace ProductionTest;

TEST(Production, ReplayOnTapHoldsAComputerPlayersUpkeepUntilAnyTap) {
    ProductionWorld w;
    w.game->SetHeadless(false);
    Ptr<VURN::Profile> profile(new VURN::Profile());
    // This setting replaces the timed pauses after a computer player's turn with a wait for the
    // person's tap.
    profile->turnReplaySpeedAI = VURN::Profile::TRS_ON_TAP;
    Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    profile->name = "Ann";
    profiles->AddProfile(profile.get(), true);
    w.game->SetProfiles(profiles);
    w.session->SetTurnPlayer(&w.B());
    w.Start();
    ASSERT_GE(w.RunUntil(Upkeep::kWaitForContinue, 300000), 0);

    EXPECT_TRUE(w.state->IsWaitingForContinue());
    ASSERT_NE(w.state->GetInfoBox(), nullptr) << "the turn's log lines show over the player's board";
    EXPECT_EQ(w.state->GetInfoBox()->GetParent(), w.B().GetPlayerDesk());
    // Twenty seconds pass without a hand-over, so it is the tap and not a timeout that ends the
    // wait.
    EXPECT_EQ(w.RunToEnd(20000), -1);
    EXPECT_TRUE(w.Tap(w.scene->GetRootArea())) << "any tap ends the wait";
    EXPECT_GE(w.RunToEnd(2000), 0);
    EXPECT_EQ(w.session->GetTurnPlayer(), w.players[0].get()) << "seat order wraps round";
    // The info box and the log's transcript serve only the replay, so both must be gone once the
    // next seat has the turn.
    EXPECT_EQ(w.state->GetInfoBox(), nullptr);
    EXPECT_FALSE(w.scene->GetLogArea()->GetLog()->transcriptEnabled);
}

} // namespace

namespace {

using namespace ProductionTest;

// A tutorial without a script: the test queues the signals it waits for.
class SignalTutorial : public VURN::Tutorial {
public:
    using VURN::Tutorial::Tutorial;
    // The overrides do nothing, so no chapter script can change the game or queue signals of its
    // own. What the test sees comes from the upkeep alone.
    void InitTutorial() override {}
    void NextPhase() override {}
    void PerformPhase() override {}
    int CheckAction(Brask::String, QOR::Component*) override { return 0; }
};

// The tutorial hears the end of production in every chapter; military cards
// are drawn, and the drawing is announced to it, only from the chapter on
// which its script has them drawn.
TEST(Production, ATutorialHearsTheEndOfProductionAndTheDrawingFromItsMilitaryChapter) {
    struct Case {
        int round;
        bool draws;
    };
    // Rounds 3 and 7 lie on either side of the chapter that introduces military cards, as the
    // assertion on DrawsMilitaryCards confirms for each.
    for (const Case& c : {Case{3, false}, Case{7, true}}) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        ProductionWorld w;
        w.session->SetRound(c.round);
        Ptr<SignalTutorial> tutorial(new SignalTutorial(w.scene.get(), w.session.get()));
        // Signals leave the queue in order as they are heard. The last one is never sent, so it
        // stays behind and the count of what is left tells how many were heard.
        for (const char* signal : {"production-end", "military-drawn", "never sent"})
            tutorial->AddWaitForSignal(signal);
        w.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
        ASSERT_EQ(tutorial->DrawsMilitaryCards(), c.draws);
        w.ImageA().militaryActions = 2; // two unused, so two cards to draw
        const size_t hand = w.RulesHand(w.A()).size();
        w.Start();
        ASSERT_GE(w.RunToEnd(), 0);

        ASSERT_FALSE(tutorial->GetItems().empty());
        // With the drawing, two of the three signals are heard and 1 remains; without it only
        // "production-end" is heard and 2 remain.
        EXPECT_EQ(tutorial->GetItems().size(), c.draws ? 1u : 2u) << "the signals heard, in order";
        const size_t drawn = w.RulesHand(w.A()).size() - hand;
        EXPECT_EQ(drawn, c.draws ? 2u : 0u);
        EXPECT_EQ(w.LogIndex("log-upkeep-card-drawing") >= 0, c.draws);
        // The tutorial was built on this world's scene and session, so the session lets go of it
        // while both still exist.
        w.session->SetTutorial(nullptr);
    }
}

} // namespace

// A step's hint follows a prefix that names whose turn ends: "You:" for the
// person at the screen, the other player's name during another's turn.
TEST(Production, TheHintsFollowThePrefixOfWhoseTurnEnds) {
    for (const bool mine : {true, false}) {
        SCOPED_TRACE(mine ? "the person's turn" : "another player's turn");
        ProductionWorld w;
        // The texts are set here so that the expected strings do not depend on the game's own
        // wording. The [P] in the second prefix is where the player's name goes.
        SetGameText(*w.game, "hint-upkeep-you-prefix", "You:");
        SetGameText(*w.game, "hint-upkeep-others-prefix", "[P]:");
        SetGameText(*w.game, "hint-upkeep-military-cards", "Draw your military cards.");
        w.A().SetName("Ada");
        // A's turn ends in both cases; only the person at the screen changes.
        if (!mine)
            w.session->SetThisPlayer(&w.B());
        w.Start();
        w.RunUntil(Upkeep::kMilitaryCards);
        // The step's hint replaces the one of the step before.
        const std::string before = w.state->GetInfo().c_str();
        // Gives the new hint up to 50 updates of 100 ms, five seconds of game time, to appear. If
        // it does not, the loop ends and the comparison below fails.
        for (int i = 0; i < 50 && before == w.state->GetInfo().c_str(); ++i)
            w.session->update(100);
        const std::string info = w.state->GetInfo().c_str();
        if (mine)
            EXPECT_EQ("You: Draw your military cards.", info);
        else
            EXPECT_NE(std::string::npos, info.find("Ada</div>: Draw your military cards.")) << info;
    }
}
