#pragma once
// The enlarged view of one card of a running game over a darkened screen:
// a copy of the card flies in from its place, the card's action menu stands
// beside it, and a card of a hand or of the card row can be browsed with
// the previous and next buttons or by swiping. A tap that nothing else
// takes closes the view and the copy flies back. The area never changes
// the rules state: the copy borrows its tokens from the game scene's pools.
#include "QORArea.h"
#include "QORStringManager.h"

namespace Brask {
class GestureEvent;
}

namespace VURN {

class ActionMenu;
class Button;
class EventEditCard;
class EventEditCubes;
class CivilCard;
class Label;
class MyCard;
class UnresolvedAction;

class CardDetailArea : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "CardDetailArea"

    // The copy's right edge, the menu's left edge, and the swipe thresholds.
    static constexpr float kCardRightEdge = 747;
    static constexpr float kMenuX = 825;
    static constexpr float kSwipeLeft = -56;
    static constexpr float kSwipeRight = 80;

    CardDetailArea();
    ~CardDetailArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The close button keeps to the top right corner; a shown card, its
    // browsing controls and its action menu are laid out for the new size.
    void SetSize(float width, float height) override;

    // Shows the card enlarged; `action` (may be null) is a pending action
    // whose reminder was tapped. A null card shows nothing.
    void Show(MyCard* card, bool animated, UnresolvedAction* action);
    // Nothing when no card is shown.
    void Hide(bool animated);
    // The card part of closing: the copy flies back or goes, the source
    // card is no longer dimmed.
    void HideCard(bool animated);
    // Swaps the shown card without fading the area; nothing for null.
    void ChangeCard(MyCard* card, bool animated);
    void RefreshActionMenu();
    // Brings everything around the shown card up to date after a change.
    void SetGenericUI();
    // The leader card drawn under the copy, or none.
    void PrepareCardUnder();
    // The copy carries exactly `count` tokens, borrowed from or returned to
    // the scene's pools.
    void UpdateYellowTokensOnCard(int count);
    void UpdateBlueTokensOnCard(int count);

    // The browsing order of the shown card's hand or row.
    int GetCardIndex() const;
    int GetNumOfCards() const;
    MyCard* GetPrevCard() const;
    MyCard* GetNextCard() const;
    void SetVisiblePrevNextButts(bool visible, bool animated);
    // Handles a gesture whose accepting component is `target`; true when handled.
    bool ProcessGesture(Brask::Ptr<QOR::Component> target, const Brask::GestureEvent* event);

    // ---- edit mode ----
    // Edit mode is on, the game is played on this device (not online, not
    // spectated) and the shown card lies in a hand or in the card row.
    bool CanEditCard() const;
    // A civil card on a board: production, urban buildings and units take
    // yellow tokens, production buildings blue ones too.
    bool CanEditYellows() const;
    bool CanEditBlues() const;
    void AddEditingArrows();
    void AddEditingYellows();
    void AddEditingBlues();
    // The event for a step of the card (-2, -1, +1, +2) or of its tokens
    // (+1, -1 of kind 'y' or 'b'); null when the card does not qualify.
    Brask::Ptr<EventEditCard> CreateEventEditCard(Brask::Ptr<MyCard> shownCard, int step) const;
    Brask::Ptr<EventEditCubes> CreateEventEditCubes(Brask::Ptr<MyCard> shownCard, int step, char kind) const;
    // The editing buttons: arrows -2, -1, +1, +2, then yellow +/-, blue +/-.
    Button* GetEditButton(int index) const;

    bool IsShown() const { return shown; }
    MyCard* GetCard() const { return card.get(); }
    MyCard* GetEnlargedCard() const { return enlargedCard.get(); }
    CivilCard* GetCardUnder() const { return cardUnder.get(); }
    ActionMenu* GetActionMenu() const { return actionMenu.get(); }
    Button* GetPrevButton() const { return prevButton.get(); }
    Button* GetNextButton() const { return nextButton.get(); }
    QOR::Area* GetPositionBadge() const { return positionBadge.get(); }
    Label* GetPositionLabel() const { return positionLabel.get(); }
    bool ArePrevNextVisible() const { return prevNextVisible; }
    // The copy's scale: the interface scaling × 2.4 × √(the game's UI scale).
    static float EnlargedScale();
    // The scale the copy is drawn at: EnlargedScale, or less where the copy
    // would run out of the area's left edge (a tall, narrow window).
    float CopyScale() const;

private:
    void BuildCopy();
    void PresentCopy(bool animated);
    void PlaceCopy(bool animated);
    void PlaceBrowsingControls();
    void PlaceActionMenu();
    void RefreshBrowsingControls();
    void DropActionMenu();
    void Fade(bool in, bool animated);
    void MoveTacticTokens(MyCard* from, MyCard* to);
    void UpdateTokens(bool yellow, int count);
    bool Tutorial(const char* action, QOR::Component* component) const;
    MyCard* BrowsedCard(int index, int step) const;
    // The card's slot in the card row or index in its owner's hand; 0 elsewhere.
    static int CardIndexOf(MyCard* card);
    bool EditAllowed() const;
    void BuildEditingControls();
    void RefreshEditingControls();
    void AddEditControl(Button* button, float x, float y);
    bool ProcessEditTap(QOR::Component* target);

    bool shown = false;
    Brask::Ptr<MyCard> enlargedCard;
    Brask::Ptr<MyCard> card;
    Brask::Ptr<CivilCard> cardUnder;
    Brask::Ptr<ActionMenu> actionMenu;
    Brask::Ptr<Button> closeButton;
    Brask::Ptr<Button> prevButton;
    Brask::Ptr<Button> nextButton;
    Brask::Ptr<QOR::Area> positionBadge;
    Brask::Ptr<Label> positionLabel;
    bool prevNextVisible = true;
    Brask::Ptr<Button> editPrevButton, editNextButton, editPrevFarButton, editNextFarButton;
    Brask::Ptr<Button> yellowPlusButton, yellowMinusButton, bluePlusButton, blueMinusButton;
    // Held, so that a refresh after the action was resolved still reads it.
    Brask::Ptr<UnresolvedAction> unresolvedAction;
    // The pool ran dry while the copy borrowed tokens; logged once.
    bool poolEmptyLogged = false;
};

// The game's tooltip texts ("tooltips"), for the call only: the game keeps
// the table alive, and nothing should hold the pointer across a change of
// language. Null while no game runs.
QOR::StringManager* TTPS();

} // namespace VURN
