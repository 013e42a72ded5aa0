#pragma once
// The game's yes-or-no question window outside the board (load the last
// game? leave the game?), or a message with one OK button. A tap on a
// button records the answer; the owner hands the dialog its gestures while
// it is open, reads the answer right after, then acts and hides it.
#include "QORStringManager.h"
#include "VURNButtonRound.h"
#include "VURNLabel.h"
#include "VURNWindow.h"

namespace QOR {
class Scene;
}

namespace VURN {

class ConfirmDialog : public Window {
public:
    static const char* const CLASS_NAME; // "ConfirmDialog"

    // Yes is the right-hand button (also OK), No the left-hand one, Closed
    // the close button and the value before any answer.
    enum Answer : int32_t { Yes = 0, No = 1, Closed = 2 };

    // Hidden, at the top centre of the screen on layer 7. The buttons show
    // the texts of `keyPrefix` + "yes" / "no" (plain "yes" / "no" without a
    // prefix) of the "common" table. The scene is not kept.
    ConfirmDialog(QOR::Scene* scene, float width, float height, const char* keyPrefix, bool withCloseButton);
    ~ConfirmDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // One centred OK button; an OK tap then also hides the dialog.
    void OnlyOK(bool okOnly);
    void SetTextIdentifier(const Brask::String& key);
    void SetText(const Brask::String& text);
    // True for a tap on one of its buttons: Yes (hides an OK-only dialog),
    // No (stays visible), the close button (hides).
    virtual bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);

    ButtonRound* GetYesButton() const { return yesButton.get(); }
    ButtonRound* GetNoButton() const { return noButton.get(); }
    Label* GetMessageLabel() const { return messageLabel.get(); }
    const Brask::String& GetTextKey() const { return textKey; }

    bool open = false;
    Answer answer = Closed;

private:
    void Close();

    Brask::Ptr<QOR::StringManager> strings;
    Brask::String textKey;
    Brask::Ptr<Label> messageLabel;
    Brask::Ptr<ButtonRound> yesButton;
    Brask::Ptr<ButtonRound> noButton;
    float requestedWidth, requestedHeight;
    bool okOnly = false;
};

} // namespace VURN
