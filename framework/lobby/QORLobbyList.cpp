/*
 * Places list items through the base scroll list, wrapping the placing in a keyframe when
 * animation is asked for.
 */
#include "QORLobbyList.h"

namespace QOR {

void LobbyList::PositionView(int index, Component* view, bool isNew, bool animate) {
    if (!view || !animate) {
        UIScrollList::PositionView(index, view, isNew, false);
        return;
    }
    if (isNew) {
        // Set before BeginAnimation, so the flat, transparent start is not part of the animated
        // change.
        view->SetAlpha(0);
        view->SetScaleXY(1, IsReversed() ? -0.01f : 0.01f);
        view->BeginAnimation();
        UIScrollList::PositionView(index, view, true, false);
        view->SetAlpha(255);
    } else {
        view->BeginAnimation();
        UIScrollList::PositionView(index, view, false, false);
    }
    view->AddAnimationKeyframe(kAnimationSeconds, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
}

} // namespace QOR
