#pragma once
// The board's simple message box: one text in the middle and a round "OK"
// button on the lower edge. It pops up by growing from nothing and leaves
// by shrinking back; the scene shows queued ones one at a time.
#include "QORBMLabel.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"

namespace VURN {

class NotificationDialog : public Dialog {
public:
    NotificationDialog();
    ~NotificationDialog() override;

    // 600 x 500 with the text in the middle (shrunk to fit, never wrapped
    // out of its box) and the button centred on the lower edge.
    void Init(const Brask::String& text);
    // Grows from scale 0 to 1 after a 0.2 s pause, over 0.4 s.
    void Show() override;
    // Shrinks to nothing; the dialog stays on its parent.
    void Hide();
    using Dialog::Hide;

    QOR::BMLabel* GetTextLabel() const { return textLabel.get(); }
    ButtonRound* GetOkButton() const { return okButton.get(); }

private:
    Brask::Ptr<QOR::BMLabel> textLabel;
    Brask::Ptr<ButtonRound> okButton;
};

} // namespace VURN
