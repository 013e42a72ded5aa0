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

class Civil;
class GameScene;
class Label;
class Military;
class MilitaryCard;
class MyCard;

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
    // Puts the card picture, big and face up, at (x, y) scaled to `height`.
    virtual void ArrangeCardImage(float x, float y, float height);

    // Places the dialog in its parent's safe area; nothing without a parent.
    void CenterDialog();
    // The content height fitted to the screen, 0.5 to 2.0; 1 with fixedScale.
    float CalculateScaleByScreenHeight();
    // Makes the title bar (the text already looked up), replacing and
    // removing an earlier one.
    void CreateTitle(const char* text, bool fitToText);
    void ChangeCloseButtonImageToX();
    // Without Esc closing the dialog leaves the session's hideables at once.
    void SetClosedWithEsc(bool closable);
    // Replaces the dialog's text label.
    void PutTextLabel(const Brask::String& text);
    // Marks the waiting owner state finished, if there is one; nothing once
    // that state is gone.
    void FinishOwnerState();
    // The card picture, replacing an earlier one; nothing without a card.
    // Returns the placed picture (null without a card).
    Brask::Ptr<MilitaryCard> PlaceMilitaryCard(Military* military, float x, float y, float height);
    void PlaceCivilCard(Civil* civil, float x, float y, float height);
    // A copy of the card component with its extra text and pact colours.
    void UpdateCardImageByMilitryCard(MilitaryCard* card, float x, float y, float height);
    // A framed box in the game log's style, added to the dialog; the caller
    // places it.
    Brask::Ptr<QOR::Area> CreateLogStyleTextBox(const Brask::String& text, float width);

    bool IsShown() const { return shown; }
    Button* GetMinimizeButton() const { return minimizeButton.get(); }
    QOR::Area* GetTitleBar() const { return titleBar.get(); }
    // The text of the title bar (rich text), empty without one.
    const Brask::String& GetTitleText() const { return titleText; }
    Label* GetTextLabel() const { return textLabel.get(); }
    MyCard* GetCardImage() const { return cardImage.get(); }

    Brask::SoftLinkPtr<DialogOwnerState> stateLink;
    bool fixedScale = false;
    bool closesZoomArea = true;
    bool closedWithEsc = true;
    bool closeImageIsX = false;
    float dragStartY = 0;

protected:
    // The tutorial waits for a tap: a tap goes to it, every gesture is
    // consumed (true). False when no tutorial waits.
    static bool TutorialTakesGesture(const Brask::GestureEvent* event);
    // The tutorial refuses to let the dialog be closed.
    static bool TutorialRefusesClose();
    static bool IsTapGesture(const Brask::GestureEvent* event);
    void SetCardImage(Brask::Ptr<MyCard> card, float x, float y, float height);

    bool shown = false;
    Brask::Ptr<QOR::Area> titleBar;
    Brask::String titleText;
    Brask::Ptr<Button> minimizeButton;
    Brask::Ptr<Label> textLabel;
    Brask::Ptr<MyCard> cardImage;
};

} // namespace VURN
