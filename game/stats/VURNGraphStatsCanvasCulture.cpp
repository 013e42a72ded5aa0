/*
 * Draws the culture graph: the base pass first, then the two-sided graph, which receives the lines
 * between the final scoring steps as a callback so that they go in after the scales and before the
 * bars.
 */
#include "VURNGraphStatsCanvasCulture.h"

#include <algorithm>

namespace VURN {

GraphStatsCanvasCulture::GraphStatsCanvasCulture(const Brask::Ptr<GraphStats>& stats) : GraphStatsCanvas(stats) {
    drawWars = drawAggressions = true;
    SetUpCanvas(Culture, "grap-stats-culture", "culture");
}

void GraphStatsCanvasCulture::DrawGraph() {
    GraphStatsCanvas::DrawGraph();
    DrawCultureGraph();
}

void GraphStatsCanvasCulture::DrawCultureGraph() {
    DrawTwoSidedGraph(Culture, OtherScale, false, [this] { DrawVerticalEventLines(); });
}

void GraphStatsCanvasCulture::DrawVerticalEventLines() {
    if (!graphStats || graphStats->players.empty() || !graphStats->players[0])
        return;
    size_t n = graphStats->players[0]->finalizationCulture.size();
    if (n == 0)
        return;
    float column = canvasWidth / float(std::max(1, roundsWithFinalization));
    float x0 = column * float(roundCount);
    EnableScissorRect(x0, 0, column, canvasHeight);
    nvgStrokeColor(vectorContext, nvgRGBA(100, 99, 99, 200));
    nvgStrokeWidth(vectorContext, 0.8f);
    // The last line, i == n, falls on the column's right edge: with n = 4 and a column of 100, the
    // lines stand 25, 50, 75 and 100 to the right of x0.
    for (size_t i = 1; i <= n; ++i) {
        float x = x0 + float(i) * column / float(n);
        DrawLine(x, 0, x, canvasHeight);
        nvgStroke(vectorContext);
    }
    DisableScissorRect();
}

} // namespace VURN
