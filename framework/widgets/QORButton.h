#pragma once
// The plain image button: one texture and tint per state, an optional
// caption label, and a tap reported to a scene by the button's id. Not a
// widget: the framework scene recognises it by its class name and hands it
// taps and touches directly.
#include "BraskBaseScene.h"
#include "BraskSoftLink.h"
#include "QORBMLabel.h"
#include "QORComponent.h"

namespace QOR {

class Button : public Component {
public:
    static const char* const CLASS_NAME; // "QORButton"

    enum EButtonState { Normal = 0, Pressed = 1, Disabled = 2, Activated = 3 };

    struct StateLook {
        Brask::Texture* texture = nullptr; // not owned
        CIwColour tint{255, 255, 255, 255};
        CIwColour captionColor{255, 255, 255, 255};
    };

    explicit Button(int id);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    void DrawContent(DrawParams params) override;

    // Each returns whether the button took the gesture.
    virtual bool onTap(float x, float y);
    virtual bool onTouchStart(int touch, float x, float y);
    virtual bool onTouchMove(int touch, float x, float y);
    virtual bool onTouchEnd(int touch, float x, float y);
    virtual void AutoAdjustSize();
    void AdjustImageSize(float factor);

    void SetState(EButtonState state);
    EButtonState GetState() const { return state; }
    void SetDisabled(bool disabled);
    void SetActivated(bool activated);
    bool IsEnabled() const { return enabled; }
    int GetId() const { return id; }
    // Taps go to this scene; a dead or missing one means the current scene.
    void SetScene(Brask::BaseScene* value) { scene.AssignPtr(value); }

    void SetupGraphicsState(EButtonState state, Brask::Texture* texture, const CIwColour& colour);
    void SetupGraphicsState(EButtonState state, Brask::Texture* texture, const CIwColour& tint,
                            const CIwColour& captionColour);
    void SetTextureForAllStates(const char* imageName);
    const StateLook& GetLook(EButtonState state) const { return looks[state]; }

    void SetCaptionText(const Brask::String& text);
    void SetCaption(const Brask::String& text, Brask::Ptr<Brask::FontSimple> font, int fontSize);
    void SetCaption(const Brask::String& text, const Brask::String& fontName, int fontSize);
    void SetCaptionFont(Brask::Ptr<Brask::FontSimple> font);
    void SetCaptionFont(const Brask::String& fontName);
    void SetCaptionFontSize(int size);
    void SetCaptionColor(uint8_t r, uint8_t g, uint8_t b);
    void SetCaptionVAlign(Brask::TextStyle::VerticalAlign align);
    void SetCaptionHAlign(Brask::TextStyle::HorizontalAlign align);
    // An offset of half the size or more in an axis counts as 0.
    void SetCaptionOffset(float dx, float dy);
    void SetCaptionAutoresize(bool on);
    BMLabel* GetCaption() const { return caption.get(); }
    CIwFVec2 GetCaptionOffset() const { return captionOffset; }

protected:
    // A new caption shows white text until a state change gives it the
    // state's caption colour.
    BMLabel* EnsureCaption();
    void ShowCaptionColourOf(EButtonState value);
    void CentreCaption();

    bool enabled = true;
    Brask::Ptr<BMLabel> caption;
    CIwFVec2 captionOffset{0, 0};
    bool captionAutoresize = false;
    int32_t id;
    EButtonState state = Normal;
    StateLook looks[4];
    Brask::SoftLinkPtr<Brask::BaseScene> scene;
};

// Buttons with the standard looks, sized, placed and added to a parent.
class ButtonUtils {
public:
    static void CreateButtonHelper(Component* parent, Brask::Ptr<Button>& out, int id,
                                   const Brask::String& fontName, const Brask::String& text, int fontSize,
                                   CIwColour colour, float x, float y, bool centred, Brask::BaseScene* scene);
    static void CreateButtonHelper(Component* parent, Brask::Ptr<Button>& out, int id, const char* imageName,
                                   const Brask::String& fontName, const Brask::String& text, int fontSize,
                                   CIwColour colour, float x, float y, bool centred, Brask::BaseScene* scene);
    static void CreateButtonHelper(Component* parent, Brask::Ptr<Button>& out, int id, const char* imageName,
                                   float x, float y, bool centred, Brask::BaseScene* scene);
    static void CreateButtonWithHoverHelper(Component* parent, Brask::Ptr<Button>& out, int id,
                                            const char* imageName, const char* hoverImageName, float x, float y,
                                            bool centred, Brask::BaseScene* scene);
    static void CreateButtonHelper(Component* parent, Brask::Ptr<Button>& out, int id, const char* imageName,
                                   const char* pressedImageName, const char* disabledImageName, float x, float y,
                                   bool centred);
};

} // namespace QOR
