/*
 * Sets up the resources canvas with consumption, wars and aggressions switched on, and in each
 * pass paints the base graph before the two-sided resources graph.
 */
#include "VURNGraphStatsCanvasResources.h"

namespace VURN {

GraphStatsCanvasResources::GraphStatsCanvasResources(const Brask::Ptr<GraphStats>& stats)
    : GraphStatsCanvas(stats) {
    drawConsumption = drawWars = drawAggressions = true;
    SetUpCanvas(Resources, "graph-stats-resource", "resources");
}

void GraphStatsCanvasResources::DrawGraph() {
    GraphStatsCanvas::DrawGraph();
    DrawResourcesGraph();
}

void GraphStatsCanvasResources::DrawResourcesGraph() { DrawTwoSidedGraph(Resources, OtherScale, true, nullptr); }

} // namespace VURN
