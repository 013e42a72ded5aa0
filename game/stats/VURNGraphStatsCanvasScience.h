#pragma once
// Science rating bars, the total produced science line, technology wars
// and aggressions.
#include "VURNGraphStatsCanvas.h"

namespace VURN {

class GraphStatsCanvasScience : public GraphStatsCanvas {
public:
    explicit GraphStatsCanvasScience(const Brask::Ptr<GraphStats>& stats);
    void DrawGraph() override;
    void DrawScienceGraph();
};

} // namespace VURN
