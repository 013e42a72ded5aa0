/*
 * Paints a component's background and fits its size to a texture, a ratio or the screen. Setters
 * store plain fields and mark the draw changed; DrawContent reads them later, hands the mask to
 * the render state first and then picks a route by bgType: one quad for a picture or colour, a
 * grid of quads for the patches. Textures arrive as pointers or by name through the resource
 * manager, and either may be null, which the ratio and drawing code accepts.
 */
#include "QORArea.h"

#include "BraskBaseGame.h"
#include "BraskResourceManager.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORCard.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include <glm/gtc/type_ptr.hpp>

namespace QOR {

const char* const Area::CLASS_NAME = "Area";

namespace {

// Without a manager or a name the result is null, so areas built from it simply hold no texture.
Brask::Texture* NamedTexture(const char* image) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    return resources && image ? resources->GetTexture(image, true) : nullptr;
}

// Channel by channel, shifted down by 8 bits (255 x 255 gives 254).
CIwColour Tint(const CIwColour& a, const CIwColour& b) {
    return CIwColour(uint8_t(a.r * b.r >> 8), uint8_t(a.g * b.g >> 8), uint8_t(a.b * b.b >> 8),
                     uint8_t(a.a * b.a >> 8));
}

} // namespace

Area::Area(BgType type) : bgType(type) {}

Area::Area(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : bgType(BgColor), bgColor(r, g, b, a) {}

Area::Area(Brask::Texture* value, BgType type) : bgType(type), texture(value) {
    if (texture)
        SetSize(float(texture->getVirtualWidth()), float(texture->getVirtualHeight()));
}

Area::Area(const char* image, BgType type) : Area(NamedTexture(image), type) {}

// The factories return a new object that nothing owns yet; the caller has to hand it to a parent
// or a counted pointer.
Area* Area::CreateImage(Brask::Texture* value) { return new Area(value, BgImage); }
Area* Area::CreateImage(const char* image) { return new Area(image, BgImage); }

Area* Area::Create3Patch(Brask::Texture* value, float u0, float u1) {
    Area* area = new Area(value, Bg3Patch);
    area->Set3PatchU(u0, u1);
    return area;
}

Area* Area::Create3Patch(const char* image, float u0, float u1) { return Create3Patch(NamedTexture(image), u0, u1); }

Area* Area::Create9Patch(Brask::Texture* value, float u0, float u1, float v0, float v1) {
    Area* area = new Area(value, Bg9Patch);
    area->Set9PatchUV(u0, u1, v0, v1);
    return area;
}

Area* Area::Create9Patch(const char* image, float u0, float u1, float v0, float v1) {
    return Create9Patch(NamedTexture(image), u0, u1, v0, v1);
}

Area* Area::CreateColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return new Area(r, g, b, a); }
Area* Area::CreateTransparent() { return new Area(BgNone); }

// The name is compared by address, not by text, so callers pass Area::CLASS_NAME itself. Other
// names are left to the base class.
bool Area::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

void Area::SetTexture(const char* image) {
    texture = NamedTexture(image);
    MarkDrawChanged();
}

// The cuts are fractions of the texture width from the left: with 0.2 and 0.7 a texture 100 wide
// has a left cap of 20 and a right cap of 30. The v cuts stay as they were, since a 3-patch does
// not read them.
void Area::Set3PatchU(float u0, float u1) {
    patchCuts[0] = u0;
    patchCuts[1] = u1;
    MarkDrawChanged();
}

void Area::Set9PatchUV(float u0, float u1, float v0, float v1) {
    patchCuts[0] = u0;
    patchCuts[1] = u1;
    patchCuts[2] = v0;
    patchCuts[3] = v1;
    MarkDrawChanged();
}

// Corners run top left, top right, bottom right, bottom left, the same order as the quad corners
// in Draw9Patch. Passing u0 greater than u1 mirrors the picture. The patch backgrounds ignore
// these values.
void Area::SetImageUVs(float u0, float u1, float v0, float v1) {
    imageUVs[0] = CIwFVec2(u0, v0);
    imageUVs[1] = CIwFVec2(u1, v0);
    imageUVs[2] = CIwFVec2(u1, v1);
    imageUVs[3] = CIwFVec2(u0, v1);
    MarkDrawChanged();
}

void Area::ResetImageUVs() { SetImageUVs(0, 1, 0, 1); }

// Null removes the mask. An area replaced as mask is not shown again here, so a caller that wants
// it back makes it visible itself.
void Area::SetMask(Area* maskArea) {
    mask = maskArea;
    MarkDrawChanged();
    if (mask)
        mask->SetVisible(false);
}

// Colour and all four cuts are overwritten even when the setting left them at their defaults, so
// applying a plain colour also puts the cuts back to thirds.
void Area::SetBg(const BgSetting& setting) {
    bgType = setting.type;
    if (!setting.image.isEmpty())
        texture = NamedTexture(setting.image.c_str());
    bgColor = setting.color;
    MarkDrawChanged();
    Set9PatchUV(setting.u0, setting.u1, setting.v0, setting.v1);
}

// Uses the pixel size, not the virtual size the constructor takes. The casts come before the
// division, so 300 x 200 gives 1.5 even if the fields are whole numbers.
float Area::GetImageRatio() const {
    if (bgType != BgImage || !texture)
        return 1.0f;
    const Brask::TextureData* data = texture->ref.resolve();
    if (data->info.height == 0)
        return 1.0f; // a picture 0 high has no ratio: no division by zero
    return float(data->info.width) / float(data->info.height);
}

void Area::SetSizeByImageRatio(bool cover) {
    if (bgType == BgImage && texture)
        SetSizeByRatio(GetImageRatio(), cover);
}

void Area::SetPosAndSizeFullscreenCentered(bool keepImageRatio, float alignX, float alignY) {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::VirtualScreen* screen = game && !game->IsDestroying() ? game->GetVirtualScreen() : nullptr;
    if (!screen)
        return;
    // The margins are the strips of the surface outside the canvas. Doubling the larger one makes
    // the area symmetric about the canvas: a canvas 800 wide on a surface of 960 with a left
    // margin of 60 leaves 100 on the right, so the width is 800 + 2 * 100 = 1000.
    const float mL = screen->marginLeft, mT = screen->marginTop;
    const float mR = float(screen->surfaceVirtualWidth) - screen->canvasWidth - mL;
    const float mB = float(screen->surfaceVirtualHeight) - screen->canvasHeight - mT;
    float width = std::trunc(screen->canvasWidth) + 2 * std::max(mL, mR);
    float height = std::trunc(screen->canvasHeight) + 2 * std::max(mT, mB);
    // One side grows until the proportions match, so the picture covers the whole box: 1000 x 500
    // with ratio 1.5 becomes 1000 x 667, with ratio 3 it becomes 1500 x 500.
    if (keepImageRatio && bgType == BgImage && texture) {
        const float r = GetImageRatio();
        if (width / height > r)
            height = width / r;
        else
            width = height * r;
    }
    // The pivot is set to zero while the fullscreen rectangle is measured, so that x0 and y0 are
    // its top left corner; the caller's pivot is then restored.
    const CIwFVec2 savedPivot = pivot;
    SetPivot(0, 0);
    SetPosAndSizeFullscreen(0, 0, 0, 0);
    const float x0 = GetX(), y0 = GetY(), w0 = GetWidth(), h0 = GetHeight();
    SetPivot(savedPivot.x, savedPivot.y);
    // Start and end are the positions that touch the low and high edge; centre is the one that
    // centres on the canvas, not on the surface. With start -60, size 960, full 1000 and margins
    // 60 and 100, end is -100 and centre is (0 - 200) / 2 = -100, which spans -100 to 900 around
    // the canvas middle of 400. Alignments between 0, 0.5 and 1 are interpolated in two halves.
    auto align = [](float start, float size, float full, float marginLow, float marginHigh, float a) {
        const float end = start + size - full;
        const float centre = ((start + marginLow) + (end - marginHigh)) / 2;
        return a <= 0.5f ? start + (centre - start) * 2 * a : centre + (end - centre) * 2 * (a - 0.5f);
    };
    const float x = align(x0, w0, width, mL, mR, alignX);
    const float y = align(y0, h0, height, mT, mB, alignY);
    // Position refers to the pivot, so the top left corner found above is moved by the pivot's
    // share of the new size.
    SetPosition(x + pivot.x * width, y + pivot.y * height);
    SetSize(width, height);
}

void Area::PlaceCard(Brask::RefCountedPtr<Card> card) { Add(Brask::RefCountedPtr<Component>(card)); }

void Area::PlaceCard(Brask::RefCountedPtr<Card> card, float x, float y) {
    Add(Brask::RefCountedPtr<Component>(card), x, y);
}

void Area::PlaceCard(Brask::RefCountedPtr<Card> card, float x, float y, float angle) {
    Add(Brask::RefCountedPtr<Component>(card), x, y, angle);
}

// ---- Drawing ----

bool Area::DrawIsRepeatable() const {
    // The exact type is tested because a derived class may draw things whose changes this class
    // knows nothing of; such a class has to override this itself.
    return typeid(*this) == typeid(Area) && DrawStateRepeatable() && !(maskingEnabled && mask);
}

void Area::DrawContent(DrawParams params) {
    Brask::Renderer* renderer = params.renderer;
    if (!renderer)
        return;
    const Brask::RenderState saved = renderer->currentState;
    // A refused mask skips the background altogether instead of drawing it unmasked.
    if (maskingEnabled && mask && !PrepareMasking(renderer->currentState))
        return;
    switch (bgType) {
    case Bg3Patch:
    case Bg9Patch: Draw9Patch(renderer, params.color, params.highlight); break;
    case BgImage:
        // A picture that failed to load (logged once by the resource
        // manager) draws nothing rather than a plain quad.
        if (!texture)
            break;
        // From here a picture is drawn like a colour: the same quad, with bgColor as its tint.
        [[fallthrough]];
    case BgColor: {
        const CIwColour colour = Tint(params.color, bgColor);
        // A plain colour without alpha is all zero once premultiplied: under
        // every blend the default shaders offer it leaves each pixel as it
        // was, and a full-screen one still costs a screen of pixels.
        uint8_t flash = 0;
        // A shader, a highlight or a flash can still make the quad visible, so the skip needs all
        // of them to be absent.
        if (!texture && colour.a == 0 && !renderer->currentState.shader && !params.highlight && !FlashingAlpha(flash))
            break;
        DrawComponentTexture(renderer, texture.get(), colour, params.highlight, imageUVs);
        break;
    }
    case BgNone: break;
    }
    renderer->currentState = saved;
}

// Passes the mask's own transform and size, so the mask can move, turn or scale independently of
// the area it cuts.
bool Area::PrepareMasking(Brask::RenderState& state) {
    float matrix[16];
    Brask::Utils::GetMat4x4(mask->GetAnimModelTransformCenter(), matrix);
    const glm::vec4 rect(0, 0, mask->GetWidth(), mask->GetHeight());
    glm::vec4 uvRect(0, 0, 1, 1);
    // Opposite corners 0 and 2 give the part of the texture that holds the mask image; without a
    // texture the full 0 to 1 range stands.
    if (mask->texture) {
        const Brask::TextureData* data = mask->texture->ref.resolve();
        uvRect = glm::vec4(data->uvs[0].x, data->uvs[0].y, data->uvs[2].x, data->uvs[2].y);
    }
    return state.SetAlphaMask(mask->texture.get(), glm::make_mat4(matrix), rect, uvRect, true);
}

void Area::Draw9Patch(Brask::Renderer* renderer, CIwColour colour, uint8_t highlight) {
    if (!texture)
        return;
    Brask::RenderState& state = renderer->currentState;
    const Brask::RenderState saved = state;
    const CIwColour tinted = Tint(colour, bgColor);
    state.SetTexture(texture.get(), nullptr);
    state.SetColor(tinted, true);

    const bool nine = bgType == Bg9Patch;
    const float u0 = patchCuts[0], u1 = patchCuts[1], v0 = patchCuts[2], v1 = patchCuts[3];
    const float W = GetWidth(), H = GetHeight();
    const float sw = float(texture->getVirtualWidth()) * patchScale.x;
    const float sh = float(texture->getVirtualHeight()) * patchScale.y;
    const float left = sw * u0, right = sw * (1 - u1);
    const float top = nine ? sh * v0 : 0, bottom = nine ? sh * (1 - v1) : 0;
    // A 3-patch has a single row, so the full texture height counts as its cap height and the caps
    // scale with the area's height. A texture 90 x 30 cut in thirds, in an area 300 x 60, gives k
    // = min(300 / 60, 60 / 30) = 2: caps 60 wide and a middle of 180.
    const float capsW = left + right, capsH = nine ? top + bottom : sh;
    // A direction whose caps have no size sets no bound (no division by
    // zero); with neither bounded the caps are empty and any k gives them.
    float k = std::min(capsW != 0 ? W / capsW : INFINITY, capsH != 0 ? H / capsH : INFINITY);
    if (std::isinf(k))
        k = 1.0f;
    if (nine)
        k = std::min(k, 1.0f); // the caps shrink in a small area but never grow
    // The limit applies after scaling, in the area's units. It can only shorten a cap, so the two
    // caps still fit side by side within the width.
    auto bound = [this](float cap) { return patchCornerMax > 0 ? std::min(cap, patchCornerMax) : cap; };
    const float c0 = bound(left * k), c2 = bound(right * k);
    const float cols[4] = {0, c0, W - c2, W};
    const float us[4] = {0, u0, u1, 1};
    // These values describe the single row of a 3-patch, from 0 to H; a 9-patch replaces the two
    // inner entries.
    float rows[4] = {0, H, H, H};
    float vs[4] = {0, 1, 1, 1};
    int rowCount = 1;
    if (nine) {
        const float r0 = bound(top * k), r2 = bound(bottom * k);
        rows[1] = r0;
        rows[2] = H - r2;
        vs[1] = v0;
        vs[2] = v1;
        rowCount = 3;
    }
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < 3; ++col) {
            const CIwFVec3 corners[4] = {{cols[col], rows[row], 0},
                                         {cols[col + 1], rows[row], 0},
                                         {cols[col + 1], rows[row + 1], 0},
                                         {cols[col], rows[row + 1], 0}};
            const CIwFVec2 uvs[4] = {{us[col], vs[row]},
                                     {us[col + 1], vs[row]},
                                     {us[col + 1], vs[row + 1]},
                                     {us[col], vs[row + 1]}};
            renderer->DrawQuad(corners, uvs, nullptr, false);
            DrawOverlayPasses(renderer, corners, uvs, tinted, highlight);
        }
    }
    state = saved;
}

} // namespace QOR
