// Emphasis frames, the pulsing list and the hand demonstrations.
#include "TutorialWorld.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using TutorialTest::ScriptedTutorial;
using TutorialTest::TutorialSceneWorld;

namespace {

// Places an area in the root at x, y. Without centring, that point is its top left corner; with a
// pivot of 0.5 it is the middle, so the same numbers describe a different rectangle. The caller
// has to keep the returned pointer while it uses the target.
Brask::Ptr<QOR::Area> Target(TutorialSceneWorld& world, float x, float y, float w, float h, bool centred) {
    Brask::Ptr<QOR::Area> target(new QOR::Area());
    target->SetSize(w, h);
    if (centred)
        target->SetPivot(0.5f, 0.5f);
    world.scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(target.get()), x, y);
    return target;
}

// Kind 0 stands below the target, 1 above, 2 to the left and 3 to the right, with y growing
// downwards. The centre of the frame is 60 units from the target's edge at the near point and 80
// at the far one. For an uncentred target of 200 by 80, kind 0 gives x = 200 / 2 = 100 and y = 80
// + 60 = 140, then 160.
TEST(TutorialEmphasis, FramesBounceTwentyUnitsAwayFromTheirSide) {
    struct Case {
        int kind;
        bool centred;
        float nearX, nearY; // relative to the target's position
        float farX, farY;
    } cases[] = {
        {1, true, 0, -100, 0, -120}, // centred, height 80: 40 + 60 above the centre
        {0, true, 0, 100, 0, 120},
        {2, true, -160, 0, -180, 0}, // width 200
        {3, true, 160, 0, 180, 0},
        {0, false, 100, 140, 100, 160},
        {1, false, 100, -60, 100, -80},
        {2, false, -60, 40, -80, 40},
        {3, false, 260, 40, 280, 40},
    };
    for (const Case& c : cases) {
        TutorialSceneWorld world;
        auto target = Target(world, 500, 600, 200, 80, c.centred);
        auto tutorial = world.Scripted({[](ScriptedTutorial&) {}});
        // The first argument is a delay in milliseconds, as the test of the delayed frame shows.
        // With 0 the frame is there at once and its animation times count from now.
        tutorial->DoCreateEmphasize(0, target.get(), c.kind, 0, 0);
        ASSERT_EQ(tutorial->GetEmphasisFrames().size(), 1u);
        QOR::Area* frame = tutorial->GetEmphasisFrames()[0].get();
        EXPECT_EQ(frame->GetParent(), world.scene->GetRootArea());
        // A centred pivot makes the frame's position its middle, which is the point the expected
        // offsets are measured to.
        EXPECT_EQ(frame->GetPivot().x, 0.5f);
        // The bounce starts at the near point, reaches the far one after
        // half a second and repeats without end.
        const CIwFVec2 nearPoint = frame->GetAnimatedPosInTime(0.5f, false);
        // The far point is read half a second after the near one. Both values come from the
        // animation without playing it, so the frame has not moved when the loop below starts.
        const CIwFVec2 farPoint = frame->GetAnimatedPosInTime(1.0f, false);
        // Played frame by frame, it is back at the near point after 1.5 s.
        for (int i = 0; i < 75; ++i)
            world.Frame(20);
        // After 75 frames of 20 ms the values the animation really wrote are read. Stepping adds
        // small errors, so this comparison allows 1 unit instead of 0.5.
        const CIwFVec2 again(frame->animValues.Get(QOR::Component::X), frame->animValues.Get(QOR::Component::Y));
        EXPECT_NEAR(nearPoint.x, 500 + c.nearX, 0.5f) << c.kind << c.centred;
        EXPECT_NEAR(nearPoint.y, 600 + c.nearY, 0.5f) << c.kind << c.centred;
        EXPECT_NEAR(farPoint.x, 500 + c.farX, 0.5f) << c.kind << c.centred;
        EXPECT_NEAR(farPoint.y, 600 + c.farY, 0.5f) << c.kind << c.centred;
        EXPECT_NEAR(again.x, nearPoint.x, 1.0f) << c.kind << c.centred;
        EXPECT_NEAR(again.y, nearPoint.y, 1.0f) << c.kind << c.centred;
    }
}

// The shipped picture of each kind, drawn where its frame stands beside a
// target: nothing of it covers the target, and at the near end of the
// bounce its tip reaches the middle of the target's edge on that side.
TEST(TutorialEmphasis, EachPictureStandsBesideItsTargetAndPointsAtIt) {
    // The index is the kind, so the order bottom, top, left, right has to match the sides that
    // kinds 0 to 3 stand on.
    const char* const files[] = {"emph-bottom.png", "emph-top.png", "emph-left.png", "emph-right.png"};
    const float left = 500, top = 600, right = 700, bottom = 680; // the target
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(files[kind]);
        png_image image{};
        // libpng's simplified interface needs a zeroed structure with the version filled in before
        // the first read call.
        image.version = PNG_IMAGE_VERSION;
        const std::string path = std::string(VURN_ROM_DIR) + "/gamescene/tutorial/" + files[kind];
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
        // The format is set between the two read calls: the first one fills in the size, and the
        // second converts to whatever is asked for here. PNG_IMAGE_SIZE depends on it too, so the
        // buffer must be sized afterwards, at four bytes a pixel.
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means tightly packed rows, which the index (py * width + px) * 4 below
        // relies on.
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));

        TutorialSceneWorld world;
        auto target = Target(world, left, top, right - left, bottom - top, false);
        auto tutorial = world.Scripted({[](ScriptedTutorial&) {}});
        tutorial->DoCreateEmphasize(0, target.get(), kind, 0, 0);
        ASSERT_EQ(tutorial->GetEmphasisFrames().size(), 1u);
        QOR::Area* frame = tutorial->GetEmphasisFrames()[0].get();
        // These are the near and the far end of the bounce. The target must stay uncovered at
        // both.
        for (float seconds : {0.5f, 1.0f}) {
            // The picture is drawn at its own size around the frame's position.
            const CIwFVec2 centre = frame->GetAnimatedPosInTime(seconds, false);
            int covering = 0;
            // The gap starts larger than any real distance, so the first solid pixel replaces it.
            float gap = 1e9f, tipAlong = 0;
            for (png_uint_32 py = 0; py < image.height; ++py)
                for (png_uint_32 px = 0; px < image.width; ++px) {
                    // Byte 3 of a pixel is its alpha. Pixels less than half opaque, such as soft
                    // edges, count neither as covering nor as the tip.
                    if (rgba[(py * image.width + px) * 4 + 3] < 128)
                        continue;
                    // This is the middle of the pixel in scene units. In a picture 100 wide,
                    // column 0 lies at centre.x - 50 + 0.5, so 49.5 to the left of the centre.
                    const float x = centre.x - image.width / 2.0f + px + 0.5f;
                    const float y = centre.y - image.height / 2.0f + py + 0.5f;
                    covering += x > left && x < right && y > top && y < bottom ? 1 : 0;
                    // This is the distance from the target's edge on the side the picture stands
                    // on, negative once a pixel passes that edge. For kind 0 a pixel at y = 690
                    // gives 690 - 680 = 10; for kind 2 one at x = 495 gives 5.
                    const float d = kind == 0 ? y - bottom : kind == 1 ? top - y : kind == 2 ? left - x : x - right;
                    if (d < gap) {
                        gap = d;
                        // The tip's place is kept along the edge it points at: x for pictures
                        // above or below, y for those at the sides. Among equally close pixels the
                        // first one scanned stays.
                        tipAlong = kind < 2 ? x : y;
                    }
                }
            EXPECT_EQ(covering, 0) << "pixels over the target at " << seconds << " s";
            // The tip is checked only at the near point, since half a second later the picture is
            // 20 units further away. The expected place is x = 600 for kinds 0 and 1 and y = 640
            // for the others, within 4 units.
            if (seconds == 0.5f) {
                EXPECT_GE(gap, 0.0f);
                EXPECT_LE(gap, 12.0f) << "the tip stops short of the target";
                EXPECT_NEAR(tipAlong, kind < 2 ? (left + right) / 2 : (top + bottom) / 2, 4.0f);
            }
        }
    }
}

TEST(TutorialEmphasis, FramesAreAddressedByIndexAndBadIndicesDoNothing) {
    TutorialSceneWorld world;
    auto target = Target(world, 500, 600, 200, 80, true);
    auto tutorial = world.Scripted({[](ScriptedTutorial&) {}});
    for (int kind = 0; kind < 3; ++kind)
        tutorial->DoCreateEmphasize(0, target.get(), kind, 0, 0);
    // Held, so that its parent can still be read once the tutorial let it go.
    Brask::Ptr<QOR::Area> second = tutorial->GetEmphasisFrames()[1];
    // With three frames the valid indices are 0 to 2, so 3 is the first one past the end. The two
    // deletions and the change that follow must leave the list alone.
    tutorial->DoDeleteEmphasize(3);
    tutorial->DoDeleteEmphasize(-1);
    tutorial->DoChangeEmphasize(7, target.get(), 3, 0, 0);
    EXPECT_EQ(tutorial->GetEmphasisFrames().size(), 3u);
    tutorial->DoDeleteEmphasize(0);
    ASSERT_EQ(tutorial->GetEmphasisFrames().size(), 2u);
    EXPECT_EQ(tutorial->GetEmphasisFrames()[0].get(), second.get()) << "the later frames move down";
    tutorial->DoDeleteAllEmphasizings();
    EXPECT_TRUE(tutorial->GetEmphasisFrames().empty());
    // Clearing the list also takes the frames out of the scene. A frame that kept its parent would
    // go on being part of the scene with nobody left to delete it.
    EXPECT_EQ(second->GetParent(), nullptr);
}

TEST(TutorialEmphasis, ADelayedFrameStaysInvisibleThenFadesIn) {
    TutorialSceneWorld world;
    auto target = Target(world, 500, 600, 200, 80, true);
    auto tutorial = world.Scripted({[](ScriptedTutorial&) {}});
    // The frame is in the list from the start, and the delay of 600 ms only affects its alpha: 0
    // at 500 ms and full at 750 ms, so the fade takes at most 150 ms.
    tutorial->DoCreateEmphasize(600, target.get(), 1, 0, 0);
    QOR::Area* frame = tutorial->GetEmphasisFrames()[0].get();
    EXPECT_EQ(frame->GetAnimatedColorInTime(0.5f, false).a, 0);
    EXPECT_EQ(frame->GetAnimatedColorInTime(0.75f, false).a, 255);
}

TEST(TutorialEmphasis, ThePulsingListKeepsRepeatsAndErasesTheFirst) {
    TutorialSceneWorld world;
    auto a = Target(world, 0, 0, 10, 10, false);
    auto b = Target(world, 0, 0, 10, 10, false);
    auto tutorial = world.Scripted({[](ScriptedTutorial&) {}});
    tutorial->SetComponentPulsing(a.get());
    tutorial->SetComponentPulsing(b.get());
    tutorial->SetComponentPulsing(a.get());
    // The list holds a, b, a. Erasing a removes one entry, the first, which leaves b, a. A
    // component set to pulse twice therefore needs two erasures.
    tutorial->ErasePulsingComponent(a.get());
    EXPECT_EQ(tutorial->GetPulsingComponents(), (std::vector<QOR::Component*>{b.get(), a.get()}));
    tutorial->ErasePulsingComponents();
    EXPECT_TRUE(tutorial->GetPulsingComponents().empty());
}

// Steps a demonstration in 10 ms frames and returns, per frame, whether the hand shows.
std::vector<bool> HandShown(ScriptedTutorial& tutorial, int frames) {
    std::vector<bool> shown;
    for (int i = 0; i < frames; ++i) {
        // The demonstration is stepped directly and not through Update, so these 10 ms are the
        // only time it sees. Entry i is the state after (i + 1) * 10 ms.
        tutorial.ProcessDragShowing(10);
        // The cursor is tested before it is asked, since there may be none, which counts as not
        // shown.
        shown.push_back(tutorial.GetDragCursor() && tutorial.GetDragCursor()->IsVisible());
    }
    return shown;
}

TEST(TutorialEmphasis, ASwipeHidesTheHandDuringEachPause) {
    TutorialSceneWorld world;
    auto target = Target(world, 500, 600, 200, 80, true);
    auto tutorial = world.Scripted({[&](ScriptedTutorial& t) { t.AddShowSwipe(0, target.get(), 0, 0, 300, 0); }});
    tutorial->Start();
    ASSERT_TRUE(tutorial->demoActive);
    EXPECT_EQ(tutorial->demoKind, 2);
    // Press 500, move 700, pause 1500: a cycle of 2700 ms, twice.
    const std::vector<bool> shown = HandShown(*tutorial, 540);
    for (int cycle = 0; cycle < 2; ++cycle) {
        // A cycle of 2700 ms is 270 entries, so the second one starts at entry 270 and has to look
        // exactly like the first.
        const int start = cycle * 270;
        EXPECT_TRUE(shown[start + 60]) << "pressing, cycle " << cycle;
        EXPECT_TRUE(shown[start + 100]) << "moving, cycle " << cycle;
        // Press and move end at 1200 ms, which is entry 119. The checked entries 121 to 268 run
        // from 1220 to 2690 ms, leaving a little room at both ends of the pause.
        for (int i = start + 121; i < start + 269; ++i)
            ASSERT_FALSE(shown[(size_t)i]) << "pause, frame " << i;
    }
    EXPECT_EQ(tutorial->GetDragCursorShadow()->GetParent(), world.scene->GetRootArea());
}

TEST(TutorialEmphasis, ADragMovesLongerOverALongerWayAndStoppingFadesItOut) {
    struct Case {
        float length;
        // A way of no length ends its move at about 1300 ms and one of 2048 units at about 3300
        // ms, so the distance adds 2000 ms while a fixed part remains even at zero.
        int movingUntil; // last 10 ms frame of the move
    } cases[] = {{0, 130}, {2048, 330}};
    for (const Case& c : cases) {
        TutorialSceneWorld world;
        auto from = Target(world, 100, 600, 10, 10, true);
        auto to = Target(world, 100 + c.length, 600, 10, 10, true);
        auto tutorial = world.Scripted({[&](ScriptedTutorial& t) { t.AddShowDrag(0, from.get(), 0, 0, to.get(), 0, 0); }});
        tutorial->Start();
        // Five extra frames make sure that the entry two past the end of the move exists when it
        // is read below.
        const std::vector<bool> shown = HandShown(*tutorial, c.movingUntil + 5);
        // The hand fades out at the end of the move (250 ms) and is hidden after it.
        EXPECT_TRUE(shown[(size_t)c.movingUntil - 5]) << c.length;
        EXPECT_FALSE(shown[(size_t)c.movingUntil + 2]) << c.length;
    }
    TutorialSceneWorld world;
    auto from = Target(world, 100, 600, 10, 10, true);
    auto tutorial = world.Scripted({[&](ScriptedTutorial& t) { t.AddShowDrag(0, from.get(), 0, 0, from.get(), 1, 0); }});
    tutorial->Start();
    // The first 600 ms bring the demonstration under way, so the stop below catches it with the
    // hand on screen.
    HandShown(*tutorial, 60);
    // The stop is a flag with a clock of its own, which has to begin at 0. The hand is still
    // visible 110 ms later, and after 560 ms it is gone; the demonstration ends by itself once the
    // fade is over.
    tutorial->demoStopping = true;
    tutorial->demoStopTime = 0;
    const std::vector<bool> shown = HandShown(*tutorial, 60);
    EXPECT_TRUE(shown[10]);
    EXPECT_FALSE(shown[55]);
    EXPECT_FALSE(tutorial->demoActive);
}

TEST(TutorialEmphasis, BlinkFlashesTheHintBarUnlessTheBubbleIsHidden) {
    TutorialSceneWorld world;
    auto tutorial = world.Scripted({[](ScriptedTutorial&) {}});
    QOR::Area* bar = world.scene->GetHintBar();
    ASSERT_NE(bar, nullptr);
    // The hidden case comes first, because a flash would leave its animation on the bar and spoil
    // the check for an unchanged colour.
    tutorial->bubbleHidden = true;
    tutorial->Blink();
    EXPECT_EQ(bar->GetAnimatedColorInTime(0.3f, false).g, 255);
    tutorial->bubbleHidden = false;
    tutorial->Blink();
    // Green falls from 255 to 128 during the flash, so this channel at 0.3 s tells whether one is
    // running.
    EXPECT_EQ(bar->GetAnimatedColorInTime(0.3f, false).g, 128);
}

} // namespace
