#pragma once
// The pause menu's question whether to load the tutorial chapter chosen in
// its chapter list: a message on the fancy frame with a "load" (Yes) and a
// "cancel" (No) button. The answer closes it and reaches the listeners as
// the dialog's submit event.
#include "QORUIDialog.h"
#include "VURNLabel.h"

namespace VURN {

class LoadTutorialDialog : public QOR::UIConfirmDialog {
public:
    LoadTutorialDialog();
    ~LoadTutorialDialog() override;

    // The message above, the two buttons side by side near the bottom.
    void SetSize(float width, float height) override;
    using QOR::UIConfirmDialog::ProcessGesture;
    // Every button answer clicks.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    Label* GetMessageLabel() const { return messageLabel.get(); }

private:
    Brask::Ptr<Label> messageLabel;
};

} // namespace VURN
