// The one SDL window: its settings ("WinWidth", "WinHeight", "DispFixRot"),
// creation on a display, size and full-screen state, orientation lock.
#ifndef S3E_WINDOW_H
#define S3E_WINDOW_H

#include <SDL.h>

#include "s3eTypes.h"

// Orientation locks ("DispFixRot": Free, Portrait, Landscape, FixedPortrait,
// FixedLandscape).
typedef enum s3eSurfaceOrientationLock {
    S3E_SURFACE_ORIENTATION_FREE = 0,
    S3E_SURFACE_PORTRAIT = 1,
    S3E_SURFACE_LANDSCAPE = 2,
    S3E_SURFACE_PORTRAIT_FIXED = 3,
    S3E_SURFACE_LANDSCAPE_FIXED = 4
} s3eSurfaceOrientationLock;

typedef enum s3eWindowCallback {
    S3E_WINDOW_FULLSCREEN_ENTERED = 0,
    S3E_WINDOW_FULLSCREEN_LEFT = 1,
    S3E_WINDOW_CALLBACK_MAX = 4
} s3eWindowCallback;

struct s3eWindowDisplayMode {
    int32 width;
    int32 height;
    int32 bitsPerPixel;
    int32 refreshRate;
    int32 reserved;
};

void s3eWindowReadConfig();
s3eResult s3eCreateWindowDefault();
s3eResult s3eCreateWindow(int32 width, int32 height);
// Creates the window on `display` (-1 or out of range: display 0). A size
// below 1 or not smaller than the display makes a maximised window of the
// display's usable size. Answers 1 (after an error box) when a window
// exists already or SDL cannot create one.
s3eResult s3eCreateWindowAtDisplay(int32 width, int32 height, int32 ignored, int32 display);
void s3eDestroyWindow();
SDL_Window* s3eGetSDLWindow();

int32 s3eWindowGetWidth();
int32 s3eWindowGetHeight();
int32 s3eWindowGetDisplayIndex();
bool s3eWindowIsFullscreen();
s3eResult s3eWindowMinimise();
s3eResult s3eWindowSetTitle(const char* title);
// Requests, applied at the start of the next event pump (s3eWindowUpdate).
s3eResult s3eWindowSetFullscreen(bool fullscreen);
s3eResult s3eWindowResize(int32 width, int32 height);
s3eResult s3eWindowCenterOnScreen();
void s3eWindowKeepShowingSplashScreen(bool keep);
void s3eWindowUpdate();
void s3eWindowNotifyAboutSizeChange();
void s3eWindowNotifyAboutDisplayChange();

int32 s3eGetDisplayOrientationLock();
void s3eSetDisplayOrientationLock(int32 lock);

// With `modes` null or *count too small, sets *count to the number of modes
// and answers 1.
s3eResult s3eWindowGetDisplayModes(s3eWindowDisplayMode* modes, int32* count);

s3eResult s3eWindowRegister(s3eWindowCallback notification, s3eCallback callback, void* userData);
s3eResult s3eWindowUnRegister(s3eWindowCallback notification, s3eCallback callback);

#endif
