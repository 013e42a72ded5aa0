// The spectator window's round picker drawn for real (OpenGL through Mesa
// under SDL's offscreen driver) in windows of the shapes testers played in,
// as the program draws them: the round numbers and the chosen round are
// read off the frame before and after the glider is dragged. Saved beside
// the test program as spectator_rounds_<shape>_<language>[_dragged].png.
#include "WindowsWorld.h"

#include "BraskOptions.h"
#include "BraskRenderer.h"
#include "QORUISlideBar.h"
#include "ScenePixels.h"
#include "SessionRecord.h"
#include "VURNGameEventsCivil.h"
#include "VURNRoundsSlider.h"
#include "VURNShowSpectaterWindowHelper.h"
#include "VURNSpectatorWindow.h"

#include <bgfx/bgfx.h>

#include <string>
#include <tuple>

using Brask::Ptr;

namespace {

// The size of the window in pixels, one half of the test's parameter.
struct WindowShape {
    int width, height;
};

const CIwColour kRoundsClear(0, 0, 0, 255);
// The events in RunningGame and the label count in ExpectRoundsShown both follow from this number.
// The drag to round 4 needs it to be at least 4.
constexpr int kWatchedRounds = 6;

// Each case pairs a window shape with a language. A check has two stages: DrawAndSave renders the
// current state, then ExpectRoundsShown compares the slider's own values with the pixels of that
// frame.
class SpectatorRounds : public WindowsTest::World,
                        public ::testing::WithParamInterface<std::tuple<WindowShape, const char*>> {
protected:
    void SetUp() override {
        shape = std::get<0>(GetParam());
        frame.Open(shape.width, shape.height);
        // A fatal failure inside Open returns only from Open, so SetUp has to ask for it and stop
        // before building a world and renderer without a frame to draw in.
        if (HasFatalFailure())
            return;
        WindowsTest::World::SetUp();
        // The surface takes the shape's size before the renderer starts, so the renderer begins
        // with the size the frame was opened at.
        UseSurface(shape.width, shape.height);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->ChangeLanguage(std::get<1>(GetParam()));
        game->GetOptions()->SetLanguage(std::get<1>(GetParam()), false);
    }
    // This undoes SetUp in reverse: the renderer is released while the world and the GL frame it
    // was started in still exist, and the frame closes last.
    void TearDown() override {
        game->SetOptions(nullptr);
        renderer = nullptr;
        WindowsTest::World::TearDown();
        frame.Close();
    }

    // A running two-player game whose events begin six rounds.
    static Ptr<Brask::ConfigMapping> RunningGame() {
        // The mapping gets a Ptr of its own, because the one returned by the loader ends with this
        // statement.
        Ptr<Brask::ConfigMapping> answer(&Brask::Config::LoadFromYamlString(
                                              "{sessionID: 9, sessionName: Evening League, seed: 3, state: 1,"
                                              " users: [{userID: 11, login: ann, color: red},"
                                              "         {userID: 12, login: bob, color: blue}],"
                                              " slots: [{name: a, user_id: 11}, {name: b, user_id: 12}],"
                                              " settings: {speed: liveStandard}}")
                                              ->AsMapping());
        answer->Set("firstEventId", 0);
        Ptr<Brask::ConfigSequence> list(new Brask::ConfigSequence());
        // Each seat's end of turn; the last round has only begun.
        for (int turn = 0; turn < 2 * (kWatchedRounds - 1); ++turn) {
            // With two seats and six rounds this runs 2 x 5 = 10 times, closing five rounds and
            // leaving the sixth open.
            VURN::EventEndTurn end;
            const Brask::String bytes = QORTest::SessionRecord(end);
            // The length is passed along because a record is binary and may hold zero bytes, at
            // which a plain C string would end.
            list->Add(Brask::ConfigScalar::MakeString(bytes.c_str(), bytes.getLength()));
        }
        answer->Add("events", list.get());
        return answer;
    }

    // An empty moment gives the name of the first picture, such as
    // spectator_rounds_1280x800_EN.png.
    std::string Name(const char* moment) const {
        return "spectator_rounds_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_" +
               std::get<1>(GetParam()) + moment + ".png";
    }
    void DrawAndSave(const char* moment) {
        Frames(40);
        ScenePixels::DrawWindow(*game, *renderer, kRoundsClear, shape.width, shape.height);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + Name(moment), shape.width, shape.height,
                                   true);
    }
    // The world box of a label's letters.
    static void TextBox(QOR::UITextArea& area, CIwFVec2& from, CIwFVec2& to) {
        // The letters are taken to stand centred in their label. In a label 100 wide, text 40 wide
        // runs from 30 to 70. Text wider than the label gives a box that reaches out on both
        // sides.
        QOR::BMLabel& label = *area.GetTextLabel();
        const float w = label.GetWidth(), h = label.GetHeight();
        const float tw = label.GetTextWidth(), th = label.GetTextHeight();
        from = label.GetWorldPosCenter2(CIwFVec2((w - tw) / 2, (h - th) / 2));
        to = label.GetWorldPosCenter2(CIwFVec2((w + tw) / 2, (h + th) / 2));
    }
    // How many of the frame's pixels in the label's letters are near its
    // ink: none when something is drawn over it.
    int InkPixels(QOR::UITextArea& area) {
        CIwFVec2 from, to;
        TextBox(area, from, to);
        const CIwColour ink = area.GetTextColor();
        int count = 0;
        // Half a frame pixel in world units, with 2048 units across the window: 0.8 at 1280
        // pixels, 1.024 at 1000. Thin strokes are not stepped over, but a pixel can be met several
        // times, so the result counts samples.
        const float step = 2048.0f / float(shape.width) / 2;
        for (float y = from.y; y < to.y; y += step)
            for (float x = from.x; x < to.x; x += step) {
                const ScenePixels::Pixel p = ScenePixels::AtWindow(*game, x, y, shape.height);
                // The three channel differences are summed, unlike a limit for each channel:
                // against black ink 20, 20, 19 counts with 59, and 20, 20, 20 does not.
                count += std::abs(p[0] - ink.r) + std::abs(p[1] - ink.g) + std::abs(p[2] - ink.b) < 60;
            }
        return count;
    }
    // Every round number drawn where the window shows it, above the
    // players' panel, and the chosen one black.
    void ExpectRoundsShown(VURN::SpectatorWindow& window, int chosen) {
        VURN::RoundsSlider& slider = *window.GetSlider();
        // The loop below indexes the labels by round, so a wrong count has to end the helper here.
        ASSERT_EQ(size_t(kWatchedRounds), slider.GetLabels().size());
        EXPECT_EQ(chosen, slider.GetCurrentValue());
        const float panelTop = window.GetSlotsBackground()->GetWorldPosCenter2(CIwFVec2(0, 0)).y;
        const CIwFVec2 windowFrom = window.GetPanel()->GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 windowTo = window.GetPanel()->GetWorldPosCenter2(
            CIwFVec2(window.GetPanel()->GetWidth(), window.GetPanel()->GetHeight()));
        for (int round = 1; round <= kWatchedRounds; ++round) {
            SCOPED_TRACE(round);
            QOR::UITextArea& label = *slider.GetLabels()[size_t(round - 1)];
            EXPECT_EQ(std::to_string(round), label.GetText().c_str());
            CIwFVec2 from, to;
            TextBox(label, from, to);
            // World y grows downwards, so a smaller y is higher on the screen.
            EXPECT_LE(to.y, panelTop) << "the number ends above the players' panel";
            EXPECT_TRUE(from.x >= windowFrom.x && to.x <= windowTo.x && from.y >= windowFrom.y && to.y <= windowTo.y)
                << "inside the window";
            EXPECT_GT(InkPixels(label), 3) << "drawn, not covered";
            // This works both ways: the chosen number must be black and every other number must
            // not be, so a slider that leaves the old round black after a drag fails.
            EXPECT_EQ(round == chosen, label.GetTextColor() == CIwColour(0, 0, 0, 255)) << "black: the chosen one";
        }
    }

    WindowShape shape{};
    ImageFixtures::GLOffscreen frame;
    Ptr<Brask::Renderer> renderer;
};

TEST_P(SpectatorRounds, TheNumbersAndTheChosenRoundShowBeforeAndAfterTheGliderIsDragged) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::ShowSpectatorWindowHelper helper;
    // A window just opened stands at round 1, although the game has reached round 6.
    Ptr<VURN::SpectatorWindow> window = helper.CreateAndShowSpectateWindow(RunningGame());
    ASSERT_TRUE(window);
    DrawAndSave("");
    ExpectRoundsShown(*window, 1);

    // The glider dragged to round 4, as a watcher does.
    QOR::UISlideBar* bar = window->GetSlider()->GetSlideBar();
    const CIwFVec2 from = CentreOf(*bar->GetGlider());
    // The bar turns the value 4 into a place along itself, which is then moved into world units.
    // Keeping the glider's own y makes the drag purely level.
    const float to = bar->GetWorldPos2(CIwFVec2(bar->GetPosFromValue(4), 0)).x;
    Drag(from.x, from.y, to, from.y);
    // The ink is read off the frame, so the moved slider has to be drawn again before its second
    // check.
    DrawAndSave("_dragged");
    ExpectRoundsShown(*window, 4);
}

// Two shapes and two languages give four cases.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SpectatorRounds,
    ::testing::Combine(::testing::Values(WindowShape{1280, 800}, WindowShape{1000, 700}), ::testing::Values("EN", "DE")),
    [](const ::testing::TestParamInfo<std::tuple<WindowShape, const char*>>& info) {
        const WindowShape shape = std::get<0>(info.param);
        // Names come out like 1280x800EN. GoogleTest takes only letters, digits and underscores
        // here, and each name must be unique.
        return std::to_string(shape.width) + "x" + std::to_string(shape.height) + std::get<1>(info.param);
    });

} // namespace
