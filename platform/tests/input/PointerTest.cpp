/*
 * Checks how mouse and touch input becomes callbacks and frame state. Four listeners write each
 * delivered event as text into one shared list, so a single comparison covers both content and
 * order. Mouse tests push SDL events and pump a whole frame, while touch tests call the module's
 * change functions and then dispatch the callback queue. Queued events and frame state move
 * separately: dispatching fills the list, and s3ePointerUpdate brings the button and touch states
 * forward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformKernelFixture.h"
#include "s3ePointer.h"

namespace {

// Every pointer event in arrival order, as text.
std::vector<std::string> g_PointerEvents;

// The cast trusts that the listener was registered for the button notification; swapping two
// registrations in SetUp would make it read the wrong struct. A right press at 30,40 is stored as
// "button 1 down 30,40".
int32 onButton(void* data, void*) {
    auto* e = static_cast<s3ePointerEvent*>(data);
    g_PointerEvents.push_back("button " + std::to_string(e->m_Button) + (e->m_Pressed ? " down " : " up ") +
                       std::to_string(e->m_x) + "," + std::to_string(e->m_y));
    return 0;
}
int32 onMotion(void* data, void*) {
    auto* e = static_cast<s3ePointerMotionEvent*>(data);
    g_PointerEvents.push_back("motion " + std::to_string(e->m_x) + "," + std::to_string(e->m_y));
    return 0;
}
// The number written is the module's own small touch number, not the id the caller passed: id 200
// shows up as touch 1 further down.
int32 onTouch(void* data, void*) {
    auto* e = static_cast<s3ePointerTouchEvent*>(data);
    g_PointerEvents.push_back("touch " + std::to_string(e->m_TouchID) + (e->m_Pressed ? " down " : " up ") +
                       std::to_string(e->m_x) + "," + std::to_string(e->m_y));
    return 0;
}
int32 onTouchMotion(void* data, void*) {
    auto* e = static_cast<s3ePointerTouchMotionEvent*>(data);
    g_PointerEvents.push_back("touchmotion " + std::to_string(e->m_TouchID) + " " + std::to_string(e->m_x) + "," +
                       std::to_string(e->m_y));
    return 0;
}

class PointerTest : public test::PlatformKernelFixture {
protected:
    void SetUp() override {
        // The kernel has to be up before the pointer module starts and callbacks are registered.
        PlatformKernelFixture::SetUp();
        g_PointerEvents.clear();
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3ePointerInit());
        // s3ePointerInit is called directly here, so the device's flag for the module is set by
        // hand, and TearDown clears it again.
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_POINTER, true);
        s3ePointerRegister(S3E_POINTER_BUTTON_EVENT, onButton, nullptr);
        s3ePointerRegister(S3E_POINTER_MOTION_EVENT, onMotion, nullptr);
        s3ePointerRegister(S3E_POINTER_TOUCH_EVENT, onTouch, nullptr);
        s3ePointerRegister(S3E_POINTER_TOUCH_MOTION_EVENT, onTouchMotion, nullptr);
    }
    void TearDown() override {
        // Reverse of SetUp: the module ends while the kernel and SDL are still running, because
        // the base TearDown stops both.
        s3ePointerTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_POINTER, false);
        PlatformKernelFixture::TearDown();
    }
    // SDL_Event is a union, so only the member that belongs to the type is filled. For a wheel
    // event y is the scroll amount, x and button are ignored, and a negative y scrolls towards the
    // user.
    static void pushMouse(uint32 type, int x, int y, uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e = {};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else if (type == SDL_MOUSEWHEEL) {
            e.wheel.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // Touches arrive in surface pixels; without a surface the size is 0, so
    // tests drive the module's change operations directly.
};

TEST_F(PointerTest, MouseEventsBecomeButtonAndMotionEvents) {
    pushMouse(SDL_MOUSEMOTION, 10, 20);
    pushMouse(SDL_MOUSEMOTION, 10, 20);  // same place: nothing
    pushMouse(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT);
    pushMouse(SDL_MOUSEBUTTONUP, 30, 40, SDL_BUTTON_RIGHT);
    pushMouse(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_MIDDLE);
    pushMouse(SDL_MOUSEWHEEL, 0, -1);
    pump();
    // The press at 30,40 follows a motion to 10,20, so a motion to the new place comes before it.
    // The later presses happen at the same place and add no motion. The wheel step carries no
    // position and is reported at the last one.
    std::vector<std::string> expected = {
        "motion 10,20",      "motion 30,40",    "button 1 down 30,40", "button 1 up 30,40",
        "button 2 down 30,40", "button 4 down 30,40", "button 4 up 30,40",
    };
    EXPECT_EQ(expected, g_PointerEvents);
    s3ePointerUpdate();
    EXPECT_EQ(30, s3ePointerGetX());
    EXPECT_EQ(40, s3ePointerGetY());
    // The right button went down and up within one frame and reads 6; the middle button went down
    // and stayed down, which reads 3.
    EXPECT_EQ(6, s3ePointerGetState(S3E_POINTER_BUTTON_RIGHTMOUSE));
    EXPECT_EQ(3, s3ePointerGetState(S3E_POINTER_BUTTON_MIDDLEMOUSE));
    EXPECT_EQ(6, s3ePointerGetState(S3E_POINTER_BUTTON_MOUSEWHEELDOWN)) << "the wheel presses and releases at once";
    // With no new events the next update drops what was new in the last frame: the held middle
    // button goes from 3 to 1, the released right one from 6 to 0.
    s3ePointerUpdate();
    EXPECT_EQ(1, s3ePointerGetState(S3E_POINTER_BUTTON_MIDDLEMOUSE));
    EXPECT_EQ(0, s3ePointerGetState(S3E_POINTER_BUTTON_RIGHTMOUSE));
}

TEST_F(PointerTest, TapOfTheFirstTouchIsAlsoTheLeftButton) {
    s3ePointerSetTouchState(77, true, 5, 6, 1);
    s3ePointerSetTouchState(77, false, 5, 6, 1);
    s3eCallbacksDispatch();
    // Id 77 gets touch number 0, and each touch event comes before the button event derived from
    // it.
    std::vector<std::string> expected = {"touch 0 down 5,6", "button 0 down 5,6", "touch 0 up 5,6",
                                         "button 0 up 5,6"};
    EXPECT_EQ(expected, g_PointerEvents);
    s3ePointerUpdate();
    EXPECT_EQ(6, s3ePointerGetState(S3E_POINTER_BUTTON_SELECT));
    EXPECT_EQ(6, s3ePointerGetTouchState(0));
}

TEST_F(PointerTest, TouchesKeepTheirNumbersAndMoves) {
    s3ePointerSetTouchState(100, true, 1, 1, 0);
    s3ePointerSetTouchState(200, true, 50, 60, 0);
    // Touch number 1 does not drive the pointer, so this gives a touchmotion without a motion.
    s3ePointerSetPos(51, 60, 200, 0);
    s3ePointerSetPos(51, 60, 200, 0);   // unchanged: no event
    s3ePointerSetPos(2, 1, 100, 0);     // the first touch also moves the pointer
    s3ePointerSetPos(2, 1, 100, 0);     // unchanged: still a pointer motion
    // The touch was at 2,1: x becomes 0 and y stays 1, hence "touchmotion 0 0,1".
    s3ePointerSetPos(-5, -1, 100, 0);   // negative becomes 0 (-1 keeps y)
    s3ePointerSetTouchState(100, false, 0, 1, 0);
    // Id 200 still holds number 1, so id 300 gets the 0 freed by id 100 and with it the left
    // button.
    s3ePointerSetTouchState(300, true, 7, 7, 0);  // takes the lowest free number
    s3eCallbacksDispatch();
    std::vector<std::string> expected = {
        "touch 0 down 1,1", "button 0 down 1,1", "touch 1 down 50,60", "touchmotion 1 51,60",
        "touchmotion 0 2,1", "motion 2,1", "motion 2,1", "touchmotion 0 0,1", "motion 0,1",
        "touch 0 up 0,1", "button 0 up 0,1", "touch 0 down 7,7", "button 0 down 7,7",
    };
    EXPECT_EQ(expected, g_PointerEvents);
    s3ePointerUpdate();
    EXPECT_EQ(51, s3ePointerGetTouchX(1));
    EXPECT_EQ(60, s3ePointerGetTouchY(1));
    EXPECT_EQ(3, s3ePointerGetTouchState(1));
    EXPECT_EQ(7, s3ePointerGetTouchX(0));
}

TEST_F(PointerTest, EleventhTouchReleasesTheOthers) {
    for (uint64 id = 1; id <= 10; ++id) {
        s3ePointerSetTouchState(id, true, int32(id), 0, 0);
    }
    // Ids 1 to 10 now hold the numbers 0 to 9. Clearing the list leaves just the effects of the
    // eleventh touch to check.
    s3ePointerUpdate();
    g_PointerEvents.clear();
    s3ePointerSetTouchState(11, true, 99, 0, 0);
    s3eCallbacksDispatch();
    std::vector<std::string> releases;
    for (const std::string& e : g_PointerEvents) {
        // The prefix test leaves out "button 0 up", which accompanies the release of touch 0 and
        // would make eleven entries.
        if (e.rfind("touch ", 0) == 0 && e.find(" up ") != std::string::npos) releases.push_back(e);
    }
    ASSERT_EQ(10u, releases.size());
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(0u, releases[n].find("touch " + std::to_string(n) + " up")) << releases[n];
    }
    // The new touch takes number 0, so its "button 0 down" is the last entry and the touch itself
    // the one before.
    EXPECT_EQ("touch 0 down 99,0", g_PointerEvents[g_PointerEvents.size() - 2]);
    EXPECT_EQ(-1, s3ePointerMapOSTouchID(3, false));
    EXPECT_EQ(0, s3ePointerMapOSTouchID(11, false));
}

TEST_F(PointerTest, QueriesOutOfRangeAndProperties) {
    EXPECT_EQ(S3E_POINTER_STATE_UNKNOWN, s3ePointerGetState(s3ePointerButton(6)));
    EXPECT_EQ(S3E_POINTER_STATE_UNKNOWN, s3ePointerGetTouchState(10));
    EXPECT_EQ(0, s3ePointerGetTouchX(10));
    EXPECT_EQ(1, s3ePointerGetInt(S3E_POINTER_AVAILABLE));
    EXPECT_EQ(-1, s3ePointerGetInt(S3E_POINTER_PRESSURE_MAX));
    EXPECT_EQ(-1, s3ePointerGetInt(S3E_POINTER_MAX_TOUCHES));
    EXPECT_EQ(S3E_RESULT_ERROR, s3ePointerSetInt(S3E_POINTER_TYPE, 1));
    s3ePointerSetButtonState(6, true, -1, -1);
    // The fixture empties the reports before each test, so a count of 1 also shows that the
    // out-of-range queries above raised none.
    ASSERT_EQ(1u, test::assertions().size());
    EXPECT_NE(std::string::npos, test::assertions()[0].find("invalid button: 6"));
    // A touch that holds no number is dropped.
    s3ePointerSetTouchState(555, false, 1, 1, 0);
    s3ePointerSetPos(3, 3, 555, 0);
    s3eCallbacksDispatch();
    EXPECT_TRUE(g_PointerEvents.empty());
}

TEST_F(PointerTest, PositionBeforeTheFirstUpdateIsLive) {
    s3ePointerSetPos(12, 13, S3E_POINTER_MOUSE_ID, -1);
    EXPECT_EQ(12, s3ePointerGetX());
    EXPECT_EQ(13, s3ePointerGetY());
    s3ePointerUpdate();
    // The new position arrives after an update, so the getter still answers 12 from the frame and
    // not 20.
    s3ePointerSetPos(20, 21, S3E_POINTER_MOUSE_ID, -1);
    EXPECT_EQ(12, s3ePointerGetX()) << "after the first update the frame position holds";
}

}  // namespace
