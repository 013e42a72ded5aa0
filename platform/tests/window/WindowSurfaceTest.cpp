#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include "../input/PlatformKernelFixture.h"
#include "s3eSurface.h"
#include "s3eWindow.h"
#include "s3eWindow_internal.h"

namespace {

std::vector<std::string> g_ErrorBoxes;
std::vector<s3eSurfaceOrientation> g_SizeChanges;
std::vector<s3eScreenInsetsCallbackData> g_Insets;
std::vector<int> g_FullscreenChanges;

int32 recordErrorBox(const char* text, char*) {
    g_ErrorBoxes.push_back(text);
    return 0;
}
int32 onSize(void* data, void*) {
    g_SizeChanges.push_back(*static_cast<s3eSurfaceOrientation*>(data));
    return 0;
}
int32 onInsets(void* data, void*) {
    g_Insets.push_back(*static_cast<s3eScreenInsetsCallbackData*>(data));
    return 0;
}
int32 onFullscreenLeft(void*, void*) {
    g_FullscreenChanges.push_back(S3E_WINDOW_FULLSCREEN_LEFT);
    return 0;
}

class WindowSurfaceTest : public test::PlatformKernelFixture {
protected:
    void SetUp() override {
        PlatformKernelFixture::SetUp();
        g_ErrorBoxes.clear();
        g_SizeChanges.clear();
        g_Insets.clear();
        g_FullscreenChanges.clear();
        IwDebugErrorRegisterCallback(recordErrorBox);
    }
    void TearDown() override {
        if (s3eDeviceIsInitialised(S3E_DEVICE_INIT_SURFACE)) {
            s3eSurfaceTerminate();
            s3eDeviceMarkInitialised(S3E_DEVICE_INIT_SURFACE, false);
        }
        s3eDestroyWindow();
        IwDebugErrorRegisterCallback(nullptr);
        PlatformKernelFixture::TearDown();
    }
    void startSurface() {
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eSurfaceInit());
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_SURFACE, true);
    }
};

TEST_F(WindowSurfaceTest, SecondWindowIsRefusedWithTheErrorItShows) {
    s3eWindowReadConfig();
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindowDefault());
    ASSERT_NE(nullptr, s3eGetSDLWindow());
    EXPECT_TRUE(g_ErrorBoxes.empty());
    EXPECT_EQ(S3E_RESULT_ERROR, s3eCreateWindow(100, 100));
    ASSERT_EQ(1u, g_ErrorBoxes.size());
    EXPECT_EQ(0u, g_ErrorBoxes[0].find("s3eCreateWindow(100, 100) already exists: ")) << g_ErrorBoxes[0];
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eWindowStartUp()) << "the start-up step keeps an existing window";
}

TEST_F(WindowSurfaceTest, SizeZeroOrTooLargeTakesTheDisplay) {
    SDL_Rect bounds;
    ASSERT_EQ(0, SDL_GetDisplayUsableBounds(0, &bounds));
    struct Case {
        int32 width, height;
        bool maximised;
    } cases[] = {
        {0, 0, true}, {bounds.w, 10, true}, {10, bounds.h + 5, true}, {320, 200, false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindowAtDisplay(c.width, c.height, 0, 7)) << "display 7 becomes 0";
        EXPECT_EQ(c.maximised ? bounds.w : c.width, s3eWindowGetWidth()) << c.width << "x" << c.height;
        EXPECT_EQ(c.maximised ? bounds.h : c.height, s3eWindowGetHeight()) << c.width << "x" << c.height;
        EXPECT_EQ(0, s3eWindowGetDisplayIndex());
        s3eDestroyWindow();
        EXPECT_EQ(-1, s3eWindowGetDisplayIndex());
    }
}

TEST_F(WindowSurfaceTest, OrientationLockFromTheSettings) {
    setting("DispFixRot", "fixedlandscape");
    s3eWindowReadConfig();
    EXPECT_EQ(S3E_SURFACE_LANDSCAPE_FIXED, s3eGetDisplayOrientationLock());
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindowDefault());
    EXPECT_STREQ("LandscapeLeft LandscapeRight", SDL_GetHint("SDL_IOS_ORIENTATIONS"));
    EXPECT_EQ(S3E_SURFACE_LANDSCAPE_FIXED, s3eSurfaceGetInt(S3E_SURFACE_DEVICE_ORIENTATION_LOCK));
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eSurfaceSetInt(S3E_SURFACE_DEVICE_ORIENTATION_LOCK, S3E_SURFACE_PORTRAIT_FIXED));
    EXPECT_STREQ("Portrait", SDL_GetHint("SDL_IOS_ORIENTATIONS"));

    setting("DispFixRot", "Sideways");
    s3eWindowReadConfig();
    ASSERT_EQ(1u, test::assertions().size());
    EXPECT_NE(std::string::npos, test::assertions()[0].find("unknown screen orientation: Sideways"));
}

TEST_F(WindowSurfaceTest, TheWindowIsMadeWithoutATitleWhateverTheSettings) {
    // Each step adds a setting; the application's name settings name no window.
    struct Step {
        const char* key;
        const char* value;
    } steps[] = {{nullptr, nullptr}, {"SysAppCaption", "Caption"}, {"WinTitle", "VURN"}};
    s3eWindowReadConfig();
    for (const Step& step : steps) {
        if (step.key) {
            setting(step.key, step.value);
        }
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindowDefault());
        EXPECT_STREQ("", SDL_GetWindowTitle(s3eGetSDLWindow())) << (step.key ? step.key : "no setting");
        s3eDestroyWindow();
    }
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eDeviceGetAppName()) << "the name is still found";
}

TEST_F(WindowSurfaceTest, DummyDriverRunsTheNoopRenderer) {
    setting("BGFX_VSYNC", "1");
    setting("BGFX_MSAA_X4", "1");
    setting("BGFX_MSAA_X2", "2");      // only exactly 1 adds a flag
    setting("BGFX_MSAA_SHIFT", "1");
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindow(320, 200));
    startSurface();
    EXPECT_EQ(bgfx::RendererType::Noop, s3eSurfaceGetRendererType());
    EXPECT_EQ(BGFX_RESET_VSYNC | BGFX_RESET_MSAA_X4 | BGFX_RESET_MSAA_SHIFT, s3eSurfaceGetResetFlags_internal());
    EXPECT_GT(s3eSurfaceGetWidth(), 0);
    EXPECT_EQ(s3eSurfaceGetWidth(), s3eSurfaceGetInt(S3E_SURFACE_DEVICE_WIDTH));
    EXPECT_EQ(s3eSurfaceGetHeight(), s3eSurfaceGetInt(S3E_SURFACE_DISPLAY_HEIGHT));
    EXPECT_EQ(-1, s3eSurfaceGetInt(2));
    EXPECT_FLOAT_EQ(1.0f, s3eSurfaceToWindowRatio());
    EXPECT_FLOAT_EQ(1.0f, s3eIOSGetBackingScaleFactor()) << "the window's own pixels per point";
    EXPECT_EQ(1u, s3eSurfaceSwapBuffers());
    EXPECT_EQ(2u, s3eSurfaceSwapBuffers());
    EXPECT_EQ(3u, s3eSurfaceSwapBuffers());
    EXPECT_EQ(3u, s3eGetFrameNumber());
}

// A window asked smaller than the display is a window of that size from
// the start, and the surface is laid out for it before any size event.
TEST_F(WindowSurfaceTest, AWindowSmallerThanTheDisplayHasItsOwnSizeFromTheStart) {
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindow(320, 200));
    EXPECT_FALSE(s3eWindowIsFullscreen());
    startSurface();
    EXPECT_EQ(320, s3eWindowGetWidth());
    EXPECT_EQ(200, s3eWindowGetHeight());
    EXPECT_EQ(320, s3eSurfaceGetWidth());
    EXPECT_EQ(200, s3eSurfaceGetHeight());
    s3eWindowNotifyAboutSizeChange();
    EXPECT_EQ(320, s3eWindowGetWidth()) << "the first size event keeps it";
    EXPECT_TRUE(g_FullscreenChanges.empty());
}

TEST_F(WindowSurfaceTest, SizeChangesReachTheSurfaceOnce) {
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindow(0, 0)); // full screen
    startSurface();
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eSurfaceRegister(S3E_SURFACE_SCREENSIZE, onSize, nullptr));
    s3eWindowRegister(S3E_WINDOW_FULLSCREEN_LEFT, onFullscreenLeft, nullptr);
    // A desktop window applies the recorded requests at the next pump.
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eWindowSetFullscreen(false));
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eWindowResize(400, 300));
    pump();
    pump();
    ASSERT_FALSE(g_SizeChanges.empty());
    EXPECT_EQ(400, g_SizeChanges.back().m_Width);
    EXPECT_EQ(300, g_SizeChanges.back().m_Height);
    EXPECT_EQ(400, s3eSurfaceGetWidth());
    EXPECT_EQ(400, s3eWindowGetWidth());
    EXPECT_FALSE(s3eWindowIsFullscreen());
    EXPECT_EQ(1u, g_FullscreenChanges.size());
    size_t notifications = g_SizeChanges.size();
    s3eWindowNotifyAboutSizeChange();
    s3eSurfaceNotifyWindowChange();
    EXPECT_EQ(notifications, g_SizeChanges.size()) << "an unchanged size notifies nobody";
}

TEST_F(WindowSurfaceTest, AWindowThatHasLeftFullScreenKeepsItsOwnSizeOnTheNextChange) {
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindow(0, 0));
    ASSERT_TRUE(s3eWindowIsFullscreen());
    SDL_Window* window = s3eGetSDLWindow();
    ASSERT_NE(window, nullptr);
    // Left behind the module's back: its stored state still says full screen.
    ASSERT_EQ(0, SDL_SetWindowFullscreen(window, 0));
    SDL_SetWindowSize(window, 500, 350);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    s3eWindowNotifyAboutSizeChange();
    EXPECT_EQ(width, s3eWindowGetWidth());
    EXPECT_EQ(height, s3eWindowGetHeight());
    EXPECT_FALSE(s3eWindowIsFullscreen());
}

bool dropEveryEvent(const SDL_Event*) {
    return false;
}

TEST_F(WindowSurfaceTest, AHookThatDropsEveryEventDoesNotStopAResize) {
    struct Case {
        const char* name;
        uint32 type;
        uint8 kind;
    } cases[] = {
        {"resized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESIZED},
        {"size changed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED},
        {"display orientation", SDL_DISPLAYEVENT, SDL_DISPLAYEVENT_ORIENTATION},
    };
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindow(320, 200));
    startSurface();
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eWindowSetFullscreen(false));
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eWindowResize(400, 300));
    pump();
    pump();
    ASSERT_EQ(400, s3eWindowGetWidth());
    s3eSetHandleEventHook(dropEveryEvent);
    int32 width = 400;
    for (const Case& c : cases) {
        width += 20;
        SDL_SetWindowSize(s3eGetSDLWindow(), width, 300);
        // Only the case's own event reaches the pump.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event event = {};
        event.type = c.type;
        if (c.type == SDL_WINDOWEVENT) {
            event.window.event = c.kind;
            event.window.windowID = SDL_GetWindowID(s3eGetSDLWindow());
        } else {
            event.display.event = c.kind;
        }
        SDL_PushEvent(&event);
        pump();
        EXPECT_EQ(width, s3eWindowGetWidth()) << c.name;
        EXPECT_EQ(width, s3eSurfaceGetWidth()) << c.name;
    }
    s3eSetHandleEventHook(nullptr);
}

TEST_F(WindowSurfaceTest, WindowRequestsNeedAWindow) {
    EXPECT_EQ(S3E_RESULT_ERROR, s3eWindowResize(10, 10));
    EXPECT_EQ(S3E_RESULT_ERROR, s3eWindowSetFullscreen(true));
    EXPECT_EQ(S3E_RESULT_ERROR, s3eWindowCenterOnScreen());
    EXPECT_EQ(S3E_RESULT_ERROR, s3eWindowMinimise());
    EXPECT_FALSE(s3eWindowIsFullscreen());
    int32 count = 0;
    EXPECT_EQ(S3E_RESULT_ERROR, s3eWindowGetDisplayModes(nullptr, &count));
    ASSERT_GT(count, 0);
    std::vector<s3eWindowDisplayMode> modes(static_cast<size_t>(count));
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eWindowGetDisplayModes(modes.data(), &count));
    EXPECT_GT(modes[0].width, 0);
}

TEST_F(WindowSurfaceTest, InsetsAreZeroAndGivenAtRegistration) {
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindow(320, 200));
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eScreenInsetsRegister(onInsets, nullptr));
    ASSERT_EQ(1u, g_Insets.size()) << "called at once";
    EXPECT_EQ(0u, g_Insets[0].screenInsets.left);
    EXPECT_EQ(0u, g_Insets[0].keyboardInsets.bottom);
    s3eScreenInsetsInvokeCallback();
    s3eCallbacksDispatch();
    EXPECT_EQ(2u, g_Insets.size());
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eScreenInsetsUnRegister(onInsets));
}

// The platform's kernel on one SDL video driver, for a test that makes its
// own window; the surface, the window and the driver setting end with it.
class KernelOnDriver : public test::PlatformKernelFixture {
public:
    explicit KernelOnDriver(const char* driver) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        SetUp();
    }
    ~KernelOnDriver() override {
        if (s3eDeviceIsInitialised(S3E_DEVICE_INIT_SURFACE)) {
            s3eSurfaceTerminate();
            s3eDeviceMarkInitialised(S3E_DEVICE_INIT_SURFACE, false);
        }
        s3eDestroyWindow();
        TearDown();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TestBody() override {}
};

// The red, green, blue and alpha of the pixel at the middle of the surface,
// as the OpenGL context reads it back.
std::vector<int> MiddlePixel() {
    unsigned char pixel[4] = {0, 0, 0, 0};
    glReadPixels(s3eSurfaceGetWidth() / 2, s3eSurfaceGetHeight() / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// A real window and OpenGL context on Mesa's software renderer through
// SDL's offscreen driver: the surface clears to its colour and presents.
TEST(WindowSurfaceOpenGL, ClearsTheWindowToTheConfiguredColour) {
    KernelOnDriver kernel("offscreen");
    IwDebugErrorRegisterCallback(recordErrorBox);
    s3eConfigSetString("s3e", "RendererType", "OpenGL", S3E_TRUE);
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindow(128, 96));
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eSurfaceInit());
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_SURFACE, true);
    EXPECT_EQ(bgfx::RendererType::OpenGL, s3eSurfaceGetRendererType());
    s3eSetClearColor(0x2040c0ff);
    EXPECT_EQ(1u, s3eSurfaceSwapBuffers());
    ASSERT_GT(s3eSurfaceGetWidth(), 0);
    EXPECT_EQ((std::vector<int>{0x20, 0x40, 0xc0, 0xff}), MiddlePixel());
    s3eSurfaceTerminate();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_SURFACE, false);
    EXPECT_EQ(nullptr, s3eGetSDLWindow()) << "the surface's end destroys the window";
    IwDebugErrorRegisterCallback(nullptr);
}

// With "SplashColour" set, the window shows that colour as soon as the
// surface starts, before the program draws a frame; the frames drawn after
// it clear to the surface's own colour again.
TEST(WindowSurfaceOpenGL, ShowsTheSplashColourBeforeTheFirstFrame) {
    KernelOnDriver kernel("offscreen");
    s3eConfigSetString("s3e", "RendererType", "OpenGL", S3E_TRUE);
    s3eConfigSetString("s3e", "SplashColour", "2C1B11", S3E_TRUE);
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindow(128, 96));
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eSurfaceInit());
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_SURFACE, true);
    ASSERT_GT(s3eSurfaceGetWidth(), 0);
    // The frame the start presented (Mesa's software driver keeps it in the
    // back buffer after the swap).
    EXPECT_EQ((std::vector<int>{0x2c, 0x1b, 0x11, 0xff}), MiddlePixel());
    s3eSurfaceSwapBuffers();
    EXPECT_EQ((std::vector<int>{0x00, 0x00, 0x00, 0xff}), MiddlePixel())
        << "the program's frames clear to the surface's colour, black by default";
}

// On an X server (xvfb-run; skipped without one), the window's first
// moment on the screen shows the splash colour, before any OpenGL context
// or frame exists: the server paints the window's background itself.
TEST(WindowSurfaceX11, TheWindowShowsTheSplashColourBeforeAnythingIsDrawn) {
    if (!getenv("DISPLAY")) {
        GTEST_SKIP() << "needs an X server: run under xvfb-run";
    }
    KernelOnDriver kernel("x11");
    s3eConfigSetString("s3e", "SplashColour", "2C1B11", S3E_TRUE);
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCreateWindow(64, 48));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(s3eGetSDLWindow(), &info));
    ASSERT_EQ(SDL_SYSWM_X11, info.subsystem);
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(display, info.info.x11.window, &attributes));
    EXPECT_EQ(IsViewable, attributes.map_state) << "the window is shown once its background is set";
    XImage* image = XGetImage(display, info.info.x11.window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    ASSERT_NE(nullptr, image);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    auto channel = [pixel](unsigned long mask) {
        unsigned long value = pixel & mask;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            value >>= 1;
        }
        return int(value & 0xff);
    };
    EXPECT_EQ(0x2c, channel(image->red_mask));
    EXPECT_EQ(0x1b, channel(image->green_mask));
    EXPECT_EQ(0x11, channel(image->blue_mask));
    XDestroyImage(image);
}

}  // namespace
