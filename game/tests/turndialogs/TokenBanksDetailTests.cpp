// The token-bank detail: the tokens of the zoomed player's banks, the
// bright step and section that apply to them, the values printed on each,
// and the row of faces filled from the right.
#include "TurnDialogsWorld.h"

#include "VURNTokenBanksDetailDialog.h"

#include <functional>
#include <string>

using TurnDialogsTest::TurnDialogsWorld;
using Detail = VURN::TokenBanksDetailDialog;

namespace {

// The player is zoomed before Show because the dialog takes the banks it draws from the session's
// zoomed player. Calling it again on an open dialog must refresh it, which the table-driven tests
// rely on.
Detail& ShowFor(TurnDialogsWorld& world, int seat) {
    world.session->SetZoomedPlayer(world.players[(size_t)seat].get());
    Detail& dialog = *world.scene->GetTokenBanksDetailDialog();
    dialog.Show();
    return dialog;
}

// The bright cells of a row of shades.
std::vector<int> Bright(int count, const std::function<QOR::Area*(int)>& shade) {
    // A shade darkens its cell, so a cell counts as bright when its shade is hidden. Indices come
    // out in ascending order, and the list is empty when every cell is shaded.
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        if (!shade(i)->IsVisible())
            out.push_back(i);
    return out;
}

} // namespace

TEST(TokenBanksDetail, TheBlueStepOfTheTokensLeftIsBright) {
    struct Case {
        int blue;
        std::vector<int> bright;
    };
    // The counts sit on the edges of the bands: 0 alone is step 0, 1 to 5 step 1, 6 to 10 step 2,
    // and from 11 on no step applies.
    const Case cases[] = {{0, {0}}, {5, {1}}, {1, {1}}, {6, {2}}, {10, {2}}, {11, {}}};
    TurnDialogsWorld world;
    for (const Case& c : cases) {
        // The world is shared by all cases, so the count is written before ShowFor, which makes
        // the dialog read it afresh.
        world.Image(0).blueBank = c.blue;
        Detail& dialog = ShowFor(world, 0);
        // Comparing the whole list also fails when a second step stays bright beside the right
        // one.
        EXPECT_EQ(c.bright, Bright(Detail::kCorruptionSteps, [&](int i) { return dialog.GetCorruptionShade(i); }))
            << c.blue;
        EXPECT_EQ(c.blue, dialog.GetBlueBank()->GetTokenCount());
    }
}

TEST(TokenBanksDetail, TheYellowSectionOfTheTokensLeftIsBright) {
    struct Case {
        int yellow;
        std::vector<int> bright;
    };
    // Above 0 each section spans four tokens, (yellow + 3) / 4: 4 gives 1, 5 gives 2, 17 and 20
    // give 5. 21 would give 6, past the last section, so nothing is bright.
    const Case cases[] = {{0, {0}}, {4, {1}}, {1, {1}}, {5, {2}}, {17, {5}}, {20, {5}}, {21, {}}};
    TurnDialogsWorld world;
    for (const Case& c : cases) {
        world.Image(0).yellowBank = c.yellow;
        Detail& dialog = ShowFor(world, 0);
        EXPECT_EQ(c.bright, Bright(Detail::kSections, [&](int i) { return dialog.GetSectionShade(i); })) << c.yellow;
        EXPECT_EQ(c.yellow, dialog.GetYellowBank()->GetTokenCount());
    }
}

TEST(TokenBanksDetail, EachCellPrintsItsValue) {
    TurnDialogsWorld world;
    // The dialog is read without Show, so the printed values must not depend on a zoomed player.
    Detail& dialog = *world.scene->GetTokenBanksDetailDialog();
    const std::string corruption[] = {"-6", "-4", "-2"};
    for (int i = 0; i < Detail::kCorruptionSteps; ++i)
        EXPECT_EQ(corruption[i], dialog.GetCorruptionValue(i)->GetText()) << i;
    // Section 0 costs no worker, section 5 consumes nothing.
    const std::string consumption[] = {"-6", "-4", "-3", "-2", "-1"};
    // The empty first entry keeps the index equal to the section; sections 1 to 4 print both a
    // consumption and a cost.
    const std::string cost[] = {"", "7", "5", "4", "3", "2"};
    for (int i = 0; i < Detail::kSections; ++i) {
        if (i <= 4)
            EXPECT_EQ(consumption[i], dialog.GetConsumptionValue(i)->GetText()) << i;
        else
            EXPECT_EQ(nullptr, dialog.GetConsumptionValue(i));
        if (i >= 1)
            EXPECT_EQ(cost[i], dialog.GetPopulationCostValue(i)->GetText()) << i;
        else
            EXPECT_EQ(nullptr, dialog.GetPopulationCostValue(i));
    }
    // The yellow bank lays its tokens out zoomed.
    EXPECT_TRUE(dialog.GetYellowBank()->IsZoomed());
}

TEST(TokenBanksDetail, FacesFillFromTheRight) {
    TurnDialogsWorld world;
    VURN::PlayerImage& image = world.Image(0);
    image.yellowBank = 0;
    image.happyFaces = 2;
    image.freeWorkers = 1;
    const int need = image.GetSmilesNeededByPopulation();
    const int table = VURN::PlayerImage::GetSmilesNeededByPopulation(image.yellowBank);
    ASSERT_EQ(need, table) << "no wonder waives a face";
    // Enough yellow tokens that the population needs 5 faces.
    for (int yellow = 0; yellow <= 24 && image.GetSmilesNeededByPopulation() != 5; ++yellow)
        image.yellowBank = yellow;
    // The loop leaves the first count that needs 5 faces in the image; this stops the test if no
    // count up to 24 does.
    ASSERT_EQ(5, image.GetSmilesNeededByPopulation());
    Detail& dialog = ShowFor(world, 0);
    // Of the 5 faces needed, 2 are happy; the free worker accounts for 1 of the 3 lacking as
    // discontent and the other 2 are bad. The remaining 8 - 5 = 3 places are outlines.
    const std::string expected[] = {"GameScene/smile.png",       "GameScene/smile.png",
                                    "GameScene/smile_discontent.png", "GameScene/smile_bad.png",
                                    "GameScene/smile_bad.png",   "GameScene/smile_outline.png",
                                    "GameScene/smile_outline.png", "GameScene/smile_outline.png"};
    for (int k = 0; k < Detail::kFaces; ++k)
        EXPECT_EQ(expected[k], dialog.GetFacePicture(k)) << k;
    // Entry 0 is the rightmost place.
    for (int k = 1; k < Detail::kFaces; ++k)
        EXPECT_LT(dialog.GetFace(k)->GetX(), dialog.GetFace(k - 1)->GetX()) << k;
}

TEST(TokenBanksDetail, WithoutAZoomedPlayerItDoesNotOpen) {
    TurnDialogsWorld world;
    world.Image(0).blueBank = 7;
    // Opening it once for a real player first gives the dialog banks that a later Show could
    // wrongly bring back.
    Detail& dialog = ShowFor(world, 0);
    EXPECT_TRUE(dialog.IsShown());
    dialog.Hide(false);
    world.session->SetZoomedPlayer(nullptr);
    dialog.Show();
    EXPECT_FALSE(dialog.IsShown()) << "the last player's banks are not shown again";
}
