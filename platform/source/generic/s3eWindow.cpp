// Window module: the window settings, the one SDL window, its size and
// full-screen state, and the orientation lock.
#include "s3eWindow.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "s3eConfig.h"
#include "s3eDevice_internal.h"
#include "s3eSurface.h"
#include "s3eWindow_internal.h"

namespace {

struct WindowState {
    int32 configuredWidth = 0;
    int32 configuredHeight = 0;
    int32 configuredLock = 0;
    int32 appliedLock = 0;
    SDL_Window* window = nullptr;
    bool fullscreen = false;
    int32 width = 0;
    int32 height = 0;
    // Requests recorded by the operations below and applied by s3eWindowUpdate.
    bool fullscreenRequested = false;
    bool fullscreenRequest = false;
    bool resizeRequested = false;
    int32 resizeWidth = 0;
    int32 resizeHeight = 0;
    bool centreRequested = false;
    bool displayChangeRequested = false;
    bool keepSplashScreen = false;
};

WindowState g_Window;

struct OrientationLock {
    const char* setting;
    const char* orientations;
};

const OrientationLock kLocks[] = {
    {"Free", "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown"},
    {"Portrait", "Portrait PortraitUpsideDown"},
    {"Landscape", "LandscapeLeft LandscapeRight"},
    {"FixedPortrait", "Portrait"},
    {"FixedLandscape", "LandscapeLeft LandscapeRight"},
};

void applyOrientationHint(int32 lock) {
    if (lock >= 0 && lock <= 4) {
        SDL_SetHint("SDL_IOS_ORIENTATIONS", kLocks[lock].orientations);
    }
}

void clearRequests() {
    g_Window.fullscreenRequested = false;
    g_Window.resizeRequested = false;
    g_Window.centreRequested = false;
    g_Window.displayChangeRequested = false;
}

SDL_Rect displayBounds(int display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && bounds.w >= 1 && bounds.h > 0) {
        return bounds;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        return SDL_Rect{0, 0, mode.w, mode.h};
    }
    return SDL_Rect{0, 0, 1000, 1000};
}

}  // namespace

int32 s3eWindowGetConfiguredWidth() {
    return g_Window.configuredWidth;
}

int32 s3eWindowGetConfiguredHeight() {
    return g_Window.configuredHeight;
}

void s3eWindowReadConfig() {
    g_Window.configuredWidth = 0;
    g_Window.configuredHeight = 0;
    s3eConfigGetIntS3E("WinWidth", &g_Window.configuredWidth);
    s3eConfigGetIntS3E("WinHeight", &g_Window.configuredHeight);
    g_Window.configuredLock = 0;
    char value[S3E_CONFIG_STRING_MAX];
    if (s3eConfigGetStringS3E("DispFixRot", value) == S3E_RESULT_SUCCESS) {
        IwTrace(SURFACE, ("Fixed Screen Orientation: %s", value));
        bool known = false;
        for (int32 lock = 0; lock <= 4; ++lock) {
            if (strcasecmp(value, kLocks[lock].setting) == 0) {
                g_Window.configuredLock = lock;
                known = true;
                break;
            }
        }
        if (!known) {
            IwAssertMsg(S3E, false, ("unknown screen orientation: %s", value));
        }
    }
}

s3eResult s3eWindowStartUp() {
    if (g_Window.window) {
        return S3E_RESULT_SUCCESS;
    }
    if (s3eCreateWindowDefault() != S3E_RESULT_SUCCESS) {
        IwDebugErrorShow("Window creation failed.");
        return S3E_RESULT_ERROR;
    }
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eCreateWindowDefault() {
    return s3eCreateWindowAtDisplay(g_Window.configuredWidth, g_Window.configuredHeight, 0, -1);
}

bool s3eWindowGetSplashColour(uint32* rgb) {
    char value[S3E_CONFIG_STRING_MAX] = {};
    if (!rgb || s3eConfigGetStringS3E("SplashColour", value) != S3E_RESULT_SUCCESS) {
        return false;
    }
    const char* digits = value[0] == '#' ? value + 1 : value;
    bool hex = strlen(digits) == 6;
    for (int i = 0; hex && i < 6; ++i) {
        hex = isxdigit((unsigned char)digits[i]) != 0;
    }
    if (!hex) {
        IwTrace(WINDOW, ("SplashColour '%s' is not a colour RRGGBB; ignored", value));
        return false;
    }
    *rgb = uint32(strtoul(digits, nullptr, 16));
    return true;
}

s3eResult s3eCreateWindow(int32 width, int32 height) {
    return s3eCreateWindowAtDisplay(width, height, 0, -1);
}

s3eResult s3eCreateWindowAtDisplay(int32 width, int32 height, int32 ignored, int32 display) {
    (void)ignored;
    // A second window is refused with 1: answering success would tell the
    // caller it has a window of the size it asked for.
    if (g_Window.window) {
        IwDebugErrorShow("s3eCreateWindow(%d, %d) already exists: %p", width, height,
                         static_cast<void*>(g_Window.window));
        return S3E_RESULT_ERROR;
    }
    if (g_Window.configuredLock >= 0 && g_Window.configuredLock <= 4) {
        applyOrientationHint(g_Window.configuredLock);
        g_Window.appliedLock = g_Window.configuredLock;
    }
    if (display < 0 || (display != 0 && display >= SDL_GetNumVideoDisplays())) {
        display = 0;
    }
    SDL_Rect bounds = displayBounds(display);
    uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALLOW_HIGHDPI;
    if (width < 1 || height < 1 || width >= bounds.w || height >= bounds.h) {
        width = bounds.w;
        height = bounds.h;
        flags |= SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED;
    }
    // A size smaller than the display makes a window of that size: made
    // full screen, SDL answers the display mode's size for it while the
    // desktop shows the window at the size asked, so the first frames were
    // laid out for the display and cut at the window's edges.
    int position = int(SDL_WINDOWPOS_UNDEFINED_DISPLAY(display));
    // The OpenGL renderer needs an OpenGL window; a video driver without
    // OpenGL (the headless dummy driver) gets a plain one and the surface
    // then runs without drawing.
    // The vector drawing fills and strokes through the stencil buffer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Made hidden, so that the window system has its background colour
    // before it first shows it: nothing is drawn until the OpenGL context
    // exists, and a window without a background stays black till then.
    SDL_Window* window = SDL_CreateWindow(nullptr, position, position, width, height,
                                          flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        window = SDL_CreateWindow(nullptr, position, position, width, height, flags | SDL_WINDOW_HIDDEN);
    }
    if (!window) {
        IwDebugErrorShow("Failed to create SDL window %d x %d (flags: %d): %s", width, height, int(flags),
                         SDL_GetError());
        return S3E_RESULT_ERROR;
    }
    uint32 splash = 0;
    if (s3eWindowGetSplashColour(&splash)) {
        s3eWindowSetBackground_platform(window, splash);
    }
    SDL_SetWindowMinimumSize(window, 100, 100);
    SDL_ShowWindow(window);
    g_Window.window = window;
    g_Window.width = width;
    g_Window.height = height;
    g_Window.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    clearRequests();
    s3eScreenInsetsInit_platform();
    return S3E_RESULT_SUCCESS;
}

void s3eDestroyWindow() {
    if (g_Window.window) {
        SDL_DestroyWindow(g_Window.window);
        g_Window.window = nullptr;
    }
}

SDL_Window* s3eGetSDLWindow() {
    return g_Window.window;
}

int32 s3eWindowGetWidth() {
    return g_Window.width;
}

int32 s3eWindowGetHeight() {
    return g_Window.height;
}

int32 s3eWindowGetDisplayIndex() {
    return g_Window.window ? SDL_GetWindowDisplayIndex(g_Window.window) : -1;
}

bool s3eWindowIsFullscreen() {
    return g_Window.window && (SDL_GetWindowFlags(g_Window.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

s3eResult s3eWindowMinimise() {
    if (!g_Window.window) {
        return S3E_RESULT_ERROR;
    }
    SDL_MinimizeWindow(g_Window.window);
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWindowSetTitle(const char* title) {
    if (g_Window.window) {
        SDL_SetWindowTitle(g_Window.window, title ? title : "");
    }
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWindowSetFullscreen(bool fullscreen) {
    if (!g_Window.window) {
        return S3E_RESULT_ERROR;
    }
    if (!fullscreen && !s3eWindowIsFullscreen() && !g_Window.fullscreenRequested) {
        return S3E_RESULT_SUCCESS;
    }
    g_Window.fullscreenRequested = true;
    g_Window.fullscreenRequest = fullscreen;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWindowResize(int32 width, int32 height) {
    if (!g_Window.window) {
        IwTrace(WINDOW, ("Could not resize window, no window defined"));
        return S3E_RESULT_ERROR;
    }
    g_Window.resizeRequested = true;
    g_Window.resizeWidth = width;
    g_Window.resizeHeight = height;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWindowCenterOnScreen() {
    if (!g_Window.window) {
        return S3E_RESULT_ERROR;
    }
    g_Window.centreRequested = true;
    return S3E_RESULT_SUCCESS;
}

void s3eWindowKeepShowingSplashScreen(bool keep) {
    g_Window.keepSplashScreen = keep;
}

// A desktop window can change; apply the recorded requests.
void s3eWindowUpdate() {
    SDL_Window* window = g_Window.window;
    if (!window) {
        return;
    }
    bool changed = false;
    if (g_Window.fullscreenRequested) {
        SDL_SetWindowFullscreen(window, g_Window.fullscreenRequest ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        changed = true;
    }
    if (g_Window.resizeRequested && g_Window.resizeWidth > 0 && g_Window.resizeHeight > 0) {
        SDL_SetWindowSize(window, g_Window.resizeWidth, g_Window.resizeHeight);
        changed = true;
    }
    if (g_Window.centreRequested) {
        int display = SDL_GetWindowDisplayIndex(window);
        int position = int(SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
        SDL_SetWindowPosition(window, position, position);
    }
    clearRequests();
    if (changed) {
        s3eWindowNotifyAboutSizeChange();
    }
}

void s3eWindowNotifyAboutSizeChange() {
    SDL_Window* window = g_Window.window;
    if (!window) {
        return;
    }
    uint32 flags = SDL_GetWindowFlags(window);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_DisplayMode mode;
    // The display mode's size only while the window really is full screen:
    // the stored state lags one event behind a window that has just left
    // full screen (or was made windowed), and that event would otherwise
    // store the display's size, so every screen laid itself out for a size
    // the window does not have.
    if (g_Window.fullscreen && (flags & SDL_WINDOW_FULLSCREEN) == SDL_WINDOW_FULLSCREEN &&
        SDL_GetWindowDisplayMode(window, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    }
    g_Window.width = width;
    g_Window.height = height;
    bool fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    if (fullscreen != g_Window.fullscreen) {
        g_Window.fullscreen = fullscreen;
        s3eCallbacksEnqueue(S3E_MODULE_WINDOW, fullscreen ? S3E_WINDOW_FULLSCREEN_ENTERED : S3E_WINDOW_FULLSCREEN_LEFT,
                            nullptr, 0, nullptr, S3E_FALSE, nullptr, nullptr);
    }
    s3eSurfaceNotifyWindowChange();
}

void s3eWindowNotifyAboutDisplayChange() {
    g_Window.displayChangeRequested = true;
}

int32 s3eGetDisplayOrientationLock() {
    return g_Window.window ? g_Window.appliedLock : g_Window.configuredLock;
}

void s3eSetDisplayOrientationLock(int32 lock) {
    g_Window.configuredLock = lock;
    if (g_Window.window) {
        g_Window.appliedLock = lock;
        applyOrientationHint(lock);
    }
}

s3eResult s3eWindowGetDisplayModes(s3eWindowDisplayMode* modes, int32* count) {
    if (!count) {
        return S3E_RESULT_ERROR;
    }
    int display = g_Window.window ? SDL_GetWindowDisplayIndex(g_Window.window) : 0;
    if (display < 0) {
        display = 0;
    }
    int n = SDL_GetNumDisplayModes(display);
    if (n <= 0) {
        IwTrace(WINDOW_VERBOSE, ("Could not get display modes count: %s", SDL_GetError()));
        return S3E_RESULT_ERROR;
    }
    if (!modes || *count < n) {
        *count = n;
        return S3E_RESULT_ERROR;
    }
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) {
            IwTrace(WINDOW_VERBOSE, ("Could not get display mode info: %s", SDL_GetError()));
            return S3E_RESULT_ERROR;
        }
        modes[i].width = mode.w;
        modes[i].height = mode.h;
        modes[i].bitsPerPixel = int32((mode.format >> 8) & 0xff);
        modes[i].refreshRate = mode.refresh_rate;
    }
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eWindowRegister(s3eWindowCallback notification, s3eCallback callback, void* userData) {
    return s3eCallbacksRegister(S3E_MODULE_WINDOW, S3E_WINDOW_CALLBACK_MAX, notification, callback, userData,
                                S3E_FALSE);
}

s3eResult s3eWindowUnRegister(s3eWindowCallback notification, s3eCallback callback) {
    return s3eCallbacksUnRegister(S3E_MODULE_WINDOW, S3E_WINDOW_CALLBACK_MAX, notification, callback, nullptr);
}
