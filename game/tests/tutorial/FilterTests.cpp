// The tutorial's action filter on the shipped tutorial game: the guards
// every step shares, the card-taking mode, the step rules that correct,
// hint and count, and that the filter never changes the game.
#include "ShippedTutorial.h"
#include "VURNActionButton.h"
#include "VURNCardRow.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <cstring>
#include <string>
#include <vector>

using VURN::Tutorial;

namespace {

// The real filter on a tutorial that stays where the test puts it: the
// queue is the test's, and a finished step goes nowhere.
class FilterProbe : public Tutorial {
public:
    using Tutorial::Tutorial;
    // Only counts. The phase stays where StandAt put it, so a test can see that the driver wanted
    // to move on without the next step's script filling the queue.
    void NextPhase() override { ++stepsLeft; }

    // At `step`, the queue one line (or a hint) waiting for an action.
    void StandAt(int step, bool fragile = false, bool line = true) {
        // The queue, the finished flag, the delay and the phase are reset here, which lets one
        // probe serve many steps. The mistake and swipe counts, the cards on offer and the pulsing
        // list are not, so a test that depends on them sets them itself.
        items.clear();
        stepFinished = false;
        delayRemaining = 0;
        phase = step;
        if (line)
            AddLine("tut-test-line");
        else
            AddHint("tut-test-hint");
        // The modifiers work on the item just added, and ProcessActItem comes last so that it acts
        // on the finished item.
        LastItemWaitsWithHint("tut-test-hint");
        if (fragile)
            LastItemIsFragile();
        ProcessActItem();
    }
    // The filter sets this flag at once, while stepsLeft rises only with the next Update. Tests
    // that call no Update look here.
    bool Finished() const { return stepFinished; }
    // An empty queue gives an empty text, so comparisons need no check of their own.
    std::string HeadText() const { return items.empty() ? "" : items.front()->text.c_str(); }

    int stepsLeft = 0;
};

// A dealt game with the probe as a second tutorial on the same scene and session. Questions go to
// the probe, while events that set up the game go to the world's own tutorial().
class FilterWorld : public TutorialTest::ShippedTutorialWorld {
public:
    FilterWorld() : TutorialTest::ShippedTutorialWorld(Brask::COLOR_YELLOW) {
        // GoogleTest's ASSERT macros cannot be used in a constructor, so the result is kept for
        // the tests to check. The cards have to be dealt before RowCard is of use.
        dealt = Deal();
        probe = new FilterProbe(scene.get(), session.get());
        bar = scene->GetHintBar();
        // Brings the bar to plain white, so the first look in a test reports only what that test
        // caused.
        Blinked();
    }
    // The probe was built on the scene and the session of the base class, so it is let go before
    // the base takes them down.
    ~FilterWorld() { probe = nullptr; }

    VURN::CivilCard* RowCard(int slot) const { return scene->GetCardRow()->GetCardBySlotIndex(slot).get(); }
    VURN::PlayerImage& Me() const { return *players[0]->GetPlayerImage(); }
    VURN::Civil* Civil(const char* id) const { return loader->TouchCertainCivil(Brask::String(id)); }
    void AddToHand(VURN::Civil* civil) { Me().AddCivilToHand(civil, false, -1); }

    // Whether the hint bar blinked since the last look.
    bool Blinked() {
        // The colour is read 0.3 s into the animation without playing a frame. Without a bar the
        // answer is no.
        const bool blinked = bar && bar->GetAnimatedColorInTime(0.3f, false).g == 128;
        if (bar) {
            // Looking uses the blink up: the animation goes and the bar turns white again. A
            // second call right after the first returns false, so each check has to follow
            // directly on the action it is about.
            bar->RemoveAnimation(nullptr);
            bar->SetColor(CIwColour(255, 255, 255, 255));
        }
        return blinked;
    }

    // A button as the filter receives it with the action "ab": the id names what it does, and for
    // "take_civil" the value is the row slot and card the civil in it. Without a card the pointer
    // stays null.
    Brask::Ptr<VURN::ActionButton> Button(const char* id, int value = 0, VURN::Civil* card = nullptr) {
        Brask::Ptr<VURN::ActionButton> button(new VURN::ActionButton());
        button->id = id;
        button->value = value;
        button->card = card;
        return button;
    }

    bool dealt = false;
    Brask::Ptr<FilterProbe> probe;
    QOR::Area* bar = nullptr;
};

TEST(TutorialFilter, FinishedStepsAndRunningDelaysRefuseWithoutBlinkButTheMenuPassesADelay) {
    FilterWorld world;
    ASSERT_TRUE(world.dealt);
    FilterProbe& t = *world.probe;
    t.StandAt(8);
    // CheckAction answers 0 when the caller may go ahead and 1 when it must not. Here 0 also
    // finishes the step.
    EXPECT_EQ(t.CheckAction("endturn", nullptr), 0);
    ASSERT_TRUE(t.Finished());
    // Between finishing and the next Update each of these is refused, even the menu, which passes
    // during a delay below.
    for (const char* action : {"menu", "endturn", "zoom-card", "player_overview"})
        EXPECT_EQ(t.CheckAction(action, nullptr), 1) << action;
    EXPECT_FALSE(world.Blinked());

    t.StandAt(8);
    // The delay is queued behind the line. Removing the line makes it the head, and processing it
    // starts its time. In any other order the line would still be the item being played.
    t.AddDelay(500);
    t.RemoveFirstItem();
    t.ProcessActItem();
    ASSERT_GT(t.GetDelayRemaining(), 0);
    EXPECT_EQ(t.CheckAction("menu", nullptr), 0);
    EXPECT_EQ(t.CheckAction("endturn", nullptr), 1);
    EXPECT_FALSE(t.Finished());
    EXPECT_FALSE(world.Blinked());
}

TEST(TutorialFilter, TakingTheTutorCardInStepSevenFinishesAtTheNextUpdate) {
    FilterWorld world;
    ASSERT_TRUE(world.dealt);
    FilterProbe& t = *world.probe;
    t.StandAt(7);
    VURN::CivilCard* tutor = world.RowCard(0);
    ASSERT_NE(tutor, nullptr);
    ASSERT_EQ(tutor->GetCivil()->GetIdentifier(), "TUTOR_A");
    // Two components pulse, so the check below shows that finishing clears the whole list and not
    // just the card taken.
    t.SetComponentPulsing(tutor);
    t.SetComponentPulsing(world.RowCard(1));

    // Another card is corrected, not taken.
    EXPECT_EQ(t.CheckAction("take-card", world.RowCard(1)), 1);
    // The correction replaces the text of the waiting line. The step goes on, and the right card
    // is accepted directly afterwards.
    EXPECT_EQ(t.HeadText(), "tut-round1-error-other");
    EXPECT_EQ(t.CheckAction("take-card", tutor), 0);
    EXPECT_TRUE(t.GetPulsingComponents().empty());
    // The answer finishes the step but does not leave it: phase and count stay as they were until
    // Update has run.
    EXPECT_EQ(t.GetPhase(), 7);
    EXPECT_EQ(t.stepsLeft, 0);
    t.Update(16);
    EXPECT_EQ(t.stepsLeft, 1) << "the driver moved on";
}

TEST(TutorialFilter, EndingTheFirstTurnTooEarlyIsCorrectedAndBlinks) {
    FilterWorld world;
    FilterProbe& t = *world.probe;
    t.StandAt(5);
    // Refusing does three things here: the line becomes the correction, the bar blinks and the
    // step stays open.
    EXPECT_EQ(t.CheckAction("endturn", nullptr), 1);
    EXPECT_EQ(t.HeadText(), "tut-round1-error-endturn");
    EXPECT_TRUE(world.Blinked());
    EXPECT_FALSE(t.Finished());
    // A drag from the row is allowed and never blinks.
    EXPECT_EQ(t.CheckAction("start-card-row", world.RowCard(3)), 0);
    EXPECT_FALSE(world.Blinked());
}

TEST(TutorialFilter, TheOfferEndsWhenTheTakenCardsBringTheHandToItsCount) {
    struct Case {
        // The count is the size the hand should reach, not a number of cards to take. With 2
        // wanted and 1 held, the first card already ends the offer; with 4 wanted and none held it
        // takes all four, so the last index is 3.
        int count, inHand;
        std::vector<int> slots;
        int takenBeforeTheLast;
    } cases[] = {
        {2, 0, {1, 3}, 1},
        {2, 1, {1, 3}, 0},
        {4, 0, {1, 2, 3, 5}, 3},
    };
    for (const Case& c : cases) {
        FilterWorld world;
        ASSERT_TRUE(world.dealt);
        FilterProbe& t = *world.probe;
        t.StandAt(35);
        // Emptied so that the size of the hand is exactly what the case says.
        world.Me().civilHand.clear();
        for (int i = 0; i < c.inHand; ++i)
            world.AddToHand(world.Civil("PYRAMIDS"));
        // The wanted count is set first, then the slots on offer are added one at a time.
        t.PrepareCardTaking(c.count);
        for (int slot : c.slots)
            t.AddCardToTake(slot);
        for (size_t i = 0; i < c.slots.size(); ++i) {
            VURN::CivilCard* card = world.RowCard(c.slots[i]);
            ASSERT_NE(card, nullptr);
            // The filter is asked before the card reaches the hand, so it has to count the card
            // about to be taken: with 1 held and 2 wanted, this take ends the step.
            EXPECT_EQ(t.CheckAction("take-card", card), 0);
            const bool last = (int)i == c.takenBeforeTheLast;
            EXPECT_EQ(t.Finished(), last) << "count " << c.count << ", card " << i;
            if (last) {
                // Finishing also withdraws the rest of the offer. In the second case slot 3 is
                // still untouched at this point.
                EXPECT_TRUE(t.cardsToTake.empty());
                break;
            }
            // The caller puts the card in the hand.
            world.AddToHand(card->GetCivil());
        }
        EXPECT_FALSE(world.Blinked());
    }
}

TEST(TutorialFilter, CardsOutsideTheOfferCanNeitherBeTakenNorBought) {
    FilterWorld world;
    FilterProbe& t = *world.probe;
    t.StandAt(39);
    // Four are wanted but only two offered, so allowing one card does not end the step and the
    // refusals can be tried one after another.
    t.PrepareCardTaking(4);
    t.AddCardToTake(1);
    t.AddCardToTake(2);
    EXPECT_EQ(t.CheckAction("take-card", world.RowCard(6)), 1);
    EXPECT_TRUE(world.Blinked());
    // The same card by way of its button: the filter has to look behind "ab" at what the button
    // would do, or the offer could be bypassed.
    auto other = world.Button("take_civil", 6, world.RowCard(6)->GetCivil());
    EXPECT_EQ(t.CheckAction("ab", other.get()), 1);
    EXPECT_TRUE(world.Blinked());
    // Browsing and an offered card by button pass.
    EXPECT_EQ(t.CheckAction("zoom-card", world.RowCard(6)), 0);
    auto offered = world.Button("take_civil", 2, world.RowCard(2)->GetCivil());
    EXPECT_EQ(t.CheckAction("ab", offered.get()), 0);
    EXPECT_FALSE(t.Finished());
    // A take or a button without a card matches no offered slot: it blinks.
    EXPECT_EQ(t.CheckAction("take-card", nullptr), 1);
    EXPECT_TRUE(world.Blinked());
    EXPECT_EQ(t.CheckAction("ab", nullptr), 1);
    EXPECT_TRUE(world.Blinked());
    // Neither the refusals nor the allowed button took a slot out of the offer.
    EXPECT_EQ(t.cardsToTake.size(), 2u);
}

TEST(TutorialFilter, ThreeUndosCountDownTheHintThenFinish) {
    FilterWorld world;
    FilterProbe& t = *world.probe;
    VURN::Player& me = *world.players[0];
    TutorialTest::PerformUndoableSteps(me, 3);
    t.StandAt(40);
    const char* hints[] = {"tut-hint-undo2", "tut-hint-undo1"};
    for (const char* hint : hints) {
        // The filter sees the undo before it happens. With three steps on the list it announces
        // two left, with two it announces one, and with the last it finishes.
        EXPECT_EQ(t.CheckAction("undo", nullptr), 0);
        EXPECT_EQ(std::string(t.GetHintText().c_str()), hint);
        EXPECT_FALSE(t.Finished());
        // CheckAction only gives permission, so the test plays the caller and really undoes the
        // step. Without this the next question would find the same number and give the same hint.
        me.UndoLastTransaction();
    }
    t.SetComponentPulsing(world.scene->GetUndoButton().get());
    EXPECT_EQ(t.CheckAction("undo", nullptr), 0);
    EXPECT_TRUE(t.Finished());
    EXPECT_TRUE(t.GetPulsingComponents().empty());
    // The third undo was allowed but not carried out, so one step is still on the list and is
    // cleared here.
    me.ClearTransactionsForUndoRedo();
}

TEST(TutorialFilter, MistakesWithoutTheLabOfAgeOneEscalateToAPointedHint) {
    struct Case {
        bool labInHand;
        // The count grows by one with each refusal until a limit that depends on the hand: with
        // the lab in hand 4 becomes 5 with a blink, and 5 brings the line; without it 6 becomes 7,
        // and 7 brings the line. The count then drops below zero, so the pointed hint does not
        // come back with the next mistake.
        int mistakes;
        const char* line; // null: a blink
        int after;
    } cases[] = {
        {true, 5, "tut-round8-error-hint-play", -8},
        {true, 4, nullptr, 5},
        {false, 7, "tut-round8-error-hint-card", -6},
        {false, 6, nullptr, 7},
    };
    for (const Case& c : cases) {
        FilterWorld world;
        FilterProbe& t = *world.probe;
        t.StandAt(99);
        VURN::Civil* lab = world.loader->TouchCertainCivil(VURN::CivilConsts::TT_LAB, 1);
        ASSERT_NE(lab, nullptr);
        // The rule under test applies only while this lab is undeveloped, so the start of the game
        // is checked before relying on it.
        ASSERT_FALSE(world.Me().GetSlot(VURN::CivilConsts::TT_LAB, 1).developed);
        if (c.labInHand)
            world.AddToHand(lab);
        t.mistakeCount = c.mistakes;
        // Taken before the question, so that a mere blink can be shown to leave the waiting line
        // as it was.
        const std::string line = t.HeadText();
        EXPECT_EQ(t.CheckAction("anything", nullptr), 1);
        EXPECT_EQ(t.mistakeCount, c.after);
        EXPECT_EQ(t.HeadText(), c.line ? c.line : line);
        // A mistake gets either the new line or the blink, not both.
        EXPECT_EQ(world.Blinked(), c.line == nullptr);
    }
}

TEST(TutorialFilter, RaisingThePopulationForWarriorsHintsAtWhatIsMissing) {
    struct Case {
        // The first and the last case both add up to three, yet only the first is allowed. What
        // decides is the number of warriors, and the free workers then choose between the two
        // hints.
        int warriors, free;
        int answer;
        const char* hint; // null: refused with a blink
    } cases[] = {
        {2, 1, 0, "tut-hint-warrior"},
        {2, 0, 0, "tut-hint-pop-warrior"},
        {1, 2, 1, nullptr},
    };
    for (const Case& c : cases) {
        FilterWorld world;
        FilterProbe& t = *world.probe;
        t.StandAt(129);
        VURN::TechSlot& slot = world.Me().GetSlot(VURN::CivilConsts::TT_INFANTRY, 0);
        slot.developed = true;
        slot.workers = (int8_t)c.warriors;
        world.Me().freeWorkers = c.free;
        // An allowed raise only changes the hint. The step stays open, as the last check of the
        // loop confirms.
        EXPECT_EQ(t.CheckAction("population", nullptr), c.answer);
        if (c.hint) {
            EXPECT_EQ(std::string(t.GetHintText().c_str()), c.hint);
        }
        EXPECT_EQ(world.Blinked(), c.hint == nullptr);
        EXPECT_FALSE(t.Finished());
    }
}

TEST(TutorialFilter, StepsWithoutRulesRefuseQuietlyButLetTheLogOpenFromRoundThree) {
    struct Case {
        // The log can be opened in step 33 but not in step 19, although both refuse without a
        // blink. The other actions are refused whatever the step.
        int step;
        const char* action;
        int answer;
    } cases[] = {
        {33, "zoom-card", 1}, {33, "log-open", 0}, {33, "log-close", 0}, {135, "start-card-row", 1},
        {135, "endturn", 1},  {19, "log-open", 1}, {4, "zoom-card", 1},
    };
    FilterWorld world;
    for (const Case& c : cases) {
        // StandAt resets the step, so one world serves all the cases.
        world.probe->StandAt(c.step);
        EXPECT_EQ(world.probe->CheckAction(c.action, world.RowCard(2)), c.answer) << c.step << " " << c.action;
        EXPECT_FALSE(world.Blinked()) << c.step << " " << c.action;
    }
}

TEST(TutorialFilter, RulesAboutCardsLookAtTheClassAndRefuseAMissingComponentQuietly) {
    FilterWorld world;
    FilterProbe& t = *world.probe;
    // The button carries a civil but is not a card itself. A rule that cast the component without
    // checking its class would read the wrong object.
    auto button = world.Button("build", 0, world.Civil("MENISTRAL"));
    Brask::Ptr<VURN::MilitaryCard> military(
        new VURN::MilitaryCard(world.loader->TouchCertainMilitary(Brask::String("DEVELOPMENT_OF_SCIENCE"))));
    struct Case {
        int step;
        const char* action;
        QOR::Component* component;
        int answer;
        // A component of the wrong class counts as a wrong choice and blinks. A null one is
        // refused without a blink, and must not be dereferenced on the way.
        bool blink;
    } cases[] = {
        {5, "zoom-card", button.get(), 1, true},
        {5, "zoom-card", military.get(), 1, true},
        {5, "zoom-card", nullptr, 1, false},
        {12, "zoom-card", nullptr, 1, false},
        {15, "build", nullptr, 1, false},
        {15, "build", button.get(), 1, true},
        {96, "zoom-card", button.get(), 1, true},
        {99, "play-card", button.get(), 1, true},
        {80, "build", nullptr, 1, false},
    };
    for (const Case& c : cases) {
        t.StandAt(c.step);
        EXPECT_EQ(t.CheckAction(c.action, c.component), c.answer) << c.step << " " << c.action;
        EXPECT_EQ(world.Blinked(), c.blink) << c.step << " " << c.action;
        EXPECT_FALSE(t.Finished());
    }
}

TEST(TutorialFilter, MarksAtTheEndOfTheAgeCountNetOfUnmarks) {
    FilterWorld world;
    FilterProbe& t = *world.probe;
    t.StandAt(132);
    // StandAt leaves this counter alone, so it is set here to start from a known value.
    t.swipeCount = 0;
    auto mark = world.Button("mark");
    auto unmark = world.Button("unmark");
    Brask::Ptr<VURN::MilitaryCard> card(
        new VURN::MilitaryCard(world.loader->TouchCertainMilitary(Brask::String("DEVELOPMENT_OF_SCIENCE"))));
    // The count moves with the tap on the button: up to 1 here, and the "mark" that follows from
    // the same tap is let through uncounted. Counting both would end the step after one card.
    EXPECT_EQ(t.CheckAction("ab", mark.get()), 0);
    EXPECT_EQ(t.CheckAction("mark", card.get()), 0) << "the mark of the allowed tap is carried out";
    // Taking the mark back brings the count from 1 to 0, and the "unmark" that follows changes
    // nothing further.
    EXPECT_EQ(t.CheckAction("ab", unmark.get()), 0);
    EXPECT_EQ(t.CheckAction("unmark", card.get()), 0);
    EXPECT_EQ(t.swipeCount, 0);
    // This action marks without a button, so it counts by itself: 1. The next tap on the mark
    // button makes it 2 and ends the step.
    EXPECT_EQ(t.CheckAction("discard-mark", card.get()), 0);
    EXPECT_FALSE(t.Finished());
    EXPECT_EQ(t.CheckAction("ab", mark.get()), 0);
    EXPECT_TRUE(t.Finished()) << "two cards marked";
    // The closing hint is read from the last item of the queue, since the head may still be the
    // line the step was waiting with.
    EXPECT_EQ(std::string(t.GetItems().back()->hint.c_str()), "tut-hint-discard-intermezzo");
    EXPECT_TRUE(t.GetItems().back()->fragile);
    t.StandAt(132);
    EXPECT_EQ(t.CheckAction("endturn", nullptr), 1);
    EXPECT_FALSE(world.Blinked());
}

// The zoom on the special technologies, reported by its full name: it ends
// the two steps that ask for it and is browsing where browsing passes.
TEST(TutorialFilter, TheSpecialTechnologiesZoomEndsItsStepsAndIsBrowsing) {
    FilterWorld world;
    FilterProbe& t = *world.probe;
    for (int step : {82, 127}) {
        t.StandAt(step);
        EXPECT_EQ(t.CheckAction("zoom-special-techs", nullptr), 0) << step;
        EXPECT_TRUE(t.Finished()) << step;
    }
    // The rule is asked directly here, apart from any step's own rule. The line at the head is not
    // fragile at this point, which matters for the answer.
    EXPECT_TRUE(t.IsStdBrowsing("zoom-special-techs", nullptr));
    t.StandAt(58);
    EXPECT_EQ(t.CheckAction("zoom-special-techs", nullptr), 0);
    // Allowed is not the same as finished: in step 58 the zoom passes as browsing and the step
    // goes on waiting.
    EXPECT_FALSE(t.Finished());
    t.StandAt(58, true);
    EXPECT_EQ(t.CheckAction("zoom-special-techs", nullptr), 1) << "the zoom that hides a fragile line is no browsing";
}

TEST(TutorialFilter, AFragileLineHidesOnTheNextActionAndItsZoomIsNoBrowsing) {
    FilterWorld world;
    FilterProbe& t = *world.probe;
    t.StandAt(58, true);
    // The bubble has to be there first, or its absence after the action would prove nothing.
    ASSERT_NE(t.GetBubble(), nullptr);
    // The action is used up by hiding the bubble, so the zoom itself is refused. The flag checked
    // below records that this happened just now.
    EXPECT_EQ(t.CheckAction("zoom-buildings", nullptr), 1);
    EXPECT_EQ(t.GetBubble(), nullptr);
    EXPECT_TRUE(t.bubbleJustHidden);
    EXPECT_FALSE(world.Blinked()) << "the hidden bubble does not blink";
    // Without a fragile line the same zoom is browsing.
    t.StandAt(58);
    EXPECT_EQ(t.CheckAction("zoom-buildings", nullptr), 0);
}

TEST(TutorialFilter, RatingDetailsOfTheOpponentFinishStepOneHundredNineteen) {
    FilterWorld world;
    FilterProbe& t = *world.probe;
    t.StandAt(119);
    EXPECT_EQ(t.CheckAction("details-show-str", nullptr), 1) << "a single player";
    // This goes to the world's own tutorial and brings in the opponent. The probe shares the
    // session, so the same question gets a different answer from here on.
    world.tutorial()->PerformEventCommand(1);
    // Hiding the details is not what step 119 waits for, so it is refused and the step stays open
    // for the next action.
    EXPECT_EQ(t.CheckAction("details-hide", nullptr), 1);
    EXPECT_EQ(t.CheckAction("details-show-str", nullptr), 0);
    EXPECT_TRUE(t.Finished());
    t.StandAt(121);
    // In step 121 hiding is allowed, but it does not count as the awaited action.
    EXPECT_EQ(t.CheckAction("details-hide", nullptr), 0);
    EXPECT_FALSE(t.Finished());
}

// Every action in every step, with no component and with row cards and a
// button: the rules state, the hands, the undo lists and the row stay.
TEST(TutorialFilter, NoAnswerChangesTheGame) {
    FilterWorld world;
    FilterProbe& t = *world.probe;
    // The opponent is added before anything is recorded, so that rules about a second player have
    // one to look at and the snapshot already includes the change.
    world.tutorial()->PerformEventCommand(1);
    VURN::PlayerImage& me = world.Me();
    // The values are trivially copyable: their bytes are their state.
    unsigned char before[sizeof(VURN::PlayerImageValues)];
    // The cast narrows the object to its plain values. The hands are not among them, so their
    // sizes are kept separately on the next line.
    std::memcpy(before, static_cast<VURN::PlayerImageValues*>(&me), sizeof before);
    const size_t hand = me.civilHand.size(), military = me.militaryHand.size();
    const int32_t recounts = me.recountCount;
    std::vector<VURN::CivilCard*> row;
    // The pointers are kept in slot order, so the comparison at the end notices a card that moved
    // as well as one that was replaced.
    for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot)
        row.push_back(world.RowCard(slot));
    const int done = world.players[0]->DoneTransactionsCount();
    auto button = world.Button("take_civil", 2, world.RowCard(2)->GetCivil());
    std::vector<const char*> actions(std::begin(VURN::TutorialActions::kNames),
                                     std::end(VURN::TutorialActions::kNames));
    // Null, two row cards and a button are tried with every action, including combinations the
    // game itself would hardly produce.
    QOR::Component* components[] = {nullptr, world.RowCard(0), world.RowCard(2), button.get()};
    for (int step = 0; step <= Tutorial::kLastPhase; ++step)
        for (const char* action : actions)
            for (QOR::Component* component : components) {
                // The item is a hint and not a line. A new one is set up for each question,
                // because the one before may have finished the step or changed the item.
                t.StandAt(step, false, false);
                // Steps 3, 10, 17 and so on are also tried with slot 2 on offer and a hand of two
                // wanted. The call is made for the other steps too, with 0, because StandAt does
                // not clear an earlier offer.
                t.PrepareCardTaking(step % 7 == 3 ? 2 : 0);
                if (step % 7 == 3)
                    t.AddCardToTake(2);
                // The answer is ignored. What counts is that asking leaves the game alone, whether
                // or not the action is allowed.
                t.CheckAction(action, component);
            }
    // A refused action refreshes the board, which may recount the ratings;
    // the count of recounts is not the game, the ratings themselves are.
    EXPECT_GE(me.recountCount, recounts);
    // The counter is part of the bytes compared next, so it is put back first. Any other
    // difference still shows.
    me.recountCount = recounts;
    EXPECT_EQ(std::memcmp(before, static_cast<VURN::PlayerImageValues*>(&me), sizeof before), 0);
    EXPECT_EQ(me.civilHand.size(), hand);
    EXPECT_EQ(me.militaryHand.size(), military);
    // Permission for an undo or a move must not carry it out, so the list of done steps keeps its
    // length.
    EXPECT_EQ(world.players[0]->DoneTransactionsCount(), done);
    for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot)
        EXPECT_EQ(world.RowCard(slot), row[(size_t)slot]) << slot;
}

} // namespace
