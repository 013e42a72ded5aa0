#pragma once
// The base of the end-of-game graph canvases: for the chosen players one
// graph of the per-round series over a dark plot area whose last column is
// the final scoring, with age and round lines, round numbers under the
// lowest graph, a Y scale on each side, production bars with consumption,
// deficit and famine overlays, amount lines, and war, aggression and
// colonisation markers stacked above each round. What depends on the data
// is computed only in a pass after CanvasIsChanged(true) and replayed in
// every other pass. Main thread only.
#include "BraskString.h"
#include "BraskUtils.h"
#include "IwGeomFVec2.h"
#include "VURNGraphStats.h"
#include "VURNNanovg.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Brask {
class Texture;
}

namespace VURN {

class GraphStatsCanvas : public Nanovg {
public:
    enum GraphStatsDrawContent {
        Food = 0,
        Resources = 1,
        Science = 2,
        Culture = 3,
        Strength = 4,
        Leaders = 6,
        OtherScale = 7,
        Population = 8,
    };
    enum GraphStatsGraphType { Production = 0, Amount = 1 };
    enum WarType { CultureWar = 0, TechnologyWar = 1, TerritoryWar = 2, HybridWar = 3 };

    struct RectData {
        float x = 0, y = 0, width = 0, height = 0;
        uint8_t alpha = 255;
    };
    struct WarStatInfo {
        WarAggressionStatInfo info;
        Brask::Ptr<Brask::Texture> warTypeTexture;
    };
    struct AggressionMarker {
        float x = 0, y = 0, width = 0, height = 0;
        Brask::Ptr<Brask::Texture> attackerTexture, defenderTexture;
        uint32_t attackerColour = 0, defenderColour = 0; // graph colours, shown without pictures
    };
    struct WarMarker {
        float x = 0, y = 0, width = 0, height = 0;
        Brask::Ptr<Brask::Texture> attackerTexture, defenderTexture, warTypeTexture;
        uint32_t attackerColour = 0, defenderColour = 0;
    };
    struct ColonizationMarker {
        float x = 0, y = 0, width = 0, height = 0;
        Brask::Ptr<Brask::Texture> texture;
        uint32_t colour = 0;
    };
    using AggressionMap = GraphStats::WarMap;
    using WarInfoMap = std::map<int, std::vector<WarStatInfo>>;
    using SampleMap = std::map<int, std::vector<std::pair<int, int>>>;

    // A null series gives an empty canvas that draws its axes only.
    explicit GraphStatsCanvas(const Brask::Ptr<GraphStats>& stats);
    ~GraphStatsCanvas() override;

    void DrawContent(DrawParams params) override;
    void DrawChildren(DrawParams params) override;
    virtual void DrawGraph();
    virtual void DrawHeader(const char* text);
    virtual void DrawConsumptionAndCorruption();
    virtual void PreprocessConsumptionAndCorruption(int player, RectData& bar, float negative, float unitHeight,
                                                    float production, float consumption, int famine);

    void SetDefaultCanvasHeight(float value) { defaultCanvasHeight = value; }
    void SetDefaultCanvasWidth(float value) { defaultCanvasWidth = value; }
    void SetPlayersToDraw(std::vector<int> players) { playersToDraw = std::move(players); }
    void CanvasIsChanged(bool value) { canvasChanged = value; }
    void SetLastGraph(bool value) { lastGraph = value; }
    int AddFont(const char* name, unsigned char* data, unsigned size);
    void SetUpHeaderIcon(const Brask::String& name);
    void SetPlayerGraphColors(int count);
    // Seat colour of the player at this index of the starting seat order.
    Brask::Color GetPlayerColorByIdx(int index) const;
    void SetFontRatio();

    void DrawGraphBackground(CIwFVec2 origin, CIwFVec2 size);
    void DrawAges();
    void DrawVerticalRoundLines(CIwFVec2 origin, float width);
    void DrawAxisXLabel(CIwFVec2 position, float width, CIwFVec2 range, int step);
    void DrawHorizontalLine(float x1, float y1, float x2, float y2);
    // Two-sided scale: production labels with "+" on the left, amounts on
    // the right; ranges are (minimum, maximum).
    void DrawAxisYLabel(CIwFVec2 productionPos, CIwFVec2 productionRange, CIwFVec2 amountPos, CIwFVec2 amountRange,
                        GraphStatsDrawContent content);
    // One-sided scale at the position's x.
    void DrawAxisYLabel(CIwFVec2 position, CIwFVec2 range, bool plusSign);
    void DrawProduction(GraphStatsDrawContent content, float maximum, float minimum);
    void DrawAmount(GraphStatsDrawContent content);
    // (minimum, maximum) over the drawn players; round -1: all rounds.
    std::pair<float, float> GetMinMaxYValue(GraphStatsDrawContent content, GraphStatsGraphType type, int round);
    // (value / multiple + 1) * multiple, the division truncating.
    static int RoundOffToNearestGreaterMultiple(int value, int multiple);
    // Per round 0 .. R-1 the greatest sampled value; a round without a
    // sample gives -2147483648, so every entry stays at its round.
    void ExtractSecondMax(SampleMap samples, std::vector<int>& out);

    // Markers.
    void InitWarAggressionTexID();
    void InitColonizationTexID();
    void SetAggressionWarIconParameters();
    void PrepareItemDataToDraw(GraphStatsDrawContent content, const std::vector<GraphStatsGraphType>& types);
    void SetPositionItemDataToDraw();
    void DrawAggresionsAndWars();
    void DrawColonizations();
    std::vector<AggressionMap> GetAggressionAndWarToDraw(GraphStatsDrawContent content);
    WarInfoMap PrepareWarStatInfo(AggressionMap map, WarType type);
    std::vector<float> GetMaxYByRound(GraphStatsDrawContent content, const std::vector<GraphStatsGraphType>& types);
    void SetHeightRatioAccordingToDrawingItems(const std::vector<AggressionMap>& maps,
                                               const std::vector<float>& heights);
    void RemoveNotImportantWarAggression(std::vector<WarAggressionStatInfo>& records) const;
    void RemoveNotImportantWar(std::vector<WarStatInfo>& records) const;
    void RemoveNotImportantColonization(std::vector<std::pair<int, int>>& records) const;

    // Read access for the window and tests.
    float GetYScale() const { return yScale; }
    float GetAmountUnitHeight() const { return amountUnitHeight; }
    bool IsCanvasChanged() const { return canvasChanged; }
    const std::vector<std::vector<RectData>>& GetProductionRects() const { return productionRects; }
    const std::vector<std::vector<RectData>>& GetConsumptionRects() const { return consumptionRects; }
    const std::vector<std::vector<RectData>>& GetDeficitRects() const { return deficitRects; }
    const std::vector<std::vector<RectData>>& GetFamineRects() const { return famineRects; }
    const std::vector<std::vector<CIwFVec2>>& GetAmountPoints() const { return amountPoints; }
    const std::vector<AggressionMarker>& GetAggressionMarkers() const { return aggressionMarkers; }
    const std::vector<WarMarker>& GetWarMarkers() const { return warMarkers; }
    const std::vector<ColonizationMarker>& GetColonizationMarkers() const { return colonizationMarkers; }
    float GetMarkerHeight() const { return markerHeight; }
    GraphStatsDrawContent GetDrawContent() const { return drawContent; }
    const Brask::String& GetHeaderText() const { return headerText; }

protected:
    // What a derived canvas fixes at construction: content, title key,
    // header icon (the switches are set before this call).
    void SetUpCanvas(GraphStatsDrawContent content, const char* titleKey, const char* icon);
    // The drawing of a canvas with a production and an amount scale:
    // markers prepared, both scales, `beforeBars`, bars, line, markers.
    // Science and Culture pass `realMinimum` false: their production
    // never shows a negative part.
    void DrawTwoSidedGraph(GraphStatsDrawContent amountContent, GraphStatsDrawContent labelContent,
                           bool realMinimum, const std::function<void()>& beforeBars);
    // Width of one player's slot in a round column.
    float SlotWidth() const;
    // x where player p's slot of round r begins.
    float SlotX(int round, int player) const;
    // Takes W, H from the component's size.
    void TakeCanvasSize();
    void RefreshCounts();
    Brask::Ptr<Brask::Texture> Icon(const char* name);
    Brask::Ptr<Brask::Texture> MarkerImage(const std::string& prefix, const std::string& word,
                                           const std::string& suffix);
    void SetTextStyle(int align, NVGcolor color);
    void DrawLabel(float x, float y, const std::string& text);
    // Draws the labels below the zero line (step: the scale's value step).
    void DrawNegativeLabels(float x, float negative, float zero, float unit, int valueStep, bool roundUp,
                            bool needHeight);
    // The texture over the rectangle, or, when it has none, the graph
    // colour over its first `fallbackWidth` units.
    void FillMarker(float x, float y, float width, float height, Brask::Texture* texture, uint32_t colour,
                    float fallbackWidth);
    const PlayerGraphStats* PlayerStats(int player) const;
    bool IsDrawn(int player) const;

    float productionLabelX = -50;
    float amountLabelOffsetX = 10;
    int amountRoundingMultiple = 20;
    int productionRoundingMultiple = 4;
    int yDivisions = 4;
    float columnPadding = 7.5f;
    std::string fontFace = "merriweather-bold";
    float canvasHeight = 0, canvasWidth = 0;
    float defaultCanvasHeight = 0, defaultCanvasWidth = 0;
    int playerCount = 0;
    int roundsWithFinalization = 1;
    int roundCount = 0;
    float amountUnitHeight = 0;
    std::vector<float> productionTops;
    std::vector<float> amountTops;
    std::vector<std::vector<CIwFVec2>> amountPoints;
    std::vector<std::vector<RectData>> productionRects;
    std::vector<std::vector<RectData>> consumptionRects;
    std::vector<std::vector<RectData>> deficitRects;
    std::vector<std::vector<RectData>> famineRects;
    Brask::Ptr<Brask::Texture> famineTexture;
    GraphStatsDrawContent drawContent = Food;
    Brask::Ptr<GraphStats> graphStats;
    std::vector<uint32_t> playerGraphColors;
    std::vector<int> playersToDraw;
    bool lastGraph = false;
    Brask::String headerText;
    std::string warTexturePrefix = "Remainders/war/uncombined/war_", warTextureSuffix = ".png";
    std::string aggressionTexturePrefix = "Remainders/aggression/", aggressionTextureSuffix = ".png";
    std::string iconTexturePrefix = "GameScene/statsGraph/icons/vurn_graphs_icon_", iconTextureSuffix = ".png";
    std::string colonizationTexturePrefix = "GameScene/statsGraph/colonizations/colonization_bonus_",
                colonizationTextureSuffix = ".png";
    Brask::Ptr<Brask::Texture> headerIcon;
    Brask::Ptr<Brask::Texture> finalScoringIcon;
    float fontRatio = 1;
    float yScale = 1;
    bool canvasChanged = false;
    bool drawConsumption = false;
    bool drawColonizations = false, drawWars = false, drawAggressions = false;
    bool drawFamine = false;

    float markerWidth = 0, markerHeight = 0;
    float markerGap = 10;
    float markerOverlap = 0.7f;
    std::map<WarType, Brask::Ptr<Brask::Texture>> warTypeTextures;
    std::vector<AggressionMap> aggressionMaps;
    std::vector<WarInfoMap> warMaps;
    std::map<Brask::Color, Brask::Ptr<Brask::Texture>> warAttackerTextures, warDefenderTextures;
    std::map<Brask::Color, Brask::Ptr<Brask::Texture>> aggressionAttackerTextures, aggressionDefenderTextures;
    std::vector<AggressionMarker> aggressionMarkers;
    std::vector<WarMarker> warMarkers;
    std::map<Brask::Color, Brask::Ptr<Brask::Texture>> colonizationTextures;
    std::vector<ColonizationMarker> colonizationMarkers;
};

} // namespace VURN
