/*
 * Implements a button with four states, each with its own texture, tint and caption colour, and
 * helpers that build ready-made ones. State changes go through the setters or the touch handlers,
 * which also recolour the caption; drawing then looks up the current state. The caption is a child
 * label created by the first setter that needs it. A tap is reported by the button's id to a
 * scene. The helpers fill in the looks and the caption first, as the button's size is worked out
 * from them.
 */
#include "QORButton.h"

#include "BraskBaseGame.h"
#include "BraskResourceManager.h"

namespace QOR {

const char* const Button::CLASS_NAME = "QORButton";

namespace {

Brask::Texture* NamedTexture(const char* image) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    // Null without a manager or a name, which callers store as "no texture".
    return resources && image ? resources->GetTexture(image, true) : nullptr;
}

// Each channel's product divided by 256, truncated.
CIwColour Multiply(const CIwColour& a, const CIwColour& b) {
    // The products are computed as int, so they do not overflow a byte. Dividing by 256 rather
    // than 255 loses a little: 255 with 255 gives 254, and 255 with 128 gives 127.
    return CIwColour(uint8_t(a.r * b.r >> 8), uint8_t(a.g * b.g >> 8), uint8_t(a.b * b.b >> 8),
                     uint8_t(a.a * b.a >> 8));
}

// Guards the lookups in the looks table, which is indexed by the state.
bool ValidState(int state) { return state >= 0 && state <= 3; }

} // namespace

Button::Button(int id) : id(id) {
    AcceptTap(false);
    AcceptTouch(false);
}

bool Button::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

// ---- State ----

void Button::ShowCaptionColourOf(EButtonState value) {
    // A button without a caption simply has nothing to recolour; the colour stays in the looks.
    if (caption && ValidState(value))
        caption->SetColor(looks[value].captionColor);
}

void Button::SetState(EButtonState value) {
    if (!ValidState(value))
        return;
    // Disabled is the one state that stops touches and taps, so the flag follows from the state
    // and the two stay in step.
    enabled = value != Disabled;
    state = value;
    ShowCaptionColourOf(value);
}

// Enabling returns to Normal whatever the state was before, so an activated button loses its
// activation.
void Button::SetDisabled(bool disabled) {
    state = disabled ? Disabled : Normal;
    enabled = !disabled;
    ShowCaptionColourOf(state);
}

// Enables the button in both cases: passing false to a disabled button makes it Normal, not
// Disabled.
void Button::SetActivated(bool activated) {
    enabled = true;
    state = activated ? Activated : Normal;
    ShowCaptionColourOf(state);
}

void Button::SetupGraphicsState(EButtonState value, Brask::Texture* texture, const CIwColour& colour) {
    // One colour serves as both the texture's tint and the caption's colour.
    SetupGraphicsState(value, texture, colour, colour);
}

void Button::SetupGraphicsState(EButtonState value, Brask::Texture* texture, const CIwColour& tint,
                                const CIwColour& captionColour) {
    if (!ValidState(value))
        return;
    looks[value].texture = texture;
    looks[value].tint = tint;
    looks[value].captionColor = captionColour;
    // Only the Normal look is shown at once; a new caption colour for another state appears when
    // that state is next entered.
    if (value == Normal && state == Normal)
        ShowCaptionColourOf(Normal);
}

// Replaces the textures and leaves tints and caption colours alone. A null name clears all of
// them, after which the button draws no image.
void Button::SetTextureForAllStates(const char* imageName) {
    Brask::Texture* texture = NamedTexture(imageName);
    for (StateLook& look : looks)
        look.texture = texture;
}

// ---- Caption ----

BMLabel* Button::EnsureCaption() {
    // Makes the label once, centred by its pivot and placed at half the button's size. The offset
    // is taken off on both sides: a width of 100 with an offset of 10 leaves 80. Alignment set
    // while there was no caption is not remembered, whereas offset and autoresizing are.
    if (caption)
        return caption.get();
    Brask::Ptr<BMLabel> label(new BMLabel());
    label->SetSize(GetWidth() - 2 * captionOffset.x, GetHeight() - 2 * captionOffset.y);
    label->SetPivot(0.5f, 0.5f);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetTextAutoresizing(captionAutoresize);
    caption = label;
    Add(Brask::RefCountedPtr<Component>(label.get()), GetWidth() / 2, GetHeight() / 2);
    return caption.get();
}

void Button::CentreCaption() {
    if (caption) {
        caption->SetSize(GetWidth(), GetHeight());
        caption->SetPosition(GetWidth() / 2, GetHeight() / 2);
    }
}

void Button::SetCaptionText(const Brask::String& value) { EnsureCaption()->SetText(value, Brask::TEXT_MODE_PLAIN); }

// The size comes last so that the label's checks see the final text in the final font.
void Button::SetCaption(const Brask::String& value, Brask::Ptr<Brask::FontSimple> font, int fontSize) {
    BMLabel* label = EnsureCaption();
    label->SetFont(font);
    label->SetText(value, Brask::TEXT_MODE_PLAIN);
    label->SetFontSize2Scale(fontSize);
}

void Button::SetCaption(const Brask::String& value, const Brask::String& fontName, int fontSize) {
    BMLabel* label = EnsureCaption();
    label->SetFont(fontName.c_str());
    label->SetText(value, Brask::TEXT_MODE_PLAIN);
    label->SetFontSize2Scale(fontSize);
}

void Button::SetCaptionFont(Brask::Ptr<Brask::FontSimple> font) { EnsureCaption()->SetFont(font); }
void Button::SetCaptionFont(const Brask::String& fontName) { EnsureCaption()->SetFont(fontName.c_str()); }
void Button::SetCaptionFontSize(int size) { EnsureCaption()->SetFontSize2Scale(size); }

void Button::SetCaptionColor(uint8_t r, uint8_t g, uint8_t b) {
    const CIwColour colour(r, g, b, 255);
    EnsureCaption()->SetColor(colour);
    // Stored as well, or the next return to Normal would bring the earlier colour back.
    looks[Normal].captionColor = colour;
}

// Does nothing without a caption, so call it after the text has been set; the same holds for the
// horizontal alignment.
void Button::SetCaptionVAlign(Brask::TextStyle::VerticalAlign align) {
    if (caption)
        caption->SetVAlign(align);
}

void Button::SetCaptionHAlign(Brask::TextStyle::HorizontalAlign align) {
    if (caption)
        caption->SetHAlign(align);
}

// An offset of half the size or more would leave the label no room, so it becomes 0. At width 100,
// 49 leaves a label 2 wide, while 50 gives the full 100. The test uses the present size, so set
// the size first.
void Button::SetCaptionOffset(float dx, float dy) {
    captionOffset.x = dx < GetWidth() / 2 ? dx : 0;
    captionOffset.y = dy < GetHeight() / 2 ? dy : 0;
    if (caption)
        caption->SetSize(GetWidth() - 2 * captionOffset.x, GetHeight() - 2 * captionOffset.y);
}

void Button::SetCaptionAutoresize(bool on) {
    captionAutoresize = on;
    if (caption)
        caption->SetTextAutoresizing(on);
}

// ---- Size ----

void Button::SetSize(float width, float height) {
    // Works from the arguments, because GetWidth and GetHeight still give the old size until the
    // call below. Without autoresizing the caption keeps its place and size.
    if (captionAutoresize && caption) {
        caption->SetPosition(width / 2, height / 2);
        caption->SetSize(width, height);
    }
    Component::SetSize(width, height);
}

// With a caption, the text's size is taken only if a side is still 0, and then for both sides; the
// image plays no part. Without one, the size comes from the current state's texture, and with no
// texture it stays as it is.
void Button::AutoAdjustSize() {
    if (!ValidState(state))
        return;
    if (caption) {
        if (GetWidth() == 0 || GetHeight() == 0)
            SetSize(caption->GetTextWidth(), caption->GetTextHeight());
        CentreCaption();
        return;
    }
    if (Brask::Texture* texture = looks[state].texture)
        SetSize(float(texture->getVirtualWidth()), float(texture->getVirtualHeight()));
}

// With a caption the width comes from the text, not from the button: text 80 wide on a button of
// 100 by 40 with factor 1.5 gives 120 by 60.
void Button::AdjustImageSize(float factor) {
    if (caption) {
        SetSize(caption->GetTextWidth() * factor, GetHeight() * factor);
        // Needed because SetSize moves the caption only when autoresizing is on.
        caption->SetPosition(GetWidth() / 2, GetHeight() / 2);
        return;
    }
    SetSize(GetWidth() * factor, GetHeight() * factor);
}

// ---- Drawing and gestures ----

void Button::DrawContent(DrawParams params) {
    if (!ValidState(state) || !params.renderer)
        return;
    // A state without a texture borrows the Normal one but keeps its own tint, so one image can
    // serve every state. A button with neither draws only its caption, as a child.
    Brask::Texture* texture = looks[state].texture ? looks[state].texture : looks[Normal].texture;
    if (!texture)
        return;
    // The tint is this button's own: the caption must not inherit it.
    const Brask::RenderState saved = params.renderer->currentState;
    DrawComponentTexture(params.renderer, texture, Multiply(looks[state].tint, params.color), params.highlight);
    params.renderer->currentState = saved;
}

bool Button::onTouchStart(int, float, float) {
    // An activated button keeps its look during a press, yet still reports the touch as taken.
    if (enabled && state != Activated) {
        state = Pressed;
        ShowCaptionColourOf(Pressed);
    }
    return enabled;
}

bool Button::onTouchEnd(int, float, float) {
    if (enabled && state != Activated) {
        state = Normal;
        ShowCaptionColourOf(Normal);
    }
    return enabled;
}

// Follows the finger: sliding off shows Normal, sliding back shows Pressed, and the result tells
// whether it is still on the button.
bool Button::onTouchMove(int, float x, float y) {
    if (!enabled)
        return false;
    const bool inside = IsOn(x, y) != nullptr;
    state = inside ? Pressed : Normal;
    ShowCaptionColourOf(state);
    return inside;
}

bool Button::onTap(float, float) {
    if (!enabled)
        return false;
    // The button's own scene is asked first, then the game's current one. With neither, the tap is
    // reported as not handled.
    Brask::Ptr<Brask::BaseScene> target(scene.get());
    if (!target)
        if (Brask::BaseGame* game = Brask::GetGame())
            target = game->getCurrentScene();
    if (!target)
        return false;
    target->OnButtonTapped(id);
    return true;
}

// ---- Ready-made buttons ----

namespace {

const CIwColour kPressed(150, 150, 150, 255), kDisabled(50, 50, 50, 255), kActivated(255, 128, 128, 255),
    kWhite(255, 255, 255, 255);

// One texture serves all four states and the tint tells them apart: a white pixel comes out grey
// when pressed and nearly black when disabled.
void StandardLooks(Button& button, Brask::Texture* texture, const CIwColour& normal) {
    button.SetupGraphicsState(Button::Normal, texture, normal);
    button.SetupGraphicsState(Button::Pressed, texture, kPressed);
    button.SetupGraphicsState(Button::Disabled, texture, kDisabled);
    button.SetupGraphicsState(Button::Activated, texture, kActivated);
}

// The size has to be settled first, so any caption or texture must already be set. When centred, x
// and y name the middle of the button, otherwise its corner. The caller's own pointer keeps the
// button alive until `out` and the parent hold it.
void Place(Component* parent, Brask::Ptr<Button>& out, Button* button, float x, float y, bool centred,
           Brask::BaseScene* scene) {
    button->SetScene(scene);
    button->AutoAdjustSize();
    button->SetPivot(centred ? 0.5f : 0.0f, centred ? 0.5f : 0.0f);
    out = button;
    parent->Add(Brask::RefCountedPtr<Component>(button), x, y);
}

} // namespace

void ButtonUtils::CreateButtonHelper(Component* parent, Brask::Ptr<Button>& out, int id,
                                     const Brask::String& fontName, const Brask::String& text, int fontSize,
                                     CIwColour colour, float x, float y, bool centred, Brask::BaseScene* scene) {
    // Without a parent nothing is made and `out` keeps its old value; the other helpers do the
    // same.
    if (!parent)
        return;
    Brask::Ptr<Button> button(new Button(id));
    StandardLooks(*button, nullptr, colour);
    button->SetCaption(text, fontName, fontSize);
    Place(parent, out, button.get(), x, y, centred, scene);
}

void ButtonUtils::CreateButtonHelper(Component* parent, Brask::Ptr<Button>& out, int id, const char* imageName,
                                     const Brask::String& fontName, const Brask::String& text, int fontSize,
                                     CIwColour colour, float x, float y, bool centred, Brask::BaseScene* scene) {
    if (!parent)
        return;
    Brask::Ptr<Button> button(new Button(id));
    // The image fills the looks, but with a caption present AutoAdjustSize does not take the size
    // from it.
    StandardLooks(*button, NamedTexture(imageName), colour);
    button->SetCaption(text, fontName, fontSize);
    Place(parent, out, button.get(), x, y, centred, scene);
}

void ButtonUtils::CreateButtonHelper(Component* parent, Brask::Ptr<Button>& out, int id, const char* imageName,
                                     float x, float y, bool centred, Brask::BaseScene* scene) {
    if (!parent)
        return;
    Brask::Ptr<Button> button(new Button(id));
    StandardLooks(*button, NamedTexture(imageName), kWhite);
    // No caption here, so the image's virtual size becomes the button's.
    Place(parent, out, button.get(), x, y, centred, scene);
}

void ButtonUtils::CreateButtonWithHoverHelper(Component* parent, Brask::Ptr<Button>& out, int id,
                                              const char* imageName, const char* hoverImageName, float x, float y,
                                              bool centred, Brask::BaseScene* scene) {
    if (!parent)
        return;
    Brask::Ptr<Button> button(new Button(id));
    Brask::Texture* image = NamedTexture(imageName);
    Brask::Texture* hover = NamedTexture(hoverImageName);
    button->SetupGraphicsState(Button::Normal, image, kWhite);
    // The hover image serves both Pressed and Activated, while Disabled darkens the ordinary one.
    // If there is no hover image, drawing falls back to the Normal texture.
    button->SetupGraphicsState(Button::Pressed, hover, kWhite);
    button->SetupGraphicsState(Button::Disabled, image, kDisabled);
    button->SetupGraphicsState(Button::Activated, hover, kWhite);
    Place(parent, out, button.get(), x, y, centred, scene);
}

void ButtonUtils::CreateButtonHelper(Component* parent, Brask::Ptr<Button>& out, int id, const char* imageName,
                                     const char* pressedImageName, const char* disabledImageName, float x, float y,
                                     bool centred) {
    if (!parent)
        return;
    Brask::Ptr<Button> button(new Button(id));
    Brask::Texture* pressed = NamedTexture(pressedImageName);
    button->SetupGraphicsState(Button::Normal, NamedTexture(imageName), kWhite);
    button->SetupGraphicsState(Button::Pressed, pressed, kWhite);
    // The disabled image carries its own look, so its tint stays white and only a caption would be
    // darkened.
    button->SetupGraphicsState(Button::Disabled, NamedTexture(disabledImageName), kWhite, CIwColour(41, 60, 65, 255));
    button->SetupGraphicsState(Button::Activated, pressed, kWhite);
    // No scene is given, so taps go to whichever scene is current at the time of the tap.
    Place(parent, out, button.get(), x, y, centred, nullptr);
}

} // namespace QOR
