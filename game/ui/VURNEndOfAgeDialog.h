#pragma once
// The announcement of a new age: a wide header with the word for "age" and
// the age's numeral, a caption naming the age, and the log of what the
// change of age did, with an OK button. Without a log it closes by itself
// after three seconds. Closing it finishes the state that waits for it.
#include "QORBMLabel.h"
#include "VURNBasicInfoDialog.h"

namespace VURN {

class EndOfAgeDialog : public BasicInfoDialog {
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
    // At work every frame while the dialog counts down to closing itself.
    bool HasFrameWork() const override { return shown && autoCloseMs > 0; }
    // A tap closes the dialog (outside a tutorial anywhere, inside it only
    // the OK button when the tutorial allows); every gesture is consumed.
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    // Stops the automatic closing, finishes the waiting state, hides the
    // dialog for good and lets the closing touch start no further gesture.
    void Close() override;
    // The picture's language: two capital letters, anything else is "EN".
    static Brask::String PictureLanguage(const Brask::String& language);

    int GetAge() const { return age; }
    QOR::Area* GetHeader() const { return header.get(); }
    QOR::Area* GetLogBox() const { return logBox.get(); }
    QOR::Area* GetNumeral() const { return numeral.get(); }
    QOR::Area* GetWord() const { return word.get(); }
    QOR::BMLabel* GetCaption() const { return caption.get(); }
    float GetAutoCloseMs() const { return autoCloseMs; }

private:
    int age;
    Brask::Ptr<QOR::Area> header;
    Brask::Ptr<QOR::Area> logBox;
    Brask::Ptr<QOR::Area> numeral;
    Brask::Ptr<QOR::Area> word;
    Brask::Ptr<QOR::BMLabel> caption;
    float autoCloseMs = kAutoCloseMs;
};

} // namespace VURN
