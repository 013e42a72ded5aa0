/*
 * Draws strength as one amount line after the base graph, with its item data prepared first and
 * the item positions set before the aggressions and wars are drawn.
 */
#include "VURNGraphStatsCanvasStrength.h"

namespace VURN {

GraphStatsCanvasStrength::GraphStatsCanvasStrength(const Brask::Ptr<GraphStats>& stats)
    : GraphStatsCanvas(stats) {
    drawColonizations = drawWars = drawAggressions = true;
    SetUpCanvas(Strength, "graph-stats-strength", "strength");
}

void GraphStatsCanvasStrength::DrawGraph() {
    GraphStatsCanvas::DrawGraph();
    DrawStrengthGraph();
}

void GraphStatsCanvasStrength::DrawStrengthGraph() {
    PrepareItemDataToDraw(Strength, {Amount});
    float amax = GetMinMaxYValue(Strength, Amount, -1).second;
    // The axis starts at 0 and ends at the largest amount rounded up to a multiple.
    int aR = RoundOffToNearestGreaterMultiple(int(amax), amountRoundingMultiple);
    DrawAxisYLabel(CIwFVec2(canvasWidth + amountLabelOffsetX, 0), CIwFVec2(0, float(aR)), false);
    DrawColonizations();
    DrawAmount(Strength);
    SetPositionItemDataToDraw();
    DrawAggresionsAndWars();
}

} // namespace VURN
