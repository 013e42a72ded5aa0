/*
 * Draws the food graph: the constructor turns on all five overlay and marker switches, and a pass
 * runs the base drawing, then the two-sided graph with colonisations placed before the bars.
 */
#include "VURNGraphStatsCanvasFood.h"

namespace VURN {

GraphStatsCanvasFood::GraphStatsCanvasFood(const Brask::Ptr<GraphStats>& stats) : GraphStatsCanvas(stats) {
    drawConsumption = drawColonizations = drawWars = drawAggressions = drawFamine = true;
    SetUpCanvas(Food, "grap-stats-food", "food");
}

void GraphStatsCanvasFood::DrawGraph() {
    GraphStatsCanvas::DrawGraph();
    DrawFoodGraph();
}

void GraphStatsCanvasFood::DrawFoodGraph() {
    DrawTwoSidedGraph(Population, Population, true, [this] { DrawColonizations(); });
}

} // namespace VURN
