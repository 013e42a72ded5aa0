// What the window, surface and screen-insets modules share with their back
// end (source/linux).
#ifndef S3E_WINDOW_INTERNAL_H
#define S3E_WINDOW_INTERNAL_H

#include <SDL.h>

#include "s3eScreenInsets.h"
#include "s3eTypes.h"

// Starts watching the insets and fills them (0 on a desktop), queuing the
// insets notification.
void s3eScreenInsetsInit_platform();
// Replaces the insets record (the back end's measurements) without notifying.
void s3eScreenInsetsSet_internal(const s3eScreenInsetsCallbackData& insets);
// Back-buffer pixels per window point of `window`.
float s3eSurfaceGetBackingScaleFactor_platform(SDL_Window* window);
// Back-buffer size of `window` in pixels.
void s3eSurfaceGetDrawableSize_platform(SDL_Window* window, int* width, int* height);
// The start-up's window step: creates the window unless one exists (the
// engine may have created it when the display start was deferred); a
// failure shows "Window creation failed.".
s3eResult s3eWindowStartUp();
// The bgfx reset flags the surface runs with.
uint32 s3eSurfaceGetResetFlags_internal();
// The colour of the setting "SplashColour" (hex RRGGBB) as 0xRRGGBB in
// `rgb`; false when it is not set or not such a colour.
bool s3eWindowGetSplashColour(uint32* rgb);
// Makes the window system fill `window` with `rgb` (0xRRGGBB) wherever
// nothing has been drawn, before it is shown; nothing where the video driver
// has no such fill.
void s3eWindowSetBackground_platform(SDL_Window* window, uint32 rgb);
// The window's settings as read by s3eWindowReadConfig.
int32 s3eWindowGetConfiguredWidth();
int32 s3eWindowGetConfiguredHeight();

#endif
