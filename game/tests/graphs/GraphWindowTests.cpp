// The graph window over a four-seat game: its layout on a 1536-high
// screen, the stack of chosen graphs, the order in which players are
// drawn, the close button, and a window without series; driven by taps and
// drags through the gesture engine.
#include "GraphWindowWorld.h"

#include "nanovg_backend.h"

#include <algorithm>
#include <cmath>

using namespace GraphTest;
using GraphTest::GraphWindowWorld;

namespace {

// Each test gets a new fixture and so a new world with the default choice of graphs. TypeBox,
// PlayerBox and Shown dereference world.window, so Open has to run before them.
class GraphWindow : public ::testing::Test {
protected:
    GraphWindowWorld world;

    static Brask::Texture* Picture(const std::string& name) { return GraphWindowWorld::Picture(name); }
    // Five rounds here are what HasRoundNumbers counts on; changing one means changing the other.
    VURN::GraphStatsArea& Open() { return world.OpenWindow(world.Series(5)); }
    // The graph-type box of the order food, resources, science, strength,
    // culture, leaders.
    QOR::UICheckBox& TypeBox(int order) { return *world.window->GetGraphTypeBoxes()[size_t(order)]; }
    VURN::GraphPlayerCheckbox& PlayerBox(int seat) { return *world.window->GetPlayerBoxes()[size_t(seat)]; }
    // Draws the canvas once: whether it wrote the round numbers 1 to 5
    // under its bottom edge (the surface is the virtual screen).
    static bool HasRoundNumbers(VURN::GraphStatsCanvas& canvas) {
        // Marks the canvas changed first, so that the pass does not depend on what earlier frames
        // drew. DrawContent is called directly, which lets a test examine a hidden canvas too.
        canvas.CanvasIsChanged(true);
        canvas.DrawContent(QOR::Component::DrawParams{});
        int found = 0;
        // Counts texts by position and does not compare their wording. For a canvas at y 59 with
        // height 686, only texts lower than 745 count.
        for (const auto& call : nvgLastFrameCalls(canvas.GetContext()))
            if (call.kind == NVGrecordedCall::Text && call.y > canvas.GetY() + canvas.GetHeight())
                ++found;
        return found == 5;
    }
    // Follows the window's canvas order, not the order of taps. The pointers are borrowed from the
    // window and must not outlive it.
    std::vector<VURN::GraphStatsCanvas*> Shown() {
        std::vector<VURN::GraphStatsCanvas*> shown;
        for (const auto& canvas : world.window->GetCanvases())
            if (canvas->IsVisible())
                shown.push_back(canvas.get());
        return shown;
    }
};

// These positions index both the graph-type boxes and the canvases, since the two lists share one
// order.
constexpr int kCulture = 4, kLeaders = 5;

TEST_F(GraphWindow, OpensWithCultureAboveTheTimelineAndEveryPlayerChecked) {
    VURN::GraphStatsArea& window = Open();
    ASSERT_FLOAT_EQ(window.GetRootArea()->GetHeight(), 1536);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], window.GetCanvases()[kCulture].get());
    EXPECT_EQ(shown[1], window.GetCanvases()[kLeaders].get());
    // The expected numbers fit 150 units kept free plus a gap of 15 between graphs: (1536 - 150 -
    // 15) / 2 is 685.5, rounded up to 686. The second top is then 59 + 686 + 15 = 760.
    const float tops[] = {59, 760};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(shown[i]->GetX(), 150);
        EXPECT_FLOAT_EQ(shown[i]->GetY(), tops[i]);
        EXPECT_FLOAT_EQ(shown[i]->GetWidth(), 1570);
        EXPECT_FLOAT_EQ(shown[i]->GetHeight(), 686);
    }
    EXPECT_EQ(window.GetPlayersToDraw(), (std::vector<int>{0, 1, 2, 3}));
    for (const auto& box : window.GetPlayerBoxes())
        EXPECT_TRUE(box->IsChecked());
    // Checked boxes are opaque and unchecked ones dimmed to alpha 178; at opening only orders 4
    // and 5 are checked.
    for (int order = 0; order < 6; ++order)
        EXPECT_EQ(TypeBox(order).GetColor().a, order >= kCulture ? 255 : 178) << order;
    // Only the lowest graph carries the round numbers; the player column
    // stands right of the graphs.
    EXPECT_FALSE(HasRoundNumbers(*shown[0]));
    EXPECT_TRUE(HasRoundNumbers(*shown[1]));
    // The graphs end at 150 + 1570 = 1720, which is where the player column may begin.
    EXPECT_GE(PlayerBox(0).GetX(), 1720);
    EXPECT_EQ(world.analytics.events, (std::vector<std::string>{"ST"}));
}

TEST_F(GraphWindow, StacksTheCheckedTypesInTheirOrder) {
    Open();
    // The cases build on each other in one window. The first unchecks the timeline and leaves
    // culture alone; the second checks the timeline again and adds the other four, so swapping
    // them would break both expectations.
    struct Case {
        std::vector<int> taps; // graph-type boxes tapped, in order
        std::vector<int> shown;
        float height;
    } cases[] = {
        {{kLeaders}, {kCulture}, 1386},
        {{kLeaders, 0, 1, 2, 3}, {0, 1, 2, 3, kCulture, kLeaders}, std::ceil((1536.0f - 225) / 6)},
    };
    for (const Case& c : cases) {
        for (int order : c.taps)
            world.Tap(TypeBox(order));
        const auto shown = Shown();
        ASSERT_EQ(shown.size(), c.shown.size());
        float top = 59;
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& graphs = world.window->GetCanvases();
            // Canvases lie in the order food, resources, science, strength, culture, leaders.
            EXPECT_EQ(shown[i], graphs[size_t(c.shown[i])].get());
            EXPECT_FLOAT_EQ(shown[i]->GetY(), top) << i;
            EXPECT_FLOAT_EQ(shown[i]->GetHeight(), c.height) << i;
            // With six graphs the height is 1311 / 6 = 218.5, rounded up to 219, so each top lies
            // 234 below the last: 59, 293, 527 and so on to 1229.
            top += c.height + 15;
        }
    }
}

TEST_F(GraphWindow, EveryTypeUncheckedHidesEveryCanvas) {
    Open();
    // Culture and the timeline start checked, so one tap on each leaves nothing chosen.
    world.Tap(TypeBox(kCulture));
    world.Tap(TypeBox(kLeaders));
    EXPECT_TRUE(Shown().empty());
    for (int order = 0; order < 6; ++order)
        EXPECT_EQ(TypeBox(order).GetColor().a, 178) << order;
    // Checking one again marks it the lowest graph, and only it.
    world.Tap(TypeBox(2));
    // The science graph alone takes the full height, 1536 - 150 = 1386.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_FLOAT_EQ(Shown()[0]->GetHeight(), 1386);
    EXPECT_TRUE(HasRoundNumbers(*Shown()[0]));
    // The timeline was the lowest graph at opening, so this catches a lowest mark left behind on a
    // canvas that has since been hidden.
    for (int order : {kCulture, kLeaders})
        EXPECT_FALSE(HasRoundNumbers(*world.window->GetCanvases()[size_t(order)])) << order;
}

TEST_F(GraphWindow, APlayerCheckedAgainIsDrawnLast) {
    Open();
    // The steps run on from one another, starting at {0, 1, 2, 3}. Unchecking takes a seat out and
    // keeps the order of the rest; checking appends it. Two taps on seat 2 thus give {0, 1, 3} and
    // then {0, 1, 3, 2}.
    struct Step {
        int seat;
        std::vector<int> drawn;
    } steps[] = {
        {2, {0, 1, 3}}, {2, {0, 1, 3, 2}}, {1, {0, 3, 2}}, {1, {0, 3, 2, 1}},
        {0, {3, 2, 1}}, {3, {2, 1}},       {2, {1}},       {1, {}},
    };
    for (const Step& step : steps) {
        world.Tap(PlayerBox(step.seat));
        EXPECT_EQ(world.window->GetPlayersToDraw(), step.drawn) << "after seat " << step.seat;
        EXPECT_EQ(Shown().size(), 2u) << "the graphs stay with no player";
        // Every tap has to mark the visible canvases as changed, including the last one, which
        // empties the list of players.
        for (VURN::GraphStatsCanvas* canvas : Shown())
            EXPECT_TRUE(canvas->IsCanvasChanged());
    }
    // Seat 2 was tapped three times, so it ends unchecked and dimmed.
    EXPECT_FALSE(PlayerBox(2).IsChecked());
    EXPECT_FLOAT_EQ(PlayerBox(2).GetRootArea()->GetColor().a, 178);
}

TEST_F(GraphWindow, AReleaseBesideAPlayerBoxChangesNothing) {
    Open();
    VURN::GraphPlayerCheckbox& box = PlayerBox(1);
    const CIwFVec2 centre = box.GetWorldPosOfCenter2();
    // The press lands on the box and the release 400 units below its centre, which must not count
    // as a tap.
    world.Drag(centre, CIwFVec2(centre.x, centre.y + 400));
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(world.window->GetPlayersToDraw(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(GraphWindow, CloseRemovesTheWindowAndStartsTheGameSceneAgain) {
    VURN::GraphStatsArea& window = Open();
    EXPECT_TRUE(world.OnStack(&window));
    EXPECT_TRUE(world.scene->IsStopped());
    // Drops the event of the opening, so that the comparison below sees only what closing records.
    world.analytics.events.clear();
    world.Tap(*window.GetCloseButton());
    EXPECT_EQ(world.analytics.events, (std::vector<std::string>{"STX"}));
    EXPECT_FALSE(world.OnStack(&window));
    EXPECT_FALSE(world.scene->IsStopped());
    EXPECT_FALSE(window.GetRootArea()->IsVisible());
}

TEST_F(GraphWindow, ReopeningKeepsTheChoiceOfGraphsAndPlayers) {
    VURN::GraphStatsArea& window = Open();
    world.Tap(TypeBox(0));
    world.Tap(PlayerBox(0));
    world.Tap(*window.GetCloseButton());
    // Kept to compare by address after reopening: the same frame object shows that the second Open
    // reused the layout instead of building another.
    const QOR::Area* frame = window.GetFrame();
    world.Reopen();
    EXPECT_EQ(window.GetFrame(), frame) << "built once";
    EXPECT_TRUE(window.GetRootArea()->IsVisible());
    // The two default graphs plus food, which was checked before closing.
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(window.GetPlayersToDraw(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(PlayerBox(0).IsChecked());
    EXPECT_EQ(world.analytics.events, (std::vector<std::string>{"ST", "STX", "ST"}));
}

TEST_F(GraphWindow, WhenTheSceneToResumeIsGoneClosingStartsTheSceneBelow) {
    Brask::Ptr<QOR::Scene> other(new QOR::Scene());
    // Added before the window opens, so it lies beneath the window and its removal shifts the
    // window's position.
    world.game->AddScene(other.get());
    VURN::GraphStatsArea& window = Open();
    // The remembered scene goes away while the window is open.
    window.SetActive(true, other.get());
    world.game->RemoveScene(other.get(), false);
    other = nullptr;
    // Read only after the removal, because the index taken earlier would be out of date. The check
    // that follows keeps position - 1 from wrapping round, as the type is unsigned.
    const unsigned position = world.game->GetSceneId(&window);
    ASSERT_GT(position, 0u);
    Brask::BaseScene* below = world.game->GetScene(position - 1);
    // Stopped by hand, so that finding it running after the close proves that closing started it.
    below->Stop();
    world.Tap(*window.GetCloseButton());
    EXPECT_FALSE(world.OnStack(&window));
    EXPECT_FALSE(below->IsStopped());
}

TEST_F(GraphWindow, PlayerNamesComeEscapedAndOnlyForSeatsOfTheGame) {
    // Set before opening, so the name is already in place when the window makes its boxes and
    // labels.
    world.players[2]->SetName("<b>Bold</b>");
    VURN::GraphStatsArea& window = Open();
    // Besides two real seats, the cases try one below the range, the first one past it (4, as
    // seats run from 0 to 3) and one far beyond.
    struct Case {
        int seat;
        const char* name;
    } cases[] = {{0, "Seat0"}, {2, "&lt;b&gt;Bold&lt;/b&gt;"}, {-1, ""}, {4, ""}, {100, ""}};
    for (const Case& c : cases)
        EXPECT_STREQ(window.GetCheckBoxPlayerName(c.seat).c_str(), c.name) << c.seat;
    EXPECT_STREQ(PlayerBox(2).GetNameLabel()->GetText(), "&lt;b&gt;Bold&lt;/b&gt;");
}

TEST_F(GraphWindow, PlayerBoxesDressInTheirSeatsColour) {
    Open();
    // Same order as the colours GraphWindowWorld gives its seats.
    const char* colours[] = {"red", "blue", "green", "yellow"};
    for (int seat = 0; seat < 4; ++seat) {
        VURN::GraphPlayerCheckbox& box = PlayerBox(seat);
        const std::string colour = colours[seat];
        // The colour index counts from one: seat 0, red, has 1 and seat 3, yellow, has 4.
        EXPECT_EQ(box.colourIndex, seat + 1);
        EXPECT_TRUE(box.avatarName.isEmpty()) << "no leader yet";
        // Textures are compared by address, which relies on the resource manager handing out one
        // object per picture name.
        EXPECT_EQ(box.GetFrameArea()->GetTexture(), Picture("avatars/frame_" + colour + ".png"));
        EXPECT_EQ(box.GetFrameBottomArea()->GetTexture(), Picture("avatars/frame_" + colour + "_bottom.png"));
        EXPECT_EQ(box.GetNamePlateArea()->GetTexture(), Picture("avatars/name_" + colour + ".png"));
        EXPECT_EQ(box.GetAvatarArea()->GetTexture(), Picture("avatars/void_avatar.png"));
        EXPECT_EQ(box.GetCheckMarkArea()->GetTexture(),
                  Picture("GameScene/statsGraph/icons/vurn_graphs_icon_check_ok.png"));
    }
}

// A seat with a picture of its own (a profile's, a computer's) shows it in
// its box, as its avatar does on the board, not the empty silhouette.
TEST_F(GraphWindow, APlayerBoxShowsTheSeatsOwnPicture) {
    // Given before the window opens; seat 0 keeps none and serves as the contrast below.
    world.players[1]->SetAvatar("avatars/ai/aif2.png");
    Open();
    EXPECT_EQ(PlayerBox(1).GetAvatarArea()->GetTexture(), Picture("avatars/ai/aif2.png"));
    EXPECT_EQ(PlayerBox(0).GetAvatarArea()->GetTexture(), Picture("avatars/void_avatar.png")) << "none of its own";
}

// Uses a plain TEST with its own world, because the fixture's Open always supplies a series.
TEST(GraphWindowWithoutSeries, BuildsEmptyCanvasesAndABoxForEachOfFourSeats) {
    GraphWindowWorld world;
    VURN::GraphStatsArea& window = world.OpenWindow(nullptr);
    EXPECT_TRUE(window.IsBuilt());
    ASSERT_EQ(window.GetCanvases().size(), 6u);
    EXPECT_EQ(window.GetPlayerBoxes().size(), 4u);
    EXPECT_EQ(window.GetGraphTypeBoxes().size(), 6u);
    // Food is unchecked at opening, so this tap shows it beside the two default graphs, and the
    // loop below draws all three without data.
    world.Tap(*window.GetGraphTypeBoxes()[0]);
    EXPECT_TRUE(window.GetCanvases()[0]->IsVisible()) << "the food graph shows its axes";
    for (const auto& canvas : window.GetCanvases())
        if (canvas->IsVisible()) {
            canvas->DrawContent(QOR::Component::DrawParams{});
            EXPECT_FALSE(nvgLastFrameCalls(canvas->GetContext()).empty());
        }
    world.Tap(*window.GetCloseButton());
    EXPECT_FALSE(world.OnStack(&window));
}

// Without the graph font (and every other file) the window still builds
// and its graphs still lay out and draw their shapes.
TEST_F(GraphWindow, WithoutTheFontFileTheGraphsStillDraw) {
    ASSERT_EQ(s3eFileSetDrivePrefix("rom://", "/nonexistent-rom"), S3E_RESULT_SUCCESS);
    VURN::GraphStatsArea& window = Open();
    // Restored before the next assertions, so that a failure among them cannot leave the wrong
    // prefix in place.
    ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
    ASSERT_EQ(window.GetCanvases().size(), 6u);
    for (VURN::GraphStatsCanvas* canvas : Shown()) {
        canvas->DrawContent(QOR::Component::DrawParams{});
        EXPECT_FALSE(nvgLastFrameCalls(canvas->GetContext()).empty());
    }
}

} // namespace
