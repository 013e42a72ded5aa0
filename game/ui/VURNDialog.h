#pragma once
// The base of every in-game dialog of the game scene, a framed window
// without a close button of its own. Shown, it grows out
// of a point of the board into the middle of the screen, scaled so that its
// content fits the screen height and placed inside the safe area; hidden,
// it shrinks back. It registers itself with the scene while shown, and an
// information dialog tells the state that shows it when it was closed.
#include "BraskSoftLink.h"
#include "VURNButton.h"
#include "VURNWindow.h"

#include <array>

namespace VURN {

class GameScene;
class Label;
class Military;
class MilitaryCard;

// The screen's safe-area insets in surface pixels (left, top, right,
// bottom), each cut to a quarter of the surface side it belongs to.
std::array<unsigned, 4> GetSanitizedInsets();

// A session state that waits for an information dialog: the dialog sets
// `closed` through its owner link when the player closes it.
class DialogOwnerState : public Brask::RemoveSoftLinks {
public:
    virtual ~DialogOwnerState() = default;
    bool closed = false;
};

class Dialog : public Window {
public:
    static const char* const CLASS_NAME; // "Dialog"

    Dialog();
    ~Dialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    virtual void Show();
    // Where the dialog grows out of and shrinks into (world units).
    virtual CIwFVec2 GetClosedPosition();
    virtual void Hide(bool removeWhenDone);
    virtual void SetAcceptingEvents();
    // The top offset (0 or more) and the content height (at least 600).
    virtual std::array<float, 2> GetDialogTopOffsetAndHeight();
    // True when the dialog handled the gesture.
    virtual bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event);

    // Places the dialog in its parent's safe area; nothing without a parent.
    void CenterDialog();
    // The content height fitted to the screen, 0.5 to 2.0; 1 with fixedScale.
    float CalculateScaleByScreenHeight();
    void CreateTitle(const char* text, bool fitToText);
    void ChangeCloseButtonImageToX();
    void SetClosedWithEsc(bool closable) { closedWithEsc = closable; }
    // Replaces the dialog's text label.
    void PutTextLabel(const Brask::String& text);
    // Marks the waiting owner state finished, if there is one.
    void FinishOwnerState();
    // A face-up picture of the military card at (x, y), scaled to `height`;
    // null without a card.
    Brask::Ptr<MilitaryCard> PlaceMilitaryCard(Military* military, float x, float y, float height);

    bool IsShown() const { return shown; }
    Button* GetMinimizeButton() const { return minimizeButton.get(); }
    QOR::Area* GetTitleBar() const { return titleBar.get(); }
    Label* GetTextLabel() const { return textLabel.get(); }

    Brask::SoftLinkPtr<DialogOwnerState> stateLink;
    bool fixedScale = false;
    bool closesZoomArea = true;
    bool closedWithEsc = true;
    bool closeImageIsX = false;
    float dragStartY = 0;

protected:
    bool shown = false;
    Brask::Ptr<QOR::Area> titleBar;
    Brask::Ptr<Button> minimizeButton;
    Brask::Ptr<Label> textLabel;
};

} // namespace VURN
