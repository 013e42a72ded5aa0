#include "VURNCardDetailArea.h"

#include "VURNMyCard.h"

namespace VURN {

const char* const CardDetailArea::CLASS_NAME = "CardDetailArea";

CardDetailArea::CardDetailArea() : QOR::Area(0, 0, 0, 166) {
    SetAlpha(0);
    SetVisible(false);
}

CardDetailArea::~CardDetailArea() = default;

bool CardDetailArea::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

void CardDetailArea::Fade(bool in, bool animated) {
    if (animated)
        BeginAnimation();
    SetVisible(in);
    SetAlpha(in ? 255 : 0);
    if (animated)
        CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
}

void CardDetailArea::Show(MyCard* shownCard, bool animated, UnresolvedAction*) {
    if (!shownCard)
        return;
    card = shownCard;
    shown = true;
    Fade(true, animated);
}

void CardDetailArea::Hide(bool animated) {
    if (!shown)
        return;
    shown = false;
    card = nullptr;
    Fade(false, animated);
}

void CardDetailArea::SetVisiblePrevNextButts(bool visible, bool) { prevNextVisible = visible; }

} // namespace VURN
