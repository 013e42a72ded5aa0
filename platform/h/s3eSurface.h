// The display surface: the rendering device (bgfx) started on the window,
// the back-buffer size in pixels and its ratio to the window's size in
// points, view 0's clear colour and the presentation of each frame.
#ifndef S3E_SURFACE_H
#define S3E_SURFACE_H

#include <bgfx/bgfx.h>

#include "s3eScreenInsets.h"
#include "s3eTypes.h"
#include "s3eWindow.h"

typedef enum s3eSurfaceProperty {
    S3E_SURFACE_WIDTH = 0,
    S3E_SURFACE_HEIGHT = 1,
    S3E_SURFACE_DEVICE_WIDTH = 4,
    S3E_SURFACE_DEVICE_HEIGHT = 5,
    S3E_SURFACE_DEVICE_ORIENTATION_LOCK = 14,
    S3E_SURFACE_DISPLAY_WIDTH = 16,
    S3E_SURFACE_DISPLAY_HEIGHT = 17
} s3eSurfaceProperty;

typedef enum s3eSurfaceCallback {
    S3E_SURFACE_SCREENSIZE = 1,   // data: s3eSurfaceOrientation {width, height}
    S3E_SURFACE_CALLBACK_MAX = 3
} s3eSurfaceCallback;

struct s3eSurfaceOrientation {
    int32 m_Width;
    int32 m_Height;
};

s3eResult s3eSurfaceInit();
void s3eSurfaceTerminate();

int32 s3eSurfaceGetWidth();
int32 s3eSurfaceGetHeight();
// Back-buffer pixels per window point (1 without a window).
float s3eSurfaceToWindowRatio();
int32 s3eSurfaceGetInt(int32 property);
s3eResult s3eSurfaceSetInt(int32 property, int32 value);

// Re-reads the back-buffer size; a change resets bgfx and raises
// S3E_SURFACE_SCREENSIZE at once.
void s3eSurfaceNotifyWindowChange();
// Hands the window to bgfx again (after the rendering device was reset).
void s3eSurfaceReset();
void s3eSurfaceContextLost();

// Presents the frame; answers the frame number.
uint32 s3eSurfaceSwapBuffers();
uint32 s3eGetFrameNumber();
// View 0's clear colour (RGBA, red in the most significant byte).
void s3eSetClearColor(uint32 rgba);
s3eResult s3eSurfaceShow();
// The renderer bgfx runs (the requested one before it starts).
bgfx::RendererType::Enum s3eSurfaceGetRendererType();

s3eResult s3eSurfaceRegister(s3eSurfaceCallback notification, s3eCallback callback, void* userData);
s3eResult s3eSurfaceUnRegister(s3eSurfaceCallback notification, s3eCallback callback);

#endif
