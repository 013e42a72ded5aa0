#pragma once
// A component that draws with the vector context instead of the engine's
// batched quads. Positions and sizes are given in the component's own
// units and converted through its animated model transform and camera into
// surface pixels; with `beginLeftBottom` y counts upwards from the bottom
// edge. Drawing calls are valid between NanovgDrawBegin and NanovgDrawEnd
// of one draw pass; the path operations only build a path, the caller then
// sets a colour and fills or strokes it. Main thread only.
#include "IwGeomFVec2.h"
#include "QORComponent.h"
#include "nanovg.h"

#include <vector>

namespace Brask {
class Texture;
}

namespace VURN {

class Nanovg : public QOR::Component {
public:
    Nanovg();
    ~Nanovg() override;
    Nanovg(const Nanovg&) = delete;
    Nanovg& operator=(const Nanovg&) = delete;

    void DrawContent(DrawParams params) override = 0;

    // Opens a vector frame over the whole surface on a render view of its
    // own, allocated from the pass's renderer; closes and submits it.
    void NanovgDrawBegin(DrawParams params);
    void NanovgDrawEnd(DrawParams params);

    void SetBeginLeftBottom(bool value) { beginLeftBottom = value; }
    bool GetBeginLeftBottom() const { return beginLeftBottom; }

    void ConvertPos(float* x, float* y);
    void ConvertSize(float* width, float* height);
    void ConvertFontSize(float* size);

    // New paths; with `beginLeftBottom` a rectangle grows upwards from y.
    void DrawRect(float x, float y, float width, float height, bool unused);
    void DrawRoundRect(float x, float y, float width, float height, float radius, bool unused);
    void DrawLine(float x1, float y1, float x2, float y2);
    void DrawPolyLine(const std::vector<CIwFVec2>& points, float unusedA, float unusedB);
    // A new path: the circle about the point, its radius scaled like a size
    // (an ellipse where the two scales differ).
    void DrawCircle(float x, float y, float radius);

    void DrawRectFilledTexture(float x, float y, float width, float height, Brask::Texture* texture, float alpha);
    void DrawRoundRectFilledTexture(float x, float y, float width, float height, float radius,
                                    Brask::Texture* texture, float alpha);
    // A pattern mapping the texture (an atlas region, possibly rotated on its
    // page) onto the rectangle; all zero for a missing texture.
    NVGpaint CreateAtlasImagePaint(float x, float y, float width, float height, Brask::Texture* texture,
                                   float alpha);
    // Fills the current path with a gradient between the two local points.
    void LinearGradientFill(float x1, float y1, float x2, float y2, NVGcolor start, NVGcolor end);

    void EnableScissorRect(float x, float y, float width, float height);
    void DisableScissorRect();

    // Texts in the context's current face, alignment and fill colour; the
    // size is in local units (scaled by the x size factor).
    void DrawTextString(float x, float y, const char* text, float size);
    void DrawTextStringNoScaleX(float x, float y, const char* text, float size);
    void DrawTextStringNoScaleY(float x, float y, const char* text, float size);
    // Surface pixels from the anchor to the end of the text under the
    // current alignment (half the width when centred); draws nothing.
    float GetTextHalfWidth(float x, float y, const char* text, float size);

    // The whole file in a new buffer (the caller frees it with delete[]);
    // null when it cannot be read, the size then untouched.
    static unsigned char* LoadFile(const char* path, unsigned* size);
    // Registers font data in the given context; the data stays the
    // caller's. The font id, or -1 for missing data.
    static int CreateFont(NVGcontext* context, const char* name, unsigned char* data, unsigned size);
    // Registers a font file; each file is read once per run and its buffer
    // shared by every context. -1 when it cannot be read.
    static int CreateFont(NVGcontext* context, const char* name, const char* path);

    // A sample of the nine line cap and join combinations.
    void DrawLines(float x, float y, float width, float height, float time);

    // An image of the context (engine texture) from a picture path; null
    // when the picture cannot be loaded.
    Brask::Texture* CreateImage(const char* path);

    NVGcontext* GetContext() const { return vectorContext; }

protected:
    NVGcontext* vectorContext = nullptr;
    bool beginLeftBottom = false;

private:
    // Steps 2 and 3 of the point conversion (model transform, camera).
    void ToSurface(float* x, float* y);
    // The x and y size factors (model transform times camera scale).
    CIwFVec2 SizeFactors();
};

} // namespace VURN
