#pragma once
// The timeline graph of the end-of-game graphs: one lane per seat with
// the seat's governments as bars shaded by age and labelled with their
// names, the seat's leaders as bars in its graph colour starting at a small
// portrait, and the wonders it finished, framed in its colour, above the
// lane's middle line. Everything is made from the series at construction;
// the rectangles and portraits are laid out in the pass after
// CanvasIsChanged(true) and repainted in every other pass. A seat left out
// of the players to draw keeps an empty lane. Main thread only.
#include "VURNAvatarGraph.h"
#include "VURNGraphStatsCanvas.h"

#include <map>
#include <vector>

namespace VURN {

class GraphStatsCanvasLeaders : public GraphStatsCanvas {
public:
    struct GovernmentInfo {
        int32_t startRound = 0;
        // Round of the next government, or the number of rounds.
        int32_t endRound = 0;
        Brask::String name;
        int32_t age = 0;
    };
    struct LeaderInfo {
        int32_t round = 0;
        int32_t endRound = 0;
        // Seat on turn at which the period ends, within `endRound`.
        int32_t endTurn = 0;
        Brask::Ptr<AvatarGraph> avatar;
    };
    // One finished wonder: its picture and, after layout, where it stands.
    struct WonderInfo {
        int32_t round = 0;
        Brask::Ptr<Brask::Texture> texture;
    };
    using RectLists = std::vector<std::vector<RectData>>;

    // A null series gives an empty timeline.
    explicit GraphStatsCanvasLeaders(const Brask::Ptr<GraphStats>& stats);
    ~GraphStatsCanvasLeaders() override;

    void DrawGraph() override;
    // The timeline has no title and no header icon.
    void DrawHeader(const char* text) override;

    std::vector<GovernmentInfo> InitGovernmentInfo(const Brask::Ptr<GraphStats>& stats, int seat);
    std::vector<LeaderInfo> InitLeaderInfo(const Brask::Ptr<GraphStats>& stats, int seat);
    void InitWonderIconTexture(int seat);
    void DrawGovernmentGraph();
    void DrawLeadersGraph();
    void DrawWondersGraph();
    // Hides every portrait and stops its animations.
    void ResetLeaderAvatars();

    // Read access for the window and tests.
    const std::map<int, std::vector<GovernmentInfo>>& GetGovernments() const { return governments; }
    const std::map<int, std::vector<LeaderInfo>>& GetLeaders() const { return leaders; }
    const std::vector<Brask::Ptr<AvatarGraph>>& GetAvatars() const { return avatars; }
    const RectLists& GetGovernmentRects() const { return governmentRects; }
    const RectLists& GetLeaderRects() const { return leaderRects; }
    const RectLists& GetWonderIconRects() const { return wonderIconRects; }
    const RectLists& GetWonderFrameRects() const { return wonderFrameRects; }
    float GetTurnWidth() const { return turnWidth; }
    float GetLaneHeight() const { return laneHeight; }
    // The government shading of an age; transparent for an unknown age.
    NVGcolor GetAgeColor(int age) const;

protected:
    // The portrait's scale in a lane of the current height.
    float AvatarScale(const AvatarGraph& avatar) const;
    // Moves a portrait up or down just enough to lie inside the canvas.
    void KeepInsideVertically(AvatarGraph& avatar) const;
    // The government labels with every second overlapping one lifted.
    void DrawGovernmentNames(int seat);
    // Places the portraits and the leader bars.
    void LayOutLeaders();
    // The centre for a name of the given half width in the bar, clear of
    // the seat's portraits that reach into the rows top to bottom.
    float ClearOfPortraits(int seat, const RectData& bar, float halfWidth, float top, float bottom) const;
    // The players to draw that are seats of the series.
    std::vector<int> SeatsToDraw() const;

    std::string wonderIconPrefix = "GameScene/statsGraph/wonderIcons/wonder_icon_";
    std::string wonderIconSuffix = ".png";
    float cornerRadiusRatio = 0.3765f;
    float leaderBarRatio = 0.15f;
    CIwFVec2 avatarRelativeSize{0, 0};
    CIwFVec2 avatarRelativePos{0, 0};
    std::map<int, NVGcolor> ageColors;
    float turnWidth = 0;
    float laneHeight = 0;
    float maxAvatarScale = 0.75f;
    std::map<Brask::String, Brask::Ptr<Brask::Texture>> wonderTextures;
    std::map<Brask::Color, Brask::Ptr<Brask::Texture>> outlineTextures;
    std::map<int, std::vector<GovernmentInfo>> governments;
    std::map<int, std::vector<LeaderInfo>> leaders;
    // Every finished wonder per seat, in round order; several of one round
    // stand side by side: showing only the round's last would leave a
    // wonder the player finished off the timeline.
    std::map<int, std::vector<WonderInfo>> wonders;
    std::vector<Brask::Ptr<AvatarGraph>> avatars;
    RectLists leaderRects;
    RectLists governmentRects;
    RectLists wonderIconRects;
    RectLists wonderFrameRects;
    // The texture of each laid-out icon rectangle.
    std::vector<std::vector<Brask::Texture*>> wonderIconTextures;
};

} // namespace VURN
