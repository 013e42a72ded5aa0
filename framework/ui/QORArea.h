#pragma once
// A component with a background: an image, a plain colour, a 3-patch (an
// image cut into three stretchable columns) or a 9-patch (a 3 x 3 grid whose
// corners keep their size), optionally masked by the alpha of another
// area's image. The base of most widgets and the root of every scene. The
// background fields are read at every draw; setting them rebuilds nothing
// but marks the draw changed (code that writes a field directly calls
// MarkDrawChanged itself).
// The mask applies to the background only, never to the children.
#include "QORComponent.h"

namespace QOR {

class Card;

class Area : public Component {
public:
    static const char* const CLASS_NAME; // "Area"

    enum BgType { BgNone = 0, BgImage = 1, BgColor = 2, Bg3Patch = 3, Bg9Patch = 4 };

    // A full background description.
    struct BgSetting {
        BgType type = BgNone;
        CIwColour color{255, 255, 255, 255};
        Brask::String image;
        float u0 = 0.333333f, u1 = 0.666666f, v0 = 0.333333f, v1 = 0.666666f;
    };

    explicit Area(BgType type = BgNone);
    Area(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Sized to the texture's virtual size (an area without a texture keeps
    // the size 0 x 0).
    Area(Brask::Texture* texture, BgType type);
    // The texture of that name from the resource manager.
    Area(const char* image, BgType type);
    ~Area() override = default;

    static Area* CreateImage(Brask::Texture* texture);
    static Area* CreateImage(const char* image);
    static Area* Create3Patch(Brask::Texture* texture, float u0, float u1);
    static Area* Create3Patch(const char* image, float u0, float u1);
    static Area* Create9Patch(Brask::Texture* texture, float u0, float u1, float v0, float v1);
    static Area* Create9Patch(const char* image, float u0, float u1, float v0, float v1);
    static Area* CreateColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    static Area* CreateTransparent();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The size stays.
    void SetTexture(Brask::Texture* value) {
        texture = value;
        MarkDrawChanged();
    }
    void SetTexture(const char* image);
    Brask::Texture* GetTexture() const { return texture.get(); }
    void SetBgType(BgType type) {
        bgType = type;
        MarkDrawChanged();
    }
    BgType GetBgType() const { return bgType; }
    void SetBgColor(const CIwColour& colour) {
        bgColor = colour;
        MarkDrawChanged();
    }
    void SetBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { SetBgColor(CIwColour(r, g, b, a)); }
    CIwColour GetBgColor() const { return bgColor; }
    void Set3PatchU(float u0, float u1);
    void Set9PatchUV(float u0, float u1, float v0, float v1);
    float GetPatchU0() const { return patchCuts[0]; }
    float GetPatchU1() const { return patchCuts[1]; }
    float GetPatchV0() const { return patchCuts[2]; }
    float GetPatchV1() const { return patchCuts[3]; }
    void SetPatchScale(float x, float y) {
        patchScale = CIwFVec2(x, y);
        MarkDrawChanged();
    }
    // 0 or less: the caps are not bounded.
    void SetPatchCornerMax(float value) {
        patchCornerMax = value;
        MarkDrawChanged();
    }
    void SetImageUVs(float u0, float u1, float v0, float v1);
    void ResetImageUVs();
    void SetMaskingEnabled(bool value) {
        maskingEnabled = value;
        MarkDrawChanged();
    }
    // The mask area is hidden, so that it is not drawn itself.
    void SetMask(Area* maskArea);
    Area* GetMask() const { return mask.get(); }
    // An empty image keeps the current texture.
    void SetBg(const BgSetting& setting);

    // Pixel width / height of an image background's texture, else 1.
    float GetImageRatio() const;
    void SetSizeByImageRatio(bool cover);
    // Covers the visible screen made symmetric (optionally keeping the
    // image's proportions) and aligns it: 0 left/top, 0.5 centre, 1
    // right/bottom.
    void SetPosAndSizeFullscreenCentered(bool keepImageRatio, float alignX, float alignY);
    void PlaceCard(Brask::RefCountedPtr<Card> card);
    void PlaceCard(Brask::RefCountedPtr<Card> card, float x, float y);
    void PlaceCard(Brask::RefCountedPtr<Card> card, float x, float y, float angle);

    void DrawContent(DrawParams params) override;
    // Not while masked: the mask's own changes do not mark this area.
    bool DrawIsRepeatable() const override;
    // Hands the mask to the render state; false when it is refused.
    bool PrepareMasking(Brask::RenderState& state);
    void Draw9Patch(Brask::Renderer* renderer, CIwColour colour, uint8_t highlight);

    // Read at every draw.
    float patchCuts[4] = {0.333333f, 0.666666f, 0.333333f, 0.666666f}; // u0, u1, v0, v1
    CIwFVec2 patchScale{1, 1};
    float patchCornerMax = -1;
    BgType bgType;
    Brask::RefCountedPtr<Brask::Texture> texture;
    CIwColour bgColor{255, 255, 255, 255};
    bool maskingEnabled = false;
    Brask::RefCountedPtr<Area> mask;
    CIwFVec2 imageUVs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
};

} // namespace QOR
