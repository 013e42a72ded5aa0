#pragma once
// The game's image button: an area whose background shows one of its state
// pictures, with a one-line label on top and a timer that returns it to a
// chosen state after a delay (a button that flashes pushed after a tap).
// It does not interpret taps: its owner tests the tapped component and
// calls the state operations.
#include "QORArea.h"
#include "QORBMLabel.h"

namespace VURN {

class Button : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "Button"

    enum State : int32_t { Normal = 0, Pushed = 1, Disabled = 2, Disabled2 = 3, PushedAuto = 4 };

    // No background and no pictures, 200 x 200.
    Button();
    // Sized to the normal picture; an empty name keeps the current picture
    // when its state is entered.
    explicit Button(const char* normalImage);
    Button(const char* normalImage, const char* pushedImage);
    Button(const char* normalImage, const char* pushedImage, const char* disabledImage);
    Button(const char* normalImage, const char* pushedImage, const char* disabledImage, const char* text);
    ~Button() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The button and its label.
    void SetSize(float width, float height) override;
    // Runs the timed return; `dt` in milliseconds.
    bool Update(float dt) override;

    // Each shows its state's picture and cancels a pending return.
    virtual void SetNormal();
    virtual void SetPushed();
    virtual void SetDisabled();
    virtual void SetDisabled2();
    virtual void SetText(const char* text);

    // 0 to 3; other values do nothing.
    void SetState(State value);
    State GetState() const { return state; }
    void SetSwitchState();
    void SetNormalWithReturnToState(State back, float ms);
    void SetPushedWithReturnToState(State back, float ms);
    void SetDisabledWithReturnToState(State back, float ms);
    void SetPushedAutoWithReturnToNormal(float ms);
    void SetToStataAndReturnToState(State now, State back, float ms);
    bool IsTimerActive() const { return timerActive; }
    State GetReturnState() const { return returnState; }

    void SetTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    void SetTextColor(const CIwColour& colour);
    // Visible in every case; enabled it takes taps and is drawn white,
    // disabled it only looks dark (state, picture and gestures stay).
    void Enable(bool enabled);

    QOR::BMLabel* GetLabel() const { return label.get(); }
    const Brask::String& GetStateImage(State value) const;

protected:
    void Init(const char* text);

private:
    void EnterState(State value, const Brask::String& image);
    void StartReturn(State back, float ms);
    void UndoPushedAuto();

    Brask::String normalImage, pushedImage, disabledImage, disabled2Image;
    State state = Normal;
    Brask::Ptr<QOR::BMLabel> label;
    float timerRemaining = 0;
    bool timerActive = false;
    State returnState = Normal;
};

} // namespace VURN
