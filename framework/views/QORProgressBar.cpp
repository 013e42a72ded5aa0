/*
 * Shows progress by sliding masks over fills that keep their size: MaskX turns a value into a mask
 * position, and UpdateProgress places both masks and the glow from the stored values. The progress
 * setters store a value and then call UpdateProgress; the animated ones wrap that call between the
 * start and the end of an animation. Padding resizes the masks together with their fills, since
 * the sum in MaskX holds only while both have the same width. Update runs per frame, to scale the
 * glow.
 */
#include "QORProgressBar.h"

#include "BraskImageData.h"
#include "BraskResTexture.h"
#include "BraskResourceManager.h"

#include <algorithm>
#include <cmath>

namespace QOR {

namespace {

// 0.5 gives 127, the fraction being cut off; values above 1 give 255, negative ones 0.
uint8_t AlphaByte(float alpha) { return alpha > 0 ? uint8_t(std::min(alpha * 255.0f, 255.0f)) : 0; }

// Never reset, so each generated texture gets a name of its own.
int monocoloredCount = 0;

} // namespace

ProgressBar::ProgressBar(float width, float height, Area* backgroundArea, Area* fillArea, Area* newFillArea)
    : background(backgroundArea), fill(fillArea), newFill(newFillArea) {
    SetSize(width, height);
    auto place = [&](Area& area) {
        area.SetPosition(0, 0);
        area.SetSize(width, height);
        area.SetPivot(0, 0);
        Add(Brask::Ptr<Component>(&area));
    };
    if (background)
        place(*background);
    // Added before the first fill, which puts it underneath.
    if (newFill) {
        newFill->SetMaskingEnabled(true);
        place(*newFill);
    }
    if (fill) {
        fill->SetMaskingEnabled(true);
        place(*fill);
    }
    const Brask::Ptr<Brask::Texture> white = CreateMonocoloredTexture(255, 255, 255);
    auto makeMask = [&](Area& masked) {
        Brask::Ptr<Area> mask(new Area(white.get(), Area::BgImage));
        mask->SetPosition(0, 0);
        mask->SetSize(width, height);
        Add(Brask::Ptr<Component>(mask.get()));
        masked.SetMask(mask.get());
        return mask;
    };
    if (fill)
        fillMask = makeMask(*fill);
    if (newFill)
        newFillMask = makeMask(*newFill);
    // The masks were made at x 0, covering their fills in full; this moves them to the starting
    // progress.
    UpdateProgress();
}

ProgressBar::~ProgressBar() = default;

ProgressBar* ProgressBar::CreatePatched(float width, float height, const char* backgroundImage, const char* fillImage,
                                        const char* newFillImage, Area::BgType type) {
    // These pointers hold the areas until the bar's own members have taken them.
    Brask::Ptr<Area> bg(new Area(backgroundImage, type));
    Brask::Ptr<Area> fillArea(new Area(fillImage, type));
    Brask::Ptr<Area> newArea(newFillImage ? new Area(newFillImage, type) : nullptr);
    return new ProgressBar(width, height, bg.get(), fillArea.get(), newArea.get());
}

ProgressBar* ProgressBar::CreateFrom3Patches(float width, float height, const char* backgroundImage,
                                             const char* fillImage, const char* newFillImage) {
    return CreatePatched(width, height, backgroundImage, fillImage, newFillImage, Area::Bg3Patch);
}

ProgressBar* ProgressBar::CreateFrom9Patches(float width, float height, const char* backgroundImage,
                                             const char* fillImage, const char* newFillImage) {
    return CreatePatched(width, height, backgroundImage, fillImage, newFillImage, Area::Bg9Patch);
}

ProgressBar* ProgressBar::CreateMonocolored(float width, float height, uint8_t bgR, uint8_t bgG, uint8_t bgB,
                                            uint8_t fillR, uint8_t fillG, uint8_t fillB, uint8_t newR, uint8_t newG,
                                            uint8_t newB) {
    Brask::Ptr<Area> bg(new Area(bgR, bgG, bgB, 255));
    Brask::Ptr<Area> fillArea(new Area(CreateMonocoloredTexture(fillR, fillG, fillB).get(), Area::BgImage));
    Brask::Ptr<Area> newArea(new Area(CreateMonocoloredTexture(newR, newG, newB).get(), Area::BgImage));
    return new ProgressBar(width, height, bg.get(), fillArea.get(), newArea.get());
}

Brask::Ptr<Brask::Texture> ProgressBar::CreateMonocoloredTexture(uint8_t r, uint8_t g, uint8_t b) {
    uint8_t pixel[3] = {r, g, b};
    const Brask::ImageData image(1, 1, 3, Brask::TF_R8G8B8, pixel);
    const Brask::String name = Brask::String::Format("proc_monocolored_%d", monocoloredCount++);
    Brask::Ptr<Brask::ResTexture> resource(Brask::ResTexture::CreateFromImageData(image, name.c_str()));
    // One opaque pixel is premultiplied as it stands; marked so, it draws
    // with the premultiplied variant, which is what the masks expect.
    if (Brask::TextureData* data = resource->GetTexture() ? resource->GetTexture()->ref.resolvePtr() : nullptr)
        data->flags |= Brask::TextureData::PREMULTIPLIED;
    if (Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance())
        resources->Add(resource.get());
    return resource->GetTexture();
}

// The mask is as wide as the fill, so its right edge marks the value. For a fill at x 0, 200 wide,
// and a range of 0 to 100, the value 25 gives 0 - 200 * 75 / 100 = -150, and the edge stands at
// 50. The range must not be zero here; UpdateProgress checks that.
float ProgressBar::MaskX(const Area& over, int value) const {
    return over.GetX() - over.GetWidth() * float(maximum - value) / float(maximum - minimum);
}

void ProgressBar::UpdateProgress() {
    if (minimum == maximum)
        return;
    if (fill && fillMask)
        fillMask->SetX(MaskX(*fill, progress));
    if (newFill && newFillMask)
        newFillMask->SetX(MaskX(*newFill, newProgress));
    if (glow) {
        // With a second fill the glow follows that fill's edge, not the first one's.
        Area* edge = newFill ? newFillMask.get() : fillMask.get();
        if (edge)
            glow->SetX(edge->GetRight());
    }
}

void ProgressBar::SetProgress(int value) {
    progress = value;
    // The second fill is kept from falling behind: at 50, a progress of 60 lifts it to 60, while
    // 40 leaves it at 50.
    if (newFill && newProgress < value)
        newProgress = value;
    UpdateProgress();
}

void ProgressBar::SetNewProgress(int value) {
    if (!newFill)
        return;
    newProgress = value;
    UpdateProgress();
}

void ProgressBar::SetProgressAnimated(int value, float duration, Brask::AnimEaseType ease) {
    // BeginAnimation comes before the move so that the parts start from where they stand. The
    // second mask takes part because SetProgress may raise it too.
    for (Area* part : {fillMask.get(), newFillMask.get(), glow.get()})
        if (part)
            part->BeginAnimation();
    SetProgress(value);
    if (glow && glowFlashAlpha != glowAlpha) {
        // The glow reaches its flash alpha at half the duration; its normal alpha is written back
        // before the last keyframe, so the move ends on it.
        glow->SetAlpha(AlphaByte(glowFlashAlpha));
        glow->AddAnimColorKeyframe(duration * 0.5f, ease, ease);
        glow->SetAlpha(AlphaByte(glowAlpha));
    }
    for (Area* part : {fillMask.get(), newFillMask.get()})
        if (part)
            part->CommitAnimation(duration, ease);
    if (glow)
        glow->AddAnimationKeyframe(duration, ease, ease);
}

void ProgressBar::SetNewProgressAnimated(int value, float duration, Brask::AnimEaseType ease) {
    if (!newFill || !newFillMask)
        return;
    newFillMask->BeginAnimation();
    newProgress = value;
    UpdateProgress();
    newFillMask->CommitAnimation(duration, ease);
}

void ProgressBar::SetPadding(float top, float right, float bottom, float left) {
    topPadding = top;
    // Measured from the bar's own size, so repeated calls do not add up: a 200 by 20 bar with
    // padding 2, 4, 2, 4 gets fills of 192 by 16 at (4, 2). The background keeps its full size.
    const float width = GetWidth() - right - left;
    const float height = GetHeight() - top - bottom;
    for (Area* part : {fill.get(), fillMask.get(), newFill.get(), newFillMask.get()}) {
        if (!part)
            continue;
        part->SetPosition(left, top);
        part->SetSize(width, height);
    }
    // SetPosition has laid the masks over the whole fill, so they must be moved back to their
    // values.
    UpdateProgress();
}

void ProgressBar::Set9UVPatch(float u0, float u1, float v0, float v1) {
    for (Area* part : {fill.get(), fillMask.get(), newFillMask.get()})
        if (part)
            part->Set9PatchUV(u0, u1, v0, v1);
}

void ProgressBar::AddEdgeGlowEffect(const char* image, float width, float height, bool scaleAtEnds, float alpha,
                                    float flashAlpha) {
    if (glow)
        glow->RemoveFromParent();
    glow = new Area(image, Area::BgImage);
    glow->SetSize(width, height);
    glow->SetPivot(0.5f, 0.5f);
    // The x stays 0 until the next UpdateProgress puts the glow on the edge.
    glow->SetPosition(0, GetHeight() * 0.5f);
    glow->SetAlpha(AlphaByte(alpha));
    Add(Brask::Ptr<Component>(glow.get()));
    glowScaling = scaleAtEnds;
    glowAlpha = alpha;
    glowFlashAlpha = flashAlpha;
}

bool ProgressBar::Update(float dt) {
    if (glowScaling && glow && fill) {
        const float r = fill->GetHeight() * 0.5f;
        const float g = glow->animValues.Get(X);
        const float left = fill->GetLeft();
        const float right = fill->GetRight();
        float scale = 1;
        // Near an end the fill is taken as a half circle of radius r, and the scale follows its
        // height at the glow's place. With r 10, the fill from 0 to 200 and the glow at 4, d is -6
        // and the scale sqrt(100 - 36) / 10 = 0.8; at 0 it is 0.
        if (r > 0 && (g < left + r || g > right - r)) {
            const float d = g < left + r ? g - (left + r) : g - (right - r);
            // Beyond the fill's ends (a progress outside the range) the
            // glow vanishes rather than taking the root of a negative.
            const float square = r * r - d * d;
            scale = square > 0 ? std::sqrt(square) / r : 0.0f;
        }
        glow->SetScaleXY(scale, scale);
    }
    return Component::Update(dt);
}

} // namespace QOR
