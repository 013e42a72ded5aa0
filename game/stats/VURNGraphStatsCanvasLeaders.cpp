/*
 * Draws one horizontal lane per seat: leader portraits with bars along the middle, wonders above
 * it, government bars with names in the lower half. The constructor turns the series into periods
 * per seat and loads the textures. On a changed pass DrawGraph turns those periods into rectangles
 * and portrait positions; a replay pass draws from the stored rectangles. Time runs to the right:
 * a column is one round and holds one turn slot per player, so a slot begins at turnWidth *
 * (players * round + seat). Portraits are child components that are moved and shown here, not
 * painted.
 */
#include "VURNGraphStatsCanvasLeaders.h"

#include "BraskTexture.h"
#include "BraskUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace VURN {

namespace {

// Width and height of a wonder's frame at its largest, before scaling.
constexpr float kWonderSide = 180.2f;
// Side of the picture as a share of its frame's width: at the largest frame, 180.2, the picture is
// about 147.8 wide.
constexpr float kWonderIconShare = 0.82f;

// A colour outside these four has no outline picture; the null word makes InitWonderIconTexture
// store a null texture for it.
const char* OutlineWord(Brask::Color colour) {
    switch (colour) {
    case Brask::COLOR_RED: return "outline_r";
    case Brask::COLOR_BLUE: return "outline_b";
    case Brask::COLOR_GREEN: return "outline_g";
    case Brask::COLOR_YELLOW: return "outline_y";
    default: return nullptr;
    }
}

// Any Android device counts as a phone; AvatarScale uses this to size the portraits of a
// four-player game.
bool GraphStatsCanvasLeadersIsPhone() { return Brask::Utils::IsAndroid() || Brask::Utils::IsIPhone(); }

} // namespace

GraphStatsCanvasLeaders::GraphStatsCanvasLeaders(const Brask::Ptr<GraphStats>& stats) : GraphStatsCanvas(stats) {
    drawContent = Leaders;
    headerText = "";
    const int seats = graphStats ? int(graphStats->players.size()) : 0;
    for (int i = 0; i < seats; ++i) {
        const PlayerGraphStats* seat = PlayerStats(i);
        // A missing seat record is skipped for wonders alone; the two Init calls below check for
        // it themselves and return no periods, so the maps still get an entry for that seat.
        if (seat)
            for (const auto& [round, cards] : seat->wonders)
                for (const Brask::Ptr<Civil>& card : cards) {
                    if (!card)
                        continue;
                    const Brask::String id = card->GetOriginalIdentifier();
                    // One picture per identifier, shared by the seats, so a wonder met again loads
                    // nothing.
                    if (!wonderTextures.count(id))
                        wonderTextures[id] = MarkerImage(wonderIconPrefix, id.c_str(), wonderIconSuffix);
                    wonders[i].push_back({round, wonderTextures[id]});
                }
        if (!governments.count(i))
            governments[i] = InitGovernmentInfo(graphStats, i);
        if (!leaders.count(i))
            leaders[i] = InitLeaderInfo(graphStats, i);
        InitWonderIconTexture(i);
    }
    // Sized here already, so that a pass which replays before any changed pass finds an empty list
    // for a seat and not an index past the end.
    for (RectLists* list : {&leaderRects, &governmentRects, &wonderIconRects, &wonderFrameRects})
        list->resize(size_t(seats));
    wonderIconTextures.resize(size_t(seats));
    // Needs the loop above, where InitLeaderInfo fills the avatars. The portrait's place inside
    // its component is taken from the first one and used for them all.
    if (!avatars.empty()) {
        avatarRelativePos = avatars.front()->GetAvatarRelativePos();
        avatarRelativeSize = avatars.front()->GetAvatarRelativeSize();
    }
    // One hue, more opaque with the age, so a later government shows a stronger bar.
    const uint8_t alphas[] = {75, 100, 150, 180, 210};
    for (int age = 0; age < 5; ++age)
        ageColors[age] = nvgRGBA(219, 125, 33, alphas[age]);
}

GraphStatsCanvasLeaders::~GraphStatsCanvasLeaders() = default;

// An age outside 0 to 4 gives a fully transparent colour, so the bar then fades from black to
// nothing.
NVGcolor GraphStatsCanvasLeaders::GetAgeColor(int age) const {
    auto found = ageColors.find(age);
    return found != ageColors.end() ? found->second : nvgRGBA(0, 0, 0, 0);
}

// ---- construction ----

std::vector<GraphStatsCanvasLeaders::GovernmentInfo>
GraphStatsCanvasLeaders::InitGovernmentInfo(const Brask::Ptr<GraphStats>& stats, int seat) {
    std::vector<GovernmentInfo> periods;
    const PlayerGraphStats* record =
        stats && seat >= 0 && seat < int(stats->players.size()) ? stats->players[size_t(seat)].get() : nullptr;
    if (!record)
        return periods;
    // The pointers are borrowed from the seat's record and are used only within this call.
    std::vector<std::pair<int, Civil*>> starts;
    Civil* last = nullptr;
    for (const auto& [round, cards] : record->governments) {
        // Of several governments set in one round the last one counts. A round whose last entry is
        // null starts nothing, so the running period goes on.
        Civil* card = cards.empty() ? nullptr : cards.back().get();
        // The same government set again starts no new period.
        if (!card || card == last)
            continue;
        starts.emplace_back(round, card);
        last = card;
    }
    const int rounds = stats->GetNumberOfRounds();
    for (size_t k = 0; k < starts.size(); ++k) {
        GovernmentInfo period;
        period.startRound = starts[k].first;
        // Periods join without gaps: starts at rounds 0 and 5 in a series of 12 rounds give 0 to 5
        // and 5 to 12.
        period.endRound = k + 1 < starts.size() ? starts[k + 1].first : rounds;
        period.name = starts[k].second->GetName();
        period.age = starts[k].second->GetAge();
        periods.push_back(period);
    }
    return periods;
}

std::vector<GraphStatsCanvasLeaders::LeaderInfo>
GraphStatsCanvasLeaders::InitLeaderInfo(const Brask::Ptr<GraphStats>& stats, int seat) {
    std::vector<LeaderInfo> periods;
    const PlayerGraphStats* record =
        stats && seat >= 0 && seat < int(stats->players.size()) ? stats->players[size_t(seat)].get() : nullptr;
    if (!record)
        return periods;
    std::map<Brask::String, Brask::Ptr<AvatarGraph>> portraits;
    for (const auto& [round, pairs] : record->leaders)
        for (const auto& [turn, card] : pairs) {
            if (!card)
                continue;
            // A new avatar is made for each recorded card and held by both the component tree and
            // the avatars list, through which ResetLeaderAvatars reaches it.
            Brask::Ptr<AvatarGraph> avatar(new AvatarGraph());
            const Brask::String id = card->GetOriginalIdentifier();
            avatar->SetAvatarFile(Avatar::GetAvatarFileForLeader(id));
            avatar->SetVisibleName(false);
            avatar->SetPosition(0, 0);
            // A starting size; LayOutLeaders sets the real size and scale.
            avatar->SetSize(100, 100);
            avatar->SetSmall();
            Add(Brask::RefCountedPtr<QOR::Component>(avatar.get()));
            avatars.push_back(avatar);
            // The first avatar of a leader stays in the map, so later periods of the same
            // identifier share that portrait.
            if (!portraits.count(id))
                portraits[id] = avatar;
        }
    const int finalRounds = stats->GetNumberOfRoundsWithFinalization();
    for (auto entry = record->leaders.begin(); entry != record->leaders.end(); ++entry) {
        auto next = std::next(entry);
        const auto& pairs = entry->second;
        for (size_t i = 0; i < pairs.size(); ++i) {
            const Brask::Ptr<Civil>& card = pairs[i].second;
            // A pair without a card starts no period, but its turn still ends the period before
            // it, because the ends below are read from the neighbouring pair without looking at
            // its card.
            if (!card)
                continue;
            LeaderInfo period;
            period.round = entry->first;
            auto portrait = portraits.find(card->GetOriginalIdentifier());
            if (portrait != portraits.end())
                period.avatar = portrait->second;
            if (next == record->leaders.end()) {
                // Leaders of the last recorded round run on through the final scoring column. If
                // there are two in that round, LayOutLeaders cuts the earlier bar to nothing, and
                // DrawLeadersGraph clips the rest at the end of play.
                period.endRound = finalRounds;
                period.endTurn = 0;
            } else if (i + 1 < pairs.size()) {
                // Replaced within the same round: with pairs at turns 1 and 3, the first period
                // ends at turn 3 of that round.
                period.endRound = entry->first;
                period.endTurn = pairs[i + 1].first;
            } else {
                // Otherwise the period lasts until the first turn recorded in the next round that
                // has an entry, however many rounds lie between.
                period.endRound = next->first;
                period.endTurn = next->second.empty() ? 0 : next->second.front().first;
            }
            periods.push_back(period);
        }
    }
    return periods;
}

void GraphStatsCanvasLeaders::InitWonderIconTexture(int seat) {
    const Brask::Color colour = GetPlayerColorByIdx(seat);
    // Cached by colour, not by seat; a null texture also counts as present, so it is not looked up
    // again.
    if (outlineTextures.count(colour))
        return;
    const char* word = OutlineWord(colour);
    outlineTextures[colour] = word ? MarkerImage(wonderIconPrefix, word, wonderIconSuffix) : nullptr;
}

// ---- drawing ----

void GraphStatsCanvasLeaders::DrawHeader(const char*) {}

// Drops chosen indices outside the current player count. The drawing methods index the rectangle
// lists with the result unchecked, so they must take their seats from here and not from
// playersToDraw.
std::vector<int> GraphStatsCanvasLeaders::SeatsToDraw() const {
    std::vector<int> seats;
    for (int p : playersToDraw)
        if (p >= 0 && p < playerCount)
            seats.push_back(p);
    return seats;
}

void GraphStatsCanvasLeaders::DrawGraph() {
    GraphStatsCanvas::DrawGraph();
    if (canvasChanged) {
        // With 4 players, 10 columns and a width of 800, a turn is 20 wide and a column 80. The
        // lower bound of 1 avoids dividing by zero without players.
        turnWidth = canvasWidth / float(std::max(1, playerCount * roundsWithFinalization));
        laneHeight = canvasHeight / float(std::max(1, playerCount));
        // The layout steps append to these lists, so without emptying them a second changed pass
        // would draw the old rectangles along with the new ones.
        for (RectLists* list : {&leaderRects, &governmentRects, &wonderIconRects, &wonderFrameRects}) {
            list->assign(size_t(playerCount), {});
        }
        wonderIconTextures.assign(size_t(playerCount), {});
    }
    // The lanes are laid out with this flag off, the base's age and round lines with it on, hence
    // the switching around them. The order also sets the layers: governments lie under those
    // lines, leader bars and wonders over them.
    SetBeginLeftBottom(false);
    // The portraits stand before the names are written, so the names can
    // keep clear of them.
    if (canvasChanged)
        LayOutLeaders();
    DrawGovernmentGraph();
    SetBeginLeftBottom(true);
    DrawAges();
    DrawVerticalRoundLines(CIwFVec2(0, 0), canvasWidth);
    SetBeginLeftBottom(false);
    DrawLeadersGraph();
    DrawWondersGraph();
}

void GraphStatsCanvasLeaders::DrawGovernmentGraph() {
    const float u = turnWidth, h = laneHeight;
    const int P = playerCount;
    if (canvasChanged)
        for (int p : SeatsToDraw()) {
            const std::vector<GovernmentInfo>& periods = governments[p];
            for (size_t k = 0; k < periods.size(); ++k) {
                const GovernmentInfo& g = periods[k];
                // The first government starts at the column's left edge, as it is held before the
                // seat's first turn; a later one starts at the seat's own slot. With P = 4 and u =
                // 20, seat 2 changing in round 3 starts at 20 * (12 + 2) = 280.
                const float x = u * float(P * g.startRound + (k == 0 ? 0 : p));
                // A period that reaches the end of play stops at the last column's edge. Adding
                // the seat would push seat 2's end from 800 to 840 in a game of 10 rounds, into
                // the final scoring column.
                const float xEnd = u * float(P * g.endRound + (g.endRound == roundCount ? 0 : p));
                governmentRects[size_t(p)].push_back({x, h * float(p) + h / 2, xEnd - x, h / 2, 0});
            }
        }
    for (int p : SeatsToDraw()) {
        const std::vector<GovernmentInfo>& periods = governments[p];
        const std::vector<RectData>& bars = governmentRects[size_t(p)];
        // Bar k belongs to period k, since both follow the order of the periods; the double bound
        // covers a pass in which the bars are not laid out yet.
        for (size_t k = 0; k < bars.size() && k < periods.size(); ++k) {
            const RectData& bar = bars[k];
            DrawRect(bar.x, bar.y, bar.width, bar.height, false);
            LinearGradientFill(bar.x, bar.y, bar.x, bar.y + bar.height, nvgRGBA(0, 0, 0, 255),
                               GetAgeColor(periods[k].age));
        }
        DrawGovernmentNames(p);
    }
}

// A portrait in the middle of a lane stands over the lower half where the
// names are written: a name moves sideways, as little as it can, to a
// place clear of the seat's portraits, inside its bar when one is free.
float GraphStatsCanvasLeaders::ClearOfPortraits(int seat, const RectData& bar, float halfWidth, float top,
                                                float bottom) const {
    constexpr float kGap = 4;
    // Horizontal stretches, widened by the gap, of the visible portraits that reach into the band
    // from top to bottom. Portraits standing higher or lower do not hinder the name.
    std::vector<std::pair<float, float>> spans;
    auto found = leaders.find(seat);
    if (found != leaders.end())
        for (const LeaderInfo& leader : found->second) {
            const AvatarGraph* a = leader.avatar.get();
            if (!a || !a->IsVisible())
                continue;
            // The whole portrait: its frame and the colour ribbon under it.
            const float left = a->GetX() - a->GetPivot().x * a->GetScaledWidth();
            const float y = a->GetY() - a->GetPivot().y * a->GetScaledHeight();
            if (y < bottom && y + a->GetScaledHeight() > top)
                spans.emplace_back(left - kGap, left + a->GetScaledWidth() + kGap);
        }
    const float centre = bar.x + bar.width / 2;
    // The comparisons are strict, so a name may touch a stretch exactly; the candidates below do
    // just that and would otherwise be refused.
    auto clear = [&](float x) {
        for (const auto& [from, to] : spans)
            if (x + halfWidth > from && x - halfWidth < to)
                return false;
        return true;
    };
    if (clear(centre))
        return centre;
    // Never into the final scoring column, where white reads badly.
    const float playRight = canvasWidth / float(std::max(1, roundsWithFinalization)) * float(roundCount);
    // Range of centres that keep the name both inside its bar and inside the play area. For a name
    // wider than its bar it is empty, and then each candidate bears the extra cost.
    const float lowest = std::max(halfWidth, bar.x + halfWidth);
    const float highest = std::min(playRight - halfWidth, bar.x + bar.width - halfWidth);
    float best = centre, bestCost = std::numeric_limits<float>::max();
    // Only places flush against a stretch are tried, as the nearest free place lies at such an
    // edge. For a stretch of 100 to 180, a half width of 30 and a centre of 150, they are 70 and
    // 210; 210 wins with a move of 60 against 80.
    for (const auto& [from, to] : spans)
        for (float x : {from - halfWidth, to + halfWidth}) {
            if (!clear(x) || x < halfWidth || x > playRight - halfWidth)
                continue;
            // Leaving the bar costs more than any move inside it.
            const float cost = std::abs(x - centre) + (x < lowest || x > highest ? canvasWidth : 0);
            if (cost < bestCost) {
                best = x;
                bestCost = cost;
            }
        }
    // With no free place the name stays centred on its bar, over a portrait if need be.
    return best;
}

void GraphStatsCanvasLeaders::DrawGovernmentNames(int seat) {
    const std::vector<GovernmentInfo>& periods = governments[seat];
    const std::vector<RectData>& bars = governmentRects[size_t(seat)];
    // Text widths come back in surface pixels; positions here are local.
    float unitX = 1, unitY = 1;
    // Measures how many surface pixels one local unit takes; the inverse brings text widths back
    // to local units. A zero or non-finite scale falls back to 1.
    ConvertSize(&unitX, &unitY);
    const float toLocal = unitX > 0 && std::isfinite(unitX) ? 1.0f / unitX : 1.0f;
    // The right end of the last name on each row (its own, the lifted one):
    // a name takes its own row when clear of the last name there, else the
    // lifted row when clear, else its own row after the last name there.
    float rowRight[2] = {float(INT_MIN), float(INT_MIN)};
    constexpr float kNameGap = 8;
    const float s = fontRatio * 30;
    // Periods come in order of time, so remembering the right end of the last name per row is
    // enough to avoid overlaps.
    for (size_t k = 0; k < bars.size() && k < periods.size(); ++k) {
        const RectData& bar = bars[k];
        const GovernmentInfo& g = periods[k];
        nvgSave(vectorContext);
        nvgFontFace(vectorContext, fontFace.c_str());
        nvgTextAlign(vectorContext, NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE);
        // Opaque: the bar under it tells the age; at the age's faint alpha
        // an early name read at 2.5 : 1 on its dark bar.
        nvgFillColor(vectorContext, nvgRGBA(255, 255, 255, 255));
        const float cy = bar.y + bar.height * 0.75f;
        const float halfWidth = GetTextHalfWidth(bar.x + bar.width / 2, cy, g.name.c_str(), s) * toLocal;
        // Both rows a name may take (its own and the lifted one).
        float cx = ClearOfPortraits(seat, bar, halfWidth, cy - s * 1.5f, cy + s * 0.5f);
        // Lifting is chosen only when the own row is taken and the upper one is free at this very
        // x, so a lifted name keeps its place.
        const bool lifted = cx - halfWidth < rowRight[0] && cx - halfWidth >= rowRight[1];
        // Pushes the name right of its neighbour: if that ends at 200 and the half width is 40,
        // the centre is at least 248. This comes after the portrait check and is not checked
        // against portraits again.
        if (!lifted)
            cx = std::max(cx, rowRight[0] + kNameGap + halfWidth);
        // The lifted row is one text size higher: at size 30 the two rows cover cy - 45 to cy +
        // 15, the band handed to ClearOfPortraits.
        DrawTextString(cx, lifted ? cy - s : cy, g.name.c_str(), s);
        rowRight[lifted ? 1 : 0] = cx + halfWidth;
        nvgRestore(vectorContext);
    }
}

// Scale that brings the avatar to its target height, never above maxAvatarScale. The target is the
// lane's height, but four players get 85% of it, or on a phone half the lane plus half the leader
// bar. It reads the unscaled height, so SetSize has to come first; a height of zero gives the
// maximum.
float GraphStatsCanvasLeaders::AvatarScale(const AvatarGraph& avatar) const {
    const float h = laneHeight;
    const float half = h * leaderBarRatio / 2;
    float target = h;
    if (playerCount == 4)
        target = GraphStatsCanvasLeadersIsPhone() ? half + h / 2 : h * 0.85f;
    const float height = avatar.GetHeight();
    const float scale = height > 0 ? target / height : maxAvatarScale;
    return std::min(scale, maxAvatarScale);
}

void GraphStatsCanvasLeaders::LayOutLeaders() {
    const float u = turnWidth, h = laneHeight;
    const int P = playerCount;
    // Hides them all first, since a seat no longer chosen would otherwise keep its portraits on
    // the canvas.
    ResetLeaderAvatars();
    const float barHeight = h * leaderBarRatio, half = barHeight / 2;
    const float side = defaultCanvasHeight / float(std::max(1, P));
    for (int p : SeatsToDraw()) {
        std::vector<RectData>& bars = leaderRects[size_t(p)];
        for (const LeaderInfo& leader : leaders[p]) {
            // Middle of the seat's slot: with P = 4 and u = 20, seat 1 in round 3 gets 20 * 13 +
            // 10 = 270.
            const float cx = u * float(p + P * leader.round) + u / 2;
            const float y = h * float(p) + h / 2 - half;
            float s = maxAvatarScale;
            if (AvatarGraph* a = leader.avatar.get()) {
                a->SetSize(side, side);
                s = AvatarScale(*a);
                a->SetScaleXY(s, s);
                // Puts the middle of the portrait itself, not of the whole component, on cx and
                // the lane's middle. At scale 0.5 with a relative x of 10 and width of 80, the
                // component goes to cx - 5 - 20.
                a->SetPosition(cx - s * avatarRelativePos.x - s * avatarRelativeSize.x / 2,
                               half + y - s * avatarRelativePos.y - s * avatarRelativeSize.y / 2);
                // Needs the final scale and position, so it follows both; the bar keeps its place
                // even if the portrait is shifted.
                KeepInsideVertically(*a);
                a->SetAvatarColor(GetPlayerColorByIdx(p));
                a->SetVisible(true);
            }
            // The previous bar stops at this portrait's left edge; one
            // that would end before it starts (two leaders in one
            // round) draws nothing.
            const float edge = cx - s * avatarRelativeSize.x / 2;
            // With a bar from 270 to 400 and the next portrait 40 wide around 390, the edge is 370
            // and the bar shrinks to a width of 100.
            if (!bars.empty() && bars.back().x + bars.back().width > edge)
                bars.back().width = edge - bars.back().x;
            if (!bars.empty())
                bars.back().width = std::max(0.0f, bars.back().width);
            // The bar ends where the slot of the ending turn begins: round 6, turn 0 gives 20 * 24
            // = 480. It starts at the portrait's middle, so an earlier end is clamped to width 0.
            const float end = u * float(leader.endTurn + P * leader.endRound);
            bars.push_back({cx, y, std::max(0.0f, end - cx), barHeight, 255});
        }
    }
}

void GraphStatsCanvasLeaders::DrawLeadersGraph() {
    // Clips at the end of play, because the last leader's bar is laid out through the final
    // scoring column.
    EnableScissorRect(0, 0, canvasWidth / float(std::max(1, roundsWithFinalization)) * float(roundCount),
                      canvasHeight);
    for (int p : SeatsToDraw()) {
        // Packed with red in the lowest byte: 0xFF3366CC is red CC, green 66, blue 33. The top
        // byte is ignored in favour of the bar's own alpha, and a seat without a colour is drawn
        // white.
        const uint32_t colour = size_t(p) < playerGraphColors.size() ? playerGraphColors[size_t(p)] : 0xFFFFFFFFu;
        for (const RectData& bar : leaderRects[size_t(p)]) {
            nvgSave(vectorContext);
            DrawRoundRect(bar.x, bar.y, bar.width, bar.height, bar.height * cornerRadiusRatio, false);
            nvgFillColor(vectorContext,
                         nvgRGBA(uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16), bar.alpha));
            nvgFill(vectorContext);
            // Filling keeps the current path, so this shades the same rounded bar a second time,
            // light at the top and dark at the bottom.
            LinearGradientFill(bar.x, bar.y, bar.x, bar.y + bar.height, nvgRGBA(255, 255, 255, 64),
                               nvgRGBA(0, 0, 0, 128));
            nvgRestore(vectorContext);
        }
    }
    DisableScissorRect();
}

// Centred on its lane, a portrait of the first or last lane would stand
// over the canvas's edge, where the round numbers are written.
void GraphStatsCanvasLeaders::KeepInsideVertically(AvatarGraph& avatar) const {
    const float height = avatar.GetScaledHeight();
    const float top = avatar.GetY() - avatar.GetPivot().y * height;
    // Down by what sticks out at the top, else up by what sticks out below, else not at all: on a
    // canvas of 400, a portrait 120 high with its top at 300 moves by 400 - 420 = -20.
    const float shift = top < 0 ? -top : std::min(0.0f, canvasHeight - (top + height));
    avatar.SetY(avatar.GetY() + shift);
}

void GraphStatsCanvasLeaders::DrawWondersGraph() {
    const float u = turnWidth, h = laneHeight;
    const int P = playerCount;
    if (canvasChanged)
        for (int p : SeatsToDraw()) {
            Brask::Texture* frame = outlineTextures[GetPlayerColorByIdx(p)].get();
            // At least 1, as the frame's height is found by dividing by it; without a frame
            // texture the box becomes a square.
            const float tw = frame ? std::max(1.0f, float(frame->getVirtualWidth())) : 1.0f;
            const float th = frame ? float(frame->getVirtualHeight()) : 1.0f;
            const float half = h * leaderBarRatio / 2;
            // With four players the frame fills the lane from its top to the leader bar's lower
            // edge; otherwise it follows the canvas height, so half the default height gives 90.1.
            float D = P == 4 ? h / 2 + half
                             : (defaultCanvasHeight > 0 ? canvasHeight / defaultCanvasHeight : 1.0f) * kWonderSide;
            D = std::min(D, maxAvatarScale * kWonderSide);
            // Keeps the texture's proportions: a 200 by 220 texture at D = 100 is 110 high, with a
            // picture of 82.
            const float fh = D / tw * th, i = D * kWonderIconShare;
            const std::vector<WonderInfo>& finished = wonders[p];
            for (size_t k = 0; k < finished.size();) {
                // The wonders of one round stand side by side, centred on
                // the seat's turn.
                size_t n = 1;
                // The constructor appends the wonders of a round together, so a run of equal
                // rounds is the whole group.
                while (k + n < finished.size() && finished[k + n].round == finished[k].round)
                    ++n;
                const float centre = u * float(p + P * finished[k].round) + u / 2;
                // Lifts the frame so that the picture's lower edge comes to rest almost on the
                // lane's middle: at D = 100 it is 90.2 up, and the picture ends 0.8 below the
                // middle.
                const float y = h * float(p) + h / 2 - 1.1f * i;
                for (size_t j = 0; j < n; ++j) {
                    // Around a centre of 300 with D = 100, two frames start at 200 and 300, three
                    // at 150, 250 and 350.
                    const float x = centre - D * float(n) / 2 + D * float(j);
                    wonderFrameRects[size_t(p)].push_back({x, y, D, fh, 255});
                    wonderIconRects[size_t(p)].push_back({x + (D - i) / 2, y + (D - i) / 2, i, i, 255});
                    // Borrowed pointer: the entry in wonders keeps the texture alive for later
                    // passes. The three lists grow together, so one index serves them all when
                    // drawing.
                    wonderIconTextures[size_t(p)].push_back(finished[k + j].texture.get());
                }
                k += n;
            }
        }
    EnableScissorRect(0, 0, canvasWidth, canvasHeight);
    for (int p : SeatsToDraw()) {
        Brask::Texture* frame = outlineTextures[GetPlayerColorByIdx(p)].get();
        const std::vector<RectData>& icons = wonderIconRects[size_t(p)];
        const std::vector<RectData>& frames = wonderFrameRects[size_t(p)];
        for (size_t k = 0; k < icons.size() && k < frames.size(); ++k) {
            const RectData& icon = icons[k];
            // The picture goes first, as the frame in the seat's colour has to lie over its edges.
            DrawRectFilledTexture(icon.x, icon.y, icon.width, icon.height, wonderIconTextures[size_t(p)][k], 1);
            const RectData& box = frames[k];
            DrawRectFilledTexture(box.x, box.y, box.width, box.height, frame, 1);
        }
    }
    DisableScissorRect();
}

void GraphStatsCanvasLeaders::ResetLeaderAvatars() {
    for (const Brask::Ptr<AvatarGraph>& avatar : avatars) {
        avatar->SetVisible(false);
        avatar->RemoveAnimation(nullptr);
    }
}

} // namespace VURN
