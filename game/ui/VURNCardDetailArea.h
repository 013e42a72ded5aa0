#pragma once
// The enlarged view of one card over a darkened screen. Here: showing and
// hiding a card, the shown card, and whether browsing arrows are offered;
// the action menu, tokens and editing controls come with the card browser.
#include "QORArea.h"

namespace VURN {

class MyCard;
class UnresolvedAction;

class CardDetailArea : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "CardDetailArea"

    CardDetailArea();
    ~CardDetailArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // `action` may be null; a null card shows nothing.
    void Show(MyCard* card, bool animated, UnresolvedAction* action);
    // Nothing when no card is shown.
    void Hide(bool animated);
    void SetVisiblePrevNextButts(bool visible, bool animated);

    bool IsShown() const { return shown; }
    MyCard* GetCard() const { return card.get(); }
    bool ArePrevNextVisible() const { return prevNextVisible; }

private:
    void Fade(bool in, bool animated);

    bool shown = false;
    Brask::Ptr<MyCard> card;
    bool prevNextVisible = true;
};

} // namespace VURN
