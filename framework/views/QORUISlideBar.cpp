/*
 * Turns drags along a bar into an integer value and reports it to listeners. The range and the
 * value are kept in steps, that is, divided by step, while callers and events deal in the
 * multiplied numbers. SetSize lays out the bar and glider, and CalcStep derives pixelsPerStep, on
 * which the conversions between position and value rest. A drag updates dragPosition, GliderMoved
 * turns that into a clamped value, UpdateUIState places the glider and Notify tells the listeners.
 */
#include "QORUISlideBar.h"

#include "BraskResourceManager.h"
#include "BraskTexture.h"
#include "s3eDebug.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace QOR {

const char* const UISlideEvent::CLASS_NAME = "UISlideEvent";
const char* const UIDetailedSlideEvent::CLASS_NAME = "UIDetailedSlideEvent";
const char* const UISlideBar::CLASS_NAME = "UISlideBar";

namespace {

// The values are divided by the step: a step below 1 would divide by zero
// or turn the range around, so it is taken as 1.
int32_t SaneStep(int step) {
    if (step >= 1)
        return step;
    IwTraceChannel("UI", "UISlideBar: step %d refused, using 1", step);
    return 1;
}

// Rounds to the nearest integer, halves away from zero.
int RoundHalfAway(float v) { return int(std::lround(v)); }

} // namespace

UISlideBar::UISlideBar(Brask::Texture* gliderTexture, int maximum, int minimum, int value, bool horizontal,
                       int step)
    : minimum(minimum), maximum(maximum), value(value), horizontal(horizontal), step(SaneStep(step)) {
    // The glider must exist before Init, which sets its pivot and adds it.
    glider = new Area(gliderTexture, Area::BgImage);
    Init();
}

UISlideBar::UISlideBar(const char* gliderImage, int maximum, int minimum, int value, bool horizontal, int step)
    : minimum(minimum), maximum(maximum), value(value), horizontal(horizontal), step(SaneStep(step)) {
    glider = new Area(gliderImage, Area::BgImage);
    Init();
}

UISlideBar::~UISlideBar() {
    cover = nullptr;
    glider = nullptr;
    bar = nullptr;
}

bool UISlideBar::Is(const char* className) const { return className == CLASS_NAME || UIComponent::Is(className); }

void UISlideBar::Init() {
    const int rawValue = value;
    // From here on the range counts steps. Division drops the remainder: with step 10 a maximum of
    // 105 becomes 10 and is reported as 100.
    minimum /= step;
    maximum /= step;
    int v = rawValue / step;
    // A start value outside the range or off the step grid is replaced by the middle: for 0 to 100
    // with step 10, 35 becomes 5 steps, so 50.
    if (v < minimum || v > maximum || rawValue % step != 0)
        v = (minimum + maximum) / 2;
    value = v;
    bar = Area::CreateColor(128, 128, 128, 255);
    bar->SetPivot(0.5f, 0.5f);
    Add(bar);
    glider->SetPivot(0.5f, 0.5f);
    Add(glider);
    SetEnabledState(true);
}

float UISlideBar::GliderLength() const { return horizontal ? glider->GetWidth() : glider->GetHeight(); }

// Call this after a change to the range, the bar's length or the glider's length. With a glider of
// 50 kept inside a bar of 500 and 10 steps, its centre has 450 to travel, so a step is 45.
void UISlideBar::CalcStep() {
    const float barLength = horizontal ? bar->GetWidth() : bar->GetHeight();
    const int span = maximum - minimum;
    // An empty range has no steps: the glider rests at the bar's start.
    pixelsPerStep = span > 0 ? (barLength - (gliderInsideBar ? GliderLength() : 0.0f)) / float(span) : 0.0f;
}

// Gives the glider's centre, hence the half length added to the distance travelled.
float UISlideBar::GetPosFromValue(int stepsValue) const {
    return float(StepsOf(stepsValue)) * pixelsPerStep + GliderLength() / 2;
}

int UISlideBar::GetClosestValueFromPos(float position) const {
    // Without a positive step length there is nothing to divide by, so the minimum stands in.
    // Otherwise, at 45 per step and a glider of 50, position 120 gives 95 / 45 = 2.1, so 2 steps.
    if (pixelsPerStep <= 0.0f)
        return minimum;
    return ValueOfSteps(RoundHalfAway((position - GliderLength() / 2) / pixelsPerStep));
}

Brask::String UISlideBar::GetCurrentValueAsString(int minLength, char pad) const {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value * step);
    std::string text(digits);
    // Padding goes in front: 7 with length 3 and pad '0' gives "007". Longer text is never cut.
    if (int(text.size()) < minLength)
        text.insert(0, size_t(minLength) - text.size(), pad);
    return Brask::String(text.c_str());
}

void UISlideBar::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    const float g = GliderLength();
    // A glider that may overhang the bar needs half its length free at each end. The bar is
    // shortened by that much, so the step length must be computed after the bar is sized.
    endMargin = gliderInsideBar ? 0.0f : g / 2;
    const float length = MainLength() - 2 * endMargin;
    bar->SetPosition(width / 2, height / 2);
    if (horizontal)
        bar->SetSize(length, barThickness);
    else
        bar->SetSize(barThickness, length);
    CalcStep();
    const float pos = GetPosFromValue(value);
    if (horizontal)
        glider->SetPosition(pos, height / 2);
    else
        glider->SetPosition(width / 2, pos);
    if (cover) {
        cover->SetSize(bar->GetWidth(), bar->GetHeight());
        ClipCover();
    }
    UpdateUIState();
}

void UISlideBar::ClipCover() {
    if (!cover)
        return;
    // The cover's visible part ends at the glider's position, so this must follow each change of
    // value or layout.
    const float p = GetPosFromValue(value);
    cover->clipRect = horizontal ? Brask::RectT<float>{0, 0, p, bar->GetHeight()}
                                 : Brask::RectT<float>{0, 0, bar->GetWidth(), p};
}

void UISlideBar::UpdateUIState() {
    // With enlargeWhileDragging set, the highlighted scale applies during a drag; with it clear,
    // the two scales swap and the highlight shows at rest. A disabled bar uses the normal scale.
    const float scale = (enabled && dragging == enlargeWhileDragging) ? highlightedScale : normalScale;
    glider->SetScaleXY(scale, scale);
    const float pos = GetPosFromValue(value);
    if (horizontal)
        glider->SetPosition(pos, glider->GetY());
    else
        glider->SetPosition(glider->GetX(), pos);
    ClipCover();
    if (enabled) {
        SetBlockingEvent(Brask::DragGestureEvent_ClassName, false);
        SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
        SetBlockingEvent(Brask::TouchGestureEvent_ClassName, false);
        SetBlockingEvent(Brask::TapGestureEvent_ClassName, false);
    } else {
        SetAcceptingEvent(Brask::DragGestureEvent_ClassName, true);
        SetBlockingEvent(Brask::TouchGestureEvent_ClassName, true);
        SetBlockingEvent(Brask::TapGestureEvent_ClassName, true);
        SetBlockingEvent(Brask::DragGestureEvent_ClassName, false);
    }
}

bool UISlideBar::ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    if (event->Is(Brask::TapGestureEvent_ClassName))
        return true;
    if (!event->Is(Brask::DragGestureEvent_ClassName))
        return false;
    const auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
    if (event->Is(Brask::DragStartGestureEvent_ClassName)) {
        dragging = true;
        // Grabbing the glider keeps the value and sends no event, so it doesn't jump under the
        // finger. A start elsewhere on the bar moves the glider there at once and notifies.
        if (glider->IsOn(drag->x, drag->y)) {
            dragPosition = GetPosFromValue(value);
            UpdateUIState();
        } else {
            const CIwFVec2 local = GetModelPos2(CIwFVec2(drag->x, drag->y));
            dragPosition = horizontal ? local.x : local.y;
            GliderMoved();
        }
    } else if (event->Is(Brask::DragMoveGestureEvent_ClassName)) {
        const auto* move = static_cast<const Brask::DragMoveGestureEvent*>(event);
        // Moves arrive in screen units and dragPosition is local: 30 at a world scale of 1.5 adds
        // 20. The unrounded sum is kept, so small moves add up to a step.
        const float scale = horizontal ? GetWorldScaleX() : GetWorldScaleY();
        if (scale != 0.0f)
            dragPosition += (horizontal ? move->dx : move->dy) / scale;
        // Beyond the ends the nearest value stays out of range, so every
        // such move reports the clamped value again.
        if (GetClosestValueFromPos(dragPosition) != value)
            GliderMoved();
    } else if (event->Is(Brask::DragEndGestureEvent_ClassName)) {
        // Cleared before GliderMoved so that its events carry final as true, even if the value
        // didn't change.
        dragging = false;
        GliderMoved();
        dragPosition = GetPosFromValue(value);
    }
    return true;
}

void UISlideBar::GliderMoved() {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a reversed range yields the minimum.
    value = std::clamp(GetClosestValueFromPos(dragPosition), minimum, std::max(minimum, maximum));
    UpdateUIState();
    Notify();
}

void UISlideBar::Notify() {
    // Listeners may drop the slide bar while they hear it.
    Brask::Ptr<UISlideBar> hold(this);
    // The events live on the stack, so listeners must copy what they need and not keep the
    // pointer.
    UISlideEvent slide;
    slide.value = value * step;
    slide.final = !dragging;
    InvokeListeners(UISlideEvent::CLASS_NAME, &slide);
    UIDetailedSlideEvent detailed;
    detailed.minimum = minimum * step;
    detailed.value = value * step;
    detailed.maximum = maximum * step;
    detailed.final = !dragging;
    InvokeListeners(UIDetailedSlideEvent::CLASS_NAME, &detailed);
}

// Takes caller units and sends no event. For 0 to 100 with step 5, 45 is stored as 9, while 42 and
// 105 are refused and change nothing.
bool UISlideBar::SetValue(int newValue) {
    if (newValue < minimum * step || newValue > maximum * step || newValue % step != 0)
        return false;
    value = newValue / step;
    UpdateUIState();
    return true;
}

void UISlideBar::SetMinValue(int newValue) {
    if (newValue > maximum * step || newValue % step != 0)
        return;
    minimum = newValue / step;
    value = std::max(value, minimum);
    // A new range changes the step length, so the whole layout is redone; the value may have been
    // raised, without an event.
    SetSize(GetWidth(), GetHeight());
}

void UISlideBar::SetMaxValue(int newValue) {
    if (newValue < minimum * step || newValue % step != 0)
        return;
    maximum = newValue / step;
    value = std::min(value, maximum);
    SetSize(GetWidth(), GetHeight());
}

void UISlideBar::SetBarThickness(float thickness) {
    barThickness = thickness;
    SetSize(GetWidth(), GetHeight());
}

void UISlideBar::SetBarColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { SetBarColor(CIwColour(r, g, b, a)); }

void UISlideBar::SetBarColor(const CIwColour& colour) {
    bar->SetBgType(Area::BgColor);
    bar->SetBgColor(colour);
}

void UISlideBar::SetBarBground(Brask::Texture* texture) {
    bar->SetTexture(texture);
    bar->SetBgType(Area::Bg9Patch);
    bar->SetBgColor(255, 255, 255, 255);
    CalcStep();
}

void UISlideBar::SetBarBground(const char* image, bool insideBar, Area::BgType type) {
    gliderInsideBar = insideBar;
    bar->SetTexture(image);
    bar->SetBgType(type);
    bar->SetBgColor(255, 255, 255, 255);
    CalcStep();
}

void UISlideBar::SetGliderImg(Brask::Texture* texture, float width, float height, bool enlarge) {
    enlargeWhileDragging = enlarge;
    glider->SetTexture(texture);
    glider->SetBgType(Area::BgImage);
    // A -1 for either dimension takes both from the texture, which needs a texture to be given.
    if ((width == -1 || height == -1) && texture)
        glider->SetSize(float(texture->getVirtualWidth()), float(texture->getVirtualHeight()));
    else
        glider->SetSize(width, height);
    CalcStep();
}

void UISlideBar::SetGliderImg(const char* image, float width, float height, bool enlarge) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    SetGliderImg(resources ? resources->GetTexture(image, true) : nullptr, width, height, enlarge);
}

void UISlideBar::SetGliderScale(float highlighted, float normal) {
    highlightedScale = highlighted;
    normalScale = normal;
    UpdateUIState();
}

void UISlideBar::SetBarCover(const char* image, Area::BgType type) {
    // The former cover leaves the bar first, or both would stay its children.
    if (cover)
        cover->RemoveFromParent();
    cover = new Area(image, type);
    bar->Add(cover);
    cover->SetClip(true, false);
    cover->SetPosition(0, 0);
    cover->SetSize(bar->GetWidth(), bar->GetHeight());
    ClipCover();
}

} // namespace QOR
