#pragma once
// A small framed window with one text and an OK button (the main menu's
// notices). Modal while shown: it takes every gesture its owner hands it
// except mouse-over, and closes when OK is tapped. Built once, then given
// new texts and shown as often as needed.
#include "BraskSoftLink.h"
#include "QORScene.h"
#include "VURNButtonRound.h"
#include "VURNLabel.h"
#include "VURNWindow.h"

namespace VURN {

class SimplePopupMessage : public Window {
public:
    // Hidden and shrunk to nothing, its hit area widened over the screen.
    SimplePopupMessage(QOR::Scene* scene, const Brask::String& text, float width, float height);
    ~SimplePopupMessage() override;

    // The window grows taller for a text longer than its built height
    // holds, so every line stays inside the frame and above OK.
    void SetText(const Brask::String& text);
    // Grows to the interface scale and takes taps on OK and mouse-over.
    virtual void Show();
    virtual void Hide();
    // A tap on OK closes it (true). While shown everything else is consumed
    // too, except mouse-over; while hidden nothing is.
    virtual bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);

    bool IsShown() const { return shown; }
    // The scene that shows the popup; OK is offered to its keyboard.
    QOR::Scene* GetScene() const { return scene.get(); }
    ButtonRound* GetOkButton() const { return okButton; }
    Label* GetMessageLabel() const { return messageLabel.get(); }

private:
    void FitText();

    float builtHeight = 0;
    ButtonRound* okButton = nullptr; // a child of the popup
    Brask::Ptr<Label> messageLabel;
    bool shown = false;
    Brask::SoftLinkPtr<QOR::Scene> scene;
};

} // namespace VURN
