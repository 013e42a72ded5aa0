// Camera matrices, conversions and animated changes.
#include "BraskCamera2D.h"
#include "BraskCamera3D.h"
#include "BraskVirtualScreen.h"

#include <glm/gtc/type_ptr.hpp>

#include <gtest/gtest.h>

using namespace Brask;

namespace {

// Fixture that gives each test its own virtual screen: a 2048 by 1536 canvas fitted by width into
// a surface of the same size. One canvas unit is therefore one surface pixel, and a camera at
// scale 1 with no offset maps world coordinates to equal screen coordinates, which is what the
// expected numbers below rest on.
class CameraTest : public testing::Test {
protected:
    void SetUp() override {
        screen = new VirtualScreen();
        screen->setVirtualTransform(2048, 1536, VirtualScreen::FitWidth, VirtualScreen::OriginTopLeft);
        screen->update(2048, 1536, s3eScreenInsetsCallbackData{}, true);
    }
    int animationCount(AnimTimeline* timeline) { return timeline->getCount(); }
    // One game frame: timelines advance once per frame.
    template <class C> void frame(C& camera, float ms) {
        // The counter is static, so it belongs to no single camera, and it has to move before the
        // update. A test that frames two cameras in turn advances it twice.
        AnimTimeline::updateRunCount();
        camera.Update(ms);
    }
    // Holds the screen for the length of the test; the cameras are handed the raw pointer.
    Ptr<VirtualScreen> screen;
};

} // namespace

TEST_F(CameraTest, WorldAndScreenRoundTrip) {
    Ptr<Camera2D> camera = new Camera2D(screen.get());
    CIwFVec2 origin = camera->WorldToScreenCoords(CIwFVec3(0, 0, 0), false);
    EXPECT_NEAR(origin.x, 0, 1e-3);
    EXPECT_NEAR(origin.y, 0, 1e-3);
    // The last point lies left of the canvas on purpose: conversions must carry coordinates
    // outside the visible area without clamping them.
    const CIwFVec2 points[] = {{0, 0}, {100, 250}, {2047, 1535}, {-30, 900}};
    for (const CIwFVec2& p : points) {
        CIwFVec2 s = camera->WorldToScreenCoords(CIwFVec3(p.x, p.y, 0), false);
        CIwFVec2 w = camera->ScreenToWorldCoords(s.x, s.y, false);
        EXPECT_NEAR(w.x, p.x, 1e-2);
        EXPECT_NEAR(w.y, p.y, 1e-2);
    }
    // Conversions leave the camera dirty for the frame's own recomputation.
    EXPECT_TRUE(camera->IsDirty());
}

// The zoom is applied before the offset, so screen x = world x * scale - pos. World 50 gives 50 *
// 2 - 100 = 0, and back, (0 + 100) / 2 = 50. With the shift first, the same point would land at
// (50 - 100) * 2 = -100.
TEST_F(CameraTest, ZoomScalesAboutTheOriginThenShifts) {
    Ptr<Camera2D> camera = new Camera2D(screen.get());
    camera->scale = 2;
    camera->pos = CIwFVec2(100, 0);
    // The fields are assigned directly, outside an animation, so the test marks the camera dirty
    // itself before it converts.
    camera->SetDirty();
    CIwFVec2 s = camera->WorldToScreenCoords(CIwFVec3(50, 0, 0), false);
    EXPECT_NEAR(s.x, 0, 1e-3);
    CIwFVec2 w = camera->ScreenToWorldCoords(0, 0, false);
    EXPECT_NEAR(w.x, 50, 1e-3);
    // Surface pixels of the top-left corner on a 2048-pixel surface.
    CIwFVec2 px = camera->WorldToSurfaceCoords2(CIwFVec2(50, 0), false);
    EXPECT_NEAR(px.x, 0, 1e-2);
    EXPECT_NEAR(px.y, 0, 1e-2);
}

// A commit compares properties and animates those that differ, so changing only the scale gives
// one animation and none for the position. The second commit has no begin in its own frame and
// must not touch the running animation.
TEST_F(CameraTest, CommitAddsOnlyChangedPropertiesAndOnlyInTheFrameOfItsBegin) {
    Ptr<Camera2D> camera = new Camera2D(screen.get());
    camera->BeginAnimation();
    camera->scale = 2;
    camera->CommitAnimation();
    AnimTimeline* timeline = camera->GetTimeline();
    EXPECT_EQ(animationCount(timeline), 1);
    EXPECT_NE(timeline->GetAnimation(Camera2D::ANIM_SCALE), nullptr);
    EXPECT_EQ(timeline->GetAnimation(Camera2D::ANIM_POS), nullptr);
    EXPECT_TRUE(camera->IsAnimating());

    frame(*camera, 16);
    camera->scale = 3;
    camera->CommitAnimation(); // no begin in this frame
    // Still the default 0.2 s: an accepted commit would have lengthened it, as the next test shows
    // for two proper transactions.
    EXPECT_EQ(timeline->GetAnimation(Camera2D::ANIM_SCALE)->getAnimation()->getDuration(), 0.2f);
    EXPECT_EQ(camera->animationDepth, -2);

    // Half way through, the displayed zoom lies between the two values.
    camera->scale = 2;
    // 16 ms and 84 ms make 100 of the 200 ms. The commit names no easing, so only the range
    // between 1 and 2 is checked, not an exact middle.
    frame(*camera, 84);
    EXPECT_GT(camera->curScale, 1.0f);
    EXPECT_LT(camera->curScale, 2.0f);
    // Twenty frames of 50 ms are a full second, well past the end. The displayed value must then
    // equal the target exactly, not just come near it.
    for (int i = 0; i < 20; ++i)
        frame(*camera, 50);
    EXPECT_EQ(camera->curScale, 2.0f);
    EXPECT_FALSE(camera->IsAnimating());
}

// Two transactions on the same property share one animation, and the second is appended to the
// first: 0.2 s + 0.3 s = 0.5 s.
TEST_F(CameraTest, SecondCommitExtendsTheRunningAnimation) {
    Ptr<Camera2D> camera = new Camera2D(screen.get());
    camera->BeginAnimation();
    camera->pos = CIwFVec2(10, 0);
    camera->CommitAnimation(0.2f, ANIM_EASE_LINEAR, ANIM_EASE_LINEAR);
    camera->BeginAnimation();
    camera->pos = CIwFVec2(20, 0);
    camera->CommitAnimation(0.3f, ANIM_EASE_LINEAR, ANIM_EASE_LINEAR);
    AnimTimeline* timeline = camera->GetTimeline();
    EXPECT_EQ(animationCount(timeline), 1);
    Anim* anim = timeline->GetAnimation(Camera2D::ANIM_POS)->getAnimation();
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.5f);
    // Three key frames: the starting position and the two targets, 10 and 20.
    EXPECT_EQ(anim->getFrameCount(), 3);
}

// The inner commit only closes its own level. The change made inside is still picked up by the
// outer commit, so code that opens a transaction can call code that opens another without starting
// two animations.
TEST_F(CameraTest, NestedTransactionsCommitOnceAtTheOutermost) {
    Ptr<Camera2D> camera = new Camera2D(screen.get());
    camera->BeginAnimation();
    camera->BeginAnimation();
    camera->scale = 2;
    camera->CommitAnimation();
    EXPECT_EQ(animationCount(camera->GetTimeline()), 0);
    camera->CommitAnimation();
    EXPECT_EQ(animationCount(camera->GetTimeline()), 1);
}

TEST_F(CameraTest, OrbitCameraLooksAtTheBoardLikeTheFlatOne) {
    Ptr<Camera3D> camera = new Camera3D(screen.get());
    // The orbit camera starts aimed at the canvas middle: 2048 / 2 and 1536 / 2.
    EXPECT_EQ(camera->logical.center[0], 1024);
    EXPECT_EQ(camera->logical.center[1], 768);
    EXPECT_NEAR(camera->GetScale(CIwFVec3(1024, 768, 0), false), 1.0f, 1e-5);
    // At the camera's own position the distance is zero; the scale there is defined as 0 instead
    // of dividing by it.
    EXPECT_EQ(camera->GetScale(camera->GetCameraPosition(false), false), 0.0f);
    // Untilted, a screen point meets the board at the same world point as
    // the flat camera gives.
    const CIwFVec2 points[] = {{0, 0}, {1024, 768}, {300, 1200}};
    for (const CIwFVec2& p : points) {
        CIwFVec2 w = camera->ScreenToWorldCoords(p.x, p.y, false);
        // Half a unit is allowed here, far more than for the flat camera, because the point comes
        // from meeting a perspective ray with the board.
        EXPECT_NEAR(w.x, p.x, 0.5f);
        EXPECT_NEAR(w.y, p.y, 0.5f);
        CIwFVec2 back = camera->WorldToScreenCoords(CIwFVec3(w.x, w.y, 0), false);
        EXPECT_NEAR(back.x, p.x, 0.5f);
        EXPECT_NEAR(back.y, p.y, 0.5f);
    }
    // Both cameras share the base class, but the orbit camera must not pass for a flat one.
    EXPECT_TRUE(camera->Is(Camera::CLASS_NAME));
    EXPECT_FALSE(camera->Is(Camera2D::CLASS_NAME));
}

// Beginning with true stops what is running: the logical values take over the displayed ones and
// the animation goes away. Beginning with false leaves the logical values as they are.
TEST_F(CameraTest, OrbitRestartFreezesAtTheDisplayedValues) {
    Ptr<Camera3D> camera = new Camera3D(screen.get());
    camera->BeginAnimation(false);
    camera->logical.theta = 40;
    camera->CommitAnimation(1.0f, ANIM_EASE_LINEAR, ANIM_EASE_LINEAR);
    EXPECT_NE(camera->GetTimeline()->GetAnimation(Camera3D::ANIM_THETA), nullptr);
    EXPECT_EQ(camera->GetTimeline()->GetAnimation(Camera3D::ANIM_PHI), nullptr);
    frame(*camera, 16);
    // 16 ms and 484 ms are half of the one-second linear run, so the tilt shows a value between 0
    // and 40.
    frame(*camera, 484);
    const float shown = camera->current.theta;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 40);
    camera->BeginAnimation(true);
    EXPECT_EQ(camera->logical.theta, shown);
    EXPECT_FALSE(camera->IsAnimating());
    // Closes the transaction with nothing changed, so no animation starts and another half second
    // must leave the tilt where it was frozen.
    camera->CommitAnimation();
    frame(*camera, 500);
    EXPECT_EQ(camera->current.theta, shown);
}

// An orbit camera at rest has nothing to update; each change through its own
// calls tells its owner and keeps it updated until the change is shown.
TEST_F(CameraTest, OrbitCameraAtRestWakesItsOwnerOnEveryChange) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*change)(Camera3D&);
    };
    const Case cases[] = {
        {"dirty", [](Camera3D& c) { c.SetDirty(); }},
        {"animated tilt",
         [](Camera3D& c) {
             // 0.1 s takes about seven frames of 16 ms, so this case stays awake for several
             // frames.
             c.BeginAnimation(false);
             c.logical.theta = 30;
             c.CommitAnimation(0.1f, ANIM_EASE_LINEAR, ANIM_EASE_LINEAR);
         }},
        {"delay", [](Camera3D& c) { c.AddAnimationDelay(0.05f); }},
        {"open transaction", [](Camera3D& c) { c.BeginAnimation(false); }},
        {"animation removed", [](Camera3D& c) { c.RemoveAnimation(nullptr); }},
        {"reset", [](Camera3D& c) { c.ResetToDefaults(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Ptr<Camera3D> camera = new Camera3D(screen.get());
        int wakes = 0;
        // The hook is a function and an owner pointer. The lambda cannot capture the counter, so
        // it reaches it through the owner.
        camera->SetChangeHook([](void* owner) { ++*static_cast<int*>(owner); }, &wakes);
        // A new camera still has its first update to do; one frame brings it to rest, so any later
        // wake comes from the change under test.
        frame(*camera, 16);
        EXPECT_FALSE(camera->NeedsUpdate());
        test.change(*camera);
        // At least one call, because a single change may tell the owner more than once.
        EXPECT_GE(wakes, 1);
        EXPECT_TRUE(camera->NeedsUpdate());
        int frames = 0;
        // The limit turns a camera that does not settle into a failed check instead of an endless
        // loop. The open transaction is the telling case: it is not committed, yet the camera must
        // still come to rest.
        while (camera->NeedsUpdate() && frames < 100) {
            frame(*camera, 16);
            ++frames;
        }
        EXPECT_LT(frames, 100);
        EXPECT_EQ(camera->logical, camera->current) << "at rest it shows its logical values";
        // The owner pointer identifies the hook to clear. The counter is destroyed before the
        // camera at the end of each pass, so the hook must not outlive it.
        camera->ClearChangeHook(&wakes);
        const int before = wakes;
        camera->SetDirty();
        EXPECT_EQ(before, wakes) << "a cleared hook is not called";
    }
}

// A camera that no longer updates every frame still follows a new screen.
TEST_F(CameraTest, ACameraAtRestComputesItsMatricesAgainWhenTheScreenChanges) {
    Ptr<Camera3D> camera = new Camera3D(screen.get());
    frame(*camera, 16);
    // make_mat4 copies the sixteen floats, so this value stays as it is when the camera computes
    // its matrix again.
    const glm::mat4 before = glm::make_mat4(camera->GetProjView());
    EXPECT_EQ(before, glm::make_mat4(camera->GetProjView())) << "nothing changed, nothing computed";
    screen->update(1024, 1536, s3eScreenInsetsCallbackData{}, true);
    // Neither a dirty mark nor a frame comes between the resize and this call: asking for the
    // matrix is itself what notices the new screen.
    const glm::mat4 after = glm::make_mat4(camera->GetProjView());
    EXPECT_NE(before, after);
    Ptr<Camera3D> fresh = new Camera3D(screen.get());
    // Taken after the call above, so the values have already followed the new screen. With both
    // copies equal, the fresh camera has nothing to animate, and the same input must give exactly
    // the same matrix.
    fresh->logical = fresh->current = camera->logical;
    fresh->SetDirty();
    EXPECT_EQ(glm::make_mat4(fresh->GetProjView()), after);
}

// A window sized to another shape: a camera set up at the old shape draws as
// one set up at the new shape, and one moved off the canvas's middle keeps
// its offset from the middle.
TEST_F(CameraTest, ACameraFollowsTheCanvasMiddleWhenTheScreenChangesShape) {
    Ptr<Camera3D> camera = new Camera3D(screen.get());
    Ptr<Camera3D> moved = new Camera3D(screen.get());
    moved->logical.center[0] += 100;
    moved->logical.center[1] -= 50;
    // All three copies receive the moved centre, so the camera begins at rest in its new place and
    // not part way to it.
    moved->current = moved->key = moved->logical;
    moved->SetDirty();
    frame(*camera, 16);
    frame(*moved, 16);
    // The canvas becomes 896 high, so its middle moves from 768 to 448, a shift of -320. The moved
    // camera's centre goes from 718 to 398, still 50 above the middle.
    screen->update(2048, 896, s3eScreenInsetsCallbackData{}, true);
    Ptr<Camera3D> fresh = new Camera3D(screen.get());
    EXPECT_EQ(glm::make_mat4(fresh->GetProjView()), glm::make_mat4(camera->GetProjView()));
    EXPECT_EQ(camera->logical.center[1], 448);
    // Called for its effect alone: the centre is shifted when the matrix is asked for.
    moved->GetProjView();
    EXPECT_EQ(moved->logical.center[0], 1124);
    EXPECT_EQ(moved->logical.center[1], 398);
    EXPECT_EQ(moved->current.center[1], 398);
}
