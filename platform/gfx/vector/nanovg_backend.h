#pragma once
// What the vector context needs from the layers above it and what its
// back ends keep. The engine installs the image loader; the recording
// (Noop) back end keeps every fill, stroke and text of a context for tests.
#include "nanovg.h"

#include <string>
#include <vector>

// An image made from a file: the engine texture's render handle and size.
struct NVGimageInfo {
    int handle = -1;
    int width = 0;
    int height = 0;
    bool premultiplied = false;
};

// Makes an image from a file path; false when it cannot. Process-wide,
// installed once by the engine side before contexts load images.
using NVGimageLoader = bool (*)(const char* path, int imageFlags, NVGimageInfo* out);
void nvgSetImageLoader(NVGimageLoader loader);

// Fills `source` with the text of the vector shader "vector.glsl": a
// vertex part after a "//--- vertex" line and a fragment part after a
// "//--- fragment" line; false when it cannot. Process-wide, installed by
// the engine side; the OpenGL back end draws nothing without it.
using NVGshaderSourceHook = bool (*)(std::string* source);
void nvgSetShaderSource(NVGshaderSourceHook hook);

// One path command as given: move and line take one point, rect four
// numbers, rounded rect five.
struct NVGpathCommand {
    enum Kind { MoveTo, LineTo, Rect, RoundedRect };
    Kind kind;
    float args[5];
};

// One fill, stroke or text call with the state it was made in.
struct NVGrecordedCall {
    enum Kind { Fill, Stroke, Text };
    Kind kind = Fill;
    std::vector<NVGpathCommand> path; // fill and stroke
    NVGpaint paint{};                 // fill paint, stroke paint or text colour
    float strokeWidth = 1;
    int lineCap = NVG_BUTT;
    int lineJoin = NVG_MITER;
    float scissor[4] = {0, 0, -1, -1}; // x, y, w, h; w < 0: no scissor
    std::string text;                  // text
    std::string font;
    float x = 0, y = 0, fontSize = 0, lineHeight = 1;
    int align = NVG_ALIGN_LEFT | NVG_ALIGN_BASELINE;
};

// The calls since the last nvgBeginFrame, in call order, and the last
// ended frame's calls. The context records on every back end; when the
// render device is OpenGL, nvgEndFrame also draws the frame's calls into
// the context's view (in call order, for the device's next frame).
const std::vector<NVGrecordedCall>& nvgRecordedCalls(NVGcontext* ctx);
const std::vector<NVGrecordedCall>& nvgLastFrameCalls(NVGcontext* ctx);
// The render view the context draws into and the frame size.
uint8_t nvgViewId(NVGcontext* ctx);
