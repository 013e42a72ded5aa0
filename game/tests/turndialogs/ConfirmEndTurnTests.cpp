// The warning before the end of a turn: the summary's order and buttons,
// the leader rule on the civil-action count, the famine and corruption
// figures and their detail pages, the dialog's height over all topics and
// the achievement attempt of each prepared summary.
#include "TurnDialogsWorld.h"

#include "QORAchievement.h"
#include "VURNConfirmEndTurnDialog.h"
#include "VURNDataLoader.h"

#include <algorithm>
#include <string>

using TurnDialogsTest::TurnDialogsWorld;
using Topic = VURN::ConfirmEndTurnDialog::DetailTopic;

namespace {

// Spacing of the summary as the tests expect it: a warning with a detail button is followed by two
// of these, the civil-action warning by a single kBr, and a summary without warnings is one kBr.
const std::string kSep = "<br /><br />";
const std::string kBr = "<br />";

// A seat with nothing left to warn about.
void Quiet(VURN::PlayerImage& image) {
    // Overwrites whatever position the world set up. Tests call this first and then spoil the
    // fields they are about; calling it later would undo their changes, Famine's food and yellow
    // bank among them.
    image.civilActions = 0;
    image.militaryActions = 0;
    image.happyFaces = 8;
    image.freeWorkers = 0;
    image.yellowBank = 18;
    // Enough blue tokens to stay clear of corruption, which the tests below provoke with 8, 3 and
    // 0.
    image.blueBank = 16;
    image.food = 30;
    image.resources = 30;
    // With no leader and no wonder, the leader's exception and the wonder wording of the
    // corruption page stay out of tests that do not ask for them.
    image.leader = nullptr;
    image.wonderUnderConstruction = nullptr;
    image.wonderStagesBuilt = 0;
}

// A fresh dialog, shown for seat 0, in the world's board.
VURN::ConfirmEndTurnDialog& ShowFor(TurnDialogsWorld& world) {
    // The dialog belongs to the scene, so the reference is good only while the world exists. Show
    // prepares the summary from the seat's image, which means the image has to be in its final
    // state before this call.
    VURN::ConfirmEndTurnDialog& dialog = *world.scene->GetConfirmEndTurnDialog();
    dialog.Show(world.players[0].get());
    return dialog;
}

// Food stored so that exactly `missing` food lacks at the end of the turn.
void Famine(VURN::PlayerImage& image, int missing) {
    // The shortfall with no food stored is the most this seat can lack; storing part of it leaves
    // the rest missing. If it is 6 and 2 should be missing, 4 food is stored.
    image.yellowBank = 0;
    image.food = 0;
    const int short0 = image.PredictFamine();
    // A smaller shortfall than asked for would need a negative store: 2 lacking and 3 wanted gives
    // -1.
    ASSERT_GE(short0, missing) << "the seat produces too much food";
    image.food = short0 - missing;
    // Asks the model again, so a test never goes on to compare texts against a shortage that did
    // not come about.
    ASSERT_EQ(missing, image.PredictFamine());
}

} // namespace

TEST(ConfirmEndTurn, UprisingThenCivilActionsOnlyTheUprisingHasAButton) {
    TurnDialogsWorld world;
    // With this pattern the text comes out as its key followed by the number, for example
    // "warning-civil 2", so the tests can compare keys and figures without depending on real
    // wording.
    world.Slots("warning-uprising", "[n]");
    world.Slots("warning-civil", "[n]");
    VURN::PlayerImage& image = world.Image(0);
    Quiet(image);
    // No happy faces together with an empty yellow bank bring about the uprising. The 30 food from
    // Quiet keeps the empty bank from causing a famine as well, which would add a second button.
    image.happyFaces = 0;
    image.yellowBank = 0;
    image.civilActions = 2;
    // Read from the model and not written as a number, so the test checks that the dialog shows
    // the predicted figure, whatever the population rule gives.
    const int uprising = image.PredictUprising();
    ASSERT_GE(uprising, 1);

    VURN::ConfirmEndTurnDialog& dialog = ShowFor(world);
    EXPECT_EQ(std::string(dialog.GetContent().c_str()),
              "warning-uprising " + std::to_string(uprising) + kSep + kSep + "warning-civil 2" + kBr);
    ASSERT_EQ(1u, dialog.GetDetailButtons().size());
    // Detail buttons are pairs of the component and the topic it opens.
    EXPECT_EQ(Topic::TopicUprising, dialog.GetDetailButtons()[0].second);
    EXPECT_TRUE(dialog.IsShown());
    // The button sits in the dialog below the first line and takes taps.
    Brask::Ptr<QOR::Component> button(dialog.GetDetailButtons()[0].first.get());
    EXPECT_EQ(&dialog, button->GetParent());
    // Compared with the top of the body, since the button has to line up with a line of text
    // inside it.
    EXPECT_GT(button->GetY(), dialog.GetBody()->GetY());
    EXPECT_EQ(Topic::TopicUprising, dialog.GetDetailButtonTopic(button));
    EXPECT_TRUE(dialog.IsThisDetailButton(button));
}

// The lookups take any component, null included, and must answer no, or TopicNone, for one that is
// not theirs. The gesture code can then ask them in turn without checking first.
TEST(ConfirmEndTurn, ButtonsAnswerOnlyForThemselves) {
    TurnDialogsWorld world;
    Quiet(world.Image(0));
    VURN::ConfirmEndTurnDialog& dialog = ShowFor(world);
    Brask::Ptr<QOR::Component> confirm(dialog.GetConfirmButton().get());
    Brask::Ptr<QOR::Component> cancel(dialog.GetCancelButton().get());
    EXPECT_TRUE(dialog.IsThisConfirmButon(confirm));
    EXPECT_FALSE(dialog.IsThisConfirmButon(cancel));
    EXPECT_TRUE(dialog.IsThisCancelButon(cancel));
    EXPECT_FALSE(dialog.IsThisCancelButon(nullptr));
    EXPECT_FALSE(dialog.IsThisConfirmButon(nullptr));
    EXPECT_EQ(Topic::TopicNone, dialog.GetDetailButtonTopic(confirm));
    EXPECT_EQ(Topic::TopicNone, dialog.GetDetailButtonTopic(nullptr));
    // Nothing to warn about: one line break, at least the least height,
    // the buttons across the lower edge.
    EXPECT_EQ(std::string(dialog.GetContent().c_str()), kBr);
    EXPECT_TRUE(dialog.GetDetailButtons().empty());
    EXPECT_GE(dialog.GetHeight(), 200.0f);
    // Both buttons start where the dialog's height ends, so whatever changes the height has to
    // move them too.
    EXPECT_FLOAT_EQ(dialog.GetHeight(), confirm->GetY());
    EXPECT_FLOAT_EQ(dialog.GetHeight(), cancel->GetY());
}

// Two conditions must meet for the last action to go unmentioned: rules before 266 and a choice of
// 1. The second and third rows each break one of them and get the warning back.
TEST(ConfirmEndTurn, TheLeadersChoiceHidesTheLastCivilActionBeforeRules266) {
    struct Case {
        int version;
        int choice;
        std::string expected;
    };
    const Case cases[] = {
        {265, 1, kBr},
        {265, 0, "warning-civil 1" + kBr},
        {266, 1, "warning-civil 1" + kBr},
    };
    for (const Case& c : cases) {
        // The rules version is fixed when the world is built, so each case needs a world of its
        // own.
        TurnDialogsWorld world(c.version);
        world.Slots("warning-civil", "[n]");
        VURN::PlayerImage& image = world.Image(0);
        Quiet(image);
        image.civilActions = 1;
        image.leader = world.loader->TouchCertainCivil("ULMARID");
        // Makes sure the leader is recognised; otherwise the rows that expect a warning would pass
        // without testing the rule.
        ASSERT_TRUE(image.HasALeader("ULMARID"));
        VURN::ConfirmEndTurnDialog& dialog = *world.scene->GetConfirmEndTurnDialog();
        // Set before Show, because the summary is put together there.
        world.players[0]->pendingUlmaridChoice = c.choice;
        dialog.Show(world.players[0].get());
        EXPECT_EQ(std::string(dialog.GetContent().c_str()), c.expected) << c.version << " choice " << c.choice;
    }
}

// The choice only decides whether one civil action left is worth a
// warning; the warning counts every one left.
TEST(ConfirmEndTurn, TheCivilWarningCountsEveryActionLeftWhateverTheLeadersChoice) {
    TurnDialogsWorld world(265);
    world.Slots("warning-civil", "[n]");
    VURN::PlayerImage& image = world.Image(0);
    Quiet(image);
    image.civilActions = 3;
    image.leader = world.loader->TouchCertainCivil("ULMARID");
    VURN::ConfirmEndTurnDialog& dialog = *world.scene->GetConfirmEndTurnDialog();
    // With three actions left and a choice of 2, a dialog that subtracted the choice would show 1.
    // The expected text has 3.
    world.players[0]->pendingUlmaridChoice = 2;
    dialog.Show(world.players[0].get());
    EXPECT_EQ(std::string(dialog.GetContent().c_str()), "warning-civil 3" + kBr);
}

// Each missing food costs four culture: 3 missing gives 12, 1 missing gives 4. The detail page
// shows just the culture, and its text key depends on whether one food is missing or more.
TEST(ConfirmEndTurn, FamineShowsTheFoodAndTheCultureLost) {
    struct Case {
        int missing;
        std::string summary;
        std::string detail;
    };
    const Case cases[] = {
        {3, "warning-famine 3 12", "warning-details-famine3-more 12"},
        {1, "warning-famine 1 4", "warning-details-famine3-one 4"},
    };
    for (const Case& c : cases) {
        TurnDialogsWorld world;
        world.Slots("warning-famine", "[n] [n1]");
        world.Slots("warning-details-famine3-more", "[n]");
        world.Slots("warning-details-famine3-one", "[n]");
        VURN::PlayerImage& image = world.Image(0);
        Quiet(image);
        image.happyFaces = 8;
        Famine(image, c.missing);
        VURN::ConfirmEndTurnDialog& dialog = ShowFor(world);
        const std::string summary = dialog.GetContent().c_str();
        // Looks for a part of the text, because the rest of the page is not what this test is
        // about.
        EXPECT_NE(summary.find(c.summary), std::string::npos) << summary;
        ASSERT_FALSE(dialog.GetDetailButtons().empty());
        EXPECT_EQ(Topic::TopicFamine, dialog.GetDetailButtons().back().second);

        // Switching replaces the buttons as well as the text: a detail page has a single button,
        // which leads back to the summary.
        dialog.SwitchContent(Topic::TopicFamine);
        const std::string detail = dialog.GetContent().c_str();
        EXPECT_NE(detail.find(c.detail), std::string::npos) << detail;
        ASSERT_EQ(1u, dialog.GetDetailButtons().size());
        EXPECT_EQ(Topic::TopicSummary, dialog.GetDetailButtons()[0].second);
    }
}

// The figures are the distances to 11, 6 and 1 tokens in the blue bank. With 8 tokens, 3 are
// lacking to 11; with 3 tokens, 3 to 6 and 8 to 11; with none, 1, 6 and 11. A wonder with a stage
// built changes the wording of the page but not the figure.
TEST(ConfirmEndTurn, CorruptionDetailsCountTheTokensToTheNextLevel) {
    struct Case {
        int blue;
        bool stageBuilt;
        std::string line;
    };
    const Case cases[] = {
        {8, true, "warning-details-corruption-small1-wonder 3"},
        {8, false, "warning-details-corruption-small1 3"},
        {3, false, "warning-details-corruption-medium1 3 8"},
        {0, false, "warning-details-corruption-big1 1 6 11"},
    };
    for (const Case& c : cases) {
        TurnDialogsWorld world;
        world.Slots("warning-corruption-res", "[n]");
        for (const char* key : {"warning-details-corruption-small1-wonder", "warning-details-corruption-small1"})
            world.Slots(key, "[n]");
        world.Slots("warning-details-corruption-medium1", "[n] [n1]");
        world.Slots("warning-details-corruption-big1", "[n] [n1] [n2]");
        VURN::PlayerImage& image = world.Image(0);
        Quiet(image);
        image.blueBank = c.blue;
        if (c.stageBuilt) {
            image.wonderUnderConstruction = world.loader->TouchCertainCivil("RED_CROSS");
            image.wonderStagesBuilt = 1;
        }
        VURN::ConfirmEndTurnDialog& dialog = ShowFor(world);
        int res = 0;
        int food = 0;
        // The call needs both output arguments; the test uses just the returned loss.
        const int lost = image.PredictCorruption(res, food);
        // The summary shows the loss negated.
        EXPECT_NE(std::string(dialog.GetContent().c_str()).find("warning-corruption-res " + std::to_string(-lost)),
                  std::string::npos)
            << dialog.GetContent().c_str();
        dialog.SwitchContent(Topic::TopicCorruption);
        const std::string detail = dialog.GetContent().c_str();
        EXPECT_NE(detail.find(c.line), std::string::npos) << c.blue << ": " << detail;
    }
}

// Show settles the height for all topics at once, so the dialog does not jump while the player
// pages through it.
TEST(ConfirmEndTurn, TheHeightFitsTheTallestTopicAndStaysWhenSwitching) {
    TurnDialogsWorld world;
    VURN::PlayerImage& image = world.Image(0);
    Quiet(image);
    image.blueBank = 0;
    image.happyFaces = 0;
    Famine(image, 2);
    VURN::ConfirmEndTurnDialog& dialog = ShowFor(world);
    ASSERT_EQ(3u, dialog.GetDetailButtons().size());
    const float height = dialog.GetHeight();
    EXPECT_GE(height, 200.0f);
    float tallest = 200;
    for (Topic topic : {Topic::TopicUprising, Topic::TopicFamine, Topic::TopicCorruption, Topic::TopicSummary}) {
        dialog.SwitchContent(topic);
        EXPECT_EQ(topic, dialog.GetTopic());
        EXPECT_FLOAT_EQ(height, dialog.GetHeight()) << topic;
        // Each topic needs the lower edge of its body plus 70. A body at 40 that is 250 high asks
        // for 360; the least height of 200 is the starting value.
        tallest = std::max(tallest, dialog.GetBody()->GetY() + dialog.GetBody()->GetHeight() + 70);
    }
    // Equality in both directions: no topic is cut off and no height is wasted.
    EXPECT_FLOAT_EQ(height, tallest);
    EXPECT_FLOAT_EQ(height, dialog.GetConfirmButton()->GetY());
}

TEST(ConfirmEndTurn, EachPreparedSummaryRecordsItsWarningsAsAnAttempt) {
    TurnDialogsWorld world;
    VURN::PlayerImage& image = world.Image(0);
    Quiet(image);
    image.happyFaces = 0;
    image.yellowBank = 0;
    image.civilActions = 2;
    image.blueBank = 8;
    QOR::Achievement& warnings = *world.achievements->GetAchievement("first_warnings");
    VURN::ConfirmEndTurnDialog& dialog = ShowFor(world);
    // Three warnings were prepared: the uprising, the civil actions and the corruption from a blue
    // bank of 8.
    EXPECT_EQ(3, warnings.GetBestProgress());
    // The back button prepares the summary again, and records again.
    warnings.HardcoreReset();
    dialog.SwitchContent(Topic::TopicCorruption);
    // Opening a detail page records nothing; just preparing the summary does.
    EXPECT_EQ(0, warnings.GetBestProgress());
    dialog.SwitchContent(Topic::TopicSummary);
    EXPECT_EQ(3, warnings.GetBestProgress());

    // Another seat's summary is not this device's achievement.
    warnings.HardcoreReset();
    Quiet(world.Image(1));
    // Seat 1 has warnings of its own, so a progress of zero means they were left out and not that
    // there were none.
    world.Image(1).civilActions = 2;
    world.Image(1).blueBank = 0;
    dialog.Show(world.players[1].get());
    EXPECT_EQ(0, warnings.GetBestProgress());
}

// The page is opened directly, although the quiet seat's summary offers no button for it. It must
// cope with having no card to name: both card lines are missing and the way back is still there.
TEST(ConfirmEndTurn, TheTacticPageWithoutABetterCardNamesNone) {
    TurnDialogsWorld world;
    world.Slots("warning-details-tactic-play1", "[n] [s]");
    world.Slots("warning-details-tactic-copy1", "[n] [s]");
    Quiet(world.Image(0));
    VURN::ConfirmEndTurnDialog& dialog = ShowFor(world);
    dialog.SwitchContent(Topic::TopicTactic);
    const std::string detail = dialog.GetContent().c_str();
    EXPECT_EQ(detail.find("tactic-play1"), std::string::npos) << detail;
    EXPECT_EQ(detail.find("tactic-copy1"), std::string::npos) << detail;
    ASSERT_EQ(1u, dialog.GetDetailButtons().size());
    EXPECT_EQ(Topic::TopicSummary, dialog.GetDetailButtons()[0].second);
}

TEST(ConfirmEndTurn, ASeatThatLeftTheSessionGetsNoWarnings) {
    TurnDialogsWorld world;
    VURN::PlayerImage& image = world.Image(0);
    Quiet(image);
    // Gives seat 0 something to warn about, so a dialog that fell back on that seat for the
    // stranger would show it.
    image.civilActions = 2;
    // Built for the same session but not one of the world's players, so the dialog finds no
    // position to read for it.
    Brask::Ptr<SceneTest::RecordingSeat> stranger(new SceneTest::RecordingSeat(world.session.get()));
    VURN::ConfirmEndTurnDialog& dialog = *world.scene->GetConfirmEndTurnDialog();
    dialog.Show(stranger.get());
    EXPECT_EQ(std::string(dialog.GetContent().c_str()), kBr);
    EXPECT_TRUE(dialog.GetDetailButtons().empty());
}
