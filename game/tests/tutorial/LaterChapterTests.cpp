// The steps of chapters 5 to 10 on the shipped tutorial game: the first
// line chosen by how the last action was done, the scripted opponent's
// turns cut by the actions it has left, the second player added once, and
// the steps that only wait.
#include "EngineDriveFixture.h"
#include "StepProbe.h"
#include "VURNGame.h"
#include "s3eFile.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNDialog.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"

#include <algorithm>
#include <vector>

using TutorialTest::StepProbe;
using TutorialTest::StepWorld;
using VURN::Tutorial;

namespace {

template <typename E> int TypeOf() { return E().GetType(); }

const int kPopulation = TypeOf<VURN::EventIncreasePopulation>();
const int kBuild = TypeOf<VURN::EventBuildStuff>();
const int kUpgrade = TypeOf<VURN::EventUpgradeStuff>();
const int kTake = TypeOf<VURN::EventTakeCard>();
const int kEndTurn = TypeOf<VURN::EventEndTurn>();
const int kMolvedari = TypeOf<VURN::EventMolvedari>();
const int kTactic = TypeOf<VURN::EventPlayTactic>();
const int kActionCard = TypeOf<VURN::EventPlayActionCard>();
const int kDestroy = TypeOf<VURN::EventDestroyStuff>();

// A world with the opponent seated as step 68 seats it, with the actions
// it has left and a card in each of its hands.
class OpponentWorld : public StepWorld {
public:
    OpponentWorld(int civil, int military, bool militaryCard = true) {
        probe->PerformEventCommand(1);
        VURN::Player* opp = probe->Opp();
        if (!opp)
            return;
        VURN::PlayerImage& image = *opp->GetPlayerImage();
        image.civilActions = civil;
        image.militaryActions = military;
        image.AddCivilToHand(loader->TouchCertainCivil(VURN::CivilConsts::AT_MIL_DISCOUNT, 1), false, -1);
        image.militaryHand.clear();
        if (militaryCard)
            image.militaryHand.emplace_back(loader->TouchCertainMilitary("WAR_OVER_TERRITORY"));
    }
};

TEST(TutorialLaterChapters, TheFirstLineAfterTheIronMineSaysHowItWasDeveloped) {
    struct Case {
        int variant;
        const char* line;
    } cases[] = {{0, "tut-round6-iron-flick"}, {1, "tut-round6-iron-menu"}};
    for (const Case& c : cases) {
        StepWorld world;
        ASSERT_TRUE(world.dealt);
        world.probe->lastActionVariant = c.variant;
        world.probe->Run(59);
        EXPECT_EQ(world.probe->FirstLine(), c.line);
        EXPECT_EQ(std::string(world.probe->Last().hint.c_str()), "tut-hint-zoom-buildings");
    }
}

TEST(TutorialLaterChapters, TheOpponentsTurnsStartAtTheFirstMoveItsActionsAllow) {
    struct Case {
        int step, civil, military;
        std::vector<int> events;
        bool militaryCard = true;
    } cases[] = {
        // The seventh round: civil plus military actions.
        {90, 5, 2, {kPopulation, kBuild, kUpgrade, kTake, kEndTurn}},
        {90, 4, 2, {kBuild, kUpgrade, kTake, kEndTurn}},
        {90, 3, 2, {kUpgrade, kTake, kEndTurn}},
        {90, 2, 2, {kTake, kEndTurn}},
        {90, 2, 1, {kEndTurn}},
        // The eighth round, after the event; the turn's end comes two steps later.
        {105, 5, 2, {kPopulation, kBuild, kTake, kMolvedari, kTactic}},
        {105, 4, 2, {kBuild, kTake, kMolvedari, kTactic}},
        {105, 3, 2, {kTake, kMolvedari, kTactic}},
        {105, 1, 2, {kMolvedari, kTactic}},
        {105, 1, 1, {kTactic}},
        {105, 1, 0, {}},
        // A tactic that is not in the hand is left out.
        {105, 1, 1, {}, false},
        // The ninth round: ten for a civil action, one for a military one.
        {138, 4, 2, {kActionCard, kUpgrade, kDestroy, kMolvedari, kTake, kEndTurn}},
        {138, 3, 2, {kDestroy, kMolvedari, kTake, kEndTurn}},
        {138, 2, 1, {kTake, kEndTurn}},
        {138, 2, 0, {kEndTurn}},
    };
    for (const Case& c : cases) {
        OpponentWorld world(c.civil, c.military, c.militaryCard);
        ASSERT_TRUE(world.dealt);
        ASSERT_NE(world.probe->Opp(), nullptr);
        world.probe->Run(c.step);
        EXPECT_EQ(world.probe->Events(), c.events) << c.step << ": " << c.civil << " civil, " << c.military
                                                    << " military";
        // The ninth round's turn ends and waits for the opponent's military cards.
        if (c.step == 138) {
            const auto& items = world.probe->GetItems();
            auto end = std::find_if(items.begin(), items.end(), [](const auto& item) {
                return item->type == Tutorial::TIEvent && item->event && item->event->GetType() == kEndTurn;
            });
            ASSERT_NE(end, items.end());
            auto wait = std::find_if(end, items.end(), [](const auto& item) { return item->type == Tutorial::TIWaitForSignal; });
            ASSERT_NE(wait, items.end());
            EXPECT_EQ(std::string((*wait)->name.c_str()), "military-drawn");
        }
    }
}

TEST(TutorialLaterChapters, StepsBetweenDialogsOnlyWait) {
    struct Case {
        int step;
        float ms;
    } cases[] = {{52, 800}, {53, 800}, {146, 600}, {150, 500}};
    for (const Case& c : cases) {
        StepWorld world;
        world.probe->Run(c.step);
        const auto& items = world.probe->GetItems();
        ASSERT_EQ(items.size(), 1u) << c.step;
        EXPECT_EQ(items.front()->type, Tutorial::TIDelay) << c.step;
        EXPECT_FLOAT_EQ(items.front()->value, c.ms) << c.step;
    }
}

// The resumed spending step names what the player still has to do, read
// off every worker of the warriors (none of them marked for a choice).
TEST(TutorialLaterChapters, TheResumedSpendingStepCountsEveryWarrior) {
    struct Case {
        int free, warriors;
        const char* hint;
    } cases[] = {
        {1, 2, "tut-hint-pop-warrior"},
        {2, 2, "tut-hint-warrior"},
        {0, 3, "tut-hint-pop"},
        {0, 2, "tut-hint-pop-pop-warrior"},
    };
    for (const Case& c : cases) {
        StepWorld world;
        ASSERT_TRUE(world.dealt);
        VURN::TechSlot& infantry = world.Me().GetSlot(VURN::CivilConsts::TT_INFANTRY, 0);
        infantry.developed = true;
        infantry.workers = c.warriors;
        infantry.markedWorkers = 0;
        world.Me().freeWorkers = c.free;
        world.probe->Run(129, true);
        EXPECT_EQ(world.probe->Last().type, Tutorial::TIHint) << c.free << " free, " << c.warriors << " warriors";
        EXPECT_EQ(std::string(world.probe->Last().hint.c_str()), c.hint) << c.free << " free, " << c.warriors
                                                                          << " warriors";
    }
}

// A loaded board is read with every worker of a slot, marked or not.
TEST(TutorialLaterChapters, TheLoadedBoardCountsEveryWorkerOfASlot) {
    StepWorld world;
    ASSERT_TRUE(world.dealt);
    VURN::TechSlot& infantry = world.Me().GetSlot(VURN::CivilConsts::TT_INFANTRY, 0);
    infantry.developed = true;
    infantry.workers = 2;
    infantry.markedWorkers = 1;
    EXPECT_EQ(world.probe->ReadLoadedBoard().infantryA, 2);
}

// Steps that save their chapter write into a test folder.
class TutorialSavingSteps : public EngineDriveTest {};

TEST_F(TutorialSavingSteps, TheSecondPlayerIsAddedOnlyToAGameWithOnePlayer) {
    for (bool restored : {false, true}) {
        StepWorld world;
        if (restored)
            world.probe->PerformEventCommand(1);
        ASSERT_EQ(world.session->GetPlayersCount(), restored ? 2 : 1);
        world.probe->Run(68, restored);
        int commands = 0;
        for (const auto& item : world.probe->GetItems())
            if (item->type == Tutorial::TIEventCommand) {
                ++commands;
                EXPECT_EQ(item->command, 1);
            }
        EXPECT_EQ(commands, restored ? 0 : 1);
    }
}

// The last chapter is saved as it starts, and nothing is saved after it.
TEST_F(TutorialSavingSteps, TheLastChapterSaveIsTheLastSave) {
    StepWorld world;
    VURN::GameSession& session = *world.session;
    session.GetEventSaver().SetSavingEnabled(true);
    const Brask::String stem = VURN::Game::GetTutorialChapterSaveFile(10);
    world.probe->Run(139);
    EXPECT_TRUE(s3eFileCheckExists(session.GetEventSaver().GetEventsFilePath(stem).c_str()));
    EXPECT_FALSE(session.GetEventSaver().IsSavingEnabled());
    EXPECT_EQ(std::string(world.probe->Last().hint.c_str()), "tut-hint-play-event");
}

// A later guest card replaces the earlier one, which leaves the board: a
// link to it never reaches a freed card (it is empty, or the card is kept
// off the board by whoever else holds it).
TEST(TutorialLaterChapters, AReplacedGuestCardLeavesNoLinkBehind) {
    OpponentWorld world(4, 2);
    ASSERT_NE(world.probe->Opp(), nullptr);
    world.probe->Run(104);
    Brask::SoftLinkPtr<QOR::Component> first = world.probe->guestSpeakerCard;
    ASSERT_NE(first.get(), nullptr);
    bool spoken = false;
    for (const auto& item : world.probe->GetItems())
        spoken = spoken || (item->type == Tutorial::TILine && item->component.get() == first.get());
    EXPECT_TRUE(spoken) << "the leader speaks as the guest card";
    world.probe->Run(119);
    ASSERT_NE(world.probe->guestSpeakerCard.get(), nullptr);
    EXPECT_NE(world.probe->guestSpeakerCard.get(), first.get());
    if (QOR::Component* old = first.get()) {
        EXPECT_EQ(old->GetParent(), nullptr);
    }
}

// The end of the war closes the dialog on screen only when there is one.
TEST(TutorialLaterChapters, TheRetreatClosesTheShownDialogOnlyWhenThereIsOne) {
    for (bool shown : {false, true}) {
        OpponentWorld world(1, 1);
        Brask::Ptr<VURN::Dialog> dialog;
        if (shown) {
            dialog = new VURN::Dialog();
            world.scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(dialog.get()));
            dialog->Show();
            world.scene->SetCurrentlyShownDialog(dialog);
            ASSERT_TRUE(dialog->IsShown());
        }
        world.probe->Run(158);
        if (dialog) {
            EXPECT_FALSE(dialog->IsShown());
        }
        EXPECT_EQ(world.probe->Events().size(), 3u) << "retreat, the leader taken and played";
    }
}

} // namespace
