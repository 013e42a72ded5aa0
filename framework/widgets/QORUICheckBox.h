#pragma once
// A text area with a state the user toggles: a press and release on the
// box flips it and tells the listeners "UICheckBoxEvent". Two icons, one
// per state, stand as a square at the start of the text; with a plain
// colour background the box also shows its state by colour. Only a user's
// toggle sends the event.
#include "QORUITextArea.h"

namespace QOR {

class UICheckBoxEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

class UICheckBox : public UITextArea {
public:
    static const char* const CLASS_NAME; // "UICheckBox"

    UICheckBox();
    UICheckBox(const char* text, TextfitType fit, const char* font);
    UICheckBox(const char* text, Brask::Texture* texture, TextfitType fit, const char* font);
    UICheckBox(const char* text, const char* image, TextfitType fit, const char* font);
    UICheckBox(const char* text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit, const char* font);
    ~UICheckBox() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void Init();
    // Replaces the images of existing icons, else makes the two icons.
    void SetIcon(const Brask::String& unchecked, const Brask::String& checked);
    // The highlight is each byte tripled, capped at 255.
    void SetBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetBgColor(const CIwColour& colour);
    // Names the box by its state: "disabled", "checked" (also while
    // pressed) or "unchecked".
    void UpdateUIState() override;
    // The icons take the inner height as a square at the start; the text
    // follows after the icon-label offset.
    void UpdateLabel(LayoutPadding padding) override;
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    // Changing the state in code sends nothing.
    void SetChecked(bool value);
    bool IsChecked() const { return checked; }
    bool IsPressed() const { return pressed; }
    CIwColour GetHighlightColor() const { return highlightColor; }
    CIwColour GetNormalColor() const { return normalColor; }
    Area* GetUncheckedIcon() const { return uncheckedIcon.get(); }
    Area* GetCheckedIcon() const { return checkedIcon.get(); }
    void SetIconLabelOffset(float offset) { iconLabelOffset = offset; }
    float GetIconLabelOffset() const { return iconLabelOffset; }

protected:
    void InitColours();
    static CIwColour Highlight(const CIwColour& colour);

    CIwColour baseColor{255, 255, 255, 255};
    CIwColour highlightColor{255, 255, 255, 255};
    CIwColour normalColor{255, 255, 255, 255};
    bool pressed = false;
    bool checked = false;
    Brask::Ptr<Area> uncheckedIcon;
    Brask::Ptr<Area> checkedIcon;
    float iconLabelOffset = 0;
    UICheckBoxEvent checkBoxEvent;
};

} // namespace QOR
