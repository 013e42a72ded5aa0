/*
 * Draws one graph of the statistics window: background, round grid, axis labels, production bars,
 * amount lines and markers for wars, aggressions and colonizations. DrawContent runs a pass for
 * each frame, while the costly part, turning series into rectangles, points and marker positions,
 * happens only when canvasChanged is set; other frames redraw the stored results. The steps depend
 * on each other: the marker count sets yScale, the axis uses yScale and sets amountUnitHeight,
 * bars and lines use both and record their tops per round, and the markers are stacked on those
 * tops. Apart from the background and the header, y counts upwards from the lower left corner.
 */
#include "VURNGraphStatsCanvas.h"

#include "BraskRenderer.h"
#include "BraskTexture.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace VURN {

namespace {

// Start values for a minimum and a maximum search. kSmallest is the smallest positive normal
// float, not the most negative one, so a maximum that starts from it does not drop below roughly
// zero even if all values are negative.
constexpr float kLargest = 3.4028235e38f;
constexpr float kSmallest = 1.1754944e-38f;
constexpr float kLabelSize = 30;
// The per-round maximum of a round without a sample.
constexpr int kGraphCanvasNoSample = std::numeric_limits<int>::min();

// Unpacks a colour whose lowest byte is red: 0xFF0035C8 gives red 200, green 53, blue 0. The top
// byte is ignored, as callers pass the alpha separately.
NVGcolor Colour(uint32_t rgba, int alpha) {
    return nvgRGBA(uint8_t(rgba), uint8_t(rgba >> 8), uint8_t(rgba >> 16), uint8_t(alpha));
}

NVGcolor LineColour() { return nvgRGBA(100, 99, 99, 200); }

// A range's extent used as a divisor: never zero or negative, so a flat or
// empty series cannot divide by zero.
float Extent(float value) { return std::isfinite(value) && value >= 1.0f ? value : 1.0f; }

// The value, or the fallback when the value is not finite.
float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// A label step as a whole number from 1 to 1e9: 2.4 becomes 3 when rounded up and 2 otherwise,
// while 0.3, negative values and NaN become 1. The result is used as a divisor, so it must not be
// 0. The cap comes before the cast because converting a double beyond the range of int is
// undefined.
int StepAtLeastOne(float value, bool roundUp) {
    if (!std::isfinite(value) || value < 1.0f)
        return 1;
    double stepped = roundUp ? std::ceil(double(value)) : std::trunc(double(value));
    return stepped > 1e9 ? 1000000000 : std::max(1, int(stepped));
}

// Truncates towards zero. The clamp to 2e9 keeps the value inside the range of int, outside of
// which the conversion is undefined; NaN and infinity give 0.
int ToInt(float value) {
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(value, -2.0e9f, 2.0e9f));
}

// Meant for values from 0 up, as a negative one would read "+-3".
std::string Plus(int value) { return "+" + std::to_string(value); }

// Null for a colour other than the four. The texture loaders build a std::string from the result,
// which null would make undefined, so each entry of kSeatColours needs its word here.
const char* ColourWord(Brask::Color colour) {
    switch (colour) {
    case Brask::COLOR_RED: return "red";
    case Brask::COLOR_BLUE: return "blue";
    case Brask::COLOR_GREEN: return "green";
    case Brask::COLOR_YELLOW: return "yellow";
    default: return nullptr;
    }
}

constexpr Brask::Color kSeatColours[] = {Brask::COLOR_RED, Brask::COLOR_BLUE, Brask::COLOR_GREEN,
                                         Brask::COLOR_YELLOW};

// One (maximum series, minimum series, starting value) choice of the Y range.
struct RangeSeries {
    std::vector<int> maximum, minimum;
    int initial = 0;
};

} // namespace

// The counts must be known before the colours are filled. The header icon set here is a default
// that SetUpCanvas replaces.
GraphStatsCanvas::GraphStatsCanvas(const Brask::Ptr<GraphStats>& stats) : graphStats(stats) {
    SetUpHeaderIcon("culture");
    finalScoringIcon = Icon("culture_on_event");
    SetBeginLeftBottom(true);
    RefreshCounts();
    SetPlayerGraphColors(playerCount);
    famineTexture = Icon("cultureX");
}

GraphStatsCanvas::~GraphStatsCanvas() = default;

// Takes the counts from the series and gives each player a slot in the per-player lists, which the
// drawing code indexes by player without resizing. Without series there are no players and no
// rounds but one column, so the axes still have a width to divide.
void GraphStatsCanvas::RefreshCounts() {
    playerCount = graphStats ? int(graphStats->players.size()) : 0;
    roundsWithFinalization = graphStats ? graphStats->GetNumberOfRoundsWithFinalization() : 1;
    roundCount = graphStats ? graphStats->GetNumberOfRounds() : 0;
    for (auto* list : {&productionRects, &consumptionRects, &deficitRects, &famineRects})
        list->resize(size_t(playerCount));
    amountPoints.resize(size_t(playerCount));
}

void GraphStatsCanvas::TakeCanvasSize() {
    canvasWidth = GetWidth();
    canvasHeight = GetHeight();
}

const PlayerGraphStats* GraphStatsCanvas::PlayerStats(int player) const {
    if (!graphStats || player < 0 || player >= int(graphStats->players.size()))
        return nullptr;
    return graphStats->players[size_t(player)].get();
}

// Width of one player's share of a round column. With a canvas 1570 wide, 10 columns, a padding of
// 5 and 3 players, a column is 157 and a slot (157 - 10) / 3 = 49.
float GraphStatsCanvas::SlotWidth() const {
    float column = canvasWidth / float(std::max(1, roundsWithFinalization));
    return (column - 2 * columnPadding) / float(std::max(1, playerCount));
}

// Left edge of a player's slot in a round, both counted from 0. With the numbers above, round 1
// and player 2 give 5 * 3 + 49 * (2 + 3) = 260, which is one column of 157, the padding of 5 and
// two slots of 49.
float GraphStatsCanvas::SlotX(int round, int player) const {
    return columnPadding * float(2 * round + 1) + SlotWidth() * float(player + playerCount * round);
}

Brask::Ptr<Brask::Texture> GraphStatsCanvas::Icon(const char* name) {
    return MarkerImage(iconTexturePrefix, name, iconTextureSuffix);
}

Brask::Ptr<Brask::Texture> GraphStatsCanvas::MarkerImage(const std::string& prefix, const std::string& word,
                                                         const std::string& suffix) {
    return Brask::Ptr<Brask::Texture>(CreateImage((prefix + word + suffix).c_str()));
}

int GraphStatsCanvas::AddFont(const char* name, unsigned char* data, unsigned size) {
    return CreateFont(vectorContext, name, data, size);
}

void GraphStatsCanvas::SetUpHeaderIcon(const Brask::String& name) { headerIcon = Icon(name.c_str()); }

// COLOR_NONE without a session or player. Used as a texture key it finds no picture, and the
// marker is drawn as a plain rectangle.
Brask::Color GraphStatsCanvas::GetPlayerColorByIdx(int index) const {
    GameSession* session = GetVURNGameSession();
    Player* player = session ? session->GetOriginVURNPlayer(index) : nullptr;
    return player ? player->GetPlayerColor() : Brask::COLOR_NONE;
}

// Appends one entry per player, so it has to run once on an empty list for index and player to
// agree. The values hold red in the lowest byte and alpha in the highest. Other seat colours take
// the player's own colour, and a seat without a player becomes white.
void GraphStatsCanvas::SetPlayerGraphColors(int count) {
    GameSession* session = GetVURNGameSession();
    for (int i = 0; i < count; ++i) {
        switch (GetPlayerColorByIdx(i)) {
        case Brask::COLOR_RED: playerGraphColors.push_back(0xFF0035C8u); break;
        case Brask::COLOR_BLUE: playerGraphColors.push_back(0xFFC87A00u); break;
        case Brask::COLOR_GREEN: playerGraphColors.push_back(0xFF00B44Cu); break;
        case Brask::COLOR_YELLOW: playerGraphColors.push_back(0xFF28D6F0u); break;
        default: {
            Player* player = session ? session->GetOriginVURNPlayer(i) : nullptr;
            playerGraphColors.push_back(player ? player->GetPlayerColorAsIwColour() : 0xFFFFFFFFu);
        }
        }
    }
}

// Scales the header text with the graph's share of the full height, but doubles shares up to one
// half to keep small graphs readable. Two stacked graphs of 518 out of 1050 give 0.49 and so 0.99;
// three of 340 give 0.32 and so 0.65.
void GraphStatsCanvas::SetFontRatio() {
    float ratio = defaultCanvasHeight > 0 ? canvasHeight / defaultCanvasHeight : 1.0f;
    fontRatio = ratio <= 0.5f ? ratio * 2 : ratio;
}

// ---- draw pass ----

void GraphStatsCanvas::DrawContent(DrawParams params) {
    // Returning here leaves canvasChanged set, so the computing is done in the first pass that has
    // a session.
    if (!GetVURNGameSession())
        return;
    TakeCanvasSize();
    NanovgDrawBegin(params);
    // The background and the header are placed from the top left corner, everything between them
    // from the bottom left, hence the switching back and forth.
    SetBeginLeftBottom(false);
    DrawGraphBackground(CIwFVec2(0, 0), CIwFVec2(canvasWidth, canvasHeight));
    SetBeginLeftBottom(true);
    if (drawContent != Leaders) {
        DrawAges();
        DrawVerticalRoundLines(CIwFVec2(0, 0), canvasWidth);
    }
    DrawGraph();
    SetBeginLeftBottom(true);
    // The round numbers lie at y = -15, below the canvas's own lower edge, so just the bottom
    // graph of the stack draws them.
    if (lastGraph)
        DrawAxisXLabel(CIwFVec2(0, -15), canvasWidth, CIwFVec2(1, float(roundsWithFinalization)), 1);
    SetBeginLeftBottom(false);
    DrawHeader(headerText.c_str());
    SetBeginLeftBottom(true);
    NanovgDrawEnd(params);
    // Cleared at the very end, because several steps of the pass test the flag. Cleared earlier,
    // the later ones would draw stored data that no longer fits the new size or players.
    canvasChanged = false;
}

void GraphStatsCanvas::DrawChildren(DrawParams params) {
    Brask::Renderer* renderer = params.renderer;
    if (!renderer) {
        QOR::Component::DrawChildren(params);
        return;
    }
    // The children are drawn in a new view on the same render target. The previous view is
    // selected again afterwards so that whatever is drawn next continues where it was.
    uint16_t view = renderer->GetView();
    Brask::Framebuffer* target = renderer->GetRenderTarget();
    renderer->AddView(target, nullptr);
    QOR::Component::DrawChildren(params);
    renderer->SetExistingView(view, target);
}

// Resets what one rebuild collects. The maps and marker lists are filled by appending, so without
// the clearing each change would draw the old markers again. The counts come first, as the marker
// size depends on the number of columns.
void GraphStatsCanvas::DrawGraph() {
    if (!canvasChanged)
        return;
    RefreshCounts();
    SetFontRatio();
    SetAggressionWarIconParameters();
    aggressionMaps.clear();
    warMaps.clear();
    aggressionMarkers.clear();
    warMarkers.clear();
    colonizationMarkers.clear();
}

void GraphStatsCanvas::DrawGraphBackground(CIwFVec2 origin, CIwFVec2 size) {
    auto fill = [&](float x, float y, float w, float h, NVGcolor colour) {
        DrawRect(x, y, w, h, false);
        nvgFillColor(vectorContext, colour);
        nvgFill(vectorContext);
    };
    if (drawContent == Culture) {
        fill(origin.x, origin.y, size.x, size.y, nvgRGBA(0, 0, 0, 255));
        return;
    }
    // The last column, for the final scoring, gets a lighter tint. Culture returned above with one
    // plain background, since its lines carry on through that column.
    float column = size.x / float(std::max(1, roundsWithFinalization));
    fill(origin.x, origin.y, size.x - column, size.y, nvgRGBA(0, 0, 0, 255));
    fill(origin.x + size.x - column, origin.y, column, size.y, nvgRGBA(124, 111, 94, 60));
}

void GraphStatsCanvas::DrawAges() {
    // One player's turn, without the column padding. A canvas 1200 wide with 10 columns and 4
    // players has a unit of 30, so an age that starts in round 3 at seat 2 gets its line at (3 * 4
    // + 2) * 30 = 420.
    float unit = canvasWidth / float(std::max(1, roundsWithFinalization) * std::max(1, playerCount));
    nvgStrokeColor(vectorContext, nvgRGBA(199, 168, 31, 200));
    nvgStrokeWidth(vectorContext, 1);
    auto line = [&](float x) {
        DrawLine(x, 0, x, GetHeight());
        nvgStroke(vectorContext);
    };
    // Marks the end of the played rounds, where the final column begins.
    line(unit * float(roundCount * playerCount));
    if (graphStats)
        for (const auto& [age, start] : graphStats->ages)
            line(unit * float(start.first * playerCount + start.second));
}

void GraphStatsCanvas::DrawVerticalRoundLines(CIwFVec2, float width) {
    // The last line falls on the right edge of the canvas; the scissor cuts off the part of the
    // stroke that would lie outside.
    EnableScissorRect(0, 0, canvasWidth, canvasHeight);
    nvgStrokeColor(vectorContext, LineColour());
    nvgStrokeWidth(vectorContext, 0.8f);
    float column = width / float(std::max(1, roundsWithFinalization));
    for (int i = 1; i <= roundsWithFinalization; ++i) {
        DrawLine(column * float(i), 0, column * float(i), canvasHeight);
        nvgStroke(vectorContext);
    }
    DisableScissorRect();
}

// Leaves the scissor switched off on return, so a caller that needs its own scissor rectangle must
// set it after this call.
void GraphStatsCanvas::DrawHorizontalLine(float x1, float y1, float x2, float y2) {
    EnableScissorRect(0, 0, canvasWidth, canvasHeight);
    nvgStrokeColor(vectorContext, LineColour());
    nvgStrokeWidth(vectorContext, 0.8f);
    DrawLine(x1, y1, x2, y2);
    nvgStroke(vectorContext);
    DisableScissorRect();
}

void GraphStatsCanvas::SetTextStyle(int align, NVGcolor color) {
    nvgFontFace(vectorContext, fontFace.c_str());
    nvgTextAlign(vectorContext, align);
    nvgFillColor(vectorContext, color);
}

void GraphStatsCanvas::DrawAxisXLabel(CIwFVec2 position, float width, CIwFVec2 range, int step) {
    SetTextStyle(NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE, nvgRGBA(51, 29, 11, 255));
    step = std::max(1, step);
    // One label fewer than there are columns: a range from 1 to 10 gives n = 9, columns of width /
    // 10, the numbers 1 to 9 and the final-scoring icon in the tenth.
    int n = int(std::floor((range.y - range.x) / float(step)));
    float column = width / float(n + 1);
    float x = position.x + column / 2;
    for (int i = 0; i < n; ++i) {
        DrawTextStringNoScaleY(x, position.y, std::to_string(int(range.x + float(i * step))).c_str(), kLabelSize);
        x += column;
    }
    // After the loop x is the middle of the last column; 13.75 is half the icon's width.
    DrawRectFilledTexture(x - 13.75f, position.y - 15.125f, 27.5f, 27.5f, finalScoringIcon.get(), 1);
}

void GraphStatsCanvas::DrawHeader(const char* text) {
    float s = 0.15f * canvasHeight;
    DrawRectFilledTexture(25, 25, s, s, headerIcon.get(), 1);
    SetTextStyle(NVG_ALIGN_LEFT | NVG_ALIGN_MIDDLE, nvgRGBA(219, 196, 167, 255));
    DrawTextStringNoScaleY(25 + s, 25 + s / 2, text ? text : "", 45 * fontRatio);
}

// ---- Y range ----

std::pair<float, float> GraphStatsCanvas::GetMinMaxYValue(GraphStatsDrawContent content, GraphStatsGraphType type,
                                                          int round) {
    float minimum = kLargest, maximum = kSmallest;
    for (int player : playersToDraw) {
        const PlayerGraphStats* stats = PlayerStats(player);
        if (!stats)
            continue;
        RangeSeries s;
        auto sampled = [&](const SampleMap& samples, int initial) {
            // Sampled series hold several values per round. The highest of each round stands for
            // it, so the minimum found here is the lowest of those round maxima and not the lowest
            // single sample.
            ExtractSecondMax(samples, s.maximum);
            s.minimum = s.maximum;
            s.initial = initial;
        };
        auto plain = [&](const std::vector<int>& hi, const std::vector<int>& lo, int initial) {
            s.maximum = hi;
            s.minimum = lo;
            s.initial = initial;
        };
        if (type == Production && content == Food)
            plain(stats->foodProduction, stats->foodGrowth, stats->initFoodProduction);
        else if (type == Amount && content == Food)
            plain(stats->food, stats->food, stats->initFood);
        else if (type == Production && content == Resources)
            plain(stats->resourcesProduction, stats->resourceGrowth, stats->initResourcesProduction);
        else if (type == Amount && content == Resources)
            sampled(stats->totalProducedResources, stats->initTotalProducedResources);
        else if (type == Production && content == Science)
            plain(stats->scienceRating, stats->scienceRating, stats->initScienceRating);
        else if (type == Amount && content == Science)
            sampled(stats->totalProducedScience, stats->initTotalProducedScience);
        else if (type == Production && content == Culture)
            plain(stats->cultureRating, stats->cultureRating, stats->initCultureRating);
        else if (type == Amount && content == Culture) {
            sampled(stats->culture, stats->initCulture);
            // The final-scoring values follow the last round, so index roundCount is the first of
            // them, and the whole range leaves room for them.
            s.maximum.insert(s.maximum.end(), stats->finalizationCulture.begin(), stats->finalizationCulture.end());
            s.minimum = s.maximum;
        } else if (type == Amount && content == Strength)
            sampled(stats->strengthRating, stats->initStrengthRating);
        else if (type == Amount && content == Population)
            sampled(stats->population, stats->initPopulation);
        else
            return {0.0f, 0.0f};
        // A round without a sample never lowers a minimum: taken as its
        // value it would pull the amount scale down to -2^31 and every
        // marker height with it.
        auto lower = [](int a, int b) {
            if (a == kGraphCanvasNoSample)
                return b;
            return b == kGraphCanvasNoSample ? a : std::min(a, b);
        };
        float hi, lo;
        if (round < 0 || round > roundCount) {
            hi = float(s.maximum.empty() ? s.initial : std::max(s.initial, *std::max_element(s.maximum.begin(), s.maximum.end())));
            int least = s.initial;
            for (int v : s.minimum)
                least = lower(least, v);
            lo = float(least);
        } else {
            size_t r = size_t(round);
            // A round without a sample holds the most negative int, so the starting value wins
            // here. Rounds beyond the series count as 0.
            hi = r < s.maximum.size() ? float(std::max(s.maximum[r], s.initial)) : 0.0f;
            lo = r < s.minimum.size() ? float(lower(s.minimum[r], s.initial)) : 0.0f;
        }
        maximum = std::max(maximum, hi);
        minimum = std::min(minimum, lo);
    }
    return {minimum, maximum};
}

// The next multiple strictly above the value: with a multiple of 5, 12 gives 15 and 10 also gives
// 15, so the highest value stays below the upper end of the axis. 0 gives one full multiple, which
// keeps an empty axis from having no range.
int GraphStatsCanvas::RoundOffToNearestGreaterMultiple(int value, int multiple) {
    if (multiple == 0)
        return value;
    return (value / multiple + 1) * multiple;
}

// Takes the maximum of the second members of the pairs, not the second highest value: a round with
// (0, 3) and (1, 7) gives 7. The output has one entry for each round, including rounds without
// samples, so its index is the round.
void GraphStatsCanvas::ExtractSecondMax(SampleMap samples, std::vector<int>& out) {
    out.clear();
    for (int r = 0; r < roundCount; ++r) {
        int best = kGraphCanvasNoSample;
        auto found = samples.find(r);
        if (found != samples.end())
            for (const auto& sample : found->second)
                best = std::max(best, sample.second);
        out.push_back(best);
    }
}

// ---- Y scales ----

void GraphStatsCanvas::DrawLabel(float x, float y, const std::string& text) {
    DrawTextString(x, y, text.c_str(), kLabelSize);
}

// Labels the part below the zero line. negative is the depth as a positive value, zero the height
// of the zero line. With depth 8, step 2, unit 10, zero 80 and four divisions, lines are tried at
// 20, 40 and 60: -8 is written at the bottom, 20 is dropped as too close to it, and -4 and -2
// follow at 40 and 60.
void GraphStatsCanvas::DrawNegativeLabels(float x, float negative, float zero, float unit, int valueStep,
                                          bool roundUp, bool needHeight) {
    // A depth of at most one step gets a single label, and just if there is more than 25 of height
    // for it.
    if (negative <= float(valueStep)) {
        if (zero > 25)
            DrawLabel(x, 10, "-" + std::to_string(ToInt(negative)));
        return;
    }
    if (needHeight && zero <= 30)
        return;
    int m = std::min(yDivisions, ToInt(negative / float(valueStep)));
    if (m < 1)
        return;
    float down = zero / float(m);
    int downStep = StepAtLeastOne(down / unit, roundUp);
    // -15 lets a line at any y from 0 up pass the distance test when no label was written at the
    // bottom.
    float lastY = -15;
    if (zero >= 25) {
        DrawLabel(x, 10, std::to_string(ToInt(-negative)));
        lastY = 10;
    }
    for (int j = 1; j < m; ++j) {
        float y = down * float(j);
        // Keeps 15 units to the zero line above and to the last label written below, so the texts
        // do not run into each other.
        if (y + 15 <= zero && y - 15 >= lastY) {
            DrawLabel(x, y, std::to_string(ToInt(float(j * downStep) - negative)));
            DrawHorizontalLine(0, y, canvasWidth, y);
            lastY = y;
        }
    }
}

// Labels two scales on shared grid lines: production on the left, amounts on the right. It must
// run before DrawAmount, because it sets amountUnitHeight, the height of one unit of the rounded
// right-hand scale.
void GraphStatsCanvas::DrawAxisYLabel(CIwFVec2 productionPos, CIwFVec2 productionRange, CIwFVec2 amountPos,
                                      CIwFVec2 amountRange, GraphStatsDrawContent content) {
    SetTextStyle(NVG_ALIGN_LEFT | NVG_ALIGN_MIDDLE, nvgRGBA(51, 29, 11, 255));
    const float H = canvasHeight;
    const int n = std::max(1, yDivisions);
    float negative = productionRange.x < 0 ? -productionRange.x : 0;
    // yScale shrinks the unit but not the grid. At height 400 and a top of 20 the unit is 20; with
    // yScale 0.5 it is 10, the bars fill the lower half and the labels run up to 40, which leaves
    // the upper half for markers.
    float unit = H / Extent(productionRange.y + negative) * yScale;
    float zero = negative > 0 ? negative * unit : 0;
    int base = 0;
    float amountScale = H / Extent(amountRange.x + amountRange.y);
    if (negative > 0) {
        // The Population scale begins at 7 on the zero line; DrawAmount subtracts the same number,
        // so the two have to change together.
        base = content == Population ? 7 : 0;
        DrawLabel(productionPos.x, zero, "+0");
        DrawHorizontalLine(0, zero, canvasWidth, zero);
        DrawLabel(amountPos.x, zero, std::to_string(base));
        // When the amount range ends exactly at the base there is nothing to divide by, and a
        // share of the zero height is taken instead.
        amountScale = amountRange.y != float(base) ? (H - zero) / (amountRange.y - float(base)) : zero * 0.125f;
    }
    float step = (H - zero) / float(n);
    int productionStep = StepAtLeastOne(step / unit, false);
    // Rounded up so that the highest amount stays inside. At height 400 with four divisions and a
    // top of 50, a step of 100 stands for 12.5 and is labelled 13; a unit is then 100 / 13 = 7.69
    // high and 50 lies at about 385.
    int amountStep = StepAtLeastOne(step / (amountScale * yScale), true);
    amountUnitHeight = FiniteOr(step / float(amountStep), amountUnitHeight);
    for (int i = 1; i <= n; ++i) {
        float y = i == n ? H : zero + step * float(i);
        DrawLabel(productionPos.x, y, Plus(i * productionStep));
        DrawHorizontalLine(0, y, canvasWidth, y);
        DrawLabel(amountPos.x, y, std::to_string(base + i * amountStep));
    }
    if (negative > 0)
        DrawNegativeLabels(productionPos.x, negative, zero, unit, productionStep, false, true);
}

// The same grid for a single scale. A range from -10 to 30 at height 400, yScale 1 and three
// divisions puts the zero line at 100 and the labels 10, 20 and 30 at 200, 300 and 400. It sets
// amountUnitHeight too, so lines drawn afterwards match these labels.
void GraphStatsCanvas::DrawAxisYLabel(CIwFVec2 position, CIwFVec2 range, bool plusSign) {
    SetTextStyle(NVG_ALIGN_LEFT | NVG_ALIGN_MIDDLE, nvgRGBA(51, 29, 11, 255));
    const float H = canvasHeight;
    const int n = std::max(1, yDivisions);
    auto text = [&](int value) { return plusSign && value >= 0 ? Plus(value) : std::to_string(value); };
    float negative = range.x < 0 ? -range.x : 0;
    float unit = H / Extent(range.y + negative) * yScale;
    float zero = negative > 0 ? negative * unit : 0;
    if (negative > 0) {
        DrawLabel(position.x, zero, text(0));
        DrawHorizontalLine(0, zero, canvasWidth, zero);
    }
    float step = (H - zero) / float(n);
    int valueStep = StepAtLeastOne(step / unit, true);
    amountUnitHeight = FiniteOr(step / float(valueStep), amountUnitHeight);
    for (int i = 1; i <= n; ++i) {
        float y = i == n ? H : zero + step * float(i);
        DrawLabel(position.x, y, text(i * valueStep));
        DrawHorizontalLine(0, y, canvasWidth, y);
    }
    if (negative > 0)
        DrawNegativeLabels(position.x, negative, zero, unit, valueStep, true, false);
}

// ---- bars ----

void GraphStatsCanvas::DrawProduction(GraphStatsDrawContent content, float maximum, float minimum) {
    if (content != Food && content != Resources && content != Science && content != Culture)
        return;
    if (canvasChanged) {
        float negative = minimum < 0 ? -minimum : 0;
        productionTops.assign(size_t(std::max(0, roundCount)), 0.0f);
        // All players are cleared, not just the ticked ones, so that no old bars remain for a
        // player who has been switched off.
        for (int p = 0; p < playerCount; ++p) {
            productionRects[size_t(p)].clear();
            if (drawConsumption) {
                consumptionRects[size_t(p)].clear();
                deficitRects[size_t(p)].clear();
                famineRects[size_t(p)].clear();
            }
        }
        float unit = canvasHeight / Extent(negative + maximum) * yScale;
        float zero = negative * unit;
        float barW = SlotWidth();
        for (int p : playersToDraw) {
            const PlayerGraphStats* stats = PlayerStats(p);
            if (!stats)
                continue;
            static const std::vector<int> none;
            const std::vector<int>* bars = &stats->scienceRating;
            const std::vector<int>* consumption = &none;
            const std::vector<int>* famine = &none;
            if (content == Food) {
                bars = &stats->foodProduction;
                if (drawConsumption)
                    consumption = &stats->foodConsumptionAndCorruption;
                if (drawConsumption && drawFamine)
                    famine = &stats->famine;
            } else if (content == Resources) {
                bars = &stats->resourcesProduction;
                if (drawConsumption)
                    consumption = &stats->resourcesCorruption;
            } else if (content == Culture) {
                bars = &stats->cultureRating;
            }
            for (int r = 0; r < roundCount && r < int(bars->size()); ++r) {
                float value = float((*bars)[size_t(r)]);
                // A tenth of the slot stays free as a gap to the next player's bar.
                RectData bar{SlotX(r, p), zero, 0.9f * barW, unit * value, 185};
                if (drawConsumption) {
                    float used = r < int(consumption->size()) ? float((*consumption)[size_t(r)]) : 0.0f;
                    int hunger = r < int(famine->size()) ? (*famine)[size_t(r)] : 0;
                    // Has to come before the bar is stored, because a deficit stretches the bar
                    // below the zero line.
                    PreprocessConsumptionAndCorruption(p, bar, negative, unit, value, used, hunger);
                }
                productionRects[size_t(p)].push_back(bar);
                // The highest bar of each round, on which SetPositionItemDataToDraw later stacks
                // the markers.
                productionTops[size_t(r)] = std::max(productionTops[size_t(r)], bar.y + bar.height);
            }
        }
    }
    EnableScissorRect(0, 0, canvasWidth, canvasHeight);
    for (int p : playersToDraw) {
        if (p < 0 || p >= playerCount)
            continue;
        uint32_t colour = playerGraphColors[size_t(p)];
        for (const RectData& bar : productionRects[size_t(p)]) {
            DrawRect(bar.x, bar.y, bar.width, bar.height, false);
            nvgFillColor(vectorContext, Colour(colour, bar.alpha));
            nvgFill(vectorContext);
            LinearGradientFill(bar.x, bar.y, bar.x + bar.width, bar.y, nvgRGBA(255, 255, 255, 64),
                               nvgRGBA(0, 0, 0, 128));
        }
    }
    DisableScissorRect();
    if (drawConsumption)
        DrawConsumptionAndCorruption();
}

// Splits a bar by what is left after consumption. A surplus darkens the consumed top part:
// production 5, consumption 2 and unit 20 darken the bar from 60 to 100 above its foot. A balance
// of exactly 0 darkens it all. A deficit also stretches it downwards and adds an inset box, with
// famine icons inside. Without consumption the bar stays as it is.
void GraphStatsCanvas::PreprocessConsumptionAndCorruption(int player, RectData& bar, float negative,
                                                          float unitHeight, float production, float consumption,
                                                          int famine) {
    if (consumption == 0 || player < 0 || player >= playerCount)
        return;
    float net = production - consumption;
    // Copied before the bar is stretched, so the darkening covers the original part above the zero
    // line.
    RectData darkened = bar;
    darkened.alpha = 100;
    if (net > 0) {
        float top = bar.y + net * unitHeight;
        consumptionRects[size_t(player)].push_back(
            {bar.x, top, bar.width, std::ceil(bar.y + bar.height - top), 100});
        return;
    }
    consumptionRects[size_t(player)].push_back(darkened);
    if (net == 0)
        return;
    // Example: production 3, consumption 5, negative 4 and unit 10 put the zero line at 40 and the
    // net of -2 at 20. The bar then starts at 20 and is 50 high, so its top stays at 70.
    float low = (net + negative) * unitHeight;
    float zero = bar.y;
    bar.height = bar.y - low + bar.height;
    bar.y = low;
    float t = 0.15f * bar.width;
    // What remains between the insets. In the example with a bar 40 wide, t is 6 and inner 20 - 12
    // = 8.
    float inner = zero - low - 2 * t;
    deficitRects[size_t(player)].push_back({bar.x + t, low + t, bar.width - 2 * t, inner, 255});
    if (famine <= 0)
        return;
    // The icons share the box from bottom to top and stay square. Two icons in a box of 8 get 4
    // each, and as the bar is wider than that they are centred at bar.x + 18.
    float slot = inner / float(famine);
    float side = std::min(bar.width, slot);
    float x = bar.width > slot ? bar.x + bar.width / 2 - side / 2 : bar.x;
    for (int i = 0; i < famine; ++i)
        famineRects[size_t(player)].push_back({x, low + t + float(i) * slot, side, side, 255});
}

void GraphStatsCanvas::DrawConsumptionAndCorruption() {
    for (int p : playersToDraw) {
        if (p < 0 || p >= playerCount)
            continue;
        for (const RectData& rect : consumptionRects[size_t(p)]) {
            // The rectangle drawn next is as tall as the canvas; this scissor cuts it down to the
            // overlay.
            EnableScissorRect(rect.x, rect.y, rect.width, rect.height);
            DrawRect(rect.x, rect.y, rect.width, canvasHeight, false);
            nvgFillColor(vectorContext, nvgRGBA(0, 0, 0, rect.alpha));
            nvgFill(vectorContext);
        }
        EnableScissorRect(0, 0, canvasWidth, canvasHeight);
        for (const RectData& rect : deficitRects[size_t(p)]) {
            DrawRect(rect.x, rect.y, rect.width, rect.height, false);
            nvgFillColor(vectorContext, nvgRGBA(0, 0, 0, rect.alpha));
            nvgFill(vectorContext);
        }
        if (drawFamine) {
            for (const RectData& rect : famineRects[size_t(p)]) {
                EnableScissorRect(rect.x, rect.y, rect.width, rect.height);
                DrawRectFilledTexture(rect.x, rect.y, rect.width, rect.height, famineTexture.get(), 1);
            }
        }
        DisableScissorRect();
    }
}

// ---- amount lines ----

void GraphStatsCanvas::DrawAmount(GraphStatsDrawContent content) {
    if (content != Resources && content != Science && content != Culture && content != Strength &&
        content != Population)
        return;
    if (canvasChanged) {
        amountTops.assign(size_t(std::max(0, roundCount)), 0.0f);
        for (auto& points : amountPoints)
            points.clear();
        float shift = 0;
        int base = 0;
        // These two share the canvas with production bars, so their lines start at the bars' zero
        // line. The rounding and yScale must match the axis: a minimum of -10 and a rounded
        // maximum of 30 at height 400 and yScale 1 give a shift of 100.
        if (content == Resources || content == Population) {
            auto [pmin, pmax] = GetMinMaxYValue(content == Resources ? Resources : Food, Production, -1);
            if (pmin < 0) {
                int r4 = RoundOffToNearestGreaterMultiple(ToInt(pmax), productionRoundingMultiple);
                shift = -pmin * canvasHeight / Extent(-pmin + float(r4)) * yScale;
                base = content == Population ? 7 : 0;
            }
        }
        // With a shift of 100 and a unit height of 5, an amount of 30 lies at 250; for Population,
        // where the base is 7, a value of 12 lies at 125.
        auto y = [&](int value) { return shift + amountUnitHeight * float(value - base); };
        float column = canvasWidth / float(std::max(1, roundsWithFinalization));
        for (int p : playersToDraw) {
            const PlayerGraphStats* stats = PlayerStats(p);
            if (!stats)
                continue;
            const SampleMap* samples = &stats->population;
            int initial = stats->initPopulation;
            if (content == Resources) {
                samples = &stats->totalProducedResources;
                initial = stats->initTotalProducedResources;
            } else if (content == Science) {
                samples = &stats->totalProducedScience;
                initial = stats->initTotalProducedScience;
            } else if (content == Culture) {
                samples = &stats->culture;
                initial = stats->initCulture;
            } else if (content == Strength) {
                samples = &stats->strengthRating;
                initial = stats->initStrengthRating;
            }
            std::vector<CIwFVec2>& points = amountPoints[size_t(p)];
            // The line starts at the left edge with the starting value, which also counts for the
            // top of the first round.
            points.emplace_back(0.0f, y(initial));
            if (!amountTops.empty())
                amountTops[0] = std::max(amountTops[0], y(initial));
            for (int r = 0; r < roundCount && r < int(samples->size()); ++r) {
                auto found = samples->find(r);
                if (found == samples->end())
                    continue;
                for (const auto& [turnSeat, value] : found->second) {
                    // The first number of a sample is the seat whose turn it was, so a value taken
                    // during another player's turn is placed in that player's slot.
                    points.emplace_back(SlotX(r, turnSeat), y(value));
                    amountTops[size_t(r)] = std::max(amountTops[size_t(r)], y(value));
                }
            }
            if (content == Culture) {
                const auto& finals = stats->finalizationCulture;
                // Spreads the final values evenly over the last column: with a column of 100, nine
                // rounds and four values they lie at 925, 950, 975 and 1000, the last on the right
                // edge.
                float part = column / float(std::max<size_t>(1, finals.size()));
                for (size_t k = 0; k < finals.size(); ++k)
                    points.emplace_back(column * float(roundCount) + part * float(k + 1), y(finals[k]));
                continue;
            }
            GameSession* session = GetVURNGameSession();
            Player* seat = session ? session->GetOriginVURNPlayer(p) : nullptr;
            bool resigned = seat && seat->resigned;
            auto last = samples->find(roundCount - 1);
            // Carries the last value on to the start of the final column, but just for a player
            // who has samples for every round and has not resigned. Other lines end at their last
            // sample.
            if (int(samples->size()) == roundCount && !resigned && last != samples->end() && !last->second.empty())
                points.emplace_back(float(roundCount) * column, y(last->second.back().second));
        }
    }
    EnableScissorRect(0, 0, canvasWidth, canvasHeight);
    for (int p : playersToDraw) {
        if (p < 0 || p >= playerCount)
            continue;
        DrawPolyLine(amountPoints[size_t(p)], 0, 0);
        uint32_t colour = playerGraphColors[size_t(p)];
        // Unlike the bars, the lines take their alpha from the top byte of the stored colour.
        nvgStrokeColor(vectorContext, Colour(colour, int(colour >> 24)));
        nvgStrokeWidth(vectorContext, 3);
        nvgStroke(vectorContext);
    }
    DisableScissorRect();
}

// ---- the derived canvases' shared steps ----

void GraphStatsCanvas::SetUpCanvas(GraphStatsDrawContent content, const char* titleKey, const char* icon) {
    drawContent = content;
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetGTexts() : nullptr;
    headerText = texts ? texts->Msg(titleKey) : Brask::String(titleKey);
    InitWarAggressionTexID();
    if (content == Food || content == Strength)
        InitColonizationTexID();
    SetUpHeaderIcon(icon);
}

// One pass for a graph with bars and lines on two scales. The order is fixed: the marker data sets
// yScale, the axis reads it and sets amountUnitHeight, bars and lines record their tops, and the
// markers are then placed on them. beforeBars lets a canvas draw something that lies under the
// bars.
void GraphStatsCanvas::DrawTwoSidedGraph(GraphStatsDrawContent amountContent, GraphStatsDrawContent labelContent,
                                         bool realMinimum, const std::function<void()>& beforeBars) {
    PrepareItemDataToDraw(drawContent, {Amount, Production});
    auto [pmin, pmax] = GetMinMaxYValue(drawContent, Production, -1);
    float amax = GetMinMaxYValue(amountContent, Amount, -1).second;
    // Without realMinimum the graph starts at 0 and no part below the zero line is drawn by the
    // axis or the bars.
    float minimum = realMinimum ? pmin : 0.0f;
    float pR = float(RoundOffToNearestGreaterMultiple(ToInt(pmax), productionRoundingMultiple));
    float aR = float(RoundOffToNearestGreaterMultiple(ToInt(amax), amountRoundingMultiple));
    DrawAxisYLabel(CIwFVec2(productionLabelX, 0), CIwFVec2(minimum, pR),
                   CIwFVec2(canvasWidth + amountLabelOffsetX, 0), CIwFVec2(0, aR), labelContent);
    if (beforeBars)
        beforeBars();
    DrawProduction(drawContent, pR, minimum);
    DrawAmount(amountContent);
    SetPositionItemDataToDraw();
    DrawAggresionsAndWars();
}

// ---- markers ----

void GraphStatsCanvas::InitWarAggressionTexID() {
    for (Brask::Color colour : kSeatColours) {
        const std::string word = ColourWord(colour);
        if (drawWars) {
            if (!warAttackerTextures.count(colour))
                warAttackerTextures[colour] = MarkerImage(warTexturePrefix, word + "_vs", warTextureSuffix);
            if (!warDefenderTextures.count(colour))
                warDefenderTextures[colour] = MarkerImage(warTexturePrefix, "vs_" + word, warTextureSuffix);
        }
        if (drawAggressions) {
            if (!aggressionAttackerTextures.count(colour))
                aggressionAttackerTextures[colour] =
                    MarkerImage(aggressionTexturePrefix, "attacker_" + word, aggressionTextureSuffix);
            if (!aggressionDefenderTextures.count(colour))
                aggressionDefenderTextures[colour] =
                    MarkerImage(aggressionTexturePrefix, "defender_" + word, aggressionTextureSuffix);
        }
    }
    if (!drawWars)
        return;
    const std::pair<WarType, const char*> badges[] = {
        {CultureWar, "Cards/img/culture.png"},
        {TechnologyWar, "GameScene/statsGraph/icons/vurn_graphs_icon_science.png"},
        {TerritoryWar, "GameScene/token_yellow_detail.png"},
        {HybridWar, "GameScene/smile_bad.png"},
    };
    for (const auto& [type, path] : badges)
        if (!warTypeTextures.count(type))
            warTypeTextures[type] = Brask::Ptr<Brask::Texture>(CreateImage(path));
}

void GraphStatsCanvas::InitColonizationTexID() {
    if (!drawColonizations)
        return;
    for (Brask::Color colour : kSeatColours)
        if (!colonizationTextures.count(colour))
            colonizationTextures[colour] =
                MarkerImage(colonizationTexturePrefix, ColourWord(colour), colonizationTextureSuffix);
}

// The markers are squares of 85 percent of a column, scaled by height in the same way as the
// header font. This has to run before yScale is worked out, as that needs the marker height.
void GraphStatsCanvas::SetAggressionWarIconParameters() {
    float ratio = defaultCanvasHeight > 0 ? canvasHeight / defaultCanvasHeight : 1.0f;
    if (ratio <= 0.5f)
        ratio *= 2;
    markerWidth = markerHeight = ratio * (canvasWidth / float(std::max(1, roundsWithFinalization)) * 0.85f);
    markerGap = 10;
    markerOverlap = 0.7f;
}

bool GraphStatsCanvas::IsDrawn(int player) const {
    return std::find(playersToDraw.begin(), playersToDraw.end(), player) != playersToDraw.end();
}

// A record stays if at least one side is ticked, so a marker can stand over the slot of an
// attacker who is switched off.
void GraphStatsCanvas::RemoveNotImportantWarAggression(std::vector<WarAggressionStatInfo>& records) const {
    std::erase_if(records, [&](const WarAggressionStatInfo& r) { return !IsDrawn(r.attacker) && !IsDrawn(r.defender); });
}

void GraphStatsCanvas::RemoveNotImportantWar(std::vector<WarStatInfo>& records) const {
    std::erase_if(records,
                  [&](const WarStatInfo& r) { return !IsDrawn(r.info.attacker) && !IsDrawn(r.info.defender); });
}

// The second number is the player whose colour the marker shows, and it decides whether the record
// stays. The first number selects the slot the marker stands over.
void GraphStatsCanvas::RemoveNotImportantColonization(std::vector<std::pair<int, int>>& records) const {
    std::erase_if(records, [&](const std::pair<int, int>& r) { return !IsDrawn(r.second); });
}

// Attaches the badge of the war type to each record. A type without a loaded badge gets a null
// one, which the drawing step skips.
GraphStatsCanvas::WarInfoMap GraphStatsCanvas::PrepareWarStatInfo(AggressionMap map, WarType type) {
    Brask::Ptr<Brask::Texture> badge = warTypeTextures[type];
    WarInfoMap result;
    for (const auto& [round, records] : map)
        for (const WarAggressionStatInfo& record : records)
            result[round].push_back({record, badge});
    return result;
}

// Returns the chosen maps for counting and, as a side effect, appends them to warMaps and
// aggressionMaps for the later placing. DrawGraph must have emptied those lists in the same pass.
// Strength takes all four kinds of war, while Resources has aggressions but no wars.
std::vector<GraphStatsCanvas::AggressionMap> GraphStatsCanvas::GetAggressionAndWarToDraw(
    GraphStatsDrawContent content) {
    std::vector<AggressionMap> counted;
    if (!graphStats)
        return counted;
    const GraphStats& s = *graphStats;
    std::vector<std::pair<const AggressionMap*, WarType>> wars;
    const AggressionMap* aggressions = nullptr;
    switch (content) {
    case Food:
        wars = {{&s.territoryWars, TerritoryWar}};
        aggressions = &s.foodAggressions;
        break;
    case Resources: aggressions = &s.resourceAggressions; break;
    case Science:
        wars = {{&s.technologyWars, TechnologyWar}};
        aggressions = &s.technologyAggressions;
        break;
    case Culture:
        wars = {{&s.cultureWars, CultureWar}, {&s.hybridWars, HybridWar}};
        aggressions = &s.cultureAggressions;
        break;
    case Strength:
        wars = {{&s.cultureWars, CultureWar},
                {&s.hybridWars, HybridWar},
                {&s.territoryWars, TerritoryWar},
                {&s.technologyWars, TechnologyWar}};
        aggressions = &s.aggressions;
        break;
    default: return counted;
    }
    if (drawWars) {
        for (const auto& [map, type] : wars) {
            counted.push_back(*map);
            warMaps.push_back(PrepareWarStatInfo(*map, type));
        }
    }
    if (drawAggressions && aggressions) {
        counted.push_back(*aggressions);
        aggressionMaps.push_back(*aggressions);
    }
    return counted;
}

// Height of the data in each round before yScale is applied; it is used to find how much room the
// markers need above it.
std::vector<float> GraphStatsCanvas::GetMaxYByRound(GraphStatsDrawContent content,
                                                    const std::vector<GraphStatsGraphType>& types) {
    const float H = canvasHeight;
    auto has = [&](GraphStatsGraphType type) { return std::find(types.begin(), types.end(), type) != types.end(); };
    float a = 0, d = 0, c = 0, g = 0;
    if (has(Production)) {
        auto [pmin, pmax] = GetMinMaxYValue(content, Production, -1);
        a = pmin < 0 ? -pmin : 0;
        d = H / Extent(a + float(RoundOffToNearestGreaterMultiple(ToInt(pmax), productionRoundingMultiple)));
    }
    if (has(Amount)) {
        auto [amin, amax] = GetMinMaxYValue(content, Amount, -1);
        c = amin < 0 ? -amin : 0;
        float rounded = float(RoundOffToNearestGreaterMultiple(ToInt(amax), amountRoundingMultiple));
        g = H / Extent(rounded + c);
        // With a part below zero the amounts have just the space above the zero line. At height
        // 400, a depth of 10 and a production top of 30 give d = 10 and a zero line at 100; an
        // amount top of 60 with base 0 then gives g = 300 / 60 = 5.
        if (a * d > 0) {
            float base = content == Food ? 7.0f : 0.0f;
            g = (H - a * d) / Extent(rounded - base);
        }
    }
    std::vector<float> heights;
    for (int i = 0; i < roundCount; ++i) {
        float height = kSmallest;
        for (GraphStatsGraphType type : types) {
            if (type == Production)
                height = std::max(height, d * (a + GetMinMaxYValue(content, Production, i).second));
            else if (type == Amount)
                height = std::max(height, g * (c + GetMinMaxYValue(content, Amount, i).second) + a * d);
        }
        heights.push_back(FiniteOr(height, H));
    }
    return heights;
}

// Finds the tallest pile of data and markers and shrinks the data so that it fits. Rounds without
// markers do not count, and as need starts at the canvas height, yScale does not rise above 1.
void GraphStatsCanvas::SetHeightRatioAccordingToDrawingItems(const std::vector<AggressionMap>& maps,
                                                             const std::vector<float>& heights) {
    if (!drawAggressions && !drawWars && !drawColonizations)
        return;
    if (roundCount < 1) {
        yScale = 1;
        return;
    }
    float need = canvasHeight;
    for (int i = 0; i < roundCount; ++i) {
        size_t n = 0;
        if (drawWars || drawAggressions) {
            for (const AggressionMap& map : maps) {
                auto found = map.find(i);
                if (found == map.end())
                    continue;
                // Filtered on a copy, so the maps keep all records for a later change of the
                // ticked players.
                std::vector<WarAggressionStatInfo> records = found->second;
                RemoveNotImportantWarAggression(records);
                n += records.size();
            }
        }
        if (drawColonizations && graphStats) {
            auto found = graphStats->colonizations.find(i);
            if (found != graphStats->colonizations.end()) {
                auto records = found->second;
                RemoveNotImportantColonization(records);
                n += records.size();
            }
        }
        if (n == 0)
            continue;
        float base = size_t(i) < heights.size() ? heights[size_t(i)] : 0.0f;
        // Example at height 400: data up to 300 and two markers of 60 with a gap of 10 reach 300 +
        // 140 + 10 = 450. need becomes 510 and yScale about 0.78; the data then ends near 235,
        // with room for both markers.
        float top = base + float(n) * (markerGap + markerHeight) + markerGap;
        if (need < top)
            need = top + markerHeight;
    }
    if (need > 0)
        yScale = FiniteOr(canvasHeight / need, yScale);
}

// Works in a changed pass only; between changes yScale keeps its value, and the axis goes on using
// it in every frame.
void GraphStatsCanvas::PrepareItemDataToDraw(GraphStatsDrawContent content,
                                             const std::vector<GraphStatsGraphType>& types) {
    if (!(drawAggressions || drawWars || drawColonizations) || !canvasChanged)
        return;
    std::vector<AggressionMap> maps = GetAggressionAndWarToDraw(content);
    std::vector<float> heights = GetMaxYByRound(content, types);
    SetHeightRatioAccordingToDrawingItems(maps, heights);
}

// Stacks the markers of each round on its highest bar or line point. DrawProduction and DrawAmount
// must have run before, as they record those tops.
void GraphStatsCanvas::SetPositionItemDataToDraw() {
    if (!(drawAggressions || drawWars || drawColonizations) || !canvasChanged)
        return;
    float barW = SlotWidth();
    for (int w = 0; w < roundCount; ++w) {
        auto entry = [w](const std::vector<float>& list) { return size_t(w) < list.size() ? list[size_t(w)] : 0.0f; };
        float top = std::max(entry(amountTops), entry(productionTops));
        std::vector<WarAggressionStatInfo> aggressions;
        std::vector<WarStatInfo> wars;
        std::vector<std::pair<int, int>> colonizations;
        if (drawAggressions) {
            for (const AggressionMap& map : aggressionMaps) {
                auto found = map.find(w);
                if (found == map.end())
                    continue;
                auto records = found->second;
                RemoveNotImportantWarAggression(records);
                aggressions.insert(aggressions.end(), records.begin(), records.end());
            }
        }
        if (drawWars) {
            for (const WarInfoMap& map : warMaps) {
                auto found = map.find(w);
                if (found == map.end())
                    continue;
                auto records = found->second;
                RemoveNotImportantWar(records);
                wars.insert(wars.end(), records.begin(), records.end());
            }
        }
        if (drawColonizations && graphStats) {
            auto found = graphStats->colonizations.find(w);
            if (found != graphStats->colonizations.end()) {
                colonizations = found->second;
                RemoveNotImportantColonization(colonizations);
            }
        }
        size_t n = aggressions.size() + wars.size() + colonizations.size();
        if (n == 0)
            continue;
        // Upper end of the stack if the markers just touch. Beyond the canvas top they are pushed
        // together to 70 percent of their height instead.
        float stackTop = top + markerGap + float(n) * markerHeight;
        bool overlap = stackTop > canvasHeight;
        float spacing = overlap ? markerHeight * markerOverlap : markerHeight;
        // y is the place of the topmost marker, and each further one goes lower. A top of 235 with
        // two markers of 60 gives 305 and 245. A top of 300 with three would end at 490 on a
        // canvas 400 high, so they overlap at 394, 352 and 310. In both cases the lowest sits one
        // gap above the data.
        float y = overlap ? top + markerGap + float(n - 1) * markerHeight * markerOverlap : stackTop - markerHeight;
        size_t placed = 0;
        // Runs from the last seat to the first, so the first seat's markers end up lowest. Within
        // a seat, aggressions lie above wars and wars above colonizations.
        for (int q = playerCount - 1; q >= 0 && placed < n; --q) {
            // Centres the marker on the slot of seat q in round w; the marker may be wider than
            // the slot.
            float x = columnPadding * float(2 * w + 1) + barW * float(q + playerCount * w) + barW / 2 -
                      markerWidth / 2;
            auto colourOf = [&](int player) {
                return player >= 0 && player < int(playerGraphColors.size()) ? playerGraphColors[size_t(player)]
                                                                               : 0xFFFFFFFFu;
            };
            for (const auto& record : aggressions) {
                if (record.attacker != q)
                    continue;
                // A seat colour without loaded pictures yields null textures here; the plain
                // colours stored beside them are the replacement.
                aggressionMarkers.push_back({x, y, markerWidth, markerHeight,
                                             aggressionAttackerTextures[GetPlayerColorByIdx(q)],
                                             aggressionDefenderTextures[GetPlayerColorByIdx(record.defender)],
                                             colourOf(q), colourOf(record.defender)});
                y -= spacing;
                ++placed;
            }
            for (const auto& record : wars) {
                if (record.info.attacker != q)
                    continue;
                warMarkers.push_back({x, y, markerWidth, markerHeight, warAttackerTextures[GetPlayerColorByIdx(q)],
                                      warDefenderTextures[GetPlayerColorByIdx(record.info.defender)],
                                      record.warTypeTexture, colourOf(q), colourOf(record.info.defender)});
                y -= spacing;
                ++placed;
            }
            for (const auto& record : colonizations) {
                if (record.first != q)
                    continue;
                colonizationMarkers.push_back({x, y, markerWidth, markerHeight,
                                               colonizationTextures[GetPlayerColorByIdx(record.second)],
                                               colourOf(record.second)});
                y -= spacing;
                ++placed;
            }
        }
    }
}

void GraphStatsCanvas::FillMarker(float x, float y, float width, float height, Brask::Texture* texture,
                                  uint32_t colour, float fallbackWidth) {
    // A texture object alone is not enough: its ref must resolve to something before it is drawn
    // as a picture.
    if (texture && texture->ref.resolvePtr()) {
        DrawRectFilledTexture(x, y, width, height, texture, 1);
        return;
    }
    // A seat colour without marker pictures shows in its own colour.
    DrawRect(x, y, fallbackWidth, height, false);
    nvgFillColor(vectorContext, Colour(colour, 255));
    nvgFill(vectorContext);
}

void GraphStatsCanvas::DrawAggresionsAndWars() {
    if (drawAggressions) {
        // The defender goes first and the attacker over it. If both are drawn as plain colours,
        // the attacker's rectangle is half as wide, so the defender's colour stays visible in the
        // right half.
        for (const AggressionMarker& m : aggressionMarkers) {
            FillMarker(m.x, m.y, m.width, m.height, m.defenderTexture.get(), m.defenderColour, m.width);
            FillMarker(m.x, m.y, m.width, m.height, m.attackerTexture.get(), m.attackerColour, m.width / 2);
        }
    }
    if (drawWars) {
        for (const WarMarker& m : warMarkers) {
            FillMarker(m.x, m.y, m.width, m.height, m.defenderTexture.get(), m.defenderColour, m.width);
            FillMarker(m.x, m.y, m.width, m.height, m.attackerTexture.get(), m.attackerColour, m.width / 2);
            // The badge takes half the width and half the height of the marker, at its right side,
            // and is drawn last so that it lies on top.
            if (m.warTypeTexture)
                DrawRectFilledTexture(m.x + m.width / 2, m.y, m.width / 2, m.height / 2, m.warTypeTexture.get(), 1);
        }
    }
}

// Not part of DrawTwoSidedGraph: a canvas that shows colonizations calls it itself, after
// SetPositionItemDataToDraw has filled the markers.
void GraphStatsCanvas::DrawColonizations() {
    if (!drawColonizations)
        return;
    for (const ColonizationMarker& m : colonizationMarkers)
        FillMarker(m.x, m.y, m.width, m.height, m.texture.get(), m.colour, m.width);
}

} // namespace VURN
