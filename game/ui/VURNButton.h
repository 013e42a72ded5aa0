#pragma once
// The game's image button: a picture per state (normal, pushed, disabled,
// second disabled) with a one-line label on top, and a timer that returns
// the button to a chosen state after a delay. The owner reads the taps and
// calls the state operations; the button only draws and times itself.
#include "QORArea.h"
#include "QORBMLabel.h"

namespace VURN {

class Button : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "Button"

    enum State : int32_t { Normal = 0, Pushed = 1, Disabled = 2, Disabled2 = 3, PushedAuto = 4 };

    // 200 x 200 without pictures.
    Button();
    explicit Button(const char* normalImage);
    Button(const char* normalImage, const char* pushedImage);
    Button(const char* normalImage, const char* pushedImage, const char* disabledImage);
    Button(const char* normalImage, const char* pushedImage, const char* disabledImage, const char* text);
    ~Button() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void Init(const char* text);
    void SetSize(float width, float height) override;
    bool Update(float ms) override;
    // At work every frame while a return to another state is timed.
    bool HasFrameWork() const override { return timerActive; }

    // Each shows its state's picture (an empty name keeps the current one)
    // and cancels a pending return.
    virtual void SetNormal();
    virtual void SetPushed();
    virtual void SetDisabled();
    virtual void SetDisabled2();
    virtual void SetText(const char* text);

    // Only 0 to 3. Entering any state, by whatever operation, leaves the
    // pushed-auto look and undoes its shift and tint once: undone only on a
    // return to Normal, a button set pushed or disabled during the
    // countdown would stay shifted down and grey for good.
    void SetState(State value);
    void SetSwitchState();
    void SetNormalWithReturnToState(State back, float ms);
    void SetPushedWithReturnToState(State back, float ms);
    void SetDisabledWithReturnToState(State back, float ms);
    void SetPushedAutoWithReturnToNormal(float ms);
    void SetToStataAndReturnToState(State now, State back, float ms);

    // Visible; enabled it takes taps and is drawn white, disabled it keeps
    // its taps and is tinted dark brown.
    void Enable(bool enabled);
    void SetTextColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetTextColor(const CIwColour& colour) { SetTextColor(colour.r, colour.g, colour.b, colour.a); }
    // The look of a main-menu button (light label in the right part); on a
    // display with cut-outs a 450-wide three-patch, moved left as a menu
    // button.
    void SetMenuVisual(bool menuButton);
    void SetImages(const char* normal, const char* pushed, const char* disabled);

    State GetState() const { return state; }
    State GetReturnState() const { return returnState; }
    bool IsTimerActive() const { return timerActive; }
    QOR::BMLabel* GetLabel() const { return label.get(); }
    const Brask::String& GetNormalImage() const { return normalImage; }

protected:
    void EnterState(State value, const Brask::String& image);
    void StartReturn(State entered, State back, float ms);
    void UndoPushedAuto();

    Brask::String normalImage;
    Brask::String pushedImage;
    Brask::String disabledImage;
    Brask::String disabled2Image;
    State state = Normal;
    Brask::Ptr<QOR::BMLabel> label;
    float timerRemaining = 0;
    bool timerActive = false;
    State returnState = Normal;
};

} // namespace VURN
