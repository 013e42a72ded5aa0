#pragma once
// The announcement of a new age: a wide header with the word for "age" and
// the age's numeral, a caption naming the age, and the log of what the
// change of age did, with an OK button. Without a log it closes by itself
// after three seconds. Closing it finishes the state that waits for it.
#include "QORBMLabel.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"

namespace VURN {

class Label;

class EndOfAgeDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "EndOfAgeDialog"
    static constexpr float kAutoCloseMs = 3000;

    // `text` is the rich log text of the change of age, possibly empty.
    EndOfAgeDialog(int age, const Brask::String& text);
    ~EndOfAgeDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void Show() override;
    void Hide(bool removeWhenDone) override;
    // Counts the automatic closing down while shown.
    bool Update(float ms) override;
    // Updated every frame while the dialog counts down to closing itself.
    bool HasFrameWork() const override { return shown && autoCloseMs > 0; }
    // A tap closes the dialog (outside a tutorial anywhere, inside it only
    // the OK button); every gesture is consumed.
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    // Stops the automatic closing, finishes the waiting state and hides.
    void Close();

    int GetAge() const { return age; }
    QOR::Area* GetHeader() const { return header.get(); }
    Label* GetLogBox() const { return logBox.get(); }
    ButtonRound* GetOkButton() const { return okButton.get(); }
    float GetAutoCloseMs() const { return autoCloseMs; }

private:
    int age;
    Brask::Ptr<QOR::Area> header;
    Brask::Ptr<Label> logBox;
    Brask::Ptr<ButtonRound> okButton;
    Brask::Ptr<QOR::BMLabel> caption;
    float autoCloseMs = kAutoCloseMs;
};

} // namespace VURN
