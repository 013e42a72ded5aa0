#pragma once
// The in-game yes-or-no question: a text, the confirm button on the right
// and the cancel button on the left, both straddling the lower edge. It
// handles no tap itself: its owner compares the tapped component with the
// two buttons, acts by the dialog's name, hides the dialog and drops it.
#include "VURNButtonRound.h"
#include "VURNDialog.h"

namespace VURN {

class GameConfirmDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "GameConfirmDialog"

    // The text and button keys are keys of the game texts, looked up once.
    // The title key is kept for the owner; the question shows no title.
    GameConfirmDialog(const Brask::String& name, const Brask::String& titleKey, const Brask::String& textKey,
                      const Brask::String& confirmKey, const Brask::String& cancelKey);
    ~GameConfirmDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The board darkens strongly on layer 6 and the whole dialog draws
    // above it on layer 7.
    void Show() override;
    void Hide(bool removeWhenDone) override;
    void SetAcceptingEvents() override;

    const Brask::String name;
    const Brask::String titleKey;
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<ButtonRound> cancelButton;
};

} // namespace VURN
