#pragma once
// Resource production bars with corruption overlays, the total produced
// resources line, resource aggressions.
#include "VURNGraphStatsCanvas.h"

namespace VURN {

class GraphStatsCanvasResources : public GraphStatsCanvas {
public:
    explicit GraphStatsCanvasResources(const Brask::Ptr<GraphStats>& stats);
    void DrawGraph() override;
    void DrawResourcesGraph();
};

} // namespace VURN
