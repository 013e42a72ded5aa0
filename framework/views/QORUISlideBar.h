#pragma once
// A slider: a bar, a glider dragged along it and an optional cover that
// shows the bar from its start up to the glider. The value is an integer
// between a minimum and a maximum in multiples of a step; the range and the
// value are kept in steps and handed out multiplied back by the step.
// Listeners hear "UISlideEvent" and "UIDetailedSlideEvent" on every drag
// change; the setters notify nobody.
#include "QORUIComponent.h"

namespace QOR {

class UISlideEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    int32_t value = 0;
    bool final = false;
};

class UIDetailedSlideEvent : public UIEvent {
    QOR_UI_EVENT_IDENTITY
    int32_t minimum = 0;
    int32_t value = 0;
    int32_t maximum = 0;
    bool final = false;
};

class UISlideBar : public UIComponent {
public:
    static const char* const CLASS_NAME; // "UISlideBar"

    UISlideBar(Brask::Texture* glider, int maximum, int minimum, int value, bool horizontal, int step);
    UISlideBar(const char* gliderImage, int maximum, int minimum, int value, bool horizontal, int step);
    ~UISlideBar() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    using UIComponent::ProcessGesture;
    void UpdateUIState() override;

    // Takes the value from the drag position, shows it and notifies.
    void GliderMoved();
    void CalcStep();
    // The glider's centre along the main axis for a value in steps.
    float GetPosFromValue(int stepsValue) const;
    // The nearest value (in steps, not clamped) to a main-axis position.
    int GetClosestValueFromPos(float position) const;
    Brask::String GetCurrentValueAsString(int minLength, char pad) const;

    // Each refuses (false / no change) values out of range or off the step.
    bool SetValue(int value);
    void SetMinValue(int value);
    void SetMaxValue(int value);
    int GetValue() const { return value * step; }
    int GetMinValue() const { return minimum * step; }
    int GetMaxValue() const { return maximum * step; }

    void SetBarThickness(float thickness);
    void SetBarColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetBarColor(const CIwColour& colour);
    void SetBarBground(Brask::Texture* texture);
    void SetBarBground(const char* image, bool gliderInsideBar, Area::BgType type);
    void SetGliderImg(Brask::Texture* texture, float width, float height, bool enlargeWhileDragging);
    void SetGliderImg(const char* image, float width, float height, bool enlargeWhileDragging);
    void SetGliderScale(float highlighted, float normal);
    void SetBarCover(const char* image, Area::BgType type);

    Area* GetBar() const { return bar.get(); }
    Area* GetGlider() const { return glider.get(); }
    Area* GetCover() const { return cover.get(); }
    float GetPixelsPerStep() const { return pixelsPerStep; }
    bool IsDragging() const { return dragging; }

private:
    void Init();
    float MainLength() const { return horizontal ? GetWidth() : GetHeight(); }
    float GliderLength() const;
    // Steps from the bar's start for a value (a vertical bar has its
    // maximum at the top).
    int StepsOf(int stepsValue) const { return horizontal ? stepsValue - minimum : maximum - stepsValue; }
    int ValueOfSteps(int n) const { return horizontal ? minimum + n : maximum - n; }
    void ClipCover();
    void Notify();

    Brask::Ptr<Area> bar;
    Brask::Ptr<Area> glider;
    Brask::Ptr<Area> cover;
    int32_t minimum;
    int32_t maximum;
    int32_t value;
    float barThickness = 5.0f;
    float pixelsPerStep = 0.0f;
    float endMargin = 0.0f;
    float dragPosition = 0.0f;
    bool dragging = false;
    bool horizontal;
    int32_t step;
    bool gliderInsideBar = false;
    bool enlargeWhileDragging = true;
    float highlightedScale = 1.3f;
    float normalScale = 1.0f;
};

} // namespace QOR
