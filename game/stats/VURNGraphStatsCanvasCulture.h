#pragma once
// Culture rating bars and the culture line, which continues through the
// final scoring column split into one part per final scoring step; culture
// and hybrid wars, culture aggressions.
#include "VURNGraphStatsCanvas.h"

namespace VURN {

class GraphStatsCanvasCulture : public GraphStatsCanvas {
public:
    explicit GraphStatsCanvasCulture(const Brask::Ptr<GraphStats>& stats);
    void DrawGraph() override;
    void DrawCultureGraph();
    // Lines between the final scoring steps in the finalization column.
    void DrawVerticalEventLines();
};

} // namespace VURN
