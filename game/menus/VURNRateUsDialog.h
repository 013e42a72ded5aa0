#pragma once
// The question, after a won game, whether the player wants to rate the
// game in the platform's store: "yes" opens the store page, "later" asks
// again under longer limits, "no" never asks again. The answer is kept in
// the active profile and tagged as a usage event. Where the system has no
// store page, "yes" opens nothing but is kept all the same.
#include "QORUIDialog.h"

#include <functional>

namespace QOR {
class Area;
class UITextArea;
class UITextButton;
} // namespace QOR

namespace VURN {

class RateUsDialog : public QOR::UIConfirmDialog {
public:
    static const char* const CLASS_NAME; // "RateUsDialog"

    // Builds the dialog and tags its opening.
    RateUsDialog();
    ~RateUsDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Lays the dialog out for the width; its height follows the buttons.
    void SetSize(float width, float height) override;
    using QOR::UIConfirmDialog::ProcessGesture;
    // The three answers; everything else goes to the dialog base.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    QOR::UITextButton* GetLaterButton() const { return noButton.get(); }
    QOR::UITextButton* GetNeverButton() const { return neverButton.get(); }

private:
    Brask::Ptr<QOR::UITextArea> title;
    Brask::Ptr<QOR::UITextArea> message;
    Brask::Ptr<QOR::UITextButton> neverButton;
    Brask::Ptr<QOR::Area> separator;
};

} // namespace VURN
