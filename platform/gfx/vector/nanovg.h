#pragma once
// Vector drawing for the statistics graphs: paths of rectangles, rounded
// rectangles and polylines, filled with a colour, a linear gradient or an
// image pattern, stroked with caps and joins, clipped by an axis-aligned
// scissor, and text from fonts registered from memory. Coordinates are
// surface pixels, y downwards. A context belongs to one render view; every
// fill, stroke and text of a frame is kept as a recorded call with the
// state it was made in (nanovg_backend.h), and nvgEndFrame closes the
// frame's list and, on the OpenGL device, draws it.
// Main thread only. Functions given a null context do nothing and answer
// 0 (-1 where an id is answered).
#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NVGcontext NVGcontext;

typedef struct NVGcolor {
    float r, g, b, a;
} NVGcolor;

// A fill or stroke source. xform maps paint space to surface pixels
// (a, b, c, d, e, f as in x' = a x + c y + e, y' = b x + d y + f).
// A gradient runs along the paint-space y axis over `extent[1]`;
// an image pattern covers extent[0] x extent[1] from the paint origin.
typedef struct NVGpaint {
    float xform[6];
    float extent[2];
    float radius;
    float feather;
    NVGcolor innerColor;
    NVGcolor outerColor;
    int image; // render handle of an image; -1: none
} NVGpaint;

enum NVGcreateFlags {
    NVG_ANTIALIAS = 1, // edges fade out over one pixel when drawn
};

enum NVGlineCap {
    NVG_BUTT = 0,
    NVG_ROUND = 1,
    NVG_SQUARE = 2,
    NVG_BEVEL = 3,
    NVG_MITER = 4,
};

enum NVGalign {
    NVG_ALIGN_LEFT = 1,
    NVG_ALIGN_CENTER = 2,
    NVG_ALIGN_RIGHT = 4,
    NVG_ALIGN_TOP = 8,
    NVG_ALIGN_MIDDLE = 16,
    NVG_ALIGN_BOTTOM = 32,
    NVG_ALIGN_BASELINE = 64,
};

// A context drawing into render view `view`; null when out of memory.
NVGcontext* nvgCreate(int flags, uint8_t view);
void nvgDelete(NVGcontext* ctx);
// Moves the context's drawing to another render view (the flag is kept for
// callers that share a view; drawing is always in submission order).
void nvgSetViewId(NVGcontext* ctx, uint8_t view, bool shared);

// A frame covers width x height surface pixels; calls outside a frame are
// kept for the next nvgEndFrame.
void nvgBeginFrame(NVGcontext* ctx, float width, float height, float devicePixelRatio);
void nvgEndFrame(NVGcontext* ctx);

// State stack (at most 32 deep; deeper saves are ignored, as are restores
// of an empty stack).
void nvgSave(NVGcontext* ctx);
void nvgRestore(NVGcontext* ctx);

void nvgStrokeColor(NVGcontext* ctx, NVGcolor color);
void nvgFillColor(NVGcontext* ctx, NVGcolor color);
void nvgFillPaint(NVGcontext* ctx, NVGpaint paint);
void nvgStrokeWidth(NVGcontext* ctx, float width);
void nvgLineCap(NVGcontext* ctx, int cap);
void nvgLineJoin(NVGcontext* ctx, int join);

// Scissor in surface pixels; a negative size counts as 0.
void nvgScissor(NVGcontext* ctx, float x, float y, float w, float h);
void nvgResetScissor(NVGcontext* ctx);

void nvgBeginPath(NVGcontext* ctx);
void nvgMoveTo(NVGcontext* ctx, float x, float y);
void nvgLineTo(NVGcontext* ctx, float x, float y);
// Closed sub-paths; a negative width or height extends left or up.
void nvgRect(NVGcontext* ctx, float x, float y, float w, float h);
void nvgRoundedRect(NVGcontext* ctx, float x, float y, float w, float h, float r);
// Fills the current path's shapes, each closed back to its start; where
// they overlap or cross, a point is inside when they wind round it a
// non-zero number of times.
void nvgFill(NVGcontext* ctx);
// Strokes every segment of the current path with the stroke width.
void nvgStroke(NVGcontext* ctx);

// Colour from 8-bit channels.
NVGcolor nvgRGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
// Gradient from (sx, sy) in colour icol to (ex, ey) in ocol.
NVGpaint nvgLinearGradient(NVGcontext* ctx, float sx, float sy, float ex, float ey, NVGcolor icol, NVGcolor ocol);
// Image pattern of size (ex, ey) at (ox, oy), turned by `angle` radians
// about its origin, tinted white with the alpha.
NVGpaint nvgImagePattern(NVGcontext* ctx, float ox, float oy, float ex, float ey, float angle, int image,
                         float alpha);

// An image of the file at `path`, made by the image loader the engine
// installs (nanovg_backend.h). The id is the engine texture's 16-bit render
// handle; -1 when there is no loader or the file cannot be made an image.
int nvgCreateImageRGBA(NVGcontext* ctx, int imageFlags, const char* path);
// Pixel size of an image made by this context; 0 x 0 for an unknown id.
void nvgImageTexSize(NVGcontext* ctx, int image, int* width, int* height);

// Registers a TrueType font under a name (later registrations of the same
// name replace it); the data must stay valid while the context lives
// unless `freeData` hands it to the context (then released with free()).
// The font id, or -1 for data that is not a font.
int nvgCreateFontMem(NVGcontext* ctx, const char* name, unsigned char* data, int ndata, int freeData);
// Selects a registered font by name (an unknown name selects none: text
// then measures 0 and draws nothing).
void nvgFontFace(NVGcontext* ctx, const char* font);
void nvgFontSize(NVGcontext* ctx, float size);
void nvgTextAlign(NVGcontext* ctx, int align);
void nvgTextLineHeight(NVGcontext* ctx, float lineHeight);
// Draws the UTF-8 text [string, end) (end null: to its terminator) in the
// fill colour and returns the x at which it ends.
float nvgText(NVGcontext* ctx, float x, float y, const char* string, const char* end);
// The x at which nvgText at (x, y) would end under the current alignment.
float nvgTextEndX(NVGcontext* ctx, float x, float y, const char* string, const char* end);

#ifdef __cplusplus
}
#endif
