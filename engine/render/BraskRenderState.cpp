/*
 * Fills in the state record that draws are made with and compares two such records. The setters
 * only change fields; nothing reaches the device from here. NeedsFlush is the looser comparison
 * and looks at what a whole submission shares, while Same looks at the per-draw colour, offsets
 * and model transform as well. Colours are 8-bit and scaled with truncating integer division, so
 * repeated scaling can only darken them.
 */
#include "BraskRenderState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Brask {

namespace {

// 255 leaves a channel as it is, and the quotient is rounded down: 128 by 128 is 16384 / 255 = 64.
uint8_t Scale(unsigned channel, unsigned by) { return uint8_t(channel * by / 255); }

// Floats compare as floats: a NaN always differs.
bool FloatsDiffer(const float* a, const float* b, int count) {
    for (int i = 0; i < count; ++i)
        if (a[i] != b[i])
            return true;
    return false;
}

// The device handle of a texture, invalid for none. Read without resolve():
// this runs for every quad drawn, and resolving a reference to no texture
// resets the shared fallback record each time.
uint16_t HandleOf(TextureRef ref) {
    // Two references to different pictures on one device texture give the same handle, so draws of
    // both can share a batch.
    const TextureData* record = ref.resolvePtr();
    return record ? record->handle.idx : uint16_t(UINT16_MAX);
}

bool SameRect(const RectT<int>& a, const RectT<int>& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

CIwColour PremultiplyColour(const CIwColour& c) {
    return CIwColour(Scale(c.r, c.a), Scale(c.g, c.a), Scale(c.b, c.a), c.a);
}

void RenderState::SetProjViewTransform(const float* matrix) {
    std::memcpy(&projView[0][0], matrix, sizeof(float) * 16);
}

void RenderState::SetColor(const CIwColour& c, bool premultiply) { color = premultiply ? PremultiplyColour(c) : c; }

CIwColour RenderState::GetColor(bool unpremultiply) const {
    if (!unpremultiply)
        return color;
    // Guards the division below. Truncation makes the round trip lossy: red 200 at alpha 100 is
    // stored as 78 and comes back as 78 * 255 / 100 = 198.
    if (color.a == 0)
        return CIwColour(0, 0, 0, 0);
    auto divide = [this](unsigned channel) { return uint8_t((channel * 255 / color.a) & 0xFF); };
    return CIwColour(divide(color.r), divide(color.g), divide(color.b), color.a);
}

void RenderState::SetColorBlend(const CIwColour& c, bool premultiply) {
    CIwColour in = premultiply ? PremultiplyColour(c) : c;
    color = CIwColour(Scale(in.r, color.r), Scale(in.g, color.g), Scale(in.b, color.b), Scale(c.a, color.a));
}

void RenderState::SetTexture(Texture* base, Texture* alpha) {
    baseTexture = base ? base->ref : TextureRef{};
    alphaTexture = alpha ? alpha->ref : TextureRef{};
}

void RenderState::SetCurrentClipRect(RectT<int> bounds, RectT<int> rect, bool intersect, bool* nonEmpty) {
    // Without intersect the new rectangle replaces the current clip instead of narrowing it.
    const RectT<int> limit = (intersect && clipEnabled) ? clipRect : bounds;
    auto clip = [](int start, int length, int limitStart, int limitLength, int* outStart, int* outLength) {
        int limitEnd = limitStart + limitLength;
        // The inner max keeps the upper bound of clamp from falling below the lower one, which
        // clamp requires. Against a limit of 0 to 100, start -10 with length 30 gives 0 and 20;
        // start 120 with length 10 gives 100 and 0.
        int s = std::clamp(start, limitStart, std::max(limitStart, limitEnd));
        int end = start + length;
        *outStart = s;
        *outLength = end < s ? 0 : std::min(end, limitEnd) - s;
    };
    RectT<int> result;
    clip(rect.x, rect.width, limit.x, limit.width, &result.x, &result.width);
    clip(rect.y, rect.height, limit.y, limit.height, &result.y, &result.height);
    if (nonEmpty)
        *nonEmpty = result.width > 0 && result.height > 0;
    clipRect = result;
    // Compared with bounds and not with limit, so a nested clip equal to the current one keeps
    // clipping on.
    clipEnabled = !SameRect(result, bounds);
}

bool RenderState::SetAlphaMask(Texture* mask, const glm::mat4& transform, const glm::vec4& rect,
                               const glm::vec4& uvRect, bool flag) {
    auto map = [&transform](float x, float y) { return glm::vec2(transform * glm::vec4(x, y, 0.0f, 1.0f)); };
    // The mapped rectangle is a parallelogram: corner p0 with edge e1 along its width and e2 along
    // its height. Their cross product d is zero when the edges are parallel or one has no length.
    glm::vec2 p0 = map(rect.x, rect.y);
    glm::vec2 e1 = map(rect.z, rect.y) - p0;
    glm::vec2 e2 = map(rect.x, rect.w) - p0;
    float d = e1.x * e2.y - e1.y * e2.x;
    // Also catches a d so small that its reciprocal overflows. It has to come before the first
    // write to a field, so that a refusal leaves the old mask whole.
    if (std::isinf(1.0f / d))
        return false;
    // The first two groups hold a constant, an x factor and a y factor that turn a draw position
    // into 0 to 1 across the mask. For an untransformed rectangle (10, 20, 110, 70), d is 5000 and
    // the first group is -0.1, 0.01, 0, so x = 60 gives 0.5. The last two groups take those
    // fractions to the texture rectangle.
    const float m[16] = {
        (e2.x * p0.y - e2.y * p0.x) / d, e2.y / d, -e2.x / d, 0,
        (e1.y * p0.x - e1.x * p0.y) / d, -e1.y / d, e1.x / d, 0,
        uvRect.x, uvRect.z - uvRect.x, 0, 0,
        uvRect.y, 0, uvRect.w - uvRect.y, 0,
    };
    std::memcpy(maskMatrix, m, sizeof maskMatrix);
    maskTexture = mask ? mask->ref : TextureRef{};
    maskFlag = flag;
    const float uv[4] = {uvRect.x, uvRect.y, uvRect.z, uvRect.w};
    std::memcpy(maskUVRect, uv, sizeof maskUVRect);
    return true;
}

void RenderState::RemoveAlphaMask() {
    const RenderState defaults;
    maskTexture = defaults.maskTexture;
    std::memcpy(maskUVRect, defaults.maskUVRect, sizeof maskUVRect);
    std::memcpy(maskMatrix, defaults.maskMatrix, sizeof maskMatrix);
    maskFlag = true;
}

// Colour, offsets and model transform are left out because they are worked into the vertices
// before these reach a batch. A new field that a submission reads has to be compared here, or
// draws would be made with the state of the batch they join.
bool RenderState::NeedsFlush(const RenderState& batch) const {
    if (sdfEnabled != batch.sdfEnabled)
        return true;
    // The outline values count only while the feature is on; the clip rectangle below is treated
    // the same way.
    if (sdfEnabled && (FloatsDiffer(sdfOutlineColor, batch.sdfOutlineColor, 4) ||
                       FloatsDiffer(sdfParams, batch.sdfParams, 4)))
        return true;
    if (FloatsDiffer(&projView[0][0], &batch.projView[0][0], 16))
        return true;
    if (HandleOf(baseTexture) != HandleOf(batch.baseTexture) || HandleOf(alphaTexture) != HandleOf(batch.alphaTexture) ||
        HandleOf(maskTexture) != HandleOf(batch.maskTexture))
        return true;
    if (FloatsDiffer(maskUVRect, batch.maskUVRect, 4) || FloatsDiffer(maskMatrix, batch.maskMatrix, 16) ||
        maskFlag != batch.maskFlag)
        return true;
    if (sortKey != batch.sortKey || vertexType != batch.vertexType || bgfxState != batch.bgfxState)
        return true;
    if (clipEnabled != batch.clipEnabled || (clipEnabled && !SameRect(clipRect, batch.clipRect)))
        return true;
    return blendMode != batch.blendMode || shader != batch.shader || alphaThreshold != batch.alphaThreshold;
}

namespace {

// Unlike a float comparison, this tells 0.0 from -0.0 and finds a NaN equal to itself. For an
// array, T is the array type, so all its elements are compared.
template <typename T> bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

} // namespace

bool RenderState::Same(const RenderState& o) const {
    return SameBits(offsetX, o.offsetX) && SameBits(offsetY, o.offsetY) && color.r == o.color.r &&
           color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && vertexType == o.vertexType &&
           bgfxState == o.bgfxState && sortKey == o.sortKey && SameBits(projView, o.projView) &&
           SameBits(model, o.model) && baseTexture == o.baseTexture && alphaTexture == o.alphaTexture &&
           maskTexture == o.maskTexture && SameBits(maskUVRect, o.maskUVRect) && SameBits(maskMatrix, o.maskMatrix) &&
           maskFlag == o.maskFlag && clipEnabled == o.clipEnabled && SameRect(clipRect, o.clipRect) &&
           blendMode == o.blendMode && shader == o.shader && SameBits(alphaThreshold, o.alphaThreshold) &&
           sdfEnabled == o.sdfEnabled && SameBits(sdfOutlineColor, o.sdfOutlineColor) &&
           SameBits(sdfParams, o.sdfParams);
}

} // namespace Brask
