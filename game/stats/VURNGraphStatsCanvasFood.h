#pragma once
// Food production bars with consumption, deficit and famine overlays, the
// population line, and territory wars, food aggressions and colonisations.
#include "VURNGraphStatsCanvas.h"

namespace VURN {

class GraphStatsCanvasFood : public GraphStatsCanvas {
public:
    explicit GraphStatsCanvasFood(const Brask::Ptr<GraphStats>& stats);
    void DrawGraph() override;
    void DrawFoodGraph();
};

} // namespace VURN
