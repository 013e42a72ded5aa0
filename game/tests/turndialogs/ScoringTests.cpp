// The scoring dialog: one row per seated player with points in seating
// order, its height by the number of entries, the timed reveal of each
// row's gain with the total counting to it, and the Red Cross paragraph.
#include "TurnDialogsWorld.h"

#include "VURNDataLoader.h"
#include "VURNLabel.h"
#include "VURNScoringDialog.h"

#include <map>
#include <string>

using TurnDialogsTest::TurnDialogsWorld;
using Points = std::map<VURN::Player*, int>;

namespace {

Brask::Ptr<VURN::ScoringDialog> Scoring(TurnDialogsWorld& world, const Points& points, bool countUp = true) {
    Brask::Ptr<VURN::ScoringDialog> dialog(
        new VURN::ScoringDialog(world.loader->TouchCertainMilitary("FORAY"), points, countUp));
    world.scene->GetRootArea()->Add(dialog);
    return dialog;
}

Points Each(TurnDialogsWorld& world, int count, int gain) {
    Points points;
    for (int i = 0; i < count; ++i)
        points.emplace(world.players[(size_t)i].get(), gain);
    return points;
}

} // namespace

// The dialog answers as the information dialog it is, and its card names
// what scored: no title plate for either kind of card.
TEST(Scoring, AnInformationDialogWithoutATitleForEitherCard) {
    TurnDialogsWorld world(300, 2);
    Brask::Ptr<VURN::ScoringDialog> event = Scoring(world, Each(world, 2, 1));
    Brask::Ptr<VURN::ScoringDialog> wonder(
        new VURN::ScoringDialog(world.loader->TouchCertainCivil("RED_CROSS"), Each(world, 1, 3), true));
    for (VURN::ScoringDialog* dialog : {event.get(), wonder.get()}) {
        EXPECT_EQ(VURN::BasicInfoDialog::CLASS_NAME, dialog->GetQORClassName());
        EXPECT_TRUE(dialog->Is(VURN::BasicInfoDialog::CLASS_NAME));
        EXPECT_TRUE(dialog->GetTitle().isEmpty());
        EXPECT_EQ(nullptr, dialog->GetTitleBar());
    }
}

TEST(Scoring, HeightFollowsTheEntriesAndTheScreen) {
    struct Case {
        int entries;
        int surfaceHeight;
        float height;
    };
    // 2048 x 1536 is a tall screen (ratio 1), 2048 x 1000 a wide one; the
    // ratio 0.89 lies between 1366 and 1368, 0.8 at 1229.
    const Case cases[] = {{3, 1536, 880},  {4, 1536, 1050}, {4, 1000, 980}, {3, 1000, 880},
                          {3, 1229, 880},  {4, 1229, 980},  {4, 1366, 980}, {4, 1368, 1050}};
    for (const Case& c : cases) {
        TurnDialogsWorld world(300, 4, c.surfaceHeight);
        ASSERT_EQ(c.surfaceHeight < 1367, world.game->IsWideScreen()) << c.surfaceHeight;
        Brask::Ptr<VURN::ScoringDialog> dialog = Scoring(world, Each(world, c.entries, 2));
        EXPECT_FLOAT_EQ(c.height, dialog->GetHeight()) << c.entries << " on " << c.surfaceHeight;
        EXPECT_EQ((size_t)c.entries, dialog->GetTotalLabels().size());
        EXPECT_FLOAT_EQ(c.height, dialog->GetOkButton()->GetY());
    }
}

TEST(Scoring, RowsFollowTheSeatsAndSkipOthers) {
    TurnDialogsWorld world(300, 3);
    Brask::Ptr<SceneTest::RecordingSeat> stranger(new SceneTest::RecordingSeat(world.session.get()));
    // Listed out of order, with a player who is not seated.
    Points points = {{world.players[2].get(), 3}, {stranger.get(), 9}, {world.players[0].get(), 1}};
    Brask::Ptr<VURN::ScoringDialog> dialog = Scoring(world, points);
    const std::vector<VURN::Player*> rows = {world.players[0].get(), world.players[2].get()};
    EXPECT_EQ(rows, dialog->GetRowPlayers());
    // The row step never exceeds 256.
    const auto& totals = dialog->GetTotalLabels();
    ASSERT_EQ(2u, totals.size());
    EXPECT_LE(totals[1]->GetY() - totals[0]->GetY(), 256.0f);

    // Nothing to score: no rows, no fault.
    Brask::Ptr<VURN::ScoringDialog> empty = Scoring(world, {});
    EXPECT_TRUE(empty->GetTotalLabels().empty());
    empty->Update(1000);
    empty->Update(1000);
}

TEST(Scoring, RowsRevealOneByOneAndTotalsCountToTheirNewValue) {
    TurnDialogsWorld world(300, 3);
    const int culture[] = {40, 10, 20};
    for (int i = 0; i < 3; ++i)
        world.Image(i).culturePoints = culture[i];
    Points points = {{world.players[0].get(), 5}, {world.players[1].get(), 0}, {world.players[2].get(), -3}};
    Brask::Ptr<VURN::ScoringDialog> dialog = Scoring(world, points);
    const auto& totals = dialog->GetTotalLabels();
    const auto& gains = dialog->GetGainLabels();
    // Counting up: the totals start below the culture by the points.
    EXPECT_EQ(35, totals[0]->targetValue);
    EXPECT_EQ(23, totals[2]->targetValue);
    EXPECT_STREQ("0", gains[1]->GetText());
    EXPECT_STREQ("+5", gains[0]->GetText());

    struct Step {
        float ms;
        int revealed;
        float delayAfter;
    };
    // 500 ms, then 5 x 100 + 500, then 0 x 100 + 500; the negative gain's
    // delay is 500 - 300.
    const Step steps[] = {{499, 0, 1}, {1, 0, 0}, {1, 1, 1000}, {1000, 1, 0}, {1, 2, 500},
                          {500, 2, 0}, {1, 3, 200}};
    for (const Step& s : steps) {
        dialog->Update(s.ms);
        EXPECT_EQ(s.revealed, dialog->GetNextRow()) << s.ms;
        EXPECT_FLOAT_EQ(s.delayAfter, dialog->GetRevealDelay()) << s.ms;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(gains[(size_t)i]->IsVisible()) << i;
        EXPECT_EQ(culture[i], totals[(size_t)i]->targetValue) << i;
    }
    // Without counting up the totals end above the culture.
    Brask::Ptr<VURN::ScoringDialog> plain = Scoring(world, points, false);
    EXPECT_EQ(40, plain->GetTotalLabels()[0]->targetValue);
    // Each update either waits out a delay or reveals a row.
    for (int i = 0; i < 6; ++i)
        plain->Update(5000);
    EXPECT_EQ(45, plain->GetTotalLabels()[0]->targetValue);
    EXPECT_EQ(17, plain->GetTotalLabels()[2]->targetValue);
}

TEST(Scoring, RedCrossCreditsTheUnbuiltStagesToTheFinisherAndListsFromHim) {
    TurnDialogsWorld world(300, 4);
    world.Slots("desc-score-redcross", "");
    world.Slots("desc-score-player-redcross", "[P] [n] [n1];");
    VURN::Civil* redCross = world.loader->TouchCertainCivil("RED_CROSS");
    ASSERT_EQ(4, redCross->GetNumOfPhases());
    const int perStage = redCross->GetGenericEffect(0);
    for (int i = 0; i < 4; ++i)
        world.players[(size_t)i]->SetName(Brask::String::Format("Seat%d", i));
    world.Image(0).opponentWonderStages = 1;
    world.Image(3).opponentWonderStages = 1;
    VURN::Player* finisher = world.players[2].get();
    Brask::Ptr<VURN::ScoringDialog> dialog(new VURN::ScoringDialog(redCross, {{finisher, 2 * perStage}}, true));
    dialog->AddRedCrossDetails(redCross, finisher);
    ASSERT_NE(nullptr, dialog->GetRedCrossLabel());
    const std::string text = dialog->GetRedCrossLabel()->GetText();
    auto line = [&](int seat, int stages) {
        return "desc-score-player-redcross " + std::string(world.players[(size_t)seat]->GetMsgName().c_str()) + " " +
               std::to_string(stages * perStage) + " " + std::to_string(stages) + ";";
    };
    // From the finisher on in seating order: seat 2, 3, then 0.
    Brask::String expected(("desc-score-redcross " + line(2, 2) + line(3, 1) + line(0, 1)).c_str());
    VURN::Player::DarkenPlayerColors(expected);
    EXPECT_EQ(std::string(expected.c_str()), text);

    // Any other card adds nothing.
    Brask::Ptr<VURN::ScoringDialog> other(
        new VURN::ScoringDialog(world.loader->TouchCertainCivil("PYRAMIDS"), {{finisher, 1}}, true));
    other->AddRedCrossDetails(world.loader->TouchCertainCivil("PYRAMIDS"), finisher);
    EXPECT_EQ(nullptr, other->GetRedCrossLabel());
}
