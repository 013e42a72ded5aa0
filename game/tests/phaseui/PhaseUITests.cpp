// The interface of each phase of the politics-and-actions state as this
// device's player sees it: the hint line (echo texts: key(arguments)), the
// big button of the control bar, which cards take drags and which are
// greyed, the discard's check marks, and the waiting player's message.
#include "PhaseWorld.h"
#include "VURNUnresolvedAction.h"

#include "VURNAvatar.h"
#include "VURNKeyTexts.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include <algorithm>

using PhaseTest::Drags;
using PhaseTest::Greyed;
using PhaseTest::PhaseWorld;
using PhaseTest::Pulses;
using PA = VURN::GameSession::PoliticsAndActions;

namespace {

// The rows come in pairs, one with civil actions left and one with none. The echoed hint carries
// the count, so 3 gives hint-first-round(3), while 0 switches to a key without arguments and makes
// the big button pulse. The agreement sub-step shares the first-round hint but has its own button
// text and its own key for 0.
TEST(PhaseUI, FirstRoundAndAgreementActionsOfferOnlyTheCardRow) {
    struct Case {
        const char* name;
        int round;
        PA::Phase phase;
        int subStep;
        int civilActions;
        const char* hint;
        const char* button;
        bool pulses;
    } cases[] = {
        {"round 1", 1, PA::Actions, 0, 3, "hint-first-round(3)", "end_turn()", false},
        {"round 1, no action left", 1, PA::Actions, 0, 0, "hint-first-round-0()", "end_turn()", true},
        {"agreement", 3, PA::EventsEvaluation, PA::SubStepInternationalAgreement, 2, "hint-first-round(2)",
         "finish_btn()", false},
        {"agreement, no action left", 3, PA::EventsEvaluation, PA::SubStepInternationalAgreement, 0,
         "hint-intern-agreement-0()", "finish_btn()", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseWorld world;
        world.Enter(c.phase, c.round, c.subStep);
        // Enter has already built the interface once, so this count shows only after the Refresh
        // below, which forgets that build and reads the image again. The same holds for the cards
        // added next.
        world.Image().civilActions = c.civilActions;
        auto civil = world.InHand(0, "MONARCHY");
        auto military = world.Deal(0, "FIGHTING_BAND");
        auto row = world.InRow("NATURAL_SCIENCE", 0);
        world.Refresh();

        EXPECT_EQ(c.hint, world.Info());
        VURN::ButtonRound& endTurn = *world.Controls().GetEndTurnButton();
        EXPECT_TRUE(endTurn.IsVisible());
        EXPECT_EQ(c.button, std::string(endTurn.GetLabel()->GetText()));
        EXPECT_EQ(c.pulses, Pulses(&endTurn));
        // A civil card carries the greying itself, a military card carries it on its front area.
        // Drags, in the next check, are asked of the card itself for both kinds.
        EXPECT_TRUE(Greyed(civil.get()) && Greyed(military->GetFrontArea().get())) << "both hands greyed";
        EXPECT_FALSE(Drags(civil.get()) || Drags(military.get()));
        // With 3 actions the row card takes drags and is not greyed; with 0 both turn round. The
        // hands stay greyed in either case, so the row is the only thing that depends on the
        // count.
        EXPECT_EQ(c.civilActions > 0, Drags(row.get())) << "only the row takes drags";
        EXPECT_EQ(c.civilActions == 0, Greyed(row.get()));
    }
}

// Attack cards stay lit in the politics phase whatever the military actions, and the pass button
// pulses only when the hand holds no attack. The second politics phase follows the same rule under
// its own hint key.
TEST(PhaseUI, PoliticsNeverGreysAttacksAndUrgesThePassWhenNothingCanBePlayed) {
    struct Case {
        const char* name;
        std::vector<const char*> hand;
        PA::Phase phase;
        const char* hint;
        bool pulses;
    } cases[] = {
        {"only a tactic", {"FIGHTING_BAND"}, PA::Politics, "hint-round-politics-0()", true},
        {"second politics, only a tactic", {"FIGHTING_BAND"}, PA::SecondPolitics, "hint-round-politics2-0()", true},
        {"an aggression and a war", {"RAID_1", "WAR_OVER_TERRITORY", "FIGHTING_BAND"}, PA::Politics,
         "hint-round-politics()", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseWorld world;
        world.Enter(c.phase);
        // With no military actions at all, an aggression or war that still takes drags shows that
        // the count does not grey it.
        world.Image().militaryActions = 0;
        auto civil = world.InHand(0, "MONARCHY");
        std::vector<Brask::Ptr<VURN::MilitaryCard>> cards;
        for (const char* id : c.hand)
            cards.push_back(world.Deal(0, id));
        world.Refresh();

        EXPECT_EQ(c.hint, world.Info());
        VURN::ButtonRound& pass = *world.Controls().GetPassPoliticButton();
        EXPECT_TRUE(pass.IsVisible());
        EXPECT_EQ(c.pulses, Pulses(&pass));
        EXPECT_TRUE(Greyed(civil.get()));
        for (const auto& card : cards) {
            // The expected state is worked out card by card from its type, not from the table. In
            // the third hand the raid and the war must take drags while the tactic beside them is
            // greyed, so one playable card does not light the whole hand.
            const auto type = card->GetMilitary()->GetType();
            const bool attack = type == VURN::Military::MCT_AGGRESSION || type == VURN::Military::MCT_WAR;
            EXPECT_EQ(attack, Drags(card.get())) << card->GetMilitary()->GetIdentifier().c_str();
            EXPECT_EQ(!attack, Greyed(card->GetFrontArea().get())) << card->GetMilitary()->GetIdentifier().c_str();
        }
    }
}

// The discard hint says how many cards to mark, and only that, in every
// language the game ships: nothing of the text is left unfilled.
TEST(PhaseUI, TheDiscardHintNamesOnlyHowManyToMarkInEveryLanguage) {
    // Each language gets a world of its own. The PhaseWorld constructor puts in echo texts, so
    // UseTexts must run after it, or the hint would come back as a key with arguments instead of a
    // sentence.
    for (const char* language : {"EN", "DE", "CS", "ES", "KO", "ZH"}) {
        SCOPED_TRACE(language);
        PhaseWorld world;
        VURNTest::UseTexts(*world.game, language);
        Brask::Ptr<PhaseTest::PhaseState> state = world.Enter(PA::Discard);
        // Two of the three cards dealt below must go. The number has to be set before Refresh,
        // which builds the hint from it.
        state->RequireDiscards(2);
        world.session->SetDiscardPhase(true);
        for (const char* card : {"FIGHTING_BAND", "LEGION", "RAID_1"})
            world.Deal(0, card);
        world.Refresh();
        const std::string shown = world.Info();
        // Info passes the state's text through Plain, so the expected text takes the same way and
        // the two differ only if the state passes other arguments than the single 2.
        EXPECT_EQ(shown, DecisionTest::Plain(VURN::GameText("hint-discard", 2)));
        // Equality alone would let a gap pass that stands in both texts. These checks look at the
        // shown sentence itself: no bracket left over, no question marks, and the digit 2 present.
        EXPECT_EQ(shown.find('['), std::string::npos) << shown;
        EXPECT_EQ(shown.find("???"), std::string::npos) << "a placeholder left unfilled: " << shown;
        EXPECT_NE(shown.find('2'), std::string::npos) << shown;
    }
}

// The test walks one state through three builds: nothing marked, enough marked, and unmarked
// again. The last step shows that a complete choice can be taken back, which brings the other
// marks back and hides the confirm button.
TEST(PhaseUI, DiscardShowsConfirmOnlyWithEnoughMarkedAndHidesTheOtherMarks) {
    PhaseWorld world;
    Brask::Ptr<PhaseTest::PhaseState> state = world.Enter(PA::Discard);
    state->RequireDiscards(1);
    world.session->SetDiscardPhase(true);
    std::vector<Brask::Ptr<VURN::MilitaryCard>> cards = {world.Deal(0, "FIGHTING_BAND"), world.Deal(0, "LEGION"),
                                                         world.Deal(0, "RAID_1")};
    // A card without a check mark counts as not showing one, so the lambda can be asked of any
    // card without a null check.
    auto markShown = [](VURN::MilitaryCard& card) { return card.GetCheckMark() && card.GetCheckMark()->IsVisible(); };
    // This reference is used across three refreshes, so the test counts on the control area
    // keeping the same button and changing only its visibility.
    VURN::ButtonRound& confirm = *world.Controls().GetConfirmButton();

    world.Refresh();
    EXPECT_EQ("hint-discard(1)", world.Info()) << "how many to mark";
    for (const auto& card : cards)
        EXPECT_TRUE(markShown(*card));
    EXPECT_FALSE(confirm.IsVisible());
    EXPECT_FALSE(state->discardSelectionComplete);

    // The mark is set on the card directly, without a tap, so nothing is checked until the Refresh
    // that follows has let the state look at the marks again.
    cards[1]->SetMarkedToDiscard(true);
    world.Refresh();
    // The number in the hint is how many cards are required, not how many are still to be marked:
    // it stays 1 after the one card is marked.
    EXPECT_EQ("hint-discard(1)", world.Info());
    EXPECT_TRUE(state->discardSelectionComplete);
    EXPECT_TRUE(confirm.IsVisible());
    EXPECT_FALSE(markShown(*cards[0]) || markShown(*cards[2])) << "no further card can be chosen";
    // The marked card keeps its check mark, since otherwise the player could not undo the choice.
    EXPECT_TRUE(markShown(*cards[1]));

    cards[1]->SetMarkedToDiscard(false);
    world.Refresh();
    for (const auto& card : cards)
        EXPECT_TRUE(markShown(*card));
    EXPECT_FALSE(confirm.IsVisible());
    // Three refreshes have run over three cards. A list that grew with each build would hold 9
    // entries by now, so 3 shows that every build starts it afresh.
    EXPECT_EQ(3u, state->discardCandidates.size()) << "each card once";
}

// The discount needs three things together: the leader, its use not yet spent, and a fitting card.
// Each of the last three rows takes away exactly one of them, and the row card must then be greyed
// and refuse drags.
TEST(PhaseUI, UnusedUskavelTakesALabForOneCivilActionLess) {
    struct Case {
        const char* name;
        bool leader;
        bool used;
        const char* card;
        bool drags;
    } cases[] = {
        {"lab, leader unused", true, false, "NATURAL_SCIENCE", true},
        {"lab, leader used", true, true, "NATURAL_SCIENCE", false},
        {"lab, no leader", false, false, "NATURAL_SCIENCE", false},
        {"not a lab or library", true, false, "MONARCHY", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseWorld world;
        world.Enter(PA::Actions);
        VURN::PlayerImage& image = world.Image();
        if (c.leader)
            image.leader = world.Civil("USKAVEL");
        image.uskavelUsed = c.used;
        auto row = world.InRow(c.card, 12);
        // The player gets exactly one action less than the price asked for slot 12. If that price
        // were 3 the player would hold 2, so the card can be taken only if one action comes off.
        // The leader and its used flag are set before the price is asked, as it is worked out from
        // the same image.
        image.civilActions = image.GetCivilTakingCost(world.Civil(c.card), VURN::CardRow::GetSlotCostbyIndex(12)) - 1;
        world.Refresh();
        EXPECT_EQ(c.drags, Drags(row.get()));
        EXPECT_EQ(!c.drags, Greyed(row.get()));
        // Finding out that the card is affordable must not leave a discount behind in the player's
        // image, where it could make a later purchase cheaper. This is checked in every row, also
        // where the card is refused.
        EXPECT_EQ(0, image.civilActionDiscount);
    }
}

// Seat 0 is the acting seat in both passes, so the session's waiting flag is the only difference
// between controls shown and controls hidden.
TEST(PhaseUI, AwaitingTheEchoHidesTheControlsEvenFromTheActingSeat) {
    for (bool awaiting : {false, true}) {
        SCOPED_TRACE(awaiting ? "awaiting the echo" : "echo back");
        PhaseWorld world;
        world.Enter(PA::Actions);
        world.session->SetAwaitingEcho(awaiting);
        world.Refresh();
        VURN::InGameControlArea& controls = world.Controls();
        EXPECT_EQ(!awaiting, controls.GetUndoButton()->IsVisible());
        EXPECT_EQ(!awaiting, controls.GetRedoButton()->IsVisible());
        EXPECT_EQ(!awaiting, controls.GetEndTurnButton()->IsVisible());
        // The flag is cleared before the world goes out of scope, so that the session is not torn
        // down while it still waits.
        world.session->SetAwaitingEcho(false);
    }
}

TEST(PhaseUI, AnotherTableauInViewBuildsNoPhaseInterfaceButPointsBack) {
    PhaseWorld world;
    world.Enter(PA::Actions);
    // The constructor zoomed in seat 0. Seat 0 still acts after this call, but the tableau in view
    // is now seat 1's, so the refresh must show the way back instead of the end-turn button.
    world.scene->DoZoomInPlayer(world.players[1].get());
    world.Refresh();
    EXPECT_EQ("hint-back-to-you()", world.Info());
    EXPECT_TRUE(Pulses(world.players[0]->GetPlayerAvatar().get()));
    EXPECT_FALSE(world.Controls().GetEndTurnButton()->IsVisible());
}

TEST(PhaseUI, AWaitingPlayerIsToldWhomTheGameWaitsFor) {
    struct Case {
        PA::Phase phase;
        int round;
        const char* key;
    } cases[] = {
        {PA::Actions, 2, "hint-na-round-actions"},
        {PA::Actions, 1, "hint-na-first-round"},
        {PA::Politics, 2, "hint-na-round-generic"},
        // The war phases name the war's sides; with no war being resolved
        // the generic line stands.
        {PA::WarOverTech, 2, "hint-na-round-generic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        PhaseWorld world;
        // The last argument makes seat 1 the acting one, which leaves this device's seat 0
        // waiting.
        world.Enter(c.phase, c.round, 0, 1);
        world.Refresh();
        const std::string info = world.Info();
        // The key must stand at the very start and be followed by the bracket, so that a longer
        // key with the same beginning does not pass. What stands inside the bracket, the player
        // named, is left open.
        EXPECT_EQ(0u, info.find(std::string(c.key) + "(")) << info;
        EXPECT_FALSE(world.Controls().GetEndTurnButton()->IsVisible());
    }
}

// The war phases name the war's sides only from the war being resolved:
// without one, the acting seat and the waiting one both see the generic
// waiting line; with one, the waiting seat is told who fights whom.
TEST(PhaseUI, TheWarPhasesWithoutAWarBeingResolvedShowTheGenericWaitingLine) {
    // The two phases without a war are tried from both seats, since the acting seat could
    // otherwise run into the missing war while building its own interface. The last row repeats
    // one phase with a war, so only the war can account for the other key.
    struct Case {
        PA::Phase phase;
        int acting;
        bool war;
        const char* key;
    } cases[] = {
        {PA::WarHimejiSacrifice, 0, false, "hint-na-round-generic"},
        {PA::WarHimejiSacrifice, 1, false, "hint-na-round-generic"},
        {PA::WarOverTech, 0, false, "hint-na-round-generic"},
        {PA::WarOverTech, 1, false, "hint-na-round-generic"},
        {PA::WarOverTech, 1, true, "hint-war-resolution-others"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + " acting " + std::to_string(c.acting) + (c.war ? " war" : ""));
        PhaseWorld world;
        Brask::Ptr<PhaseTest::PhaseState> state = world.Enter(c.phase, 2, 0, c.acting);
        // Declared outside the if, so that the war lives through the refresh and the check, not
        // just to the end of the block that makes it.
        Brask::Ptr<VURN::UnresolvedAction> war;
        if (c.war) {
            war = new VURN::UnresolvedAction(VURN::UnresolvedAction::War, world.Military("WAR_OVER_TECHNOLOGY"),
                                             world.players[1].get(), world.players[0].get(), 0);
            state->Resolve(war.get());
        }
        world.Refresh();
        const std::string info = world.Info();
        EXPECT_EQ(0u, info.find(std::string(c.key) + "(")) << info;
        // The state lets go of the war before the locals are destroyed. In the rows without a war
        // this changes nothing, as none was set.
        state->Resolve(nullptr);
    }
}

// A key press has to pass several conditions: a binding, a registered button, and that button
// being shown and taking taps. The test breaks them one at a time and expects false for each, with
// one full success in between.
TEST(PhaseUI, ATapHotKeyTapsOnlyARegisteredShownButtonThatTakesTaps) {
    PhaseWorld world;
    world.BindTapHotKeys({{"raise_pop", "p"}, {"undo", "z"}});
    world.Enter(PA::Actions);
    // Without civil actions the refresh greys the raise-population button and leaves it
    // unregistered, so P is bound but has no target.
    world.Image().civilActions = 0;
    world.Refresh();
    QOR::Component* button = world.Banks().GetRaisePopulationButton().get();
    EXPECT_TRUE(Greyed(button)) << "no civil action left: population cannot rise";
    EXPECT_EQ(nullptr, world.scene->GetTapHotKeyTarget("raise_pop"));
    EXPECT_FALSE(world.PressTapHotKey(s3eKeyP));
    EXPECT_FALSE(world.PressTapHotKey(s3eKeyZ)) << "nothing to undo: the key is not registered";

    // Registering by hand fills in the one condition that was missing. The button is still greyed,
    // so the success below shows that greying alone does not stop the key.
    world.scene->RegisterTapHotKey("raise_pop", button);
    EXPECT_FALSE(world.PressTapHotKey(s3eKeyQ)) << "an unbound key";
    EXPECT_TRUE(world.PressTapHotKey(s3eKeyP));
    // The registration is still in place here, so the refusal can come only from the button being
    // hidden.
    button->SetVisible(false);
    EXPECT_FALSE(world.PressTapHotKey(s3eKeyP)) << "a hidden button";
    button->SetVisible(true);
    world.Refresh();
    EXPECT_EQ(nullptr, world.scene->GetTapHotKeyTarget("raise_pop")) << "every refresh registers anew";
}

// Ctrl and Z often come in one frame; the hot key reads the modifier as it
// stood at the key's event, not the platform's state of the last frame.
TEST(PhaseUI, AModifiedHotKeyTapsWhenTheModifierCameInTheSameFrame) {
    PhaseWorld world;
    world.BindTapHotKeys({{"undo", "lctrl+z"}});
    world.Enter(PA::Actions);
    QOR::Component* button = world.Banks().GetRaisePopulationButton().get();
    // The raise-population button stands in as the target of the undo key. It is made visible and
    // set to take taps by hand, because the key would otherwise be refused for reasons that have
    // nothing to do with the modifier.
    button->SetVisible(true);
    button->AcceptTap(false);
    world.scene->RegisterTapHotKey("undo", button);
    // Ctrl goes through the game's own keyboard handler, while Z is offered straight to the scene.
    // No frame is played between the two, so the scene can know about Ctrl only from the event
    // just handled.
    auto send = [&](s3eKey key, int pressed) {
        s3eKeyboardEvent event{key, pressed};
        world.game->HandleKeyboardEvent(&event);
    };
    EXPECT_FALSE(world.PressTapHotKey(s3eKeyZ)) << "without Ctrl";
    send(s3eKeyControl, 1);
    EXPECT_TRUE(world.PressTapHotKey(s3eKeyZ)) << "Ctrl went down in this frame";
    send(s3eKeyControl, 0);
    EXPECT_FALSE(world.PressTapHotKey(s3eKeyZ)) << "Ctrl went up in this frame";
}

} // namespace

namespace {

// With no action left the hint says the turn may end, and the end-turn
// button pulses, whether or not an uprising waits at the end of the turn.
TEST(PhaseUI, NothingLeftToDoSaysTheTurnMayEndWithOrWithoutAWaitingUprising) {
    // Both rows expect the same hint on purpose: a waiting uprising must not change what the
    // player is told.
    struct Case {
        int missingFaces;
        const char* hint;
    } cases[] = {{0, "hint-round-actions-0()"}, {2, "hint-round-actions-0()"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missingFaces);
        PhaseWorld world;
        world.Enter(PA::Actions, 3);
        VURN::PlayerImage& image = world.Image();
        image.civilActions = 0;
        image.militaryActions = 0;
        // An empty yellow bank asks for the most happy faces.
        image.yellowBank = 0;
        // This runs after the yellow bank is emptied and before the workers are counted, because
        // the next line reads the image's happy faces.
        world.players[0]->UpdateInfo(false, false);
        // The free workers are chosen so that exactly missingFaces faces are lacking. With 8
        // needed, 1 happy face and 2 to be missing, 5 workers stay free and 8 - 1 - 5 leaves 2.
        // The max keeps the number of workers from going below zero.
        image.freeWorkers = std::max(0, image.GetSmilesNeededByPopulation() - image.happyFaces - c.missingFaces);
        // Stops the row if the set-up did not come out as planned, for instance when the max above
        // cut the workers to 0 and fewer faces are missing than the row wants.
        ASSERT_EQ(c.missingFaces, image.PredictUprising());
        world.Refresh();
        EXPECT_EQ(c.hint, world.Info());
        EXPECT_TRUE(Pulses(world.Controls().GetEndTurnButton().get()));
    }
}

} // namespace
