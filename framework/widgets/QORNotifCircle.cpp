/*
 * Shows a count as digits on a textured label and hides itself when the count is set to 0 or less.
 * The stored number is the memory between calls: SetNumber compares against it to tell a rise from
 * a fall, and SetVisibleIfShould reads it to decide whether the circle may reappear. The label is
 * made once, in the constructor, and SetSize fits it to the circle.
 */
#include "QORNotifCircle.h"

#include "BraskResourceGroupScope.h"
#include "QORBMLabel.h"

namespace QOR {

const char* const NotifCircle::CLASS_NAME = "NotifCircle";

namespace {

// The pop: the digits start this much larger and shrink back in this time.
constexpr float kPopScale = 1.6f;
constexpr float kPopSeconds = 1.4f;

} // namespace

NotifCircle::NotifCircle(const Brask::String& texture) {
    // Circles sit on panels and menus that outlive a scene: their picture is
    // filed where a scene's release does not reach it.
    const Brask::ResourceGroupScope permanent(Brask::RG_PERMANENT);
    label = new UITextArea("0", texture.c_str(), UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    label->SetPivot(0.5f, 0.5f);
    label->SetTextColor(255, 255, 255, 255);
    if (BMLabel* text = label->GetTextLabel()) {
        text->SetVAlign(Brask::TextStyle::V_MIDDLE);
        text->SetHAlign(Brask::TextStyle::H_CENTER);
    }
    Add(label, 0, 0);
    SetVisible(false);
}

// The delegated constructor has already built the label and hidden the circle, so only the text,
// visibility and number remain. The first value appears without a pop.
NotifCircle::NotifCircle(int value, const Brask::String& texture) : NotifCircle(texture) {
    label->SetText(Brask::String::Format("%d", value).c_str());
    SetVisible(value > 0);
    number = value;
}

NotifCircle::~NotifCircle() = default;

bool NotifCircle::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

void NotifCircle::SetSize(float width, float height) {
    Area::SetSize(width, height);
    if (!label)
        return;
    label->SetSize(width, height);
    label->SetPosition(width * 0.5f, height * 0.5f);
    // All proportions follow the height: at 50 the digits are scaled to 30 and the paddings are 5,
    // 5, 8.5 and 5.
    if (BMLabel* text = label->GetTextLabel())
        text->SetFontScaleToHeight(height * 0.6f);
    label->SetPadding(height * 0.1f, height * 0.1f, height * 0.17f, height * 0.1f);
    label->SetTextfitType(UITextArea::FIT_SHRINK_IF_OVERFLOW);
    label->SetText(label->GetText().c_str());
}

void NotifCircle::SetNumber(int value, bool animate) {
    label->SetText(Brask::String::Format("%d", value).c_str());
    SetVisible(value > 0);
    // Only a rise pops: 3 to 5 does, 5 to 5 or 5 to 3 does not. A stored -1 suppresses it too.
    if (number != -1 && number < value && animate) {
        // A pop still running is dropped, so quick rises each restart from the full size. The
        // scale set before BeginAnimation is the start, the one set after it the goal.
        label->clearAnimations();
        label->SetScaleXY(kPopScale, kPopScale);
        label->BeginAnimation();
        label->SetScaleXY(1, 1);
        label->AddAnimationKeyframe(kPopSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    }
    // Stored last, since the comparison above needs the previous value.
    number = value;
}

void NotifCircle::SetVisibleIfShould() {
    // Never hides: with a number of 0 or less the visibility stays as it was.
    if (number > 0)
        SetVisible(true);
}

} // namespace QOR
