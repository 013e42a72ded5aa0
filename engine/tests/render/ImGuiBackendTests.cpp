// The developer-window back end: frame input (display scale, time step,
// taps between frames, wheel, keys) and the drawing of ImGui's lists on the
// renderer (the vertex limit, clipped commands, the restored state).
#include "RenderFixture.h"
#include "imgui_impl_qor.h"

#include <imgui.h>

#include <gtest/gtest.h>

#include "s3eKeyboard.h"
#include "s3ePointer.h"

using namespace Brask;

namespace {

// Each test drives the back end's free functions against a live ImGui context and the fixture's
// renderer on the no-op device. Input tests send pointer and key events, begin a frame from a
// hand-made frame input and read the result out of ImGuiIO. Drawing tests first run an empty
// frame, then pass hand-built lists to the back end after the renderer's Begin and count the
// vertices that come out of present(). The context and the renderer pointer are global to the back
// end, so SetUp installs both and TearDown removes them around every test.
class ImGuiBackend : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        startNoop();
        ImGui_QOR_Init(false);
        ImGui_QOR_SetRenderer(renderer.get());
    }
    void TearDown() override {
        // The back end was given a raw pointer, so it is dropped before the base class tears the
        // fixture down.
        ImGui_QOR_SetRenderer(nullptr);
        ImGui_QOR_Shutdown();
        RenderTest::TearDown();
    }
    // A frame of a 2048 x 1536 surface at 320 DPI unless said otherwise.
    ImGui_QOR_FrameInput frame(float now) {
        ImGui_QOR_FrameInput in;
        in.surfaceWidth = 2048;
        in.surfaceHeight = 1536;
        // The expected scale is 2 at this density, so the surface is 1024 x 768 in ImGui units.
        in.dpi = 320;
        in.nowSeconds = now;
        return in;
    }
    void endFrame() { ImGui::EndFrame(); }
    static void press(int button, int pressed, int y = 0) {
        s3ePointerEvent e{button, pressed, 0, y, 0};
        ImGui_QOR_PointerButtonEventCallback(&e, nullptr);
    }
    static void key(int code, int pressed) {
        s3eKeyboardEvent e{code, pressed};
        ImGui_QOR_KeyCallback(&e, nullptr);
    }
    // Vertices the renderer wrote in the presented frame.
    size_t drawnVertices() {
        // The sum is per draw, not per buffer: two draws from the same three vertices count as 6.
        // Since present() ends the frame, each count needs a Begin of its own.
        size_t total = 0;
        for (const auto& d : present())
            total += verticesOf(d).size();
        return total;
    }
};

// A list of `vertices` vertices and one triangle per command clip.
struct TestList {
    // The shared data belongs to the current ImGui context, so a list can be built only between
    // Init and Shutdown.
    TestList(int vertices, std::initializer_list<ImVec4> clips) : list(ImGui::GetDrawListSharedData()) {
        list.VtxBuffer.resize(vertices);
        for (int i = 0; i < vertices; ++i)
            list.VtxBuffer[i] = ImDrawVert{ImVec2(float(i % 100), float(i / 100)), ImVec2(0, 0), 0xFFFFFFFFu};
        for (const ImVec4& clip : clips) {
            ImDrawCmd cmd;
            cmd.ClipRect = clip;
            cmd.ElemCount = 3;
            cmd.TextureId = nullptr;
            list.CmdBuffer.push_back(cmd);
            // The size is read before the push, so every command gets the indices 0, 1, 2,
            // whatever its place in the list. A list therefore needs at least three vertices.
            for (int i = 0; i < 3; ++i)
                list.IdxBuffer.push_back(ImDrawIdx(list.IdxBuffer.Size % 3));
        }
    }
    ImDrawList list;
};

// The result borrows the vector's storage and the lists in it: both must outlive the draw call,
// and the vector must not grow meanwhile. The other members stay as constructed.
ImDrawData dataOf(std::vector<ImDrawList*>& lists) {
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists.data();
    data.CmdListsCount = int(lists.size());
    return data;
}

} // namespace

TEST_F(ImGuiBackend, DisplayIsMeasuredInSixtiethsOfAnInchAndTheFirstStepIsASixtieth) {
    ImGui_QOR_FrameInput in = frame(5.0f);
    in.pointerX = 200;
    in.pointerY = 100;
    ImGui_QOR_NewFrameFrom(in);
    ImGuiIO& io = ImGui::GetIO();
    EXPECT_FLOAT_EQ(1024, io.DisplaySize.x);
    EXPECT_FLOAT_EQ(768, io.DisplaySize.y);
    EXPECT_FLOAT_EQ(2, io.DisplayFramebufferScale.x);
    EXPECT_FLOAT_EQ(100, io.MousePos.x);
    EXPECT_FLOAT_EQ(50, io.MousePos.y);
    EXPECT_FLOAT_EQ(1.0f / 60.0f, io.DeltaTime) << "the first frame";
    endFrame();
    // The step is now the difference of the two clock values, 5.25 - 5.0; the first frame had no
    // earlier value to subtract.
    ImGui_QOR_NewFrameFrom(frame(5.25f));
    EXPECT_NEAR(0.25f, io.DeltaTime, 1e-5);
    endFrame();
}

TEST_F(ImGuiBackend, PointerAndKeyEventsBetweenFrames) {
    ImGuiIO& io = ImGui::GetIO();
    press(0, 1);
    press(0, 0); // a quick tap: pressed and released before the next frame
    // Button 4 carries the wheel, with its travel in y: 120 becomes -0.12, a thousandth with the
    // sign turned.
    press(4, 1, 120);
    ImGui_QOR_NewFrameFrom(frame(1));
    EXPECT_TRUE(io.MouseDown[0]) << "the tap is one frame of the button held";
    EXPECT_FLOAT_EQ(-0.12f, io.MouseWheel);
    endFrame();
    ImGui_QOR_NewFrameFrom(frame(2));
    EXPECT_FALSE(io.MouseDown[0]);
    EXPECT_FLOAT_EQ(0, io.MouseWheel) << "the wheel is used once";
    endFrame();

    // Key events show in ImGuiIO at once, so no frame is begun between a callback and its check.
    key(5, 1);   // Shift
    key(102, 0); // right Shift released
    EXPECT_FALSE(io.KeyShift) << "either Shift key's release clears the flag";
    key(23, 1);
    EXPECT_TRUE(io.KeysDown[23]);
    key(23, 0);
    EXPECT_FALSE(io.KeysDown[23]);
    key(100, 1);
    EXPECT_TRUE(io.KeyCtrl);
    EXPECT_EQ(23, io.KeyMap[ImGuiKey_A]);
    EXPECT_EQ(4, io.KeyMap[ImGuiKey_Enter]);
}

TEST_F(ImGuiBackend, ListsBeyondTheVertexLimitEndTheFrame) {
    ImGui_QOR_NewFrameFrom(frame(1));
    endFrame();
    const ImVec4 all(0, 0, 1024, 768);
    const struct {
        // The limit is inclusive and holds for each list by itself: a full list followed by 10
        // more vertices is drawn whole. In the last case the list before the oversized one stays
        // drawn.
        int first, second;
        size_t drawn;
    } cases[] = {
        {kImGuiQORMaxVertices, 10, size_t(kImGuiQORMaxVertices) + 10},
        {kImGuiQORMaxVertices + 1, 10, 0}, // nor any list after it
        {10, kImGuiQORMaxVertices + 1, 10},
    };
    for (const auto& c : cases) {
        TestList a(c.first, {all}), b(c.second, {all});
        std::vector<ImDrawList*> lists{&a.list, &b.list};
        ImDrawData data = dataOf(lists);
        renderer->Begin(nullptr);
        ImGui_QOR_RenderDrawLists(&data);
        EXPECT_EQ(c.drawn, drawnVertices()) << c.first << " then " << c.second;
    }
}

TEST_F(ImGuiBackend, AClippedAwayCommandStillAdvancesTheIndices) {
    ImGui_QOR_NewFrameFrom(frame(1));
    endFrame();
    // The second command is outside the display; the third must still take
    // its own indices (6..8), which name vertices 0..2 here.
    TestList a(3, {ImVec4(0, 0, 1024, 768), ImVec4(2000, 2000, 2100, 2100), ImVec4(0, 0, 1024, 768)});
    std::vector<ImDrawList*> lists{&a.list};
    ImDrawData data = dataOf(lists);
    renderer->Begin(nullptr);
    const RenderState before = renderer->currentState;
    const uint16_t view = renderer->GetView();
    ImGui_QOR_RenderDrawLists(&data);
    EXPECT_EQ(view, renderer->GetView()) << "the game's view is current again";
    EXPECT_EQ(before.blendMode, renderer->currentState.blendMode);
    EXPECT_EQ(before.clipEnabled, renderer->currentState.clipEnabled);
    EXPECT_EQ(6u, drawnVertices()) << "two visible commands of the three-vertex list";
}

TEST_F(ImGuiBackend, NothingHappensWithoutAContextOrRenderer) {
    ImGui_QOR_Shutdown();
    EXPECT_FALSE(ImGui_QOR_WantCaptureMouse(10, 10));
    EXPECT_FALSE(ImGui_QOR_CreateDeviceObjects());
    key(23, 1); // no context: ignored
    // The context must exist again before the frame and the list below, and for the Shutdown in
    // TearDown.
    ImGui_QOR_Init(false);
    ImGui_QOR_SetRenderer(nullptr);
    ImGui_QOR_NewFrameFrom(frame(1));
    endFrame();
    TestList a(3, {ImVec4(0, 0, 1024, 768)});
    std::vector<ImDrawList*> lists{&a.list};
    ImDrawData data = dataOf(lists);
    renderer->Begin(nullptr);
    ImGui_QOR_RenderDrawLists(&data);
    EXPECT_EQ(0u, drawnVertices());
    ImGui_QOR_SetRenderer(renderer.get());
}

TEST_F(ImGuiBackend, ATouchOnAWindowIsCaptured) {
    ImGui_QOR_NewFrameFrom(frame(1));
    ImGui::SetNextWindowPos(ImVec2(10, 10));
    ImGui::SetNextWindowSize(ImVec2(100, 50));
    ImGui::Begin("console");
    ImGui::End();
    ImGui::Render();
    // ImGui finds the hovered window from the windows of earlier frames, so the window is
    // submitted once before the frame that is tested.
    ImGui_QOR_NewFrameFrom(frame(2));
    ImGui::SetNextWindowPos(ImVec2(10, 10));
    ImGui::SetNextWindowSize(ImVec2(100, 50));
    ImGui::Begin("console");
    ImGui::End();
    ImGui::Render();
    // The order of these three calls matters: the same point is refused before the touch on the
    // window and captured after it. The window covers (10, 10) to (110, 60) in ImGui units.
    EXPECT_FALSE(ImGui_QOR_WantCaptureMouse(1000, 1000)) << "(500, 500) in ImGui units is off the window";
    EXPECT_TRUE(ImGui_QOR_WantCaptureMouse(100, 60)) << "(50, 30) in ImGui units is on the window";
    EXPECT_TRUE(ImGui_QOR_WantCaptureMouse(1000, 1000)) << "once ImGui wants the mouse it keeps it";
}
