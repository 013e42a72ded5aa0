// Window, surface and screen-insets back end on a desktop: no safe area,
// no on-screen keyboard, and the pixel density of the window as the
// surface-to-window ratio.
#include "s3eDevice_internal.h"
#include "s3eSurface.h"
#include "s3eWindow.h"
#include "s3eWindow_internal.h"

#include <SDL_syswm.h>

void s3eScreenInsetsInit_platform() {
    s3eScreenInsetsSet_internal(s3eScreenInsetsCallbackData{});
    s3eScreenInsetsInvokeCallback();
}

void s3eSurfaceGetDrawableSize_platform(SDL_Window* window, int* width, int* height) {
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) {
        SDL_GL_GetDrawableSize(window, width, height);
    } else {
        SDL_GetWindowSize(window, width, height);
    }
}

void s3eWindowSetBackground_platform(SDL_Window* window, uint32 rgb) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // The X server paints the background itself whenever it shows a part
    // of the window, so not even the first moment on the screen is black.
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) {
        return;
    }
    // SDL's OpenGL visuals are true or direct colour (with a straight ramp):
    // the pixel is the channels placed by the visual's masks.
    const Visual* visual = attributes.visual;
    if (!visual || !visual->red_mask || !visual->green_mask || !visual->blue_mask) {
        return;
    }
    auto place = [](uint32 channel, unsigned long mask) {
        int shift = 0;
        while (!(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        int bits = 0;
        while (mask & 1) {
            mask >>= 1;
            ++bits;
        }
        const unsigned long scaled = bits >= 8 ? channel << (bits - 8) : channel >> (8 - bits);
        return scaled << shift;
    };
    const unsigned long pixel = place((rgb >> 16) & 0xff, visual->red_mask) |
                                place((rgb >> 8) & 0xff, visual->green_mask) | place(rgb & 0xff, visual->blue_mask);
    XSetWindowBackground(display, info.info.x11.window, pixel);
#else
    (void)window;
    (void)rgb;
#endif
}

float s3eSurfaceGetBackingScaleFactor_platform(SDL_Window* window) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    int pixelWidth = 0;
    int pixelHeight = 0;
    s3eSurfaceGetDrawableSize_platform(window, &pixelWidth, &pixelHeight);
    if (windowWidth <= 0 || pixelWidth <= 0) {
        return 1.0f;
    }
    return float(pixelWidth) / float(windowWidth);
}

float s3eIOSGetBackingScaleFactor() {
    SDL_Window* window = s3eGetSDLWindow();
    return window ? s3eSurfaceGetBackingScaleFactor_platform(window) : 2.0f;
}
