// The timeline canvas: government periods, leader bars cut at the next
// portrait, wonders by round, lanes of players left out, label lifting and
// the layout kept between passes; on synthetic series and the recording
// vector back end.
#include "GraphWindowWorld.h"
#include "GraphWorld.h"

#include <cmath>
#include <string>

using namespace GraphTest;
using Leaders = VURN::GraphStatsCanvasLeaders;

namespace {

class LeadersCanvas : public GraphWorld {
protected:
    // Two seats, red and blue, over `rounds` rounds.
    Brask::Ptr<VURN::GraphStats> TwoSeats(int rounds) {
        Seat({Brask::COLOR_RED, Brask::COLOR_BLUE});
        return Series(2, rounds);
    }
};

TEST_F(LeadersCanvas, GovernmentsMakeOnePeriodPerChange) {
    auto stats = TwoSeats(8);
    auto despotism = MadeCard("DESPOTISM", 0), monarchy = MadeCard("MONARCHY", 1), republic = MadeCard("REPUBLIC", 2);
    auto& seat = *stats->players[0];
    // Round 3 sets monarchy twice in a row, round 4 records it again,
    // round 5 changes twice: only the last of a round counts.
    seat.AddGovernment(0, despotism);
    seat.AddGovernment(3, monarchy);
    seat.AddGovernment(3, monarchy);
    seat.AddGovernment(4, monarchy);
    seat.AddGovernment(5, despotism);
    seat.AddGovernment(5, republic);
    seat.AddGovernment(6, nullptr);
    Leaders canvas(stats);
    struct Period {
        int start, end;
        const char* name;
        int age;
    } expected[] = {{0, 3, "Despotism", 0}, {3, 5, "Monarchy", 1}, {5, 8, "Republic", 2}};
    const auto& periods = canvas.GetGovernments().at(0);
    ASSERT_EQ(periods.size(), std::size(expected));
    for (size_t k = 0; k < periods.size(); ++k) {
        EXPECT_EQ(periods[k].startRound, expected[k].start) << k;
        EXPECT_EQ(periods[k].endRound, expected[k].end) << k;
        EXPECT_STREQ(periods[k].name.c_str(), expected[k].name) << k;
        EXPECT_EQ(periods[k].age, expected[k].age) << k;
    }
    EXPECT_TRUE(canvas.GetGovernments().at(1).empty());

    // Bars: the first from its round's start, later ones from the seat's
    // own turn, the last to the start of the final scoring column.
    Draw(canvas, 1800, 400, {0, 1});
    const float u = 1800.0f / (2 * 9);
    const auto& bars = canvas.GetGovernmentRects()[0];
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_FLOAT_EQ(bars[0].x, 0);
    EXPECT_FLOAT_EQ(bars[0].x + bars[0].width, u * 6);
    EXPECT_FLOAT_EQ(bars[2].x + bars[2].width, u * 16);
    EXPECT_FLOAT_EQ(bars[1].y, 100) << "the lower half of lane 0";
    EXPECT_FLOAT_EQ(bars[1].height, 100);
    // An age without a shade is transparent.
    EXPECT_FLOAT_EQ(canvas.GetAgeColor(7).a, 0);
    EXPECT_NEAR(canvas.GetAgeColor(4).a * 255, 210, 0.01);
}

TEST_F(LeadersCanvas, ALeaderBarEndsAtTheNextPortraitAndTheLastAtTheEndOfPlay) {
    auto stats = TwoSeats(6);
    auto first = MadeCard("HAMMURABI", 0), second = MadeCard("MOSES", 0), third = MadeCard("CAESAR", 1);
    auto& seat = *stats->players[1];
    // Two leaders in round 2 (on turns of seats 1 and 0), one in round 4.
    seat.AddLeader(2, 1, first);
    seat.AddLeader(2, 0, second);
    seat.AddLeader(4, 1, third);
    Leaders canvas(stats);
    const auto& periods = canvas.GetLeaders().at(1);
    ASSERT_EQ(periods.size(), 3u);
    struct End {
        int round, turn;
    } ends[] = {{2, 0}, {4, 1}, {7, 0}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(periods[k].endRound, ends[k].round) << k;
        EXPECT_EQ(periods[k].endTurn, ends[k].turn) << k;
        ASSERT_TRUE(periods[k].avatar) << k;
    }
    ASSERT_EQ(canvas.GetAvatars().size(), 3u);

    const auto& calls = Draw(canvas, 1400, 400, {0, 1});
    const auto& bars = canvas.GetLeaderRects()[1];
    ASSERT_EQ(bars.size(), 3u);
    // Both of round 2 start in the middle of seat 1's turn of round 2.
    const float u = canvas.GetTurnWidth();
    EXPECT_FLOAT_EQ(bars[0].x, u * (1 + 2 * 2) + u / 2);
    EXPECT_FLOAT_EQ(bars[1].x, bars[0].x);
    // The first bar would end before it starts: it is cut to nothing at
    // the second portrait. The second reaches past the third portrait's
    // left edge and is cut there.
    const auto& portrait = *periods[2].avatar;
    const float half = portrait.GetScaleX() * portrait.GetAvatarRelativeSize().x / 2;
    EXPECT_FLOAT_EQ(bars[0].width, 0);
    ASSERT_GT(half, u / 2);
    EXPECT_FLOAT_EQ(bars[1].x + bars[1].width, bars[2].x - half);
    // The last runs into the final scoring column, which the scissor keeps free.
    EXPECT_FLOAT_EQ(bars[2].x + bars[2].width, 1400);
    bool clipped = false;
    for (const auto& call : calls)
        if (call.kind == NVGrecordedCall::Fill && !call.path.empty() &&
            call.path[0].kind == NVGpathCommand::RoundedRect)
            clipped = clipped || std::fabs(call.scissor[2] - u * 2 * 6) < 0.01f;
    EXPECT_TRUE(clipped);
    for (const auto& avatar : canvas.GetAvatars()) {
        EXPECT_TRUE(avatar->IsVisible());
        EXPECT_LE(avatar->GetScaleX(), 0.75f);
    }
}

TEST_F(LeadersCanvas, PortraitsScaleWithTheLaneAndNeverAboveThreeQuarters) {
    struct Case {
        int seats;
        float height;
        float expected; // lane height share of the portrait's side; 0: capped
    } cases[] = {{4, 800, 0.85f}, {2, 800, 0}, {4, 8000, 0}};
    for (const Case& c : cases) {
        Seat(std::vector<Brask::Color>(size_t(c.seats), Brask::COLOR_GREEN));
        auto stats = Series(c.seats, 3);
        stats->players[0]->AddLeader(1, 0, MadeCard("HOMER", 0));
        Leaders canvas(stats);
        Draw(canvas, 1200, c.height, {0});
        const auto& avatar = *canvas.GetAvatars().at(0);
        const float lane = c.height / float(c.seats);
        const float side = c.height / float(c.seats);
        const float expected = c.expected > 0 ? std::min(0.75f, c.expected * lane / side) : 0.75f;
        EXPECT_FLOAT_EQ(avatar.GetScaleX(), expected) << c.seats << " seats, " << c.height;
    }
}

// A portrait stays inside the timeline, so the round numbers written
// under its bottom edge are never covered, for every seat count and lane.
TEST_F(LeadersCanvas, EveryPortraitStaysInsideTheTimeline) {
    for (int seats : {2, 3, 4})
        for (float height : {400.0f, 700.0f, 1386.0f}) {
            SCOPED_TRACE(std::to_string(seats) + " seats, height " + std::to_string(height));
            Seat(std::vector<Brask::Color>(size_t(seats), Brask::COLOR_GREEN));
            auto stats = Series(seats, 6);
            std::vector<int> drawn;
            for (int p = 0; p < seats; ++p) {
                stats->players[size_t(p)]->AddLeader(1 + p, p, MadeCard("HOMER", 0));
                drawn.push_back(p);
            }
            Leaders canvas(stats);
            Draw(canvas, 1500, height, drawn);
            for (const auto& avatar : canvas.GetAvatars()) {
                if (!avatar->IsVisible())
                    continue;
                const float top = avatar->GetY() - avatar->GetPivot().y * avatar->GetScaledHeight();
                EXPECT_GE(top, -0.01f);
                EXPECT_LE(top + avatar->GetScaledHeight(), height + 0.01f);
            }
        }
}

// A portrait of a middle lane stands over the lower half where the
// government names are written: each name is written clear of every
// portrait of its lane, for a government that starts with the leader, one
// that starts a turn later and a short one under the portrait.
TEST_F(LeadersCanvas, GovernmentNamesKeepClearOfTheLanesPortraits) {
    struct Case {
        int seats, seat, leaderRound, governmentRound, governmentEnd;
    } cases[] = {{4, 1, 2, 2, 3}, {4, 2, 3, 3, 6}, {3, 1, 1, 1, 2}, {4, 1, 2, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, lane " + std::to_string(c.seat));
        Seat(std::vector<Brask::Color>(size_t(c.seats), Brask::COLOR_GREEN));
        auto stats = Series(c.seats, 7);
        auto& seat = *stats->players[size_t(c.seat)];
        seat.AddGovernment(0, MadeCard("DESPOTISM", 0));
        seat.AddGovernment(c.governmentRound, MadeCard("CONSTITUTIONAL_MONARCHY", 2));
        seat.AddGovernment(c.governmentEnd, MadeCard("REPUBLIC", 2));
        seat.AddLeader(c.leaderRound, c.seat, MadeCard("HOMER", 0));
        Leaders canvas(stats);
        NVGcontext* vg = canvas.GetContext();
        ASSERT_GE(VURN::Nanovg::CreateFont(vg, "merriweather-bold", "rom://fonts/dejavuserif-bold.ttf"), 0);
        std::vector<int> drawn;
        for (int p = 0; p < c.seats; ++p)
            drawn.push_back(p);
        const auto calls = Draw(canvas, 1500, 700, drawn);
        const auto& avatar = *canvas.GetAvatars().at(0);
        ASSERT_TRUE(avatar.IsVisible());
        // The portrait with its frame and colour ribbon.
        const float left = avatar.GetX(), right = left + avatar.GetScaledWidth();
        const float top = avatar.GetY(), bottom = top + avatar.GetScaledHeight();
        int names = 0;
        for (const auto& call : calls) {
            if (call.kind != NVGrecordedCall::Text || call.y < top || call.y > bottom)
                continue;
            nvgFontFace(vg, call.font.c_str());
            nvgFontSize(vg, call.fontSize);
            nvgTextAlign(vg, call.align);
            const float half = nvgTextEndX(vg, call.x, call.y, call.text.c_str(), nullptr) - call.x;
            ++names;
            EXPECT_TRUE(call.x + half <= left || call.x - half >= right)
                << call.text << " spans " << call.x - half << " to " << call.x + half << ", the portrait " << left
                << " to " << right;
        }
        EXPECT_GE(names, 2);
    }
}

TEST_F(LeadersCanvas, WondersOfOneRoundStandSideBySide) {
    auto stats = TwoSeats(5);
    auto& seat = *stats->players[0];
    seat.AddWonder(1, MadeCard("PYRAMIDS", 0));
    seat.AddWonder(3, MadeCard("COLOSSUS", 0));
    seat.AddWonder(3, MadeCard("GREAT_WALL", 1));
    Leaders canvas(stats);
    Draw(canvas, 1200, 400, {0, 1});
    const auto& frames = canvas.GetWonderFrameRects()[0];
    const auto& icons = canvas.GetWonderIconRects()[0];
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(icons.size(), 3u);
    const float u = canvas.GetTurnWidth();
    const float centre = u * (0 + 2 * 3) + u / 2;
    EXPECT_FLOAT_EQ(frames[1].x + frames[1].width, frames[2].x);
    EXPECT_FLOAT_EQ((frames[1].x + frames[2].x + frames[2].width) / 2, centre);
    EXPECT_FLOAT_EQ(frames[0].x + frames[0].width / 2, u * 2 + u / 2);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(icons[k].x + icons[k].width / 2, frames[k].x + frames[k].width / 2) << k;
}

TEST_F(LeadersCanvas, APlayerLeftOutKeepsAnEmptyLaneAndTheOthersStay) {
    auto stats = TwoSeats(5);
    for (int p = 0; p < 2; ++p) {
        auto& seat = *stats->players[size_t(p)];
        seat.AddGovernment(0, MadeCard("DESPOTISM", 0));
        seat.AddLeader(1, p, MadeCard(p ? "MOSES" : "HOMER", 0));
        seat.AddWonder(2, MadeCard("PYRAMIDS", 0));
    }
    Leaders canvas(stats);
    Draw(canvas, 1200, 400, {0, 1});
    const auto both = canvas.GetLeaderRects()[0];
    Draw(canvas, 1200, 400, {0});
    for (const auto* lists : {&canvas.GetGovernmentRects(), &canvas.GetLeaderRects(), &canvas.GetWonderIconRects(),
                              &canvas.GetWonderFrameRects()}) {
        EXPECT_TRUE((*lists)[1].empty());
        EXPECT_EQ((*lists)[0].size(), 1u);
    }
    EXPECT_FLOAT_EQ(canvas.GetLeaderRects()[0][0].x, both[0].x);
    EXPECT_FLOAT_EQ(canvas.GetLeaderRects()[0][0].y, both[0].y);
    EXPECT_TRUE(canvas.GetAvatars()[0]->IsVisible());
    EXPECT_FALSE(canvas.GetAvatars()[1]->IsVisible());
}

TEST_F(LeadersCanvas, OverlappingGovernmentNamesAlternateUpAndDown) {
    auto stats = TwoSeats(10);
    const char* names[] = {"A_VERY_LONG_GOVERNMENT_NAME", "ANOTHER_VERY_LONG_NAME", "A_THIRD_VERY_LONG_NAME"};
    for (int r = 0; r < 3; ++r)
        stats->players[0]->AddGovernment(r, MadeCard(names[r], 1));
    Leaders canvas(stats);
    ASSERT_GE(VURN::Nanovg::CreateFont(canvas.GetContext(), "merriweather-bold", "rom://fonts/dejavuserif-bold.ttf"), 0);
    const auto& calls = Draw(canvas, 1100, 400, {0});
    std::vector<float> ys;
    for (const auto& call : calls)
        if (call.kind == NVGrecordedCall::Text)
            ys.push_back(call.y);
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_FLOAT_EQ(ys[0], ys[2]);
    EXPECT_LT(ys[1], ys[0]) << "the second is lifted, the third is not";
}

// Short periods of long names one after another (age I, the faintest
// bar): no name is written over another, the one two places back on the
// same row included, and each is written in opaque white.
TEST_F(LeadersCanvas, GovernmentNamesOfShortPeriodsNeverCoverEachOther) {
    auto stats = TwoSeats(10);
    const char* names[] = {"DESPOTISM_OF_A_LONG_NAME", "MONARCHY_OF_A_LONG_NAME", "COMMUNISM_OF_A_LONG_NAME",
                           "REPUBLIC_OF_A_LONG_NAME"};
    for (int r = 0; r < 4; ++r)
        stats->players[0]->AddGovernment(r, MadeCard(names[r], 1));
    Leaders canvas(stats);
    NVGcontext* vg = canvas.GetContext();
    ASSERT_GE(VURN::Nanovg::CreateFont(vg, "merriweather-bold", "rom://fonts/dejavuserif-bold.ttf"), 0);
    const auto calls = Draw(canvas, 1100, 400, {0});
    struct Placed {
        std::string text;
        float x0, x1, y, size;
    };
    std::vector<Placed> placed;
    for (const auto& call : calls) {
        if (call.kind != NVGrecordedCall::Text)
            continue;
        nvgFontFace(vg, call.font.c_str());
        nvgFontSize(vg, call.fontSize);
        nvgTextAlign(vg, call.align);
        const float half = nvgTextEndX(vg, call.x, call.y, call.text.c_str(), nullptr) - call.x;
        placed.push_back({call.text, call.x - half, call.x + half, call.y, call.fontSize});
        // Opaque white on the dark bar, whatever the age's faintness.
        EXPECT_FLOAT_EQ(1.0f, call.paint.innerColor.a) << call.text;
    }
    ASSERT_EQ(placed.size(), 4u);
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            const bool sameRow = std::fabs(a.y - b.y) < 0.8f * std::min(a.size, b.size);
            EXPECT_FALSE(sameRow && a.x0 < b.x1 && b.x0 < a.x1) << a.text << " and " << b.text;
        }
}

TEST_F(LeadersCanvas, TheLayoutIsKeptUntilTheCanvasChanges) {
    auto stats = TwoSeats(4);
    stats->players[0]->AddLeader(1, 0, MadeCard("HOMER", 0));
    stats->players[0]->AddGovernment(0, MadeCard("DESPOTISM", 0));
    Leaders canvas(stats);
    const size_t first = Draw(canvas, 1200, 400, {0, 1}).size();
    const auto bars = canvas.GetLeaderRects()[0];
    // A pass without a change repaints the kept bars even for a new size.
    const auto& calls = Draw(canvas, 600, 200, {0}, false);
    EXPECT_EQ(calls.size(), first);
    ASSERT_EQ(canvas.GetLeaderRects()[0].size(), bars.size());
    EXPECT_FLOAT_EQ(canvas.GetLeaderRects()[0][0].width, bars[0].width);
}

TEST_F(LeadersCanvas, WithoutSeriesItDrawsNothingOfItsOwn) {
    Seat({Brask::COLOR_RED});
    Leaders canvas(nullptr);
    const auto& calls = Draw(canvas, 1200, 400, {0});
    for (const auto& call : calls)
        for (const auto& command : call.path)
            for (float value : command.args)
                EXPECT_TRUE(std::isfinite(value));
    EXPECT_TRUE(canvas.GetAvatars().empty());
}

} // namespace
