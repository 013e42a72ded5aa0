/*
 * Sets up the science canvas with wars and aggressions switched on, and in each pass paints the
 * base graph before the two-sided science graph.
 */
#include "VURNGraphStatsCanvasScience.h"

namespace VURN {

GraphStatsCanvasScience::GraphStatsCanvasScience(const Brask::Ptr<GraphStats>& stats) : GraphStatsCanvas(stats) {
    drawWars = drawAggressions = true;
    SetUpCanvas(Science, "graph-stats-science", "science");
}

void GraphStatsCanvasScience::DrawGraph() {
    GraphStatsCanvas::DrawGraph();
    DrawScienceGraph();
}

void GraphStatsCanvasScience::DrawScienceGraph() { DrawTwoSidedGraph(Science, OtherScale, false, nullptr); }

} // namespace VURN
