// War, aggression and colonisation markers: which records show, their
// stacking above a round, the Y scale factor that makes them fit, and the
// replay of stored geometry in passes without a change.
#include "GraphWorld.h"

#include "VURNGraphStatsCanvasCulture.h"
#include "VURNGraphStatsCanvasFood.h"
#include "VURNGraphStatsCanvasStrength.h"

using namespace GraphTest;
using Canvas = VURN::GraphStatsCanvas;

class CanvasMarkers : public GraphWorld {
protected:
    // Four seats, strength 10 through two rounds.
    Brask::Ptr<VURN::GraphStats> FourSeats() {
        // The seats have to be in the running game before a canvas is drawn: without a game a pass
        // draws nothing.
        Seat({Brask::COLOR_RED, Brask::COLOR_BLUE, Brask::COLOR_GREEN, Brask::COLOR_YELLOW});
        auto stats = Series(4, 2);
        // Seat p's sample is put in turn slot p, so the four lines have their points in different
        // slots at the same height.
        for (int p = 0; p < 4; ++p)
            for (int r = 0; r < 2; ++r)
                stats->players[size_t(p)]->AddStrengthRating(r, p, 10);
        return stats;
    }
};

// A record is attacker, then defender. At height 3000 the four markers fit at scale 1 and stand a
// full marker height apart; at 300 they move together to 0.7 of it and the graph is scaled down as
// well.
TEST_F(CanvasMarkers, StacksSpacedByFullHeightWhenTheyFitElseByOverlap) {
    struct Case {
        float height;
        bool overlap;
    } cases[] = {{3000, false}, {300, true}};
    for (const Case& c : cases) {
        auto stats = FourSeats();
        // Defender 3 is the attacker itself; that record still takes its place in the stack.
        for (int defender = 0; defender < 4; ++defender)
            stats->aggressions[0].push_back({3, defender});
        Open<VURN::GraphStatsCanvasStrength> canvas(stats);
        Draw(canvas, 600, c.height, {0, 1, 2, 3});
        const auto& markers = canvas.GetAggressionMarkers();
        ASSERT_EQ(markers.size(), 4u) << c.height;
        const float h = canvas.GetMarkerHeight();
        // The list runs from the top of the stack down, since an earlier marker has the greater y.
        // The lowest is therefore the last one.
        for (size_t i = 1; i < markers.size(); ++i)
            EXPECT_FLOAT_EQ(markers[i - 1].y - markers[i].y, c.overlap ? 0.7f * h : h) << c.height;
        // All in the attacker's slot, the lowest one gap above the line.
        const float slotCentre = 7.5f + canvas.SlotWidth() * 3.5f;
        EXPECT_FLOAT_EQ(markers[0].x + markers[0].width / 2, slotCentre);
        // The stack rests on whichever is higher in its round, line or bars. The bar tops may be
        // empty, so they are checked before index 0 is read.
        const float top = std::max(canvas.amountTops[0], canvas.productionTops.empty() ? 0.0f : canvas.productionTops[0]);
        EXPECT_FLOAT_EQ(markers.back().y, top + canvas.markerGap) << c.height;
        if (c.overlap) {
            EXPECT_LT(canvas.GetYScale(), 1.0f);
        } else {
            EXPECT_FLOAT_EQ(canvas.GetYScale(), 1.0f);
        }
    }
}

// The graph shrinks by the height available over the height needed. If a marker were 50 high, the
// need would be 150 + 4 * 60 + 60 = 450 and the scale 300 / 450, about 0.67.
TEST_F(CanvasMarkers, ScaleFactorLeavesRoomForTheTallestStack) {
    auto stats = FourSeats();
    // The stack is in round 1, so the room has to be reckoned over the rounds and not from the
    // first one.
    for (int i = 0; i < 4; ++i)
        stats->aggressions[1].push_back({0, 1});
    Open<VURN::GraphStatsCanvasStrength> canvas(stats);
    Draw(canvas, 600, 300, {0, 1, 2, 3});
    const float h = canvas.GetMarkerHeight();
    // Strength 10 of 20 at scale 1 stands at 150; the stack needs four
    // markers with gaps, one gap more and one marker height more.
    const float need = 150 + 4 * (10 + h) + 10 + h;
    EXPECT_FLOAT_EQ(canvas.GetYScale(), 300 / need);
}

// The Food canvas's room for markers is reckoned from its content, the
// food series, although its line shows population.
TEST_F(CanvasMarkers, FoodMarkerRoomIsReckonedFromTheFoodSeries) {
    auto stats = FourSeats();
    auto& seat = *stats->players[0];
    for (int r = 0; r < 2; ++r) {
        seat.AddFoodProduction(2);
        seat.AddFoodGrowth(2);
        seat.AddFood(1);
        // Chosen to stand far above the bars: had the population line counted, the sum below would
        // start at 210 instead of 150 and the scale would come out smaller.
        seat.AddPopulation(r, 0, 14);
    }
    stats->foodAggressions[1].push_back({0, 1});
    stats->foodAggressions[1].push_back({0, 2});
    Open<VURN::GraphStatsCanvasFood> canvas(stats);
    Draw(canvas, 600, 300, {0});
    const float h = canvas.GetMarkerHeight();
    // The bars (2 of 4) reach 150, above the food (1 of 20: 15); the
    // population line (14 of 20: 210) does not count here.
    const float need = 150 + 2 * (10 + h) + 10 + h;
    EXPECT_FLOAT_EQ(canvas.GetYScale(), 300 / need);
    EXPECT_EQ(canvas.GetAggressionMarkers().size(), 2u);
}

// An aggression shows when either side is drawn, a colonisation by its coloniser alone. Slots are
// still divided among all four seats, so hiding seats 2 and 3 moves nothing.
TEST_F(CanvasMarkers, WhichRecordsShow) {
    auto stats = FourSeats();
    stats->aggressions[0].push_back({2, 1});     // only the defender is drawn
    stats->aggressions[0].push_back({2, 3});     // neither is drawn
    // Here the first number is the turn slot and the second the coloniser, unlike the attacker and
    // defender of the other lists.
    stats->colonizations[0].push_back({0, 1});   // colonised by a drawn seat
    stats->colonizations[0].push_back({1, 2});   // colonised by a seat not drawn
    stats->territoryWars[1].push_back({1, 0});
    Open<VURN::GraphStatsCanvasStrength> canvas(stats);
    Draw(canvas, 600, 600, {0, 1});
    ASSERT_EQ(canvas.GetAggressionMarkers().size(), 1u);
    const float slot = canvas.SlotWidth();
    // The marker stands in slot 2, the attacker's, although that seat isn't drawn. A column is 600
    // / 3 = 200 and a slot (200 - 15) / 4 = 46.25, which puts the centre at 7.5 + 2.5 * 46.25 =
    // 123.125.
    EXPECT_FLOAT_EQ(canvas.GetAggressionMarkers()[0].x + canvas.markerWidth / 2, 7.5f + slot * 2.5f);
    ASSERT_EQ(canvas.GetColonizationMarkers().size(), 1u);
    EXPECT_FLOAT_EQ(canvas.GetColonizationMarkers()[0].x + canvas.markerWidth / 2, 7.5f + slot * 0.5f);
    ASSERT_EQ(canvas.GetWarMarkers().size(), 1u);
    // Round 1 lies past the two margins and four slots of round 0; then come its own left margin
    // and one and a half slots: 22.5 + 5.5 * 46.25 = 276.875.
    EXPECT_FLOAT_EQ(canvas.GetWarMarkers()[0].x + canvas.markerWidth / 2, 7.5f * 3 + slot * (1 + 4 + 0.5f));
}

TEST_F(CanvasMarkers, HybridWarsCountOnTheCultureCanvas) {
    Seat({Brask::COLOR_RED, Brask::COLOR_BLUE});
    auto stats = Series(2, 1);
    for (int p = 0; p < 2; ++p)
        stats->players[size_t(p)]->AddCultureRating(8);
    // Six equal records keep six markers; they are not merged. Together they are too tall for 200
    // at full scale, so a scale below 1 shows that they were counted.
    for (int i = 0; i < 6; ++i)
        stats->hybridWars[0].push_back({0, 1});
    Open<VURN::GraphStatsCanvasCulture> canvas(stats);
    Draw(canvas, 300, 200, {0, 1});
    EXPECT_LT(canvas.GetYScale(), 1.0f);
    EXPECT_EQ(canvas.GetWarMarkers().size(), 6u);
}

TEST_F(CanvasMarkers, NoMarkerSwitchKeepsScaleAndPlacesNothing) {
    auto stats = FourSeats();
    for (int i = 0; i < 8; ++i)
        stats->aggressions[0].push_back({0, 1});
    Open<VURN::GraphStatsCanvasStrength> canvas(stats);
    // Set before the pass, since that is where markers are placed and the scale is reckoned. Eight
    // records would shrink the graph if they still counted.
    canvas.drawAggressions = canvas.drawWars = canvas.drawColonizations = false;
    Draw(canvas, 600, 300, {0, 1, 2, 3});
    EXPECT_FLOAT_EQ(canvas.GetYScale(), 1.0f);
    EXPECT_TRUE(canvas.GetAggressionMarkers().empty());
}

// Red has a graph colour of its own, while violet falls back to the player's colour. Colours are
// packed with red in the lowest byte: 0xFF0035C8 is red 0xC8, green 0x35, blue 0.
TEST_F(CanvasMarkers, OtherSeatColoursShowInTheirOwnColour) {
    Seat({Brask::COLOR_RED, Brask::COLOR_VIOLET});
    auto stats = Series(2, 1);
    for (int p = 0; p < 2; ++p)
        stats->players[size_t(p)]->AddStrengthRating(0, p, 5);
    stats->colonizations[0].push_back({1, 1});
    Open<VURN::GraphStatsCanvasStrength> canvas(stats);
    const auto& calls = Draw(canvas, 600, 300, {0, 1});
    const uint32_t violet = session->GetOriginVURNPlayer(1)->GetPlayerColorAsIwColour();
    EXPECT_EQ(canvas.playerGraphColors.at(1), violet);
    EXPECT_EQ(canvas.playerGraphColors.at(0), 0xFF0035C8u);
    // The second pass draws the placed marker, filled with the seat colour.
    const auto& replay = Draw(canvas, 600, 300, {0, 1}, false);
    (void)calls;
    const auto& marker = canvas.GetColonizationMarkers().at(0);
    bool found = false;
    for (const auto& call : replay) {
        // Leaves out image fills, so that a match has to be a plain fill with the seat's colour
        // and the marker's width.
        if (call.kind != NVGrecordedCall::Fill || call.path.empty() || call.paint.image >= 0)
            continue;
        const auto& c = call.paint.innerColor;
        if (std::abs(c.r - float(violet & 0xFF) / 255) < 1e-4 && std::abs(c.g - float((violet >> 8) & 0xFF) / 255) < 1e-4 &&
            std::abs(call.path[0].args[2] - marker.width) < 1e-3)
            found = true;
    }
    EXPECT_TRUE(found);
}

// The first pass computes the geometry and clears the changed mark. With false as last argument
// Draw() doesn't set the mark again, so the next two passes have to repeat the stored geometry
// exactly.
TEST_F(CanvasMarkers, PassWithoutChangeReplaysTheStoredGeometry) {
    Seat({Brask::COLOR_RED, Brask::COLOR_BLUE});
    auto stats = Series(2, 3);
    for (int p = 0; p < 2; ++p) {
        auto& seat = *stats->players[size_t(p)];
        for (int r = 0; r < 3; ++r) {
            seat.AddFoodProduction(2 + r + p);
            seat.AddFoodConsumptionAndCorruption(1);
            seat.AddFoodGrowth(1 + r);
            seat.AddPopulation(r, p, 3 + r);
        }
    }
    stats->foodAggressions[1].push_back({0, 1});
    stats->colonizations[2].push_back({1, 1});
    VURN::GraphStatsCanvasFood canvas(stats);
    Draw(canvas, 900, 300, {0, 1});
    EXPECT_FALSE(canvas.IsCanvasChanged());
    // Both passes are kept as copies, because a later pass records its calls anew.
    const std::vector<NVGrecordedCall> second = Draw(canvas, 900, 300, {0, 1}, false);
    const std::vector<NVGrecordedCall> third = Draw(canvas, 900, 300, {0, 1}, false);
    ASSERT_FALSE(second.empty());
    ASSERT_EQ(second.size(), third.size());
    for (size_t i = 0; i < second.size(); ++i) {
        ASSERT_EQ(second[i].path.size(), third[i].path.size()) << i;
        for (size_t k = 0; k < second[i].path.size(); ++k)
            for (int a = 0; a < 5; ++a)
                EXPECT_EQ(second[i].path[k].args[a], third[i].path[k].args[a]) << i;
        EXPECT_EQ(second[i].text, third[i].text);
    }
    // A change of the series shows only after the canvas is marked changed.
    const auto bars = canvas.GetProductionRects();
    // Written straight into the series, so the canvas gets no notice of it. Copying the bars
    // beforehand keeps the old heights for comparison.
    stats->players[0]->foodProduction[0] = 40;
    Draw(canvas, 900, 300, {0, 1}, false);
    EXPECT_FLOAT_EQ(canvas.GetProductionRects()[0][0].height, bars[0][0].height);
    Draw(canvas, 900, 300, {0, 1});
    // The bar's share of the axis grows from 2 of 8 to 40 of 44, so it is higher even though the
    // axis grew too.
    EXPECT_GT(canvas.GetProductionRects()[0][0].height, bars[0][0].height);
}

TEST_F(CanvasMarkers, RoundNumbersOnlyOnTheLastGraph) {
    Seat({Brask::COLOR_RED});
    auto stats = Series(1, 3);
    VURN::GraphStatsCanvasStrength canvas(stats);
    // Keeps just the texts that are exactly a round number, counted from 1, and preserves the
    // order in which they were drawn.
    auto numbers = [](const std::vector<std::string>& texts) {
        std::vector<std::string> out;
        for (const auto& t : texts)
            if (t == "1" || t == "2" || t == "3")
                out.push_back(t);
        return out;
    };
    EXPECT_TRUE(numbers(Texts(Draw(canvas, 600, 300, {0}))).empty());
    canvas.SetLastGraph(true);
    EXPECT_EQ(numbers(Texts(Draw(canvas, 600, 300, {0}))), (std::vector<std::string>{"1", "2", "3"}));
}

// Seat() is left out on purpose, so no game is running.
TEST_F(CanvasMarkers, NoRunningGameDrawsNothing) {
    auto stats = Series(1, 2);
    VURN::GraphStatsCanvasFood canvas(stats);
    Draw(canvas, 600, 300, {0});
    EXPECT_TRUE(nvgLastFrameCalls(canvas.GetContext()).empty());
    // The mark survives the empty pass. If it were cleared, a later pass with a game would replay
    // geometry that was never computed.
    EXPECT_TRUE(canvas.IsCanvasChanged());
}
