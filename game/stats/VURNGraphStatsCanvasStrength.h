#pragma once
// The military strength line on one scale at the right, every kind of war,
// plain aggressions and colonisations.
#include "VURNGraphStatsCanvas.h"

namespace VURN {

class GraphStatsCanvasStrength : public GraphStatsCanvas {
public:
    explicit GraphStatsCanvasStrength(const Brask::Ptr<GraphStats>& stats);
    void DrawGraph() override;
    void DrawStrengthGraph();
};

} // namespace VURN
