#pragma once
// Everything that applies to the renderer's next draws, and the rule that
// decides when two draws cannot share one submission. A plain copyable
// record; drawers that change it for one draw restore it themselves.
#include "BraskRect.h"
#include "BraskTexture.h"
#include "BraskVideo.h"
#include "IwColour.h"

#include <bgfx/bgfx.h>
#include <glm/glm.hpp>

#include <cstdint>

namespace Brask {

class ShaderProgramBGFX;

class RenderState {
public:
    RenderState() = default;

    void SetProjViewTransform(const glm::mat4& matrix) { projView = matrix; }
    // 16 floats, column-major.
    void SetProjViewTransform(const float* matrix);
    void SetModelTransform(const glm::mat4x3& matrix) { model = matrix; }
    void SetOffset(float x, float y) {
        offsetX = x;
        offsetY = y;
    }
    void SetOffsetY(float y) { offsetY = y; }
    // With `premultiply` the colour channels are multiplied by alpha first.
    void SetColor(const CIwColour& c, bool premultiply);
    // With `unpremultiply` the colour channels are divided by alpha (all
    // zero for alpha 0).
    CIwColour GetColor(bool unpremultiply) const;
    // Multiplies the current colour by `c` (premultiplied first on request).
    void SetColorBlend(const CIwColour& c, bool premultiply);
    // Null means no texture.
    void SetTexture(Texture* base, Texture* alpha);
    // Clips to `rect` within the limit: the current clip rectangle when
    // `intersect` and clipping is on, else `bounds`. Clipping is on when the
    // result differs from `bounds`; `nonEmpty` (optional) tells whether
    // anything is left.
    void SetCurrentClipRect(RectT<int> bounds, RectT<int> rect, bool intersect, bool* nonEmpty);
    // An alpha mask: `rect` (x0, y0, x1, y1) in the mask's space, mapped into
    // draw space by `transform`; `uvRect` its texture rectangle (uLeft,
    // vTop, uRight, vBottom). False, changing nothing, for a degenerate
    // rectangle.
    bool SetAlphaMask(Texture* mask, const glm::mat4& transform, const glm::vec4& rect, const glm::vec4& uvRect,
                      bool flag);
    void RemoveAlphaMask();
    // Whether a non-empty batch drawn with `batchState` must be submitted
    // before a draw with this state.
    bool NeedsFlush(const RenderState& batchState) const;
    // Every field equal, floats bit for bit: draws with either state come
    // out the same.
    bool Same(const RenderState& other) const;

    float offsetX = 0;
    float offsetY = 0;
    CIwColour color{255, 255, 255, 255};
    uint32_t vertexType = 0;
    uint64_t bgfxState = BGFX_STATE_DEFAULT;
    uint8_t sortKey = 0;
    glm::mat4 projView{1.0f};
    glm::mat4x3 model{1.0f};
    TextureRef baseTexture;
    TextureRef alphaTexture;
    TextureRef maskTexture;
    float maskUVRect[4] = {0, 0, 0, 0};
    float maskMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool maskFlag = false;
    bool clipEnabled = false;
    RectT<int> clipRect;
    uint32_t blendMode = Video::BlendNormalPremultiplied;
    ShaderProgramBGFX* shader = nullptr;
    float alphaThreshold = 0;
    bool sdfEnabled = false;
    float sdfOutlineColor[4] = {0, 0, 0, 0};
    float sdfParams[4] = {0.5f, 0.5f, 0.0f, 0.5f};
};

// (r·a/255, g·a/255, b·a/255, a), integer division.
CIwColour PremultiplyColour(const CIwColour& c);

} // namespace Brask
