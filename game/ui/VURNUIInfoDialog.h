#pragma once
// One message with an "ok" button in the game's framed look, over any
// screen. The button's push closes it and tells the listeners.
#include "QORUIDialog.h"

namespace VURN {

class UIInfoDialog : public QOR::UIConfirmDialogText {
public:
    static const char* const CLASS_NAME; // "UIInfoDialog"

    // The text is markup: callers escape text that came from outside. The
    // current scene's input is resumed, so the OK can be pushed.
    explicit UIInfoDialog(const Brask::String& text);
    ~UIInfoDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The text at (100, 80) as high as it runs, the 300 x 100 button 50
    // below it and centred; the window ends 50 above the button's bottom.
    // A dialog that keeps its size has the given height instead, the text
    // in the middle of the room above the button, the button inside the
    // frame's foot.
    void SetSize(float width, float height) override;
    void SetKeepsGivenSize(bool keeps) { keepsGivenSize = keeps; }

    // Sized 1400 x 880 and opened on draw layer 8 in the parent (nothing
    // without one), with a light backdrop when asked; a widget parent hears
    // its close event. Null without a parent.
    static Brask::Ptr<UIInfoDialog> CreateAndShow(QOR::Component* parent, const Brask::String& text,
                                                  bool withBackdrop);

    QOR::UITextButton* GetOkButton() const { return submitButton.get(); }

private:
    bool keepsGivenSize = false;
};

} // namespace VURN
