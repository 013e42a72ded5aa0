#pragma once
// A horizontal bar showing an integer progress between a minimum and a
// maximum: a background, a fill revealed from the left by a sliding mask,
// an optional second fill (new progress, drawn under the first) and an
// optional glow riding on the fill's right end. Changes can be animated.
// Values are not clamped: a progress outside the range moves the mask past
// the fill's ends.
#include "BraskTexture.h"
#include "QORArea.h"

namespace QOR {

class ProgressBar : public Component {
public:
    // `newFill` may be null.
    ProgressBar(float width, float height, Area* background, Area* fill, Area* newFill);
    ~ProgressBar() override;

    // The new-progress fill only when its image name is not null.
    static ProgressBar* CreateFrom3Patches(float width, float height, const char* backgroundImage,
                                           const char* fillImage, const char* newFillImage);
    static ProgressBar* CreateFrom9Patches(float width, float height, const char* backgroundImage,
                                           const char* fillImage, const char* newFillImage);
    // Background, fill and new-progress fill colours as red, green, blue.
    static ProgressBar* CreateMonocolored(float width, float height, uint8_t bgR, uint8_t bgG, uint8_t bgB,
                                          uint8_t fillR, uint8_t fillG, uint8_t fillB, uint8_t newR, uint8_t newG,
                                          uint8_t newB);
    // A 1 x 1 texture of one colour, filed with the resource manager as
    // "proc_monocolored_<n>".
    static Brask::Ptr<Brask::Texture> CreateMonocoloredTexture(uint8_t r, uint8_t g, uint8_t b);

    void SetProgress(int value);
    // Only with a new-progress fill; it may go down.
    void SetNewProgress(int value);
    void SetProgressAnimated(int value, float duration, Brask::AnimEaseType ease);
    void SetNewProgressAnimated(int value, float duration, Brask::AnimEaseType ease);
    // Places the masks and the glow; nothing while minimum equals maximum.
    void UpdateProgress();

    void SetPadding(float top, float right, float bottom, float left);
    void Set9UVPatch(float u0, float u1, float v0, float v1);
    void AddEdgeGlowEffect(const char* image, float width, float height, bool scaleAtEnds, float alpha,
                           float flashAlpha);

    int GetProgress() const { return progress; }
    int GetNewProgress() const { return newProgress; }
    Area* GetBackground() const { return background.get(); }
    Area* GetFill() const { return fill.get(); }
    Area* GetNewFill() const { return newFill.get(); }
    Area* GetFillMask() const { return fillMask.get(); }
    Area* GetNewFillMask() const { return newFillMask.get(); }
    Area* GetGlow() const { return glow.get(); }

    // Shrinks the glow near the fill's rounded ends.
    bool Update(float dt) override;
    // At work every frame: the glow's scale follows the glow.
    bool HasFrameWork() const override { return glowScaling && glow && fill; }

    // Set directly, then UpdateProgress.
    int minimum = 0;
    int maximum = 100;

private:
    static ProgressBar* CreatePatched(float width, float height, const char* backgroundImage, const char* fillImage,
                                      const char* newFillImage, Area::BgType type);
    // The mask's x for a value over a fill.
    float MaskX(const Area& over, int value) const;

    Brask::Ptr<Area> background;
    Brask::Ptr<Area> fill;
    Brask::Ptr<Area> newFill;
    Brask::Ptr<Area> fillMask;
    Brask::Ptr<Area> newFillMask;
    int progress = 0;
    int newProgress = 0;
    float topPadding = 0;
    Brask::Ptr<Area> glow;
    bool glowScaling = false;
    float glowAlpha = 1;
    float glowFlashAlpha = 1;
};

} // namespace QOR
