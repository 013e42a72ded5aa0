// The vector context: state stack, path building and recording of the
// frame's calls, fonts measured and rendered with stb_truetype.
#include "nanovg.h"
#include "nanovg_backend.h"
#include "nanovg_gl.h"
#include "nanovg_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace {

// Bounds the fixed array in the context: the base state plus at most 31 nested saves.
constexpr int kMaxStates = 32;

// A negative scissor width and height mean no scissor, while zero is a real, empty one. Font -1
// means none chosen.
struct State {
    NVGpaint fill{};
    NVGpaint stroke{};
    float strokeWidth = 1;
    int lineCap = NVG_BUTT;
    int lineJoin = NVG_MITER;
    float scissor[4] = {0, 0, -1, -1};
    int font = -1;
    float fontSize = 16;
    float lineHeight = 1;
    int align = NVG_ALIGN_LEFT | NVG_ALIGN_BASELINE;
};

// `info` reads from `data` rather than holding its own copy, so the bytes must live as long as the
// font. Copies of a Font share the pointer, which is why the context frees it and not a destructor
// here.
struct Font {
    std::string name;
    unsigned char* data = nullptr;
    bool owned = false;
    stbtt_fontinfo info{};
};

// Both hooks are shared by all contexts in the process.
NVGimageLoader imageLoader = nullptr;
NVGshaderSourceHook shaderSourceHook = nullptr;

// A solid colour is a gradient with equal ends, an identity transform and no image. The -1 is
// needed because 0 passes as an image handle.
NVGpaint colorPaint(NVGcolor color) {
    NVGpaint p{};
    p.xform[0] = p.xform[3] = 1;
    p.innerColor = p.outerColor = color;
    p.image = -1;
    return p;
}

} // namespace

// Setters change the top state, path calls append to `path`, and fill, stroke and text turn both
// into entries of `calls`. `nvgEndFrame` hands these to the renderer and then keeps them as
// `lastFrame`.
struct NVGcontext {
    int flags = 0;
    uint8_t view = 0;
    float frameWidth = 0, frameHeight = 0;
    State states[kMaxStates];
    int stateCount = 1;
    std::vector<NVGpathCommand> path;
    std::vector<NVGrecordedCall> calls;
    std::vector<NVGrecordedCall> lastFrame;
    std::map<int, NVGimageInfo> images;
    std::vector<Font> fonts;
    std::unique_ptr<NVGglRenderer> gl; // made on the first frame drawn on OpenGL

    State& state() { return states[stateCount - 1]; }
    ~NVGcontext() {
        // Members are destroyed after this body runs, so the renderer is released by hand to be
        // gone before the font bytes are freed.
        gl.reset();
        for (Font& font : fonts)
            if (font.owned)
                free(font.data);
    }
    // Copies the settings common to all kinds of call, so later state changes leave recorded calls
    // alone. The caller adds the paint and the path or text.
    NVGrecordedCall record(NVGrecordedCall::Kind kind) {
        NVGrecordedCall call;
        call.kind = kind;
        const State& s = state();
        call.strokeWidth = s.strokeWidth;
        call.lineCap = s.lineCap;
        call.lineJoin = s.lineJoin;
        std::copy(std::begin(s.scissor), std::end(s.scissor), call.scissor);
        return call;
    }
    // Null when no font is chosen. The pointer goes into `fonts`, so it must not be held across
    // `nvgCreateFontMem`, which may move the elements.
    const Font* font() const {
        int id = states[stateCount - 1].font;
        return id >= 0 && id < int(fonts.size()) ? &fonts[size_t(id)] : nullptr;
    }
};

namespace {

void resetState(State& s) {
    s = State{};
    s.fill = colorPaint(nvgRGBA(255, 255, 255, 255));
    s.stroke = colorPaint(nvgRGBA(0, 0, 0, 255));
}

// Decodes one UTF-8 code point; malformed bytes count as U+FFFD.
unsigned nextCodepoint(const char*& p, const char* end) {
    // Plain char may be signed; without the cast, bytes from 0x80 up would turn into huge values.
    auto byte = [](const char* q) { return unsigned(static_cast<unsigned char>(*q)); };
    unsigned c = byte(p++);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // A continuation byte with no lead byte before it is used up alone.
    if (c >= 0x80 && extra == 0)
        return 0xFFFD;
    // Keeps the payload bits of the lead byte. For C3 A9, 0xC3 gives 3, then (3 << 6) | 0x29 is
    // 233, or U+00E9.
    unsigned cp = extra == 3 ? (c & 0x07) : extra == 2 ? (c & 0x0F) : extra == 1 ? (c & 0x1F) : c;
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so decoding resumes there. At least the lead byte
        // has been read by then, so callers' loops still move forward.
        if (p >= end || (byte(p) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (byte(p++) & 0x3F);
    }
    return cp;
}

// Calls `visit(glyph, penX)` for each glyph of [string, end) in the font
// at `size` pixels, advancing the pen from 0 with kerning; the run's width.
template <typename Visit>
float walkGlyphs(const Font& font, float size, const char* string, const char* end, Visit visit) {
    float scale = stbtt_ScaleForPixelHeight(&font.info, size);
    float width = 0;
    int previous = 0;
    for (const char* p = string; p < end;) {
        int glyph = stbtt_FindGlyphIndex(&font.info, int(nextCodepoint(p, end)));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font.info, glyph, &advance, &bearing);
        // Kerning is added before the visit so that the glyph's own position includes it. Glyph 0,
        // the font's missing glyph, takes no kerning with the one after it.
        if (previous)
            width += float(stbtt_GetGlyphKernAdvance(&font.info, previous, glyph)) * scale;
        visit(glyph, width);
        width += float(advance) * scale;
        previous = glyph;
    }
    return width;
}

// Advance width in pixels of [string, end) in the context's font and size.
float textWidth(NVGcontext* ctx, const char* string, const char* end) {
    const Font* font = ctx->font();
    if (!font || !string)
        return 0;
    if (!end)
        end = string + strlen(string);
    return walkGlyphs(*font, ctx->state().fontSize, string, end, [](int, float) {});
}

// Centre wins over right if both bits are set, and neither means left. With x 100 and width 40 the
// start is 80, 60 or 100 for centre, right and left.
float alignedStartX(int align, float x, float width) {
    if (align & NVG_ALIGN_CENTER)
        return x - width * 0.5f;
    if (align & NVG_ALIGN_RIGHT)
        return x - width;
    return x;
}

// Takes at most five values, the number a rounded rectangle needs; shorter commands leave the rest
// at zero.
void addCommand(NVGcontext* ctx, NVGpathCommand::Kind kind, std::initializer_list<float> args) {
    NVGpathCommand command{kind, {0, 0, 0, 0, 0}};
    std::copy(args.begin(), args.end(), command.args);
    ctx->path.push_back(command);
}

} // namespace

extern "C" {

NVGcontext* nvgCreate(int flags, uint8_t view) {
    auto* ctx = new (std::nothrow) NVGcontext;
    if (!ctx)
        return nullptr;
    ctx->flags = flags;
    ctx->view = view;
    // Only the base state needs its colours set here, since `nvgSave` overwrites each further slot
    // before it is used.
    resetState(ctx->state());
    return ctx;
}

void nvgDelete(NVGcontext* ctx) { delete ctx; }

void nvgSetViewId(NVGcontext* ctx, uint8_t view, bool) {
    if (ctx)
        ctx->view = view;
}

void nvgBeginFrame(NVGcontext* ctx, float width, float height, float) {
    if (!ctx)
        return;
    ctx->frameWidth = width;
    ctx->frameHeight = height;
    // Drops saves left open by the previous frame. Fonts, images and `lastFrame` carry over.
    ctx->stateCount = 1;
    resetState(ctx->state());
    ctx->path.clear();
    ctx->calls.clear();
}

void nvgEndFrame(NVGcontext* ctx) {
    if (!ctx)
        return;
    // On other back ends the calls are recorded but not drawn, so tests can still read them.
    if (bgfx::getRendererType() == bgfx::RendererType::OpenGL) {
        // The renderer is kept until the context is deleted, so the antialias flag is read just
        // once.
        if (!ctx->gl)
            ctx->gl = std::make_unique<NVGglRenderer>((ctx->flags & NVG_ANTIALIAS) != 0);
        ctx->gl->Render(ctx, ctx->calls, ctx->view, ctx->frameWidth, ctx->frameHeight);
    }
    ctx->lastFrame = std::move(ctx->calls);
    // A moved-from vector has no promised content; clearing makes it surely empty.
    ctx->calls.clear();
}

void nvgSave(NVGcontext* ctx) {
    // A save beyond the limit pushes nothing, so its matching restore would pop an outer level;
    // keep nesting within 31 saves.
    if (!ctx || ctx->stateCount >= kMaxStates)
        return;
    ctx->states[ctx->stateCount] = ctx->states[ctx->stateCount - 1];
    ++ctx->stateCount;
}

// The base state is never popped, which keeps `state()` valid; surplus restores do nothing.
void nvgRestore(NVGcontext* ctx) {
    if (ctx && ctx->stateCount > 1)
        --ctx->stateCount;
}

void nvgStrokeColor(NVGcontext* ctx, NVGcolor color) {
    if (ctx)
        ctx->state().stroke = colorPaint(color);
}

void nvgFillColor(NVGcontext* ctx, NVGcolor color) {
    if (ctx)
        ctx->state().fill = colorPaint(color);
}

void nvgFillPaint(NVGcontext* ctx, NVGpaint paint) {
    if (ctx)
        ctx->state().fill = paint;
}

void nvgStrokeWidth(NVGcontext* ctx, float width) {
    if (ctx)
        ctx->state().strokeWidth = width;
}

void nvgLineCap(NVGcontext* ctx, int cap) {
    if (ctx)
        ctx->state().lineCap = cap;
}

void nvgLineJoin(NVGcontext* ctx, int join) {
    if (ctx)
        ctx->state().lineJoin = join;
}

void nvgScissor(NVGcontext* ctx, float x, float y, float w, float h) {
    if (!ctx)
        return;
    float* s = ctx->state().scissor;
    s[0] = x;
    s[1] = y;
    // Negative sizes become 0, an empty scissor, because a negative size stored here would read as
    // no scissor at all.
    s[2] = std::max(0.0f, w);
    s[3] = std::max(0.0f, h);
}

void nvgResetScissor(NVGcontext* ctx) {
    if (!ctx)
        return;
    float* s = ctx->state().scissor;
    s[0] = s[1] = 0;
    s[2] = s[3] = -1;
}

// Only this and `nvgBeginFrame` empty the path, so one path can be filled and then stroked.
void nvgBeginPath(NVGcontext* ctx) {
    if (ctx)
        ctx->path.clear();
}

void nvgMoveTo(NVGcontext* ctx, float x, float y) {
    if (ctx)
        addCommand(ctx, NVGpathCommand::MoveTo, {x, y});
}

void nvgLineTo(NVGcontext* ctx, float x, float y) {
    if (ctx)
        addCommand(ctx, NVGpathCommand::LineTo, {x, y});
}

void nvgRect(NVGcontext* ctx, float x, float y, float w, float h) {
    if (ctx)
        addCommand(ctx, NVGpathCommand::Rect, {x, y, w, h});
}

void nvgRoundedRect(NVGcontext* ctx, float x, float y, float w, float h, float r) {
    if (ctx)
        addCommand(ctx, NVGpathCommand::RoundedRect, {x, y, w, h, r});
}

void nvgFill(NVGcontext* ctx) {
    if (!ctx)
        return;
    NVGrecordedCall call = ctx->record(NVGrecordedCall::Fill);
    // Copied rather than moved, to leave the path in place for a following `nvgStroke`.
    call.path = ctx->path;
    call.paint = ctx->state().fill;
    ctx->calls.push_back(std::move(call));
}

void nvgStroke(NVGcontext* ctx) {
    if (!ctx)
        return;
    NVGrecordedCall call = ctx->record(NVGrecordedCall::Stroke);
    call.path = ctx->path;
    call.paint = ctx->state().stroke;
    ctx->calls.push_back(std::move(call));
}

NVGcolor nvgRGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    return NVGcolor{float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}

NVGpaint nvgLinearGradient(NVGcontext*, float sx, float sy, float ex, float ey, NVGcolor icol, NVGcolor ocol) {
    NVGpaint p{};
    float dx = ex - sx, dy = ey - sy;
    float length = std::sqrt(dx * dx + dy * dy);
    // Start and end points that nearly coincide would divide by almost zero, so the direction
    // falls back to straight down.
    if (length > 0.0001f) {
        dx /= length;
        dy /= length;
    } else {
        dx = 0;
        dy = 1;
    }
    // Paint space y runs from the start point towards the end point.
    p.xform[0] = dy;
    // For (10, 0) to (110, 0), dx is 1 and dy 0: a step along paint y becomes a step along x from
    // 10, and `extent[1]` is 100.
    p.xform[1] = -dx;
    p.xform[2] = dx;
    p.xform[3] = dy;
    p.xform[4] = sx;
    p.xform[5] = sy;
    p.extent[0] = 0;
    p.extent[1] = length;
    p.innerColor = icol;
    p.outerColor = ocol;
    p.image = -1;
    return p;
}

NVGpaint nvgImagePattern(NVGcontext*, float ox, float oy, float ex, float ey, float angle, int image, float alpha) {
    NVGpaint p{};
    float c = std::cos(angle), s = std::sin(angle);
    // Rotation by `angle` in radians, with (ox, oy) as the pattern's origin; angle 0 leaves a
    // plain shift.
    p.xform[0] = c;
    p.xform[1] = s;
    p.xform[2] = -s;
    p.xform[3] = c;
    p.xform[4] = ox;
    p.xform[5] = oy;
    p.extent[0] = ex;
    p.extent[1] = ey;
    // White leaves the image's colours unchanged when multiplied in, so only `alpha` has an
    // effect.
    p.innerColor = p.outerColor = NVGcolor{1, 1, 1, alpha};
    p.image = image;
    return p;
}

int nvgCreateImageRGBA(NVGcontext* ctx, int imageFlags, const char* path) {
    NVGimageInfo info;
    // The order matters: the pointers are tested before the loader runs, and the handle is read
    // only after it succeeds. Negative handles are refused because -1 reports failure.
    if (!ctx || !path || !imageLoader || !imageLoader(path, imageFlags, &info) || info.handle < 0)
        return -1;
    ctx->images[info.handle] = info;
    return info.handle;
}

// An unknown image or null context yields the default size of `NVGimageInfo`. Either output may be
// null.
void nvgImageTexSize(NVGcontext* ctx, int image, int* width, int* height) {
    NVGimageInfo info;
    if (ctx) {
        auto found = ctx->images.find(image);
        if (found != ctx->images.end())
            info = found->second;
    }
    if (width)
        *width = info.width;
    if (height)
        *height = info.height;
}

// With `freeData` set, `data` must come from malloc. The context takes it over once the argument
// check passes and frees it even if parsing fails; without the flag the caller keeps it alive
// while the font is in use.
int nvgCreateFontMem(NVGcontext* ctx, const char* name, unsigned char* data, int ndata, int freeData) {
    if (!ctx || !name || !data || ndata <= 0)
        return -1;
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    Font font;
    font.name = name;
    font.data = data;
    font.owned = freeData != 0;
    if (offset < 0 || !stbtt_InitFont(&font.info, data, offset)) {
        if (font.owned)
            free(data);
        return -1;
    }
    // Loading a name again replaces the font in its slot, so ids already held in saved states stay
    // valid and names stay unique.
    for (size_t i = 0; i < ctx->fonts.size(); ++i) {
        if (ctx->fonts[i].name == font.name) {
            if (ctx->fonts[i].owned)
                free(ctx->fonts[i].data);
            ctx->fonts[i] = font;
            return int(i);
        }
    }
    ctx->fonts.push_back(font);
    return int(ctx->fonts.size() - 1);
}

void nvgFontFace(NVGcontext* ctx, const char* font) {
    if (!ctx)
        return;
    // An unknown or null name leaves no font selected, and text then measures 0 wide.
    ctx->state().font = -1;
    for (size_t i = 0; font && i < ctx->fonts.size(); ++i)
        if (ctx->fonts[i].name == font)
            ctx->state().font = int(i);
}

void nvgFontSize(NVGcontext* ctx, float size) {
    if (ctx)
        ctx->state().fontSize = size;
}

void nvgTextAlign(NVGcontext* ctx, int align) {
    if (ctx)
        ctx->state().align = align;
}

void nvgTextLineHeight(NVGcontext* ctx, float lineHeight) {
    if (ctx)
        ctx->state().lineHeight = lineHeight;
}

// For x 100 and width 40 the end is 140 left-aligned, 120 centred and 100 right-aligned.
float nvgTextEndX(NVGcontext* ctx, float x, float, const char* string, const char* end) {
    if (!ctx)
        return 0;
    float width = textWidth(ctx, string, end);
    return alignedStartX(ctx->state().align, x, width) + width;
}

float nvgText(NVGcontext* ctx, float x, float y, const char* string, const char* end) {
    if (!ctx || !string)
        return 0;
    if (!end)
        end = string + strlen(string);
    const State& s = ctx->state();
    NVGrecordedCall call = ctx->record(NVGrecordedCall::Text);
    call.paint = s.fill;
    // The text is copied, so the caller's buffer may change before the frame ends.
    call.text.assign(string, end);
    // Text is recorded even without a font; its width then counts as 0, and the function returns
    // x.
    if (const Font* font = ctx->font())
        call.font = font->name;
    call.x = x;
    call.y = y;
    call.fontSize = s.fontSize;
    call.lineHeight = s.lineHeight;
    call.align = s.align;
    ctx->calls.push_back(std::move(call));
    return nvgTextEndX(ctx, x, y, string, end);
}

} // extern "C"

void nvgSetImageLoader(NVGimageLoader loader) { imageLoader = loader; }

void nvgSetShaderSource(NVGshaderSourceHook hook) { shaderSourceHook = hook; }

bool nvgShaderSource(std::string* source) { return shaderSourceHook && source && shaderSourceHook(source); }

bool nvgImagePremultiplied(NVGcontext* ctx, int image) {
    if (!ctx)
        return false;
    auto found = ctx->images.find(image);
    return found != ctx->images.end() && found->second.premultiplied;
}

// Works from the recorded call and not the current state, which may have changed since. On
// failure, `glyphs` and `baseline` are untouched.
bool nvgPlaceGlyphs(NVGcontext* ctx, const NVGrecordedCall& call, std::vector<NVGplacedGlyph>* glyphs,
                    float* baseline) {
    int id = -1;
    for (size_t i = 0; ctx && i < ctx->fonts.size(); ++i)
        if (ctx->fonts[i].name == call.font)
            id = int(i);
    if (id < 0 || !glyphs || !baseline)
        return false;
    const Font& font = ctx->fonts[size_t(id)];
    const char* begin = call.text.data();
    const char* end = begin + call.text.size();
    glyphs->clear();
    float width = walkGlyphs(font, call.fontSize, begin, end, [&](int glyph, float x) {
        glyphs->push_back(NVGplacedGlyph{id, font.data, glyph, x});
    });
    // The aligned start depends on the full width, so glyphs are first placed from 0 and shifted
    // afterwards.
    float startX = alignedStartX(call.align, call.x, width);
    for (NVGplacedGlyph& glyph : *glyphs)
        glyph.x += startX;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForPixelHeight(&font.info, call.fontSize);
    float up = float(ascent) * scale, down = float(descent) * scale; // down is negative
    *baseline = call.y;
    // y grows downwards. With `call.y` 100, `up` 12 and `down` -4, the baseline is 112 for top,
    // 104 for middle and 96 for bottom; otherwise it stays at 100.
    if (call.align & NVG_ALIGN_TOP)
        *baseline = call.y + up;
    else if (call.align & NVG_ALIGN_MIDDLE)
        *baseline = call.y + (up + down) * 0.5f;
    else if (call.align & NVG_ALIGN_BOTTOM)
        *baseline = call.y + down;
    return true;
}

bool nvgRenderGlyph(NVGcontext* ctx, int font, int glyph, float size, NVGglyphImage* out) {
    if (!ctx || font < 0 || font >= int(ctx->fonts.size()) || !out)
        return false;
    const stbtt_fontinfo& info = ctx->fonts[size_t(font)].info;
    float scale = stbtt_ScaleForPixelHeight(&info, size);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    out->width = std::max(0, x1 - x0);
    out->height = std::max(0, y1 - y0);
    // Offsets from the pen position on the baseline to the bitmap's top left corner; `top` is
    // negative for a glyph that rises above the baseline.
    out->left = x0;
    out->top = y0;
    // One coverage byte per pixel in rows without padding, so the width also serves as the stride
    // below. A blank glyph such as a space gets no pixels but still succeeds.
    out->pixels.assign(size_t(out->width) * size_t(out->height), 0);
    if (!out->pixels.empty())
        stbtt_MakeGlyphBitmap(&info, out->pixels.data(), out->width, out->height, out->width, scale, scale, glyph);
    return true;
}

// Holds the frame being built and is empty after `nvgEndFrame`. The static list gives a null
// context something to refer to.
const std::vector<NVGrecordedCall>& nvgRecordedCalls(NVGcontext* ctx) {
    static const std::vector<NVGrecordedCall> none;
    return ctx ? ctx->calls : none;
}

// Stays unchanged while the next frame is recorded, until `nvgEndFrame` replaces it.
const std::vector<NVGrecordedCall>& nvgLastFrameCalls(NVGcontext* ctx) {
    static const std::vector<NVGrecordedCall> none;
    return ctx ? ctx->lastFrame : none;
}

uint8_t nvgViewId(NVGcontext* ctx) { return ctx ? ctx->view : 0; }
