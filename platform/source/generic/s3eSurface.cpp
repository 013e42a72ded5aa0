// Surface module: starts bgfx on the window, keeps the back-buffer size and
// its ratio to the window, resets bgfx when either changes, and presents
// the frames.
#include "s3eSurface.h"

#include <string.h>

#include <SDL_syswm.h>

#include "OskelBgfxCallbacks.h"
#include "s3eDevice_internal.h"
#include "s3eWindow_internal.h"

namespace {

// Runs bgfx on the SDL window and keeps the back buffer matched to it. s3eSurfaceInit reads the
// settings, builds the platform data, measures the window and starts bgfx, so the window must
// exist before it is called. Size, ratio, reset flags, renderer and frame number sit in one shared
// record, which the getters read without asking SDL or bgfx. When the window changes it is
// measured again, and a new size leads to a bgfx reset followed by an event to the listeners.
// s3eSurfaceSwapBuffers submits a frame and records its number.
struct SurfaceGlobals {
    bgfx::RendererType::Enum rendererType;
    uint32 resetFlags;
    // Set once bgfx::init has succeeded; s3eSurfaceTerminate, s3eSurfaceReset and the
    // window-change path test it before they touch bgfx.
    bool bgfxStarted;
    int32 width;
    int32 height;
    // Backing scale factor of the window; 1.0 when there is no window, 0 until the first
    // measurement.
    float ratio;
    uint32 frameNumber;
    // Packed as 0xRRGGBBAA, the order that bgfx::setViewClear takes.
    uint32 clearColour;
};

SurfaceGlobals g_Surface;

// Reset flags from settings that are exactly 1: each adds the bgfx constant
// of its name.
struct ResetFlagSetting {
    const char* name;
    uint32 flag;
};
const ResetFlagSetting kResetFlagSettings[] = {
    {"BGFX_VSYNC", BGFX_RESET_VSYNC},     {"BGFX_MSAA_X2", BGFX_RESET_MSAA_X2},
    {"BGFX_MSAA_X4", BGFX_RESET_MSAA_X4}, {"BGFX_MSAA_X8", BGFX_RESET_MSAA_X8},
    {"BGFX_MSAA_X16", BGFX_RESET_MSAA_X16}, {"BGFX_MSAA_SHIFT", BGFX_RESET_MSAA_SHIFT},
    {"BGFX_MAXANISOTROPY", BGFX_RESET_MAXANISOTROPY},
};

struct RendererName {
    const char* setting;
    bgfx::RendererType::Enum type;
};
const RendererName kRendererNames[] = {
    {"OpenGL", bgfx::RendererType::OpenGL},         {"OpenGLES", bgfx::RendererType::OpenGLES},
    {"Direct3D9", bgfx::RendererType::Direct3D9},   {"Direct3D11", bgfx::RendererType::Direct3D11},
    {"Direct3D12", bgfx::RendererType::Direct3D12}, {"GNM", bgfx::RendererType::Gnm},
    {"Metal", bgfx::RendererType::Metal},           {"Vulkan", bgfx::RendererType::Vulkan},
};

uint32 readResetFlags() {
    uint32 flags = BGFX_RESET_NONE;
    for (const ResetFlagSetting& setting : kResetFlagSettings) {
        // Cleared for each setting, so a missing one adds no flag and cannot inherit the value
        // read before it.
        int32 value = 0;
        if (s3eConfigGetIntS3E(setting.name, &value) == S3E_RESULT_SUCCESS && value == 1) {
            flags |= setting.flag;
        }
    }
    return flags;
}

bgfx::RendererType::Enum readRendererType() {
    char value[S3E_CONFIG_STRING_MAX];
    if (s3eConfigGetStringS3E("RendererType", value) == S3E_RESULT_SUCCESS) {
        for (const RendererName& name : kRendererNames) {
            // The match is exact and case-sensitive: "OpenGL" is found, while "opengl" matches
            // nothing and ends in the Metal default below.
            if (strcmp(value, name.setting) == 0) {
                return name.type;
            }
        }
    }
    return bgfx::RendererType::Metal;
}

// The window bgfx draws into. This device draws through SDL, so the handle
// is the SDL window itself; a window that has no window-system information
// and no OpenGL (SDL's dummy driver) leaves the handle null, and bgfx then
// runs its Noop renderer.
s3eResult createBGFXPlatformData(bgfx::PlatformData& data, const char* where) {
    // Start from empty data, so that nwh stays null on the paths that return before it is
    // assigned.
    data = bgfx::PlatformData{};
    SDL_Window* window = s3eGetSDLWindow();
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version filled in beforehand; it rejects a structure whose
    // version it does not know.
    SDL_VERSION(&info.version);
    bool hasWindowSystem = window && SDL_GetWindowWMInfo(window, &info);
    bool hasOpenGL = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL);
    if (!window) {
        IwDebugErrorShow("SDL_GetWindowWMInfo(%p) in %s error: %s", static_cast<void*>(window), where,
                         "no window");
        return S3E_RESULT_ERROR;
    }
    // Success with a null handle: s3eSurfaceInit must go on to bgfx::init here, whereas a missing
    // window above stops it.
    if (!hasWindowSystem && !hasOpenGL) {
        IwTrace(SURFACE, ("SDL_GetWindowWMInfo(%p) in %s: no window system (%s), rendering nothing",
                          static_cast<void*>(window), where, SDL_GetError()));
        return S3E_RESULT_SUCCESS;
    }
    data.nwh = window;
    return S3E_RESULT_SUCCESS;
}

void refreshRenderSurfaceSize() {
    // Defaults for the case without a window: a size of 0 x 0 and a ratio of 1, not the values of
    // an earlier window.
    g_Surface.width = 0;
    g_Surface.height = 0;
    g_Surface.ratio = 1.0f;
    SDL_Window* window = s3eGetSDLWindow();
    if (!window) {
        return;
    }
    int width = 0;
    int height = 0;
    s3eSurfaceGetDrawableSize_platform(window, &width, &height);
    g_Surface.width = width;
    g_Surface.height = height;
    g_Surface.ratio = s3eSurfaceGetBackingScaleFactor_platform(window);
}

}  // namespace

s3eResult s3eSurfaceInit() {
    s3eInitGlobals(S3E_GLOBALS_SURFACE, &g_Surface, sizeof g_Surface);
    // Everything starts at zero: bgfx not started, frame number 0, clear colour 0. The settings
    // must be read after this line, or they would be wiped.
    memset(&g_Surface, 0, sizeof g_Surface);
    g_Surface.resetFlags = readResetFlags();
    g_Surface.rendererType = readRendererType();

    bgfx::Init init;
    if (createBGFXPlatformData(init.platformData, "init") != S3E_RESULT_SUCCESS) {
        return S3E_RESULT_ERROR;
    }
    // Must run before the resolution is copied into init, because the width and height come from
    // this measurement.
    refreshRenderSurfaceSize();
    init.type = g_Surface.rendererType;
    init.resolution.format = bgfx::TextureFormat::RGBA8;
    init.resolution.width = uint32(g_Surface.width);
    init.resolution.height = uint32(g_Surface.height);
    init.callback = &s3eSurfaceBgfxCallbacks();
    if (!bgfx::init(init)) {
        IwDebugErrorShow("Could not initialize bgfx.");
        return S3E_RESULT_ERROR;
    }
    // bgfx may start another renderer than the one requested, so the real one replaces the request
    // and s3eSurfaceGetRendererType reports what is running.
    bgfx::RendererType::Enum chosen = bgfx::getRendererType();
    IwTrace(SURFACE, ("s3eSurfaceInit requested %s, got %s", bgfx::getRendererName(g_Surface.rendererType),
                      bgfx::getRendererName(chosen)));
    g_Surface.rendererType = chosen;
    g_Surface.bgfxStarted = true;
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, g_Surface.clearColour, 1.0f, 0);
    // The flags read from the settings are not part of init, so this reset is what applies them.
    // TextureFormat::Count leaves the back-buffer format as it is.
    bgfx::reset(uint32(g_Surface.width), uint32(g_Surface.height), g_Surface.resetFlags, bgfx::TextureFormat::Count);
    // The window is on the screen already, in its background colour until
    // something is drawn: the program's first frame comes only after its
    // start-up has loaded what that frame shows. The same colour is drawn
    // now, so the back buffer holds no black either.
    uint32 splash = 0;
    // The splash colour is shifted up to make room for an opaque alpha byte: 0x336699 becomes
    // 0x336699ff.
    if (s3eWindowGetSplashColour(&splash)) {
        bgfx::setViewClear(0, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, (splash << 8) | 0xffu, 1.0f, 0);
        // bgfx skips a view that has no draw calls; touch submits an empty one so that the clear
        // takes place in this frame.
        bgfx::touch(0);
        bgfx::frame(false);
        // Put the normal clear colour back, or later frames would go on clearing to the splash
        // colour.
        bgfx::setViewClear(0, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, g_Surface.clearColour, 1.0f, 0);
    }
    return S3E_RESULT_SUCCESS;
}

void s3eSurfaceTerminate() {
    // Start-up may have failed before bgfx ran, so the shutdown is conditional. It comes before
    // the window is destroyed, since bgfx still draws into that window.
    if (g_Surface.bgfxStarted) {
        bgfx::shutdown();
    }
    s3eDestroyWindow();
    s3eFreeGlobals(S3E_GLOBALS_SURFACE, &g_Surface, sizeof g_Surface);
}

uint32 s3eSurfaceGetResetFlags_internal() {
    return g_Surface.resetFlags;
}

int32 s3eSurfaceGetWidth() {
    return g_Surface.width;
}

int32 s3eSurfaceGetHeight() {
    return g_Surface.height;
}

float s3eSurfaceToWindowRatio() {
    // The ratio is 0 until the first measurement; returning 1 instead lets callers divide by the
    // result.
    return g_Surface.ratio > 0.0f ? g_Surface.ratio : 1.0f;
}

int32 s3eSurfaceGetInt(int32 property) {
    switch (property) {
    case S3E_SURFACE_WIDTH:
    // Window, device and display sizes share one answer here, the drawable size last measured.
    case S3E_SURFACE_DEVICE_WIDTH:
    case S3E_SURFACE_DISPLAY_WIDTH:
        return g_Surface.width;
    case S3E_SURFACE_HEIGHT:
    case S3E_SURFACE_DEVICE_HEIGHT:
    case S3E_SURFACE_DISPLAY_HEIGHT:
        return g_Surface.height;
    case S3E_SURFACE_DEVICE_ORIENTATION_LOCK:
        return s3eGetDisplayOrientationLock();
    default:
        // An unknown property gives -1, which differs from a size of 0 measured without a window.
        return -1;
    }
}

s3eResult s3eSurfaceSetInt(int32 property, int32 value) {
    // The orientation lock is the one property that can be set; the sizes follow the window and
    // are refused with an error.
    if (property == S3E_SURFACE_DEVICE_ORIENTATION_LOCK) {
        s3eSetDisplayOrientationLock(value);
        return S3E_RESULT_SUCCESS;
    }
    return S3E_RESULT_ERROR;
}

void s3eSurfaceNotifyWindowChange() {
    int32 oldWidth = g_Surface.width;
    int32 oldHeight = g_Surface.height;
    refreshRenderSurfaceSize();
    // Compares sizes only: the refresh above has already stored the new ratio, but with an equal
    // size there is no reset and no event.
    if (g_Surface.width == oldWidth && g_Surface.height == oldHeight) {
        return;
    }
    // The reset comes before the event, so a listener that draws or queries the size finds the new
    // back buffer in place.
    if (g_Surface.bgfxStarted) {
        bgfx::reset(uint32(g_Surface.width), uint32(g_Surface.height), g_Surface.resetFlags,
                    bgfx::TextureFormat::Count);
    }
    s3eSurfaceOrientation size = {g_Surface.width, g_Surface.height};
    s3eEvent event = s3eEventMake(S3E_MODULE_SURFACE, S3E_SURFACE_SCREENSIZE);
    // The payload is a local variable, so this pointer is good only until the function returns.
    event.m_Data = &size;
    event.m_DataSize = sizeof size;
    // The total covers the event structure and the payload together, not the payload alone.
    event.m_Header.m_Size = int32(sizeof(s3eEventData) + sizeof size);
    s3eCallbacksNotifyEvent(&event);
}

void s3eSurfaceReset() {
    if (!g_Surface.bgfxStarted) {
        return;
    }
    bgfx::PlatformData data;
    if (createBGFXPlatformData(data, "reset") != S3E_RESULT_SUCCESS) {
        return;
    }
    refreshRenderSurfaceSize();
    // The new handle has to be set before the reset, which is the call that rebuilds the back
    // buffer on it.
    bgfx::setPlatformData(data);
    bgfx::reset(uint32(g_Surface.width), uint32(g_Surface.height), g_Surface.resetFlags, bgfx::TextureFormat::Count);
    s3eSurfaceNotifyWindowChange();
}

void s3eSurfaceContextLost() {
    s3eSurfaceReset();
}

uint32 s3eSurfaceSwapBuffers() {
    // The number is kept for s3eGetFrameNumber, which returns 0 until the first call here; the
    // splash frame drawn at start-up does not update it.
    g_Surface.frameNumber = bgfx::frame(false);
    return g_Surface.frameNumber;
}

uint32 s3eGetFrameNumber() {
    return g_Surface.frameNumber;
}

void s3eSetClearColor(uint32 rgba) {
    // Stored as well as applied, but s3eSurfaceInit clears the record, so a colour set before it
    // does not survive.
    g_Surface.clearColour = rgba;
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, rgba, 1.0f, 0);
}

s3eResult s3eSurfaceShow() {
    return S3E_RESULT_SUCCESS;
}

bgfx::RendererType::Enum s3eSurfaceGetRendererType() {
    return g_Surface.rendererType;
}

s3eResult s3eSurfaceRegister(s3eSurfaceCallback notification, s3eCallback callback, void* userData) {
    return s3eCallbacksRegister(S3E_MODULE_SURFACE, S3E_SURFACE_CALLBACK_MAX, notification, callback, userData,
                                S3E_FALSE);
}

s3eResult s3eSurfaceUnRegister(s3eSurfaceCallback notification, s3eCallback callback) {
    return s3eCallbacksUnRegister(S3E_MODULE_SURFACE, S3E_SURFACE_CALLBACK_MAX, notification, callback, nullptr);
}
