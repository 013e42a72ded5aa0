// Column geometry, Y ranges and scales, bars with their overlays and the
// amount lines of the graph canvases, on synthetic series.
#include "GraphWorld.h"

#include "VURNGraphStatsCanvasCulture.h"
#include "VURNGraphStatsCanvasFood.h"
#include "VURNGraphStatsCanvasScience.h"
#include "VURNGraphStatsCanvasStrength.h"

#include <algorithm>

using namespace GraphTest;
using Canvas = VURN::GraphStatsCanvas;

// The expected values fit an integer division that truncates toward zero, plus one, times the
// multiple. So 40 with 4 gives 44, a whole step above an exact multiple, while -21 with 20 gives
// (-1 + 1) * 20 = 0, not -20. Axis tops in the other tests rest on this: a maximum of 6 gives an
// axis up to 8.
TEST(GraphCanvasRounding, AlwaysGoesPastTheValue) {
    struct Case {
        int value, multiple, expected;
    } cases[] = {{37, 4, 40}, {40, 4, 44}, {-21, 20, 0}, {-1, 4, 4}, {100, 20, 120}, {99, 20, 100}, {0, 4, 4},
                 {-5, 4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Canvas::RoundOffToNearestGreaterMultiple(c.value, c.multiple), c.expected)
            << c.value << " to " << c.multiple;
}

class CanvasGeometry : public GraphWorld {};

// The width is shared by the rounds and one finalization column: 1200 / 8 = 150 each. With 7.5 of
// margin on both sides, two seats get slots of (150 - 15) / 2 = 67.5, and a bar fills 0.9 of its
// slot, 60.75. Seat 1 in round 3 therefore starts at 3 * 150 + 7.5 + 67.5 = 525.
TEST_F(CanvasGeometry, BarsStandInTheirPlayersSlotOfEachRound) {
    Seat({Brask::COLOR_RED, Brask::COLOR_BLUE});
    auto stats = Series(2, 7);
    // The sample's position in the series is its round, so the values must be added in round
    // order.
    for (int r = 0; r < 7; ++r)
        for (int p = 0; p < 2; ++p)
            stats->players[size_t(p)]->AddScienceRating(1 + r + p);
    VURN::GraphStatsCanvasScience canvas(stats);
    Draw(canvas, 1200, 300, {0, 1});
    const auto& bars = canvas.GetProductionRects();
    ASSERT_EQ(bars[1].size(), 7u);
    EXPECT_FLOAT_EQ(bars[1][3].width, 60.75f);
    EXPECT_FLOAT_EQ(bars[1][3].x, 525.0f);
    EXPECT_FLOAT_EQ(bars[0][0].x, 7.5f);
    // Heights are in proportion to the values, on a zero line at 0.
    EXPECT_FLOAT_EQ(bars[0][0].y, 0.0f);
    // The ratings are 1 + 6 + 1 = 8 for seat 1 in the last round and 1 for seat 0 in the first.
    EXPECT_FLOAT_EQ(bars[1][6].height / bars[0][0].height, 8.0f);
}

// Calls the label method directly with two ranges, 0 to 12 at x -50 and 0 to 60 at x 1210, so that
// the texts don't depend on the series, which holds no samples.
TEST_F(CanvasGeometry, TwoSidedScaleLabelsEveryQuarter) {
    Seat({Brask::COLOR_RED});
    VURN::GraphStatsCanvasScience canvas(Series(1, 3));
    canvas.SetSize(1200, 300);
    canvas.SetBeginLeftBottom(true);
    // The canvas's own size is taken at the draw pass; one empty pass first.
    Draw(canvas, 1200, 300, {0});
    // The direct call below runs outside Draw(), so it needs a frame of its own on the canvas's
    // context.
    nvgBeginFrame(canvas.GetContext(), kSurfaceWidth, kSurfaceHeight, 1);
    canvas.DrawAxisYLabel(CIwFVec2(-50, 0), CIwFVec2(0, 12), CIwFVec2(1210, 0), CIwFVec2(0, 60), Canvas::OtherScale);
    const auto& calls = nvgRecordedCalls(canvas.GetContext());
    struct Label {
        std::string text;
        float x, y;
    };
    std::vector<Label> labels;
    for (const auto& call : calls)
        if (call.kind == NVGrecordedCall::Text)
            labels.push_back({call.text, call.x, call.y});
    // Left and right labels alternate from the lowest level up. The left ones carry a plus sign,
    // the right ones are bare numbers.
    const std::vector<std::string> expected = {"+3", "15", "+6", "30", "+9", "45", "+12", "60"};
    ASSERT_EQ(labels.size(), expected.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        // Two labels share a level: indices 0 and 1 stand at 300 - 75 = 225, indices 2 and 3 at
        // 150.
        EXPECT_EQ(labels[i].text, expected[i]);
        // Levels 75 apart counted from the bottom edge (surface y 300).
        EXPECT_FLOAT_EQ(labels[i].y, 300.0f - 75.0f * float(i / 2 + 1)) << labels[i].text;
        EXPECT_FLOAT_EQ(labels[i].x, i % 2 ? 1210.0f : -50.0f);
    }
    // Labelling the right axis also sets the amount unit: 300 high over a range of 60 gives 5.
    EXPECT_FLOAT_EQ(canvas.GetAmountUnitHeight(), 5.0f);
}

TEST_F(CanvasGeometry, FoodDeficitReachesBelowZeroWithFamineIcons) {
    Seat({Brask::COLOR_GREEN});
    auto stats = Series(1, 2);
    auto& seat = *stats->players[0];
    // Round 0 produces 6 and eats 2; round 1 produces 3, eats 5: deficit 2.
    for (auto [production, consumption, growth, famine] : {std::tuple{6, 2, 4, 0}, std::tuple{3, 5, -2, 1}}) {
        seat.AddFoodProduction(production);
        seat.AddFoodConsumptionAndCorruption(consumption);
        seat.AddFoodGrowth(growth);
        seat.AddFamine(famine);
    }
    VURN::GraphStatsCanvasFood canvas(stats);
    Draw(canvas, 900, 300, {0});
    const auto& bar = canvas.GetProductionRects()[0].at(1);
    // Range -2 .. 8 (6 rounded up past a multiple of 4): 30 units a food.
    const float unit = 300.0f / 10.0f * canvas.GetYScale();
    // The zero line stands above the bottom edge by the depth of the range below zero, here 2
    // foods.
    const float zero = 2 * unit;
    EXPECT_FLOAT_EQ(bar.y, 0.0f);
    // The bar of a deficit round starts at the bottom edge and spans 2 foods below zero and 3
    // above, so its full height equals the 5 eaten.
    EXPECT_FLOAT_EQ(bar.height, zero + 3 * unit);
    const auto& deficit = canvas.GetDeficitRects()[0];
    ASSERT_EQ(deficit.size(), 1u);
    // One inset, taken from the bar's width, is used on all four sides of the deficit rectangle,
    // vertical ones included.
    const float inset = 0.15f * bar.width;
    EXPECT_FLOAT_EQ(deficit[0].x, bar.x + inset);
    EXPECT_FLOAT_EQ(deficit[0].width, bar.width - 2 * inset);
    EXPECT_FLOAT_EQ(deficit[0].y, inset);
    EXPECT_FLOAT_EQ(deficit[0].height, zero - 2 * inset);
    EXPECT_EQ(deficit[0].alpha, 255);
    ASSERT_EQ(canvas.GetFamineRects()[0].size(), 1u);
    const auto& icon = canvas.GetFamineRects()[0][0];
    // The icon is bounded by both the bar's width and the deficit's height, and centred on the
    // bar.
    EXPECT_FLOAT_EQ(icon.width, std::min(bar.width, deficit[0].height));
    EXPECT_FLOAT_EQ(icon.x + icon.width / 2, bar.x + bar.width / 2);
    // Round 0: the eaten top third of the bar is darkened; round 1 all of it.
    const auto& darkened = canvas.GetConsumptionRects()[0];
    ASSERT_EQ(darkened.size(), 2u);
    // Of the 6 produced 2 are eaten, so the dark part begins 4 foods above zero. In round 1
    // consumption exceeds production, and the overlay stops at the 3 foods that were produced.
    EXPECT_FLOAT_EQ(darkened[0].y, zero + 4 * unit);
    EXPECT_FLOAT_EQ(darkened[1].height, 3 * unit);
    EXPECT_EQ(darkened[0].alpha, 100);
}

// With nothing eaten there is no overlay at all, not one of zero height. Eating exactly what was
// produced darkens the whole bar.
TEST_F(CanvasGeometry, ConsumptionOverlaysByNetValue) {
    Seat({Brask::COLOR_RED});
    struct Case {
        int production, consumption;
        size_t overlays;
        float share; // darkened part of the bar
    } cases[] = {{4, 0, 0, 0}, {4, 4, 1, 1}, {4, 1, 1, 0.25f}};
    for (const Case& c : cases) {
        auto stats = Series(1, 1);
        stats->players[0]->AddFoodProduction(c.production);
        stats->players[0]->AddFoodConsumptionAndCorruption(c.consumption);
        VURN::GraphStatsCanvasFood canvas(stats);
        Draw(canvas, 600, 300, {0});
        const auto& overlays = canvas.GetConsumptionRects()[0];
        ASSERT_EQ(overlays.size(), c.overlays) << c.consumption;
        if (c.overlays) {
            const auto& bar = canvas.GetProductionRects()[0][0];
            // The overlay's height is rounded up to a whole unit. At Y scale 1 a production of 4
            // on a 0 to 8 axis is 150 high, so a quarter, 37.5, becomes 38.
            EXPECT_NEAR(overlays[0].height, std::ceil(bar.height * c.share), 1e-3) << c.consumption;
        }
    }
}

// A rating is added as round, turn slot within the round, value. Both seats get the same samples,
// so the resignation is what makes their lines differ.
TEST_F(CanvasGeometry, AmountLineFollowsSamplesAndEndsAtTheFinalColumn) {
    Seat({Brask::COLOR_RED, Brask::COLOR_BLUE});
    auto stats = Series(2, 2);
    for (int p = 0; p < 2; ++p) {
        auto& seat = *stats->players[size_t(p)];
        seat.initStrengthRating = 2;
        seat.AddStrengthRating(0, 0, 4);
        seat.AddStrengthRating(0, 1, 6);
        seat.AddStrengthRating(1, 0, 8);
    }
    // Must come before the pass, which decides there whether a seat's line is extended.
    session->Resign(1);
    Open<VURN::GraphStatsCanvasStrength> canvas(stats);
    Draw(canvas, 900, 300, {0, 1});
    const float unit = canvas.GetAmountUnitHeight();
    ASSERT_GT(unit, 0.0f);
    const auto& line = canvas.GetAmountPoints()[0];
    // Start, three samples, and the extension to the finalization column.
    ASSERT_EQ(line.size(), 5u);
    EXPECT_FLOAT_EQ(line[0].y, 2 * unit);
    // The sample of round 0, slot 1 stands at the left edge of that slot, not at its centre.
    EXPECT_FLOAT_EQ(line[2].x, 7.5f + canvas.SlotWidth());
    // Two rounds and the finalization column share 900, so the last column begins at 600. The
    // extension is flat, at the last value, 8.
    EXPECT_FLOAT_EQ(line[4].x, 2 * 300.0f);
    EXPECT_FLOAT_EQ(line[4].y, 8 * unit);
    // The resigned seat's line stops at its last sample.
    EXPECT_EQ(canvas.GetAmountPoints()[1].size(), 4u);
    // The top of a round is its highest sample: 6 in round 0, although both lines go on to 8.
    EXPECT_FLOAT_EQ(canvas.amountTops[0], 6 * unit);
}

TEST_F(CanvasGeometry, CultureLineSpreadsTheFinalScoringOverTheLastColumn) {
    Seat({Brask::COLOR_YELLOW});
    auto stats = Series(1, 2);
    auto& seat = *stats->players[0];
    seat.AddCulture(0, 0, 5);
    seat.AddCulture(1, 0, 9);
    for (int value : {12, 15, 19, 20})
        seat.AddFinalizationCulture(value);
    VURN::GraphStatsCanvasCulture canvas(stats);
    const auto& calls = Draw(canvas, 900, 300, {0});
    const auto& line = canvas.GetAmountPoints()[0];
    // One start point, two samples and four finalization values. The latter are points 3 to 6, at
    // 675, 750, 825 and 900, so the last one ends on the right edge.
    ASSERT_EQ(line.size(), 7u);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FLOAT_EQ(line[size_t(2 + k)].x, 600.0f + 75.0f * float(k));
    // No shaded finalization column: the background is one rectangle.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].path.at(0).args[2], 900.0f);
    EXPECT_EQ(calls[1].kind, NVGrecordedCall::Stroke);
    // Four event lines split the finalization column.
    int eventLines = 0;
    // The event lines are recognised by their clip area, which starts at 600 and is 300 wide,
    // exactly the finalization column.
    for (const auto& call : calls)
        if (call.kind == NVGrecordedCall::Stroke && call.scissor[0] == 600.0f && call.scissor[2] == 300.0f)
            ++eventLines;
    EXPECT_EQ(eventLines, 4);
}

// Food production is measured together with food growth: the minimum of -4 comes from growth, the
// maxima of 7 and 9 from production. Round -1 means the whole series.
TEST_F(CanvasGeometry, MinMaxOverDrawnPlayersAndRounds) {
    Seat({Brask::COLOR_RED, Brask::COLOR_BLUE});
    auto stats = Series(2, 3);
    // The start value counts for a single round too: in round 2 seat 0 has only 1 and -4, so the
    // maximum of 2 there is this value.
    stats->players[0]->initFoodProduction = 2;
    for (int v : {3, 7, 1})
        stats->players[0]->AddFoodProduction(v);
    for (int v : {-1, 0, -4})
        stats->players[0]->AddFoodGrowth(v);
    for (int v : {9, 2})
        stats->players[1]->AddFoodProduction(v);
    for (int v : {5, 5})
        stats->players[1]->AddFoodGrowth(v);
    // Population of seat 1 has no sample in round 1.
    stats->players[1]->AddPopulation(0, 0, 4);
    stats->players[1]->AddPopulation(2, 0, 6);
    Open<VURN::GraphStatsCanvasFood> canvas(stats);
    Draw(canvas, 900, 300, {0, 1});
    struct Case {
        std::vector<int> players;
        Canvas::GraphStatsDrawContent content;
        Canvas::GraphStatsGraphType type;
        int round;
        float min, max;
    } cases[] = {
        {{0}, Canvas::Food, Canvas::Production, -1, -4, 7},
        {{0, 1}, Canvas::Food, Canvas::Production, -1, -4, 9},
        {{0, 1}, Canvas::Food, Canvas::Production, 2, -4, 2},  // seat 1 has no round 2: 0
        {{1}, Canvas::Population, Canvas::Amount, -1, 0, 6},   // the empty round counts nothing
        {{1}, Canvas::Population, Canvas::Amount, 1, 0, 1.1754944e-38f}, // ... nor lifts the start there
        {{1}, Canvas::Population, Canvas::Amount, 2, 0, 6},    // round 2 keeps its own sample
        {{0}, Canvas::Strength, Canvas::Production, -1, 0, 0}, // not a pair of the table
    };
    for (const Case& c : cases) {
        canvas.SetPlayersToDraw(c.players);
        auto [lo, hi] = canvas.GetMinMaxYValue(c.content, c.type, c.round);
        EXPECT_FLOAT_EQ(lo, c.min) << int(c.content) << "/" << c.round;
        EXPECT_FLOAT_EQ(hi, c.max) << int(c.content) << "/" << c.round;
    }
    std::vector<int> maxima;
    canvas.ExtractSecondMax(stats->players[1]->population, maxima);
    // A round without samples yields the lowest int instead of being skipped, otherwise round 2's
    // maximum would move to index 1. It is written as a subtraction because 2147483648 doesn't fit
    // an int.
    EXPECT_EQ(maxima, (std::vector<int>{4, -2147483647 - 1, 6})) << "every round keeps its place";
    // Without players the search returns its starting values, the largest float as minimum and the
    // smallest normal positive one as maximum. The minimum is then above the maximum, so a caller
    // can't use the pair as a range unchecked.
    canvas.SetPlayersToDraw({});
    auto [lo, hi] = canvas.GetMinMaxYValue(Canvas::Food, Canvas::Production, -1);
    EXPECT_EQ(lo, 3.4028235e38f);
    EXPECT_EQ(hi, 1.1754944e-38f);
}

// Each case leaves no usable value range, where a division by the range could give infinity or
// NaN. Coordinates, unit and scale are checked because one such value would spread through the
// geometry.
TEST_F(CanvasGeometry, EmptyOrFlatSeriesDrawAxesWithFiniteScales) {
    Seat({Brask::COLOR_RED});
    struct Case {
        const char* name;
        Brask::Ptr<VURN::GraphStats> stats;
        std::vector<int> players;
    } cases[] = {{"null series", nullptr, {}},
                 {"no player drawn", Series(1, 4), {}},
                 {"all zero", Series(1, 4), {0}}};
    // Four explicit zeros, unlike the second case, whose series has no samples and no drawn
    // player.
    for (int r = 0; r < 4; ++r)
        cases[2].stats->players[0]->AddFoodProduction(0);
    for (const Case& c : cases) {
        VURN::GraphStatsCanvasFood canvas(c.stats);
        const auto& calls = Draw(canvas, 900, 300, c.players);
        EXPECT_FALSE(calls.empty()) << c.name;
        for (const auto& call : calls) {
            EXPECT_TRUE(std::isfinite(call.y)) << c.name;
            for (const auto& command : call.path)
                for (float arg : command.args)
                    EXPECT_TRUE(std::isfinite(arg)) << c.name;
        }
        EXPECT_TRUE(std::isfinite(canvas.GetAmountUnitHeight())) << c.name;
        EXPECT_GT(canvas.GetYScale(), 0.0f) << c.name;
    }
}
